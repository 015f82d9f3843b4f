/*
 * Tests the commands that choose practice characters and fill the text with random groups or call
 * signs. A test starts the form, sets buttons and fields by hand, sends a command to the view, and
 * then compares the places that have to agree: the buttons, the document's settings, the profile
 * store, and the text and code boxes. Refused commands are checked the other way round, by what
 * they leave untouched. An event filter records the progress bar while a command runs, since its
 * steps are over by the time the command returns.
 */
#include "app/form/QuillonView.h"

#include "FormFixture.h"
#include "TestSupport.h"
#include "app/MainFrame.h"
#include "app/common/CommandIds.h"
#include "app/document/QuillonDoc.h"
#include "controls/ProgressCtrlST.h"
#include "fakes/FakeAudioOutput.h"
#include "model/CodeTable.h"
#include "settings/MemorySettingsStore.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QChildEvent>
#include <QLineEdit>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <set>

namespace {

using V = CQuillonView;
using namespace QuillonCommand;

constexpr const char* kEmptySelection = "Please select some characters to use in the generation.";

// The tutor window with its form after the first update, on a store of its own.
class GeneratorCommandsTest : public FormFixture {
protected:
    // Hides the fixture's Start so that tests need not name the message mode. Table tests call it
    // again for each case.
    CQuillonView& Start() { return FormFixture::Start(EStartMessages::kForget); }
    QAbstractButton* Button(char ch) { return View().CharacterButton(ch); }
    // The characters whose buttons are on, in row order, and those stored as on.
    std::string Shown() {
        std::string on;
        for (const SCodeRow& row : CCodeTable::Rows())
            on += Button(row.chCharacter)->isChecked() ? std::string(1, row.chCharacter) : "";
        return on;
    }
    // Walks the same rows as Shown, so the two strings can be compared directly; a difference
    // means that buttons and settings have come apart.
    std::string Stored() {
        std::string on;
        for (const SCodeRow& row : CCodeTable::Rows())
            on += m_document.Settings().GetLetter(row.chCharacter) ? std::string(1, row.chCharacter)
                                                                   : "";
        return on;
    }
    // Sets every button, so characters not listed are switched off and an empty string clears the
    // selection. Only the buttons change here; the settings follow when a command stores them.
    void Select(const std::string& characters) {
        for (const SCodeRow& row : CCodeTable::Rows())
            Button(row.chCharacter)
                ->setChecked(characters.find(row.chCharacter) != std::string::npos);
    }
    void Type(int id, const QString& text) {
        qobject_cast<QLineEdit*>(View().Control(id))->setText(text);
    }
    QString BoxText() { return View().TextBox()->toPlainText(); }
    // The default of -1 tells a value that was never written from a stored 0.
    int StoredInt(const char* section, const char* name) {
        return m_store.GetProfileInt(section, name, -1);
    }
};

TEST_F(GeneratorCommandsTest, LetterFiltersSelectOnlyTheirLettersWithEitherSpacing) {
    // Letters split by their first tone: A is ".-" and goes with the dits, N is "-." and goes with
    // the dahs. Each letter is in exactly one of the two strings, 13 in each.
    const std::string dits = "AEFHIJLPRSUVW", dahs = "BCDGKMNOQTXYZ";
    // The dit and dah filters give the same letters with either spacing, but the tone filters
    // depend on it. kOneTone selects the two-tone letters AIMN with DblSpace 0 and the one-tone
    // letters ET with 1. kFourTones selects nothing with 0, since no letter has five tones.
    const struct {
        int command;
        std::string single;
        std::string doubled;
    } kCases[] = {
        {kDitCharacters, dits, dits},
        {kDahCharacters, dahs, dahs},
        {kOneTone, "AIMN", "ET"},
        {kTwoTones, "DGKORSUW", "AIMN"},
        {kThreeTones, "BCFHJLPQVXYZ", "DGKORSUW"},
        {kFourTones, "", "BCFHJLPQVXYZ"},
    };
    CQuillonView& view = Start();
    for (int doubleSpace : {0, 1}) {
        m_document.Settings().SetDblSpace(doubleSpace);
        for (const auto& c : kCases) {
            SCOPED_TRACE(std::to_string(c.command) + " with DblSpace " +
                         std::to_string(doubleSpace));
            // Starting with everything on makes the checks count: the filter has to switch buttons
            // off and bring both flags down from 1.
            view.OnCommand(kRandomAllOn);
            view.OnCommand(c.command);
            const std::string& expected = doubleSpace ? c.doubled : c.single;
            EXPECT_EQ(Shown(), expected); // digits and punctuation switched off too
            EXPECT_EQ(Stored(), expected);
            EXPECT_EQ(view.m_bNumbersToggle, 0);
            EXPECT_EQ(view.m_bProSignsToggle, 0);
            EXPECT_EQ(StoredInt("UserSettings", "NumTog"), 0);
            EXPECT_EQ(StoredInt("UserSettings", "RanProSnTog"), 0);
        }
    }
}

TEST_F(GeneratorCommandsTest, AllOnAndAllOffSwitchEveryButtonAndBothFlags) {
    CQuillonView& view = Start();
    // A mixed start, with one letter, one digit and one sign on, so that neither command finds its
    // work already done.
    Select("Q7?");
    view.OnCommand(kRandomAllOn);
    // 26 letters, 10 digits and 22 signs.
    EXPECT_EQ(Shown().size(), 58u);
    EXPECT_EQ(Stored().size(), 58u);
    EXPECT_EQ(StoredInt("UserSettings", "NumTog"), 1);
    EXPECT_EQ(StoredInt("UserSettings", "RanProSnTog"), 1);
    // The menu actions take their check marks from the view only when the states are updated, so
    // this must come before they are read.
    m_pFrame->UpdateCommandStates();
    EXPECT_TRUE(m_pFrame->Action(kNumbersToggle)->isChecked());
    EXPECT_TRUE(m_pFrame->Action(kProSignsToggle)->isChecked());
    view.OnCommand(kRandomAllOff);
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Stored(), "");
    EXPECT_EQ(StoredInt("UserSettings", "NumTog"), 0);
    EXPECT_EQ(StoredInt("UserSettings", "RanProSnTog"), 0);
    m_pFrame->UpdateCommandStates();
    EXPECT_FALSE(m_pFrame->Action(kNumbersToggle)->isChecked());
}

