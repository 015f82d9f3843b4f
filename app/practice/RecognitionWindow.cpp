/*
 * Runs a timed drill in which the learner hears one item at a time and types it. Start first
 * measures the typing speed if none is stored, then BeginDrill builds the scheduler and the speed
 * control and PlayNext begins a loop. The end of the sound (OnPlayFinished) and the learner's
 * answer (Complete) may come in either order, and whichever is second calls Judge. Judge feeds the
 * result to scheduler and speed, then plays the next item or calls Finish, which stores the run
 * and shows the result page. The time marks and m_answer are the state these handlers share, and
 * PlayNext resets them for each item.
 */
#include "app/practice/RecognitionWindow.h"

#include "app/common/PlayerValues.h"
#include "app/common/SoundServices.h"
#include "app/practice/CommonWords.h"
#include "app/practice/PracticeForm.h"
#include "model/AnsiCodePage.h"
#include "model/KochCourse.h"
#include "settings/SettingsStore.h"
#include "sound/AudioOutput.h"
#include "sound/live/CodeSoundGen.h"

#include <QBarCategoryAxis>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QKeyEvent>
#include <QLabel>
#include <QLegend>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const QString kSection = QStringLiteral("Recognition");
const QString kBaselineValue = QStringLiteral("TypingMs");
const QString kSourceValue = QStringLiteral("Source");
const QString kLessonValue = QStringLiteral("KochLesson");
const QString kWpmValue = QStringLiteral("CharacterWpm");
const QString kMinutesValue = QStringLiteral("Minutes");

// Used when the settings hold no value; what is read is clamped to the range of its field.
constexpr int kDefaultWpm = 20;
constexpr int kDefaultMinutes = 5;
constexpr int kDefaultLesson = 10;

// Indexed by ESource when a run is stored, so the names have to keep the order of the source
// choice.
const char* const kSourceNames[] = {"koch", "selected", "words"};

// Works on a copy, so the caller's list keeps its order. Of an even count it takes the mean of the
// middle two: 200, 300, 500 and 800 give 400.
double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One item's figures in a drill.
struct SItemResult {
    QString item;
    int attempts = 0;
    int correct = 0;
    // Response times of the right answers alone, one for each count in correct.
    std::vector<double> rightMs;
    double Accuracy() const { return attempts ? double(correct) / attempts : 0; }
    // An item never answered right is slower than any other.
    double MedianMs() const {
        return rightMs.empty() ? std::numeric_limits<double>::infinity() : Median(rightMs);
    }
};

// The drill's items, the slowest first.
std::vector<SItemResult> Results(const std::vector<SRecognitionAnswer>& answers) {
    // One entry for each item, in the order of first appearance; the stable sort below keeps that
    // order among items with equal medians.
    std::vector<SItemResult> results;
    for (const SRecognitionAnswer& answer : answers) {
        auto found = std::find_if(results.begin(), results.end(),
                                  [&](const SItemResult& r) { return r.item == answer.item; });
        if (found == results.end()) {
            results.push_back({answer.item, 0, 0, {}});
            // Adding to the vector may move its elements, so the iterator is taken anew.
            found = results.end() - 1;
        }
        ++found->attempts;
        if (answer.right) {
            ++found->correct;
            found->rightMs.push_back(answer.responseMs);
        }
    }
    // Infinity sorts above every time, so items never answered right lead the list.
    std::stable_sort(
        results.begin(), results.end(),
        [](const SItemResult& a, const SItemResult& b) { return a.MedianMs() > b.MedianMs(); });
    return results;
}

QChartView* MakeChartView(const QString& name, const QString& accessibleName, QWidget* pParent) {
    auto* pView = new QChartView(new QChart, pParent);
    pView->setObjectName(name);
    pView->setAccessibleName(accessibleName);
    pView->setRenderHint(QPainter::Antialiasing);
    pView->setMinimumHeight(220);
    return pView;
}

