#include "app/common/DialogFileChooser.h"

#include <QFileDialog>

namespace {

// A dialog on the request's folder (the home folder when it is gone) with its name
// proposed; Qt would otherwise fall back on the last folder used or the working folder.
void Prepare(QFileDialog& dialog, const SFileRequest& request) {
    dialog.setWindowTitle(request.strCaption);
    dialog.setDirectory(IFileChooser::StartFolder({request.strFolder}));
    if (!request.strFilter.isEmpty())
        dialog.setNameFilter(request.strFilter);
    if (!request.strDefaultSuffix.isEmpty())
        dialog.setDefaultSuffix(request.strDefaultSuffix);
    if (!request.strName.isEmpty())
        dialog.selectFile(request.strName);
}

QString Run(QFileDialog& dialog) {
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().front();
}

} // namespace

QString CDialogFileChooser::GetOpenFileName(QWidget* pParent, const SFileRequest& request) {
    QFileDialog dialog(pParent);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    Prepare(dialog, request);
    return Run(dialog);
}

QString CDialogFileChooser::GetSaveFileName(QWidget* pParent, const SFileRequest& request) {
    QFileDialog dialog(pParent);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    Prepare(dialog, request);
    return Run(dialog);
}

QString CDialogFileChooser::GetExistingDirectory(QWidget* pParent, const QString& caption,
                                                 const QString& folder) {
    return QFileDialog::getExistingDirectory(pParent, caption, StartFolder({folder}),
                                             QFileDialog::ShowDirsOnly);
}
