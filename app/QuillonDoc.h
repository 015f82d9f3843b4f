#pragma once

#include "app/CommandTarget.h"
#include "settings/ExerciseDocument.h"

class CPropSheet;
class QWidget;

// The exercise document of the tutor window: the document of the core with the file
// commands and questions a user answers in dialogs.
class CQuillonDoc : public CExerciseDocument, public ICommandTarget {
public:
    explicit CQuillonDoc(ISettingsStore& store) : CExerciseDocument(store) {}

    // The owner of the document's dialogs and message boxes.
    void SetDialogParent(QWidget* pParent) { m_pDialogParent = pParent; }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, SCommandState& state) override;

    // The question before a modified document is closed or replaced: false when the
    // user cancels (or a save he asked for did not happen).
    bool SaveModified();
    // Opens a file as the document, after the closing question; a file that cannot be
    // read is reported in a message box naming it, and nothing changes.
    bool OpenWithQuestion(const QString& path);
    // Save to the current file, or ask for one; false when nothing was saved.
    bool DoFileSave();
    bool DoSaveAs();

    // Runs the configuration sheet on the stored values; OK writes them back.
    void OnEditConfig();
    // Writes the sheet's eight values to the store (OK and Apply).
    void ApplyConfig(CPropSheet& sheet);

    static QString AppName() { return QStringLiteral("Quillon"); }
    static QString FileFilter() { return QStringLiteral("Morse Code Files (*.code)"); }

private:
    QWidget* m_pDialogParent = nullptr;
};
