/*
 * Runs the main window: it builds the actions from the menu table, hangs them into menus and tool
 * bar, and sends each command along a chain of targets until one accepts it. The same chain, asked
 * on a timer, after each command and when a menu opens, decides which actions are enabled or
 * checked. Window placement and bar layout are read from the settings store at construction and
 * written back on closing. The practice windows are made on demand, at most one of each kind, and
 * delete themselves when closed; most report stored runs so that an open Statistics window
 * reloads.
 */
#include "app/MainFrame.h"

#include "app/LockKeyReader.h"
#include "app/MenuImages.h"
#include "app/MenuTable.h"
#include "app/common/CommandIds.h"
#include "app/common/Resources.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "app/practice/CallSignTestWindow.h"
#include "app/practice/PileupWindow.h"
#include "app/practice/PracticeDialog.h"
#include "app/practice/ReceiveWindow.h"
#include "app/practice/RecognitionWindow.h"
#include "app/practice/SendPracticeWindow.h"
#include "app/practice/StatisticsWindow.h"
#include "controls/ProgressCtrlST.h"
#include "history/PracticeHistory.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>

namespace {

const QString kWindowSettings = QStringLiteral("WindowSettings");
const QString kBarStateSection = QStringLiteral("QuillonApp");
// Status pane 1 is as wide as a run of 52 blanks.
const QString kProgressPaneText(52, u' ');

// Both ends count as inside: 1 and 1999 are saved, 0 and 2000 are not.
bool InSavedRange(int value) {
    return value >= 1 && value <= 1999;
}

// A stored placement made to fit the screen its top-left corner is on (or the primary
// one): no larger than the screen's free area and wholly inside it. Any four numbers a
// file holds give a window that can be seen and moved.
QRect FitToScreen(int left, int top, int width, int height) {
    constexpr int kSmallest = 100;
    // No screen is found when the point lies on none, for example after a monitor was unplugged.
    const QScreen* pScreen = QGuiApplication::screenAt(QPoint(left, top));
    if (!pScreen)
        pScreen = QGuiApplication::primaryScreen();
    if (!pScreen)
        return QRect(CMainFrame::kDefaultLeft, CMainFrame::kDefaultTop, CMainFrame::kDefaultWidth,
                     CMainFrame::kDefaultHeight);
    const QRect area = pScreen->availableGeometry();
    // std::clamp needs a lower bound no greater than the upper one, hence the min for an area
    // narrower than 100. In an area 1920 wide, a stored 5000 becomes 1920 and a stored 0 becomes
    // 100.
    const int fittedWidth = std::clamp(width, std::min(kSmallest, area.width()), area.width());
    const int fittedHeight = std::clamp(height, std::min(kSmallest, area.height()), area.height());
    // The limit uses the fitted width, so it cannot fall below the area's left edge. In an area
    // from 0 to 1920, a window 640 wide stored at 1800 moves to 1280.
    const int fittedLeft = std::clamp(left, area.left(), area.left() + area.width() - fittedWidth);
    const int fittedTop = std::clamp(top, area.top(), area.top() + area.height() - fittedHeight);
    return QRect(fittedLeft, fittedTop, fittedWidth, fittedHeight);
}

} // namespace

CMainFrame::CMainFrame(CQuillonDoc& document, ISettingsStore& store, ICommandTarget* pApplication,
                       IFileChooser& fileChooser, const SSoundServices& services, QWidget* pParent)
    : QMainWindow(pParent), m_document(document), m_store(store), m_pApplication(pApplication),
      m_fileChooser(fileChooser), m_services(services) {
    LoadQuillonResources();
    setObjectName("MainFrame");
    setWindowIcon(QIcon(":/res/quillon.png"));
    ApplyStoredPlacement();
    m_pView = new CQuillonView(document, fileChooser, services, *this, this);
    setCentralWidget(m_pView);
    // The order of these calls matters. Tool bar and menus look their actions up in m_actions,
    // restoring the bars needs both bars to exist, and the progress control goes into a pane that
    // CreateStatusBar makes.
    CreateActions();
    CreateToolBar();
    CreateStatusBar();
    CreateMenus();
    RestoreBarState();
    CreateStatusProgress();
    setAcceptDrops(true);
    m_document.SetDialogParent(this);
    m_document.SetFileChooser(&fileChooser);
    // The listener captures this frame, so the destructor has to take it back.
    m_document.SetTitleListener([this] { UpdateCaption(); });
    UpdateCaption();
    // The idle update of the tool bar and the shortcuts, as a frame does between messages.
    m_pIdleUpdate = new QTimer(this);
    connect(m_pIdleUpdate, &QTimer::timeout, this, &CMainFrame::UpdateCommandStates);
    connect(m_pIdleUpdate, &QTimer::timeout, this, &CMainFrame::UpdateLockKeyPanes);
    m_pIdleUpdate->start(250);
    // Sets the states at once instead of leaving them wrong until the first tick, 250 ms later.
    UpdateCommandStates();
}

