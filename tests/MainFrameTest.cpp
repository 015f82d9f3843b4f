/*
 * Drives the main window as a learner meets it: its place on the screen, menus, shortcuts, bars
 * and the volume program. A test builds a frame on the fixture's document, settings and helpers,
 * sends it commands or keys, and then looks at the widgets, the stored settings or the recorder
 * that ends the command route. The settings store outlives the frames, so closing one frame and
 * making another plays the part of a restart. Messages to the learner land in a shared list as
 * long as the frame has its handler.
 */
#include "app/MainFrame.h"

#include "FakeFileChooser.h"
#include "GuiSupport.h"
#include "app/common/CommandIds.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "controls/ProgressCtrlST.h"
#include "settings/MemorySettingsStore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QStyleFactory>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

using namespace QuillonCommand;

// The last stage of the route, which keeps what reached it.
class CRecordingApp : public ICommandTarget {
public:
    bool OnCommand(int id) override {
        // Kept before the answer is given, so ids that nobody handles are recorded too.
        m_commands.push_back(id);
        return id == kAppAbout;
    }
    // Answers for About and leaves the state untouched. Any other id that gets this far has no
    // handler, and its item is expected to be disabled.
    bool OnUpdateCommand(int id, SCommandState&) override { return id == kAppAbout; }
    std::vector<int> m_commands;
};

class MainFrameTest : public testing::Test {
protected:
    // The frame works on the fixture's members and must be gone before them, which a local in the
    // test's body is. The handler collects messages that would otherwise open a modal box and hold
    // up the test.
    std::unique_ptr<CMainFrame> MakeFrame() {
        auto pFrame =
            std::make_unique<CMainFrame>(m_document, m_store, &m_app, m_chooser, m_services);
        pFrame->SetMessageHandler(AppendFormMessage);
        return pFrame;
    }
    // Declared ahead of the document, which is built on it: members are made in this order and
    // destroyed in reverse.
    CMemorySettingsStore m_store;
    CQuillonDoc m_document{m_store};
    CRecordingApp m_app;
    CFakeFileChooser m_chooser;
    const SSoundServices m_services = TestSoundServices();
};

TEST_F(MainFrameTest, FirstRunOpensAtTheDefaultPlace) {
    auto frame = MakeFrame();
    frame->show();
    // The store is empty, so these are the built-in defaults, measured with the window's border.
    EXPECT_EQ(frame->frameGeometry(), QRect(200, 100, 875, 700));
    EXPECT_EQ(frame->windowTitle(), "Morse Code");
    // Nothing is called on the frame here: it has to follow the document's title by itself.
    m_document.SetTitle("lesson1.code");
    EXPECT_EQ(frame->windowTitle(), "lesson1.code - Morse Code");
}

