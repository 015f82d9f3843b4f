/*
 * Drives the Morse tutor's form through its real window and checks what the controls show, what
 * lands in the settings store and which values reach the playing code through globals such as
 * g_nWordRate and g_bSoundOn. QuillonViewTest is the base fixture; ListenTest adds a check of the
 * idle controls, and SpeechTest swaps in a fake clip player. Stored values and fake outputs have
 * to be in place before Start(), because the form takes them up as it comes up. A playback reports
 * its end through posted messages, so the tests that play pump events until the form is idle again
 * or a condition holds.
 */
#include "app/form/QuillonView.h"

#include "FormFixture.h"
#include "app/MainFrame.h"
#include "app/common/CommandIds.h"
#include "app/common/FormGlobals.h"
#include "app/document/QuillonDoc.h"
#include "controls/DigiStatic.h"
#include "controls/LayerInfo.h"
#include "controls/LayeredBitmapCtrl.h"
#include "controls/PPToolTip.h"
#include "controls/ProgressCtrlST.h"
#include "fakes/FakeAudioOutput.h"
#include "fakes/FakeClipPlayer.h"
#include "model/CodeTable.h"
#include "settings/MemorySettingsStore.h"
#include "sound/PlayerMessages.h"
#include "sound/alsa/MidiOutputQuery.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QSlider>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>