CMainFrame::~CMainFrame() {
    // The sending window goes while the form it keys from is still here.
    if (m_pSendPractice) {
        // Cuts the destroyed handler first, so that it does not run in a frame that is itself
        // being torn down.
        disconnect(m_pSendPractice, nullptr, this, nullptr);
        delete m_pSendPractice;
    }
    // Done here because the handler that normally clears the route was disconnected above; the
    // route holds a plain pointer to the sending window.
    m_pView->SetKeyPictureRoute({});
    // The document is only referenced, not owned, and must not call back into a frame that is
    // gone.
    m_document.SetTitleListener(nullptr);
    m_document.SetFileChooser(nullptr);
}

void CMainFrame::ApplyStoredPlacement() {
    // Each number has its own default, so a store with only some of them still gives a complete
    // rectangle.
    const int left = m_store.GetProfileInt(kWindowSettings, "TopLeftX", kDefaultLeft);
    const int top = m_store.GetProfileInt(kWindowSettings, "TopLeftY", kDefaultTop);
    const int width = m_store.GetProfileInt(kWindowSettings, "SizeX", kDefaultWidth);
    const int height = m_store.GetProfileInt(kWindowSettings, "SizeY", kDefaultHeight);
    SetOuterGeometry(FitToScreen(left, top, width, height));
}

void CMainFrame::SetOuterGeometry(const QRect& outer) {
    // Kept for showEvent, which corrects the size once the real frame is known.
    m_storedOuterSize = outer.size();
    move(outer.topLeft()); // a window's position is that of its frame
    // Before the first show the frame usually measures nothing, so the difference is zero and the
    // whole outer size goes to the inside for now.
    resize(outer.size() - (frameGeometry().size() - geometry().size()));
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The stored size is the outer one; once the window manager's frame is known, the
    // inside is what remains of it.
    if (m_bOuterSizeFixed)
        return;
    // Only the first show corrects the size; a later one would undo what the user has resized
    // since.
    m_bOuterSizeFixed = true;
    // With a stored size of 640 by 480 and a frame adding 8 by 30, the inside becomes 632 by 450.
    const QSize extra = frameGeometry().size() - geometry().size();
    if (!extra.isEmpty())
        resize(m_storedOuterSize - extra);
}

void CMainFrame::SavePlacement() {
    // In these states the geometry is not the one to come back to, so the placement stored earlier
    // stays.
    if (isMinimized() || isMaximized() || isFullScreen())
        return;
    const QRect outer = frameGeometry();
    // All four numbers are stored or none, so that the store does not mix parts of two placements.
    if (!InSavedRange(outer.left()) || !InSavedRange(outer.top()) || !InSavedRange(outer.width()) ||
        !InSavedRange(outer.height()))
        return;
    m_store.WriteProfileInt(kWindowSettings, "TopLeftX", outer.left());
    m_store.WriteProfileInt(kWindowSettings, "TopLeftY", outer.top());
    m_store.WriteProfileInt(kWindowSettings, "SizeX", outer.width());
    m_store.WriteProfileInt(kWindowSettings, "SizeY", outer.height());
}

