#pragma once

#include "app/common/CommandTarget.h"
#include "app/common/FormHost.h"

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QUrl>
#include <functional>
#include <memory>

class CLockKeyReader;
class CPracticeDialog;
class CProgressCtrlST;
class CQuillonDoc;
class CQuillonView;
class CReceiveWindow;
class CSendPracticeWindow;
class CStatisticsWindow;
class CCallSignTestWindow;
class CPileupWindow;
class CRecognitionWindow;
class IFileChooser;
class ISettingsStore;
struct SSoundServices;
class QAction;
class QLabel;
class QMenu;
class QTimer;
class QToolBar;

// The one top-level window: the form view, a dockable tool bar, the status bar with
// its progress bar over pane 1, and the main menu with images. It opens where it was
// last closed and routes every command view, document, frame, application.
class CMainFrame : public QMainWindow, public ICommandTarget, public IFormHost {
    Q_OBJECT
public:
    static constexpr int kDefaultLeft = 200;
    static constexpr int kDefaultTop = 100;
    static constexpr int kDefaultWidth = 875;
    static constexpr int kDefaultHeight = 700;

    // The document and the form ask for files through fileChooser, and the form makes its
    // sound backends with services; both outlive the window.
    CMainFrame(CQuillonDoc& document, ISettingsStore& store, ICommandTarget* pApplication,
               IFileChooser& fileChooser, const SSoundServices& services,
               QWidget* pParent = nullptr);
    ~CMainFrame() override;

    CQuillonView* GetView() const { return m_pView; }
    // Places the window by its outer rectangle, the window manager's frame included.
    void SetOuterGeometry(const QRect& outer);
    // Replaces the progress bar over status pane 1 and returns the new one (null when
    // it cannot be made). The old one is deleted.
    CProgressCtrlST* CreateStatusProgress() override;
    CProgressCtrlST* GetStatusProgress() const override { return m_pStatusProgress; }
    // The text of status pane 0 while no prompt is shown.
    void SetMessageText(const QString& text) override;
    QString GetMessageText() const;
    // Pane 0 the messages, 1 the progress bar, 2 to 4 CAP, NUM and SCRL; null for a pane
    // the bar does not have (the lock keys where they cannot be read).
    QWidget* StatusPane(int index) const;

    // The route: the form, the document, this frame, the application.
    void RouteCommand(int id) override;
    SCommandState RouteUpdate(int id);
    QAction* Action(int id) const { return m_actions.value(id); }
    QToolBar* ToolBar() const { return m_pToolBar; }
    // Brings every action's enabled and checked state up to date.
    void UpdateCommandStates();
    void UpdateCaption();
    // The Practice menu's windows: copy practice, and the statistics of the practice history.
    void ShowCopyPractice();
    void ShowSendPractice();
    void ShowStatistics();
    void ShowReceive();
    void ShowInstantRecognition();
    void ShowCallSignTest();
    void ShowPileup();
    // The copy-practice window while it is open, else null.
    CPracticeDialog* PracticeDialog() const;
    // The sending window while it is open, else null.
    CSendPracticeWindow* SendPracticeWindow() const;
    CReceiveWindow* ReceiveWindow() const;
    // Files dropped on the window: the first opens as the document. False when none is local.
    bool OnDropFiles(const QList<QUrl>& urls);

    bool OnCommand(int id) override;
    bool OnUpdateCommand(int id, SCommandState& state) override;

    // The form's messages, in a message box over the window unless a handler is given
    // (tests keep them to read).
    void ShowMessage(const QString& text) override;
    void SetMessageHandler(std::function<void(const QString&)> handler) {
        m_showMessage = std::move(handler);
    }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void showEvent(QShowEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void ApplyStoredPlacement();
    void SavePlacement();
    void CreateActions();
    void CreateMenus();
    void CreateToolBar();
    void CreateStatusBar();
    void RestoreBarState();
    void SaveBarState();
    void UpdateLockKeyPanes();

    CQuillonDoc& m_document;
    ISettingsStore& m_store;
    ICommandTarget* m_pApplication;
    IFileChooser& m_fileChooser;
    const SSoundServices& m_services;
    CQuillonView* m_pView = nullptr;
    CProgressCtrlST* m_pStatusProgress = nullptr;
    QToolBar* m_pToolBar = nullptr;
    QLabel* m_pMessagePane = nullptr;
    QList<QWidget*> m_panes;
    QHash<int, QAction*> m_actions;
    QTimer* m_pIdleUpdate = nullptr;
    QPointer<CStatisticsWindow> m_pStatistics;     // while it is open
    QPointer<CRecognitionWindow> m_pRecognition;   // while it is open
    QPointer<CCallSignTestWindow> m_pCallSignTest; // while it is open
    QPointer<CPileupWindow> m_pPileup;             // while it is open
    std::unique_ptr<CLockKeyReader> m_pLockKeys;   // null where the lock keys cannot be read
    QSize m_storedOuterSize;
    bool m_bOuterSizeFixed = false;
    std::function<void(const QString&)> m_showMessage; // none: a message box
    QPointer<CPracticeDialog> m_pPracticeDialog;       // one at a time; it deletes itself
    QPointer<CReceiveWindow> m_pReceive;               // one at a time; it deletes itself
    QPointer<CSendPracticeWindow> m_pSendPractice;     // one at a time; it deletes itself
};
