/*
 * Decodes Morse from a live input or a sound file and shows the text, the readings and a
 * waterfall. Start opens the chosen source and sets the timer going; each Poll then feeds the new
 * samples to the receiver and the waterfall and moves the decoded text and figures into the
 * window. Decoding a whole file at once goes round Poll: a worker thread reads the file and posts
 * its result back to the window's thread. Stop is where runs end: Start calls it first, and so do
 * the end of a file, a failed input, hiding the window and the destructor. m_pReceiver exists only
 * during a run that Poll feeds, and m_nGeneration tells a worker's current result from an
 * abandoned one.
 */
#include "app/practice/ReceiveWindow.h"

#include "app/common/FileChooser.h"
#include "app/common/SoundServices.h"
#include "app/practice/BuddyLabel.h"
#include "app/practice/Waterfall.h"
#include "export/SoundFileReader.h"
#include "files/FileName.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// Two seconds of live sound wait in the ring: far more than the window's timer lets pile up.
constexpr std::size_t kRingSamples = 2 * CReceiveWindow::kLiveRate;
// The most samples handled in one go, by the window's buffer and by the worker's. A poll on time
// needs far fewer: 20 ms at 8000 Hz is 160 samples.
constexpr std::size_t kBlock = 4096;

// RestoreSetup and KeepSetup share these keys; a key that is renamed loses the choice stored under
// its old name.
const QString kSection = QStringLiteral("Receive");
const QString kSourceValue = QStringLiteral("Source");
const QString kFileValue = QStringLiteral("File");
const QString kAtOnceValue = QStringLiteral("AtOnce");
const QString kPitchValue = QStringLiteral("PitchHint");
const QString kWpmValue = QStringLiteral("WpmHint");

// Must stand in the order of ESource: Source() casts the list's index to it, and the index is also
// what the settings store. The strings are only marked for translation here; MakeSetup translates
// them with tr.
const char* const kSourceNames[] = {
    QT_TRANSLATE_NOOP("CReceiveWindow", "Sound input"),
    QT_TRANSLATE_NOOP("CReceiveWindow", "The tutor's own output"),
    QT_TRANSLATE_NOOP("CReceiveWindow", "A sound file"),
};

QLabel* Reading(const char* name, const QString& accessibleName) {
    auto* pLabel = new QLabel;
    pLabel->setObjectName(name);
    pLabel->setAccessibleName(accessibleName);
    pLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return pLabel;
}

// Auto-default is turned off because buttons in a dialog have it on, and Enter in a hint box would
// then press one of them.
QPushButton* Button(const QString& text, const char* name, const QString& accessibleName) {
    auto* pButton = new QPushButton(text);
    pButton->setObjectName(name);
    pButton->setAccessibleName(accessibleName);
    pButton->setAutoDefault(false);
    return pButton;
}

// Zero stands for no hint and shows as "Find". Qt shows the special text at the box's minimum, so
// the range has to begin at 0.
QSpinBox* Hint(const char* name, const QString& accessibleName, int most, int step,
               const QString& suffix) {
    auto* pBox = new QSpinBox;
    pBox->setObjectName(name);
    pBox->setAccessibleName(accessibleName);
    pBox->setRange(0, most);
    pBox->setSingleStep(step);
    pBox->setSuffix(suffix);
    pBox->setSpecialValueText(CReceiveWindow::tr("Find"));
    return pBox;
}

} // namespace