// Bars of one figure per item, in the order given (the first at the top).
void DrawBars(QChartView* pView, const QString& title, const QStringList& items,
              const QList<qreal>& values, double top, const QColor& colour) {
    // The view gives up the old chart when it gets the new one, so this function keeps the pointer
    // and deletes it at the end.
    QChart* pOld = pView->chart();
    auto* pChart = new QChart;
    pChart->setBackgroundRoundness(0);
    pChart->setMargins(QMargins(4, 4, 4, 4));
    pChart->legend()->hide();
    pChart->setTitle(title);
    auto* pSet = new QBarSet(title);
    pSet->setColor(colour);
    // A horizontal bar chart draws its first category at the bottom.
    QList<qreal> reversed(values.rbegin(), values.rend());
    pSet->append(reversed);
    auto* pSeries = new QHorizontalBarSeries;
    pSeries->append(pSet);
    pChart->addSeries(pSeries);
    auto* pItems = new QBarCategoryAxis;
    // Names have to be reversed just as the values were, or bars and labels would no longer match.
    // The axis takes each category once, which holds because Results merges repeated items.
    QStringList reversedItems(items.rbegin(), items.rend());
    pItems->append(reversedItems);
    pChart->addAxis(pItems, Qt::AlignLeft);
    pSeries->attachAxis(pItems);
    auto* pValues = new QValueAxis;
    // With no right answer at all the slowest time is 0, and the axis would have no length without
    // this floor of 1.
    pValues->setRange(0, std::max(top, 1.0));
    pValues->setLabelFormat(QStringLiteral("%d"));
    pChart->addAxis(pValues, Qt::AlignBottom);
    pSeries->attachAxis(pValues);
    pView->setChart(pChart);
    delete pOld;
}

} // namespace

CRecognitionWindow::CRecognitionWindow(IPracticeForm& form, CQuillonSettings& settings,
                                       ISettingsStore& store, const SSoundServices& services,
                                       const QString& historyPath,
                                       std::function<void(const QString&)> showMessage,
                                       QWidget* pParent)
    : QDialog(pParent), m_form(form), m_settings(settings), m_store(store),
      m_showMessage(std::move(showMessage)), m_strHistoryPath(historyPath),
      m_pOutput(services.audioOutput()),
      m_pPlayer(std::make_unique<CCodeSoundGen>(m_pOutput.get())) {
    setObjectName(QStringLiteral("RecognitionWindow"));
    setWindowTitle(tr("Instant Recognition"));
    setModal(false);
    // A monotonic timer, so a change of the system time during a drill can't distort a response
    // time. The lambda shares its ownership and keeps it alive as long as m_clock is.
    auto steady = std::make_shared<QElapsedTimer>();
    steady->start();
    m_clock = [steady] { return steady->elapsed(); };

    connect(&m_events, &CPlayerEvents::ToneOff, this, &CRecognitionWindow::OnToneOff);
    connect(&m_events, &CPlayerEvents::PlayFinished, this, &CRecognitionWindow::OnPlayFinished);

    m_pPages = new QStackedWidget(this);
    // The pages are found by index through EPage, so they have to be added in the order of that
    // enum.
    m_pPages->addWidget(MakeSetupPage());
    m_pPages->addWidget(MakeDrillPage());
    m_pPages->addWidget(MakeResultPage());
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pPages);

    // The drill goes on without a history; the learner is told why.
    if (!OpenHistory() && m_showMessage)
        m_showMessage(m_history.LastMessage());
    // Sets the first state of Start and of the problem text, for which the pages must already be
    // built. The callback below does the same work again for the form's selection.
    ShowSource();
    m_form.WatchSelection(this, [this] { ShowSource(); });
}

CRecognitionWindow::~CRecognitionWindow() {
    // The player goes before the output it plays on, and tells this window nothing more.
    m_pPlayer->SetNotifyWnd(nullptr);
    m_pPlayer.reset();
}

// Gives -1 when there is no usable measurement, which makes Start measure first. Only 0 to 4999 ms
// is accepted; BaselineKey caps what it writes at 4999, so its own values are always accepted
// here.
int CRecognitionWindow::StoredBaseline(ISettingsStore& store) {
    const int ms = store.GetProfileInt(kSection, kBaselineValue, -1);
    return ms >= 0 && ms < 5000 ? ms : -1;
}

// An empty path means that no history is wanted: that counts as success, so the constructor shows
// no message, and StoreRun later skips the write.
bool CRecognitionWindow::OpenHistory() {
    if (m_strHistoryPath.isEmpty())
        return true;
    return m_history.Open(m_strHistoryPath) == CPracticeHistory::EOpen::Opened;
}