void CMainFrame::CreateActions() {
    const CMenuImages& images = CMenuImages::Instance();
    // Makes one action and files it under its command id. The id is all that the triggered handler
    // captures: what the command does is decided by RouteCommand.
    const auto makeAction = [&](int id, const QString& text, const QString& prompt,
                                const QString& shortName, bool checkable) {
        auto* pAction = new QAction(text, this);
        pAction->setData(id);
        pAction->setStatusTip(prompt);
        pAction->setToolTip(shortName.isEmpty() ? prompt : shortName);
        pAction->setCheckable(checkable);
        pAction->setIcon(images.IconFor(id, checkable));
        connect(pAction, &QAction::triggered, this, [this, id] { RouteCommand(id); });
        addAction(pAction); // shortcuts work wherever the focus is in the window
        m_actions.insert(id, pAction);
    };
    for (const SMenuItem& item : CMenuTable::Items()) {
        // The text after the tab is the shortcut, which the menu shows from the action.
        const QString text = CMenuTable::Translated(item.pszText).section(u'\t', 0, 0);
        makeAction(item.nId, text, CMenuTable::Translated(item.pszPrompt),
                   CMenuTable::Translated(item.pszShortName), item.bCheckable);
    }
    // These three are added beside the table's items and land in the same map, where the shortcuts
    // and the tool bar look actions up by id.
    makeAction(QuillonCommand::kFilePrint, tr("&Print..."),
               CMenuTable::Translated(CMenuTable::PrintPrompt()), tr("Print"), false);
    makeAction(QuillonCommand::kNextPane, tr("Next Pane"), QString(), QString(), false);
    makeAction(QuillonCommand::kPrevPane, tr("Previous Pane"), QString(), QString(), false);
    // Gathered by command first, because setShortcuts replaces the whole list: a command with two
    // accelerators would otherwise keep just the last.
    QHash<int, QList<QKeySequence>> shortcuts;
    for (const SAccelerator& accelerator : CMenuTable::Accelerators())
        shortcuts[accelerator.nId].append(QKeySequence(QString::fromLatin1(accelerator.pszKeys)));
    // Each accelerator's id needs an action by now, as value() gives a null pointer for an unknown
    // id.
    for (auto it = shortcuts.cbegin(); it != shortcuts.cend(); ++it)
        m_actions.value(it.key())->setShortcuts(it.value());
}

void CMainFrame::CreateMenus() {
    for (const char* pszPopup : CMenuTable::Popups()) {
        QMenu* pMenu = menuBar()->addMenu(CMenuTable::Translated(pszPopup));
        // The whole table is walked once for each popup, so the items of a menu appear in table
        // order even if other menus' items stand between them.
        for (const SMenuItem& item : CMenuTable::Items()) {
            // Compares the texts, not the pointers, since equal literals need not share an
            // address.
            if (qstrcmp(item.pszPopup, pszPopup) != 0)
                continue;
            if (item.bSeparatorBefore)
                pMenu->addSeparator();
            pMenu->addAction(m_actions.value(item.nId));
        }
        // Brings the states up to date as the menu opens, as the last timer tick may be up to 250
        // ms old.
        connect(pMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateCommandStates);
    }
}

void CMainFrame::CreateToolBar() {
    m_pToolBar = new QToolBar(tr("Toolbar"), this);
    // Qt's saved bar state finds a tool bar by its object name; with another name the stored place
    // would no longer apply.
    m_pToolBar->setObjectName("ToolBar59392");
    m_pToolBar->setIconSize(QSize(16, 15));
    m_pToolBar->setMovable(true);
    m_pToolBar->setFloatable(true);
    m_pToolBar->setAllowedAreas(Qt::AllToolBarAreas);
    const CMenuImages& images = CMenuImages::Instance();
    // Counts buttons, not table entries: for a command, a separator and a command, the pictures
    // are 0 and 1.
    int button = 0;
    for (int id : CMenuTable::ToolBar()) {
        if (id == CMenuTable::kSeparator) {
            m_pToolBar->addSeparator();
            continue;
        }
        // The tool bar shows its own pictures; the menu keeps the menu images.
        auto* pButton = new QAction(m_actions.value(id)->text(), m_pToolBar);
        QAction* pCommand = m_actions.value(id);
        pButton->setIcon(images.ToolBarIcon(button++));
        pButton->setToolTip(pCommand->toolTip());
        pButton->setStatusTip(pCommand->statusTip());
        pButton->setData(id);
        connect(pButton, &QAction::triggered, this, [this, id] { RouteCommand(id); });
        // The button is an action of its own, so the enabled state has to be carried over from the
        // command's action.
        connect(pCommand, &QAction::enabledChanged, pButton, &QAction::setEnabled);
        // The signal reports changes only, so the present state is copied once by hand.
        pButton->setEnabled(pCommand->isEnabled());
        m_pToolBar->addAction(pButton);
    }
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    // The button that shows the buttons a narrow window has no room for has no caption.
    for (auto* pButton : m_pToolBar->findChildren<QToolButton*>()) {
        // Buttons made for an action have it as their default action; the one without is the
        // extension button.
        if (pButton->defaultAction() == nullptr)
            pButton->setAccessibleName(tr("More tool bar buttons"));
    }
}