// A toggle sets its whole group to its new flag, whatever the buttons showed.
TEST_F(GeneratorCommandsTest, TogglesSetTheirWholeGroupFromTheFlag) {
    // The hand-made selection includes the letter K, which neither toggle may touch, and only part
    // of the group, so a toggle that flipped buttons one by one would be caught.
    const struct {
        int command;
        const char* flagName;
        const char* byHand; // a letter and part of the group switched on by hand
        std::string group;
    } kCases[] = {
        {kNumbersToggle, "NumTog", "K37", "0123456789"},
        {kProSignsToggle, "RanProSnTog", "K?/", "\"#+&=/-@_^%();*!$:'?,."},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.flagName);
        CQuillonView& view = Start();
        Select(c.byHand);
        view.OnCommand(c.command);
        // Built in row order because Shown reports in that order; K comes first since the letter
        // rows precede both groups.
        std::string expected = "K";
        for (const SCodeRow& row : CCodeTable::Rows())
            expected += c.group.find(row.chCharacter) != std::string::npos
                            ? std::string(1, row.chCharacter)
                            : "";
        EXPECT_EQ(Shown(), expected);
        EXPECT_EQ(Stored(), expected);
        EXPECT_EQ(StoredInt("UserSettings", c.flagName), 1);
        m_pFrame->UpdateCommandStates();
        EXPECT_TRUE(m_pFrame->Action(c.command)->isChecked());
        // With the flag at 1 a group switched partly off by hand goes off as a whole.
        Button(c.group[3])->setChecked(false);
        // The button just switched off is "3" in the number group and "&" in the sign group.
        // Although the group is now incomplete, the flag goes from 1 to 0 and so clears the rest.
        view.OnCommand(c.command);
        EXPECT_EQ(Shown(), "K");
        EXPECT_EQ(Stored(), "K");
        EXPECT_EQ(StoredInt("UserSettings", c.flagName), 0);
    }
}

