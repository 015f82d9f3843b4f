/*
 * Runs a test in which calls are played one at a time and typed back, on stacked pages for setup,
 * test and result. Start draws the calls and plays the first. Each answer entered is then scored,
 * adjusts the speed and leads through PlayNext to the next call, until the last answer or Stop
 * leads to Finish, which stores the run and shows it. While m_bRunning is false, answers, replays
 * and the player's end notices are ignored. m_nAt is the index in m_calls of the call being asked,
 * and m_answers grows by one with each call answered.
 */
#include "app/practice/CallSignTestWindow.h"

#include "app/common/FileChooser.h"
#include "app/common/PlayerValues.h"
#include "app/common/SoundServices.h"
#include "app/practice/CallSignTopTen.h"
#include "app/practice/PracticeForm.h"
#include "files/FileName.h"
#include "model/CallList.h"
#include "model/CallSignPoints.h"
#include "model/WorldCallSigns.h"
#include "settings/SettingsStore.h"
#include "sound/AudioOutput.h"
#include "sound/live/CodeSoundGen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShortcut>
#include <QSpinBox>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <random>

namespace {

const QString kSection = QStringLiteral("CallSignTest");
const QString kSourceValue = QStringLiteral("Source");
const QString kListValue = QStringLiteral("CallList");
const QString kCallsValue = QStringLiteral("Calls");
const QString kWpmValue = QStringLiteral("StartWpm");

constexpr int kDefaultWpm = 20;

// Indexed by ESource and written into the stored run, so the order must stay that of ESource and
// of the items in the Source box.
const char* const kSourceNames[] = {"world", "list"};

// A call as it is shown and compared: what the code page plays, upper case.
QString Shown(const std::string& call) {
    return QString::fromLatin1(call.data(), qsizetype(call.size()));
}

} // namespace

// The player is built on m_pOutput.get(), and members are initialised in the order of their
// declaration, so m_pOutput has to be declared before m_pPlayer.
CCallSignTestWindow::CCallSignTestWindow(IPracticeForm& form, CQuillonSettings& settings,
                                         ISettingsStore& store, const SSoundServices& services,
                                         IFileChooser& fileChooser, const QString& historyPath,
                                         std::function<void(const QString&)> showMessage,
                                         QWidget* pParent)
    : QDialog(pParent), m_form(form), m_settings(settings), m_store(store),
      m_fileChooser(fileChooser), m_showMessage(std::move(showMessage)),
      m_strHistoryPath(historyPath), m_pOutput(services.audioOutput()),
      m_pPlayer(std::make_unique<CCodeSoundGen>(m_pOutput.get())) {
    setObjectName(QStringLiteral("CallSignTestWindow"));
    setWindowTitle(tr("Call Sign Test"));
    setModal(false);
    connect(&m_events, &CPlayerEvents::PlayFinished, this, &CCallSignTestWindow::OnPlayFinished);

    // Page() and the setCurrentIndex calls convert between EPage and the index in this stack, so
    // the pages must be added in the order of EPage.
    m_pPages = new QStackedWidget(this);
    m_pPages->addWidget(MakeSetupPage());
    m_pPages->addWidget(MakeTestPage());
    m_pPages->addWidget(MakeResultPage());
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pPages);

    // The test goes on without a history; the learner is told why.
    if (!OpenHistory() && m_showMessage)
        m_showMessage(m_history.LastMessage());
    // Brings the list field, the problem line and the Start button into step with the stored
    // source; this needs the widgets that MakeSetupPage has made.
    ShowSource();
}

CCallSignTestWindow::~CCallSignTestWindow() {
    // The player goes before the output it plays on, and tells this window nothing more.
    m_pPlayer->SetNotifyWnd(nullptr);
    m_pPlayer.reset();
}

// An empty path means that no history is kept. It counts as success, so the constructor shows no
// message, and StoreRun later stores nothing.
bool CCallSignTestWindow::OpenHistory() {
    if (m_strHistoryPath.isEmpty())
        return true;
    return m_history.Open(m_strHistoryPath) == CPracticeHistory::EOpen::Opened;
}

