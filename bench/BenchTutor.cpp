/*
 * Brings the program up in two stages: construction points the environment at temporary folders
 * and creates the application, then Start opens the store, applies the presets and starts the
 * window. A failed folder is only remembered at construction and reported by Start, whose empty
 * result is the condition for using the frame.
 */
#include "BenchTutor.h"

#include "TestSupport.h"
#include "app/FileTypeRegistration.h"
#include "app/MainFrame.h"
#include "app/QuillonApp.h"
#include "settings/QSettingsStore.h"
#include "sound/pulse/PulseAudioOutput.h"

#include <algorithm>
#include <cstdio>

CBenchTutor::CBenchTutor(int& argc, char** argv) {
    // The folders are named before the application reads its environment.
    m_bFolders = m_configHome.isValid() && m_dataHome.isValid() && m_platformHome.isValid() &&
                 UseOffscreenDesktop(m_platformHome.path());
    qputenv("XDG_CONFIG_HOME", m_configHome.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", m_dataHome.path().toLocal8Bit());
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    m_pApplication = std::make_unique<QApplication>(argc, argv);
    QApplication::setOrganizationName(CQSettingsStore::kOrganization);
    QApplication::setApplicationName(CQSettingsStore::kApplication);
    QApplication::setDesktopFileName(QString::fromLatin1(CFileTypeRegistration::kDesktopId));
}

// The temporary folders are members, so they are removed only after this body has closed
// everything that uses them.
CBenchTutor::~CBenchTutor() {
    // The program goes before the store it reads and the application it runs in.
    m_pQuillon.reset();
    m_pStore.reset();
    m_pApplication.reset();
}

std::string CBenchTutor::Start(const std::function<void(ISettingsStore&)>& presets) {
    if (!m_bFolders)
        return "cannot make the private folders";
    std::string error;
    // Without sound output there is nothing to measure, so this ends the start before a store or
    // window exists.
    if (!CPulseAudioOutput::Probe(error))
        return "no sound server: " + error;
    // The user's settings store as the program opens it, in the private folder.
    QString warning;
    m_pStore = CQuillonApp::OpenUserSettings(warning);
    // The presets are in the store before the program is constructed on it.
    presets(*m_pStore);
    m_pQuillon = std::make_unique<CQuillonApp>(*m_pStore);
    m_pQuillon->SetMessageHandler(
        [](const QString& text) { std::fprintf(stderr, "%s\n", qPrintable(text)); });
    if (!m_pQuillon->InitInstance({}, false))
        return "the window did not start";
    return {};
}

// Valid only after Start has succeeded; before that the pointer is null.
CMainFrame& CBenchTutor::Frame() const {
    return *m_pQuillon->GetMainFrame();
}

// Takes a copy, so sorting leaves the caller's order alone. An even count gives the upper middle
// figure as median: of 1, 2, 3 and 4, index 2 holds 3.
void CBenchTutor::Print(const char* what, std::vector<double> figures) {
    if (figures.empty())
        return;
    std::sort(figures.begin(), figures.end());
    std::printf("  %s min %.1f ms, median %.1f ms, max %.1f ms\n", what, figures.front(),
                figures[figures.size() / 2], figures.back());
}