namespace {

using V = CQuillonView;

// The tutor window with its form after the first update, on a store of its own.
class QuillonViewTest : public FormFixture {};

// With an empty store every value comes from a default, and each default has to agree in three
// places: the control, its label and the global that the playing code reads. A default changed in
// one place alone fails here.
TEST_F(QuillonViewTest, FirstStartWithNothingStored) {
    CQuillonView& view = Start();
    EXPECT_EQ(Text(V::kWordRateLabel), "Set Words/Minute: 15");
    EXPECT_EQ(Slider(V::kWordRateSlider)->value(), 15);
    EXPECT_EQ(g_nWordRate, 15);
    EXPECT_EQ(Slider(V::kPitchSlider)->value(), 1000);
    EXPECT_EQ(Text(V::kPitchLabel), "Pitch: 1000");
    EXPECT_EQ(g_nToneHz, 1000);
    EXPECT_EQ(Text(V::kWordCount), "20");
    EXPECT_EQ(Text(V::kWordSize), "5");
    EXPECT_EQ(Text(V::kFarnsworth), "0");
    EXPECT_FALSE(qobject_cast<QCheckBox*>(view.Control(V::kMute))->isChecked());
    EXPECT_FALSE(qobject_cast<QCheckBox*>(view.Control(V::kSpeech))->isChecked());
    EXPECT_TRUE(g_bSoundOn);
    for (const SCodeRow& row : CCodeTable::Rows())
        EXPECT_FALSE(view.CharacterButton(row.chCharacter)->isChecked()) << row.chCharacter;
    EXPECT_FALSE(view.AnimatesKey());
    EXPECT_EQ(view.TextBox()->toPlainText(), "Welcome to learning MORSE CODE");
    // The code text opens with a space, puts one space before every letter and sets " / " between
    // words. The translation test expects the same layout, so the two have to change together.
    EXPECT_EQ(view.CodeBox()->toPlainText(), " .-- . .-.. -.-. --- -- . / - --- / .-.. . .- .-. -. "
                                             ".. -. --. / -- --- .-. ... . / -.-. --- -.. .");
    // Filling in the welcome text must not count as an edit, or an untouched document would be
    // marked as changed straight after the start.
    EXPECT_FALSE(m_document.IsModified());
    EXPECT_EQ(m_document.GetView(), &view);
    // Without a master volume the slider is off and the label shows 1.
    EXPECT_FALSE(Slider(V::kVolumeSlider)->isEnabled());
    EXPECT_EQ(Text(V::kVolumeLabel), "Volume: 1");
    EXPECT_EQ(view.Display(V::kCurrent)->GetText(), "_");
    EXPECT_EQ(view.Display(V::kNext)->GetText(), "_");
    EXPECT_EQ(view.Display(V::kPrevious)->GetText(), "_");
    // By the standard PARIS timing the welcome text is 259 units long. At 15 wpm a unit lasts 1200
    // / 15 = 80 ms, which gives 20.72 s, and the clock shows the whole seconds.
    EXPECT_EQ(view.Display(V::kClock)->GetText(), "00:00:20"); // the welcome text at 15 wpm
    // Layer 100 is the picture of the key up and layer 101 the key down; one of the two is meant
    // to be visible at a time.
    EXPECT_TRUE(view.KeyPicture()->FindLayer(100)->m_bVisible);
    EXPECT_FALSE(view.KeyPicture()->FindLayer(101)->m_bVisible);
    // Whether this message comes depends on the machine that runs the tests, so it is checked only
    // where no MIDI output exists.
    if (CMidiOutputQuery::CountOutputDevices() == 0) {
        EXPECT_EQ(FormMessages(), QStringList{"There are no MIDI output devices."});
    }
}

// The first half writes legal values before the form exists and expects each to reach its control;
// the second half writes values no control can show and expects the defaults of a first start.
TEST_F(QuillonViewTest, StoredValuesComeBack) {
    CQuillonSettings settings(m_store);
    settings.SetWordRate(7);
    // Pitch, mute and the key animation are kept under "UserSettings", while word rate, word count
    // and the Farnsworth factor are under "Settings", as the raw writes further down show. A key
    // written to the other section would not be found.
    settings.SetToneMHz(650);
    settings.SetMute(1);
    settings.SetRandomWordCount(40);
    settings.SetFarnsworthFactor(4);
    settings.SetLetter('Q', 1);
    // A quotation mark is covered next to a letter because the settings have to keep characters
    // that are neither letters nor digits as well.
    settings.SetLetter('"', 1);
    settings.SetAntimateKey(true);
    CQuillonView& view = Start();
    EXPECT_EQ(g_nWordRate, 7);
    EXPECT_EQ(Text(V::kWordRateLabel), "Set Words/Minute: 7");
    EXPECT_EQ(Slider(V::kWordRateSlider)->value(), 7);
    EXPECT_EQ(Text(V::kPitchLabel), "Pitch: 650");
    EXPECT_TRUE(qobject_cast<QCheckBox*>(view.Control(V::kMute))->isChecked());
    EXPECT_FALSE(g_bSoundOn);
    EXPECT_EQ(Text(V::kWordCount), "40");
    EXPECT_EQ(Text(V::kFarnsworth), "4");
    EXPECT_TRUE(view.CharacterButton('Q')->isChecked());
    EXPECT_TRUE(view.CharacterButton('"')->isChecked());
    EXPECT_FALSE(view.CharacterButton('R')->isChecked());
    EXPECT_TRUE(view.AnimatesKey());
    // Values outside what the controls show start as their defaults, on every control
    // and in what plays.
    m_store.WriteProfileInt("Settings", "WordRate", 150);
    m_store.WriteProfileInt("UserSettings", "ToneMHz", -50);
    m_store.WriteProfileInt("Settings", "FarnsworthFactor", 20000000);
    m_store.WriteProfileInt("Settings", "RandomWordCount", 0);
    // The view belongs to the frame, so the reference taken above is dead from here on. The checks
    // that follow go through the fixture's helpers, which look at the form made by the next
    // Start().
    m_pFrame.reset();
    Start();
    EXPECT_EQ(Slider(V::kWordRateSlider)->value(), 15);
    EXPECT_EQ(Text(V::kWordRateLabel), "Set Words/Minute: 15");
    EXPECT_EQ(g_nWordRate, 15);
    EXPECT_EQ(Slider(V::kPitchSlider)->value(), 1000);
    EXPECT_EQ(Text(V::kPitchLabel), "Pitch: 1000");
    EXPECT_EQ(g_nToneHz, 1000);
    EXPECT_EQ(Text(V::kFarnsworth), "0");
    EXPECT_EQ(Text(V::kWordCount), "20");
}

// Moving a slider has to do all its work at once: store the value, rewrite the label and, for the
// pitch, update the global. No other command runs between setValue and the checks.
TEST_F(QuillonViewTest, SlidersStoreAndLabelEveryStep) {
    CQuillonView& view = Start();
    Slider(V::kWordRateSlider)->setValue(30);
    EXPECT_EQ(m_store.GetProfileInt("Settings", "WordRate", 0), 30);
    EXPECT_EQ(Text(V::kWordRateLabel), "Set Words/Minute: 30");
    // Twice the speed halves the unit to 40 ms, so the 259 units of the welcome text take 10.36 s,
    // shown as 10.
    EXPECT_EQ(view.Display(V::kClock)->GetText(), "00:00:10"); // the estimate follows the speed
    Slider(V::kPitchSlider)->setValue(700);
    EXPECT_EQ(m_store.GetProfileInt("UserSettings", "ToneMHz", 0), 700);
    EXPECT_EQ(g_nToneHz, 700);
    EXPECT_EQ(Text(V::kPitchLabel), "Pitch: 700");
    // The label is the position divided by 1000 without remainder, plus 1: 999 gives 0 + 1 = 1,
    // 1000 gives 2, 32768 gives 32 + 1 = 33 and the top position 65535 gives 66. The pair 999 and
    // 1000 pins the step between two labels.
    const std::pair<int, const char*> kVolumes[] = {{0, "Volume: 1"},
                                                    {999, "Volume: 1"},
                                                    {1000, "Volume: 2"},
                                                    {32768, "Volume: 33"},
                                                    {65535, "Volume: 66"}};
    for (const auto& [position, label] : kVolumes) {
        // The handler is called with a position instead of moving the slider, since the slider is
        // disabled when there is no master volume, and the labels can be checked either way.
        view.OnHScroll(V::kVolumeSlider, position);
        EXPECT_EQ(Text(V::kVolumeLabel), label);
    }
}

TEST_F(QuillonViewTest, AnchorsMoveAndStretchWithTheWindow) {
    CQuillonView& view = Start();
    // From the smallest form up, as the window can be no smaller.
    const QSize design = view.minimumSize();
    view.resize(design);
    // The rectangles are taken at the minimum size and serve both resizes below, so each expected
    // shift is measured from the same starting point.
    QHash<int, QRect> before;
    for (int id : std::initializer_list<int>{V::kMute, V::kSpeech, V::kListen, 1011, 1036,
                                             V::kTextBox, V::kCodeBox, V::kTextToCode,
                                             V::kCodeToText, V::kCurrent, V::kWordRateLabel})
        before.insert(id, view.Control(id)->geometry());
    // Of 100 extra pixels in width, Mute and Speech move by all 100, Listen keeps its left edge
    // and grows by half, the two text boxes grow by all 100, and the current-character display and
    // the speed label stay where they are.
    view.resize(design + QSize(100, 0));
    const auto moved = [&](int id) { return view.Control(id)->geometry(); };
    EXPECT_EQ(moved(V::kMute), before[V::kMute].translated(100, 0));
    EXPECT_EQ(moved(V::kSpeech), before[V::kSpeech].translated(100, 0));
    EXPECT_EQ(moved(V::kListen).left(), before[V::kListen].left());
    EXPECT_EQ(moved(V::kListen).right(), before[V::kListen].right() + 50);
    // The letters share the row's growth: A's left edge stays, Z's right edge follows.
    EXPECT_EQ(moved(1011).left(), before[1011].left());
    EXPECT_EQ(moved(1036).right(), before[1036].right() + 100);
    EXPECT_EQ(moved(V::kTextBox).width(), before[V::kTextBox].width() + 100);
    EXPECT_EQ(moved(V::kCodeBox).width(), before[V::kCodeBox].width() + 100);
    EXPECT_EQ(moved(V::kCurrent), before[V::kCurrent]);
    EXPECT_EQ(moved(V::kWordRateLabel), before[V::kWordRateLabel]);
    // This size has the original width again, so the second half looks at height alone. The
    // anchors have to work from the design rectangles; shifts added up from one resize to the next
    // would leave the controls displaced here.
    view.resize(design + QSize(0, 100));
    // The two boxes share the extra height: the text box takes 50, the buttons between them move
    // down by 50, and the code box moves down by 50 and grows by 50. Its bottom edge thus falls by
    // 100, which is 50 more than the bottom of the text box.
    EXPECT_EQ(moved(V::kTextBox).height(), before[V::kTextBox].height() + 50);
    EXPECT_EQ(moved(V::kTextToCode).top(), before[V::kTextToCode].top() + 50);
    EXPECT_EQ(moved(V::kCodeToText).top(), before[V::kCodeToText].top() + 50);
    EXPECT_EQ(moved(V::kCodeBox).top(), before[V::kCodeBox].top() + 50);
    EXPECT_EQ(moved(V::kCodeBox).height(), before[V::kCodeBox].height() + 50);
    EXPECT_EQ(moved(V::kCodeBox).bottom() - moved(V::kTextBox).bottom(),
              before[V::kCodeBox].bottom() - before[V::kTextBox].bottom() + 50);
}

// At the minimum size and at a large one: no control lies over another (the group box
// only frames its own), both boxes show two lines of text, and the buttons of each row
// of characters keep one width.
TEST_F(QuillonViewTest, EveryControlKeepsItsPlaceFromTheMinimumSizeUp) {
    CQuillonView& view = Start();
    const QSize minimum = view.minimumSize();
    ASSERT_GE(minimum.width(), view.Anchors().DesignSize().width());
    ASSERT_GE(minimum.height(), view.Anchors().DesignSize().height());
    // The ids in a row are consecutive: 26 letters from 1011, 10 digits from 1078 and 22 signs
    // from 1056. The loop below walks every id from first to last, so a gap in the numbering would
    // make it ask for a control that does not exist.
    const struct { int first, last; } kRows[] = {{1011, 1036}, {1078, 1087}, {1056, 1077}};
    for (const QSize size : {minimum, QSize(1900, 1000)}) {
        SCOPED_TRACE(testing::Message() << size.width() << " x " << size.height());
        // The frame is larger than the view by its menu, bars and borders. Adding that difference
        // asks for a frame in which the view gets the wanted size; the view is then set to it
        // directly, and the assertion confirms it before any geometry is judged.
        m_pFrame->resize(size + (m_pFrame->size() - view.size()));
        view.resize(size);
        ASSERT_EQ(view.size(), size);
        // The form's own controls are found by the name "Control" followed by digits. Inner
        // widgets, such as the viewport of a text box, are neither direct children nor named like
        // this, so they do not show up as overlaps.
        const QList<QWidget*> controls = view.findChildren<QWidget*>(
            QRegularExpression("^Control\\d+$"), Qt::FindDirectChildrenOnly);
        // Without a lower bound the loops below would pass on an empty list, for instance after a
        // change to the naming of the controls.
        ASSERT_GE(controls.size(), 80);
        for (QWidget* pA : controls) {
            EXPECT_TRUE(view.rect().contains(pA->geometry())) << pA->objectName().toStdString();
            for (QWidget* pB : controls) {
                // Comparing the pointers takes each pair once and keeps a control from being
                // compared with itself. Group boxes are left out because they surround the
                // controls they frame.
                if (pA < pB && !pA->inherits("QGroupBox") && !pB->inherits("QGroupBox")) {
                    EXPECT_FALSE(pA->geometry().intersects(pB->geometry()))
                        << pA->objectName().toStdString() << " over "
                        << pB->objectName().toStdString();
                }
            }
        }
        for (QTextEdit* pBox : {view.TextBox(), view.CodeBox()})
            EXPECT_GE(pBox->viewport()->height(), 2 * pBox->fontMetrics().lineSpacing());
        for (const auto& row : kRows) {
            // The first button of the row sets the width to compare with. One pixel of difference
            // is allowed because a row's width seldom divides evenly among its buttons.
            const int width = view.Control(row.first)->width();
            for (int id = row.first; id <= row.last; ++id)
                EXPECT_NEAR(view.Control(id)->width(), width, 1) << "button " << id;
        }
    }
    // The key picture is drawn over the whole of its place.
    const CLayerInfo* pUp = view.KeyPicture()->FindLayer(100);
    // Layer 100 is dereferenced on the next line, so a missing layer has to end the test here and
    // not crash it.
    ASSERT_NE(pUp, nullptr);
    EXPECT_EQ(pUp->m_bitmap.size(), view.KeyPicture()->contentsRect().size());
}

// A chosen character is plain at a glance: its button is drawn far from the others'.
TEST_F(QuillonViewTest, AChosenCharacterButtonStandsOut) {
    CQuillonView& view = Start();
    QAbstractButton* pButton = view.CharacterButton('E');
    // The button is judged by what is painted, not by its checked state. Two pixels on every side
    // are skipped so that the border does not weigh in, and the count is kept at 1 or more so that
    // a tiny image cannot cause a division by zero.
    const auto meanLightness = [&] {
        const QImage image = pButton->grab().toImage();
        long sum = 0, count = 0;
        for (int y = 2; y < image.height() - 2; ++y) {
            for (int x = 2; x < image.width() - 2; ++x, ++count)
                sum += image.pixelColor(x, y).lightness();
        }
        return double(sum) / double(std::max(1L, count));
    };
    pButton->setChecked(false);
    const double off = meanLightness();
    pButton->setChecked(true);
    const double on = meanLightness();
    // Lightness runs from 0 to 255 and the checked button is expected to be the darker one, so the
    // difference is taken as off minus on. A style that made the checked button lighter would fail
    // however strong its contrast.
    EXPECT_GT(off - on, 40) << "off " << off << ", on " << on;
}

TEST_F(QuillonViewTest, CharacterButtonsAndTheirTooltips) {
    CQuillonView& view = Start();
    // The code table is the common source: each row has to lead from button id to character and
    // from character to the same button, and its code has to appear in the button's tooltip.
    for (const SCodeRow& row : CCodeTable::Rows()) {
        SCOPED_TRACE(row.chCharacter);
        EXPECT_EQ(V::CharacterOfButton(row.nButtonId), row.chCharacter);
        EXPECT_EQ(view.Control(row.nButtonId), view.CharacterButton(row.chCharacter));
        const QString caption = view.CharacterButton(row.chCharacter)->text();
        // In a Qt button text a single "&" marks the shortcut letter and is not drawn, so the
        // ampersand button needs "&&" to show one. The hyphen is written as two.
        EXPECT_EQ(caption, row.chCharacter == '-'   ? "--"
                           : row.chCharacter == '&' ? "&&"
                                                    : QString(QChar(row.chCharacter)));
        EXPECT_TRUE(view.ToolTipText(row.nButtonId).contains(QString::fromLatin1(row.pszCode)));
    }
    // These tooltips are compared to the letter, spaces included: letters and digits have two
    // spaces before the code, signs have one. The list takes the ends of the letter, digit and
    // sign rows, some signs between, and three controls that are not characters.
    const std::pair<int, const char*> kTips[] = {
        {1011, "<center><h2>The Letter A</h2></center><br><hr color=green><br><h1>  .- </h1>"},
        {1036, "<center><h2>The Letter Z</h2></center><br><hr color=green><br><h1>  --.. </h1>"},
        {1078, "<center><h2>The Number 0</h2></center><br><hr color=green><br><h1>  ----- </h1>"},
        {1087, "<center><h2>The Number 9</h2></center><br><hr color=green><br><h1>  ----. </h1>"},
        {1056, "<center><h2>The Pro Sign \" (AF)</h2></center><br><hr color=green><br><h1> .-..-. "
               "Quotation Mark </h1>"},
        {1057, "<center><h2>The Pro Sign # (AL)</h2></center><br><hr color=green><br><h1> .-.-..  "
               "Paragraph </h1>"},
        {1062, "<center><h2>The Pro Sign - (DU)</h2></center><br><hr color=green><br><h1> -....- "
               "Hyphen or Dash </h1>"},
        {1065, "<center><h2>The Pro Sign ^ (K)</h2></center><br><hr color=green><br><h1> -.- "
               "Invitation to Transmit </h1>"},
        {1077, "<center><h2>The Pro Sign . (AAA)</h2></center><br><hr color=green><br><h1> .-.-.- "
               "Period </h1>"},
        {V::kRandom,
         "<center><h2>Generate Random</h2></center><br><hr color=green><br><h4>Generates random "
         "sequences<br>of characters and groups<br>them into words</h4>"},
        {V::kPitchSlider,
         "<center><h2>Pitch Control</h2></center><br><hr color=green><br><h4>Scroll left to "
         "decrease and<br>right to increase pitch.</h4>"},
        {V::kVolumeSlider,
         "<center><h2>Volume Control</h2></center><br><hr color=green><br><h4>Scroll left "
         "to decrease and<br>right to increase volume.</h4>"},
    };
    for (const auto& [id, html] : kTips)
        EXPECT_EQ(view.ToolTipText(id), html) << id;
    EXPECT_TRUE(
        view.ToolTipText(V::kRecord).startsWith("<center><h2>Record Session</h2></center>"));
    EXPECT_FALSE(view.ToolTip()->TimedHiding());
}

// The title of the popup menu that opens within the next moment, closing it; empty when none.
QString TitleOfNextPopup(const std::function<void()>& open) {
    QString seen;
    // The timer is started before open() is called, because a menu that runs its own event loop
    // does not return until it is closed. The timer fires inside that loop, reads the menu and
    // closes it, which lets open() come back.
    QTimer::singleShot(50, [&seen] {
        if (auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            // Separators are written as "|", so one string pins the order of the entries, their
            // grouping and the shortcut text after each tab.
            QStringList items;
            for (QAction* pAction : pMenu->actions())
                items << (pAction->isSeparator() ? "|" : pAction->text());
            seen = pMenu->objectName() + ":" + items.join(",");
            pMenu->close();
        }
    });
    open();
    QApplication::processEvents();
    return seen;
}

TEST_F(QuillonViewTest, TheContextMenuOpensOnlyInsideTheBoxes) {
    CQuillonView& view = Start();
    const QPoint inText = view.TextBox()->mapToGlobal(view.TextBox()->rect().center());
    const QPoint inCode = view.CodeBox()->mapToGlobal(view.CodeBox()->rect().center());
    // A point just inside the Listen button belongs to the form but to neither box, which makes it
    // a place where no menu may open.
    const QPoint outside = view.Control(V::kListen)->mapToGlobal(QPoint(2, 2));
    const QString menu133 =
        "ContextMenu133:|,&Undo\tCtrl+Z,|,Cu&t\tCtrl+X,&Copy\tCtrl+C,&Paste\tCtrl+V,|,"
        "Select A&ll\tCtrl+A,|";
    EXPECT_EQ(TitleOfNextPopup([&] { view.OnContextMenu(view.TextBox(), &inText); }), menu133);
    EXPECT_EQ(TitleOfNextPopup([&] { view.OnContextMenu(view.CodeBox(), &inCode); }), menu133);
    EXPECT_EQ(TitleOfNextPopup([&] { view.OnContextMenu(&view, &outside); }), "");
    // A null position stands for a request without a point on the screen; even with the text box
    // as its window it must open no menu.
    EXPECT_EQ(TitleOfNextPopup([&] { view.OnContextMenu(view.TextBox(), nullptr); }), "");
}

TEST_F(QuillonViewTest, TheKeyPictureFollowsTheToneOnlyWhenAllowed) {
    CQuillonView& view = Start();
    const auto down = [&] { return view.KeyPicture()->FindLayer(101)->m_bVisible; };
    view.OnToneOn();
    EXPECT_FALSE(down()); // animation off on a first start
    // A click on the picture switches the animation on and stores the choice at once. The default
    // of -1 in the read tells a stored value from a missing one.
    view.OnKeyPictureClicked();
    EXPECT_EQ(m_store.GetProfileInt("UserSettings", "AntimateKey", -1), 1);
    // The key follows the tone below 25 wpm, or at any speed while muted: 24 follows, 25 does not,
    // and 30 follows once mute is set. The lower rows share a speed so that mute alone makes the
    // difference.
    const struct {
        int wpm;
        int mute;
        bool follows;
    } kCases[] = {{20, 0, true}, {24, 0, true}, {25, 0, false}, {30, 0, false}, {30, 1, true}};
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message() << c.wpm << " wpm, mute " << c.mute);
        Slider(V::kWordRateSlider)->setValue(c.wpm);
        view.m_bMute = c.mute;
        view.OnToneOn();
        EXPECT_EQ(down(), c.follows);
        view.OnToneOff();
        EXPECT_FALSE(down());
    }
    // The end of a playback lifts the key whatever the flag; a click while it is down
    // switches the animation off and shows the key up at once.
    view.OnToneOn();
    ASSERT_TRUE(down());
    // The end message is handed to the form directly, with no playback running, so the key can be
    // seen to lift because of the message and not because of a tone ending.
    view.PlayerEvents().Deliver(QuillonMessage::kPlayFinished);
    EXPECT_FALSE(down());
    view.OnToneOn();
    view.OnKeyPictureClicked();
    EXPECT_FALSE(down());
    EXPECT_FALSE(view.AnimatesKey());
    EXPECT_EQ(m_store.GetProfileInt("UserSettings", "AntimateKey", -1), 0);
}