void CMainFrame::CreateStatusBar() {
    QStatusBar* pBar = statusBar();
    pBar->setObjectName("StatusBar59393");
    m_pMessagePane = new QLabel(tr("Ready"), pBar);
    pBar->addWidget(m_pMessagePane, 1);
    // The order of appending fixes the pane numbers used elsewhere: 0 is the message, 1 the
    // progress pane, and 2 to 4 the lock keys if there are any.
    m_panes.append(m_pMessagePane);
    auto* pProgressPane = new QWidget(pBar);
    pProgressPane->setObjectName("ProgressPane");
    pProgressPane->setFixedWidth(pBar->fontMetrics().horizontalAdvance(kProgressPaneText));
    auto* pLayout = new QHBoxLayout(pProgressPane);
    // Without margins the progress control can fill the pane to its edges.
    pLayout->setContentsMargins(0, 0, 0, 0);
    pBar->addPermanentWidget(pProgressPane);
    m_panes.append(pProgressPane);
    // Lock-key panes that could never light would only mislead: without a way to read
    // the keys they are left out.
    m_pLockKeys = CLockKeyReader::ForApplication();
    // The bar then ends with pane 1, and the event filter is not installed either.
    if (!m_pLockKeys)
        return;
    for (const QString& name : CLockKeyReader::PaneNames()) {
        auto* pIndicator = new QLabel(pBar);
        pIndicator->setObjectName("Indicator" + name);
        pIndicator->setAlignment(Qt::AlignCenter);
        // As wide as its name, lit or not, so that the bar does not shift.
        pIndicator->setFixedWidth(pBar->fontMetrics().horizontalAdvance(name) + 8);
        pBar->addPermanentWidget(pIndicator);
        m_panes.append(pIndicator);
    }
    // Installed on the application, so that a lock key is noticed whichever of its windows or
    // widgets has the focus.
    qApp->installEventFilter(this);
    UpdateLockKeyPanes();
}

void CMainFrame::UpdateLockKeyPanes() {
    if (!m_pLockKeys)
        return;
    const std::optional<SLockKeys> keys = m_pLockKeys->Read();
    if (!keys)
        return; // the display did not answer: the panes keep what they showed
    const QStringList texts = CLockKeyReader::PaneTexts(*keys);
    // Panes 0 and 1 are message and progress, so text 0 (CAP) goes to pane 2 and text 2 (SCRL) to
    // pane 4.
    for (int i = 0; i < texts.size(); ++i)
        qobject_cast<QLabel*>(StatusPane(2 + i))->setText(texts[i]);
}

bool CMainFrame::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // A lock key shows at once, not only at the next idle update.
    if (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::KeyRelease) {
        // The reading is put off with a timer of 0 ms until control is back in the event loop,
        // after this key event has been delivered. The event itself is not swallowed: it goes on
        // to the base class.
        const int key = static_cast<QKeyEvent*>(pEvent)->key();
        if (key == Qt::Key_CapsLock || key == Qt::Key_NumLock || key == Qt::Key_ScrollLock)
            QTimer::singleShot(0, this, &CMainFrame::UpdateLockKeyPanes);
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}

QWidget* CMainFrame::StatusPane(int index) const {
    // An index outside the list gives null, for example 2 when the lock-key panes were left out.
    return m_panes.value(index);
}

CPracticeDialog* CMainFrame::PracticeDialog() const {
    // Null while no such window is open, as the guarded pointer clears itself when the window is
    // deleted; callers should not keep the result.
    return m_pPracticeDialog.data();
}

CSendPracticeWindow* CMainFrame::SendPracticeWindow() const {
    return m_pSendPractice.data();
}

CReceiveWindow* CMainFrame::ReceiveWindow() const {
    return m_pReceive.data();
}

