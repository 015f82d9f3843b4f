/*
 * Drives the receive window through its real widgets and checks the decoded text, the readings,
 * the notices and the stored choices. Generated Morse reaches the window in two ways: as live
 * samples pushed into a fake input and taken by calling Poll, or as a WAV file handed over by a
 * fake file chooser. The fixture replaces the live input factory, so each input the window asks
 * for is also reachable by the test. The store outlives a window, which lets a test rebuild the
 * window and see what was kept. A last test opens the window from the main frame's menu command
 * instead.
 */
#include "app/practice/ReceiveWindow.h"
#include "FormFixture.h"
#include "app/common/CommandIds.h"
#include "app/practice/Waterfall.h"
#include "fakes/FakeLiveInput.h"
#include "settings/MemorySettingsStore.h"
#include "sound/keying/KeyedToneRenderer.h"
#include "sound/keying/KeyingOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStringList>
#include <QTemporaryDir>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace {

// A keyed oscillator at 700 Hz and 20 wpm, then a second of silence, at rate.
std::vector<std::int16_t> Keyed(const std::string& text, int rate) {
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = 20;
    options.nToneHz = 700;
    options.dRiseMs = 4;
    options.nLeadInMs = 500;
    options.nSampleRate = rate;
    CKeyedToneRenderer renderer(text, options);
    std::vector<std::int16_t> samples;
    std::vector<std::int16_t> block(1000);
    // Render gives the number of samples written, and 0 ends the loop. The last block may be
    // short, so only the first got samples of it are kept.
    while (const std::size_t got = renderer.Render(block.data(), block.size()))
        samples.insert(samples.end(), block.begin(), block.begin() + std::ptrdiff_t(got));
    // The silence closes the last letter and word. At 20 wpm a dit is 60 ms, so a word gap is 420
    // ms and one second covers it; without it the last letter could still be pending when the text
    // is checked.
    samples.resize(samples.size() + std::size_t(rate), 0);
    return samples;
}

// A 16-bit mono WAV file of the samples.
bool WriteWav(const QString& path, const std::vector<std::int16_t>& samples, int rate) {
    QByteArray data;
    const auto add32 = [&](quint32 v) {
        v = qToLittleEndian(v);
        data.append(reinterpret_cast<const char*>(&v), 4);
    };
    const auto add16 = [&](quint16 v) {
        v = qToLittleEndian(v);
        data.append(reinterpret_cast<const char*>(&v), 2);
    };
    const auto bytes = quint32(samples.size() * 2);
    data.append("RIFF");
    // The RIFF size counts what follows this field: 4 bytes of WAVE, 24 of the format chunk, 8 of
    // the data chunk's header, then the samples. That makes 36 plus the sample bytes.
    add32(36 + bytes);
    data.append("WAVEfmt ");
    add32(16);
    add16(1);
    add16(1);
    add32(quint32(rate));
    // Bytes per second: one channel of two bytes a sample, so 11025 Hz gives 22050.
    add32(quint32(rate) * 2);
    add16(2);
    add16(16);
    data.append("data");
    add32(bytes);
    for (const std::int16_t s : samples)
        add16(quint16(s));
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size();
}

QString Trimmed(const QString& text) {
    return text.trimmed();
}

// The number in a reading such as "Pitch: 700 Hz"; -1 when there is none.
double Number(const QString& text) {
    // Splitting at spaces turns "Pitch: 700 Hz" into "Pitch:", "700" and "Hz", and the first word
    // that parses whole wins. "Pitch: not heard" yields -1, which fails the nearness checks made
    // on it.
    const QStringList words = text.split(u' ');
    for (const QString& word : words) {
        bool ok = false;
        const double value = word.toDouble(&ok);
        if (ok)
            return value;
    }
    return -1;
}