TEST_F(GeneratorCommandsTest, DoubleSpaceChangesTheNextTranslationOnly) {
    CQuillonView& view = Start();
    Select("E");
    view.OnCommand(kDoubleSpace);
    EXPECT_EQ(view.m_bDoubleSpace, 1);
    EXPECT_EQ(StoredInt("UserSettings", "DblSpace"), 1);
    EXPECT_EQ(Stored(), ""); // the selection is not stored by this command
    view.TextBox()->setPlainText("EE");
    view.OnTextToMorse();
    // With double spacing each E becomes a dit with a blank on both sides, so two of them have two
    // blanks between their dits.
    EXPECT_EQ(view.CodeBox()->toPlainText(), " .  . ");
    m_pFrame->UpdateCommandStates();
    EXPECT_TRUE(m_pFrame->Action(kDoubleSpace)->isChecked());
    // The same command flips the flag back, so the stored value returns to 0.
    view.OnCommand(kDoubleSpace);
    EXPECT_EQ(StoredInt("UserSettings", "DblSpace"), 0);
}

TEST_F(GeneratorCommandsTest, RandomFillsTheTextWithGroupsOfTheWordSize) {
    // shortest and longest are the lengths that must both occur. For size 0 that relies on 300
    // draws being enough to give at least one blank and one character.
    const struct {
        const char* size;
        const char* selection;
        std::size_t shortest;
        std::size_t longest;
    } kCases[] = {
        {"5", "AB7.", 5, 5},
        {"1", "E", 1, 1},
        {"0", "E", 0, 1}, // single characters and lone blanks
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::string("size ") + c.size);
        CQuillonView& view = Start();
        Select(c.selection);
        Type(V::kWordCount, "300");
        Type(V::kWordSize, c.size);
        view.OnCommand(V::kRandom);
        const std::vector<std::string> words = PracticeWords(view.m_strText);
        ASSERT_EQ(words.size(), 300u);
        std::set<std::size_t> lengths;
        for (const std::string& word : words) {
            lengths.insert(word.size());
            // An empty word passes as well, which the size 0 case needs.
            EXPECT_EQ(word.find_first_not_of(c.selection), std::string::npos) << word;
        }
        // A std::set is ordered, so its first and last elements are the extremes. The word count
        // asserted above guarantees that it is not empty.
        EXPECT_EQ(*lengths.begin(), c.shortest);
        EXPECT_EQ(*lengths.rbegin(), c.longest);
        // With one possible character and size 1 nothing is left to chance, so the exact text can
        // be checked: 300 times "E ", with a blank after the last group too.
        if (std::string(c.size) == "1") {
            std::string groupsOfE;
            for (int i = 0; i < 300; ++i)
                groupsOfE += "E ";
            EXPECT_EQ(view.m_strText, groupsOfE);
        }
        EXPECT_EQ(BoxText().toStdString(), view.m_strText);
        EXPECT_EQ(view.CodeBox()->toPlainText().toStdString(),
                  m_document.TranslateText(view.m_strText));
        EXPECT_EQ(StoredInt("Settings", "RandomWordCount"), 300);
        EXPECT_EQ(StoredInt("Settings", "RandomWordSize"), std::stoi(c.size));
        EXPECT_EQ(Stored(), Shown()); // the selection made by hand is stored
        EXPECT_TRUE(FormMessages().isEmpty());
    }
}

// What each new status-bar progress bar went through: its range and fill picture at
// its first step, and the positions it took.
class CProgressWatch : public QObject {
public:
    // nMaximum stays at -1 for a bar that was shown but never stepped.
    struct SBar {
        int nMaximum = -1;
        QSize bitmapSize;
        std::vector<int> positions;
    };
    // One entry for each bar, in the order they appeared.
    std::vector<SBar> m_bars;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        // Sent to the status pane once a new bar, fully built, is shown.
        if (pEvent->type() == QEvent::ChildPolished) {
            // ChildPolished is one of the event types Qt delivers as a QChildEvent, which makes
            // the static cast valid.
            auto* pChild = static_cast<QChildEvent*>(pEvent)->child();
            if (auto* pBar = dynamic_cast<CProgressCtrlST*>(pChild)) {
                // The slot keeps an index rather than a reference, because a later bar can make
                // the vector reallocate and leave a reference dangling.
                const std::size_t index = m_bars.size();
                m_bars.emplace_back();
                connect(pBar, &QProgressBar::valueChanged, this, [this, pBar, index](int value) {
                    SBar& bar = m_bars[index];
                    // Range and picture are read at the first step rather than when the bar
                    // appears, so that they may still be set in between.
                    if (bar.positions.empty()) {
                        bar.nMaximum = pBar->maximum();
                        bar.bitmapSize = pBar->GetBitmap().size();
                    }
                    bar.positions.push_back(value);
                });
            }
        }
        // The base class returns false, so the pane still receives the event.
        return QObject::eventFilter(pWatched, pEvent);
    }
};