void CMainFrame::SetMessageText(const QString& text) {
    m_pMessagePane->setText(text);
}

void CMainFrame::ShowMessage(const QString& text) {
    // A handler that has been set takes the text in place of the modal box, so the call then does
    // not wait for the user.
    if (m_showMessage)
        m_showMessage(text);
    else
        // Over the form, which the message is about.
        QMessageBox::information(m_pView, CQuillonDoc::AppName(), text);
}

QString CMainFrame::GetMessageText() const {
    return m_pMessagePane->text();
}

CProgressCtrlST* CMainFrame::CreateStatusProgress() {
    // The pane holds one progress control at most. A pointer returned by an earlier call is dead
    // after this, while deleting null on the first call does nothing.
    delete m_pStatusProgress;
    QWidget* pPane = StatusPane(1);
    m_pStatusProgress = new CProgressCtrlST(pPane);
    m_pStatusProgress->setObjectName("StatusProgress");
    pPane->layout()->addWidget(m_pStatusProgress);
    m_pStatusProgress->show();
    // Paints immediately, so the new control shows even if the caller goes on working without
    // returning to the event loop.
    statusBar()->repaint();
    return m_pStatusProgress;
}

void CMainFrame::RestoreBarState() {
    // The state is binary and the store takes text, hence base64. A missing entry decodes to an
    // empty array and is skipped below.
    const QByteArray state = QByteArray::fromBase64(
        m_store.GetProfileString(kBarStateSection, "BarState", QString()).toLatin1());
    // Damaged state data is ignored: the bars keep their default places.
    if (!state.isEmpty())
        restoreState(state);
    // Stored apart because Qt's window state covers tool bars and dock widgets but not the status
    // bar. Without an entry the bar is shown.
    statusBar()->setVisible(m_store.GetProfileInt(kBarStateSection, "StatusBar", 1) != 0);
}

void CMainFrame::SaveBarState() {
    m_store.WriteProfileString(kBarStateSection, "BarState",
                               QString::fromLatin1(saveState().toBase64()));
    // isHidden asks about the bar's own setting, whereas isVisible would also be false whenever
    // the window around it is not shown.
    m_store.WriteProfileInt(kBarStateSection, "StatusBar", statusBar()->isHidden() ? 0 : 1);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
    // Bars and placement are written before the document is asked, so they are stored even if the
    // closing is then called off.
    SaveBarState();
    SavePlacement();
    // False keeps the window open: the ignored event stops Qt from closing it.
    if (!m_document.SaveModified()) {
        event->ignore();
        return;
    }
    event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
    // The first URL alone decides; hasUrls is tested before front(), which needs a list that is
    // not empty.
    if (event->mimeData()->hasUrls() && event->mimeData()->urls().front().isLocalFile())
        event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
    if (OnDropFiles(event->mimeData()->urls()))
        event->acceptProposedAction();
}

bool CMainFrame::OnDropFiles(const QList<QUrl>& urls) {
    // Checked again because the list comes from the caller and may be empty or start with a remote
    // address.
    if (urls.isEmpty() || !urls.front().isLocalFile())
        return false;
    activateWindow();
    // Further files in the same drop are ignored.
    m_document.OpenWithQuestion(urls.front().toLocalFile());
    // True means that the drop was taken, not that the document was opened.
    return true;
}

void CMainFrame::UpdateCaption() {
    const QString title = m_document.GetTitle();
    // A document titled "Lesson" gives "Lesson - Morse Code"; without a title the program's part
    // stands alone.
    setWindowTitle(title.isEmpty() ? tr("Morse Code") : tr("%1 - Morse Code").arg(title));
}

void CMainFrame::RouteCommand(int id) {
    // The order sets the priority: a command that the view accepts does not reach document, frame
    // or application. The application may be null and is then passed over.
    ICommandTarget* route[] = {m_pView, &m_document, this, m_pApplication};
    for (ICommandTarget* pTarget : route) {
        if (pTarget && pTarget->OnCommand(id))
            break;
    }
    // Runs even if nobody took the command, since a checkable action has already flipped its own
    // mark by then and is set back to the real state here.
    UpdateCommandStates();
}

