#pragma once

#include "app/common/CommandTarget.h"
#include "exercise/ExerciseDocument.h"

#include <QCoreApplication>

class CPropSheet;
class IFileChooser;
class QWidget;

// The exercise document of the tutor window: the document of the core with the file
// commands of the File menu and the questions a user answers in dialogs.
class CQuillonDoc : public CExerciseDocument, public ICommandTarget {
    Q_DECLARE_TR_FUNCTIONS(CQuillonDoc)

public:
    explicit CQuillonDoc(ISettingsStore& store) : CExerciseDocument(store) {}

    // The owner of the document's dialogs and message boxes.
    void SetDialogParent(QWidget* pParent) { m_pDialogParent = pParent; }
    // How the file commands ask for a file; without one every such dialog is cancelled.
    void SetFileChooser(IFileChooser* pChooser) { m_pFileChooser = pChooser; }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, SCommandState& state) override;

    // How a save ended: written, given up in its dialog, or refused by the file system
    // (after a message naming the file).
    enum class ESave { Saved, Cancelled, Failed };

    void OnFileNew();
    void OnFileOpen();
    ESave OnFileSave();
    ESave OnFileSaveAs();

    // The question before a modified document is closed or replaced by a file opened
    // from outside the File menu: false when the user cancels (or a save he asked for
    // did not happen).
    bool SaveModified();
    // Opens a file as the document, after the closing question; a file that cannot be
    // read is reported in a message box naming it, and nothing changes.
    bool OpenWithQuestion(const QString& path);

    // Runs the configuration sheet on the stored values; OK writes them back.
    void OnEditConfig();
    // Writes the sheet's eight values to the store (OK and Apply).
    void ApplyConfig(CPropSheet& sheet);

    static QString AppName() { return QStringLiteral("Quillon"); }
    // The filter of the File menu's dialogs, and the one of the closing question's.
    static QString CodeFileFilter();
    static QString FileFilter();

    // Where the sound-file dialogs open: beside the exercise, else in the stored folder of
    // the recordings, else in the home folder.
    QString SoundFileFolder() const;

private:
    // "Save Changes?" before New and Open: false when the command is to end.
    bool AskSaveChanges();
    // The save dialog, proposing the title; empty when it was cancelled.
    QString AskSavePath(const QString& filter) const;
    // Where the file dialogs open: the current exercise's folder, else the home folder.
    QString DialogFolder() const;
    // The current exercise's folder; empty while it has never been saved.
    QString ExerciseFolder() const;
    ESave SaveTo(const QString& path);
    void ShowError(const QString& text) const;

    QWidget* m_pDialogParent = nullptr;
    IFileChooser* m_pFileChooser = nullptr;
};