CReceiveWindow::CReceiveWindow(const SSoundServices& services, IFileChooser& fileChooser,
                               ISettingsStore& store, QWidget* pParent)
    : QDialog(pParent), m_services(services), m_fileChooser(fileChooser), m_store(store),
      m_ring(kRingSamples), m_buffer(kBlock) {
    setObjectName("ReceiveWindow");
    setWindowTitle(tr("Receive"));
    setModal(false);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(MakeSetup());

    m_pText = new QPlainTextEdit;
    m_pText->setObjectName("Heard");
    m_pText->setReadOnly(true);
    m_pText->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    m_pText->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    m_pText->setAccessibleName(tr("Text heard"));
    m_pText->setTabChangesFocus(true);
    pLayout->addWidget(BuddyLabel(tr("&Text heard:"), m_pText));
    pLayout->addWidget(m_pText, 1);
    pLayout->addWidget(MakeReadings());

    m_pWaterfall = new CWaterfall;
    pLayout->addWidget(m_pWaterfall);

    m_pNotice = new QLabel;
    m_pNotice->setObjectName("Notice");
    m_pNotice->setAccessibleName(tr("Notices"));
    m_pNotice->setWordWrap(true);
    m_pNotice->setVisible(false);
    pLayout->addWidget(m_pNotice);

    auto* pButtons = new QHBoxLayout;
    m_pStart = Button(tr("&Start"), "Start", tr("Start"));
    m_pClear = Button(tr("Cl&ear"), "Clear", tr("Clear"));
    auto* pClose = Button(tr("Cl&ose"), "Close", tr("Close"));
    pButtons->addWidget(m_pStart);
    pButtons->addWidget(m_pClear);
    pButtons->addStretch();
    pButtons->addWidget(pClose);
    pLayout->addLayout(pButtons);

    // One button both starts and stops: m_bRunning decides at the moment of the click, and
    // ShowRunning keeps the button's text in line with it.
    connect(m_pStart, &QPushButton::clicked, this, [this] { m_bRunning ? Stop() : Start(); });
    connect(m_pClear, &QPushButton::clicked, this, &CReceiveWindow::Clear);
    connect(pClose, &QPushButton::clicked, this, &QDialog::close);
    m_pollTimer.setInterval(kPollMs);
    connect(&m_pollTimer, &QTimer::timeout, this, &CReceiveWindow::Poll);
    // Needs all the set-up widgets to exist. ShowSource is called after it as well, because
    // restoring the source that is already selected emits no change signal and the file controls
    // would keep their first state.
    RestoreSetup();
    ShowSource();
    ShowReadings();
}

// Joins the worker while the window it posts to still exists, and while the child widgets that
// Stop writes to are still there; QDialog destroys those later.
CReceiveWindow::~CReceiveWindow() {
    Stop();
}

QWidget* CReceiveWindow::MakeSetup() {
    auto* pBox = new QWidget;
    auto* pGrid = new QGridLayout(pBox);
    pGrid->setContentsMargins(0, 0, 0, 0);
    m_pSource = new QComboBox;
    m_pSource->setObjectName("Source");
    m_pSource->setAccessibleName(tr("Listen to"));
    for (const char* name : kSourceNames)
        m_pSource->addItem(tr(name));
    pGrid->addWidget(BuddyLabel(tr("&Listen to:"), m_pSource), 0, 0);
    pGrid->addWidget(m_pSource, 0, 1);

    m_pFile = new QLineEdit;
    m_pFile->setObjectName("File");
    m_pFile->setAccessibleName(tr("Sound file"));
    m_pFile->setReadOnly(true);
    m_pChoose = Button(tr("C&hoose file..."), "ChooseFile", tr("Choose a sound file"));
    m_pAtOnce = new QCheckBox(tr("Decode the whole file &at once"));
    m_pAtOnce->setObjectName("AtOnce");
    m_pAtOnce->setAccessibleName(tr("Decode the whole file at once"));
    m_pAtOnce->setToolTip(tr("Read the file twice as fast as it can be, rather than as it plays"));
    pGrid->addWidget(BuddyLabel(tr("&File:"), m_pFile), 1, 0);
    pGrid->addWidget(m_pFile, 1, 1);
    pGrid->addWidget(m_pChoose, 1, 2);
    pGrid->addWidget(m_pAtOnce, 1, 3);

    m_pPitchHint =
        Hint("PitchHint", tr("Pitch hint"), int(CMorseReceiver::kMaxPitchHz), 10, tr(" Hz"));
    m_pWpmHint = Hint("WpmHint", tr("Speed hint"), int(CMorseReceiver::kMaxWpm), 1, tr(" wpm"));
    auto* pHints = new QHBoxLayout;
    pHints->addWidget(BuddyLabel(tr("&Pitch:"), m_pPitchHint));
    pHints->addWidget(m_pPitchHint);
    pHints->addWidget(BuddyLabel(tr("Spee&d:"), m_pWpmHint));
    pHints->addWidget(m_pWpmHint);
    pHints->addStretch();
    pGrid->addLayout(pHints, 2, 0, 1, 4);
    pGrid->setColumnStretch(1, 1);

    connect(m_pSource, &QComboBox::currentIndexChanged, this, &CReceiveWindow::ShowSource);
    connect(m_pChoose, &QPushButton::clicked, this, &CReceiveWindow::ChooseFile);
    return pBox;
}