TEST_F(GeneratorCommandsTest, RandomStepsItsOwnProgressBarOncePerGroup) {
    CQuillonView& view = Start();
    Select("T");
    Type(V::kWordCount, "40");
    CProgressWatch watch;
    // The bar does not exist yet, so the filter goes on the pane that will hold it, and has to be
    // there before the command runs.
    m_pFrame->StatusPane(1)->installEventFilter(&watch);
    view.OnCommand(V::kRandom);
    ASSERT_FALSE(watch.m_bars.empty());
    const CProgressWatch::SBar& bar = watch.m_bars.front();
    EXPECT_EQ(bar.nMaximum, 40);
    EXPECT_EQ(bar.bitmapSize, QSize(11, 18));
    std::vector<int> expected;
    for (int i = 1; i <= 40; ++i)
        expected.push_back(i);
    // After the steps 1 to 40 the bar is set back to 0, which makes 41 positions. QProgressBar
    // signals only changes of value, so a step that repeated a position would not be listed.
    expected.push_back(0);
    EXPECT_EQ(bar.positions, expected);
    EXPECT_EQ(m_pFrame->GetStatusProgress()->GetPos(), 0);
}

TEST_F(GeneratorCommandsTest, NothingSelectedShowsTheMessageAndGeneratesNothing) {
    CQuillonView& view = Start();
    Select("");
    view.TextBox()->setPlainText("OLD TEXT");
    // Taken after the text is set, so that it holds the code that belongs to the old text.
    const QString code = view.CodeBox()->toPlainText();
    Type(V::kWordCount, "33");
    view.OnCommand(V::kRandom);
    EXPECT_EQ(FormMessages(), QStringList{kEmptySelection});
    // The view's own text is emptied although the box keeps showing the old one.
    EXPECT_EQ(view.m_strText, "");
    EXPECT_EQ(BoxText(), "OLD TEXT"); // the form is not refreshed
    EXPECT_EQ(view.CodeBox()->toPlainText(), code);
    // The fields are read and stored before the selection is checked, so the new count is kept
    // even though nothing is generated.
    EXPECT_EQ(StoredInt("Settings", "RandomWordCount"), 33);
    // An early return must not leave a wait cursor behind.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(GeneratorCommandsTest, RandomWhilePlayingChangesNothing) {
    // Set before Start so that the form is created with the fake output.
    UseFakeOutput(1.0);
    CQuillonView& view = Start();
    Select("ABC");
    view.TextBox()->setPlainText(QString(30, 'S'));
    view.OnListen();
    ASSERT_TRUE(view.IsPlaying());
    // A count that differs from the form's own, so that storing it by mistake would show below.
    Type(V::kWordCount, "7");
    view.OnCommand(V::kRandom);
    EXPECT_EQ(BoxText(), QString(30, 'S'));
    EXPECT_EQ(view.m_strText, std::string(30, 'S'));
    // Still -1, so the command gave up before it stored anything, unlike the case with no
    // selection.
    EXPECT_EQ(StoredInt("Settings", "RandomWordCount"), -1);
    EXPECT_EQ(Stored(), "");
    EXPECT_TRUE(FormMessages().isEmpty());
    view.OnListen(); // stop
    EXPECT_FALSE(view.IsPlaying());
}