QWidget* CCallSignTestWindow::MakeSetupPage() {
    auto* pPage = new QWidget(m_pPages);
    m_pSource = new QComboBox(pPage);
    m_pSource->setObjectName(QStringLiteral("Source"));
    m_pSource->setAccessibleName(tr("Where the calls come from"));
    m_pSource->addItems({tr("Call signs of the whole world"), tr("A call list of your own")});
    // A stored number can be out of range; clamped to 0 or 1 it is a real item of the box and a
    // valid index into kSourceNames. A stored 7, for example, selects the list.
    m_pSource->setCurrentIndex(std::clamp(m_store.GetProfileInt(kSection, kSourceValue, 0), 0, 1));
    m_pListPath = new QLineEdit(pPage);
    m_pListPath->setObjectName(QStringLiteral("ListPath"));
    m_pListPath->setAccessibleName(tr("Call list file"));
    m_pListPath->setText(m_store.GetProfileString(kSection, kListValue, QString()));
    m_pChooseList = new QPushButton(tr("C&hoose..."), pPage);
    m_pChooseList->setObjectName(QStringLiteral("ChooseList"));
    m_pChooseList->setAccessibleName(tr("Choose a call list file"));
    m_pChooseList->setAutoDefault(false);
    connect(m_pChooseList, &QPushButton::clicked, this, &CCallSignTestWindow::ChooseList);
    m_pCalls = new QSpinBox(pPage);
    m_pCalls->setObjectName(QStringLiteral("Calls"));
    m_pCalls->setAccessibleName(tr("Number of calls"));
    m_pCalls->setRange(1, kMaxCalls);
    m_pCalls->setValue(
        std::clamp(m_store.GetProfileInt(kSection, kCallsValue, kDefaultCalls), 1, kMaxCalls));
    m_pWpm = new QSpinBox(pPage);
    m_pWpm->setObjectName(QStringLiteral("StartWpm"));
    m_pWpm->setAccessibleName(tr("Starting speed in words per minute"));
    m_pWpm->setRange(kMinWpm, kMaxWpm);
    m_pWpm->setValue(
        std::clamp(m_store.GetProfileInt(kSection, kWpmValue, kDefaultWpm), kMinWpm, kMaxWpm));
    m_pSetupProblem = new QLabel(pPage);
    m_pSetupProblem->setObjectName(QStringLiteral("SetupProblem"));
    m_pSetupProblem->setWordWrap(true);
    // A refused list has its file name shown here; as plain text, a character such as < in the
    // name is not read as markup.
    m_pSetupProblem->setTextFormat(Qt::PlainText);
    m_pStart = new QPushButton(tr("&Start"), pPage);
    m_pStart->setObjectName(QStringLiteral("Start"));
    m_pStart->setAccessibleName(tr("Start the test"));
    m_pStart->setDefault(true);
    connect(m_pStart, &QPushButton::clicked, this, &CCallSignTestWindow::Start);
    // Connected only now, after the stored values are set and the problem line and Start button
    // exist, because ShowSource writes to both of them.
    connect(m_pSource, &QComboBox::currentIndexChanged, this, &CCallSignTestWindow::ShowSource);
    connect(m_pListPath, &QLineEdit::textChanged, this, &CCallSignTestWindow::ShowSource);

    auto* pList = new QHBoxLayout;
    pList->addWidget(m_pListPath, 1);
    pList->addWidget(m_pChooseList);
    auto* pForm = new QFormLayout;
    pForm->addRow(tr("&Calls from:"), m_pSource);
    pForm->addRow(tr("Call &list:"), pList);
    pForm->addRow(tr("&Number of calls:"), m_pCalls);
    pForm->addRow(tr("Starting s&peed (wpm):"), m_pWpm);
    // addRow makes a widget the buddy of its label, but it cannot do so for a layout. The path
    // field is set by hand, or the label's mnemonic would not move the focus.
    if (auto* pLabel = qobject_cast<QLabel*>(pForm->labelForField(pList)))
        pLabel->setBuddy(m_pListPath);
    auto* pHint = new QLabel(tr("Each call is played once: type it and press Enter. The speed "
                                "goes up after each call you copy and down after each you miss. "
                                "F6 plays the call again, for half its points."),
                             pPage);
    pHint->setWordWrap(true);
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->addLayout(pForm);
    pLayout->addWidget(pHint);
    pLayout->addWidget(m_pSetupProblem);
    pLayout->addStretch(1);
    pLayout->addWidget(m_pStart, 0, Qt::AlignRight);
    return pPage;
}

