/*
 * Runs a simulated pile-up in a dialog: Start builds an engine from the setup fields, and a timer
 * steps it by a clock until it ends or is stopped. The learner acts through function keys, buttons
 * or Morse, which is decoded into words, gathered into an over and handed to the engine. An action
 * first brings the engine up to the present; afterwards new transmissions go to the player and new
 * contacts to the log table. Finish scores the log, keeps the run in the history and draws the
 * results. The engine stays after the run, so that its script can still be saved.
 */
#include "app/practice/PileupWindow.h"

#include "app/common/FileChooser.h"
#include "app/common/FormGlobals.h"
#include "app/common/KeyPictureKeys.h"
#include "app/common/KeyboardKeys.h"
#include "app/common/Resources.h"
#include "app/common/SoundServices.h"
#include "app/practice/KeyPicture.h"
#include "app/practice/PileupPlayer.h"
#include "app/practice/PileupTopTen.h"
#include "app/practice/SendingKeys.h"
#include "contest/ContestScript.h"
#include "controls/LayeredBitmapCtrl.h"
#include "files/FileName.h"
#include "files/OutputFile.h"
#include "sending/SteadyMs.h"
#include "settings/QuillonSettings.h"
#include "settings/SettingsStore.h"
#include "sound/AudioOutput.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <array>

namespace {

// Where the setup is kept between sessions.
const QString kSetupSection = QStringLiteral("Pileup");
constexpr int kDefaultWpm = 25;
constexpr int kDefaultActivity = 5;
// The rate is plotted as contacts an hour over the last this many seconds, every step.
constexpr double kRateWindowSeconds = 300;
constexpr double kRateStepSeconds = 30;
// The "Sent" line shows the end of what was keyed.
constexpr qsizetype kSentShown = 60;

// The texts are kept untranslated because the table is a compile-time constant; tr() looks them up
// when the buttons are made.
struct SFunctionKey {
    int nKey;
    const char* pszLabel;
    const char* pszName;
};

// The function keys as buttons, in the order they stand.
constexpr std::array<SFunctionKey, 8> kFunctionKeys{{
    {Qt::Key_F1, QT_TRANSLATE_NOOP("CPileupWindow", "F1 CQ"),
     QT_TRANSLATE_NOOP("CPileupWindow", "Call CQ")},
    {Qt::Key_F2, QT_TRANSLATE_NOOP("CPileupWindow", "F2 Exch"),
     QT_TRANSLATE_NOOP("CPileupWindow", "Send his call and the exchange")},
    {Qt::Key_F3, QT_TRANSLATE_NOOP("CPileupWindow", "F3 TU"),
     QT_TRANSLATE_NOOP("CPileupWindow", "Send TU and log the contact")},
    {Qt::Key_F4, QT_TRANSLATE_NOOP("CPileupWindow", "F4 My call"),
     QT_TRANSLATE_NOOP("CPileupWindow", "Send my call")},
    {Qt::Key_F5, QT_TRANSLATE_NOOP("CPileupWindow", "F5 His call"),
     QT_TRANSLATE_NOOP("CPileupWindow", "Send his call")},
    {Qt::Key_F8, QT_TRANSLATE_NOOP("CPileupWindow", "F8 AGN"),
     QT_TRANSLATE_NOOP("CPileupWindow", "Ask for a repeat")},
    {Qt::Key_Insert, QT_TRANSLATE_NOOP("CPileupWindow", "Ins Call+Exch"),
     QT_TRANSLATE_NOOP("CPileupWindow", "Send his call and the exchange")},
    {Qt::Key_Plus, QT_TRANSLATE_NOOP("CPileupWindow", "+ TU and log"),
     QT_TRANSLATE_NOOP("CPileupWindow", "Send TU and log the contact")},
}};

// Looks in the table of the buttons, so a key added there is also taken from the fields by
// eventFilter. It needs a case in PressKey too.
bool IsFunctionKey(int key) {
    return std::any_of(kFunctionKeys.begin(), kFunctionKeys.end(),
                       [key](const SFunctionKey& function) { return function.nKey == key; });
}

// Brings typed text into the form the engine is given: " k1abc " becomes "K1ABC", and blanks alone
// become an empty string.
std::string Latin(const QString& text) {
    return text.trimmed().toUpper().toStdString();
}

QString Shown(const std::string& text) {
    return QString::fromStdString(text);
}

QString Minutes(double seconds) {
    const int whole = std::max(0, static_cast<int>(seconds));
    return QStringLiteral("%1:%2").arg(whole / 60).arg(whole % 60, 2, 10, QLatin1Char('0'));
}

} // namespace

CPileupWindow::CPileupWindow(CQuillonSettings& settings, const SSoundServices& services,
                             const QString& historyPath,
                             std::function<void(const QString&)> showMessage, QWidget* pParent)
    : QDialog(pParent), m_settings(settings), m_services(services), m_strHistoryPath(historyPath),
      m_showMessage(std::move(showMessage)) {
    setWindowTitle(tr("Pile-up"));
    setAccessibleName(tr("Pile-up"));
    // The runs go on without a history; the learner is told why.
    if (!m_strHistoryPath.isEmpty() &&
        m_history.Open(m_strHistoryPath) != CPracticeHistory::EOpen::Opened && m_showMessage)
        m_showMessage(m_history.LastMessage());
    m_pTimer = new QTimer(this);
    m_pTimer->setInterval(kTickMs);
    connect(m_pTimer, &QTimer::timeout, this, &CPileupWindow::Tick);
    // The key clock is called without a test for empty, so it must hold a function from here on;
    // SetKeyClock puts this same one back when it is given none.
    m_keyClock = SteadyMs;
    m_pKeyTimer = new QTimer(this);
    m_pKeyTimer->setInterval(kKeyTickMs);
    // Qt's default coarse timer may be off by 5 per cent, and the gaps that end a word or an over
    // are noticed on these ticks.
    m_pKeyTimer->setTimerType(Qt::PreciseTimer);
    connect(m_pKeyTimer, &QTimer::timeout, this, &CPileupWindow::AdvanceKeying);
    m_pKeys = std::make_unique<CSendingKeys>(services, settings, this,
                                             [this](const SKeyEvent& event) { OnKeyed(event); });
    // The notice label is made further down, by MakeKeying. The handler looks the member up when
    // it runs, so it must not be called before then.
    m_pKeys->SetInputFailureHandler([this](const QString& error) {
        m_pKeyNotice->setText(tr("%1 The keyboard still keys.").arg(error));
        m_pKeyNotice->show();
    });

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(MakeSetup());
    pLayout->addWidget(MakeOperating());
    pLayout->addWidget(MakeResult(), 1);
    // The best runs so far, the learner's mark to beat, before the first run of the session.
    if (m_history.IsOpen())
        m_pTopTen->Show(m_history.PileupTopRuns(kTopCount), 0);
    // These calls need the widgets made above: ShowRunning sets the buttons, the setup fields and
    // the clock label, and NewKeying writes to the Sent line.
    ShowRunning();
    NewKeying(m_pWpm->value());
    m_pCall->setFocus();
    // The paddles key wherever the focus is in the window; the application sees them first.
    qApp->installEventFilter(this);
}

