#include "app/practice/SendPracticeWindow.h"
#include "FormFixture.h"
#include "KeyingHand.h"
#include "app/common/FormGlobals.h"
#include "app/common/KeyboardKeys.h"
#include "app/form/KeyPicturePart.h"
#include "app/practice/FistHistogram.h"
#include "controls/LayeredBitmapCtrl.h"
#include "fakes/FakeLiveInput.h"
#include "fakes/FakeSidetone.h"
#include "history/PracticeHistory.h"
#include "model/CodeTable.h"
#include "settings/QuillonSettings.h"
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingOptions.h"

#include <QApplication>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <cmath>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr double kDotMs = 60; // 20 wpm

// The window over a form that plays on the fake output, with the fake sidetone, a
// history in a folder of the test's own and a clock the test sets.
class SendPracticeWindowTest : public FormFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_folder.isValid());
        UseFakeOutput(0);
        UseSidetone(true);
        Start(EStartMessages::kForget);
    }

    void UseSidetone(bool available) {
        m_services.sidetone = [this, available] {
            auto pSidetone = std::make_unique<CFakeSidetone>(available);
            m_sidetones.push_back(pSidetone.get());
            return pSidetone;
        };
    }

    QString HistoryPath() const { return m_folder.filePath("history.sqlite"); }

    CSendPracticeWindow& Open(const QString& historyPath) {
        m_pWindow = std::make_unique<CSendPracticeWindow>(View(), m_document.Settings(), m_store,
                                                          m_services, m_chooser, historyPath,
                                                          AppendFormMessage);
        m_pWindow->SetSeed(7);
        m_pWindow->SetClock([this] { return m_dNowMs; });
        m_pWindow->show();
        m_pWindow->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_pWindow.get()));
        return *m_pWindow;
    }
    CSendPracticeWindow& Open() { return Open(HistoryPath()); }

    CFakeSidetone& Sidetone() { return *m_sidetones.back(); }

    template <class Widget> Widget* Find(const char* name) {
        Widget* pWidget = m_pWindow->findChild<Widget*>(name);
        EXPECT_NE(pWidget, nullptr) << name;
        return pWidget;
    }

    // A press or release where the window's focus is, as the keyboard gives it.
    void Key(int key, bool press, quint32 native = 0, bool repeat = false) {
        QWidget* pTarget = QApplication::focusWidget();
        if (!pTarget || pTarget->window() != m_pWindow.get())
            pTarget = m_pWindow->focusWidget() ? m_pWindow->focusWidget() : m_pWindow.get();
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, 0,
                        native, 0, QString(), repeat);
        QApplication::sendEvent(pTarget, &event);
    }

    // Runs the window's clock on to the time, advancing its decoder as its timer would.
    void RunClockTo(double ms) {
        while (m_dNowMs < ms) {
            m_dNowMs = std::min(ms, m_dNowMs + m_pWindow->DecodeTimer().interval());
            m_pWindow->Advance();
        }
    }

    // Keys the events on Space, the clock following them.
    void KeyOnSpace(const std::vector<SKeyEvent>& events) {
        for (const SKeyEvent& event : events) {
            RunClockTo(event.dTimeMs);
            Key(Qt::Key_Space, event.bDown);
        }
    }

    testing::AssertionResult WaitForScore() {
        return WaitUntil([this] { return !m_pWindow->IsScoring(); }, "the sending to be scored");
    }

    std::vector<SSendingRun> StoredRuns() {
        CPracticeHistory history;
        EXPECT_EQ(history.Open(HistoryPath(), CPracticeHistory::EAccess::ReadOnly),
                  CPracticeHistory::EOpen::Opened);
        return history.SendingRuns();
    }

    void TearDown() override {
        m_pWindow.reset();
        FormFixture::TearDown();
    }

    QTemporaryDir m_folder;
    std::vector<CFakeSidetone*> m_sidetones; // each owned by what it was made for
    double m_dNowMs = 1000;
    std::unique_ptr<CSendPracticeWindow> m_pWindow;
};

