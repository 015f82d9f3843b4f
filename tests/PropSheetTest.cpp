/*
 * Drives the configuration sheet the way a user does, by typing, clicking and answering message
 * boxes, then reads the settings store to see what was written. RunConfig issues the Config
 * command and hands the open sheet to a test's lambda, where the small helpers find controls, type
 * into them and collect messages. The usual path is that stored values decide what a page shows,
 * edits are checked on OK, Apply or a page change, and the store is compared once the sheet has
 * closed. Store and document belong to the fixture and live for one test, so a second RunConfig in
 * the same test sees what the first one wrote.
 */
#include "app/document/PropSheet.h"

#include "FormFixture.h"
#include "app/MainFrame.h"
#include "app/common/CommandIds.h"
#include "app/common/FormGlobals.h"
#include "app/document/QuillonDoc.h"
#include "app/form/QuillonView.h"
#include "fakes/FakeAudioOutput.h"
#include "fakes/FakeClipPlayer.h"
#include "settings/MemorySettingsStore.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <cmath>
#include <gtest/gtest.h>

namespace {

using Speed = CPropPageSpeed;
using Speech = CPropPageSpeech;

// Passed as the default when the store is read, so a value that was not written comes back as
// -9999. It has to stay outside the ranges the sheet accepts, or a missing value could pass for a
// stored one.
constexpr int kAbsent = -9999;
// The stored values in the order the sheet writes them.
const std::pair<const char*, const char*> kStored[] = {
    {"UserSettings", "PauseDit"},    {"UserSettings", "PauseDah"}, {"UserSettings", "PauseChar"},
    {"UserSettings", "PauseWord"},   {"UserSettings", "ToneMHz"},  {"Settings", "WordRate"},
    {"UserSettings", "SpeechDelay"}, {"UserSettings", "Actor"}};

// The cast gives null when the id belongs to some other kind of control, and the callers use the
// result without a check, so pass only the ids of edit fields.
QLineEdit* Field(CPropertyPage& page, int id) {
    return qobject_cast<QLineEdit*>(page.Control(id));
}

// What the Speed page's fields show, top to bottom, then the Speech page's delay.
QStringList Shown(CPropSheet& sheet) {
    // The order is relied on by position: tests cut this list with mid(), where index 4 is the
    // tone, 5 the words per minute and 6 the speech delay. The first seven entries of kStored
    // follow the same order.
    QStringList texts;
    for (int id : {Speed::kDit, Speed::kDah, Speed::kCharToChar, Speed::kNextWord, Speed::kTone,
                   Speed::kWordsPerMinute})
        texts << Field(sheet.m_pageSpeed, id)->text();
    return texts << Field(sheet.m_pageSpeech, Speech::kDelay)->text();
}

// The numbers of the checked voice buttons.
std::vector<int> CheckedVoices(CPropSheet& sheet) {
    // Collects all checked buttons instead of stopping at the first, so a comparison with a
    // one-element vector also fails when no voice or more than one is checked. Voices count from
    // 0.
    std::vector<int> checked;
    for (int voice = 0; voice < Speech::kVoiceCount; ++voice) {
        if (qobject_cast<QAbstractButton*>(sheet.m_pageSpeech.Control(Speech::kFirstVoice + voice))
                ->isChecked())
            checked.push_back(voice);
    }
    return checked;
}

// Replaces a field's text as typing does.
void Type(QLineEdit* pField, const QString& text) {
    // Selecting and deleting first means that an empty text really leaves the field empty. Key
    // events are used because setText does not send QLineEdit's textEdited signal, so a page
    // listening for that would miss the change.
    pField->selectAll();
    QTest::keyClick(pField, Qt::Key_Backspace);
    QTest::keyClicks(pField, text);
}

// Clicks or runs something that brings up a message box, answers it and returns its text.
QString MessageOf(const std::function<void()>& action) {
    // The answer has to be arranged before the action runs, since a modal box holds up the action
    // until it is closed. When no box comes up, nothing fills the text and the empty string
    // returned fails the caller's comparison.
    QString text;
    AnswerNextModal({}, &text);
    action();
    return text;
}

class PropSheetTest : public testing::Test {
protected:
    // Runs the Config command; answer gets the sheet once it is up and closes it (a sheet
    // still open afterwards is cancelled).
    void RunConfig(const std::function<void(CPropSheet&)>& answer) {
        // The expectations of a test sit inside the lambda. If the command opened no sheet they
        // would be skipped without a sound, so this flag, checked at the end, turns that into a
        // failure.
        bool answered = false;
        AnswerNextModal([&](QWidget* pModal) {
            auto* pSheet = qobject_cast<CPropSheet*>(pModal);
            ASSERT_NE(pSheet, nullptr);
            answered = true;
            answer(*pSheet);
            // An ASSERT that fails inside answer leaves only that lambda, with the sheet still up.
            // Cancelling it ends the modal loop, without which OnCommand would not return and the
            // test run would hang.
            if (pSheet->isVisible())
                pSheet->CancelButton()->click();
        });
        EXPECT_TRUE(m_document.OnCommand(QuillonCommand::kEditConfig));
        EXPECT_TRUE(answered);
    }
    // Reads the eight values in the order of kStored, so index 0 is PauseDit, 6 is SpeechDelay and
    // 7 is Actor. Entries not yet written read as kAbsent.
    std::vector<int> Stored() {
        std::vector<int> values;
        for (const auto& [section, name] : kStored)
            values.push_back(m_store.GetProfileInt(section, name, kAbsent));
        return values;
    }