// The exchange takes the fields in a fixed order, word count before Farnsworth factor, and stops
// at the first value it refuses. Fields before that one have already reached their members; there
// is no going back to the old values.
TEST_F(QuillonViewTest, DataExchangeRefusesValuesOutOfRange) {
    CQuillonView& view = Start();
    qobject_cast<QLineEdit*>(view.Control(V::kWordCount))->setText("10001");
    // 7 is a legal factor, so the member still being 0 afterwards shows that the exchange never
    // got to this field.
    qobject_cast<QLineEdit*>(view.Control(V::kFarnsworth))->setText("7");
    EXPECT_FALSE(view.UpdateData(true));
    EXPECT_EQ(FormMessages().last(), "Please enter an integer between 1 and 10000.");
    // The value refused stays in its field, not in its member; the exchange stopped
    // before the next field.
    EXPECT_EQ(view.m_nWordCount, 20);
    EXPECT_EQ(Text(V::kWordCount), "10001");
    EXPECT_EQ(view.m_nFarnsworth, 0);
    qobject_cast<QLineEdit*>(view.Control(V::kWordCount))->setText("50");
    qobject_cast<QLineEdit*>(view.Control(V::kFarnsworth))->setText("100");
    EXPECT_FALSE(view.UpdateData(true));
    EXPECT_EQ(FormMessages().last(), "Please enter an integer between 0 and 99.");
    // The word count 50 was taken although the call as a whole returned false, because its field
    // comes before the refused one.
    EXPECT_EQ(view.m_nWordCount, 50);
    EXPECT_EQ(view.m_nFarnsworth, 0);
    // 99 is the largest factor allowed, the neighbour of the 100 refused above.
    qobject_cast<QLineEdit*>(view.Control(V::kFarnsworth))->setText("99");
    EXPECT_TRUE(view.UpdateData(true));
    EXPECT_EQ(view.m_nFarnsworth, 99);
}