TEST_F(MainFrameTest, ClosingSavesThePlacementOnlyInsideOneTo1999) {
    // Most cases put a number on a limit or just past it. One number out of range holds back all
    // four: with a width of 2000 the left edge of 10 is not stored either.
    const struct {
        const char* name;
        QRect outer;
        bool saved;
    } kCases[] = {
        {"ordinary", {300, 200, 900, 650}, true},   {"left edge 0", {0, 200, 900, 650}, false},
        {"left edge 1", {1, 1, 900, 650}, true},    {"width 1999", {10, 10, 1999, 650}, true},
        {"width 2000", {10, 10, 2000, 650}, false}, {"height 2000", {10, 10, 900, 2000}, false},
        {"top 1999", {10, 1999, 900, 650}, true},   {"left 2000", {2000, 10, 900, 650}, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CMemorySettingsStore store;
        // An older value stands in the store, so an unsaved close can be told from one that wrote
        // something: 77 must remain, and the three keys never written must still give the default
        // of -1.
        store.WriteProfileInt("WindowSettings", "TopLeftX", 77);
        CQuillonDoc document(store);
        CMainFrame frame(document, store, &m_app, m_chooser, m_services);
        frame.SetMessageHandler(AppendFormMessage);
        frame.show();
        frame.SetOuterGeometry(c.outer);
        // Makes sure the window really took the rectangle; otherwise the saved numbers would be
        // judged against the wrong one.
        ASSERT_EQ(frame.frameGeometry(), c.outer);
        frame.close();
        EXPECT_EQ(store.GetProfileInt("WindowSettings", "TopLeftX", -1),
                  c.saved ? c.outer.left() : 77);
        EXPECT_EQ(store.GetProfileInt("WindowSettings", "SizeX", -1),
                  c.saved ? c.outer.width() : -1);
        EXPECT_EQ(store.GetProfileInt("WindowSettings", "SizeY", -1),
                  c.saved ? c.outer.height() : -1);
        EXPECT_EQ(store.GetProfileInt("WindowSettings", "TopLeftY", -1),
                  c.saved ? c.outer.top() : -1);
    }
}

TEST_F(MainFrameTest, MinimisedOrMaximisedLeavesThePlacementAsItWas) {
    for (const bool maximise : {false, true}) {
        CMemorySettingsStore store;
        CQuillonDoc document(store);
        CMainFrame frame(document, store, &m_app, m_chooser, m_services);
        frame.SetMessageHandler(AppendFormMessage);
        frame.show();
        // An ordinary size that would pass the limits, so it is the window's state alone that
        // keeps it from being saved.
        frame.setGeometry(300, 300, 640, 480);
        maximise ? frame.showMaximized() : frame.showMinimized();
        // Lets the change of state arrive before the window is closed.
        QApplication::processEvents();
        frame.close();
        EXPECT_EQ(store.GetProfileInt("WindowSettings", "SizeX", -1), -1) << maximise;
    }
}

TEST_F(MainFrameTest, AClosedWindowReopensWhereItWasLeft) {
    {
        // This frame is destroyed at the end of the block, so the store is all that carries the
        // placement to the next one.
        auto frame = MakeFrame();
        frame->show();
        frame->SetOuterGeometry({321, 123, 800, 640});
        frame->close();
    }
    auto frame = MakeFrame();
    frame->show();
    EXPECT_EQ(frame->frameGeometry(), QRect(321, 123, 800, 640));
}

// Whatever four numbers the file holds, the window opens inside the screen's free area,
// no larger than it; a placement that fits is kept as it is.
TEST_F(MainFrameTest, AStoredPlacementIsFittedToTheScreen) {
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The smallest int is written as a subtraction because 2147483648 does not fit an int before
    // the minus is applied.
    constexpr int kMin = -2147483647 - 1, kMax = 2147483647;
    // QRect's right() is the last column inside, so right() + 1 - 875 is where a window 875 wide
    // touches the edge: 1045 on an area from 0 to 1919. The huge values also try the arithmetic,
    // as 2147483000 + 875 is more than an int holds.
    const struct {
        const char* name;
        int left, top, width, height;
        QRect expected;
    } kCases[] = {
        {"fits", 321, 123, 800, 640, {321, 123, 800, 640}},
        {"larger than the screen", 200, 100, 100000, 100000, area},
        {"past the right and bottom",
         2147483000,
         kMax,
         875,
         700,
         {area.right() + 1 - 875, area.bottom() + 1 - 700, 875, 700}},
        {"past the left and top", kMin, -50, 875, 700, {area.left(), area.top(), 875, 700}},
        {"partly off the right",
         area.right() - 100,
         100,
         875,
         700,
         {area.right() + 1 - 875, 100, 875, 700}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        CMemorySettingsStore store;
        store.WriteProfileInt("WindowSettings", "TopLeftX", c.left);
        store.WriteProfileInt("WindowSettings", "TopLeftY", c.top);
        store.WriteProfileInt("WindowSettings", "SizeX", c.width);
        store.WriteProfileInt("WindowSettings", "SizeY", c.height);
        CQuillonDoc document(store);
        CMainFrame frame(document, store, &m_app, m_chooser, m_services);
        frame.SetMessageHandler(AppendFormMessage);
        frame.show();
        EXPECT_EQ(frame.frameGeometry(), c.expected);
    }
    // No size at all: the window's own smallest, where it was put.
    CMemorySettingsStore store;
    // No position is stored, so the default corner is expected along with the useless sizes.
    store.WriteProfileInt("WindowSettings", "SizeX", 0);
    store.WriteProfileInt("WindowSettings", "SizeY", kMin);
    CQuillonDoc document(store);
    CMainFrame frame(document, store, &m_app, m_chooser, m_services);
    frame.SetMessageHandler(AppendFormMessage);
    frame.show();
    EXPECT_EQ(frame.frameGeometry().topLeft(), QPoint(200, 100));
    // The smallest size depends on the fonts and the style, so it is not given in numbers and just
    // has to lie inside the area.
    EXPECT_TRUE(area.contains(frame.frameGeometry()));
}

// One expected menu item. The rows stand in the order of the screen, popup after popup, and the
// text carries the shown shortcut after a tab.
struct SMenuRow {
    const char* popup;
    int id;
    const char* text;
    const char* prompt;
    const char* tip;
    bool separatorBefore;
};

// The main menu as the learner must find it.
const SMenuRow kMenu[] = {
    {"&File", kFileNew, "&New\tCtrl+N", "Create a new document", "New", false},
    {"&File", kFileOpen, "&Open...\tCtrl+O", "Open an existing document", "Open", false},
    {"&File", kFileSave, "&Save\tCtrl+S", "Save the active document", "Save", false},
    {"&File", kFileSaveAs, "Save &As...", "Save the active document with a new name", "Save As",
     false},
    {"&File", kGenerateFile, "&Generate File", "Generate a sound file", "Create Sound File", true},
    {"&File", kExportAudio, "&Export Audio...",
     "Write the code as it is heard to a WAV, FLAC, Ogg or MP3 file", "Export Audio", false},
    {"&File", kExportDrillAudio, "Export &Drill Audio...",
     "Write each item's code, its spoken answer and its code again to a sound file",
     "Export Drill Audio", false},
    {"&File", kAppExit, "E&xit", "Quit the application; prompts to save documents", "Exit", true},
    {"&Edit", kEditUndo, "&Undo\tCtrl+Z", "Undo the last action", "Undo", false},
    {"&Edit", kEditCut, "Cu&t\tCtrl+X", "Cut the selection and put it on the Clipboard", "Cut",
     true},
    {"&Edit", kEditCopy, "&Copy\tCtrl+C", "Copy the selection and put it on the Clipboard", "Copy",
     false},
    {"&Edit", kEditPaste, "&Paste\tCtrl+V", "Insert Clipboard contents", "Paste", false},
    {"&Edit", kEditConfig, "C&onfig", "Edit Config", "Config", true},
    {"&View", kViewToolbar, "&Toolbar", "Show or hide the toolbar", "Toggle ToolBar", false},
    {"&View", kViewStatusBar, "&Status Bar", "Show or hide the status bar", "Toggle StatusBar",
     false},
    {"&View", kCompletionTime, "&Calculate Completion Time\tCtrl+T",
     "Run the estimation tool to get exercise completion time\\Calculate Time to Complete",
     "Run the estimation tool to get exercise completion time\\Calculate Time to Complete", true},
    {"&View", kVolumeControl, "Volume Control", "Launch the volume control utility",
     "Adjust Volume", true},
    {"R&andom", kRandomAllOn, "All &On",
     "Turn On all characters to be used for random text generation", "Random On", false},
    {"R&andom", kRandomAllOff, "All O&ff",
     "Turn Off all characters to be used for random text generation", "Random Off", false},
    {"R&andom", kDitCharacters, "D&it Characters", "Select all letters that start with a Dit",
     "Starts with dit", true},
    {"R&andom", kDahCharacters, "D&ah Characters", "Select all letters that start with a Dah",
     "Starts with dah", false},
    {"R&andom", kNumbersToggle, "&Numbers Toggle",
     "Toggle numbers to be used for random text generation", "Toggle Numbers", true},
    {"R&andom", kProSignsToggle, "&Pro Signs Toggle",
     "Toggle Pro Signs to be used for random text generation", "Toggle Pro Signs", true},
    {"R&andom", kOneTone, "&1 Tone Characters", "Select all letters that contain a single tone",
     "Single tone characters", true},
    {"R&andom", kTwoTones, "&2 Tone Characters", "Select all letters that contain two tones",
     "Double tone characters", false},
    {"R&andom", kThreeTones, "&3 Tone Characters", "Select all letters that contain three tones",
     "Triple tone characters", false},
    {"R&andom", kFourTones, "&4 Tone Characters", "Select all letters that contain four tones",
     "Quad tone characters", false},
    {"R&andom", kCallSigns, "&US Call Signs", "Random US Calls Signs", "Call Signs", true},
    {"R&andom", kDoubleSpace, "&Double Space", "Double Space when Generating", "Double Space",
     true},
    {"R&echeck", kReadBack, "Read &Back\tCtrl+B",
     "Read the Letters back to me for checking my answers", "Read Back", false},
    {"&Practice", kCopyPractice, "&Copy Practice...",
     "Hear code, copy it and see your score: a text, a Koch lesson, a drill or random groups",
     "Copy Practice", false},
    {"&Practice", kSendPractice, "Se&nd Practice...",
     "Send a text on a key or paddles, see it decoded and learn how good your fist is",
     "Send Practice", false},
    {"&Practice", kInstantRecognition, "&Instant Recognition...",
     "Hear one character or word at a time and answer as fast as you know it",
     "Instant Recognition", false},
    {"&Practice", kStatistics, "&Statistics...",
     "Your progress: accuracy over time, each character, confusions and minutes practised",
     "Statistics", false},
    {"&Practice", kReceive, "&Receive...",
     "Decode Morse code from the sound input, the tutor's own output or a file", "Receive", false},
    {"&Practice", kCallSignTest, "Call Sign &Test...",
     "Copy call signs one at a time at a speed that climbs with each one right", "Call Sign Test",
     false},
    {"&Practice", kPileup, "Pile-&up...",
     "Work a pile-up of callers in a contest or a first contact, and see your score", "Pile-up",
     false},
    {"&Help", kAppAbout, "&About Quillon...",
     "Display program information, version number and copyright", "About", false},
};

TEST_F(MainFrameTest, MenusHoldEveryCommandWithItsPromptAndShortName) {
    auto frame = MakeFrame();
    // Runs on through all popups without a reset, so an item in the wrong popup or out of order is
    // caught as well.
    std::size_t row = 0;
    QStringList popups;
    for (QAction* pPopup : frame->menuBar()->actions()) {
        popups << pPopup->text();
        // Starts anew for each popup, so a separator is only counted for an item below it in the
        // same one.
        bool separatorSeen = false;
        for (QAction* pItem : pPopup->menu()->actions()) {
            if (pItem->isSeparator()) {
                separatorSeen = true;
                continue;
            }
            // Stops at the first item beyond the table, before the row would be read past its end.
            ASSERT_LT(row, std::size(kMenu));
            const SMenuRow& expected = kMenu[row++];
            SCOPED_TRACE(expected.text);
            EXPECT_EQ(pPopup->text(), expected.popup);
            EXPECT_EQ(pItem->data().toInt(), expected.id);
            const QString shortcut = pItem->shortcut().toString(QKeySequence::PortableText);
            // Puts the label and the shortcut together as the table has them: "&New" and Ctrl+N
            // give "&New\tCtrl+N". The portable form does not change with the language of the
            // desktop.
            EXPECT_EQ(pItem->text() + (shortcut.isEmpty() ? "" : "\t" + shortcut), expected.text);
            EXPECT_EQ(pItem->statusTip(), expected.prompt);
            EXPECT_EQ(pItem->toolTip(), expected.tip);
            EXPECT_EQ(separatorSeen, expected.separatorBefore);
            separatorSeen = false;
        }
    }
    // The check inside the loop finds items too many, this one finds items missing at the end.
    EXPECT_EQ(row, std::size(kMenu));
    EXPECT_EQ(popups, (QStringList{"&File", "&Edit", "&View", "R&andom", "R&echeck", "&Practice",
                                   "&Help"}));
}

TEST_F(MainFrameTest, AcceleratorsReachTheirCommands) {
    auto frame = MakeFrame();
    // Some commands have two keys, so each pair is looked for among the action's shortcuts instead
    // of being compared with the whole list. The pane commands are in no menu, yet they need an
    // action for their keys.
    const std::pair<const char*, int> kKeys[] = {
        {"Ctrl+N", kFileNew},         {"Ctrl+O", kFileOpen},
        {"Ctrl+S", kFileSave},        {"Ctrl+Z", kEditUndo},
        {"Alt+Backspace", kEditUndo}, {"Ctrl+X", kEditCut},
        {"Shift+Del", kEditCut},      {"Ctrl+C", kEditCopy},
        {"Ctrl+Ins", kEditCopy},      {"Ctrl+V", kEditPaste},
        {"Shift+Ins", kEditPaste},    {"Ctrl+B", kReadBack},
        {"Ctrl+T", kCompletionTime},  {"F6", kNextPane},
        {"Shift+F6", kPrevPane},
    };
    for (const auto& [keys, id] : kKeys) {
        SCOPED_TRACE(keys);
        ASSERT_NE(frame->Action(id), nullptr);
        EXPECT_TRUE(frame->Action(id)->shortcuts().contains(QKeySequence(keys)));
    }
}

TEST_F(MainFrameTest, ToolBarButtonsInOrderWithPrintDisabled) {
    auto frame = MakeFrame();
    QStringList buttons;
    // Separators are written as "|", so their places are compared together with the buttons.
    for (QAction* pButton : frame->ToolBar()->actions())
        buttons << (pButton->isSeparator() ? "|" : pButton->toolTip());
    EXPECT_EQ(buttons, (QStringList{"New", "Open", "Save", "|", "Cut", "Copy", "Paste", "|",
                                    "Print", "|", "Config", "|", "About"}));
    // Asks the route about each command. The recorder refuses Print and takes About, which is why
    // one button ends up disabled and the other enabled.
    frame->UpdateCommandStates();
    for (QAction* pButton : frame->ToolBar()->actions()) {
        if (pButton->data().toInt() == kFilePrint) {
            EXPECT_FALSE(pButton->isEnabled());
        } else if (pButton->data().toInt() == kAppAbout) {
            EXPECT_TRUE(pButton->isEnabled());
        }
    }
}

TEST_F(MainFrameTest, CommandsAreRoutedToTheLastStage) {
    auto frame = MakeFrame();
    frame->RouteCommand(kAppAbout);
    frame->RouteCommand(kFilePrint);
    // Both ids arrive in the order they were sent, although the recorder reports just the first as
    // handled.
    EXPECT_EQ(m_app.m_commands, (std::vector<int>{kAppAbout, kFilePrint}));
    EXPECT_FALSE(frame->RouteUpdate(kFilePrint).bEnabled);
    EXPECT_TRUE(frame->RouteUpdate(kFileSave).bEnabled); // the document's
}

TEST_F(MainFrameTest, ViewItemsToggleTheBarsAndTheirCheckMarks) {
    auto frame = MakeFrame();
    frame->show();
    QAction* pStatus = frame->Action(kViewStatusBar);
    // Brings the check marks up to date with the bars before the first one is read.
    frame->UpdateCommandStates();
    EXPECT_TRUE(pStatus->isChecked());
    frame->RouteCommand(kViewStatusBar);
    EXPECT_FALSE(frame->statusBar()->isVisible());
    // No update is asked for in between: routing the command has to refresh the mark as well.
    EXPECT_FALSE(pStatus->isChecked());
    frame->RouteCommand(kViewToolbar);
    EXPECT_FALSE(frame->ToolBar()->isVisible());
    EXPECT_FALSE(frame->Action(kViewToolbar)->isChecked());
    // The Status Bar item has its own pictures for both states.
    EXPECT_FALSE(pStatus->icon().pixmap(16, QIcon::Normal, QIcon::Off).isNull());
    EXPECT_FALSE(pStatus->icon().pixmap(16, QIcon::Normal, QIcon::On).isNull());
    // The state survives the next start; damaged state data is passed over.
    frame->close();
    auto reopened = MakeFrame();
    reopened->show();
    // isHidden tells the state of the bar itself, whereas isVisible also depends on the windows
    // around it.
    EXPECT_TRUE(reopened->ToolBar()->isHidden());
    EXPECT_TRUE(reopened->statusBar()->isHidden());
    // Replaces the good state that the first frame stored. The next frame must open with its tool
    // bar showing, as if no state had been saved.
    m_store.WriteProfileString("QuillonApp", "BarState", "!!not a state!!");
    auto damaged = MakeFrame();
    damaged->show();
    EXPECT_FALSE(damaged->ToolBar()->isHidden());
}

TEST_F(MainFrameTest, ProgressBarCoversPaneOneAtEverySize) {
    auto frame = MakeFrame();
    frame->show();
    // Sizes above and below the default, down to one where the status bar is short of room.
    for (const QSize size : {QSize(875, 700), QSize(500, 400), QSize(1600, 900), QSize(320, 240)}) {
        SCOPED_TRACE(size.width());
        frame->resize(size);
        // The new layout comes with events, so they are handled before anything is measured.
        QApplication::processEvents();
        QWidget* pPane = frame->StatusPane(1);
        // The pane and the bar need not have the same parent, so both are brought to the status
        // bar's coordinates before they are compared.
        const QRect pane(pPane->mapTo(frame->statusBar(), QPoint(0, 0)), pPane->size());
        CProgressCtrlST* pBar = frame->GetStatusProgress();
        const QRect bar(pBar->mapTo(frame->statusBar(), QPoint(0, 0)), pBar->size());
        EXPECT_EQ(bar, pane);
        EXPECT_TRUE(pBar->isVisible());
    }
    EXPECT_EQ(frame->GetMessageText(), "Ready");
}

TEST_F(MainFrameTest, CreateStatusProgressReplacesTheOldBar) {
    auto frame = MakeFrame();
    frame->show();
    // A QPointer turns null when its object is deleted, which is how the test can tell that the
    // old bar is gone.
    QPointer<CProgressCtrlST> old = frame->GetStatusProgress();
    // Moved away from 0, so a bar that was kept would be told from a new one by its position.
    old->SetPos(40);
    CProgressCtrlST* pNew = frame->CreateStatusProgress();
    EXPECT_TRUE(old.isNull());
    ASSERT_NE(pNew, nullptr);
    EXPECT_EQ(pNew, frame->GetStatusProgress());
    EXPECT_EQ(pNew->GetPos(), 0);
    QApplication::processEvents();
    EXPECT_EQ(pNew->size(), frame->StatusPane(1)->size());
}

TEST_F(MainFrameTest, StatusPanesLeaveTheLockKeysOutWhereTheyCannotBeRead) {
    auto frame = MakeFrame();
    frame->show();
    // The pane is as wide as 52 spaces in the status bar's font, so the expected width is worked
    // out from the font and not written as pixels.
    EXPECT_EQ(frame->StatusPane(1)->width(),
              frame->statusBar()->fontMetrics().horizontalAdvance(QString(52, ' ')));
    // The offscreen platform has no keyboard indicators to read.
    for (int pane = 2; pane <= 4; ++pane)
        EXPECT_EQ(frame->StatusPane(pane), nullptr) << pane;
    // Searches the labels themselves too, in case a pane is on show that StatusPane does not
    // report.
    for (QLabel* pLabel : frame->statusBar()->findChildren<QLabel*>()) {
        for (const char* pszName : {"CAP", "NUM", "SCRL"})
            EXPECT_NE(pLabel->text(), pszName);
    }
}

// The main menu's popup that holds an item.
QMenu* MenuOf(QAction* pItem) {
    // An action may belong to a tool bar as well as a menu, so owners that are not a QMenu are
    // passed over. The result is null when the action is in no menu.
    for (QObject* pOwner : pItem->associatedObjects()) {
        if (auto* pMenu = qobject_cast<QMenu*>(pOwner))
            return pMenu;
    }
    return nullptr;
}

// Whether a picture shows the green tick of the check image somewhere in the rectangle.
bool ShowsTick(const QImage& picture, const QRect& area) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int green = 0;
    // bottom() and right() are the last row and column inside the rectangle, hence the "<=".
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            // Counts a pixel that is more than half opaque and clearly greener than it is red or
            // blue: (40, 160, 40) counts, a grey of (128, 128, 128) does not.
            if (c.alpha() > 128 && c.green() > c.red() + 60 && c.green() > c.blue() + 60)
                ++green;
        }
    }
    // A handful of pixels is asked for, so that one or two tinted ones at an edge do not pass for
    // a tick.
    return green >= 6;
}