CPileupWindow::~CPileupWindow() {
    // The filter sits on the whole application and its code uses m_pKeys, so it goes before the
    // keys do.
    qApp->removeEventFilter(this);
    // The key inputs and the keyer stop before the window they hand their changes to goes.
    m_pKeys.reset();
    StopSound();
}

bool CPileupWindow::IsSounding() const {
    return m_pPlayer != nullptr;
}

// Gives the run's time in seconds. A clock set in m_clock comes first, then the sound rendered so
// far, then the wall time since Start, where 2500 ms count as 2.5; before a first run without any
// of these it is 0.
double CPileupWindow::Clock() const {
    if (m_clock)
        return m_clock();
    if (m_pPlayer)
        return m_pPlayer->Sound().RenderedSeconds();
    return m_elapsed.isValid() ? m_elapsed.elapsed() / 1000.0 : 0.0;
}

// Leaves m_pPlayer null when there is no output to be had or it does not open. That null is what
// sends Clock to the wall time and makes Sound pass nothing on.
void CPileupWindow::StartSound(const SContestSettings& run) {
    m_pSoundProblem->hide();
    if (!m_services.audioOutput)
        return;
    SKeyingOptions options;
    options.timing = ETiming::Standard;
    options.nWpm = run.nWpm;
    options.nToneHz = ToneHz();
    options.nSampleRate = IAudioOutput::kSampleRate;
    const SBandConditions band = HeardBand();
    // Held in a local until it has started, so m_pPlayer only ever points to a player whose output
    // is open.
    auto pPlayer = std::make_unique<CPileupPlayer>(
        m_services.audioOutput(),
        std::make_unique<CContestLiveAudio>(run.dSeconds, run.nSeed, options, band));
    if (!pPlayer->Start()) {
        // The run goes on by the wall clock, unheard, rather than not at all.
        m_pSoundProblem->setText(tr("The sound output cannot be opened: %1")
                                     .arg(QString::fromStdString(pPlayer->ErrorText())));
        m_pSoundProblem->show();
        return;
    }
    m_pPlayer = std::move(pPlayer);
}

// May be called with no player, as the destructor does after a finished run. From here on Clock no
// longer reads the rendered sound.
void CPileupWindow::StopSound() {
    if (m_pPlayer)
        m_pPlayer->Stop();
    m_pPlayer.reset();
}

// Hands the player the transmissions it has not had yet; m_nSounded counts those dealt with. With
// 5 in the list and 3 dealt with, the ones at index 3 and 4 are added. The count moves on without
// a player too. An engine must exist.
void CPileupWindow::Sound() {
    const std::vector<SContestTransmission>& sent = m_pEngine->Transmissions();
    if (m_pPlayer) {
        for (std::size_t i = m_nSounded; i < sent.size(); ++i)
            m_pPlayer->Sound().Add(sent[i]);
    }
    m_nSounded = sent.size();
}

QWidget* CPileupWindow::MakeSetup() {
    auto* pBox = new QGroupBox(tr("Station and band"), this);
    auto* pForm = new QFormLayout(pBox);

    m_pMyCall = new QLineEdit(QStringLiteral("N0CALL"), pBox);
    m_pMyCall->setObjectName(QStringLiteral("MyCall"));
    m_pMyCall->setAccessibleName(tr("My call sign"));
    // Up to twelve letters, digits or slashes. A field emptied while editing is let stand as
    // unfinished, which is why RunSettings tests for an empty call.
    m_pMyCall->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[A-Za-z0-9/]{1,12}")), m_pMyCall));
    pForm->addRow(tr("My &call:"), m_pMyCall);

    m_pWpm = new QSpinBox(pBox);
    m_pWpm->setRange(kMinWpm, kMaxWpm);
    m_pWpm->setValue(kDefaultWpm);
    m_pWpm->setSuffix(tr(" wpm"));
    m_pWpm->setObjectName(QStringLiteral("Wpm"));
    m_pWpm->setAccessibleName(tr("My speed"));
    pForm->addRow(tr("&Speed:"), m_pWpm);

    // The setup keeps the index of the chosen item, so putting an item in between or changing the
    // order gives stored setups another mode. The engine's mode travels as the item's data.
    m_pMode = new QComboBox(pBox);
    m_pMode->addItem(tr("WPX (report and serial number)"), int(EContestMode::Wpx));
    m_pMode->addItem(tr("CQ WW (report and zone)"), int(EContestMode::CqWw));
    m_pMode->addItem(tr("Sprint (serial number and name)"), int(EContestMode::Sprint));
    m_pMode->addItem(tr("Single caller, slow"), int(EContestMode::Single));
    m_pMode->addItem(tr("Plain contact"), int(EContestMode::Qso));
    // The object names of this list, the band list and the key list are also their keys in the
    // stored setup; with a new name the stored choice is no longer found.
    m_pMode->setObjectName(QStringLiteral("Mode"));
    m_pMode->setAccessibleName(tr("Mode"));
    pForm->addRow(tr("&Mode:"), m_pMode);

    m_pActivity = new QSpinBox(pBox);
    m_pActivity->setRange(SContestSettings::kMinActivity, SContestSettings::kMaxActivity);
    m_pActivity->setValue(kDefaultActivity);
    m_pActivity->setObjectName(QStringLiteral("Activity"));
    m_pActivity->setAccessibleName(tr("Activity"));
    pForm->addRow(tr("&Activity:"), m_pActivity);

    m_pMinutes = new QSpinBox(pBox);
    m_pMinutes->setRange(1, kMaxMinutes);
    m_pMinutes->setValue(kDefaultMinutes);
    m_pMinutes->setSuffix(tr(" min"));
    m_pMinutes->setObjectName(QStringLiteral("Minutes"));
    m_pMinutes->setAccessibleName(tr("Length of the run"));
    pForm->addRow(tr("Le&ngth:"), m_pMinutes);

    m_pBand = new QComboBox(pBox);
    // This item carries no data, which Band reads as "use the band from the settings". Each preset
    // below carries its untranslated name, so the lookup works in any language.
    m_pBand->addItem(tr("As on the Band page"));
    for (std::string_view name : SBandConditions::kPresetNames)
        m_pBand->addItem(tr(std::string(name).c_str()),
                         QString::fromLatin1(name.data(), qsizetype(name.size())));
    m_pBand->setObjectName(QStringLiteral("Band"));
    m_pBand->setAccessibleName(tr("Band conditions"));
    pForm->addRow(tr("&Band:"), m_pBand);

    // KeyFrom tells the two choices apart by index, 1 being the function keys alone, so their
    // order counts.
    m_pKeyFrom = new QComboBox(pBox);
    m_pKeyFrom->addItem(tr("Keys and function keys"));
    m_pKeyFrom->addItem(tr("Function keys only"));
    m_pKeyFrom->setObjectName(QStringLiteral("KeyFrom"));
    m_pKeyFrom->setAccessibleName(tr("Key from"));
    m_pKeyFrom->setToolTip(tr("Keys: the paddles on the Ctrl keys or [ and ], the key picture "
                              "as a straight key, and the Key page's MIDI or serial input"));
    m_pKeyFrom->setAccessibleDescription(m_pKeyFrom->toolTip());
    pForm->addRow(tr("&Key from:"), m_pKeyFrom);
    // While the window is hidden no key input is open, and showEvent will open what is chosen
    // then. When it is visible the keys are closed first, because OpenKeys returns early if they
    // are open.
    connect(m_pKeyFrom, &QComboBox::currentIndexChanged, this, [this] {
        if (!isVisible())
            return;
        CloseKeys();
        OpenKeys();
    });
    // Connected after the default speed is set, since NewKeying writes to the Sent label, which
    // does not exist yet at that point. The keyer is restarted only if the keys are open; the
    // decoder is renewed in either case, because it is built for one speed.
    connect(m_pWpm, &QSpinBox::valueChanged, this, [this](int wpm) {
        if (m_bKeysOpen)
            m_pKeys->StartKeyer(wpm, m_keyClock);
        NewKeying(wpm);
    });

    auto* pButtons = new QHBoxLayout;
    m_pStart = new QPushButton(tr("S&tart"), pBox);
    m_pStart->setObjectName(QStringLiteral("Start"));
    m_pStart->setAccessibleName(tr("Start the run"));
    m_pStop = new QPushButton(tr("St&op"), pBox);
    m_pStop->setObjectName(QStringLiteral("Stop"));
    m_pStop->setAccessibleName(tr("Stop the run"));
    m_pClock = new QLabel(pBox);
    m_pClock->setObjectName(QStringLiteral("Clock"));
    m_pClock->setAccessibleName(tr("Time of the run"));
    pButtons->addWidget(m_pStart);
    pButtons->addWidget(m_pStop);
    pButtons->addWidget(m_pClock, 1);
    pForm->addRow(pButtons);
    m_pSoundProblem = new QLabel(pBox);
    m_pSoundProblem->setObjectName(QStringLiteral("SoundProblem"));
    m_pSoundProblem->setAccessibleName(tr("Sound problem"));
    m_pSoundProblem->setWordWrap(true);
    m_pSoundProblem->hide();
    pForm->addRow(m_pSoundProblem);
    connect(m_pStart, &QPushButton::clicked, this, &CPileupWindow::Start);
    connect(m_pStop, &QPushButton::clicked, this, &CPileupWindow::Stop);
    return pBox;
}