TEST_F(QuillonViewTest, CheckMarksFollowTheGeneratorFlags) {
    CQuillonView& view = Start();
    view.m_bNumbersToggle = 1;
    // The check marks are not tied to the flags directly. They change when the command states are
    // refreshed, so the refresh has to come between setting a flag and looking at its action.
    m_pFrame->UpdateCommandStates();
    EXPECT_TRUE(m_pFrame->Action(QuillonCommand::kNumbersToggle)->isChecked());
    EXPECT_FALSE(m_pFrame->Action(QuillonCommand::kDoubleSpace)->isChecked());
    EXPECT_FALSE(m_pFrame->Action(QuillonCommand::kProSignsToggle)->isChecked());
    // Every command of the form reaches a handler and leaves the idle look.
    for (int id : std::initializer_list<int>{
             V::kRandom, QuillonCommand::kReadBack, QuillonCommand::kCallSigns,
             QuillonCommand::kRandomAllOn, QuillonCommand::kDitCharacters}) {
        EXPECT_TRUE(view.OnCommand(id)) << id;
        EXPECT_EQ(m_pFrame->GetMessageText(), "Ready");
    }
}

// Plays on a fake output: instant, or paced at real time.
class ListenTest : public QuillonViewTest {
protected:
    bool IdleControls() {
        // All four controls have to be enabled for a true result; one left disabled is enough for
        // false. The caption and the clock timer are not part of it and are checked on their own.
        bool enabled = true;
        for (int id : {V::kRecord, V::kWordRateSlider, V::kPitchSlider, V::kRandom})
            enabled = enabled && View().Control(id)->isEnabled();
        return enabled;
    }
};