TEST_F(MainFrameTest, CheckMarksShowTheTickOnlyOnCheckedItems) {
    auto frame = MakeFrame();
    frame->show();
    // The menus are drawn in one fixed style, whatever the desktop's.
    std::unique_ptr<QStyle> style(QStyleFactory::create("Fusion"));
    // The items that can be checked: the two bars and three settings of the random text.
    const std::pair<const char*, int> kItems[] = {
        {"Toolbar", kViewToolbar},          {"Status Bar", kViewStatusBar},
        {"Numbers Toggle", kNumbersToggle}, {"Pro Signs Toggle", kProSignsToggle},
        {"Double Space", kDoubleSpace},
    };
    for (const auto& [name, id] : kItems) {
        QAction* pItem = frame->Action(id);
        QMenu* pMenu = MenuOf(pItem);
        ASSERT_NE(pMenu, nullptr) << name;
        pMenu->setStyle(style.get());
        // Each item is seen in both states: its command switches it.
        for (int round = 0; round < 2; ++round) {
            // Needed in each round, as the mark read next decides which picture is expected.
            frame->UpdateCommandStates();
            const bool checked = pItem->isChecked();
            SCOPED_TRACE(std::string(name) + (checked ? " checked" : " unchecked"));
            const QPixmap icon =
                pItem->icon().pixmap(16, QIcon::Normal, checked ? QIcon::On : QIcon::Off);
            // Looks at the icon alone first and at the drawn menu further down, so a failure tells
            // whether the picture or its drawing is wrong.
            EXPECT_EQ(ShowsTick(icon.toImage(), QRect(0, 0, icon.width(), icon.height())), checked);
            pMenu->popup(frame->mapToGlobal(QPoint(20, 20)));
            QApplication::processEvents();
            const QRect row = pMenu->actionGeometry(pItem);
            // Just the left end of the item's row, about as wide as it is high, so that green
            // elsewhere in the menu is not taken for the tick.
            const QRect iconColumn(row.left(), row.top(), row.height() + 8, row.height());
            EXPECT_EQ(ShowsTick(pMenu->grab().toImage(), iconColumn), checked);
            pMenu->hide();
            // Switches the item for the second round; after that round it is back in the state it
            // began with.
            frame->RouteCommand(id);
        }
        // A widget does not own the style it is given. This one is destroyed before the frame, so
        // the menu has to let go of it first.
        pMenu->setStyle(nullptr);
    }
}