QWidget* CReceiveWindow::MakeReadings() {
    auto* pBox = new QWidget;
    auto* pRow = new QHBoxLayout(pBox);
    pRow->setContentsMargins(0, 0, 0, 0);
    m_pPitch = Reading("Pitch", tr("Pitch heard"));
    m_pSpeed = Reading("Speed", tr("Speed heard"));
    m_pSnr = Reading("Snr", tr("Signal to noise ratio"));
    pRow->addWidget(m_pPitch);
    pRow->addWidget(m_pSpeed);
    pRow->addWidget(m_pSnr);
    pRow->addStretch();
    return pBox;
}

QString CReceiveWindow::Notice() const {
    return m_strNotice;
}

CReceiveWindow::ESource CReceiveWindow::Source() const {
    return static_cast<ESource>(m_pSource->currentIndex());
}

// A box left at 0 leaves its hint as SReceiveHints has it by default. A smaller value than the
// receiver's minimum is raised to that minimum, since the boxes themselves allow everything from 1
// up.
SReceiveHints CReceiveWindow::Hints() const {
    SReceiveHints hints;
    if (m_pPitchHint->value() > 0)
        hints.dPitchHz = std::max<double>(m_pPitchHint->value(), CMorseReceiver::kMinPitchHz);
    if (m_pWpmHint->value() > 0)
        hints.dWpm = std::max<double>(m_pWpmHint->value(), CMorseReceiver::kMinWpm);
    return hints;
}

// Runs when the source changes and, through ShowRunning, when a run starts or ends, so it has to
// look at both the source and m_bRunning.
void CReceiveWindow::ShowSource() {
    const bool file = Source() == ESource::File;
    m_pFile->setEnabled(file);
    // Choosing a file chooses the file as the source.
    m_pChoose->setEnabled(!m_bRunning);
    m_pAtOnce->setEnabled(file && !m_bRunning);
}

void CReceiveWindow::ChooseFile() {
    const QString folder = IFileChooser::StartFolder(
        {QFileInfo(m_strFile).absolutePath(),
         QStandardPaths::writableLocation(QStandardPaths::MusicLocation)});
    const QString path = m_fileChooser.GetOpenFileName(
        this, {tr("Choose a Sound File"), folder, QString(),
               tr("Sound files (*.wav *.flac *.ogg *.oga *.mp3);;All files (*)"), QString()});
    // A cancelled choice leaves the file and the source as they were. StartFile relies on this
    // when it tests m_strFile a second time.
    if (path.isEmpty())
        return;
    // The full path lives only in m_strFile. The field shows a display form of it and must not be
    // read back as a path.
    m_strFile = path;
    m_pFile->setText(CFileName::Display(path));
    m_pSource->setCurrentIndex(static_cast<int>(ESource::File));
}

void CReceiveWindow::Start() {
    // Ends the run before, flushing its last text, so that the new one begins without a reader,
    // receiver or worker. The text box is not emptied: a new run adds to what is there until
    // Clear.
    Stop();
    SetNotice(QString());
    // The choices are kept even if the start then fails.
    KeepSetup();
    const bool started = Source() == ESource::File ? StartFile() : StartLive();
    if (!started)
        return;
    // Set after the worker of a whole-file decode may already be at work. Its result is queued, so
    // it can only be handled once Start has returned, when OnFileDecoded finds this flag true.
    m_bRunning = true;
    m_pollTimer.start();
    ShowRunning();
}

bool CReceiveWindow::StartLive() {
    // The input is made at the first live start and kept for later ones. The factory may be empty,
    // which ends in the same notice as a factory that gives nothing.
    if (!m_pInput && m_services.liveInput)
        m_pInput = m_services.liveInput();
    if (!m_pInput) {
        SetNotice(tr("There is no sound input to listen to."));
        return false;
    }
    // Emptied before the input starts writing to it, or samples left from earlier would be decoded
    // at the head of this run.
    m_ring.Clear();
    const ELiveSource source =
        Source() == ESource::OwnOutput ? ELiveSource::OwnOutput : ELiveSource::DefaultInput;
    if (!m_pInput->Start(source, {}, kLiveRate, &m_ring)) {
        SetNotice(tr("The sound cannot be listened to: %1")
                      .arg(QString::fromStdString(m_pInput->ErrorText())));
        return false;
    }
    // Made only once the input has started; what is captured meanwhile waits in the ring for the
    // first Poll.
    m_pReceiver = std::make_unique<CMorseReceiver>(kLiveRate, Hints());
    m_pWaterfall->Reset(kLiveRate);
    return true;
}