TEST_F(ListenTest, PlaysToTheEndAndReturnsToTheIdleLook) {
    UseFakeOutput(0);
    CQuillonView& view = Start();
    view.TextBox()->setPlainText("HI YOU");
    view.OnListen();
    // Even with an instant output the form still shows the playing look here, because the end of
    // the playback reaches it through the event loop, which has not run since OnListen.
    EXPECT_EQ(Caption(), "&Stop");
    EXPECT_FALSE(View().Control(V::kRecord)->isEnabled());
    EXPECT_FALSE(View().Control(V::kWordRateSlider)->isEnabled());
    EXPECT_FALSE(View().Control(V::kPitchSlider)->isEnabled());
    EXPECT_FALSE(View().Control(V::kRandom)->isEnabled());
    EXPECT_TRUE(view.ClockTimer().isActive());
    // Pressing Listen stores the factor in the field. Reading with -1 as the default shows that
    // the 0 was really written.
    EXPECT_EQ(m_store.GetProfileInt("Settings", "FarnsworthFactor", -1), 0);
    ASSERT_TRUE(WaitForIdle());
    EXPECT_TRUE(IdleControls());
    EXPECT_FALSE(view.ClockTimer().isActive());
    EXPECT_EQ(m_pFrame->GetMessageText(), "Ready");
    EXPECT_EQ(m_pFrame->GetStatusProgress()->GetPos(), 0);
    // After "HI YOU" the displays stay on the last letters: O before, U current. With nothing left
    // to follow, the next display repeats the U.
    EXPECT_EQ(view.Display(V::kPrevious)->GetText(), "O");
    EXPECT_EQ(view.Display(V::kCurrent)->GetText(), "U");
    EXPECT_EQ(view.Display(V::kNext)->GetText(), "U");
}

// Rejects every modal dialog that comes up while it lives, and counts them: a command
// that should have stopped before its dialog cannot hang the test.
class CModalGuard {
public:
    CModalGuard() {
        // A modal dialog runs an event loop of its own, and the timer keeps firing inside it. That
        // is how a dialog can be rejected while the command that opened it is still waiting for
        // its answer.
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            if (auto* pDialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                ++m_nShown;
                pDialog->reject();
            }
        });
        m_timer.start(10);
    }
    int Shown() const { return m_nShown; }

private:
    QTimer m_timer;
    int m_nShown = 0;
};

// A value the exchange refuses stops the command it belongs to: nothing plays, is
// generated, translated or estimated, and the refused number is not stored. Stop still
// stops a playback.
TEST_F(ListenTest, ARefusedFieldStopsEveryCommandThatExchangesButStop) {
    UseFakeOutput(0);
    const int kCommands[] = {V::kListen,
                             QuillonCommand::kGenerateFile,
                             V::kTextToCode,
                             V::kCodeToText,
                             V::kRandom,
                             QuillonCommand::kCallSigns,
                             QuillonCommand::kCompletionTime};
    for (int command : kCommands) {
        SCOPED_TRACE(command);
        // Every command gets a fresh form, but the store stays the same for the whole loop. The
        // last check in the loop therefore also fails if an earlier command stored a factor.
        CQuillonView& view = Start();
        // With E chosen and both boxes filled, each command has something to work on, so an
        // unchanged form means that it was stopped and not that it had nothing to do. The boxes
        // also do not translate into one another, so a translation either way would show.
        view.CharacterButton('E')->setChecked(true);
        view.TextBox()->setPlainText("EE");
        view.CodeBox()->setPlainText("- -");
        const QString clock = view.Display(V::kClock)->GetText();
        qobject_cast<QLineEdit*>(view.Control(V::kFarnsworth))->setText("20000000");
        const CModalGuard guard;
        EXPECT_TRUE(view.OnCommand(command));
        QApplication::processEvents();
        // value() gives an empty string when the list has no entries, where last() would not be
        // allowed. A missing message thus fails the comparison and does not bring the test down.
        EXPECT_EQ(FormMessages().value(FormMessages().size() - 1),
                  "Please enter an integer between 0 and 99.");
        EXPECT_EQ(guard.Shown(), 0);
        EXPECT_FALSE(view.IsPlaying());
        EXPECT_EQ(Caption(), "&Listen");
        EXPECT_EQ(view.TextBox()->toPlainText(), "EE");
        EXPECT_EQ(view.CodeBox()->toPlainText(), "- -");
        EXPECT_EQ(view.Display(V::kClock)->GetText(), clock);
        EXPECT_EQ(view.m_nFarnsworth, 0);
        EXPECT_EQ(m_store.GetProfileInt("Settings", "FarnsworthFactor", -1), -1);
    }
    // Stop with a refused value in the field.
    UseFakeOutput(1.0);
    CQuillonView& view = Start();
    // Forty times S lasts about 25 seconds at 15 wpm, so at real time the playback cannot run out
    // before the test presses Stop.
    view.TextBox()->setPlainText(QString(40, 'S'));
    qobject_cast<QLineEdit*>(view.Control(V::kFarnsworth))->setText("4");
    view.OnListen();
    ASSERT_TRUE(view.IsPlaying());
    EXPECT_EQ(m_store.GetProfileInt("Settings", "FarnsworthFactor", -1), 4);
    qobject_cast<QLineEdit*>(view.Control(V::kFarnsworth))->setText("100");
    view.OnListen();
    EXPECT_FALSE(view.IsPlaying());
    EXPECT_TRUE(WaitForIdle());
    // Stop ended the playback although the field held 100, and the stored factor is still the 4
    // from the start.
    EXPECT_EQ(m_store.GetProfileInt("Settings", "FarnsworthFactor", -1), 4);
}