SCommandState CMainFrame::RouteUpdate(int id) {
    ICommandTarget* route[] = {m_pView, &m_document, this, m_pApplication};
    for (ICommandTarget* pTarget : route) {
        // A fresh state for each target, so that one which declines leaves nothing behind for the
        // next.
        SCommandState state;
        if (pTarget && pTarget->OnUpdateCommand(id, state))
            return state;
    }
    // An action without a handler is thereby greyed out instead of doing nothing when chosen.
    return {false, std::nullopt}; // nobody handles it
}

void CMainFrame::UpdateCommandStates() {
    for (auto it = m_actions.cbegin(); it != m_actions.cend(); ++it) {
        const SCommandState state = RouteUpdate(it.key());
        it.value()->setEnabled(state.bEnabled);
        // An empty checked leaves the mark as it is. setChecked does not emit triggered, so this
        // update cannot start the command again.
        if (state.checked && it.value()->isCheckable())
            it.value()->setChecked(*state.checked);
    }
}

bool CMainFrame::OnCommand(int id) {
    switch (id) {
    case QuillonCommand::kViewToolbar:
        // Shows the bar if it is hidden and hides it otherwise; the check mark follows through the
        // update after the command.
        m_pToolBar->setVisible(m_pToolBar->isHidden());
        return true;
    case QuillonCommand::kViewStatusBar:
        statusBar()->setVisible(statusBar()->isHidden());
        return true;
    case QuillonCommand::kAppExit:
        // Goes through closeEvent, so leaving by the menu saves the settings and asks the document
        // just as the window's close button does.
        close();
        return true;
    case QuillonCommand::kCopyPractice:
        ShowCopyPractice();
        return true;
    case QuillonCommand::kSendPractice:
        ShowSendPractice();
        return true;
    case QuillonCommand::kStatistics:
        ShowStatistics();
        return true;
    case QuillonCommand::kInstantRecognition:
        ShowInstantRecognition();
        return true;
    case QuillonCommand::kReceive:
        ShowReceive();
        return true;
    case QuillonCommand::kCallSignTest:
        ShowCallSignTest();
        return true;
    case QuillonCommand::kPileup:
        ShowPileup();
        return true;
    default:
        // Passes the command on to the next target in the route.
        return false;
    }
}

bool CMainFrame::OnUpdateCommand(int id, SCommandState& state) {
    switch (id) {
    case QuillonCommand::kViewToolbar:
        // Read from the bar itself, so the mark is also right when the bar was hidden or shown by
        // other means than this command.
        state.checked = !m_pToolBar->isHidden();
        return true;
    case QuillonCommand::kViewStatusBar:
        state.checked = !statusBar()->isHidden();
        return true;
    case QuillonCommand::kAppExit:
    case QuillonCommand::kCopyPractice:
    case QuillonCommand::kSendPractice:
    case QuillonCommand::kStatistics:
    case QuillonCommand::kInstantRecognition:
    case QuillonCommand::kReceive:
    case QuillonCommand::kCallSignTest:
    case QuillonCommand::kPileup:
        // Returning true claims these commands for the frame and leaves the state as it came in.
        return true;
    default:
        return false;
    }
}

void CMainFrame::ShowCopyPractice() {
    // An open dialog is reused and only brought to the front; after closing, the pointer is null
    // again and a new one is built.
    if (!m_pPracticeDialog) {
        m_pPracticeDialog = new CPracticeDialog(
            *m_pView, m_document.Settings(), m_store, m_services, CPracticeHistory::DefaultPath(),
            [this](const QString& text) { ShowMessage(text); }, this);
        m_pPracticeDialog->setAttribute(Qt::WA_DeleteOnClose);
        // An open Statistics window shows each run as soon as it is kept.
        connect(m_pPracticeDialog, &CPracticeDialog::RunStored, this, [this] {
            // Tested when the signal arrives, not when it is connected, as the Statistics window
            // may have been opened or closed in between.
            if (m_pStatistics)
                m_pStatistics->Reload();
        });
    }
    m_pPracticeDialog->show();
    m_pPracticeDialog->raise();
    m_pPracticeDialog->activateWindow();
}