    // The document is constructed with the store, so the store must be declared first: members are
    // built in the order of declaration and destroyed in reverse.
    CMemorySettingsStore m_store;
    CQuillonDoc m_document{m_store};
};

TEST_F(PropSheetTest, AFreshStoreShowsTheSheetDefaultsAndOkStoresThem) {
    SCommandState state;
    EXPECT_TRUE(m_document.OnUpdateCommand(QuillonCommand::kEditConfig, state));
    EXPECT_TRUE(state.bEnabled);
    RunConfig([](CPropSheet& sheet) {
        EXPECT_EQ(sheet.windowTitle(), "Morse Code Configuration");
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        auto* pTabs = sheet.findChild<QTabWidget*>();
        ASSERT_EQ(pTabs->count(), 5);
        EXPECT_EQ(pTabs->tabText(0), "Speed");
        EXPECT_EQ(pTabs->tabText(1), "Speech");
        EXPECT_EQ(pTabs->tabText(2), "Sound");
        EXPECT_EQ(pTabs->tabText(3), "Band");
        EXPECT_EQ(pTabs->tabText(4), "Key");
        EXPECT_FALSE(pTabs->tabIcon(1).isNull());
        // Dit, dah, gap between characters, gap between words, tone, words per minute and speech
        // delay, with nothing in the store.
        EXPECT_EQ(Shown(sheet), (QStringList{"1", "3", "3", "7", "750", "15", "125"}));
        EXPECT_EQ(CheckedVoices(sheet), std::vector<int>{0});
        // Apply stays off until something on the sheet has been changed.
        EXPECT_FALSE(sheet.ApplyButton()->isEnabled());
        // Every text and caption shows whole, the voices' too.
        for (CPropertyPage* pPage : {sheet.GetPage(0), sheet.GetPage(1), sheet.GetPage(2),
                                     sheet.GetPage(3), sheet.GetPage(4)}) {
            QList<QWidget*> shown;
            for (QLabel* pLabel : pPage->findChildren<QLabel*>())
                shown << pLabel;
            for (QAbstractButton* pButton : pPage->findChildren<QAbstractButton*>())
                shown << pButton;
            for (QWidget* pWidget : shown) {
                // The size hint is the room a widget wants for its text, so a hint wider than the
                // widget means a caption that is cut off.
                EXPECT_LE(pWidget->sizeHint().width(), pWidget->width())
                    << pPage->Title().toStdString() << ": "
                    << pWidget->property("text").toString().toStdString();
                // geometry() is given in the parent's coordinates, so it can be compared with the
                // page's rectangle for labels and buttons placed directly on the page.
                EXPECT_TRUE(pPage->rect().contains(pWidget->geometry()));
            }
        }
        sheet.OkButton()->click();
    });
    // Nothing was edited, yet OK writes all eight values. Before this the store held none of them.
    EXPECT_EQ(Stored(), (std::vector<int>{1, 3, 3, 7, 750, 15, 125, 0}));
}

TEST_F(PropSheetTest, ThePresetButtonsFillTheSpeedPage) {
    const struct {
        int button;
        QStringList shown;
    } kCases[] = {
        {Speed::kFarnsworthPreset, {"1", "3", "15", "35", "750", "12"}},
        {Speed::kReset, {"1", "3", "3", "7", "750", "5"}}, // 5, not the 15 of a fresh store
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.button);
        // Written again in each round, because the OK of the round before has replaced them. A
        // speed of 30 and a word gap of 99 match neither preset, so the buttons have something to
        // change.
        m_store.WriteProfileInt("Settings", "WordRate", 30);
        m_store.WriteProfileInt("UserSettings", "PauseWord", 99);
        RunConfig([&](CPropSheet& sheet) {
            // Two entries from index 4: the tone, still at its default, and the stored speed.
            EXPECT_EQ(Shown(sheet).mid(4, 2), (QStringList{"750", "30"}));
            qobject_cast<QAbstractButton*>(sheet.m_pageSpeed.Control(c.button))->click();
            EXPECT_EQ(Shown(sheet).mid(0, 6), c.shown);
            EXPECT_TRUE(sheet.ApplyButton()->isEnabled());
            sheet.OkButton()->click();
        });
        std::vector<int> expected;
        for (const QString& text : c.shown)
            expected.push_back(text.toInt());
        // OK writes the Speech page too, although it was not opened here, so its defaults follow
        // the six speed values. Farnsworth thus ends as 1, 3, 15, 35, 750, 12, 125, 0.
        expected.insert(expected.end(), {125, 0});
        EXPECT_EQ(Stored(), expected);
    }
}

TEST_F(PropSheetTest, TheSpeechPageResetsToTheFirstVoice) {
    m_store.WriteProfileInt("UserSettings", "Actor", 4);
    m_store.WriteProfileInt("UserSettings", "SpeechDelay", 300);
    RunConfig([](CPropSheet& sheet) {
        sheet.SetActivePage(1);
        EXPECT_EQ(CheckedVoices(sheet), std::vector<int>{4});
        EXPECT_EQ(Field(sheet.m_pageSpeech, Speech::kDelay)->text(), "300");
        qobject_cast<QAbstractButton*>(sheet.m_pageSpeech.Control(Speech::kReset))->click();
        EXPECT_EQ(CheckedVoices(sheet), std::vector<int>{0});
        EXPECT_EQ(Field(sheet.m_pageSpeech, Speech::kDelay)->text(), "125");
        sheet.OkButton()->click();
    });
    // Positions 6 and 7 are the delay and the voice. The 300 and the 4 stored at the start must be
    // gone, so the reset has to reach the store and not just the controls.
    EXPECT_EQ(Stored()[6], 125);
    EXPECT_EQ(Stored()[7], 0);
}

TEST_F(PropSheetTest, ApplyThenCancelKeepsWhatApplyWrote) {
    RunConfig([&](CPropSheet& sheet) {
        Type(Field(sheet.m_pageSpeed, Speed::kDit), "9");
        EXPECT_TRUE(sheet.ApplyButton()->isEnabled());
        sheet.ApplyButton()->click();
        EXPECT_FALSE(sheet.ApplyButton()->isEnabled());
        // Read while the sheet is still open: Apply writes at once, and it writes all eight values
        // although only the dit field was edited.
        EXPECT_EQ(Stored(), (std::vector<int>{9, 3, 3, 7, 750, 15, 125, 0}));
        // Changes after Apply go with Cancel, from either page.
        Type(Field(sheet.m_pageSpeed, Speed::kTone), "600");
        // Leaving a page checks its fields, so the 600 typed above has to be a valid tone for the
        // sheet to move on.
        sheet.SetActivePage(1);
        Type(Field(sheet.m_pageSpeech, Speech::kDelay), "40");
        qobject_cast<QAbstractButton*>(sheet.m_pageSpeech.Control(Speech::kFirstVoice + 3))
            ->click();
        EXPECT_TRUE(sheet.ApplyButton()->isEnabled());
        sheet.CancelButton()->click();
    });
    // Tone 600, delay 40 and voice 3 were valid and waiting, but they came after Apply, so Cancel
    // drops them while the 9 stays.
    EXPECT_EQ(Stored(), (std::vector<int>{9, 3, 3, 7, 750, 15, 125, 0}));
}