// A store that, like the settings file, sends writes to the disk at once unless a batch
// holds them; it knows which Farnsworth factor the disk holds.
class CDiskStore : public CMemorySettingsStore {
public:
    // At depth 0 a write goes to the disk straight away; inside a batch it stays in memory until
    // the outermost EndBatch. Two nested batches therefore reach the disk once, when the depth
    // comes back to 0.
    void WriteProfileInt(const QString& section, const QString& value, int nValue) override {
        CMemorySettingsStore::WriteProfileInt(section, value, nValue);
        if (m_nDepth == 0)
            ToDisk();
    }
    void BeginBatch() override { ++m_nDepth; }
    void EndBatch() override {
        if (--m_nDepth == 0)
            ToDisk();
    }
    // Read by the test after Listen returns: anything but 0 means that a batch was opened and not
    // closed.
    int m_nDepth = 0;
    int m_nOnDisk = -1;

private:
    void ToDisk() { m_nOnDisk = GetProfileInt("Settings", "FarnsworthFactor", -1); }
};

// However Listen ends, starting, stopping or finding nothing to play, the stored
// Farnsworth factor has reached the disk by the time it returns.
TEST_F(ListenTest, ListenLeavesNoWriteHeldBack) {
    UseFakeOutput(1.0);
    // The cases cover three ways out of Listen. Each way has to close the batch it opened,
    // including the one that returns early because the text is empty.
    const struct {
        const char* name;
        const char* text;
        bool stopFirst; // a playback runs when Listen is pressed
        bool playingAfter;
    } kCases[] = {
        {"start", "SSSS", false, true},
        {"stop", "SSSS", true, false},
        {"nothing to play", "", false, false},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The store comes first, then the document, then the frame, because each uses the one
        // before. Locals are destroyed in reverse order, so the frame is gone before the document
        // and the store it refers to.
        CDiskStore store;
        CQuillonDoc document(store);
        const auto pFrame = ShowFrame(document, store, m_chooser, m_services);
        CQuillonView& view = *pFrame->GetView();
        view.TextBox()->setPlainText(c.text);
        auto* pFarnsworth = qobject_cast<QLineEdit*>(view.Control(V::kFarnsworth));
        if (c.stopFirst) {
            // The first playback stores 3 and the press under test has 7 in the field. Finding 7
            // on the disk shows that the stopping press itself wrote it, and not the start before
            // it.
            pFarnsworth->setText("3");
            view.OnListen();
            ASSERT_TRUE(view.IsPlaying());
        }
        pFarnsworth->setText("7");
        view.OnListen();
        EXPECT_EQ(view.IsPlaying(), c.playingAfter);
        EXPECT_EQ(store.m_nDepth, 0);
        EXPECT_EQ(store.m_nOnDisk, 7);
        // A playback still running is stopped, and the wait below lets its end arrive, before the
        // frame of this case is destroyed. The wait looks at this frame's own button, as the frame
        // is not the fixture's.
        if (view.IsPlaying())
            view.OnListen();
        auto* pListen = qobject_cast<QAbstractButton*>(view.Control(V::kListen));
        ASSERT_TRUE(WaitUntil([&] { return pListen->text() == "&Listen"; },
                              "the Listen button to read Listen again"));
    }
}

TEST_F(ListenTest, ListenRightAfterStopKeepsTheNewPlaybackGoing) {
    UseFakeOutput(1.0);
    CQuillonView& view = Start();
    view.TextBox()->setPlainText(QString(40, 'S'));
    view.OnListen();
    // Waiting for the output to open makes sure that the first playback is really under way.
    // Stopped any earlier, it might not open the output at all, and the count of 2 below would not
    // be reached.
    ASSERT_TRUE(WaitUntil([this] { return FakeOutput()->OpenCount() == 1; },
                          "the first playback to open the output"));
    view.OnListen(); // Stop
    view.OnListen(); // and Listen again before the stopped playback has told its end
    ASSERT_TRUE(view.IsPlaying());
    // The new playback opens the output only once the stopped one has ended and posted
    // its end.
    ASSERT_TRUE(WaitUntil([this] { return FakeOutput()->OpenCount() == 2; },
                          "the new playback to open the output after the stopped one"));
    // The stopped playback's end is in the queue by now. Delivering it here puts the form to the
    // test: acting on it would show the idle look while the second playback goes on.
    DeliverPosted();
    // The late end messages belong to the stopped playback, not to this one.
    EXPECT_TRUE(view.IsPlaying());
    EXPECT_EQ(Caption(), "&Stop");
    EXPECT_TRUE(view.ClockTimer().isActive());
    EXPECT_FALSE(View().Control(V::kRandom)->isEnabled());
    view.OnListen();
    EXPECT_TRUE(WaitForIdle());
}

TEST_F(ListenTest, StopReturnsToTheIdleLookAtOnce) {
    UseFakeOutput(1.0);
    CQuillonView& view = Start();
    view.TextBox()->setPlainText(QString(40, 'S'));
    view.OnListen();
    ASSERT_EQ(Caption(), "&Stop");
    ASSERT_TRUE(WaitUntil([this] { return FakeOutput()->OpenCount() == 1; },
                          "the playback to open the output"));
    // A sound file's end message would end the playing look under the playing code.
    m_pFrame->UpdateCommandStates();
    EXPECT_FALSE(m_pFrame->Action(QuillonCommand::kGenerateFile)->isEnabled());
    view.OnListen();
    EXPECT_FALSE(view.IsPlaying());
    // Checked before any event is processed, so the idle look has to come from the stopping call
    // itself and not from the worker's end message.
    EXPECT_TRUE(IdleControls());
    EXPECT_FALSE(view.ClockTimer().isActive());
    QApplication::processEvents();
    EXPECT_EQ(Caption(), "&Listen");
    EXPECT_EQ(m_pFrame->GetMessageText(), "Ready");
    // The stopped worker's own end message comes later and leaves the same idle look.
    // The worker closes the output after it has posted its end.
    ASSERT_TRUE(WaitUntil([this] { return FakeOutput()->CloseCount() == 1; },
                          "the stopped playback to close the output"));
    // The idle look is checked a second time after the late message, since handling it twice must
    // not switch anything back.
    DeliverPosted();
    EXPECT_EQ(Caption(), "&Listen");
    EXPECT_TRUE(IdleControls());
    EXPECT_EQ(m_pFrame->GetMessageText(), "Ready");
}

TEST_F(ListenTest, AnEmptyTextLeavesTheFormIdle) {
    UseFakeOutput(0);
    CQuillonView& view = Start();
    // With nothing to play no worker starts, so no end message will come to restore the form.
    // OnListen has to leave or restore the idle look itself before it returns.
    view.TextBox()->clear();
    view.OnListen();
    EXPECT_EQ(Caption(), "&Listen");
    EXPECT_FALSE(view.ClockTimer().isActive());
    EXPECT_TRUE(IdleControls());
}