bool CReceiveWindow::StartFile() {
    // With no file yet the learner is asked for one, and cancelling ends the start without a
    // notice.
    if (m_strFile.isEmpty()) {
        ChooseFile();
        if (m_strFile.isEmpty())
            return false;
    }
    auto reader = std::make_unique<CSoundFileReader>();
    if (!reader->Open(m_strFile.toStdString())) {
        SetNotice(
            tr("%1 cannot be read: %2")
                .arg(CFileName::Display(m_strFile), QString::fromStdString(reader->ErrorString())));
        return false;
    }
    // This path leaves m_pReceiver null, so Poll returns at once although the timer runs.
    if (m_pAtOnce->isChecked()) {
        m_pReader = std::move(reader);
        DecodeFileAtOnce();
        return true;
    }
    // A file is decoded at its own sample rate, not at kLiveRate.
    m_pReceiver = std::make_unique<CMorseReceiver>(reader->SampleRate(), Hints());
    m_pWaterfall->Reset(reader->SampleRate());
    m_pReader = std::move(reader);
    // The count and the clock start together, as Poll works out from the clock how many samples
    // should have been taken by now.
    m_nFileSamples = 0;
    m_fileClock.start();
    return true;
}

// Two readings, as the command line makes, off the window's thread: the second with the
// pitch and speed the first heard. Another start or the window's end stops it.
void CReceiveWindow::DecodeFileAtOnce() {
    // Stop raises the number too, so a result that is still queued when a run is given up no
    // longer matches.
    const std::uint64_t generation = ++m_nGeneration;
    // The reader passes to the worker and m_pReader is left null, which keeps the window's thread
    // away from it while the worker reads.
    std::shared_ptr<CSoundFileReader> reader(m_pReader.release());
    const SReceiveHints given = Hints();
    // The worker uses copies and its own locals; the window pointer serves only to post the
    // result.
    m_decoding = std::jthread([this, generation, reader, given](std::stop_token stop) {
        std::vector<float> block(kBlock);
        SReceiveHints hints = given;
        QString error;
        std::string text;
        double pitch = 0, wpm = 0, snr = 0;
        for (int reading = 0; reading < 2 && !stop.stop_requested(); ++reading) {
            // If the file cannot be rewound, the text and figures of the first reading stand.
            if (reading == 1 && !reader->Rewind())
                break;
            CMorseReceiver receiver(reader->SampleRate(), hints);
            // The stop is tested before each block, so the join in Stop need not wait for the rest
            // of a long file.
            while (!stop.stop_requested()) {
                const std::size_t got = reader->Read(block.data(), block.size());
                if (got == 0)
                    break;
                receiver.Feed(block.data(), got);
            }
            // Read gives 0 both at the end and on an error; the error string tells them apart. An
            // error in the first reading leaves the text empty, one in the second leaves the first
            // reading's text.
            if (!reader->ErrorString().empty()) {
                error = QString::fromStdString(reader->ErrorString());
                break;
            }
            receiver.Finish();
            text = receiver.TakeText();
            pitch = receiver.PitchHeardHz();
            wpm = receiver.WpmHeard();
            snr = receiver.SnrDbHeard();
            SReceiveHints next = receiver.HintsForSecondReading();
            next.dPitchHz = given.dPitchHz;
            hints = next;
        }
        // A stopped reading is incomplete, so nothing is posted.
        if (stop.stop_requested())
            return;
        // Widgets may be touched only on the window's thread, hence the queued call. It captures
        // by value because the worker's locals may be gone when it runs.
        QMetaObject::invokeMethod(
            this,
            [this, generation, text = QString::fromStdString(text), pitch, wpm, snr, error] {
                OnFileDecoded(generation, text, pitch, wpm, snr, error);
            },
            Qt::QueuedConnection);
    });
}