QWidget* CCallSignTestWindow::MakeTestPage() {
    auto* pPage = new QWidget(m_pPages);
    m_pProgress = new QLabel(pPage);
    m_pProgress->setObjectName(QStringLiteral("Progress"));
    m_pLast = new QLabel(pPage);
    m_pLast->setObjectName(QStringLiteral("LastCall"));
    m_pLast->setWordWrap(true);
    // The line repeats what the learner typed, so markup characters in an answer must show as they
    // are.
    m_pLast->setTextFormat(Qt::PlainText);
    m_pAnswer = new QLineEdit(pPage);
    m_pAnswer->setObjectName(QStringLiteral("Answer"));
    m_pAnswer->setAccessibleName(tr("The call you heard"));
    m_pAnswer->setMaxLength(20);
    // Lets eventFilter see the field's keys before the field does, which is how F6 is caught
    // there.
    m_pAnswer->installEventFilter(this);
    connect(m_pAnswer, &QLineEdit::returnPressed, this, &CCallSignTestWindow::OnAnswerEntered);
    m_pReplay = new QPushButton(tr("&Again (F6)"), pPage);
    m_pReplay->setObjectName(QStringLiteral("Replay"));
    m_pReplay->setAccessibleName(tr("Play the call again, for half its points"));
    m_pReplay->setAutoDefault(false);
    // Reached with Tab but not focused by a click, so the mouse does not take the focus from the
    // answer field.
    m_pReplay->setFocusPolicy(Qt::TabFocus);
    connect(m_pReplay, &QPushButton::clicked, this, &CCallSignTestWindow::Replay);
    // F6 anywhere in the window; the answer field takes it as a key of its own.
    auto* pReplayKey = new QShortcut(QKeySequence(Qt::Key_F6), pPage);
    connect(pReplayKey, &QShortcut::activated, this, &CCallSignTestWindow::Replay);
    m_pStop = new QPushButton(tr("S&top"), pPage);
    m_pStop->setObjectName(QStringLiteral("Stop"));
    m_pStop->setAccessibleName(tr("Stop the test"));
    m_pStop->setAutoDefault(false);
    connect(m_pStop, &QPushButton::clicked, this, &CCallSignTestWindow::Stop);
    auto* pAnswerLabel = new QLabel(tr("&Call:"), pPage);
    pAnswerLabel->setBuddy(m_pAnswer);
    auto* pButtons = new QHBoxLayout;
    pButtons->addWidget(m_pReplay);
    pButtons->addStretch(1);
    pButtons->addWidget(m_pStop);
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->addWidget(m_pProgress);
    pLayout->addWidget(pAnswerLabel);
    pLayout->addWidget(m_pAnswer);
    pLayout->addWidget(m_pLast);
    pLayout->addStretch(1);
    pLayout->addLayout(pButtons);
    return pPage;
}