TEST_F(PropSheetTest, ARefusedValueKeepsTheSheetOpenAndWritesNothing) {
    // Two kinds of answer are told apart. Text that is not a whole number, such as "seven", "1.5"
    // or nothing at all, gets the short message; a whole number outside the limits gets the one
    // that names them.
    const struct {
        int field;
        const char* text;
        const char* message;
    } kCases[] = {
        {Speed::kDit, "0", "Please enter an integer between 1 and 500."},
        {Speed::kDah, "501", "Please enter an integer between 1 and 500."},
        {Speed::kCharToChar, "-3", "Please enter an integer between 1 and 500."},
        {Speed::kNextWord, "seven", "Please enter an integer."},
        {Speed::kTone, "", "Please enter an integer."},
        {Speed::kWordsPerMinute, "1.5", "Please enter an integer."},
        // The tone and the speed are the form's pitch and speed: only what its sliders show.
        {Speed::kTone, "-50", "Please enter an integer between 100 and 1800."},
        {Speed::kTone, "1801", "Please enter an integer between 100 and 1800."},
        {Speed::kWordsPerMinute, "0", "Please enter an integer between 5 and 99."},
        {Speed::kWordsPerMinute, "100", "Please enter an integer between 5 and 99."},
        // Too large for any int, but a number all the same: its range is the answer.
        {Speed::kDah, "99999999999", "Please enter an integer between 1 and 500."},
        {Speed::kTone, "-99999999999", "Please enter an integer between 100 and 1800."},
    };
    RunConfig([&](CPropSheet& sheet) {
        for (const auto& c : kCases) {
            SCOPED_TRACE(c.text);
            QLineEdit* pField = Field(sheet.m_pageSpeed, c.field);
            const QString before = pField->text();
            Type(pField, c.text);
            // OK, Apply and a change of page are three separate ways out of the field. Each must
            // run the same check, give the same message and leave the sheet where it was.
            EXPECT_EQ(MessageOf([&] { sheet.OkButton()->click(); }), c.message);
            EXPECT_TRUE(sheet.isVisible());
            EXPECT_EQ(MessageOf([&] { sheet.ApplyButton()->click(); }), c.message);
            EXPECT_EQ(MessageOf([&] { sheet.SetActivePage(1); }), c.message);
            EXPECT_EQ(sheet.GetActiveIndex(), 0);
            // The sheet's own index and the tab widget's are asked separately, because a refused
            // change must not leave the tab on one page and the sheet on another.
            EXPECT_EQ(sheet.findChild<QTabWidget*>()->currentIndex(), 0);
            // PauseDit is the first value written. When it is absent although the refused field is
            // a later one, such as the tone, the check came before the writing and no
            // half-finished set was stored.
            EXPECT_EQ(Stored()[0], kAbsent);
            // The field gets its old text back, or the next row would be answered with the message
            // for this one.
            Type(pField, before);
        }
        // The ends of the ranges are taken.
        Type(Field(sheet.m_pageSpeed, Speed::kTone), "100");
        // Blanks around the number are accepted and do not reach the store, which holds 99 in the
        // end.
        Type(Field(sheet.m_pageSpeed, Speed::kWordsPerMinute), " 99 ");
        sheet.SetActivePage(1);
        EXPECT_EQ(sheet.GetActiveIndex(), 1);
        for (const char* refused : {"-5", "2001"}) {
            Type(Field(sheet.m_pageSpeech, Speech::kDelay), refused);
            EXPECT_EQ(MessageOf([&] { sheet.OkButton()->click(); }),
                      "Please enter an integer between 0 and 2000.");
        }
        EXPECT_EQ(MessageOf([&] {
                      Type(Field(sheet.m_pageSpeech, Speech::kDelay), "later");
                      sheet.OkButton()->click();
                  }),
                  "Please enter an integer.");
        // The Speed page already holds valid edits, 100 and 99, but a refusal on the Speech page
        // must keep those out of the store as well.
        EXPECT_EQ(Stored()[0], kAbsent);
        Type(Field(sheet.m_pageSpeech, Speech::kDelay), "2000");
        sheet.OkButton()->click();
    });
    EXPECT_EQ(Stored(), (std::vector<int>{1, 3, 3, 7, 100, 99, 2000, 0}));
}

// A stored number the sheet would refuse shows as what the sheet shows when nothing is
// stored, and OK writes that.
TEST_F(PropSheetTest, AStoredValueOutsideItsRangeShowsAsItsDefault) {
    // One row per round, in the order of kStored. The values lie outside their limits, many by a
    // single step: 0 and 501 for ranges of 1 to 500, 1801 for a tone of at most 1800, 2001 for the
    // delay, and 9 and -1 for voices numbered 0 to 8. The lowest int is written as a subtraction
    // because 2147483648 does not fit an int.
    const struct {
        int stored[8];
    } kCases[] = {
        {{0, 501, -3, 100000, -50, 0, -5, 9}},
        {{-2147483647 - 1, 0, 501, 0, 1801, 100, 2001, -1}},
    };
    for (const auto& c : kCases) {
        // The tone tells the rounds apart in a failure message: -50 in the first, 1801 in the
        // second.
        SCOPED_TRACE(c.stored[4]);
        for (std::size_t i = 0; i < std::size(kStored); ++i)
            m_store.WriteProfileInt(kStored[i].first, kStored[i].second, c.stored[i]);
        RunConfig([](CPropSheet& sheet) {
            EXPECT_EQ(Shown(sheet), (QStringList{"1", "3", "3", "7", "750", "15", "125"}));
            EXPECT_EQ(CheckedVoices(sheet), std::vector<int>{0});
            sheet.OkButton()->click();
        });
        // OK without an edit replaces the bad numbers with the defaults shown, so they do not come
        // back the next time the sheet opens.
        EXPECT_EQ(Stored(), (std::vector<int>{1, 3, 3, 7, 750, 15, 125, 0}));
    }
    // A click chooses a voice again.
    RunConfig([](CPropSheet& sheet) {
        qobject_cast<QAbstractButton*>(sheet.m_pageSpeech.Control(Speech::kLastVoice))->click();
        EXPECT_EQ(CheckedVoices(sheet), std::vector<int>{8});
        sheet.OkButton()->click();
    });
    EXPECT_EQ(Stored()[7], 8);
}

