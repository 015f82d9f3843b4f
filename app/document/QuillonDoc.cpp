/*
 * Carries out the New, Open, Save, Save As and configuration commands, and asks about unsaved work
 * before it is replaced. Saving goes through SaveTo, which shows the error itself and reports the
 * outcome as an ESave value, so that callers can tell a refused write from a closed dialog. The
 * configuration command loads the stored settings into a sheet, and ApplyConfig writes them back
 * for both OK and Apply. The view and the file chooser may be absent, and both are tested before
 * use.
 */
#include "app/document/QuillonDoc.h"

#include "app/common/CommandIds.h"
#include "app/common/FileChooser.h"
#include "app/document/PropSheet.h"
#include "exercise/ExerciseView.h"

#include <QFileInfo>
#include <QMessageBox>

// True means that the id belongs to this document, even if the user then cancelled the command.
bool CQuillonDoc::OnCommand(int id) {
    switch (id) {
    case QuillonCommand::kFileNew:
        OnFileNew();
        return true;
    case QuillonCommand::kFileOpen:
        OnFileOpen();
        return true;
    case QuillonCommand::kFileSave:
        OnFileSave();
        return true;
    case QuillonCommand::kFileSaveAs:
        OnFileSaveAs();
        return true;
    case QuillonCommand::kEditConfig:
        OnEditConfig();
        return true;
    default:
        return false;
    }
}

// The ids must match the cases of OnCommand. The state is left untouched.
bool CQuillonDoc::OnUpdateCommand(int id, SCommandState&) {
    return id == QuillonCommand::kFileNew || id == QuillonCommand::kFileOpen ||
           id == QuillonCommand::kFileSave || id == QuillonCommand::kFileSaveAs ||
           id == QuillonCommand::kEditConfig;
}

QString CQuillonDoc::CodeFileFilter() {
    return tr("All code files (*.code)");
}

QString CQuillonDoc::FileFilter() {
    return tr("Morse Code Files (*.code)");
}

// True lets the calling command go on. SaveModified is stricter: there, a save dialog closed
// without a name stops the action.
bool CQuillonDoc::AskSaveChanges() {
    if (!IsModified())
        return true;
    const auto answer = QMessageBox::question(
        m_pDialogParent, AppName(), tr("Save Changes?"),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel)
        return false;
    // A save dialog closed without a name still lets the command go on, as the user
    // chose; a save the file system refused ends it, so that the work is not thrown away.
    return answer == QMessageBox::No || OnFileSave() != ESave::Failed;
}

void CQuillonDoc::OnFileNew() {
    if (!AskSaveChanges())
        return;
    if (IExerciseView* pView = GetView())
        pView->ClearBoxes();
    // With an empty path the next Save asks for a name.
    SetCurrentFile(QString());
    SetTitle(tr("Unknown"));
    // Comes last, so that the new document starts unmodified whatever the steps above did to the
    // flag.
    SetModifiedFlag(false);
}

void CQuillonDoc::OnFileOpen() {
    if (!AskSaveChanges())
        return;
    if (!m_pFileChooser)
        return;
    const QString path = m_pFileChooser->GetOpenFileName(
        m_pDialogParent, {QString(), DialogFolder(), QString(), CodeFileFilter(), QString()});
    // An empty path means the dialog was cancelled; the current document then stays as it is.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    QString error;
    if (!OpenDocumentFile(path, error)) {
        ShowError(error);
        return;
    }
    // Reached only after a successful load. The boxes are refreshed before the flag is cleared, so
    // the refresh cannot leave the document marked as modified.
    if (IExerciseView* pView = GetView()) {
        pView->RefreshTextBox();
        pView->RefreshCodeBox();
    }
    SetModifiedFlag(false);
}

CQuillonDoc::ESave CQuillonDoc::OnFileSave() {
    if (GetPathName().isEmpty())
        return OnFileSaveAs();
    return SaveTo(GetPathName());
}

// An empty path counts as Cancelled, which also covers a missing file chooser.
CQuillonDoc::ESave CQuillonDoc::OnFileSaveAs() {
    const QString path = AskSavePath(CodeFileFilter());
    return path.isEmpty() ? ESave::Cancelled : SaveTo(path);
}