QWidget* CCallSignTestWindow::MakeResultPage() {
    auto* pPage = new QWidget(m_pPages);
    m_pResultText = new QLabel(pPage);
    m_pResultText->setObjectName(QStringLiteral("ResultText"));
    m_pResultText->setWordWrap(true);
    m_pResultText->setTextFormat(Qt::PlainText);
    m_pResultText->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    m_pResultText->setFocusPolicy(Qt::StrongFocus); // reached with Tab, and read
    m_pResultText->setAccessibleName(tr("Your score"));
    m_pMissed = new QTableWidget(0, 3, pPage);
    m_pMissed->setObjectName(QStringLiteral("Missed"));
    m_pMissed->setAccessibleName(tr("The calls missed: sent, typed and the speed"));
    m_pMissed->setHorizontalHeaderLabels({tr("Sent"), tr("You typed"), tr("Speed (wpm)")});
    m_pMissed->verticalHeader()->hide();
    m_pMissed->horizontalHeader()->setStretchLastSection(true);
    m_pMissed->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pMissed->setSelectionBehavior(QAbstractItemView::SelectRows);
    // Tab leaves the table for the next control instead of walking through its cells.
    m_pMissed->setTabKeyNavigation(false);
    m_pTopTen = new CCallSignTopTen(pPage);
    m_pTopTen->setObjectName(QStringLiteral("TopTen"));
    m_pTopTen->setAccessibleName(tr("Your best call-sign tests"));
    m_pAgain = new QPushButton(tr("&New test"), pPage);
    m_pAgain->setObjectName(QStringLiteral("Again"));
    m_pAgain->setAccessibleName(tr("Set up a new test"));
    // The setup widgets still hold the values of the last test, so a new one can start at once
    // with the same choices.
    connect(m_pAgain, &QPushButton::clicked, this, [this] {
        m_pPages->setCurrentIndex(int(EPage::Setup));
        m_pStart->setFocus();
    });
    auto* pMissedLabel = new QLabel(tr("Calls &missed:"), pPage);
    pMissedLabel->setBuddy(m_pMissed);
    auto* pTopLabel = new QLabel(tr("Your &best tests:"), pPage);
    pTopLabel->setBuddy(m_pTopTen);
    auto* pMissedColumn = new QVBoxLayout;
    pMissedColumn->addWidget(pMissedLabel);
    pMissedColumn->addWidget(m_pMissed, 1);
    auto* pTopColumn = new QVBoxLayout;
    pTopColumn->addWidget(pTopLabel);
    pTopColumn->addWidget(m_pTopTen, 1);
    auto* pTables = new QHBoxLayout;
    pTables->addLayout(pMissedColumn, 1);
    pTables->addLayout(pTopColumn, 1);
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->addWidget(m_pResultText);
    pLayout->addLayout(pTables, 1);
    pLayout->addWidget(m_pAgain, 0, Qt::AlignRight);
    return pPage;
}

CCallSignTestWindow::EPage CCallSignTestWindow::Page() const {
    return static_cast<EPage>(m_pPages->currentIndex());
}

CCallSignTestWindow::ESource CCallSignTestWindow::Source() const {
    return static_cast<ESource>(m_pSource->currentIndex());
}

// Empty unless a test is running, so it never names a call of a test that is over.
QString CCallSignTestWindow::Current() const {
    return m_bRunning && m_nAt < m_calls.size() ? Shown(m_calls[m_nAt]) : QString();
}

bool CCallSignTestWindow::IsPlaying() const {
    return m_pPlayer->IsRunning();
}

// Runs at each change of the source or the path, and from Finish. It rewrites the problem line, so
// the reason for a refused list goes away as soon as the learner edits the path. Start is enabled
// only when no test runs and a chosen list has a path; whether that file can be used is found out
// later, in ReadList.
void CCallSignTestWindow::ShowSource() {
    const bool list = Source() == ESource::List;
    m_pListPath->setEnabled(list);
    m_pChooseList->setEnabled(list);
    const bool missing = list && m_pListPath->text().trimmed().isEmpty();
    m_pSetupProblem->setText(missing ? tr("Choose a call list file, one call a line.") : QString());
    m_pStart->setEnabled(!missing && !m_bRunning);
}