// The window on the real widgets with a live input the test feeds.
class ReceiveWindowTest : public testing::Test {
protected:
    void SetUp() override {
        // The failure text is read when the window asks for an input, not when the window is
        // built, so a test may set m_strFailure any time before pressing Start.
        m_services.liveInput = [this] {
            auto pInput = std::make_unique<CFakeLiveInput>();
            pInput->m_strFailure = m_strFailure;
            // Ownership goes to the caller with the returned pointer; this raw copy is valid only
            // as long as that input lives.
            m_pInput = pInput.get();
            return pInput;
        };
        m_pWindow = std::make_unique<CReceiveWindow>(m_services, m_chooser, m_store);
        m_pWindow->show();
    }

    template <class Widget> Widget* Find(const char* name) {
        Widget* pWidget = m_pWindow->findChild<Widget*>(name);
        // EXPECT is used because ASSERT cannot return from a function with a result. A missing
        // widget is reported by name before the caller uses the pointer.
        EXPECT_NE(pWidget, nullptr) << name;
        return pWidget;
    }
    QString Label(const char* name) { return Find<QLabel>(name)->text(); }
    void Choose(CReceiveWindow::ESource source) {
        // The enum value serves as the row, so the box's entries must stay in the order of
        // ESource.
        Find<QComboBox>("Source")->setCurrentIndex(static_cast<int>(source));
    }
    void Press(const char* name) { Find<QPushButton>(name)->click(); }

    // The sound in pieces of the window's timer, each taken as its timer would.
    void Deliver(const std::vector<std::int16_t>& samples) {
        // Samples per poll interval, multiplied before dividing so that whole numbers don't lose
        // the fraction early; 8000 Hz polled each 50 ms would give 400.
        constexpr std::size_t kPiece = CReceiveWindow::kLiveRate * CReceiveWindow::kPollMs / 1000;
        std::vector<float> piece;
        for (std::size_t at = 0; at < samples.size(); at += kPiece) {
            piece.clear();
            for (std::size_t i = at; i < std::min(samples.size(), at + kPiece); ++i)
                piece.push_back(float(samples[i]) / 32768.0f);
            // A failed ASSERT leaves only Deliver, not the test that called it.
            ASSERT_TRUE(m_pInput->Deliver(piece.data(), piece.size()));
            m_pWindow->Poll();
        }
    }

    SSoundServices m_services = TestSoundServices();
    CFakeFileChooser m_chooser;
    CMemorySettingsStore m_store;
    std::string m_strFailure;
    CFakeLiveInput* m_pInput = nullptr;
    // Declared last so that it is destroyed first, before the services, chooser and store it was
    // given.
    std::unique_ptr<CReceiveWindow> m_pWindow;
};

TEST_F(ReceiveWindowTest, TheSoundInputIsDecodedAsItComesWithItsPitchAndSpeed) {
    EXPECT_EQ(m_pWindow->windowTitle(), "Receive");
    Choose(CReceiveWindow::ESource::SoundInput);
    Press("Start");
    ASSERT_TRUE(m_pWindow->IsRunning()) << m_pWindow->Notice().toStdString();
    ASSERT_NE(m_pInput, nullptr);
    EXPECT_EQ(m_pInput->m_source, ELiveSource::DefaultInput);
    EXPECT_EQ(m_pInput->m_nRate, CReceiveWindow::kLiveRate);
    EXPECT_EQ(Find<QPushButton>("Start")->accessibleName(), "Stop");

    Deliver(Keyed("CQ CQ DE", CReceiveWindow::kLiveRate));
    // Shown while it listens, before any stop: the last letter within its gap.
    EXPECT_EQ(Trimmed(m_pWindow->Text()), "CQ CQ DE");
    EXPECT_EQ(Trimmed(Find<QPlainTextEdit>("Heard")->toPlainText()), "CQ CQ DE");
    EXPECT_NEAR(Number(Label("Pitch")), 700, 5) << Label("Pitch").toStdString();
    EXPECT_EQ(Label("Speed"), "Speed: 20 wpm");
    EXPECT_TRUE(Label("Snr").contains("dB in 3 kHz")) << Label("Snr").toStdString();
    const CWaterfall& waterfall = m_pWindow->Waterfall();
    EXPECT_GT(waterfall.LinesShown(), 0);
    EXPECT_NEAR(waterfall.Pitch(), 700, 5);
    EXPECT_TRUE(waterfall.accessibleDescription().contains(QString::number(waterfall.Pitch())))
        << waterfall.accessibleDescription().toStdString();

    Press("Start"); // now Stop
    EXPECT_FALSE(m_pWindow->IsRunning());
    // This reads the input after the stop, so the window has to keep the object alive once it has
    // stopped it.
    EXPECT_FALSE(m_pInput->IsRunning());
    // The pitch heard longest, once it has stopped.
    EXPECT_NEAR(Number(Label("Pitch")), 700, 5) << Label("Pitch").toStdString();
    EXPECT_EQ(Trimmed(m_pWindow->Text()), "CQ CQ DE");
    Press("Clear");
    EXPECT_TRUE(m_pWindow->Text().isEmpty());
    EXPECT_TRUE(Find<QPlainTextEdit>("Heard")->toPlainText().isEmpty());
}