QWidget* CPileupWindow::MakeOperating() {
    auto* pBox = new QGroupBox(tr("Operating"), this);
    auto* pLayout = new QVBoxLayout(pBox);
    auto* pFields = new QFormLayout;
    m_pCall = new QLineEdit(pBox);
    m_pCall->setObjectName(QStringLiteral("Call"));
    m_pCall->setAccessibleName(tr("His call"));
    m_pExchange = new QLineEdit(pBox);
    m_pExchange->setObjectName(QStringLiteral("Exchange"));
    m_pExchange->setAccessibleName(tr("His exchange"));
    pFields->addRow(tr("Ca&ll:"), m_pCall);
    pFields->addRow(tr("E&xchange:"), m_pExchange);
    pLayout->addLayout(pFields);
    for (QLineEdit* pField : {m_pCall, m_pExchange})
        pField->installEventFilter(this);
    // textEdited comes from the learner's typing only, so clearing the fields in Start or
    // AfterAction does not reach the engine through here. PressKey hands over both fields again
    // before it acts.
    connect(m_pCall, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_bRunning)
            m_pEngine->SetCallField(Latin(text));
    });
    connect(m_pExchange, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (m_bRunning)
            m_pEngine->SetExchangeField(Latin(text));
    });

    auto* pKeys = new QHBoxLayout;
    for (const SFunctionKey& key : kFunctionKeys) {
        auto* pButton = new QPushButton(tr(key.pszLabel), pBox);
        pButton->setAccessibleName(tr(key.pszName));
        pButton->setObjectName(QStringLiteral("Key%1").arg(QKeySequence(key.nKey).toString()));
        pButton->setFocusPolicy(Qt::NoFocus); // the typing stays in the fields
        // In a dialog Enter clicks an auto-default button, so without this Enter in a field could
        // send something.
        pButton->setAutoDefault(false);
        const int code = key.nKey;
        connect(pButton, &QPushButton::clicked, this, [this, code] { PressKey(code); });
        pKeys->addWidget(pButton);
    }
    pLayout->addLayout(pKeys);
    pLayout->addWidget(MakeKeying());
    return pBox;
}

QWidget* CPileupWindow::MakeKeying() {
    auto* pArea = new QWidget(this);
    auto* pRow = new QHBoxLayout(pArea);
    pRow->setContentsMargins(0, 0, 0, 0);
    auto* pText = new QVBoxLayout;
    m_pSent = new QLabel(pArea);
    m_pSent->setObjectName(QStringLiteral("Sent"));
    m_pSent->setAccessibleName(tr("What you keyed"));
    m_pSent->setTextFormat(Qt::PlainText);
    m_pKeyNotice = new QLabel(pArea);
    m_pKeyNotice->setObjectName(QStringLiteral("KeyNotice"));
    m_pKeyNotice->setAccessibleName(tr("Key problem"));
    m_pKeyNotice->setWordWrap(true);
    m_pKeyNotice->hide();
    pText->addWidget(m_pSent);
    pText->addWidget(m_pKeyNotice);
    pText->addStretch();
    pRow->addLayout(pText, 1);

    m_pKeyPicture = CKeyPicture::Make(
        pArea, tr("Key"),
        tr("Press the mouse button on the key, or Space while it has the focus, to key"));
    // The picture keys as a straight key, stamped with the key clock at the moment of the change.
    // With the keys closed its changes are dropped, as no keyer is there to take them.
    m_pPictureKeys = new CKeyPictureKeys(m_pKeyPicture, [this](bool down) {
        if (!m_bKeysOpen)
            return;
        SetKeySound();
        m_pKeys->Straight({m_keyClock(), EKeyLine::Straight, down});
    });
    // Tab reaches it as well as a click, so that the keyboard alone can key on it.
    m_pKeyPicture->setFocusPolicy(Qt::StrongFocus);
    pRow->addWidget(m_pKeyPicture, 0, Qt::AlignBottom);
    ShowSent();
    return pArea;
}