void CReceiveWindow::OnFileDecoded(std::uint64_t generation, const QString& text, double pitch,
                                   double wpm, double snr, const QString& error) {
    // Drops a result that was queued before a Stop or a newer start.
    if (generation != m_nGeneration || !m_bRunning)
        return;
    if (!error.isEmpty())
        SetNotice(
            tr("%1 could not be read to its end: %2").arg(CFileName::Display(m_strFile), error));
    Append(text);
    Stop();
    // The ratio is blanked with NAN when no pitch was heard, because 0 dB would be a real reading.
    ShowValues(pitch, wpm, pitch > 0 ? snr : NAN);
}

void CReceiveWindow::Stop() {
    // Makes any result already in the event queue out of date; joining the worker alone would not
    // take it back.
    ++m_nGeneration;
    if (m_decoding.joinable()) {
        m_decoding.request_stop();
        // Blocks the window until the worker ends. The worker cannot be waiting for the window in
        // turn, since it only queues its call.
        m_decoding.join();
    }
    m_pollTimer.stop();
    const bool was = m_bRunning;
    // Cleared before ShowReadings runs below, which then shows the figures of the whole run
    // instead of those of the moment.
    m_bRunning = false;
    m_pReader.reset();
    // The input stops before the ring is drained, so that TakeRing gets the last of the run.
    if (m_pInput)
        m_pInput->Stop();
    if (m_pReceiver) {
        // What came before the stop is still decoded.
        TakeRing();
        // Finish comes before TakeText so that whatever it completes is taken too, and the
        // receiver is let go only after ShowReadings has read it.
        m_pReceiver->Finish();
        Append(QString::fromStdString(m_pReceiver->TakeText()));
        ShowReadings();
        m_pReceiver.reset();
    }
    if (was)
        ShowRunning();
}

// Needs a receiver, which both callers check. A full ring of 16000 samples takes four rounds:
// three of 4096 and one of 3712.
void CReceiveWindow::TakeRing() {
    while (const std::size_t got = m_ring.Pop(m_buffer.data(), m_buffer.size()))
        Take(m_buffer.data(), got);
}

// m_strText and the box are emptied together, as Append fills them together. A run under way goes
// on and adds to the empty box.
void CReceiveWindow::Clear() {
    m_strText.clear();
    m_pText->clear();
}

void CReceiveWindow::Poll() {
    if (!m_pReceiver)
        return;
    if (m_pReader) {
        // The file is taken as fast as it would play.
        const auto due =
            std::uint64_t(double(m_fileClock.elapsed()) / 1000.0 * m_pReader->SampleRate());
        // The amount due comes from the whole time elapsed, not from the timer's ticks, so late
        // ticks are made up for. At 44100 Hz, 20 ms after the start 882 samples are due in one
        // read; after a delay of one second, 44100 are due and are read in eleven blocks.
        while (m_nFileSamples < due) {
            const std::size_t want =
                std::size_t(std::min<std::uint64_t>(due - m_nFileSamples, kBlock));
            const std::size_t got = m_pReader->Read(m_buffer.data(), want);
            if (got == 0) {
                if (!m_pReader->ErrorString().empty())
                    SetNotice(tr("%1 could not be read to its end: %2")
                                  .arg(CFileName::Display(m_strFile),
                                       QString::fromStdString(m_pReader->ErrorString())));
                // Stop flushes the last text and destroys the receiver, so Poll must return here
                // and not go on to the lines below that use it.
                Stop();
                return;
            }
            m_nFileSamples += got;
            Take(m_buffer.data(), got);
        }
    } else {
        // The ring is emptied before the input is checked, so sound captured before a failure is
        // still fed to the receiver.
        TakeRing();
        if (m_bRunning && m_pInput && !m_pInput->IsRunning()) {
            SetNotice(tr("The sound server stopped the sound input: %1")
                          .arg(QString::fromStdString(m_pInput->ErrorText())));
            Stop();
            return;
        }
    }
    Append(QString::fromStdString(m_pReceiver->TakeText()));
    ShowReadings();
}

// Both get the same samples, which keeps the waterfall in step with what is decoded. The caller
// makes sure there is a receiver.
void CReceiveWindow::Take(const float* pSamples, std::size_t count) {
    m_pReceiver->Feed(pSamples, count);
    m_pWaterfall->AddSamples(pSamples, count);
}

void CReceiveWindow::Append(const QString& text) {
    if (text.isEmpty())
        return;
    m_strText += text;
    // The learner may have moved the cursor or selected text to copy; inserting there would split
    // or replace the text. The second move keeps the newest text in view.
    m_pText->moveCursor(QTextCursor::End);
    m_pText->insertPlainText(text);
    m_pText->moveCursor(QTextCursor::End);
}

