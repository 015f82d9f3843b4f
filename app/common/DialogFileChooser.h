#pragma once

#include "app/common/FileChooser.h"

// The file choosers of the program: Qt's file dialogs, which are the desktop's own where
// it has them. Each is modal and returns when the user has chosen or cancelled.
class CDialogFileChooser : public IFileChooser {
public:
    QString GetOpenFileName(QWidget* pParent, const SFileRequest& request) override;
    QString GetSaveFileName(QWidget* pParent, const SFileRequest& request) override;
    QString GetExistingDirectory(QWidget* pParent, const QString& caption,
                                 const QString& folder) override;
};
