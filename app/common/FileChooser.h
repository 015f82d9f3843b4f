#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <QStringList>

class QWidget;

// What a file dialog is asked for: its caption, the folder it opens in, the name it
// proposes, its one filter, and the extension it adds to a name typed without one.
struct SFileRequest {
    QString strCaption;
    QString strFolder;
    QString strName;
    QString strFilter;
    QString strDefaultSuffix;
};

// How the window asks the user for a file or a folder. The program shows the desktop's
// dialogs; tests answer at once. Every answer is a full path, or empty for Cancel.
class IFileChooser {
public:
    virtual ~IFileChooser() = default;

    virtual QString GetOpenFileName(QWidget* pParent, const SFileRequest& request) = 0;
    // An existing file is taken without asking whether to replace it.
    virtual QString GetSaveFileName(QWidget* pParent, const SFileRequest& request) = 0;
    virtual QString GetExistingDirectory(QWidget* pParent, const QString& caption,
                                         const QString& folder) = 0;

    // The first of the folders that exists, else the home folder: a dialog never opens
    // in whatever folder the program happened to be started from.
    static QString StartFolder(const QStringList& candidates) {
        for (const QString& folder : candidates) {
            if (!folder.isEmpty() && QFileInfo(folder).isDir())
                return QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
        }
        return QDir::homePath();
    }
};