QWidget* CRecognitionWindow::MakeSetupPage() {
    auto* pPage = new QWidget(m_pPages);
    m_pSource = new QComboBox(pPage);
    m_pSource->setObjectName(QStringLiteral("Source"));
    m_pSource->setAccessibleName(tr("Items to drill"));
    // Source() casts the index of this list to ESource, so the entries follow the enum's order.
    m_pSource->addItems({tr("A Koch lesson's characters"),
                         tr("The characters selected on the form"), tr("Short words")});
    // A stored value outside the list is brought back to its nearest entry, as are the numbers
    // below to their ranges.
    m_pSource->setCurrentIndex(std::clamp(m_store.GetProfileInt(kSection, kSourceValue, 0), 0, 2));
    m_pLesson = new QSpinBox(pPage);
    m_pLesson->setObjectName(QStringLiteral("Lesson"));
    m_pLesson->setAccessibleName(tr("Koch lesson"));
    m_pLesson->setRange(1, CKochCourse::kLessonCount);
    m_pLesson->setValue(std::clamp(m_store.GetProfileInt(kSection, kLessonValue, kDefaultLesson), 1,
                                   CKochCourse::kLessonCount));
    m_pWpm = new QSpinBox(pPage);
    m_pWpm->setObjectName(QStringLiteral("CharacterWpm"));
    m_pWpm->setAccessibleName(tr("Character speed in words per minute"));
    m_pWpm->setRange(kMinWpm, kMaxWpm);
    m_pWpm->setValue(
        std::clamp(m_store.GetProfileInt(kSection, kWpmValue, kDefaultWpm), kMinWpm, kMaxWpm));
    m_pMinutes = new QSpinBox(pPage);
    m_pMinutes->setObjectName(QStringLiteral("Minutes"));
    m_pMinutes->setAccessibleName(tr("Length of the drill in minutes"));
    m_pMinutes->setRange(kMinMinutes, kMaxMinutes);
    m_pMinutes->setValue(std::clamp(m_store.GetProfileInt(kSection, kMinutesValue, kDefaultMinutes),
                                    kMinMinutes, kMaxMinutes));
    m_pSetupProblem = new QLabel(pPage);
    m_pSetupProblem->setObjectName(QStringLiteral("SetupProblem"));
    m_pSetupProblem->setWordWrap(true);
    m_pStart = new QPushButton(tr("&Start"), pPage);
    m_pStart->setObjectName(QStringLiteral("Start"));
    m_pStart->setAccessibleName(tr("Start the drill"));
    m_pStart->setDefault(true);
    connect(m_pStart, &QPushButton::clicked, this, &CRecognitionWindow::Start);
    // Connected only after the fields are filled and the label and button exist, since ShowSource
    // touches all of them and setting a value would already call it.
    connect(m_pSource, &QComboBox::currentIndexChanged, this, &CRecognitionWindow::ShowSource);
    connect(m_pLesson, &QSpinBox::valueChanged, this, &CRecognitionWindow::ShowSource);

    auto* pForm = new QFormLayout;
    pForm->addRow(tr("&Drill:"), m_pSource);
    pForm->addRow(tr("Koch &lesson:"), m_pLesson);
    pForm->addRow(tr("Character &speed (wpm):"), m_pWpm);
    pForm->addRow(tr("&Minutes:"), m_pMinutes);
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->addLayout(pForm);
    pLayout->addWidget(m_pSetupProblem);
    pLayout->addStretch(1);
    pLayout->addWidget(m_pStart, 0, Qt::AlignRight);
    return pPage;
}