// "PARIS PARIS" on the Space bar at 20 wpm: each character shows within a letter gap of
// its end, Finish scores it as sent and reports the fist, the sidetone followed every
// element at the form's tone, the history keeps the run and the key events can be saved.
TEST_F(SendPracticeWindowTest, ParisOnTheSpaceBarIsDecodedScoredReportedAndKept) {
    g_nToneHz = 700;
    View().TextBox()->setPlainText("paris paris");
    CSendPracticeWindow& window = Open();
    Find<QComboBox>("Source")->setCurrentIndex(
        static_cast<int>(CSendPracticeWindow::ESource::TextBox));
    EXPECT_EQ(window.TextToSend(), "PARIS PARIS");
    ASSERT_EQ(window.focusWidget(), Find<QPlainTextEdit>("Decoded"));
    QSignalSpy stored(&window, &CSendPracticeWindow::RunStored);
    const std::vector<SKeyEvent> events = StandardKeyed("PARIS PARIS", kDotMs, m_dNowMs);

    // Each character of the second word, once the speed has been learnt, shows by the end
    // of the letter gap after it.
    std::size_t next = 0;
    int characters = 0;
    for (const char ch : std::string_view("PARIS PARIS")) {
        if (ch == ' ')
            continue;
        const std::size_t changes = 2 * CCodeTable::CodeOf(ch).size();
        KeyOnSpace({events.begin() + next, events.begin() + next + changes});
        next += changes;
        RunClockTo(events[next - 1].dTimeMs + 3 * kDotMs);
        if (++characters > 5) {
            EXPECT_TRUE(window.DecodedText().endsWith(QChar(ch)))
                << ch << ": " << window.DecodedText().toStdString();
        }
    }
    EXPECT_TRUE(window.DecodedText().startsWith("PARIS ")) << window.DecodedText().toStdString();
    EXPECT_EQ(Find<QPlainTextEdit>("Decoded")->toPlainText(), window.DecodedText());

    // Alt+F clicks Finish as a mnemonic does, once the button has shown itself pressed.
    QTest::keyClick(window.focusWidget(), Qt::Key_F, Qt::AltModifier);
    ASSERT_TRUE(WaitUntil([&] { return window.IsFinished(); }, "Alt+F to finish the run"));
    ASSERT_TRUE(WaitForScore());
    EXPECT_EQ(window.DecodedText(), "PARIS PARIS");
    EXPECT_EQ(window.Score().nCorrect, 10);
    EXPECT_DOUBLE_EQ(window.Score().dAccuracy, 1.0);
    EXPECT_TRUE(Find<QLabel>("Accuracy")->text().contains("100.0 %"))
        << Find<QLabel>("Accuracy")->text().toStdString();
    const SFistReport& report = window.Report();
    EXPECT_NEAR(report.dWpm, 20, 1);
    EXPECT_NEAR(report.dDahDitRatio, 3, 0.1);
    const QString fist = Find<QLabel>("Fist")->text();
    EXPECT_TRUE(fist.contains("Speed: 20.0 wpm")) << fist.toStdString();
    EXPECT_TRUE(fist.contains("Dah:dit ratio: 3.0")) << fist.toStdString();

    // The histogram gathers the marks at one and three dots, the gaps at one, three and
    // seven.
    auto* pBars =
        qobject_cast<QBarSeries*>(Find<QChartView>("Histogram")->chart()->series().value(0));
    ASSERT_NE(pBars, nullptr);
    ASSERT_EQ(pBars->count(), 2);
    const auto bin = [](double dots) { return static_cast<int>(dots / CFistHistogram::kBinDots); };
    const QBarSet* pMarks = pBars->barSets()[0];
    const QBarSet* pGaps = pBars->barSets()[1];
    EXPECT_EQ(pMarks->at(bin(1)) + pMarks->at(bin(3)), 28);
    EXPECT_EQ(pMarks->at(bin(1)), 20); // PARIS has ten dits and four dahs
    EXPECT_EQ(pGaps->at(bin(1)) + pGaps->at(bin(3)) + pGaps->at(bin(7)), pGaps->sum());
    EXPECT_EQ(pGaps->at(bin(7)), 1);

    // The sidetone followed every change at the form's tone.
    EXPECT_TRUE(Sidetone().IsOpen());
    EXPECT_EQ(Sidetone().ToneHz(), 700);
    EXPECT_EQ(Sidetone().KeyChanges().size(), events.size());

    ASSERT_EQ(stored.count(), 1);
    const std::vector<SSendingRun> runs = StoredRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].source, "text");
    EXPECT_EQ(runs[0].input, "keyboard");
    EXPECT_EQ(runs[0].text, "PARIS PARIS");
    EXPECT_EQ(runs[0].decoded, "PARIS PARIS");
    EXPECT_DOUBLE_EQ(runs[0].score.dAccuracy, 1.0);
    EXPECT_NEAR(runs[0].wpm, 20, 1);
    EXPECT_NEAR(runs[0].seconds, (events.back().dTimeMs - events.front().dTimeMs) / 1000, 1e-9);

    // The key events are saved as a log from the run's first change.
    const QString log = m_folder.filePath("paris.txt");
    m_chooser.Answer(log);
    Find<QPushButton>("SaveKeyEvents")->click();
    QFile saved(log);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(saved.readAll()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(events.size()));
    EXPECT_EQ(lines.front(), "0 down");
    EXPECT_EQ(lines[1], "60 up");
    window.close();
    EXPECT_FALSE(Sidetone().IsOpen());
}