TEST_F(PropSheetTest, TheNextSpokenLetterUsesTheVoiceChosen) {
    SSoundServices services = TestSoundServices();
    services.audioOutput = [] { return std::make_unique<CFakeAudioOutput>(0); };
    // A plain pointer to a player that the factory's caller owns. The factory fills it in when it
    // is called, which is why it is captured by reference, and it may be used only while that
    // player lives. The block below keeps the frame and the last use of the pointer together.
    CFakeClipPlayer* pClips = nullptr;
    services.clipPlayer = [&pClips] {
        auto pPlayer = std::make_unique<CFakeClipPlayer>();
        pClips = pPlayer.get();
        return pPlayer;
    };
    {
        CFakeFileChooser chooser;
        const auto pFrame = FormFixture::ShowFrame(m_document, m_store, chooser, services);
        CMainFrame& frame = *pFrame;
        CQuillonView& view = *frame.GetView();
        EXPECT_TRUE(frame.RouteUpdate(QuillonCommand::kEditConfig).bEnabled);
        // Set up before the command is routed, because the call does not come back until the sheet
        // has closed.
        AnswerNextModal([](QWidget* pModal) {
            auto* pSheet = qobject_cast<CPropSheet*>(pModal);
            ASSERT_NE(pSheet, nullptr);
            pSheet->SetActivePage(1);
            Type(Field(pSheet->m_pageSpeech, Speech::kDelay), "0");
            qobject_cast<QAbstractButton*>(pSheet->m_pageSpeech.Control(Speech::kFirstVoice + 5))
                ->click();
            pSheet->OkButton()->click();
        });
        frame.RouteCommand(QuillonCommand::kEditConfig);
        // Both switches are set by hand so that the letter is spoken without going through the
        // form's controls.
        view.m_bSpeech = 1;
        g_bSoundOn = true;
        view.SpeakCharacter("A");
        // Voice 5 says "A" in clip 134 + 36 + 26 x 4.
        QFile clip(":/voices/274.wav");
        // 134 + 36 + 104 is 274, the number of the resource opened here. What the player received
        // is compared with that file byte by byte, so another voice or another letter does not
        // pass.
        ASSERT_TRUE(clip.open(QIODevice::ReadOnly));
        ASSERT_NE(pClips, nullptr);
        EXPECT_EQ(pClips->LastClip(), clip.readAll());
    }
}

// The sheet's tone and speed are the form's pitch and speed: after Apply and after OK
// the sliders, their labels and what the next Listen plays follow what was written, and
// Cancel leaves them with what Apply wrote.
TEST_F(PropSheetTest, TheFormShowsTheToneAndSpeedTheSheetWrote) {
    CFakeFileChooser chooser;
    const SSoundServices services = TestSoundServices();
    const auto pFrame = FormFixture::ShowFrame(m_document, m_store, chooser, services);
    CMainFrame& frame = *pFrame;
    CQuillonView& view = *frame.GetView();
    const auto slider = [&](int id) { return qobject_cast<QSlider*>(view.Control(id)); };
    const auto label = [&](int id) { return qobject_cast<QLabel*>(view.Control(id))->text(); };
    // Checks tone and speed in three places each: the slider, its label and the global value. The
    // three can drift apart when only some of them are updated.
    const auto expectForm = [&](int tone, int wordRate) {
        EXPECT_EQ(slider(CQuillonView::kPitchSlider)->value(), tone);
        EXPECT_EQ(label(CQuillonView::kPitchLabel), QStringLiteral("Pitch: %1").arg(tone));
        EXPECT_EQ(g_nToneHz, tone);
        EXPECT_EQ(slider(CQuillonView::kWordRateSlider)->value(), wordRate);
        EXPECT_EQ(label(CQuillonView::kWordRateLabel),
                  QStringLiteral("Set Words/Minute: %1").arg(wordRate));
        EXPECT_EQ(g_nWordRate, wordRate);
    };
    // The form starts with a tone of 1000, while a sheet opened on a fresh store shows 750. The
    // two agree only after the sheet has written its values.
    expectForm(1000, 15);
    AnswerNextModal([&](QWidget* pModal) {
        auto* pSheet = qobject_cast<CPropSheet*>(pModal);
        ASSERT_NE(pSheet, nullptr);
        Type(Field(pSheet->m_pageSpeed, Speed::kTone), "750");
        Type(Field(pSheet->m_pageSpeed, Speed::kWordsPerMinute), "30");
        pSheet->ApplyButton()->click();
        // Still inside the sheet's answer: the form has to follow at the moment of Apply, not when
        // the sheet closes.
        expectForm(750, 30);
        Type(Field(pSheet->m_pageSpeed, Speed::kTone), "1200");
        pSheet->CancelButton()->click();
    });
    frame.RouteCommand(QuillonCommand::kEditConfig);
    // The 1200 was typed after Apply and cancelled, so 750 and 30 remain.
    expectForm(750, 30);
    AnswerNextModal([&](QWidget* pModal) {
        auto* pSheet = qobject_cast<CPropSheet*>(pModal);
        ASSERT_NE(pSheet, nullptr);
        // The highest tone and the lowest speed the sheet accepts, so the form's sliders must
        // reach these ends without clamping them.
        Type(Field(pSheet->m_pageSpeed, Speed::kTone), "1800");
        Type(Field(pSheet->m_pageSpeed, Speed::kWordsPerMinute), "5");
        pSheet->OkButton()->click();
    });
    frame.RouteCommand(QuillonCommand::kEditConfig);
    expectForm(1800, 5);
    // Moving a slider afterwards goes on from there.
    slider(CQuillonView::kPitchSlider)->setValue(1799);
    EXPECT_EQ(label(CQuillonView::kPitchLabel), "Pitch: 1799");
    // The slider writes to the same stored value as the sheet's tone field, so the next sheet
    // would open with 1799.
    EXPECT_EQ(m_store.GetProfileInt("UserSettings", "ToneMHz", 0), 1799);
}

} // namespace