QWidget* CRecognitionWindow::MakeDrillPage() {
    auto* pPage = new QWidget(m_pPages);
    m_pPrompt = new QLabel(pPage);
    m_pPrompt->setObjectName(QStringLiteral("Prompt"));
    m_pPrompt->setWordWrap(true);
    m_pProgress = new QLabel(pPage);
    m_pProgress->setObjectName(QStringLiteral("Progress"));
    m_pAnswer = new QLineEdit(pPage);
    m_pAnswer->setObjectName(QStringLiteral("Answer"));
    m_pAnswer->setAccessibleName(tr("Your answer"));
    // The filter sees a key press before the field does, so the time of the first key is noted
    // before textEdited or returnPressed can complete the answer.
    m_pAnswer->installEventFilter(this);
    // textEdited reports the user's edits only. The clear() calls between items therefore don't
    // come back here as answers.
    connect(m_pAnswer, &QLineEdit::textEdited, this, &CRecognitionWindow::OnAnswerEdited);
    connect(m_pAnswer, &QLineEdit::returnPressed, this, &CRecognitionWindow::OnAnswerEntered);
    m_pStop = new QPushButton(tr("S&top"), pPage);
    m_pStop->setObjectName(QStringLiteral("Stop"));
    m_pStop->setAccessibleName(tr("Stop the drill"));
    // Enter ends a word in the answer field. As an auto-default button, Stop could become the
    // dialog's default and take that Enter as a click.
    m_pStop->setAutoDefault(false);
    connect(m_pStop, &QPushButton::clicked, this, &CRecognitionWindow::Stop);
    auto* pAnswerLabel = new QLabel(tr("&Answer:"), pPage);
    pAnswerLabel->setBuddy(m_pAnswer);
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->addWidget(m_pPrompt);
    pLayout->addWidget(pAnswerLabel);
    pLayout->addWidget(m_pAnswer);
    pLayout->addWidget(m_pProgress);
    pLayout->addStretch(1);
    pLayout->addWidget(m_pStop, 0, Qt::AlignRight);
    return pPage;
}

QWidget* CRecognitionWindow::MakeResultPage() {
    auto* pPage = new QWidget(m_pPages);
    m_pResultText = new QLabel(pPage);
    m_pResultText->setObjectName(QStringLiteral("ResultText"));
    m_pResultText->setWordWrap(true);
    // Items can be punctuation such as <, which must be shown as it is and not be read as markup.
    m_pResultText->setTextFormat(Qt::PlainText);
    m_pResultText->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                           Qt::TextSelectableByKeyboard);
    m_pResultText->setFocusPolicy(Qt::StrongFocus); // reached with Tab, and read
    m_pResultText->setAccessibleName(tr("Each item's accuracy and response time"));
    m_pResultTimes =
        MakeChartView(QStringLiteral("ResultTimes"),
                      tr("Median response time of each item, the slowest first"), pPage);
    m_pResultAccuracy = MakeChartView(QStringLiteral("ResultAccuracy"),
                                      tr("Accuracy of each item, the slowest first"), pPage);
    m_pAgain = new QPushButton(tr("&New drill"), pPage);
    m_pAgain->setObjectName(QStringLiteral("Again"));
    m_pAgain->setAccessibleName(tr("Set up a new drill"));
    // Goes back to the setup page rather than straight into a drill, so source and speed can be
    // changed first.
    connect(m_pAgain, &QPushButton::clicked, this, [this] {
        m_pPages->setCurrentIndex(int(EPage::Setup));
        m_pStart->setFocus();
    });
    auto* pCharts = new QHBoxLayout;
    pCharts->addWidget(m_pResultTimes, 1);
    pCharts->addWidget(m_pResultAccuracy, 1);
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->addWidget(m_pResultText);
    pLayout->addLayout(pCharts, 1);
    pLayout->addWidget(m_pAgain, 0, Qt::AlignRight);
    return pPage;
}

CRecognitionWindow::EPage CRecognitionWindow::Page() const {
    return static_cast<EPage>(m_pPages->currentIndex());
}

CRecognitionWindow::ESource CRecognitionWindow::Source() const {
    return static_cast<ESource>(m_pSource->currentIndex());
}

// What the learner is expected to type now: the key shown while typing speed is measured,
// otherwise the item being played.
QString CRecognitionWindow::Prompted() const {
    return m_bBaseline ? m_strBaselineKey : m_strShownItem;
}

bool CRecognitionWindow::IsPlaying() const {
    return m_pPlayer->IsRunning();
}

// Builds the items of the chosen source as strings in the ANSI code page, the form in which the
// scheduler and the player get them. A character becomes a string of one byte. The list may be
// empty, and callers have to check for that.
std::vector<std::string> CRecognitionWindow::Course() const {
    std::vector<std::string> course;
    switch (Source()) {
    case ESource::Koch:
        for (const char ch : CKochCourse().Characters(m_pLesson->value()))
            course.emplace_back(1, ch);
        break;
    case ESource::Selected:
        // Only what a key types can be answered.
        for (const char ch : m_form.SelectedCharacters()) {
            const QString shown = CAnsiCodePage::ToUnicode(std::string(1, ch));
            // The space is tested apart because isPrint() accepts it, yet it could not be seen as
            // an answer, and a blank one is ignored.
            if (ch != ' ' && !shown.isEmpty() && shown.at(0).isPrint())
                course.emplace_back(1, ch);
        }
        break;
    case ESource::Words:
        // Words longer than kShortWordLength are left out, and a word that occurs twice in the
        // list is taken once.
        for (const std::string_view word : CCommonWords::Words()) {
            if (word.size() <= kShortWordLength &&
                std::find(course.begin(), course.end(), word) == course.end())
                course.emplace_back(word);
        }
        break;
    }
    return course;
}

