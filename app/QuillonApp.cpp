/*
 * Starts the program and keeps its document and main frame. The constructor settles where files
 * and sound come from, InitInstance then builds the document, the frame around it and the form's
 * first state, and opens an exercise named on the command line. Afterwards the object acts as a
 * command target that answers for the About box alone.
 */
#include "app/QuillonApp.h"

#include "app/AboutDlg.h"
#include "app/FileTypeRegistration.h"
#include "app/MainFrame.h"
#include "app/common/CommandIds.h"
#include "app/common/DialogFileChooser.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "settings/MemorySettingsStore.h"
#include "settings/QSettingsStore.h"
#include "sound/pulse/PulseAudioInput.h"
#include "sound/pulse/PulseAudioOutput.h"
#include "sound/pulse/PulseClipPlayer.h"
#include "sound/pulse/PulseLiveInput.h"
#include "sound/pulse/PulseSidetone.h"
#include "sound/pulse/PulseVolumeControl.h"
#include "sound/pulse/PulseWaveFormatQuery.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QThread>

// Each default is created only when the caller passes none, and the reference beside it binds to
// whichever is in use. Members are initialized in declaration order, so each owning pointer must
// stay declared before its reference.
CQuillonApp::CQuillonApp(ISettingsStore& store, IFileChooser* pFileChooser,
                         const SSoundServices* pSoundServices)
    : m_store(store),
      m_pDialogFileChooser(pFileChooser ? nullptr : std::make_unique<CDialogFileChooser>()),
      m_fileChooser(pFileChooser ? *pFileChooser : *m_pDialogFileChooser),
      m_pSoundServer(pSoundServices ? nullptr
                                    : std::make_unique<SSoundServices>(SoundServerServices())),
      m_soundServices(pSoundServices ? *pSoundServices : *m_pSoundServer) {}

SSoundServices CQuillonApp::SoundServerServices() {
    // The list is positional: its order must follow the fields of SSoundServices. No backend is
    // made until its function is called.
    return {[] { return std::make_unique<CPulseAudioOutput>(); },
            [] { return std::make_unique<CPulseClipPlayer>(); },
            [] { return std::make_unique<CPulseAudioInput>(); },
            [] { return std::make_unique<CPulseWaveFormatQuery>(); },
            [] { return std::make_unique<CPulseVolumeControl>(); },
            [] { return std::make_unique<CPulseSidetone>(); },
            [] { return std::make_unique<CPulseLiveInput>(); }};
}

std::unique_ptr<ISettingsStore> CQuillonApp::OpenUserSettings(QString& strWarning) {
    for (const QString& name : CQSettingsStore::UserFileNames()) {
        const QFileInfo info(name);
        // A missing file passes this test; a directory at the path, for example, does not.
        // strWarning is set only in that case.
        if (info.exists() && !info.isFile()) {
            strWarning = tr("The settings file \"%1\" is not a regular file: Quillon "
                            "starts with the default settings and keeps no changes "
                            "this time.")
                             .arg(QDir::toNativeSeparators(name));
            return std::make_unique<CMemorySettingsStore>();
        }
    }
    return std::make_unique<CQSettingsStore>();
}

CQuillonApp::~CQuillonApp() {
    m_pFrame.reset(); // the frame and its form go before the document they use
}

bool CQuillonApp::InitInstance(const QStringList& arguments, bool registerFileType) {
    m_pDocument = std::make_unique<CQuillonDoc>(m_store);
    if (registerFileType)
        CFileTypeRegistration::RegisterInBackground(QCoreApplication::applicationFilePath());

    // The first argument that is not a switch names the exercise to open.
    QString path;
    // With "-x a.txt b.txt" the path becomes a.txt; later arguments are ignored.
    for (const QString& argument : arguments) {
        if (!argument.startsWith(u'-')) {
            path = argument;
            break;
        }
    }
    QThread::msleep(kStartPauseMs);

    m_pFrame =
        std::make_unique<CMainFrame>(*m_pDocument, m_store, this, m_fileChooser, m_soundServices);
    // The handler is copied into the frame before the form's first update, so messages from that
    // step on reach it.
    m_pFrame->SetMessageHandler(m_showMessage);
    m_pFrame->GetView()->OnInitialUpdate();
    m_pDocument->OnNewDocument();
    if (!path.isEmpty()) {
        QString error;
        if (!m_pDocument->OpenDocumentFile(path, error)) {
            // A named exercise that cannot be read ends start-up, after saying why.
            QMessageBox::critical(nullptr, CQuillonDoc::AppName(), error);
            // The document stays, but GetMainFrame returns null from here on.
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

// Must claim the same ids as OnCommand; the state is left as the caller set it.
bool CQuillonApp::OnUpdateCommand(int id, SCommandState&) {
    return id == QuillonCommand::kAppAbout;
}
