#include "app/QuillonDoc.h"

#include "app/CommandIds.h"
#include "app/PropSheet.h"

#include <QFileDialog>
#include <QMessageBox>

bool CQuillonDoc::OnCommand(int id) {
    switch (id) {
    case QuillonCommand::kFileSave:
        DoFileSave();
        return true;
    case QuillonCommand::kFileSaveAs:
        DoSaveAs();
        return true;
    case QuillonCommand::kEditConfig:
        OnEditConfig();
        return true;
    default:
        return false;
    }
}

bool CQuillonDoc::OnUpdateCommand(int id, SCommandState&) {
    return id == QuillonCommand::kFileSave || id == QuillonCommand::kFileSaveAs ||
           id == QuillonCommand::kEditConfig;
}

bool CQuillonDoc::SaveModified() {
    if (!IsModified())
        return true;
    const QString name = GetTitle().isEmpty() ? QStringLiteral("Untitled") : GetTitle();
    const auto answer = QMessageBox::question(
        m_pDialogParent, AppName(), QStringLiteral("Save changes to %1?").arg(name),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
    if (answer == QMessageBox::Cancel)
        return false;
    if (answer == QMessageBox::No)
        return true;
    return DoFileSave();
}

bool CQuillonDoc::OpenWithQuestion(const QString& path) {
    if (!SaveModified())
        return false;
    QString error;
    if (OpenDocumentFile(path, error))
        return true;
    QMessageBox::warning(m_pDialogParent, AppName(), error);
    return false;
}

bool CQuillonDoc::DoFileSave() {
    if (GetPathName().isEmpty())
        return DoSaveAs();
    QString error;
    if (SaveDocumentFile(GetPathName(), error))
        return true;
    QMessageBox::warning(m_pDialogParent, AppName(), error);
    return false;
}

bool CQuillonDoc::DoSaveAs() {
    QFileDialog dialog(m_pDialogParent, QString(), GetTitle(), FileFilter());
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix("code");
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return false;
    QString error;
    if (SaveDocumentFile(dialog.selectedFiles().front(), error))
        return true;
    QMessageBox::warning(m_pDialogParent, AppName(), error);
    return false;
}

void CQuillonDoc::OnEditConfig() {
    CPropSheet sheet(QStringLiteral("Morse Code Configuration"), m_pDialogParent, this);
    ISettingsStore& store = Settings().Store();
    for (const CPropSheet::SConfigValue& value : sheet.ConfigValues())
        *value.pMember = store.GetProfileInt(value.pszSection, value.pszName, value.nDefault);
    if (sheet.DoModal() == QDialog::Accepted)
        ApplyConfig(sheet);
}

void CQuillonDoc::ApplyConfig(CPropSheet& sheet) {
    ISettingsStore& store = Settings().Store();
    for (const CPropSheet::SConfigValue& value : sheet.ConfigValues())
        store.WriteProfileInt(value.pszSection, value.pszName, *value.pMember);
}