namespace {

using Sound = CPropPageSound;

// The Sound page's choices reach the store on OK, under the "Sound" section; a number
// outside its range is refused with the range in the message and writes nothing; and the
// Save Wave File dialog's "don't ask again" can be taken back here.
TEST_F(PropSheetTest, TheSoundPageStoresItsChoicesAndTakesBackDontAskAgain) {
    // Stored as if the user had ticked "don't ask again", so that the box on the page starts
    // checked and has something to take back.
    m_store.WriteProfileInt("WaveFile", "Remember", 1);
    RunConfig([](CPropSheet& sheet) {
        sheet.SetActivePage(2);
        CPropPageSound& page = sheet.m_pageSound;
        auto* pTiming = qobject_cast<QComboBox*>(page.Control(Sound::kTiming));
        EXPECT_EQ(pTiming->currentText(), "Tutor");
        // The effective speed is off under Tutor timing and the rise time is off until shaped
        // keying is chosen. Both fields come on further down, after those choices are made.
        EXPECT_FALSE(Field(page, Sound::kEffectiveSpeed)->isEnabled());
        EXPECT_FALSE(Field(page, Sound::kRiseTime)->isEnabled());
        EXPECT_EQ(Field(page, Sound::kRiseTime)->text(), "5");
        auto* pRemember = qobject_cast<QCheckBox*>(page.Control(Sound::kRememberWaveFile));
        EXPECT_TRUE(pRemember->isChecked());
        pTiming->setCurrentIndex(1);
        // Qt sends activated only when a user picks an entry, not when code sets the index. The
        // signal is sent by hand here so that the page enables the effective speed.
        emit pTiming->activated(1);
        EXPECT_TRUE(Field(page, Sound::kEffectiveSpeed)->isEnabled());
        Type(Field(page, Sound::kEffectiveSpeed), "10");
        qobject_cast<QCheckBox*>(page.Control(Sound::kShaped))->click();
        EXPECT_TRUE(Field(page, Sound::kRiseTime)->isEnabled());
        Type(Field(page, Sound::kRiseTime), "11");
        // 11 is one above the limit of 10 for the rise time. The sheet must stay open, so that the
        // 4 typed next can be stored by the second OK.
        const QString refused = MessageOf([&] { sheet.OkButton()->click(); });
        EXPECT_TRUE(refused.contains("1") && refused.contains("10")) << refused.toStdString();
        EXPECT_TRUE(sheet.isVisible());
        Type(Field(page, Sound::kRiseTime), "4");
        Type(Field(page, Sound::kLeadIn), "250");
        // Here the index alone is enough: no other control is expected to change, and the stored 1
        // shows that OK takes the choice from the list itself.
        qobject_cast<QComboBox*>(page.Control(Sound::kRecordSource))->setCurrentIndex(1);
        pRemember->click();
        sheet.OkButton()->click();
    });
    const std::pair<const char*, int> kExpected[] = {{"Timing", 1},       {"EffectiveWordRate", 10},
                                                     {"ShapedKeying", 1}, {"RiseTime", 4},
                                                     {"LeadIn", 250},     {"RecordSource", 1}};
    for (const auto& [name, value] : kExpected) {
        SCOPED_TRACE(name);
        EXPECT_EQ(m_store.GetProfileInt("Sound", name, kAbsent), value);
    }
    EXPECT_EQ(m_store.GetProfileInt("WaveFile", "Remember", kAbsent), 0);
    // Reads the same store through the typed settings, which ties entry 1 of the timing list to
    // kStandardTiming. Reordering the list would break that link.
    CQuillonSettings settings(m_store);
    EXPECT_EQ(settings.GetTiming(), CQuillonSettings::kStandardTiming);
    EXPECT_EQ(settings.GetRiseTime(), 4);
}

} // namespace

