#include "app/QuillonApp.h"

#include "app/AboutDlg.h"
#include "app/CommandIds.h"
#include "app/DialogFileChooser.h"
#include "app/FileTypeRegistration.h"
#include "app/MainFrame.h"
#include "app/QuillonDoc.h"
#include "app/QuillonView.h"
#include "files/FileName.h"
#include "settings/ExerciseView.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace {

// Reads an exercise whose name is not UTF-8, which QFile cannot open, by the name's own
// bytes; the document keeps the name, and saving turns it back into the same bytes.
bool OpenByBytes(CQuillonDoc& document, const QString& path, QString& strError) {
    const QByteArray bytes = CFileName::Encode(path);
    const int descriptor = ::open(bytes.constData(), O_RDONLY | O_CLOEXEC);
    QFile file;
    if (descriptor < 0 || !file.open(descriptor, QIODevice::ReadOnly, QFile::AutoCloseHandle)) {
        strError = QStringLiteral("The file \"%1\" cannot be opened: %2.")
                       .arg(QDir::toNativeSeparators(CFileName::Display(path)),
                            QString::fromLocal8Bit(std::strerror(errno)));
        if (descriptor >= 0)
            ::close(descriptor);
        return false;
    }
    CExerciseFile::SReadResult result = CExerciseFile::Read(file);
    if (!result.exercise) {
        strError = QStringLiteral("The file \"%1\" is not a valid exercise: %2.")
                       .arg(QDir::toNativeSeparators(CFileName::Display(path)), result.strError);
        return false;
    }
    if (IExerciseView* pView = document.GetView())
        pView->SetExercise(*result.exercise);
    document.SetCurrentFile(path);
    document.SetModifiedFlag(false);
    document.SetTitle(CFileName::Display(document.GetFileName()));
    return true;
}

bool IsUtf8Name(const QString& path) {
    return CFileName::Encode(path) == path.toUtf8();
}

} // namespace

CQuillonApp::CQuillonApp(ISettingsStore& store, IFileChooser* pFileChooser)
    : m_store(store),
      m_pDialogFileChooser(pFileChooser ? nullptr : std::make_unique<CDialogFileChooser>()),
      m_fileChooser(pFileChooser ? *pFileChooser : *m_pDialogFileChooser) {}

CQuillonApp::~CQuillonApp() {
    m_pFrame.reset(); // the frame and its form go before the document they use
}

bool CQuillonApp::InitInstance(const QStringList& arguments, bool registerFileType) {
    m_pDocument = std::make_unique<CQuillonDoc>(m_store);
    if (registerFileType)
        CFileTypeRegistration::RegisterInBackground(QCoreApplication::applicationFilePath());

    // The first argument that is not a switch names the exercise to open.
    QString path;
    for (const QString& argument : arguments) {
        if (!argument.startsWith(u'-')) {
            path = argument;
            break;
        }
    }
    QThread::msleep(kStartPauseMs);

    m_pFrame = std::make_unique<CMainFrame>(*m_pDocument, m_store, this, m_fileChooser);
    m_pFrame->GetView()->OnInitialUpdate();
    m_pDocument->OnNewDocument();
    if (!path.isEmpty()) {
        QString error;
        const bool opened = IsUtf8Name(path) ? m_pDocument->OpenDocumentFile(path, error)
                                             : OpenByBytes(*m_pDocument, path, error);
        if (!opened) {
            // A named exercise that cannot be read ends start-up, after saying why.
            QMessageBox::critical(nullptr, CQuillonDoc::AppName(), error);
            m_pFrame.reset();
            return false;
        }
    }
    m_pFrame->show();
    m_pFrame->raise();
    m_pFrame->activateWindow();
    return true;
}

void CQuillonApp::OnAppAbout() {
    CAboutDlg dialog(m_pFrame.get());
    dialog.exec();
}

bool CQuillonApp::OnCommand(int id) {
    switch (id) {
    case QuillonCommand::kAppAbout:
        OnAppAbout();
        return true;
    default:
        return false;
    }
}

bool CQuillonApp::OnUpdateCommand(int id, SCommandState&) {
    return id == QuillonCommand::kAppAbout;
}