TEST_F(ReceiveWindowTest, SilenceShowsNoTextAndNoPitch) {
    // No source is chosen here, so the window's default has to be a live one for Deliver to have
    // an input to feed.
    Press("Start");
    Deliver(std::vector<std::int16_t>(3 * CReceiveWindow::kLiveRate, 0));
    EXPECT_TRUE(m_pWindow->Text().isEmpty());
    EXPECT_EQ(Label("Pitch"), "Pitch: not heard");
    EXPECT_EQ(m_pWindow->Waterfall().Pitch(), 0);
}

TEST_F(ReceiveWindowTest, TheTutorsOwnOutputIsTheDefaultOutputsMonitor) {
    Choose(CReceiveWindow::ESource::OwnOutput);
    Press("Start");
    ASSERT_NE(m_pInput, nullptr);
    EXPECT_EQ(m_pInput->m_source, ELiveSource::OwnOutput);
    EXPECT_FALSE(Find<QComboBox>("Source")->isEnabled()); // not changed while it listens
    EXPECT_FALSE(Find<QSpinBox>("PitchHint")->isEnabled());
}

TEST_F(ReceiveWindowTest, TheChoicesOfTheLastStartAreTheNextWindows) {
    Choose(CReceiveWindow::ESource::OwnOutput);
    Find<QSpinBox>("PitchHint")->setValue(650);
    Find<QSpinBox>("WpmHint")->setValue(25);
    Press("Start");
    // Destroyed before SetUp, which would otherwise build the new window while the old one still
    // exists.
    m_pWindow.reset();
    SetUp();
    EXPECT_EQ(Find<QComboBox>("Source")->currentIndex(),
              static_cast<int>(CReceiveWindow::ESource::OwnOutput));
    EXPECT_EQ(Find<QSpinBox>("PitchHint")->value(), 650);
    EXPECT_EQ(Find<QSpinBox>("WpmHint")->value(), 25);
    // Stored values no box can hold are brought into range.
    m_store.WriteProfileInt("Receive", "PitchHint", 99999);
    m_store.WriteProfileInt("Receive", "Source", 17);
    m_pWindow.reset();
    SetUp();
    // The two settings are corrected differently: the pitch goes to the nearest limit, 1200, while
    // an unknown source goes back to the first entry.
    EXPECT_EQ(Find<QSpinBox>("PitchHint")->value(), 1200);
    EXPECT_EQ(Find<QComboBox>("Source")->currentIndex(), 0);
}