namespace {

using Band = CPropPageBand;

// A preset fills the Band page and is stored by its number; a value edited by hand makes
// the conditions the learner's own; every refused value is answered with its range and
// the value that turns it off; the seed takes every 64-bit number, as Export Audio prints
// them, and the sheet shows it again.
TEST_F(PropSheetTest, TheBandPageStoresAPresetAndTheLearnersOwnValues) {
    // Larger than 9223372036854775807, the highest signed 64-bit number, so a seed that passes
    // through a signed type on its way to the store or back would not survive.
    constexpr std::uint64_t kSeed = 18110742908648789975u;
    // Several rows sit at an edge. 4000000000 is too large for a 32-bit int but must still be
    // answered with the filter's range, and 18446744073709551616 is one more than an unsigned
    // 64-bit seed can hold.
    const struct {
        int field;
        const char* text;
        const char* message;
    } kRefused[] = {
        {Band::kFilter, "50", "Please enter an integer between 100 and 3000, or 0 for no filter."},
        {Band::kFilter, "4000000000",
         "Please enter an integer between 100 and 3000, or 0 for no "
         "filter."},
        {Band::kSnr, "99999999999", "Please enter an integer between -10 and 30."},
        {Band::kDrift, "51", "Please enter an integer between 0 and 50 (0 for none)."},
        {Band::kSeed, "-1",
         "Please enter a whole number between 0 and 18446744073709551615 (0 "
         "for a fresh draw each time)."},
        {Band::kSeed, "18446744073709551616",
         "Please enter a whole number between 0 and "
         "18446744073709551615 (0 for a fresh draw each "
         "time)."},
        {Band::kSeed, "12ab",
         "Please enter a whole number between 0 and 18446744073709551615 (0 "
         "for a fresh draw each time)."},
    };
    RunConfig([&](CPropSheet& sheet) {
        sheet.SetActivePage(3);
        CPropPageBand& page = sheet.m_pageBand;
        auto* pPreset = qobject_cast<QComboBox*>(page.Control(Band::kPreset));
        EXPECT_EQ(pPreset->currentText(), "Clean");
        EXPECT_FALSE(Field(page, Band::kSnr)->isEnabled());
        pPreset->setCurrentIndex(2);
        // Sent by hand, as on the Sound page, so that the page fills its fields from the chosen
        // preset.
        emit pPreset->activated(2);
        EXPECT_EQ(pPreset->currentText(), "Noisy band");
        EXPECT_TRUE(Field(page, Band::kSnr)->isEnabled());
        const std::optional<SBandConditions> noisy = SBandConditions::Preset("Noisy band");
        ASSERT_TRUE(noisy);
        // The preset holds its ratio as a floating-point number while the field shows whole ones,
        // so the expected text is rounded first.
        EXPECT_EQ(Field(page, Band::kSnr)->text(), QString::number(std::lround(noisy->dSnrDb)));
        Type(Field(page, Band::kFilter), "400");
        // Typing into any one field of a preset is not tested here; the filter alone shows that an
        // edit moves the list to Custom by itself.
        EXPECT_EQ(pPreset->currentText(), "Custom");
        for (const auto& c : kRefused) {
            SCOPED_TRACE(c.text);
            QLineEdit* pField = Field(page, c.field);
            const QString before = pField->text();
            Type(pField, c.text);
            EXPECT_EQ(MessageOf([&] { sheet.OkButton()->click(); }), c.message);
            EXPECT_TRUE(sheet.isVisible());
            // Puts the accepted text back, so that the next row is refused for its own field and
            // the final OK can go through.
            Type(pField, before);
        }
        Type(Field(page, Band::kSeed), QString::number(kSeed));
        sheet.OkButton()->click();
    });
    CQuillonSettings settings(m_store);
    // Custom is stored by its own number, so the hand-made values have to be stored too: the 400
    // checked below cannot come from a preset's number.
    EXPECT_EQ(m_store.GetProfileInt("Band", "Preset", kAbsent), CQuillonSettings::kCustomBand);
    EXPECT_EQ(settings.GetBandName(), "Custom");
    const SBandConditions band = settings.GetBand();
    EXPECT_TRUE(band.bEnabled);
    EXPECT_EQ(band.nFilterHz, 400);
    // Stops the test if no seed is set, because reading an empty optional on the next line would
    // be undefined behaviour.
    ASSERT_TRUE(band.seed);
    EXPECT_EQ(*band.seed, kSeed);
    // Validate answers with a text that is empty when the conditions are acceptable, and a failure
    // prints that text.
    EXPECT_TRUE(SBandConditions::Validate(band).empty()) << SBandConditions::Validate(band);
    RunConfig([&](CPropSheet& sheet) {
        // The sheet is opened again on the same store, so the seed has made the full trip from
        // typed text to store and back to text.
        EXPECT_EQ(Field(sheet.m_pageBand, Band::kSeed)->text(), QString::number(kSeed));
        sheet.CancelButton()->click();
    });
}

// A seed stored by an older version, as a small number, reads as the same seed.
TEST(BandSeedTest, StoredSeedsReadAsTheNumbersTheyAre) {
    // Needs no sheet, so it works on a store of its own instead of using the fixture.
    CMemorySettingsStore store;
    CQuillonSettings settings(store);
    EXPECT_EQ(settings.GetBandSeed(), 0u);
    store.WriteProfileInt("Band", "Seed", 77);
    EXPECT_EQ(settings.GetBandSeed(), 77u);
    // A negative number, a word, one more than the largest seed and an empty text all read as 0,
    // the value the Band page describes as a fresh draw each time.
    for (const char* spoilt : {"-5", "seven", "18446744073709551616", ""}) {
        SCOPED_TRACE(spoilt);
        store.WriteProfileString("Band", "Seed", spoilt);
        EXPECT_EQ(settings.GetBandSeed(), 0u);
    }
    settings.SetBandSeed(18446744073709551615u);
    // The largest seed must come back exactly, though one more is turned into 0 above.
    EXPECT_EQ(settings.GetBandSeed(), 18446744073709551615u);
}

} // namespace