// Listen's and Stop's keys from the boxes, idle and playing: the key acts on the button
// and no letter reaches the text.
TEST_F(ListenTest, ListenAndStopKeysWorkFromTheBoxesAndNeverType) {
    UseFakeOutput(1.0);
    const struct {
        const char* name;
        bool playing;
        bool codeBox;
        Qt::Key key;
        bool playingAfter;
    } kCases[] = {
        {"Alt+L idle", false, false, Qt::Key_L, true},
        {"Alt+S idle", false, false, Qt::Key_S, false},
        {"Alt+L playing", true, false, Qt::Key_L, false},
        {"Alt+S playing", true, false, Qt::Key_S, false},
        {"Alt+S playing, code box", true, true, Qt::Key_S, false},
        {"Alt+R playing, Random off", true, false, Qt::Key_R, true},
    };
    CQuillonView& view = Start();
    m_pFrame->activateWindow();
    // Key shortcuts depend on the active window and the focus, so without an active frame the
    // cases would fail for reasons that have nothing to do with the form.
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFrame.get())) << "the frame never became active";
    // The text is made of the very letter used with Alt, and the whole string is compared
    // afterwards: an S typed by mistake would make it 41 letters long or, with the text selected,
    // a single one.
    const QString text(40, 'S');
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        view.TextBox()->setPlainText(text);
        const QString code = view.CodeBox()->toPlainText();
        if (c.playing)
            view.OnListen();
        ASSERT_EQ(view.IsPlaying(), c.playing);
        QTextEdit* pBox = c.codeBox ? view.CodeBox() : view.TextBox();
        pBox->setFocus();
        QTest::keyClick(pBox, c.key, Qt::AltModifier);
        EXPECT_EQ(view.IsPlaying(), c.playingAfter);
        if (c.playingAfter)
            EXPECT_EQ(Caption(), "&Stop");
        else
            EXPECT_TRUE(WaitForIdle()) << "the form never came back to Listen";
        EXPECT_EQ(view.TextBox()->toPlainText(), text);
        EXPECT_EQ(view.CodeBox()->toPlainText(), code);
        // A row that leaves a playback running is stopped here, so that the next row starts from
        // the state it names.
        if (view.IsPlaying())
            view.OnListen();
        ASSERT_TRUE(WaitForIdle());
    }
}

class SpeechTest : public ListenTest {
protected:
    void SetUp() override {
        UseFakeOutput(0);
        // The form asks this factory for its player and owns the result; the fixture keeps a plain
        // pointer for looking at what was played. That pointer is null until a form has been made
        // and is valid for as long as the form lives.
        m_services.clipPlayer = [this] {
            auto pClips = std::make_unique<CFakeClipPlayer>();
            m_pClips = pClips.get();
            return pClips;
        };
        // Without the delay between letters the speech tests do not wait needlessly. The timing
        // test sets its own delay.
        m_store.WriteProfileInt("UserSettings", "SpeechDelay", 0);
    }
    // Gives the bytes of a voice clip, or an empty array when the clip cannot be opened.
    static QByteArray Clip(const QString& name) {
        QFile clip(name);
        return clip.open(QIODevice::ReadOnly) ? clip.readAll() : QByteArray();
    }
    CFakeClipPlayer* m_pClips = nullptr; // owned by the form
};

TEST_F(SpeechTest, ClipsFollowTheVoiceNumber) {
    // Voice 0 starts at 134, so Z is 134 + 25 = 159. Voices 1 to 8 follow from 170 in steps of 26:
    // voice 2 starts at 196, and Z of voice 8 is 170 + 7 * 26 + 25 = 377. A voice outside 0 to 8
    // falls back to voice 0, lower case counts as upper case, and a character that is no letter
    // has no clip.
    const struct {
        char letter;
        int actor;
        const char* clip;
    } kCases[] = {{'A', 0, ":/voices/134.wav"},
                  {'Z', 0, ":/voices/159.wav"},
                  {'A', 1, ":/voices/170.wav"},
                  {'a', 2, ":/voices/196.wav"},
                  {'Z', 8, ":/voices/377.wav"},
                  {'A', 9, ":/voices/134.wav"},
                  {'A', -1, ":/voices/134.wav"},
                  {'1', 0, ""},
                  {'?', 3, ""}};
    for (const auto& c : kCases)
        EXPECT_EQ(V::ClipName(c.letter, c.actor), c.clip) << c.letter << " voice " << c.actor;
}

TEST_F(SpeechTest, ALetterIsSpokenOnlyBelow25WithSpeechOnOrDuringReadBack) {
    CQuillonView& view = Start();
    // A letter is spoken below 25 wpm when speech is 1 and the sound is on. A speech value of 2
    // speaks even with the sound off, as the fifth row shows, while the digit 7 stays silent with
    // everything else allowing it.
    const struct {
        int wpm;
        int speech;
        bool soundOn;
        const char* text;
        bool spoken;
    } kCases[] = {
        {24, 1, true, "E", true},   {25, 1, true, "E", false}, {24, 0, true, "E", false},
        {24, 1, false, "E", false}, {24, 2, false, "E", true}, {24, 1, true, "7", false},
        {5, 1, true, "q", true},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(testing::Message()
                     << c.wpm << " wpm, speech " << c.speech << ", sound " << c.soundOn);
        Slider(V::kWordRateSlider)->setValue(c.wpm);
        view.m_bSpeech = c.speech;
        g_bSoundOn = c.soundOn;
        // The player counts over all rows, so each row looks at the difference its own call makes.
        const int before = m_pClips->PlayCount();
        view.SpeakCharacter(c.text);
        EXPECT_EQ(m_pClips->PlayCount() - before, c.spoken ? 1 : 0);
    }
}

TEST_F(SpeechTest, ReadBackSpeaksTheLettersOfTheTextBox) {
    CQuillonView& view = Start();
    // Spaces, line breaks, digits and signs are passed over, so three clips are expected from
    // these seven characters.
    view.TextBox()->setPlainText("ab c\n1?");
    view.m_bSpeech = 0;
    view.OnReadBack();
    // A clip that cannot be read gives an empty array, and two empty arrays are equal. Without
    // this check the comparison below could pass with no voices present.
    ASSERT_FALSE(Clip(":/voices/134.wav").isEmpty());
    EXPECT_EQ(m_pClips->Clips(),
              (std::vector<QByteArray>{Clip(":/voices/134.wav"), Clip(":/voices/135.wav"),
                                       Clip(":/voices/136.wav")}));
    EXPECT_EQ(view.m_bSpeech, 0); // the Speech flag comes back
    // The voice number is written while the form is already running, so the reading has to look it
    // up in the store each time and not keep the value from the start.
    m_store.WriteProfileInt("UserSettings", "Actor", 1);
    view.TextBox()->setPlainText("A");
    view.OnReadBack();
    EXPECT_EQ(m_pClips->LastClip(), Clip(":/voices/170.wav"));
    const int played = m_pClips->PlayCount();
    // Mute silences the reading as a whole: not one clip is played, although the text still holds
    // a letter.
    qobject_cast<QCheckBox*>(view.Control(V::kMute))->click();
    view.OnReadBack();
    EXPECT_EQ(m_pClips->PlayCount(), played);
}