TEST_F(ReceiveWindowTest, AnInputThatCannotBeHadOrIsLostIsTold) {
    m_strFailure = "Cannot reach the sound server: Connection refused";
    Press("Start");
    EXPECT_FALSE(m_pWindow->IsRunning());
    EXPECT_TRUE(m_pWindow->Notice().contains("Cannot reach the sound server"))
        << m_pWindow->Notice().toStdString();
    EXPECT_TRUE(Find<QLabel>("Notice")->isVisibleTo(m_pWindow.get()));
    EXPECT_EQ(Find<QPushButton>("Start")->accessibleName(), "Start");

    m_strFailure.clear();
    m_pWindow.reset();
    SetUp();
    Press("Start");
    ASSERT_TRUE(m_pWindow->IsRunning());
    m_pInput->Lose();
    // The loss is noticed at a poll, so the window's state is checked only after one.
    m_pWindow->Poll();
    EXPECT_FALSE(m_pWindow->IsRunning());
    EXPECT_TRUE(m_pWindow->Notice().contains("stopped")) << m_pWindow->Notice().toStdString();
}

TEST_F(ReceiveWindowTest, AFileIsDecodedAtOnceAndABadOneIsTold) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("contact.wav");
    ASSERT_TRUE(WriteWav(path, Keyed("CQ CQ DE", 11025), 11025));
    // The answer has to be set before the press, as the chooser is asked during the click.
    m_chooser.Answer(path);
    Press("ChooseFile");
    Find<QCheckBox>("AtOnce")->setChecked(true);
    // Nothing called Choose, so picking a file must itself have switched the source.
    EXPECT_EQ(Find<QComboBox>("Source")->currentIndex(),
              static_cast<int>(CReceiveWindow::ESource::File));
    Press("Start");
    ASSERT_TRUE(WaitUntil([this] { return !m_pWindow->IsRunning(); }, "the file to be decoded"));
    EXPECT_EQ(Trimmed(m_pWindow->Text()), "CQ CQ DE");
    EXPECT_EQ(Label("Pitch"), "Pitch: 700 Hz");
    EXPECT_EQ(Label("Speed"), "Speed: 20 wpm");
    EXPECT_TRUE(m_pWindow->Notice().isEmpty()) << m_pWindow->Notice().toStdString();

    const QString bad = folder.filePath("not-sound.wav");
    QFile file(bad);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("this is no sound at all");
    file.close();
    m_chooser.Answer(bad);
    Press("ChooseFile");
    // AtOnce is still checked. There is no wait after this press, so a file that can't be read
    // must be refused within the click itself.
    Press("Start");
    EXPECT_FALSE(m_pWindow->IsRunning());
    EXPECT_TRUE(m_pWindow->Notice().contains("not-sound.wav")) << m_pWindow->Notice().toStdString();
}

// Practice > Receive... opens the one window.
class ReceiveMenuTest : public FormFixture {};

TEST_F(ReceiveMenuTest, TheMenuOpensTheWindowOnce) {
    Start(EStartMessages::kForget);
    m_pFrame->RouteCommand(QuillonCommand::kReceive);
    CReceiveWindow* pWindow = m_pFrame->ReceiveWindow();
    ASSERT_NE(pWindow, nullptr);
    EXPECT_TRUE(pWindow->isVisible());
    EXPECT_EQ(pWindow->windowTitle(), "Receive");
    m_pFrame->RouteCommand(QuillonCommand::kReceive);
    // The same pointer shows that the second command reused the window rather than making another.
    EXPECT_EQ(m_pFrame->ReceiveWindow(), pWindow);
    for (QWidget* pChild : pWindow->findChildren<QWidget*>()) {
        // Qt's own parts of a control (a spin box's line edit) are named by it.
        if (pChild->focusPolicy() != Qt::NoFocus && !pChild->objectName().startsWith("qt_")) {
            EXPECT_FALSE(pChild->accessibleName().isEmpty())
                << pChild->metaObject()->className() << " " << pChild->objectName().toStdString();
        }
    }
    pWindow->close();
}

} // namespace