// The paddles on the keyboard go through the keyer at the form's speed: a tap of a paddle
// is one element, keyed at the keyer's own timing, and the text reads as tapped.
TEST_F(SendPracticeWindowTest, PaddlesThroughTheKeyerGiveTheText) {
    g_nWordRate = 20;
    CSendPracticeWindow& window = Open();
    // Each element's paddle tapped where a hand key would go down.
    const std::vector<SKeyEvent> elements = StandardKeyed("PARIS", kDotMs, m_dNowMs);
    std::size_t changes = 0;
    for (std::size_t i = 0; i < elements.size(); i += 2) {
        const bool dah = elements[i + 1].dTimeMs - elements[i].dTimeMs > 2 * kDotMs;
        const quint32 side =
            dah ? CKeyboardKeys::kRightControlKeysym : CKeyboardKeys::kLeftControlKeysym;
        RunClockTo(elements[i].dTimeMs);
        Key(Qt::Key_Control, true, side);
        m_dNowMs += 1;
        Key(Qt::Key_Control, false, side);
        changes += 2;
        ASSERT_TRUE(WaitUntil([&] { return window.RunEvents().size() == changes - 1; },
                              "the keyer to key the element down"));
        RunClockTo(elements[i + 1].dTimeMs);
        ASSERT_TRUE(WaitUntil([&] { return window.RunEvents().size() == changes; },
                              "the keyer to let the element up"));
    }
    RunClockTo(m_dNowMs + 10 * kDotMs);
    EXPECT_EQ(window.DecodedText(), "PARIS ");
    std::vector<SKeyEvent> keyed = window.RunEvents();
    ASSERT_EQ(keyed.size(), elements.size());
    for (std::size_t i = 0; i < keyed.size(); ++i)
        EXPECT_NEAR(keyed[i].dTimeMs, elements[i].dTimeMs, 1e-6) << i;
}