// Brings the setup page in line with the source. Start is enabled only with something to drill and
// no drill running, so this has to be called again whenever either changes, as Finish does after
// clearing m_bRunning.
void CRecognitionWindow::ShowSource() {
    m_pLesson->setEnabled(Source() == ESource::Koch);
    const bool empty = Course().empty();
    m_pSetupProblem->setText(empty ? tr("No characters are selected on the form.") : QString());
    m_pStart->setEnabled(!empty && !m_bRunning);
}

void CRecognitionWindow::Start() {
    if (m_bRunning)
        return;
    // The drill keeps this list to its end, so a later change of the form's selection doesn't
    // touch it.
    m_course = Course();
    if (m_course.empty())
        return;
    // The choices are remembered only once a drill really starts, not on each change of a field.
    m_store.WriteProfileInt(kSection, kSourceValue, m_pSource->currentIndex());
    m_store.WriteProfileInt(kSection, kLessonValue, m_pLesson->value());
    m_store.WriteProfileInt(kSection, kWpmValue, m_pWpm->value());
    m_store.WriteProfileInt(kSection, kMinutesValue, m_pMinutes->value());
    m_bRunning = true;
    m_pStart->setEnabled(false);
    // Cleared before the typing speed is measured, so that stopping during the measurement finds
    // no answers and stores nothing.
    m_answers.clear();
    m_pPages->setCurrentIndex(int(EPage::Drill));
    m_pAnswer->clear();
    m_pAnswer->setFocus();
    m_nBaselineMs = StoredBaseline(m_store);
    if (m_nBaselineMs < 0)
        BeginBaseline();
    else
        BeginDrill();
}

void CRecognitionWindow::BeginBaseline() {
    m_bBaseline = true;
    m_baselineMs.clear();
    PromptBaseline();
}

void CRecognitionWindow::PromptBaseline() {
    // Letters every keyboard has, none twice in a row, so each key is read afresh.
    static const QString kKeys = QStringLiteral("ASDFGHJKLEIRTUNM");
    QString key;
    do {
        // Steps through the 16 letters without a random source. From draw 0 the indexes run 0, (7
        // + 3) % 16 = 10, (14 + 6) % 16 = 4, which gives A, I, G. If a letter equals the last one,
        // the next draw moves on by 7 places and so always differs, which ends the loop.
        key = kKeys.at(int((m_nDraw++ * 7 + m_baselineMs.size() * 3) % kKeys.size()));
    } while (key == m_strBaselineKey);
    m_strBaselineKey = key;
    m_pPrompt->setText(tr("First your typing speed: press the key shown, %1 of %2: %3")
                           .arg(m_baselineMs.size() + 1)
                           .arg(kBaselineKeys)
                           .arg(key));
    m_pAnswer->clear();
    // The time starts after the prompt is set, so preparing it isn't counted.
    m_nPromptMs = Now();
}

// A wrong key is wiped and the same key is waited for again. The prompt time isn't renewed, so the
// measured time includes the miss.
void CRecognitionWindow::BaselineKey(const QString& text) {
    if (text.compare(m_strBaselineKey, Qt::CaseInsensitive) != 0) {
        m_pAnswer->clear();
        return;
    }
    m_baselineMs.push_back(double(Now() - m_nPromptMs));
    if (m_baselineMs.size() < std::size_t(kBaselineKeys)) {
        PromptBaseline();
        return;
    }
    // The time to see a key and press it, which every answer holds as well.
    m_nBaselineMs = int(std::lround(std::min(Median(m_baselineMs), 4999.0)));
    m_store.WriteProfileInt(kSection, kBaselineValue, m_nBaselineMs);
    m_bBaseline = false;
    m_pAnswer->clear();
    BeginDrill();
}

