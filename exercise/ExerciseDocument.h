#pragma once

#include "exercise/ExerciseFile.h"
#include "settings/QuillonSettings.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

class IExerciseView;

// The exercise document without its window: the code table's reverse lookup, the
// notation of a text, the settings accessors, the current file, title and modified
// flag, and the opening and saving of ".code" files through the form's two texts.
class CExerciseDocument {
public:
    explicit CExerciseDocument(ISettingsStore& store) : m_settings(store) {}
    virtual ~CExerciseDocument();

    CQuillonSettings& Settings() { return m_settings; }
    const CQuillonSettings& Settings() const { return m_settings; }

    // The notation of a text; reads "DblSpace" at every call. Callers pass one character
    // at a time, so the double-spacing blank follows every character.
    std::string TextToCode(std::string text) const;
    std::string CodeToText(std::string code, bool proSigns) const;
    // The whole text written as TextToCode writes each of its characters, as the
    // translate command does.
    std::string TranslateText(std::string_view text) const;
    // One random US call sign for a seed, as the generator's call-sign text draws them.
    std::string MakeCallSign(std::uint32_t seed) const;

    // The form, set at its first update; texts read before it existed are handed over then.
    void SetView(IExerciseView* pView);
    IExerciseView* GetView() const { return m_pView; }

    const QString& GetTitle() const { return m_strTitle; }
    void SetTitle(const QString& title);
    const QString& GetPathName() const { return m_strPathName; }
    const QString& GetFileName() const { return m_strFileName; }
    void SetCurrentFile(const QString& path);
    virtual bool IsModified() const { return m_bModified; }
    virtual void SetModifiedFlag(bool modified) { m_bModified = modified; }
    // Told whenever the title changes (the frame's caption follows it).
    void SetTitleListener(std::function<void()> listener) { m_titleListener = std::move(listener); }

    // A fresh, empty document: the title becomes empty.
    virtual bool OnNewDocument();
    // Opens a file as the document: the texts reach the form, the file becomes current
    // and the modified flag is cleared. A file that cannot be read changes nothing;
    // strError names the file and says why.
    bool OpenDocumentFile(const QString& path, QString& strError);
    // Writes the form's texts to the file, whole or not at all; on success it becomes
    // the current file and the modified flag is cleared.
    bool SaveDocumentFile(const QString& path, QString& strError);

    // The part of a path after its last separator, or the whole path without one.
    static QString FileNameOf(const QString& path);

private:
    CQuillonSettings m_settings;
    IExerciseView* m_pView = nullptr;
    std::optional<SExercise> m_pendingExercise; // read before the form existed
    QString m_strPathName;
    QString m_strFileName;
    QString m_strTitle;
    bool m_bModified = false;
    std::function<void()> m_titleListener;
};