TEST_F(GeneratorCommandsTest, CallSignsFillTheTextWithoutASelection) {
    CQuillonView& view = Start();
    // Call signs do not draw on the selected characters, so an empty selection must bring no
    // message here.
    Select("");
    Type(V::kWordCount, "200");
    view.OnCommand(kCallSigns);
    EXPECT_TRUE(FormMessages().isEmpty());
    const std::vector<std::string> signs = PracticeWords(view.m_strText);
    ASSERT_EQ(signs.size(), 200u);
    // Each sign is searched for inside every earlier one, so a repeat fails, and so does a sign
    // that forms part of an earlier, longer one. For 200 signs that makes 19900 comparisons.
    for (std::size_t i = 0; i < signs.size(); ++i) {
        EXPECT_TRUE(IsCallSignShape(CallSignShape(signs[i]))) << signs[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_EQ(signs[j].find(signs[i]), std::string::npos) << signs[i];
    }
    EXPECT_EQ(BoxText().toStdString(), view.m_strText);
    EXPECT_EQ(view.CodeBox()->toPlainText().toStdString(),
              m_document.TranslateText(view.m_strText));
    EXPECT_EQ(StoredInt("Settings", "RandomWordCount"), 200);
    EXPECT_EQ(m_pFrame->GetStatusProgress()->GetPos(), 0);
}

// A count outside the form's range gets the range message once and stops the command,
// with the text and the stored values as they were; a word size that would make the
// groups too long together is cut.
TEST_F(GeneratorCommandsTest, CountsAndSizesOutOfRangeAreToldOnceAndBounded) {
    // The accepted rows show the bound on count times size: 10000 groups are cut to 20 characters
    // and 40 groups to 5000, both 200000 in total. The count of 10000 is itself still allowed. In
    // refused rows the last two numbers are not used.
    const struct {
        int command;
        const char* count;
        const char* size;
        bool refused;
        int words;
        int wordSize;
    } kCases[] = {
        {V::kRandom, "0", "1", true, 0, 0},
        {kCallSigns, "0", "1", true, 0, 0},
        {V::kRandom, "2000000000", "1", true, 0, 0},
        {kCallSigns, "2000000000", "1", true, 0, 0},
        {V::kRandom, "10000", "2000000000", false, 10000, 20},
        {V::kRandom, "40", "900000", false, 40, 5000},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(std::to_string(c.command) + " " + c.count + " of " + c.size);
        CQuillonView& view = Start();
        Select("E");
        Type(V::kWordCount, c.count);
        Type(V::kWordSize, c.size);
        // Cases run on the same store, so an earlier one may have left values there; the check is
        // against what was stored just before the command.
        const QString before = BoxText();
        const int storedCount = StoredInt("Settings", "RandomWordCount");
        const int storedSize = StoredInt("Settings", "RandomWordSize");
        view.OnCommand(c.command);
        // Said once, however many exchanges the command makes afterwards.
        EXPECT_EQ(FormMessages(), c.refused ? QStringList{"Please enter an integer "
                                                          "between 1 and 10000."}
                                            : QStringList{});
        if (c.refused) {
            EXPECT_EQ(BoxText(), before);
            // The refused entry stays in the field as typed, while the view's member keeps its
            // earlier 20.
            EXPECT_EQ(qobject_cast<QLineEdit*>(view.Control(V::kWordCount))->text(), c.count);
            EXPECT_EQ(view.m_nWordCount, 20);
            EXPECT_EQ(StoredInt("Settings", "RandomWordCount"), storedCount);
            EXPECT_EQ(StoredInt("Settings", "RandomWordSize"), storedSize);
            continue;
        }
        const std::vector<std::string> words = PracticeWords(view.m_strText);
        EXPECT_EQ(words.size(), std::size_t(c.words));
        // The size check above does not stop the test, so front() needs its own guard against an
        // empty list.
        if (c.command == V::kRandom && !words.empty()) {
            EXPECT_EQ(words.front().size(), std::size_t(c.wordSize));
        }
        EXPECT_EQ(qobject_cast<QLineEdit*>(view.Control(V::kWordCount))->text().toInt(), c.words);
        // The size that was cut is written back to the field and stored, so the form shows what
        // was really used.
        EXPECT_EQ(qobject_cast<QLineEdit*>(view.Control(V::kWordSize))->text().toInt(), c.wordSize);
        EXPECT_EQ(StoredInt("Settings", "RandomWordCount"), c.words);
        EXPECT_EQ(StoredInt("Settings", "RandomWordSize"), c.wordSize);
    }
}

} // namespace