// Held keys repeat; the repeats are no new elements, and Space and Enter held together
// are one key.
TEST_F(SendPracticeWindowTest, RepeatsAndASecondStraightKeyAreNoNewElements) {
    CSendPracticeWindow& window = Open();
    Key(Qt::Key_Space, true);
    m_dNowMs += 50;
    Key(Qt::Key_Space, false, 0, true);
    Key(Qt::Key_Space, true, 0, true);
    Key(Qt::Key_Return, true);
    m_dNowMs += 50;
    Key(Qt::Key_Space, false);
    Key(Qt::Key_Return, false);
    Key(Qt::Key_A, true);
    EXPECT_EQ(window.RunEvents(), (std::vector<SKeyEvent>{{1000, EKeyLine::Straight, true},
                                                          {1100, EKeyLine::Straight, false}}));
    EXPECT_EQ(Sidetone().KeyChanges(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(Sidetone().IsMuted());
    // The form's Mute silences the next key.
    g_bSoundOn = false;
    Key(Qt::Key_Space, true);
    EXPECT_TRUE(Sidetone().IsMuted());
    Key(Qt::Key_Space, false);
}

// A MIDI or serial input that cannot be opened is said in the window; the keyboard keys on.
TEST_F(SendPracticeWindowTest, AnInputThatCannotOpenIsSaidAndTheKeyboardKeys) {
    struct SCase {
        int input;
        const char* pszDevice;
        const char* pszSaid;
    };
    const SCase kCases[] = {
        {CQuillonSettings::kMidiInput, "", "No MIDI port"},
        {CQuillonSettings::kSerialInput, "", "No serial port"},
        {CQuillonSettings::kSerialInput, "/nonexistent/ttyUSB9", "ttyUSB9"},
    };
    for (const SCase& test : kCases) {
        SCOPED_TRACE(test.pszSaid);
        CQuillonSettings& settings = m_document.Settings();
        settings.SetKeyInput(test.input);
        settings.SetMidiKeyPort(test.pszDevice);
        settings.SetSerialKeyDevice(test.pszDevice);
        CSendPracticeWindow& window = Open();
        EXPECT_TRUE(window.Notice().contains(test.pszSaid)) << window.Notice().toStdString();
        EXPECT_TRUE(window.Notice().contains("The keyboard still keys"));
        Key(Qt::Key_Space, true);
        m_dNowMs += 60;
        Key(Qt::Key_Space, false);
        EXPECT_EQ(window.RunEvents().size(), 2u);
    }
}

// The window's key picture: a press keys, takes the focus, and Space then keys once. The
// form's picture keys in the open window; once it is closed, a click on the form's picture
// switches the animation again and Space on it sounds the form's own sidetone.
TEST_F(SendPracticeWindowTest, TheKeyPicturesKeyInTheWindow) {
    CSendPracticeWindow& window = Open();
    auto* pPicture = Find<CLayeredBitmapCtrl>("KeyPicture");
    const QPoint middle = pPicture->rect().center();
    QTest::mousePress(pPicture, Qt::LeftButton, {}, middle);
    EXPECT_TRUE(Sidetone().IsKeyDown());
    EXPECT_TRUE(pPicture->FindLayer(101)->m_bVisible);
    m_dNowMs += 180;
    QTest::mouseRelease(pPicture, Qt::LeftButton, {}, middle);
    EXPECT_FALSE(pPicture->FindLayer(101)->m_bVisible);
    EXPECT_EQ(window.focusWidget(), pPicture);
    m_dNowMs += 60;
    Key(Qt::Key_Space, true);
    m_dNowMs += 60;
    Key(Qt::Key_Space, false);
    EXPECT_EQ(window.RunEvents().size(), 4u);

    CLayeredBitmapCtrl* pFormPicture = View().KeyPicture();
    const bool animates = View().AnimatesKey();
    m_pFrame->ShowSendPractice();
    CSendPracticeWindow* pFrameWindow = m_pFrame->SendPracticeWindow();
    ASSERT_NE(pFrameWindow, nullptr);
    CFakeSidetone& frameSidetone = Sidetone();
    const QPoint formMiddle = pFormPicture->rect().center();
    QTest::mousePress(pFormPicture, Qt::LeftButton, {}, formMiddle);
    QTest::mouseRelease(pFormPicture, Qt::LeftButton, {}, formMiddle);
    EXPECT_EQ(pFrameWindow->RunEvents().size(), 2u);
    EXPECT_EQ(frameSidetone.KeyChanges(), (std::vector<bool>{true, false}));
    // While it keys, a press is no click: whether the key follows the tones stays.
    EXPECT_EQ(View().AnimatesKey(), animates);

    pFrameWindow->close();
    ASSERT_TRUE(WaitUntil([&] { return m_pFrame->SendPracticeWindow() == nullptr; },
                          "the closed window to go"));
    // Without the window, a click switches the animation again, and Space on the focused
    // picture sounds the form's own sidetone.
    const std::size_t made = m_sidetones.size();
    QTest::mouseClick(pFormPicture, Qt::LeftButton, {}, formMiddle);
    EXPECT_EQ(View().AnimatesKey(), !animates);
    EXPECT_EQ(m_sidetones.size(), made);
    pFormPicture->setFocus();
    QTest::keyPress(pFormPicture, Qt::Key_Space);
    EXPECT_TRUE(pFormPicture->FindLayer(101)->m_bVisible);
    QTest::keyRelease(pFormPicture, Qt::Key_Space);
    ASSERT_EQ(m_sidetones.size(), made + 1);
    EXPECT_EQ(View().KeyPicturePart().Sidetone(), m_sidetones.back());
    EXPECT_EQ(Sidetone().KeyChanges(), (std::vector<bool>{true, false}));
}

// A history that cannot be written: the learner is told, at the opening and when the run
// could not be kept, and the run stays on screen with its score.
TEST_F(SendPracticeWindowTest, AHistoryThatCannotBeWrittenIsSaidAndTheRunStays) {
    QFile blocker(m_folder.filePath("not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    View().TextBox()->setPlainText("EE");
    CSendPracticeWindow& window = Open(m_folder.filePath("not-a-folder/history.sqlite"));
    EXPECT_EQ(FormMessages().size(), 1);
    Find<QComboBox>("Source")->setCurrentIndex(
        static_cast<int>(CSendPracticeWindow::ESource::TextBox));
    KeyOnSpace(StandardKeyed("EE", kDotMs, m_dNowMs));
    Find<QPushButton>("Finish")->click();
    ASSERT_TRUE(WaitForScore());
    ASSERT_EQ(FormMessages().size(), 2);
    EXPECT_TRUE(FormMessages().back().startsWith("The run could not be kept"))
        << FormMessages().back().toStdString();
    EXPECT_TRUE(window.Notice().contains(FormMessages().back()));
    EXPECT_TRUE(Find<QWidget>("Result")->isVisible());
    EXPECT_EQ(window.DecodedText(), "EE");
    EXPECT_EQ(window.Score().nCorrect, 2);
}

// A sidetone that cannot be opened is said once in the window; the keys go on decoding.
TEST_F(SendPracticeWindowTest, ASilentSidetoneIsSaidOnceAndSendingGoesOn) {
    UseSidetone(false);
    CSendPracticeWindow& window = Open();
    window.close();
    window.show();
    EXPECT_EQ(window.Notice().count("sidetone"), 1) << window.Notice().toStdString();
    KeyOnSpace(StandardKeyed("T", kDotMs, m_dNowMs));
    RunClockTo(m_dNowMs + 10 * kDotMs);
    window.Finish();
    EXPECT_EQ(window.DecodedText(), "T");
}

// The table of the keyboard's keys: which line each keys, the Ctrl keys by their side.
TEST(KeyboardKeysTest, EachKeyKeysItsLine) {
    struct SCase {
        int key;
        quint32 native;
        std::optional<EKeyLine> line;
    };
    const SCase kCases[] = {
        {Qt::Key_Space, 0, EKeyLine::Straight},
        {Qt::Key_Return, 0, EKeyLine::Straight},
        {Qt::Key_Enter, 0, EKeyLine::Straight},
        {Qt::Key_Control, CKeyboardKeys::kLeftControlKeysym, EKeyLine::Dit},
        {Qt::Key_Control, CKeyboardKeys::kRightControlKeysym, EKeyLine::Dah},
        {Qt::Key_Control, 0, EKeyLine::Dit},
        {Qt::Key_BracketLeft, 0, EKeyLine::Dit},
        {Qt::Key_BracketRight, 0, EKeyLine::Dah},
        {Qt::Key_A, 0, std::nullopt},
        {Qt::Key_Alt, 0, std::nullopt},
    };
    for (const SCase& test : kCases) {
        SCOPED_TRACE(test.key);
        EXPECT_EQ(CKeyboardKeys::LineOf(test.key, test.native), test.line);
    }
}

// A learner keying an oscillator into the microphone: the edges of its tone are the key,
// scored and reported as keying on the space bar is.
TEST_F(SendPracticeWindowTest, TheSoundInputKeysTheSameCopyAndFistAsTheKeyboard) {
    View().TextBox()->setPlainText("cq cq de");
    CFakeLiveInput* pInput = nullptr;
    m_services.liveInput = [&pInput] {
        auto p = std::make_unique<CFakeLiveInput>();
        pInput = p.get();
        return p;
    };
    CSendPracticeWindow& window = Open();
    Find<QComboBox>("Source")->setCurrentIndex(
        static_cast<int>(CSendPracticeWindow::ESource::TextBox));
    EXPECT_FALSE(window.ListensForKey());
    window.SetKeyFrom(CSendPracticeWindow::EKeyFrom::SoundInput);
    ASSERT_TRUE(window.ListensForKey()) << window.Notice().toStdString();
    ASSERT_NE(pInput, nullptr);
    EXPECT_EQ(pInput->m_source, ELiveSource::DefaultInput);

    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = 20;
    options.nToneHz = 650;
    options.dRiseMs = 5;
    options.nLeadInMs = 500;
    options.nSampleRate = CSendPracticeWindow::kSoundRate;
    CKeyedToneRenderer renderer("CQ CQ DE", options);
    std::vector<std::int16_t> samples(std::size_t(CSendPracticeWindow::kSoundRate / 50));
    std::vector<float> piece;
    const auto deliver = [&](std::size_t got) {
        piece.assign(got, 0.0f);
        for (std::size_t i = 0; i < got; ++i)
            piece[i] = float(samples[i]) / 32768.0f;
        ASSERT_TRUE(pInput->Deliver(piece.data(), piece.size()));
        m_dNowMs += 1000.0 * double(got) / CSendPracticeWindow::kSoundRate;
        window.PollSound();
    };
    while (const std::size_t got = renderer.Render(samples.data(), samples.size()))
        deliver(got);
    std::fill(samples.begin(), samples.end(), 0);
    for (int i = 0; i < 50; ++i) // a second of silence
        deliver(samples.size());
    // Shown as it is sent, before Finish.
    EXPECT_TRUE(window.DecodedText().startsWith("CQ CQ DE")) << window.DecodedText().toStdString();
    window.Finish();
    ASSERT_TRUE(WaitForScore());
    EXPECT_EQ(window.DecodedText(), "CQ CQ DE");
    EXPECT_DOUBLE_EQ(window.Score().dAccuracy, 1.0);
    EXPECT_EQ(window.RunEvents().size(), 40u);
    const SFistReport fromSound = window.Report();

    // The same text on the space bar, at the same timing.
    window.SetKeyFrom(CSendPracticeWindow::EKeyFrom::Keys);
    EXPECT_FALSE(window.ListensForKey());
    window.AnotherRun();
    KeyOnSpace(StandardKeyed("CQ CQ DE", kDotMs, m_dNowMs + 500));
    window.Finish();
    ASSERT_TRUE(WaitForScore());
    EXPECT_EQ(window.DecodedText(), "CQ CQ DE");
    const SFistReport& fromKeys = window.Report();
    EXPECT_EQ(fromSound.text, fromKeys.text);
    EXPECT_EQ(fromSound.nMarks, fromKeys.nMarks);
    EXPECT_NEAR(fromSound.dWpm, fromKeys.dWpm, 1);
    EXPECT_NEAR(fromSound.dDahDitRatio, fromKeys.dDahDitRatio, 0.2);
    EXPECT_NEAR(fromSound.dLetterGapUnits, fromKeys.dLetterGapUnits, 0.3);
}

TEST_F(SendPracticeWindowTest, ASoundInputThatCannotBeHadIsSaidAndTheKeyboardKeys) {
    m_services.liveInput = [] {
        auto p = std::make_unique<CFakeLiveInput>();
        p->m_strFailure = "Cannot reach the sound server: Connection refused";
        return p;
    };
    CSendPracticeWindow& window = Open();
    window.SetKeyFrom(CSendPracticeWindow::EKeyFrom::SoundInput);
    EXPECT_FALSE(window.ListensForKey());
    EXPECT_TRUE(window.Notice().contains("Cannot reach the sound server"))
        << window.Notice().toStdString();
    KeyOnSpace(StandardKeyed("E", kDotMs, m_dNowMs + 100));
    EXPECT_EQ(window.RunEvents().size(), 2u);
}

} // namespace