void CCallSignTestWindow::ChooseList() {
    const QString current = m_pListPath->text().trimmed();
    // The folder of the list already named comes first, then the documents folder.
    const QString folder = IFileChooser::StartFolder(
        {current.isEmpty() ? QString() : QFileInfo(current).absolutePath(),
         QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    const QString path = m_fileChooser.GetOpenFileName(
        this, {tr("Choose a Call List"), folder, QString(),
               tr("Call lists (*.txt *.lst);;All files (*)"), QString()});
    // An empty path means that nothing was chosen and the old one stays. A new path reaches
    // ShowSource through textChanged, which enables Start.
    if (!path.isEmpty())
        m_pListPath->setText(path);
}

// Reads and parses the list file; on failure the reason is put in the setup page's problem line
// and the result is false. The limit on the size is checked before parsing.
bool CCallSignTestWindow::ReadList(std::vector<std::string>& calls) {
    const QString path = m_pListPath->text().trimmed();
    const QString shown = CFileName::Display(path);
    QFile file(path);
    const auto refuse = [&](const QString& why) {
        // Both values go in with one arg call, so a %2 inside a file name is not taken for the
        // place of the reason.
        m_pSetupProblem->setText(tr("The call list %1 cannot be used: %2").arg(shown, why));
        return false;
    };
    if (!QFileInfo(path).isFile())
        return refuse(tr("it is not a file."));
    if (!file.open(QIODevice::ReadOnly))
        return refuse(file.errorString());
    // One byte more than the limit is asked for: a file of exactly kMaxListBytes passes, while a
    // larger one shows itself by that extra byte without being read whole.
    const QByteArray text = file.read(kMaxListBytes + 1);
    // A failed read can still return some bytes, so the error is checked before the text is used.
    if (file.error() != QFileDevice::NoError)
        return refuse(file.errorString());
    // The shift by 20 turns bytes into whole megabytes: 2097152 would be shown as 2.
    if (text.size() > kMaxListBytes)
        return refuse(tr("it is larger than %1 MB.").arg(kMaxListBytes >> 20));
    std::string error;
    if (!CCallList::Parse(text.toStdString(), calls, error))
        return refuse(QString::fromStdString(error));
    return true;
}

// Fills m_calls for a new test, either with generated calls or with a shuffled choice from the
// list. The seed fixes the draw, so the same seed and settings give the same test again. False
// means that the list was refused; m_calls is empty then.
bool CCallSignTestWindow::DrawCalls(std::uint32_t seed) {
    m_calls.clear();
    const auto count = std::size_t(m_pCalls->value());
    if (Source() == ESource::World) {
        CWorldCallSigns calls(seed);
        while (m_calls.size() < count)
            m_calls.push_back(calls.Next());
        return true;
    }
    std::vector<std::string> list;
    if (!ReadList(list))
        return false;
    // Each call of the list once, in an order of the seed's; a short list is a short test.
    std::mt19937 engine(seed);
    std::shuffle(list.begin(), list.end(), engine);
    // Cutting after the shuffle makes the choice random too, not just the order. A list of 3 calls
    // with 5 asked for gives a test of 3, and ShowProgress counts by m_calls, so it says "of 3".
    list.resize(std::min(list.size(), count));
    m_calls = std::move(list);
    return true;
}

// Nothing of the last test is touched but m_calls until the new calls are drawn, so a refused list
// leaves the learner on the setup page with the reason shown and the stored choices unchanged.
void CCallSignTestWindow::Start() {
    if (m_bRunning)
        return;
    m_pSetupProblem->clear();
    // A seed set in m_seed makes the test repeatable; otherwise each test gets a random one.
    const std::uint32_t seed = m_seed ? *m_seed : QRandomGenerator::global()->generate();
    if (!DrawCalls(seed))
        return;
    m_store.WriteProfileInt(kSection, kSourceValue, m_pSource->currentIndex());
    m_store.WriteProfileString(kSection, kListValue, m_pListPath->text().trimmed());
    m_store.WriteProfileInt(kSection, kCallsValue, m_pCalls->value());
    m_store.WriteProfileInt(kSection, kWpmValue, m_pWpm->value());
    CDrillSpeed::SRule rule;
    rule.nMinWpm = kMinWpm;
    rule.nMaxWpm = kMaxWpm;
    rule.nStepWpm = kStepWpm;
    rule.nRunForFaster = 1; // every call copied is a step up
    m_speed = std::make_unique<CDrillSpeed>(m_pWpm->value(), rule);
    m_nStartWpm = m_speed->Wpm();
    m_answers.clear();
    m_nScore = 0;
    m_nTopWpm = 0;
    m_nStoredId = 0;
    // Read before this run is stored, so that ShowResult can compare the new score with the
    // earlier best. -1 stands for no earlier test, which keeps it apart from an earlier best of 0.
    const SCallSignSummary kept = m_history.CallSignSummary();
    m_nBestBefore = kept.runs > 0 ? kept.bestScore : -1;
    m_nAt = 0;
    // Set before PlayNext, because Replay, OnAnswerEntered and OnPlayFinished do nothing while it
    // is false.
    m_bRunning = true;
    m_pStart->setEnabled(false);
    m_pLast->clear();
    m_pPages->setCurrentIndex(int(EPage::Test));
    m_pAnswer->setFocus();
    m_start = QDateTime::currentDateTimeUtc();
    // The length of the test comes from this timer and not from m_start, so a change of the system
    // clock during the test does not alter it.
    m_elapsed.start();
    PlayNext();
}

// Begins the call at m_nAt with a fresh replay and an empty answer field. CallStarted comes last,
// when Current() already gives this call and the player has been started.
void CCallSignTestWindow::PlayNext() {
    m_bHeardAgain = false;
    m_pReplay->setEnabled(true);
    m_pAnswer->clear();
    ShowProgress();
    Play();
    emit CallStarted();
}

void CCallSignTestWindow::ShowProgress() {
    m_pProgress->setText(tr("Call %1 of %2 at %3 wpm. Score %4.")
                             .arg(m_nAt + 1)
                             .arg(m_calls.size())
                             .arg(m_speed->Wpm())
                             .arg(m_nScore));
}

// Plays the call at m_nAt, both the first time and for a replay. The player is stopped first
// because Toggle is a switch: on a running player it would end the sound instead of starting the
// new call.
void CCallSignTestWindow::Play() {
    StopPlayer();
    m_bSoundEnded = false;
    // The stored keying is read again for each call, so a setting changed during the test is heard
    // from the next call on. The speed is then replaced by the one m_speed has reached.
    SKeyingOptions keying =
        StoredKeying(m_settings, m_form.Farnsworth(), IAudioOutput::kSampleRate);
    keying.nWpm = m_speed->Wpm();
    keying.nEffectiveWpm = 0;
    // The call follows the Enter at once.
    keying.nLeadInMs = 0;
    m_pPlayer->SetKeying(keying);
    m_pPlayer->SetWPM(keying.nWpm);
    m_pPlayer->SetTone(g_nToneHz);
    m_pPlayer->SetFarnsworth(keying.nFarnsworth);
    m_pPlayer->SetText(m_calls[m_nAt]);
    // Set before the start, so that the end of even a very short call is reported.
    m_pPlayer->SetNotifyWnd(&m_events);
    // With m_bSoundEnded left false no end would ever be reported, and OnAnswerEntered would go on
    // ignoring an empty Enter; set here, it lets the learner pass over the call.
    if (m_pPlayer->Toggle() == 0)
        m_bSoundEnded = true; // no sound: the learner still answers
}

// The check is needed because Toggle would start a player that is idle.
void CCallSignTestWindow::StopPlayer() {
    if (m_pPlayer->IsRunning())
        m_pPlayer->Toggle();
}

void CCallSignTestWindow::OnPlayFinished() {
    // A call cut short by Enter or F6 tells its end after the next one has begun; only the
    // end of the one playing counts, and the player is idle by then.
    if (m_bRunning && !m_pPlayer->IsRunning())
        m_bSoundEnded = true;
}

// Gives one replay for each call, whether asked for by the button, the shortcut or the answer
// field. The mark stays set until PlayNext and goes into the points. Play clears m_bSoundEnded
// again, so an empty Enter during the replay is ignored as it is during the first playing.
void CCallSignTestWindow::Replay() {
    if (!m_bRunning || m_bHeardAgain)
        return;
    m_bHeardAgain = true;
    m_pReplay->setEnabled(false);
    m_pAnswer->setFocus();
    Play();
    emit CallStarted();
}

bool CCallSignTestWindow::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // F6 in the answer field, whichever way the key comes: as a key or as a shortcut.
    if (pWatched == m_pAnswer &&
        (pEvent->type() == QEvent::KeyPress || pEvent->type() == QEvent::ShortcutOverride) &&
        static_cast<QKeyEvent*>(pEvent)->key() == Qt::Key_F6 &&
        static_cast<QKeyEvent*>(pEvent)->modifiers() == Qt::NoModifier) {
        // Accepting the ShortcutOverride makes Qt deliver F6 to the field as a key press instead
        // of firing the page's shortcut. Replay therefore runs from the KeyPress alone, once for
        // one press.
        pEvent->accept();
        if (pEvent->type() == QEvent::KeyPress)
            Replay();
        return true;
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

// Scores the answer to the current call, then goes on to the next one or finishes. Pressing Enter
// with some text while the call still plays is allowed and cuts the sound off.
void CCallSignTestWindow::OnAnswerEntered() {
    if (!m_bRunning)
        return;
    const QString typed = m_pAnswer->text().trimmed().toUpper();
    // An empty Enter while the call plays is taken for a slip; after it, for not knowing.
    if (typed.isEmpty() && !m_bSoundEnded)
        return;
    StopPlayer();
    const std::string& sent = m_calls[m_nAt];
    // Taken before m_speed->Answer changes the speed: the points, the stored answer and the top
    // speed all belong to the speed at which this call was played.
    const int wpm = m_speed->Wpm();
    SCallSignAnswer answer;
    answer.sent = Shown(sent);
    answer.typed = typed;
    answer.wpm = wpm;
    answer.heardAgain = m_bHeardAgain;
    answer.points =
        CCallSignPoints::Points(sent, typed.toLatin1().toStdString(), wpm, m_bHeardAgain);
    const bool right = answer.Right();
    m_answers.push_back(answer);
    m_nScore += answer.points;
    // Only calls copied right count. With one right at 24 wpm and the next missed at 26, the top
    // speed stays 24; with none right it stays 0.
    if (right)
        m_nTopWpm = std::max(m_nTopWpm, wpm);
    // Comes before PlayNext, so that the next call and its progress line already use the new
    // speed.
    m_speed->Answer(right, true);
    m_pLast->setText(right ? tr("%1 right, %2 points.").arg(answer.sent).arg(answer.points)
                           : tr("%1 was sent; you typed %2. %3 points.")
                                 .arg(answer.sent, typed.isEmpty() ? tr("nothing") : answer.typed)
                                 .arg(answer.points));
    // The index moves on before the test: with 25 calls, the last answer takes m_nAt from 24 to
    // 25, and the test ends instead of playing past the end of m_calls.
    if (++m_nAt >= m_calls.size()) {
        Finish();
        return;
    }
    PlayNext();
}

// The call being played when the test is stopped is not added to m_answers, so it counts neither
// as right nor as missed.
void CCallSignTestWindow::Stop() {
    if (m_bRunning)
        Finish();
}

// Ends the test for the last answer as well as for Stop. m_bRunning is cleared before ShowSource,
// which would otherwise leave the Start button disabled.
void CCallSignTestWindow::Finish() {
    StopPlayer();
    m_bRunning = false;
    ShowSource();
    // A test stopped before the first answer leaves no run and no result; the learner is back at
    // the setup page.
    if (m_answers.empty()) {
        m_pPages->setCurrentIndex(int(EPage::Setup));
        m_pStart->setFocus();
        return;
    }
    // Stored before it is shown: ShowResult uses m_nStoredId, and the table of best tests can then
    // include this run.
    StoreRun();
    ShowResult();
}

// Puts the run into the history if one is open. m_nStoredId stays 0 when nothing was stored, and
// ShowResult chooses its last sentence by that.
void CCallSignTestWindow::StoreRun() {
    if (m_strHistoryPath.isEmpty() || !m_history.IsOpen())
        return;
    SCallSignRun run;
    run.start = m_start;
    run.source = QLatin1String(kSourceNames[int(Source())]);
    run.startWpm = m_nStartWpm;
    run.topWpm = m_nTopWpm;
    // The calls answered, not those drawn: a test of 25 stopped after 7 answers is stored with 7.
    run.calls = int(m_answers.size());
    run.correct = int(std::count_if(m_answers.begin(), m_answers.end(),
                                    [](const SCallSignAnswer& a) { return a.Right(); }));
    run.score = m_nScore;
    // Milliseconds to seconds with the fraction kept: 93500 gives 93.5.
    run.seconds = double(m_elapsed.elapsed()) / 1000.0;
    run.answers = m_answers;
    m_nStoredId = m_history.AddCallSignRun(run);
    if (m_nStoredId == 0) {
        if (m_showMessage)
            m_showMessage(m_history.LastMessage());
        return;
    }
    // Sent only after a successful store, so a listener that reads the history again finds the new
    // run.
    emit RunStored();
}

void CCallSignTestWindow::ShowResult() {
    const int correct = int(std::count_if(m_answers.begin(), m_answers.end(),
                                          [](const SCallSignAnswer& a) { return a.Right(); }));
    QString text = tr("Score %1. Top speed %2 wpm. %3 of %4 calls right.")
                       .arg(m_nScore)
                       .arg(m_nTopWpm)
                       .arg(correct)
                       .arg(m_answers.size());
    // With an earlier best of 300, a stored score of 320 is a new best, while 300 or less gives
    // "Your best is 300". A first test, with -1 before it, gets no added sentence. A run that was
    // not stored gets the notice about the history, unless no history path was given.
    if (m_nStoredId != 0 && m_nBestBefore >= 0 && m_nScore > m_nBestBefore)
        text += QLatin1Char(' ') + tr("A new best: your best before was %1.").arg(m_nBestBefore);
    else if (m_nStoredId != 0 && m_nBestBefore >= 0)
        text += QLatin1Char(' ') + tr("Your best is %1.").arg(m_nBestBefore);
    else if (m_nStoredId == 0 && !m_strHistoryPath.isEmpty())
        text += QLatin1Char(' ') + tr("The test could not be kept in the practice history.");
    m_pResultText->setText(text);

    // The window is used for one test after another, so the rows of the last result go first.
    m_pMissed->setRowCount(0);
    for (const SCallSignAnswer& answer : m_answers) {
        if (answer.Right())
            continue;
        const int row = m_pMissed->rowCount();
        m_pMissed->insertRow(row);
        m_pMissed->setItem(row, 0, new QTableWidgetItem(answer.sent));
        m_pMissed->setItem(
            row, 1, new QTableWidgetItem(answer.typed.isEmpty() ? tr("(nothing)") : answer.typed));
        m_pMissed->setItem(row, 2, new QTableWidgetItem(QString::number(answer.wpm)));
    }
    m_pTopTen->Show(m_history.CallSignTopScores(kTopCount), m_nStoredId);
    m_pPages->setCurrentIndex(int(EPage::Result));
    m_pResultText->setFocus();
}

// Closing the window in the middle of a test ends it as Stop does, so the answers given so far are
// stored. QDialog's own handling may go on to call reject(), where the second Stop finds
// m_bRunning false and does nothing.
void CCallSignTestWindow::closeEvent(QCloseEvent* pEvent) {
    Stop();
    QDialog::closeEvent(pEvent);
}

// Esc in a dialog comes here without a close event, so the test has to be stopped here too, or the
// player would sound on behind a hidden window.
void CCallSignTestWindow::reject() {
    Stop();
    QDialog::reject();
}