// Turns each item's stored answers into the state the scheduler would have reached, so a new drill
// goes on from the earlier ones.
std::vector<CRecognitionScheduler::SItemStats> CRecognitionWindow::KeptItems() const {
    std::vector<CRecognitionScheduler::SItemStats> kept;
    for (const SRecognitionItem& item : m_history.RecognitionItems(kQuickMs)) {
        CRecognitionScheduler::SItemStats stats;
        stats.item = CAnsiCodePage::FromUnicode(item.item);
        stats.nAttempts = item.attempts;
        stats.nCorrect = item.correct;
        const std::size_t recent =
            std::min(item.rightMs.size(), CRecognitionScheduler::kRecentAnswers);
        // Takes the last times of the list, at most kRecentAnswers of them; an item with fewer
        // gives all it has.
        stats.recentMs.assign(item.rightMs.end() - std::ptrdiff_t(recent), item.rightMs.end());
        // The box as the scheduler moves it: down to 0 on a miss, up one on a quick answer.
        for (std::size_t i = 0; i < item.right.size(); ++i) {
            if (!item.right[i])
                stats.nBox = 0;
            else if (item.quick[i])
                stats.nBox = std::min(stats.nBox + 1, CRecognitionScheduler::kTopBox);
        }
        kept.push_back(stats);
    }
    return kept;
}

void CRecognitionWindow::BeginDrill() {
    // A seed set in m_seed makes the scheduler's choices repeatable; otherwise each drill draws a
    // new one.
    const std::uint32_t seed = m_seed ? *m_seed : QRandomGenerator::global()->generate();
    // A course shorter than kStartItems starts with all its items.
    m_scheduler = std::make_unique<CRecognitionScheduler>(
        m_course, std::min<int>(kStartItems, int(m_course.size())), kQuickMs, seed);
    // Has to come before the first Next(), or the first item would be chosen without regard to
    // earlier drills.
    m_scheduler->Restore(KeptItems());
    CDrillSpeed::SRule rule;
    rule.nMinWpm = kMinWpm;
    rule.nMaxWpm = kMaxWpm;
    m_speed = std::make_unique<CDrillSpeed>(m_pWpm->value(), rule);
    m_nStartWpm = m_speed->Wpm();
    // The calendar time goes into the stored run, while the millisecond mark measures the drill's
    // length. Both are taken here, so measuring the typing speed doesn't use up drill time.
    m_start = QDateTime::currentDateTimeUtc();
    m_nDrillStartMs = Now();
    m_pPrompt->setText(tr("Type each item as soon as you know it; a word ends with Enter."));
    PlayNext();
}

void CRecognitionWindow::PlayNext() {
    m_strItem = m_scheduler->Next();
    m_strShownItem = CAnsiCodePage::ToUnicode(m_strItem);
    // In these three marks -1 stands for "not yet". They and m_answer are reset before Play,
    // because Play may call OnPlayFinished at once; with no answer held, that only marks the end
    // of the sound and can't judge the new item.
    m_nToneOffMs = -1;
    m_nSoundEndMs = -1;
    m_nFirstKeyMs = -1;
    m_answer.reset();
    m_pAnswer->clear();
    m_pProgress->setText(tr("%1 answered, %2 wpm").arg(m_answers.size()).arg(m_speed->Wpm()));
    Play(m_strItem);
    emit ItemStarted();
}

void CRecognitionWindow::Play(const std::string& item) {
    // The player must be at rest here, since Toggle below would otherwise stop it instead of
    // starting the item.
    StopPlayer();
    SKeyingOptions keying =
        StoredKeying(m_settings, m_form.Farnsworth(), IAudioOutput::kSampleRate);
    // The drill's current speed replaces the stored one, so each item follows the changes that
    // earlier answers brought.
    keying.nWpm = m_speed->Wpm();
    keying.nEffectiveWpm = 0;
    // The sound ends where the item does, and the next one follows the answer at once.
    keying.nLeadInMs = 0;
    m_pPlayer->SetKeying(keying);
    m_pPlayer->SetWPM(keying.nWpm);
    m_pPlayer->SetTone(g_nToneHz);
    m_pPlayer->SetFarnsworth(keying.nFarnsworth);
    m_pPlayer->SetText(item);
    m_pPlayer->SetNotifyWnd(&m_events);
    if (m_pPlayer->Toggle() == 0)
        OnPlayFinished(); // no sound: the learner still answers
}