// Alt+E, as often as it takes: "&Edit" and "R&echeck" share the E, and the key opens them
// in turn.
bool OpenFromTheKeyboard(QWidget* pControl, QMenu* pEdit) {
    // Two tries are enough for two menus: if the first Alt+E opens "R&echeck", the second goes on
    // to "&Edit".
    for (int attempt = 0; attempt < 2 && !pEdit->isVisible(); ++attempt) {
        // The wrong menu is still open from the try before. It is closed and the focus goes back
        // to the control, so that the next key starts from the same place.
        if (QWidget* pOther = QApplication::activePopupWidget()) {
            pOther->close();
            pControl->setFocus();
        }
        QTest::keyClick(pControl, Qt::Key_E, Qt::AltModifier);
        if (!QTest::qWaitFor([] { return QApplication::activePopupWidget(); }, 5000))
            return false;
    }
    // Some popup did open, but it may be the other one, so the answer is taken from the Edit menu
    // itself.
    return pEdit->isVisible();
}

TEST_F(MainFrameTest, EditMenuFromTheKeyboardActsOnTheBoxThatHadTheFocus) {
    using V = CQuillonView;
    // Alt+E takes the focus to the menu bar, where the mouse leaves it on the box. Each
    // box holds "PARIS" selected, the word count "12"; the clipboard holds "35".
    const struct {
        const char* name;
        int control;
        // Whether the control is a box that can be edited. For Mute the four edit commands must be
        // disabled and nothing may change.
        bool edits;
        Qt::Key item; // the command's letter in the menu
        const char* textAfter;
        const char* clipboardAfter;
    } kCases[] = {
        {"text box, Cut", V::kTextBox, true, Qt::Key_T, "", "PARIS"},
        {"code box, Copy", V::kCodeBox, true, Qt::Key_C, "PARIS", "PARIS"},
        {"word count, Paste", V::kWordCount, true, Qt::Key_P, "1235", "35"},
        {"Mute", V::kMute, false, Qt::Key_Escape, "", "35"},
    };
    // Declared outside the loop, so it outlives the frames whose menu bars use it.
    std::unique_ptr<QStyle> style(QStyleFactory::create("Fusion"));
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto frame = MakeFrame();
        frame->menuBar()->setStyle(style.get()); // one whose menus are worked with Alt
        frame->show();
        frame->activateWindow();
        // Key clicks and focus depend on the window being the active one.
        ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()))
            << "waited for the frame to be active";
        // Set again for each case, because Cut and Copy leave "PARIS" behind.
        QApplication::clipboard()->setText("35");
        QWidget* pControl = frame->GetView()->Control(c.control);
        // At most one of the two casts succeeds. For Mute both are null, so no text is filled in.
        auto* pBox = qobject_cast<QTextEdit*>(pControl);
        auto* pField = qobject_cast<QLineEdit*>(pControl);
        if (pBox) {
            pBox->setPlainText("PARIS");
            pBox->selectAll();
        } else if (pField) {
            // setText leaves the cursor at the end with nothing selected, so pasting "35" gives
            // "1235".
            pField->setText("12");
        }
        pControl->setFocus();
        QMenu* pEdit = MenuOf(frame->Action(kEditCut));
        ASSERT_NE(pEdit, nullptr);

        ASSERT_TRUE(OpenFromTheKeyboard(pControl, pEdit)) << "waited for Alt+E to open Edit";
        frame->UpdateCommandStates(); // as the idle update does while the menu is open
        // The menu has the keyboard at this moment, so enabled items show that the frame still
        // knows which box had the focus.
        for (int id : {kEditUndo, kEditCut, kEditCopy, kEditPaste})
            EXPECT_EQ(frame->Action(id)->isEnabled(), c.edits) << id;
        // The letter runs the item and closes the menu; for Mute, Escape closes it without a
        // command.
        QTest::keyClick(pEdit, c.item);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pEdit->isVisible(); }, 5000))
            << "waited for the Edit menu to close";
        // Without an editable control both pointers are null, so there is no text to read.
        if (c.edits) {
            EXPECT_EQ(pBox ? pBox->toPlainText() : pField->text(), c.textAfter);
        }
        EXPECT_EQ(QApplication::clipboard()->text(), c.clipboardAfter);
        frame->menuBar()->setStyle(nullptr);
    }
}