QString CQuillonDoc::AskSavePath(const QString& filter) const {
    if (!m_pFileChooser)
        return {};
    return m_pFileChooser->GetSaveFileName(
        m_pDialogParent, {QString(), DialogFolder(), GetTitle(), filter, QStringLiteral("code")});
}

QString CQuillonDoc::DialogFolder() const {
    return IFileChooser::StartFolder({ExerciseFolder()});
}

QString CQuillonDoc::SoundFileFolder() const {
    return IFileChooser::StartFolder({ExerciseFolder(), Settings().GetWaveFilePath()});
}

// Empty for a document that has no file yet.
QString CQuillonDoc::ExerciseFolder() const {
    const QString current = GetPathName();
    return current.isEmpty() ? QString() : QFileInfo(current).absolutePath();
}

// Returns Saved or Failed, never Cancelled, since the path is already chosen here.
CQuillonDoc::ESave CQuillonDoc::SaveTo(const QString& path) {
    QString error;
    if (SaveDocumentFile(path, error))
        return ESave::Saved;
    ShowError(error);
    return ESave::Failed;
}

void CQuillonDoc::ShowError(const QString& text) const {
    QMessageBox::warning(m_pDialogParent, AppName(), text);
}

// True only when there is nothing to save, the user answers No, or the file was really written.
// Yes followed by a closed save dialog gives false, and so does a failed write.
bool CQuillonDoc::SaveModified() {
    if (!IsModified())
        return true;
    const QString name = GetTitle().isEmpty() ? tr("Untitled") : GetTitle();
    const auto answer = QMessageBox::question(
        m_pDialogParent, AppName(), tr("Save changes to %1?").arg(name),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::No)
        return true;
    const QString path = GetPathName().isEmpty() ? AskSavePath(FileFilter()) : GetPathName();
    return !path.isEmpty() && SaveTo(path) == ESave::Saved;
}

bool CQuillonDoc::OpenWithQuestion(const QString& path) {
    // A file that will not open is refused before the user is asked to save for it.
    QString error;
    if (!CExerciseFile::CheckFile(path, error)) {
        ShowError(error);
        return false;
    }
    if (!SaveModified())
        return false;
    // The file can still fail to load after passing the check, so this error is shown as well.
    if (OpenDocumentFile(path, error))
        return true;
    ShowError(error);
    return false;
}

// The members are filled before DoModal, which copies them into the controls. The seed, ports and
// ratio do not fit the table of int members, so they are loaded one by one; ApplyConfig has the
// matching writes, and the two lists must stay in step.
void CQuillonDoc::OnEditConfig() {
    CPropSheet sheet(tr("Morse Code Configuration"), m_pDialogParent, this);
    for (const CPropSheet::SConfigValue& value : sheet.ConfigValues())
        *value.pMember =
            Settings().GetInt(value.pszSection, value.pszName, value.nDefault, value.range);
    sheet.m_pageBand.m_nSeed = Settings().GetBandSeed();
    sheet.m_pageKey.m_strMidiPort = Settings().GetMidiKeyPort();
    sheet.m_pageKey.m_strSerialDevice = Settings().GetSerialKeyDevice();
    sheet.m_pageKey.m_dRatio = Settings().GetDahDitRatio();
    // After Cancel nothing is written here; what Apply wrote while the sheet was open remains.
    if (sheet.DoModal() == QDialog::Accepted)
        ApplyConfig(sheet);
}

// Reads the page members, not the fields, so the active page must have passed its check first, as
// OnOK and OnApplyNow ensure.
void CQuillonDoc::ApplyConfig(CPropSheet& sheet) {
    ISettingsStore& store = Settings().Store();
    for (const CPropSheet::SConfigValue& value : sheet.ConfigValues())
        store.WriteProfileInt(value.pszSection, value.pszName, *value.pMember);
    Settings().SetBandSeed(sheet.m_pageBand.m_nSeed);
    Settings().SetMidiKeyPort(sheet.m_pageKey.m_strMidiPort);
    Settings().SetSerialKeyDevice(sheet.m_pageKey.m_strSerialDevice);
    Settings().SetDahDitRatio(sheet.m_pageKey.m_dRatio);
    // Comes after all the writes, so that the view is told once the new values are in place.
    if (IExerciseView* pView = GetView())
        pView->ShowStoredSettings();
}