// A learner types the copy over what the box held when a command last took it, and
// presses Ctrl+B: the voice reads what the box shows now. A word count the form cannot
// use stops the reading with its message, as it stops Listen.
TEST_F(SpeechTest, CtrlBReadsTheCopyJustTyped) {
    CQuillonView& view = Start();
    m_pFrame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_pFrame.get())) << "the frame never became active";
    view.TextBox()->setPlainText("E");
    view.ShowCompletionTime(); // takes the box's "E" into the form
    ASSERT_EQ(view.m_strText, "E");
    QTextEdit* pBox = view.TextBox();
    pBox->setFocus();
    pBox->selectAll();
    QTest::keyClicks(pBox, "ta");
    ASSERT_EQ(pBox->toPlainText(), "ta");
    QTest::keyClick(pBox, Qt::Key_B, Qt::ControlModifier);
    // The reading ends with the wait cursor gone.
    ASSERT_TRUE(WaitUntil(
        [this] { return m_pClips->PlayCount() == 2 && !QGuiApplication::overrideCursor(); },
        "two letters read back"));
    // T is 19 places after A, so its clip is 134 + 19 = 153; A itself is 134. The old E would have
    // given 138.
    EXPECT_EQ(m_pClips->Clips(),
              (std::vector<QByteArray>{Clip(":/voices/153.wav"), Clip(":/voices/134.wav")}));

    qobject_cast<QLineEdit*>(view.Control(V::kWordCount))->setText("0");
    // Messages from the start of the form are cleared so that the wait below can be met only by a
    // new one.
    FormMessages().clear();
    pBox->setFocus();
    // The same key as before now has to stop at the exchange, since 0 lies outside the 1 to 10000
    // a word count may have. The count of clips stays at 2.
    QTest::keyClick(pBox, Qt::Key_B, Qt::ControlModifier);
    EXPECT_TRUE(WaitUntil([] { return !FormMessages().isEmpty(); }, "the word count's message"));
    EXPECT_EQ(m_pClips->PlayCount(), 2);
}

// Every letter is heard to its end, then the pause after it, the pause for a space, and
// the pause before the next letter, however long the sound server takes with a clip.
TEST_F(SpeechTest, ReadBackWaitsForEachLetterBeforeThePausesAndTheNext) {
    using namespace std::chrono_literals;
    CQuillonView& view = Start();
    // Written after the start of the form and in place of the 0 from SetUp; the reading has to
    // take the delay from the store when it begins.
    m_store.WriteProfileInt("UserSettings", "SpeechDelay", 125);
    m_pClips->SetClipLength(300ms);
    view.TextBox()->setPlainText("AB C");
    view.OnReadBack();
    // OnReadBack returns when the whole text has been read, so the clips can be compared right
    // away. Three of them also have to be there before the play times are indexed.
    ASSERT_EQ(m_pClips->Clips(),
              (std::vector<QByteArray>{Clip(":/voices/134.wav"), Clip(":/voices/135.wav"),
                                       Clip(":/voices/136.wav")}));
    const auto& at = m_pClips->PlayTimes();
    // Clip, the pause after it, then the delay before the next letter.
    EXPECT_GE(at[1] - at[0], 300ms + 350ms + 125ms);
    // A space between them adds its own 125 ms and its pause.
    EXPECT_GE(at[2] - at[1], 300ms + 350ms + 125ms + 350ms + 125ms);
}

TEST_F(SpeechTest, MuteAndSpeechAreStoredOnEachClick) {
    CQuillonView& view = Start();
    auto* pMute = qobject_cast<QCheckBox*>(view.Control(V::kMute));
    // One click has to change four things together: the box, the member, the global, which holds
    // the opposite of mute, and the store.
    pMute->click();
    EXPECT_TRUE(pMute->isChecked());
    EXPECT_EQ(view.m_bMute, 1);
    EXPECT_FALSE(g_bSoundOn);
    EXPECT_EQ(m_store.GetProfileInt("UserSettings", "Mute", -1), 1);
    pMute->click();
    EXPECT_FALSE(pMute->isChecked());
    EXPECT_TRUE(g_bSoundOn);
    EXPECT_EQ(m_store.GetProfileInt("UserSettings", "Mute", -1), 0);
    qobject_cast<QCheckBox*>(view.Control(V::kSpeech))->click();
    EXPECT_EQ(m_store.GetProfileInt("UserSettings", "Speech", -1), 1);
}

TEST_F(QuillonViewTest, TranslationRoundTripAndRestyledBoxes) {
    CQuillonView& view = Start();
    view.TextBox()->setPlainText("SOS 73");
    view.OnTextToMorse();
    EXPECT_EQ(view.CodeBox()->toPlainText(), " ... --- ... / --... ...--");
    EXPECT_EQ(m_pFrame->GetStatusProgress()->GetPos(), 0);
    // SOS 73 takes 27 units for the first word, 7 for the gap and 29 for the second, 63 in all. At
    // 80 ms each that is 5.04 s, shown as 5.
    EXPECT_EQ(view.Display(V::kClock)->GetText(), "00:00:05");
    EXPECT_EQ(view.CodeBox()->palette().color(QPalette::Base), QColor(199, 216, 255));
    EXPECT_EQ(view.TextBox()->palette().color(QPalette::Text), QColor(23, 23, 23));
    EXPECT_DOUBLE_EQ(view.CodeBox()->font().pointSizeF(), 13.75);
    // The text box is emptied first, so that SOS 73 can come back only from the code box.
    view.TextBox()->clear();
    view.OnMorseToText();
    EXPECT_EQ(view.TextBox()->toPlainText(), "SOS 73");
    EXPECT_TRUE(m_document.IsModified());
    // An empty code box empties the text box, which keeps its colours.
    view.CodeBox()->clear();
    view.OnMorseToText();
    EXPECT_TRUE(view.TextBox()->toPlainText().isEmpty());
    EXPECT_EQ(view.TextBox()->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(QuillonViewTest, EditCommandsActOnTheFocusedWindow) {
    CQuillonView& view = Start();
    auto* pCount = qobject_cast<QLineEdit*>(view.Control(V::kWordCount));
    m_pFrame->activateWindow();
    pCount->setFocus();
    QApplication::processEvents();
    // The edit commands act on whatever has the focus. If the word count does not have it, they
    // would change another control and the checks below would mean nothing.
    ASSERT_EQ(QApplication::focusWidget(), pCount);
    view.OnCommand(V::kSelectAll);
    view.OnCommand(QuillonCommand::kEditCut);
    EXPECT_TRUE(pCount->text().isEmpty());
    // The cut text comes back through the clipboard, so the pasted 20 shows that the cut really
    // copied it before removing it.
    view.OnCommand(QuillonCommand::kEditPaste);
    EXPECT_EQ(pCount->text(), "20");
}

} // namespace