// The volume program is looked for on PATH, which each case points at a folder of its own.
class VolumeControlTest : public MainFrameTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_bin.isValid());
        // Kept so that TearDown can give it back: PATH belongs to the whole process and so to the
        // tests that follow.
        m_savedPath = qgetenv("PATH");
        // Replaces PATH instead of adding to it, so a volume program installed on the machine is
        // not found. The folder is empty until a test puts something there.
        qputenv("PATH", m_bin.path().toLocal8Bit());
        // The list is shared between tests, and the counts below are right only if it starts
        // empty.
        FormMessages().clear();
    }
    void TearDown() override { qputenv("PATH", m_savedPath); }
    QTemporaryDir m_bin;
    QByteArray m_savedPath;
};

TEST_F(VolumeControlTest, WithoutAProgramTheLearnerIsToldWhichOnesAreLookedFor) {
    auto frame = MakeFrame();
    frame->RouteCommand(kVolumeControl);
    ASSERT_EQ(FormMessages().size(), 1);
    // Checks just the program's name, so the sentence around it may change.
    EXPECT_TRUE(FormMessages().front().contains("pavucontrol"))
        << FormMessages().front().toStdString();
}

// Without a handler the form's message is a box of the program's over the window.
TEST_F(VolumeControlTest, WithoutAHandlerTheMessageIsABoxOverTheWindow) {
    // Built directly because MakeFrame would set the handler, and then no box would appear.
    CMainFrame frame(m_document, m_store, &m_app, m_chooser, m_services);
    QString title, text;
    const QWidget* pOwner = nullptr;
    // Arranged before the command is sent: the box is modal, so RouteCommand does not come back
    // until it has been answered.
    AnswerNextModal(
        [&](QWidget* pModal) {
            title = pModal->windowTitle();
            // The box may be parented to a widget inside the frame, so the window around that
            // parent is what gets compared.
            pOwner = pModal->parentWidget() ? pModal->parentWidget()->window() : nullptr;
            qobject_cast<QDialog*>(pModal)->reject();
        },
        &text);
    frame.RouteCommand(kVolumeControl);
    EXPECT_EQ(title, "Quillon");
    EXPECT_TRUE(text.contains("pavucontrol")) << text.toStdString();
    EXPECT_EQ(pOwner, &frame);
    // The message went to the box and not to the list as well.
    EXPECT_TRUE(FormMessages().isEmpty());
}

TEST_F(VolumeControlTest, AnInstalledProgramIsStarted) {
    const QString ran = m_bin.filePath("ran");
    QFile stub(m_bin.filePath("pavucontrol"));
    ASSERT_TRUE(stub.open(QIODevice::WriteOnly));
    stub.write(QStringLiteral("#!/bin/sh\necho \"$#\" > '%1'\n").arg(ran).toLocal8Bit());
    // Closed before it is run, so that its text is written out and the system does not refuse to
    // start a file still open for writing.
    stub.close();
    // Without the owner's right to execute, the stub could not be started as a program.
    stub.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);

    auto frame = MakeFrame();
    frame->RouteCommand(kVolumeControl);
    // The stub runs as a process of its own, so its result is waited for. The shell creates the
    // file before echo fills it, which is why the size is tested and not just whether the file is
    // there.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QFileInfo(ran).size() > 0; }, 10000))
        << "waited for the volume program to run";
    QFile record(ran);
    ASSERT_TRUE(record.open(QIODevice::ReadOnly));
    EXPECT_EQ(record.readAll().trimmed(), "0"); // started without arguments
    EXPECT_TRUE(FormMessages().isEmpty());
}

} // namespace