// Toggle both starts and stops, so without the test this would start a player at rest.
void CRecognitionWindow::StopPlayer() {
    if (m_pPlayer->IsRunning())
        m_pPlayer->Toggle();
}

// Each event overwrites the one before, so the last tone's end remains. With tones ending at 180,
// 300 and 480 ms and the text at 660, the sound's end becomes 480.
void CRecognitionWindow::OnToneOff() {
    if (m_bRunning && m_nSoundEndMs < 0)
        m_nToneOffMs = Now();
}

// Ignored while typing speed is measured and once the end is known, so an item gets one end mark
// only.
void CRecognitionWindow::OnPlayFinished() {
    if (!m_bRunning || m_bBaseline || m_nSoundEndMs >= 0)
        return;
    // The item's sound ended with its last element; the player tells the end of the text
    // after the gap that follows it.
    m_nSoundEndMs = m_nToneOffMs >= 0 ? m_nToneOffMs : Now();
    // The learner was faster than the sound: the answer has been waiting for this mark.
    if (m_answer)
        Judge();
}

// Notes the time of an item's first printable key and lets the event go on to the field.
// Backspace, arrows and Enter don't count. For a word this measures when the learner knew it, not
// how long the typing took.
bool CRecognitionWindow::eventFilter(QObject* pWatched, QEvent* pEvent) {
    if (pWatched == m_pAnswer && pEvent->type() == QEvent::KeyPress && m_bRunning) {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        if (!pKey->text().isEmpty() && pKey->text().at(0).isPrint() && m_nFirstKeyMs < 0)
            m_nFirstKeyMs = Now();
    }
    return QDialog::eventFilter(pWatched, pEvent);
}

void CRecognitionWindow::OnAnswerEdited(const QString& text) {
    if (!m_bRunning || text.isEmpty())
        return;
    if (m_bBaseline) {
        // Only the last character counts, whatever else is in the field.
        BaselineKey(text.right(1));
        return;
    }
    // A character is judged on its first key, a word on Enter.
    if (m_strShownItem.size() == 1 && !m_answer)
        Complete(text.left(1));
}

void CRecognitionWindow::OnAnswerEntered() {
    // A single character has completed its answer by the time Enter comes, so that Enter is
    // ignored, as is a second one after a word.
    if (!m_bRunning || m_bBaseline || m_answer)
        return;
    // Enter in a blank field is not taken as a miss; the item stays open.
    if (m_pAnswer->text().trimmed().isEmpty())
        return;
    Complete(m_pAnswer->text().trimmed());
}

// Records the answer and judges it only if the sound has ended. Otherwise OnPlayFinished does so,
// and each item is judged once.
void CRecognitionWindow::Complete(const QString& answer) {
    if (m_nFirstKeyMs < 0)
        m_nFirstKeyMs = Now(); // pasted, or typed by a tool: it counts from now
    m_answer = answer;
    if (m_nSoundEndMs >= 0)
        Judge();
}

void CRecognitionWindow::Judge() {
    const bool right = m_answer->compare(m_strShownItem, Qt::CaseInsensitive) == 0;
    // The typing time is taken off, so recognition alone remains: sound end 1000, first key 1650
    // and a baseline of 300 give 350 ms. A key pressed before the sound ended would give a
    // negative time and counts as 0.
    const double responseMs =
        std::max(0.0, double(m_nFirstKeyMs - m_nSoundEndMs) - double(m_nBaselineMs));
    m_answers.push_back({m_strShownItem, right, responseMs});
    m_scheduler->Answer(m_strItem, right, responseMs);
    // A wrong answer is never reported as quick, however soon it came.
    m_speed->Answer(right, right && responseMs <= kQuickMs);
    // The length is checked only between items, so the last one is always finished and the drill
    // may run a little over: 5 minutes end at the first answer judged at or after 300000 ms.
    if (Now() - m_nDrillStartMs >= qint64(m_pMinutes->value()) * 60000) {
        Finish();
        return;
    }
    PlayNext();
}

// Does nothing when no drill runs, so closing the window may call it at any time.
void CRecognitionWindow::Stop() {
    if (!m_bRunning)
        return;
    Finish();
}