QWidget* CPileupWindow::MakeResult() {
    auto* pBox = new QGroupBox(tr("Log and score"), this);
    auto* pLayout = new QHBoxLayout(pBox);
    m_pLog = new QTableWidget(0, kColumnCount, pBox);
    // The headings follow the order of the column constants that AddLogRow and ShowStatuses write
    // by.
    m_pLog->setHorizontalHeaderLabels({tr("Time"), tr("Call"), tr("Exchange"), tr("Status")});
    m_pLog->setObjectName(QStringLiteral("Log"));
    m_pLog->setAccessibleName(tr("Log of the contacts"));
    m_pLog->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // A click on the log leaves the focus in the field being typed in.
    m_pLog->setFocusPolicy(Qt::NoFocus);
    m_pLog->verticalHeader()->hide();
    m_pLog->horizontalHeader()->setStretchLastSection(true);
    pLayout->addWidget(m_pLog, 1);

    auto* pRight = new QVBoxLayout;
    m_pScore = new QLabel(pBox);
    m_pScore->setObjectName(QStringLiteral("Score"));
    m_pScore->setAccessibleName(tr("Score"));
    m_pScore->setWordWrap(true);
    m_pScore->setTextInteractionFlags(Qt::TextSelectableByMouse);
    pRight->addWidget(m_pScore);
    m_pRate = new QChartView(new QChart, pBox);
    m_pRate->setObjectName(QStringLiteral("Rate"));
    m_pRate->setAccessibleName(tr("Rate over the run"));
    m_pRate->setMinimumSize(320, 200);
    m_pRate->chart()->legend()->hide();
    pRight->addWidget(m_pRate, 1);
    m_pTopTen = new CPileupTopTen(pBox);
    m_pTopTen->setObjectName(QStringLiteral("TopTen"));
    m_pTopTen->setAccessibleName(tr("Your best pile-up runs"));
    m_pTopTen->setMinimumHeight(120);
    auto* pTopLabel = new QLabel(tr("Your best r&uns:"), pBox);
    pTopLabel->setBuddy(m_pTopTen);
    pRight->addWidget(pTopLabel);
    pRight->addWidget(m_pTopTen, 1);
    m_pSaveScript = new QPushButton(tr("Save Scr&ipt..."), pBox);
    m_pSaveScript->setObjectName(QStringLiteral("SaveScript"));
    m_pSaveScript->setAccessibleName(tr("Save the run as a script that plays it again"));
    m_pSaveScript->setAutoDefault(false);
    // Two conditions free this button: ShowRunning enables it once there is an engine, and
    // SetFileChooser shows it once there is a way to ask for a file.
    m_pSaveScript->setEnabled(false);
    m_pSaveScript->hide();
    connect(m_pSaveScript, &QPushButton::clicked, this, &CPileupWindow::ChooseScript);
    pRight->addWidget(m_pSaveScript, 0, Qt::AlignRight);
    pLayout->addLayout(pRight, 1);
    return pBox;
}

// Only the address is kept, so the chooser must outlive its use by this window.
void CPileupWindow::SetFileChooser(IFileChooser& chooser) {
    m_pFileChooser = &chooser;
    m_pSaveScript->show();
}