// While it listens, what is heard now; after, the pitch heard longest and the mean speed.
void CReceiveWindow::ShowReadings() {
    // Without a receiver the figures are reset only if there is no text; otherwise those of the
    // last run stay.
    if (!m_pReceiver) {
        if (!m_bRunning && m_strText.isEmpty())
            ShowValues(0, 0, 0);
        return;
    }
    const CMorseReceiver& receiver = *m_pReceiver;
    // In a pause the pitch and speed fall to 0, while the ratio, taken over what has been heard so
    // far, stays.
    const bool hearing = receiver.Hearing() && receiver.PitchHz() > 0;
    if (m_bRunning)
        ShowValues(hearing ? receiver.PitchHz() : 0, hearing ? receiver.Wpm() : 0,
                   receiver.PitchHeardHz() > 0 ? receiver.SnrDbHeard() : NAN);
    else
        ShowValues(receiver.PitchHeardHz(), receiver.WpmHeard(),
                   receiver.PitchHeardHz() > 0 ? receiver.SnrDbHeard() : NAN);
}

// Zero means not heard for the pitch and the speed, but the ratio can truly be 0 or negative, so
// only a value that is not finite blanks it. Labels show whole numbers, 699.6 as 700; the
// waterfall gets the pitch unrounded.
void CReceiveWindow::ShowValues(double pitch, double wpm, double snr) {
    m_pPitch->setText(pitch > 0 ? tr("Pitch: %1 Hz").arg(std::lround(pitch))
                                : tr("Pitch: not heard"));
    m_pSpeed->setText(wpm > 0 ? tr("Speed: %1 wpm").arg(std::lround(wpm)) : QString());
    m_pSnr->setText(std::isfinite(snr) ? tr("Signal to noise: %1 dB in 3 kHz").arg(std::lround(snr))
                                       : QString());
    m_pWaterfall->SetPitch(pitch);
}

// The source and hints are locked during a run because they are read only when it starts.
void CReceiveWindow::ShowRunning() {
    m_pStart->setText(m_bRunning ? tr("S&top") : tr("&Start"));
    m_pStart->setAccessibleName(m_bRunning ? tr("Stop") : tr("Start"));
    m_pSource->setEnabled(!m_bRunning);
    m_pPitchHint->setEnabled(!m_bRunning);
    m_pWpmHint->setEnabled(!m_bRunning);
    ShowSource();
}

void CReceiveWindow::SetNotice(const QString& text) {
    m_strNotice = text;
    m_pNotice->setText(text);
    m_pNotice->setVisible(!text.isEmpty());
}

// Closing a dialog normally just hides it, so without this the capture or the worker would go on
// unseen.
void CReceiveWindow::hideEvent(QHideEvent* event) {
    Stop();
    QDialog::hideEvent(event);
}

void CReceiveWindow::RestoreSetup() {
    const int source = m_store.GetProfileInt(kSection, kSourceValue, 0);
    // A stored index outside the list is ignored and the first source stays selected.
    if (source >= 0 && source < m_pSource->count())
        m_pSource->setCurrentIndex(source);
    m_strFile = m_store.GetProfileString(kSection, kFileValue, QString());
    m_pFile->setText(m_strFile.isEmpty() ? QString() : CFileName::Display(m_strFile));
    m_pAtOnce->setChecked(m_store.GetProfileInt(kSection, kAtOnceValue, 0) != 0);
    // A value out of range is clamped by the boxes themselves.
    m_pPitchHint->setValue(m_store.GetProfileInt(kSection, kPitchValue, 0));
    m_pWpmHint->setValue(m_store.GetProfileInt(kSection, kWpmValue, 0));
}

void CReceiveWindow::KeepSetup() {
    m_store.WriteProfileInt(kSection, kSourceValue, m_pSource->currentIndex());
    // Stores the full path, not the field's display form, so that the file can be opened again
    // next time.
    m_store.WriteProfileString(kSection, kFileValue, m_strFile);
    m_store.WriteProfileInt(kSection, kAtOnceValue, m_pAtOnce->isChecked() ? 1 : 0);
    m_store.WriteProfileInt(kSection, kPitchValue, m_pPitchHint->value());
    m_store.WriteProfileInt(kSection, kWpmValue, m_pWpmHint->value());
}