namespace {

using Key = CPropPageKey;

// Gives null when the id does not belong to a list; the callers use the result directly.
QComboBox* KeyCombo(CPropSheet& sheet, int id) {
    return qobject_cast<QComboBox*>(sheet.m_pageKey.Control(id));
}

// The texts of a list, one a line, for messages that read.
std::string Items(QComboBox* pCombo) {
    QStringList items;
    for (int i = 0; i < pCombo->count(); ++i)
        items << pCombo->itemText(i);
    return items.join('\n').toStdString();
}

// Joins the expected entries in the same way as Items, so a comparison covers number, order and
// text of the entries at once.
std::string Lines(const QStringList& lines) {
    return lines.join('\n').toStdString();
}

// Picks an entry as a user would. The index is set first so that a handler for activated that
// reads the list finds the new choice, and the signal is sent by hand because setting the index
// does not send it.
void Choose(QComboBox* pCombo, int index) {
    pCombo->setCurrentIndex(index);
    emit pCombo->activated(index);
}

// Works for radio buttons and check boxes alike, since both derive from QAbstractButton.
bool IsChecked(CPropSheet& sheet, int id) {
    return qobject_cast<QAbstractButton*>(sheet.m_pageKey.Control(id))->isChecked();
}

// The Key page shows what is stored, offers the ports listed and keeps a chosen port that
// is not plugged in now; OK stores the choices under "Key".
TEST_F(PropSheetTest, TheKeyPageShowsAndStoresTheKeyAndTheKeyer) {
    // Every stored value differs from the default the page falls back on, so a page that ignored
    // the store would be noticed: input 1 is MIDI and keyer mode 3 is Ultimatic.
    m_store.WriteProfileInt("Key", "Input", 1);
    m_store.WriteProfileString("Key", "MidiPort", "Gone:Port 1");
    m_store.WriteProfileInt("Key", "PaddleSwap", 1);
    m_store.WriteProfileInt("Key", "KeyerMode", 3);
    m_store.WriteProfileInt("Key", "Weight", 60);
    m_store.WriteProfileString("Key", "DahDitRatio", "3.5");
    RunConfig([](CPropSheet& sheet) {
        sheet.SetActivePage(4);
        CPropPageKey& page = sheet.m_pageKey;
        // Replaces the lists with fixed names, so the result does not depend on what is plugged in
        // where the test runs. The empty second list stands for no serial device.
        page.SetPorts({"USB Keyer:USB Keyer MIDI 1", "Midi Through:Midi Through Port-0"}, {});
        EXPECT_EQ(Items(KeyCombo(sheet, Key::kMidiPort)),
                  Lines({"Gone:Port 1 (not found)", "USB Keyer:USB Keyer MIDI 1",
                         "Midi Through:Midi Through Port-0"}));
        // The missing port comes first and stays selected. Otherwise opening the sheet and
        // pressing OK would quietly change the stored port to another one.
        EXPECT_EQ(KeyCombo(sheet, Key::kMidiPort)->currentIndex(), 0);
        EXPECT_EQ(Items(KeyCombo(sheet, Key::kSerialDevice)), "(none found)");
        EXPECT_TRUE(IsChecked(sheet, Key::kMidi));
        EXPECT_FALSE(IsChecked(sheet, Key::kKeyboard));
        EXPECT_TRUE(IsChecked(sheet, Key::kPaddleSwap));
        EXPECT_EQ(KeyCombo(sheet, Key::kKeyerMode)->currentText(), "Ultimatic");
        EXPECT_EQ(Field(page, Key::kWeight)->text(), "60");
        EXPECT_EQ(Field(page, Key::kRatio)->text(), "3.5");
        // Only the list that belongs to the selected input is enabled; choosing the serial input
        // further down swaps the two.
        EXPECT_TRUE(KeyCombo(sheet, Key::kMidiPort)->isEnabled());
        EXPECT_FALSE(KeyCombo(sheet, Key::kSerialDevice)->isEnabled());

        // A straight key has no paddles to swap and its hand makes the timing.
        Choose(KeyCombo(sheet, Key::kKeyerMode), CQuillonSettings::kStraightKeyer);
        for (int id : {int(Key::kPaddleSwap), int(Key::kWeight), int(Key::kRatio)})
            EXPECT_FALSE(page.Control(id)->isEnabled()) << id;
        Choose(KeyCombo(sheet, Key::kKeyerMode), CQuillonSettings::kIambicAKeyer);
        // Leaving the straight key switches the timing fields on again, which the typing further
        // down depends on.
        EXPECT_TRUE(Field(page, Key::kWeight)->isEnabled());

        // Index 0 is still the missing port, so 1 is the USB keyer.
        Choose(KeyCombo(sheet, Key::kMidiPort), 1);
        // Listed again, the choice shown stays and the one left is no longer offered.
        page.SetPorts({"USB Keyer:USB Keyer MIDI 1"}, {"/dev/ttyUSB0", "/dev/ttyS0"});
        EXPECT_EQ(Items(KeyCombo(sheet, Key::kMidiPort)), "USB Keyer:USB Keyer MIDI 1");
        EXPECT_EQ(KeyCombo(sheet, Key::kKeyerMode)->currentText(), "Iambic A");
        qobject_cast<QAbstractButton*>(page.Control(Key::kSerial))->click();
        EXPECT_TRUE(KeyCombo(sheet, Key::kSerialDevice)->isEnabled());
        EXPECT_FALSE(KeyCombo(sheet, Key::kMidiPort)->isEnabled());
        // Index 1 is the second device, /dev/ttyS0. The "(none found)" entry must have gone when
        // devices were listed, or the index would point at the wrong one.
        Choose(KeyCombo(sheet, Key::kSerialDevice), 1);
        Type(Field(page, Key::kWeight), "30");
        // A decimal comma and blanks around the number are accepted, but the store gets the plain
        // form "2.75".
        Type(Field(page, Key::kRatio), " 2,75 ");
        EXPECT_TRUE(sheet.ApplyButton()->isEnabled());
        sheet.OkButton()->click();
    });
    CQuillonSettings settings(m_store);
    EXPECT_EQ(settings.GetKeyInput(), CQuillonSettings::kSerialInput);
    // The MIDI port chosen earlier is stored although the input is now serial, so switching back
    // later does not lose it.
    EXPECT_EQ(settings.GetMidiKeyPort(), "USB Keyer:USB Keyer MIDI 1");
    EXPECT_EQ(settings.GetSerialKeyDevice(), "/dev/ttyS0");
    EXPECT_TRUE(settings.GetPaddleSwap());
    EXPECT_EQ(settings.GetKeyerMode(), CQuillonSettings::kIambicAKeyer);
    EXPECT_EQ(settings.GetKeyWeight(), 30);
    EXPECT_EQ(m_store.GetProfileString("Key", "DahDitRatio", ""), "2.75");
}

// Values no keyer takes are refused with their range and nothing is written; stored
// values out of range show, and are stored again, as their defaults; Reset to Defaults
// brings the keyer back and leaves the input as it is.
TEST_F(PropSheetTest, TheKeyPageRefusesAndReplacesValuesOutOfRange) {
    // The weights are one step outside 25 to 75. The ratios 1.99 and 4.6 lie just past 2.0 and
    // 4.5, and text that is no number gets the same message as a ratio out of range, unlike the
    // weight, which has a message of its own for that.
    const struct {
        int field;
        const char* text;
        const char* message;
    } kRefused[] = {
        {Key::kWeight, "24", "Please enter an integer between 25 and 75."},
        {Key::kWeight, "76", "Please enter an integer between 25 and 75."},
        {Key::kWeight, "heavy", "Please enter an integer."},
        {Key::kRatio, "1.99", "Please enter a number between 2.0 and 4.5."},
        {Key::kRatio, "4.6", "Please enter a number between 2.0 and 4.5."},
        {Key::kRatio, "3:1", "Please enter a number between 2.0 and 4.5."},
        {Key::kRatio, "", "Please enter a number between 2.0 and 4.5."},
    };
    m_store.WriteProfileInt("Key", "Input", 7);
    m_store.WriteProfileInt("Key", "PaddleSwap", 3);
    m_store.WriteProfileInt("Key", "KeyerMode", 9);
    m_store.WriteProfileInt("Key", "Weight", 99);
    m_store.WriteProfileString("Key", "DahDitRatio", "12");
    RunConfig([&](CPropSheet& sheet) {
        sheet.SetActivePage(4);
        CPropPageKey& page = sheet.m_pageKey;
        // Each bad value is replaced by itself: keyboard input, paddles not swapped, Iambic B,
        // weight 50 and ratio 3.0.
        EXPECT_TRUE(IsChecked(sheet, Key::kKeyboard));
        EXPECT_FALSE(IsChecked(sheet, Key::kPaddleSwap));
        EXPECT_EQ(KeyCombo(sheet, Key::kKeyerMode)->currentText(), "Iambic B");
        EXPECT_EQ(Field(page, Key::kWeight)->text(), "50");
        EXPECT_EQ(Field(page, Key::kRatio)->text(), "3.0");
        for (const auto& c : kRefused) {
            SCOPED_TRACE(c.text);
            QLineEdit* pField = Field(page, c.field);
            const QString before = pField->text();
            Type(pField, c.text);
            EXPECT_EQ(MessageOf([&] { sheet.OkButton()->click(); }), c.message);
            EXPECT_TRUE(sheet.isVisible());
            // Changing the page runs the same check as OK, so a refused value also keeps the sheet
            // on page 4.
            EXPECT_EQ(MessageOf([&] { sheet.SetActivePage(0); }), c.message);
            EXPECT_EQ(sheet.GetActiveIndex(), 4);
            Type(pField, before);
        }
        // The store still holds the 99 from the start. Had a refused OK written anything, the 50
        // shown on the page would be here.
        EXPECT_EQ(m_store.GetProfileInt("Key", "Weight", kAbsent), 99);
        // A straight key's fields are off, and what they hold is not asked about.
        Type(Field(page, Key::kWeight), "99");
        // The order matters: the weight is typed while its field is enabled, because a disabled
        // field takes no keystrokes. Choosing the straight key afterwards makes the sheet accept
        // the 99 left in it.
        Choose(KeyCombo(sheet, Key::kKeyerMode), CQuillonSettings::kStraightKeyer);
        sheet.SetActivePage(0);
        EXPECT_EQ(sheet.GetActiveIndex(), 0);
        sheet.SetActivePage(4);
        qobject_cast<QAbstractButton*>(page.Control(Key::kMidi))->click();
        // The weight still holds the 99 typed before, so the keyer that uses it is chosen first to
        // enable the field, and then a valid value replaces it.
        Choose(KeyCombo(sheet, Key::kKeyerMode), CQuillonSettings::kBugKeyer);
        Type(Field(page, Key::kWeight), "70");
        Type(Field(page, Key::kRatio), "4");
        qobject_cast<QAbstractButton*>(page.Control(Key::kReset))->click();
        // MIDI was chosen before the reset and is still checked, while mode, weight and ratio have
        // gone back to their defaults.
        EXPECT_TRUE(IsChecked(sheet, Key::kMidi));
        EXPECT_EQ(KeyCombo(sheet, Key::kKeyerMode)->currentText(), "Iambic B");
        EXPECT_EQ(Field(page, Key::kWeight)->text(), "50");
        EXPECT_EQ(Field(page, Key::kRatio)->text(), "3.0");
        qobject_cast<QAbstractButton*>(page.Control(Key::kKeyboard))->click();
        sheet.OkButton()->click();
    });
    // Input 0 is the keyboard, chosen after the reset, and keyer mode 2 is Iambic B. The
    // out-of-range numbers written at the start are gone from the store.
    const std::pair<const char*, int> kExpected[] = {
        {"Input", 0}, {"PaddleSwap", 0}, {"KeyerMode", 2}, {"Weight", 50}};
    for (const auto& [name, value] : kExpected)
        EXPECT_EQ(m_store.GetProfileInt("Key", name, kAbsent), value) << name;
    EXPECT_EQ(m_store.GetProfileString("Key", "DahDitRatio", ""), "3.0");
}

// Every control of the page is named for a screen reader and every field has its label;
// the lists hold this machine's ports, or say that none was found.
TEST_F(PropSheetTest, TheKeyPagesControlsAreNamedAndLabelled) {
    RunConfig([](CPropSheet& sheet) {
        sheet.SetActivePage(4);
        CPropPageKey& page = sheet.m_pageKey;
        // Walks the ids by number, so the controls from kKeyboard to kReset must have ids without
        // gaps. A control added between them is covered here and needs an accessible name.
        for (int id = Key::kKeyboard; id <= Key::kReset; ++id) {
            QWidget* pControl = page.Control(id);
            ASSERT_NE(pControl, nullptr) << id;
            EXPECT_FALSE(pControl->accessibleName().isEmpty()) << id;
        }
        QList<QWidget*> labelled;
        for (QLabel* pLabel : page.findChildren<QLabel*>()) {
            // A label's buddy is the control it describes. One without a buddy fails here, and the
            // loop after this checks the other direction, that each list and field has a label.
            EXPECT_NE(pLabel->buddy(), nullptr) << pLabel->text().toStdString();
            labelled << pLabel->buddy();
        }
        for (int id : {int(Key::kMidiPort), int(Key::kSerialDevice), int(Key::kKeyerMode),
                       int(Key::kWeight), int(Key::kRatio)})
            EXPECT_TRUE(labelled.contains(page.Control(id))) << id;
        // SetPorts is not called in this test, so the lists come from the machine it runs on and
        // their texts cannot be fixed in advance. What holds either way is that a list has at
        // least one entry.
        for (int id : {int(Key::kMidiPort), int(Key::kSerialDevice)}) {
            QComboBox* pCombo = KeyCombo(sheet, id);
            ASSERT_GE(pCombo->count(), 1) << id;
            // A first entry without data is the placeholder for an empty list. It must then be the
            // sole entry, as Items returns all of them.
            if (pCombo->itemData(0).toString().isEmpty()) {
                EXPECT_EQ(Items(pCombo), "(none found)") << id;
            }
        }
        qobject_cast<QAbstractButton*>(page.Control(Key::kRefresh))->click();
        // After a refresh the list still has an entry, be it a device or the placeholder.
        EXPECT_GE(KeyCombo(sheet, Key::kSerialDevice)->count(), 1);
        sheet.CancelButton()->click();
    });
    // Neither the refresh nor opening the page writes anything: after Cancel the input is still
    // absent from the store.
    EXPECT_EQ(m_store.GetProfileInt("Key", "Input", kAbsent), kAbsent);
}

} // namespace