void CPileupWindow::ChooseScript() {
    if (!m_pFileChooser || !m_pEngine)
        return;
    const QString folder = IFileChooser::StartFolder(
        {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    // Named by the start of the run in UTC, down to the minute, so two runs begun within one
    // minute are offered the same name.
    const QString name =
        QStringLiteral("pileup-%1.txt").arg(m_start.toString(QStringLiteral("yyyyMMdd-HHmm")));
    const QString path = m_pFileChooser->GetSaveFileName(
        this, {tr("Save the Run's Script"), folder, name,
               tr("Pile-up scripts (*.txt);;All files (*)"), QStringLiteral("txt")});
    if (!path.isEmpty())
        SaveScript(path);
}

// Writes the operator's actions under a header that holds the command to play them again. It
// returns false without a message when there has been no run, and false with a message when the
// file cannot be written.
bool CPileupWindow::SaveScript(const QString& path) {
    if (!m_pEngine)
        return false;
    const SContestSettings& run = m_pEngine->Settings();
    std::string command = "quillon-cli";
    for (const std::string& word : CContestScript::CommandLine(run, HeardBand(), ToneHz()))
        command += " " + word;
    // The name as a shell takes it, quoted when it needs to be.
    QString name = QFileInfo(path).fileName();
    // A name with a character outside this plain set is put in single quotes, and a quote within
    // it is closed, escaped and opened again: it's.txt becomes 'it'\''s.txt'.
    if (name.contains(QRegularExpression(QStringLiteral("[^A-Za-z0-9._/-]"))))
        name = QLatin1Char('\'') + name.replace(QLatin1Char('\''), QStringLiteral("'\\''")) +
               QLatin1Char('\'');
    // Only the file's name goes into the command, not its folder, so the command is meant to be
    // run from where the script lies.
    command += " " + name.toStdString() + " -o run.mp3";
    const std::string header = "A pile-up run of " + m_start.toString(Qt::ISODate).toStdString() +
                               ", the operator's actions. Played again, with its sound:\n" +
                               command;
    const QByteArray text =
        QByteArray::fromStdString(CContestScript::Format(m_pEngine->Actions(), header));
    COutputFile file(path);
    // Each step is tried only if the one before it worked, so a short write counts as a failure
    // and Commit is not reached after it.
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.Commit()) {
        if (m_showMessage)
            m_showMessage(tr("The script %1 could not be saved: %2")
                              .arg(CFileName::Display(path), file.errorString()));
        return false;
    }
    return true;
}

// The stored setup is loaded at once and replaces what the fields show. The store is kept by
// address and must outlive the window's use of it; until one is set, StoreSetup does nothing.
void CPileupWindow::SetSettingsStore(ISettingsStore& store) {
    m_pStore = &store;
    LoadSetup();
}

void CPileupWindow::LoadSetup() {
    ISettingsStore& store = *m_pStore;
    const QString call = store.GetProfileString(kSetupSection, QStringLiteral("MyCall"), {});
    // setText does not ask the validator, so a stored call is checked here first. One that does
    // not fit, or none at all, leaves the call already in the field.
    if (!call.isEmpty()) {
        int at = 0;
        QString candidate = call;
        if (m_pMyCall->validator()->validate(candidate, at) == QValidator::Acceptable)
            m_pMyCall->setText(call);
    }
    // Each caller passes the value now shown as the default, so an entry missing from the store
    // leaves its field unchanged.
    const auto value = [&store](const char* pszName, int nDefault) {
        return store.GetProfileInt(kSetupSection, QLatin1String(pszName), nDefault);
    };
    // Out of range, a spin box takes its nearest bound; a list keeps what it has.
    m_pWpm->setValue(value("Wpm", m_pWpm->value()));
    m_pActivity->setValue(value("Activity", m_pActivity->value()));
    m_pMinutes->setValue(value("Minutes", m_pMinutes->value()));
    for (QComboBox* pList : {m_pMode, m_pBand, m_pKeyFrom}) {
        const int index = value(pList->objectName().toLatin1().constData(), pList->currentIndex());
        // The list may hold fewer items than when the index was stored, so an index beyond its end
        // is ignored.
        if (index >= 0 && index < pList->count())
            pList->setCurrentIndex(index);
    }
}

// Start calls this before it builds the run, so the setup kept is the one last run with.
void CPileupWindow::StoreSetup() {
    if (!m_pStore)
        return;
    ISettingsStore& store = *m_pStore;
    store.BeginBatch();
    store.WriteProfileString(kSetupSection, QStringLiteral("MyCall"), m_pMyCall->text().trimmed());
    store.WriteProfileInt(kSetupSection, QStringLiteral("Wpm"), m_pWpm->value());
    store.WriteProfileInt(kSetupSection, QStringLiteral("Activity"), m_pActivity->value());
    store.WriteProfileInt(kSetupSection, QStringLiteral("Minutes"), m_pMinutes->value());
    for (QComboBox* pList : {m_pMode, m_pBand, m_pKeyFrom})
        store.WriteProfileInt(kSetupSection, pList->objectName(), pList->currentIndex());
    store.EndBatch();
}

// An item without data means the band from the settings. A preset name that is not known falls
// back to the default conditions.
SBandConditions CPileupWindow::Band() const {
    const QString preset = m_pBand->currentData().toString();
    if (preset.isEmpty())
        return m_settings.GetBand();
    return SBandConditions::Preset(preset.toStdString()).value_or(SBandConditions{});
}

// Turns the fields into the engine's settings: 10 minutes become 600 seconds, and an empty call
// leaves the one that SContestSettings starts with. A fixed m_seed gives the same seed each time;
// otherwise a random one is drawn for each run.
SContestSettings CPileupWindow::RunSettings() const {
    SContestSettings run;
    run.mode = static_cast<EContestMode>(m_pMode->currentData().toInt());
    run.nActivity = m_pActivity->value();
    const std::string call = Latin(m_pMyCall->text());
    if (!call.empty())
        run.strMyCall = call;
    run.nWpm = m_pWpm->value();
    run.dSeconds = m_pMinutes->value() * 60.0;
    run.nSeed = m_seed ? *m_seed : QRandomGenerator::global()->generate64();
    // The callers stand within the receiver's filter, where they can be heard.
    run.dPassbandHz = SContestSettings::PassbandOf(HeardBand());
    return run;
}

// Conditions that do not pass validation are replaced whole by the defaults. The sound, the
// callers' passband and the saved command take their band from here, so they follow the same rule.
SBandConditions CPileupWindow::HeardBand() const {
    SBandConditions band = Band();
    if (!SBandConditions::Validate(band).empty())
        band = SBandConditions{};
    return band;
}

// A tone outside the range that the keying options allow becomes the nearer end of it.
int CPileupWindow::ToneHz() const {
    return std::clamp(g_nToneHz, SKeyingOptions::kToneRange.nMin, SKeyingOptions::kToneRange.nMax);
}

void CPileupWindow::Start() {
    if (m_bRunning)
        return;
    // The setup is stored and read before anything of the last run is cleared.
    StoreSetup();
    const SContestSettings run = RunSettings();
    m_pEngine = std::make_unique<CContestEngine>(run);
    // m_nSounded and m_nLogged count along the engine's own lists, so they must go back to 0 with
    // each new engine; left over, they would skip the first items of the new run.
    m_nSounded = 0;
    m_score = {};
    m_start = QDateTime::currentDateTimeUtc();
    m_nStoredId = 0;
    m_nLogged = 0;
    m_pLog->setRowCount(0);
    m_pScore->clear();
    m_pRate->chart()->removeAllSeries();
    m_pCall->clear();
    m_pExchange->clear();
    // Drops whatever was keyed before the run, so it cannot become part of the first over.
    NewKeying(run.nWpm);
    m_bRunning = true;
    StartSound(run);
    // Started after the sound, so that the time spent opening an output is not counted when the
    // run goes by the wall clock.
    m_elapsed.start();
    m_pTimer->start();
    ShowRunning();
    m_pCall->setFocus();
}

void CPileupWindow::Stop() {
    if (m_bRunning)
        Finish();
}

void CPileupWindow::Tick() {
    if (!m_bRunning)
        return;
    // The engine is stepped first, then the keying, which may send a finished over. The end is
    // tested last, after both have had their say.
    CatchUp();
    AdvanceKeying();
    m_pClock->setText(
        tr("%1 of %2").arg(Minutes(m_pEngine->Now())).arg(Minutes(m_pEngine->EndSeconds())));
    if (m_pEngine->Finished())
        Finish();
}

void CPileupWindow::CatchUp() {
    // The engine is not asked to go back: if it stands at 12.4 and the clock reads 12.1, it is
    // advanced to 12.4 and stays there. An engine must exist.
    m_pEngine->AdvanceTo(std::max(m_pEngine->Now(), Clock()));
    Sound();
}

// Returns whether the key belongs to the window, not whether it did something. Before a run the
// function keys other than F1 are taken and have no effect.
bool CPileupWindow::PressKey(int key) {
    if (!IsFunctionKey(key))
        return false;
    if (!m_bRunning) {
        // F1 before a run starts it with a CQ, as a contest begins.
        if (key != Qt::Key_F1)
            return true;
        Start();
    }
    SendOver(); // what was keyed went first
    // Brings the engine up to the present, so the action is placed at the time of the press and
    // not at that of the last tick.
    CatchUp();
    // Read again from the fields, since text set or cleared by code does not pass through the
    // textEdited handlers.
    m_pEngine->SetCallField(Latin(m_pCall->text()));
    m_pEngine->SetExchangeField(Latin(m_pExchange->text()));
    switch (key) {
    case Qt::Key_F1:
        m_pEngine->Cq();
        break;
    case Qt::Key_F2:
    case Qt::Key_Insert:
        m_pEngine->SendExchange();
        // The caller answers with his exchange, so the typing moves there.
        m_pExchange->setFocus();
        break;
    case Qt::Key_F3:
    case Qt::Key_Plus:
        m_pEngine->Tu();
        break;
    case Qt::Key_F4:
        m_pEngine->SendMyCall();
        break;
    case Qt::Key_F5:
        m_pEngine->SendHisCall();
        break;
    case Qt::Key_F8:
        m_pEngine->Agn();
        break;
    // Reached only by a key that stands in kFunctionKeys without a case here.
    default:
        return false;
    }
    AfterAction();
    return true;
}

void CPileupWindow::AfterAction() {
    Sound();
    const std::vector<SContestContact>& contacts = m_pEngine->Log().Contacts();
    // Most actions log nothing, and then the typed fields must stay as they are. Only when the
    // engine's log has grown are the new rows added and the fields cleared.
    if (contacts.size() == m_nLogged)
        return;
    while (m_nLogged < contacts.size())
        AddLogRow(contacts[m_nLogged++]);
    // A contact logged: the fields are ready for the next caller.
    m_pCall->clear();
    m_pExchange->clear();
    m_pCall->setFocus();
}

// Rows are added in the order of the engine's contacts, so row i shows contact i. ShowStatuses
// relies on that, so the table must not be sorted or have rows taken out.
void CPileupWindow::AddLogRow(const SContestContact& contact) {
    const int row = m_pLog->rowCount();
    m_pLog->insertRow(row);
    m_pLog->setItem(row, kTimeColumn, new QTableWidgetItem(Minutes(contact.dTime)));
    m_pLog->setItem(row, kCallColumn, new QTableWidgetItem(Shown(contact.strCall)));
    m_pLog->setItem(row, kExchangeColumn, new QTableWidgetItem(Shown(contact.strExchange)));
    // Judged when the run ends, as the checkers do after a contest.
    m_pLog->setItem(row, kStatusColumn, new QTableWidgetItem(tr("logged")));
    m_pLog->scrollToBottom();
}

// The order counts: the score is worked out before StoreRun and ShowScore read it, and StoreRun
// sets m_nStoredId before ShowScore uses it to mark the run and to tell whether it was kept.
// RunFinished comes last, when the results stand in the window.
void CPileupWindow::Finish() {
    m_pTimer->stop();
    m_bRunning = false;
    StopSound();
    // A run stopped at once counts as one second, so the rate and the plot's time axis have a span
    // above zero.
    const double runSeconds = std::max(1.0, m_pEngine->Now());
    m_score = m_pEngine->Log().Score(runSeconds);
    ShowStatuses();
    StoreRun();
    ShowScore();
    ShowRate(runSeconds);
    ShowRunning();
    emit RunFinished();
}

QString CPileupWindow::StatusText(EContactStatus status) const {
    // With no default case a compiler can warn when a new status has no text here. A value outside
    // the list gives an empty text.
    switch (status) {
    case EContactStatus::Ok:
        return tr("ok");
    case EContactStatus::BustedCall:
        return tr("wrong call");
    case EContactStatus::BustedExchange:
        return tr("wrong exchange");
    case EContactStatus::NotInLog:
        return tr("not in the caller's log");
    case EContactStatus::Dup:
        return tr("duplicate");
    }
    return {};
}

void CPileupWindow::ShowStatuses() {
    const std::vector<SContestContact>& contacts = m_pEngine->Log().Contacts();
    // Bounded by both the contacts and the rows, so item() is asked only for cells that AddLogRow
    // has filled.
    for (std::size_t i = 0; i < contacts.size() && int(i) < m_pLog->rowCount(); ++i) {
        const SContestContact& contact = contacts[i];
        QString text = StatusText(contact.status);
        // For the two kinds of wrong copy the plain text is replaced by one that also shows what
        // was right, as in "wrong call: K1ABC".
        if (contact.status == EContactStatus::BustedCall)
            text = tr("wrong call: %1").arg(Shown(contact.strTrueCall));
        else if (contact.status == EContactStatus::BustedExchange)
            text = tr("wrong exchange: %1").arg(Shown(contact.strTrueExchange));
        m_pLog->item(int(i), kStatusColumn)->setText(text);
    }
}

void CPileupWindow::ShowScore() {
    QStringList lines;
    lines << tr("Claimed: %1").arg(m_score.nClaimed) << tr("Verified: %1").arg(m_score.nVerified)
          << tr("Points: %1").arg(m_score.nPoints)
          << tr("Rate: %1 an hour").arg(qRound(m_score.dRatePerHour));
    // The names come from StatusText, so the summary and the table use the same words. A kind of
    // error with a count of 0 gets no line.
    const std::pair<int, QString> errors[] = {
        {m_score.nBustedCalls, StatusText(EContactStatus::BustedCall)},
        {m_score.nBustedExchanges, StatusText(EContactStatus::BustedExchange)},
        {m_score.nNotInLog, StatusText(EContactStatus::NotInLog)},
        {m_score.nDups, StatusText(EContactStatus::Dup)}};
    for (const auto& [count, name] : errors)
        if (count > 0)
            lines << tr("%1: %2").arg(name).arg(count);
    // An id of 0 means the run was not stored. That is mentioned only if a history was wanted,
    // which an empty path says it was not.
    if (m_nStoredId == 0 && !m_strHistoryPath.isEmpty())
        lines << tr("The run could not be kept in the practice history.");
    m_pScore->setText(lines.join(QLatin1Char('\n')));
    m_pTopTen->Show(m_history.PileupTopRuns(kTopCount), m_nStoredId);
}

void CPileupWindow::StoreRun() {
    // Returning here leaves m_nStoredId at the 0 that Start gave it, which ShowScore takes as "not
    // kept".
    if (m_strHistoryPath.isEmpty() || !m_history.IsOpen())
        return;
    const SContestSettings& settings = m_pEngine->Settings();
    SPileupRun run;
    run.start = m_start;
    // The length chosen and the time really run are both kept: a 10 minute run stopped at 3:20 has
    // 10 minutes and 200 seconds.
    run.minutes = settings.dSeconds / 60.0;
    run.seconds = m_pEngine->Now();
    run.mode = QString::fromUtf8(m_pEngine->Format().Name());
    run.activity = settings.nActivity;
    run.seed = settings.nSeed;
    run.myCall = Shown(settings.strMyCall);
    run.wpm = settings.nWpm;
    // The untranslated preset name, or an empty string when the band came from the settings.
    run.band = m_pBand->currentData().toString();
    run.claimed = m_score.nClaimed;
    run.verified = m_score.nVerified;
    run.points = m_score.nPoints;
    run.ratePerHour = m_score.dRatePerHour;
    run.bustedCalls = m_score.nBustedCalls;
    run.bustedExchanges = m_score.nBustedExchanges;
    run.notInLog = m_score.nNotInLog;
    run.dups = m_score.nDups;
    for (const SContestContact& contact : m_pEngine->Log().Contacts())
        run.contacts.push_back({contact.dTime, Shown(contact.strCall), Shown(contact.strTrueCall),
                                Shown(contact.strExchange), Shown(contact.strTrueExchange),
                                QString::fromUtf8(CContestLog::StatusName(contact.status))});
    m_nStoredId = m_history.AddPileupRun(run);
    // RunStored is sent only for a run that has got an id, so whoever listens can count on finding
    // it in the history.
    if (m_nStoredId == 0) {
        if (m_showMessage)
            m_showMessage(m_history.LastMessage());
        return;
    }
    emit RunStored();
}

void CPileupWindow::ShowRate(double runSeconds) {
    QChart* pChart = m_pRate->chart();
    pChart->removeAllSeries();
    // Removing the series leaves the axes in place, so without this each run would add another
    // pair to the chart.
    for (QAbstractAxis* pAxis : pChart->axes())
        pChart->removeAxis(pAxis);
    auto* pSeries = new QLineSeries(pChart);
    // The scale reaches at least 10 contacts an hour, so a run without contacts still gets an
    // axis, from 0 to 11 with the tenth of headroom added below.
    double top = 10;
    const CContestLog& log = m_pEngine->Log();
    // Goes one step past the end, so that the last point falls on the end itself: a run of 100
    // seconds is plotted at 0, 30, 60, 90 and 100.
    for (double t = 0; t < runSeconds + kRateStepSeconds; t += kRateStepSeconds) {
        const double at = std::min(t, runSeconds);
        // Early in the run the window is only as long as the time gone by, but not under one step:
        // 30 seconds at the start, 90 at 90 and 300 from there on at 400. A full window would make
        // the first minutes look slower than they were.
        const double window = std::min(kRateWindowSeconds, std::max(at, kRateStepSeconds));
        const double rate = log.RatePerHourAt(at, window);
        pSeries->append(at / 60.0, rate);
        top = std::max(top, rate);
        if (at >= runSeconds)
            break;
    }
    pChart->addSeries(pSeries);
    auto* pX = new QValueAxis(pChart);
    pX->setRange(0, runSeconds / 60.0);
    pX->setTitleText(tr("Minutes"));
    pX->setLabelFormat(QStringLiteral("%.0f"));
    auto* pY = new QValueAxis(pChart);
    pY->setRange(0, top * 1.1);
    pY->setTitleText(tr("Contacts an hour"));
    pY->setLabelFormat(QStringLiteral("%.0f"));
    // A series can be attached only to axes that its chart already has, so series and axes are
    // added before they are joined.
    pChart->addAxis(pX, Qt::AlignBottom);
    pChart->addAxis(pY, Qt::AlignLeft);
    pSeries->attachAxis(pX);
    pSeries->attachAxis(pY);
    pChart->setTitle(tr("Rate"));
}

// The list "Key from" is not among the locked fields, so the way of keying can be changed during a
// run. The script can be saved as soon as there is an engine.
void CPileupWindow::ShowRunning() {
    m_pStart->setEnabled(!m_bRunning);
    m_pStop->setEnabled(m_bRunning);
    m_pSaveScript->setEnabled(m_pEngine != nullptr);
    for (QWidget* pSetup : std::initializer_list<QWidget*>{m_pMyCall, m_pWpm, m_pMode, m_pActivity,
                                                           m_pMinutes, m_pBand})
        pSetup->setEnabled(!m_bRunning);
    // Only the two resting states are written here; during a run Tick writes the time.
    if (!m_bRunning && !m_pEngine)
        m_pClock->setText(tr("Not started"));
    else if (!m_bRunning)
        m_pClock->setText(tr("Ended at %1").arg(Minutes(m_pEngine->Now())));
}

// Installed on the application and on the two fields, so an event for a field that is passed on
// comes here a second time. Each branch that acts returns true, which keeps it from acting twice.
bool CPileupWindow::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const QEvent::Type type = pEvent->type();
    if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
        auto* pWidget = qobject_cast<QWidget*>(pWatched);
        // The application's filter sees the keys of the other windows too, so the widget's window
        // is compared first; a bracket typed elsewhere stays a bracket.
        if (pWidget && pWidget->window() == this &&
            OnPaddleKey(static_cast<QKeyEvent*>(pEvent), type == QEvent::KeyPress))
            return true;
    }
    // Qt offers a key as ShortcutOverride before it sends the KeyPress. Accepting the first keeps
    // a shortcut from taking the key, and acting only on the second makes one press act once.
    if ((pWatched == m_pCall || pWatched == m_pExchange) &&
        (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::ShortcutOverride)) {
        auto* pKey = static_cast<QKeyEvent*>(pEvent);
        const int key = pKey->key();
        if (IsFunctionKey(key)) {
            // Taken here before a shortcut or the field sees it, so "+" is never typed.
            if (pEvent->type() == QEvent::KeyPress)
                PressKey(key);
            pEvent->accept();
            return true;
        }
        if (pEvent->type() == QEvent::KeyPress && key == Qt::Key_Space && pWatched == m_pCall) {
            // Space moves on to the exchange, as loggers do.
            m_pExchange->setFocus();
            return true;
        }
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

// Escape and the close button of a dialog both end here, so a run in progress is finished, scored
// and stored before the window goes.
void CPileupWindow::reject() {
    Stop();
    QDialog::reject();
}

void CPileupWindow::showEvent(QShowEvent* pEvent) {
    OpenKeys();
    QDialog::showEvent(pEvent);
}

// A hidden window holds no sidetone stream or key device.
void CPileupWindow::hideEvent(QHideEvent* pEvent) {
    CloseKeys();
    QDialog::hideEvent(pEvent);
}

void CPileupWindow::changeEvent(QEvent* pEvent) {
    // Once another window is active the release of a held key goes there and is not seen here.
    if (pEvent->type() == QEvent::ActivationChange && !isActiveWindow())
        LetKeysUp();
    QDialog::changeEvent(pEvent);
}

// --- the learner's key ---------------------------------------------------------------

void CPileupWindow::SetKeyClock(std::function<double()> nowMs) {
    m_keyClock = nowMs ? std::move(nowMs) : std::function<double()>(SteadyMs);
    // A keyer already running was given the old clock, so it is started again with the new one;
    // otherwise paddle times and the keyer's would be on different clocks.
    if (m_bKeysOpen)
        m_pKeys->StartKeyer(m_pWpm->value(), m_keyClock);
}

CPileupWindow::EKeyFrom CPileupWindow::KeyFrom() const {
    return m_pKeyFrom->currentIndex() == 1 ? EKeyFrom::FunctionKeys : EKeyFrom::Keys;
}

void CPileupWindow::OpenKeys() {
    // Set before the early return, so the picture is also disabled when the function keys alone
    // are chosen.
    m_pKeyPicture->setEnabled(KeyFrom() == EKeyFrom::Keys);
    if (m_bKeysOpen || KeyFrom() != EKeyFrom::Keys)
        return;
    // A sidetone or an input that does not open is noted and passed over: the keys still count as
    // open, and the notice lists one problem to a line.
    QStringList problems;
    SetKeySound();
    const QString sidetone = m_pKeys->OpenSidetone();
    if (!sidetone.isEmpty())
        problems
            << tr("The sidetone cannot be heard (%1); keying goes on without it.").arg(sidetone);
    m_pKeys->StartKeyer(m_pWpm->value(), m_keyClock);
    const QString input = m_pKeys->OpenInput();
    if (!input.isEmpty())
        problems << tr("%1 The keyboard still keys.").arg(input);
    m_bKeysOpen = true;
    m_pKeyNotice->setText(problems.join(QLatin1Char('\n')));
    m_pKeyNotice->setVisible(!problems.isEmpty());
}

void CPileupWindow::CloseKeys() {
    if (!m_pKeys)
        return;
    // The paddles are let up first, while the keyer still runs and can take the releases. A null
    // m_pKeys is met here and in LetKeysUp because the destructor resets it early.
    LetKeysUp();
    m_pKeys->CloseInput();
    m_pKeys->StopKeyer();
    m_pKeys->CloseSidetone();
    m_bKeysOpen = false;
    m_pKeyNotice->hide();
}

// The form's tone, the Sound page's edges and the form's mute, as Send Practice keys with.
void CPileupWindow::SetKeySound() {
    // Repeated before each paddle or key picture change, so a new tone, edge or mute setting is
    // taken up without opening the keys again.
    m_pKeys->SetSound(g_nToneHz, m_settings.GetRiseTime(), !g_bSoundOn);
}

// A paddle on the keyboard: taken before the field with the focus sees it, so a bracket is
// never typed. Space and Enter are left to the fields and to the key picture.
bool CPileupWindow::OnPaddleKey(QKeyEvent* pEvent, bool press) {
    if (!m_bKeysOpen)
        return false;
    const std::optional<EKeyLine> line =
        CKeyboardKeys::LineOf(pEvent->key(), pEvent->nativeVirtualKey());
    if (!line || *line == EKeyLine::Straight)
        return false;
    // A held paddle's repeats are the paddle held, not pressed again.
    if (pEvent->isAutoRepeat())
        return true;
    bool& held = m_paddlesHeld[static_cast<std::size_t>(*line)];
    // A press of a paddle already down, or a release of one that LetKeysUp has let up, changes
    // nothing. It is still taken, so that the field does not get it.
    if (held == press)
        return true;
    held = press;
    SetKeySound();
    m_pKeys->Paddle({m_keyClock(), *line, press});
    return true;
}

// Paddles the window loses sight of are let up, so that none sticks down.
void CPileupWindow::LetKeysUp() {
    if (!m_pKeys)
        return;
    // One time is read for both paddles, so their releases carry the same moment.
    const double now = m_keyClock();
    for (const EKeyLine line : {EKeyLine::Dit, EKeyLine::Dah}) {
        bool& held = m_paddlesHeld[static_cast<std::size_t>(line)];
        if (held)
            m_pKeys->Paddle({now, line, false});
        held = false;
    }
}

// A change of the key, on the window's thread, from whichever input. Its time is moved onto
// the run's clock as it comes: the two clocks run side by side.
void CPileupWindow::OnKeyed(const SKeyEvent& event) {
    CKeyPicture::Show(*m_pKeyPicture, event.bDown);
    ++m_nKeyChanges;
    if (event.bDown) {
        // A word whose gap has passed is sent before the next one begins.
        m_decoder.Advance(event.dTimeMs);
        // Must come before the word's begin is set below: a word that ends here still needs its
        // own begin and end times, which EndWord reads.
        TakeDecoded(m_decoder.TakeNewText());
        if (!m_bWordOpen) {
            m_bWordOpen = true;
            // Remembers whether the word began during the run. One begun before Start is left out
            // of the over even if it ends after it.
            m_bWordInRun = m_bRunning;
            m_dWordBegin = RunSecondsOf(event.dTimeMs);
            // m_strOver gets a word only when that word has ended, so an empty one here means that
            // this word opens a new over.
            if (m_bRunning && m_strOver.empty()) {
                // An over begins: the callers hear the operator and hold.
                CatchUp();
                m_pEngine->Keying();
            }
        }
    } else {
        // Each release moves the end on, so when the word closes it holds the time of its last
        // element.
        m_dWordEnd = RunSecondsOf(event.dTimeMs);
    }
    m_decoder.OnKeyEvent(event);
    m_dLastKeyMs = event.dTimeMs;
    // The timer runs only while there is keying to follow; AdvanceKeying stops it after a pause.
    if (!m_pKeyTimer->isActive())
        m_pKeyTimer->start();
}

void CPileupWindow::AdvanceKeying() {
    const double now = m_keyClock();
    m_decoder.Advance(now);
    TakeDecoded(m_decoder.TakeNewText());
    // A dot lasts 1200 / wpm milliseconds, 48 at 25 wpm and 60 at 20, so the pause that ends an
    // over shrinks as the speed goes up. An open word holds the over back, since it still has to
    // join it.
    if (!m_strOver.empty() && !m_bWordOpen &&
        now - m_dLastKeyMs >= kOverGapDots * 1200.0 / m_pWpm->value())
        SendOver();
    // During a run Tick goes on calling this, so the pause at the end of an over is noticed even
    // with this timer stopped.
    if (now - m_dLastKeyMs > kKeyIdleMs)
        m_pKeyTimer->stop();
}

void CPileupWindow::TakeDecoded(const std::string& text) {
    if (text.empty())
        return;
    // The decoder may hand over parts of words, so letters gather in m_strWord until a space ends
    // the word: "Q T" after "C" ends the word "CQ" and leaves "T" waiting.
    for (const char ch : text) {
        if (ch == ' ')
            EndWord();
        else
            m_strWord += ch;
    }
    m_strSent += QString::fromStdString(text);
    // Trimmed only now and then: at more than 240 characters all but the last 60 go, so most calls
    // move no text.
    if (m_strSent.size() > 4 * kSentShown)
        m_strSent.remove(0, m_strSent.size() - kSentShown);
    ShowSent();
}

// A word keyed in the run joins the over being keyed.
void CPileupWindow::EndWord() {
    const std::string word = std::move(m_strWord);
    // A moved-from string has no certain content, so it is cleared by hand.
    m_strWord.clear();
    // Both flags are read before the word is marked closed on the next line.
    const bool inRun = m_bWordOpen && m_bWordInRun;
    m_bWordOpen = false;
    if (word.empty() || !inRun || !m_bRunning)
        return;
    // The over begins with its first word and ends with its latest: "CQ" from 10.0 to 11.2 and
    // "TEST" from 11.9 to 13.5 make "CQ TEST" from 10.0 to 13.5.
    if (m_strOver.empty())
        m_dOverBegin = m_dWordBegin;
    else
        m_strOver += ' ';
    m_strOver += word;
    // m_dWordEnd may still be that of an earlier word when the key has not come up yet, so the end
    // is kept from falling before the word's begin.
    m_dOverEnd = std::max(m_dWordBegin, m_dWordEnd);
}

// The over keyed goes on the air as it was keyed: heard already in the sidetone, it is not
// sounded again.
void CPileupWindow::SendOver() {
    // Taken out and cleared before the test below, so an over left from a run that has ended is
    // dropped and does not turn up in the next one.
    const std::string over = std::move(m_strOver);
    m_strOver.clear();
    if (over.empty() || !m_bRunning)
        return;
    // Comes before Keyed, so that transmissions already due reach the player. What Keyed then adds
    // is counted as sounded on the line after it, and the Sound call in AfterAction passes it by.
    CatchUp();
    m_pEngine->Keyed(over, m_dOverBegin, m_dOverEnd);
    m_nSounded = m_pEngine->Transmissions().size();
    AfterAction();
}

// A new run's keying, or a new speed: nothing keyed yet, the decoder expecting the speed.
void CPileupWindow::NewKeying(int wpm) {
    // A decoder is made for one speed, so a change of speed replaces it. Letters, an over not yet
    // sent and the shown text go with it.
    m_decoder = CKeyTimingDecoder(wpm);
    m_strWord.clear();
    m_bWordOpen = false;
    m_strOver.clear();
    m_strSent.clear();
    ShowSent();
}

double CPileupWindow::RunSecondsOf(double keyMs) const {
    // Takes the age of the key event off the run's present time: with the run at 20.0 seconds, a
    // change 150 ms ago happened at 19.85. One from before the run began counts as 0.
    return std::max(0.0, Clock() - (m_keyClock() - keyMs) / 1000.0);
}

void CPileupWindow::ShowSent() {
    m_pSent->setText(tr("Sent: %1").arg(m_strSent.right(kSentShown).trimmed()));
}