// While the window is open, the form's key picture keys in it.
void CMainFrame::ShowSendPractice() {
    if (!m_pSendPractice) {
        m_pSendPractice = new CSendPracticeWindow(
            *m_pView, m_document.Settings(), m_store, m_services, m_fileChooser,
            CPracticeHistory::DefaultPath(), [this](const QString& text) { ShowMessage(text); },
            this);
        m_pSendPractice->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_pSendPractice, &CSendPracticeWindow::RunStored, this, [this] {
            if (m_pStatistics)
                m_pStatistics->Reload();
        });
        // A plain pointer is enough for the route, because the route is cleared when the window is
        // destroyed, both here and in the frame's destructor.
        CSendPracticeWindow* pWindow = m_pSendPractice;
        m_pView->SetKeyPictureRoute(
            [pWindow](const SKeyEvent& event) { pWindow->OnFormKey(event.bDown); });
        // Deletion follows closing, so the key picture goes back to its usual work once the window
        // is gone.
        connect(m_pSendPractice, &QObject::destroyed, this,
                [this] { m_pView->SetKeyPictureRoute({}); });
    }
    m_pSendPractice->show();
    m_pSendPractice->raise();
    m_pSendPractice->activateWindow();
}

void CMainFrame::ShowReceive() {
    if (!m_pReceive) {
        // This window has no link to Statistics and gets no history path, unlike the practice
        // windows.
        m_pReceive = new CReceiveWindow(m_services, m_fileChooser, m_store, this);
        m_pReceive->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_pReceive->show();
    m_pReceive->raise();
    m_pReceive->activateWindow();
}

void CMainFrame::ShowInstantRecognition() {
    if (!m_pRecognition) {
        m_pRecognition = new CRecognitionWindow(
            *m_pView, m_document.Settings(), m_store, m_services, CPracticeHistory::DefaultPath(),
            [this](const QString& text) { ShowMessage(text); }, this);
        m_pRecognition->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_pRecognition, &CRecognitionWindow::RunStored, this, [this] {
            // Without an open Statistics window there is nothing to refresh.
            if (m_pStatistics)
                m_pStatistics->Reload();
        });
    }
    m_pRecognition->show();
    m_pRecognition->raise();
    m_pRecognition->activateWindow();
}

void CMainFrame::ShowCallSignTest() {
    if (!m_pCallSignTest) {
        m_pCallSignTest = new CCallSignTestWindow(
            *m_pView, m_document.Settings(), m_store, m_services, m_fileChooser,
            CPracticeHistory::DefaultPath(), [this](const QString& text) { ShowMessage(text); },
            this);
        m_pCallSignTest->setAttribute(Qt::WA_DeleteOnClose);
        connect(m_pCallSignTest, &CCallSignTestWindow::RunStored, this, [this] {
            if (m_pStatistics)
                m_pStatistics->Reload();
        });
    }
    // These three calls also serve a window that is already open but covered by others.
    m_pCallSignTest->show();
    m_pCallSignTest->raise();
    m_pCallSignTest->activateWindow();
}

void CMainFrame::ShowPileup() {
    if (!m_pPileup) {
        m_pPileup = new CPileupWindow(
            m_document.Settings(), m_services, CPracticeHistory::DefaultPath(),
            [this](const QString& text) { ShowMessage(text); }, this);
        m_pPileup->setAttribute(Qt::WA_DeleteOnClose);
        // Store and chooser are not constructor arguments here, so they are handed over before the
        // window is first shown.
        m_pPileup->SetSettingsStore(m_store);
        m_pPileup->SetFileChooser(m_fileChooser);
        connect(m_pPileup, &CPileupWindow::RunStored, this, [this] {
            if (m_pStatistics)
                m_pStatistics->Reload();
        });
    }
    m_pPileup->show();
    m_pPileup->raise();
    m_pPileup->activateWindow();
}

void CMainFrame::ShowStatistics() {
    if (m_pStatistics) {
        // Choosing the command again while the window is open refreshes it as well as raising it.
        m_pStatistics->Reload();
    } else {
        const auto showMessage = [this](const QString& text) { ShowMessage(text); };
        // The practice windows are given this same history path, which is why their RunStored
        // signals lead to a Reload here.
        m_pStatistics = new CStatisticsWindow(CPracticeHistory::DefaultPath(), m_fileChooser,
                                              showMessage, this);
        m_pStatistics->setAttribute(Qt::WA_DeleteOnClose);
    }
    m_pStatistics->show();
    m_pStatistics->raise();
    m_pStatistics->activateWindow();
}