// Ends the drill for both Judge and Stop. An item still open is dropped, and earlier answers count
// even when the drill is stopped early.
void CRecognitionWindow::Finish() {
    StopPlayer();
    m_bRunning = false;
    m_bBaseline = false;
    m_answer.reset();
    // Comes after m_bRunning is cleared, as Start would otherwise stay disabled.
    ShowSource();
    if (m_answers.empty()) {
        m_pPages->setCurrentIndex(int(EPage::Setup));
        m_pStart->setFocus();
        return;
    }
    StoreRun();
    ShowResult();
}

void CRecognitionWindow::StoreRun() {
    SRecognitionRun run;
    run.start = m_start;
    run.source = QLatin1String(kSourceNames[int(Source())]);
    // Lesson 0 marks a run whose items didn't come from a Koch lesson.
    run.lesson = Source() == ESource::Koch ? m_pLesson->value() : 0;
    QStringList items;
    for (const std::string& item : m_course)
        items << CAnsiCodePage::ToUnicode(item);
    // Characters are joined without a gap; words need the space to stay apart.
    run.characters = items.join(Source() == ESource::Words ? QStringLiteral(" ") : QString());
    run.startWpm = m_nStartWpm;
    run.endWpm = m_speed->Wpm();
    run.seconds = double(Now() - m_nDrillStartMs) / 1000.0;
    // Counts the answers given, not the different items, so an item asked three times counts
    // three.
    run.items = int(m_answers.size());
    run.correct = int(std::count_if(m_answers.begin(), m_answers.end(),
                                    [](const SRecognitionAnswer& a) { return a.right; }));
    run.answers = m_answers;
    if (m_strHistoryPath.isEmpty() || !m_history.IsOpen())
        return;
    // A result of 0 means that the run was not stored. The message is passed on, the results are
    // still shown, and RunStored is not emitted.
    if (m_history.AddRecognitionRun(run) == 0) {
        if (m_showMessage)
            m_showMessage(m_history.LastMessage());
        return;
    }
    emit RunStored();
}

// Builds the text and both charts from one sorted list, so names, times and accuracies stay in
// step by index.
void CRecognitionWindow::ShowResult() {
    const std::vector<SItemResult> results = Results(m_answers);
    QStringList items, lines;
    QList<qreal> times, accuracies;
    double slowest = 0;
    for (const SItemResult& result : results) {
        items << result.item;
        // An item never answered right has an infinite median, which can't be drawn; its bar is 0,
        // and the text says "never right" instead of a time.
        const double median = std::isfinite(result.MedianMs()) ? result.MedianMs() : 0;
        times << median;
        // Whole percent: 2 right of 3 gives 67.
        accuracies << std::round(result.Accuracy() * 100);
        slowest = std::max(slowest, median);
        lines << (result.rightMs.empty()
                      ? tr("%1: %2 % right, never right").arg(result.item).arg(accuracies.back())
                      : tr("%1: %2 % right, %3 ms")
                            .arg(result.item)
                            .arg(accuracies.back())
                            .arg(std::lround(median)));
    }
    const int correct = int(std::count_if(m_answers.begin(), m_answers.end(),
                                          [](const SRecognitionAnswer& a) { return a.right; }));
    m_pResultText->setText(tr("%1 of %2 right, %3 to %4 wpm. The slowest first: %5.")
                               .arg(correct)
                               .arg(m_answers.size())
                               .arg(m_nStartWpm)
                               .arg(m_speed->Wpm())
                               .arg(lines.join(QLatin1String("; "))));
    // The axis reaches a tenth beyond the slowest median, 880 for 800 ms, so the longest bar
    // doesn't touch the edge.
    DrawBars(m_pResultTimes, tr("Median response time (ms)"), items, times, slowest * 1.1,
             QColor(0xe6, 0x51, 0x00));
    DrawBars(m_pResultAccuracy, tr("Accuracy (%)"), items, accuracies, 100,
             QColor(0x15, 0x65, 0xc0));
    m_pPages->setCurrentIndex(int(EPage::Result));
    // With the focus on the text, a screen reader can read the result at once.
    m_pResultText->setFocus();
}

// A drill cut off by closing is finished as with Stop, so its answers are stored. QDialog's
// handler may then call reject(), whose own Stop finds nothing running.
void CRecognitionWindow::closeEvent(QCloseEvent* pEvent) {
    Stop();
    QDialog::closeEvent(pEvent);
}

// Escape comes through here without a close event, so the drill and its sound have to be stopped
// here too.
void CRecognitionWindow::reject() {
    Stop();
    QDialog::reject();
}
