#pragma once

#include "app/common/CommandTarget.h"
#include "app/common/SoundServices.h"

#include <QCoreApplication>
#include <QStringList>
#include <functional>
#include <memory>

class CMainFrame;
class CQuillonDoc;
class IFileChooser;
class ISettingsStore;

// The application: sets up the settings location, the document, the main frame with
// its form, the file type and the command line, then shows the main window. It serves
// the About box and, as the last stage of the command route, New and Open.
class CQuillonApp : public ICommandTarget {
    Q_DECLARE_TR_FUNCTIONS(CQuillonApp)

public:
    // Settings go to the given store (the user's "Vellamark" / "Quillon" settings in the
    // program; a private one in tests). Files are asked for through the given chooser, or
    // without one through the desktop's file dialogs; sound comes from the given services,
    // or without them from the sound server. What is given outlives the window.
    explicit CQuillonApp(ISettingsStore& store, IFileChooser* pFileChooser = nullptr,
                         const SSoundServices* pSoundServices = nullptr);
    ~CQuillonApp() override;

    // Start-up; false when it failed and the program is to end. arguments excludes the
    // program's own name. With registerFileType false the desktop is left untouched.
    bool InitInstance(const QStringList& arguments, bool registerFileType = true);
    void OnAppAbout();
    // How the window shows the form's messages; set before InitInstance. A message box
    // without one.
    void SetMessageHandler(std::function<void(const QString&)> handler) {
        m_showMessage = std::move(handler);
    }

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, SCommandState& state) override;

    // The user's settings store; when one of its files is not a regular file, a store in
    // memory instead, which leaves that path alone, and strWarning names the file.
    static std::unique_ptr<ISettingsStore> OpenUserSettings(QString& strWarning);
    // The sound server's backends: playing, clips, recording, its formats, its volume.
    static SSoundServices SoundServerServices();

    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    CQuillonDoc* GetDocument() const { return m_pDocument.get(); }

    static constexpr int kStartPauseMs = 150;

private:
    ISettingsStore& m_store;
    std::unique_ptr<IFileChooser> m_pDialogFileChooser; // when none was given
    IFileChooser& m_fileChooser;
    std::unique_ptr<SSoundServices> m_pSoundServer; // when none were given
    const SSoundServices& m_soundServices;
    std::function<void(const QString&)> m_showMessage;
    std::unique_ptr<CQuillonDoc> m_pDocument;
    std::unique_ptr<CMainFrame> m_pFrame;
};
