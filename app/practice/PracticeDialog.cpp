#include "app/practice/PracticeDialog.h"

#include "app/FormGlobals.h"
#include "app/QuillonView.h"
#include "app/SoundServices.h"
#include "app/form/PlayerValues.h"
#include "app/practice/CommonWords.h"
#include "app/practice/CopyMarkup.h"
#include "model/AnsiCodePage.h"
#include "model/ConfusionDrill.h"
#include "model/CopyScorer.h"
#include "model/PracticeTextGenerator.h"
#include "settings/QuillonSettings.h"
#include "settings/SettingsStore.h"
#include "sound/CodeSoundGen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <memory>
#include <utility>

namespace {

const QString kPracticeSection = QStringLiteral("Practice");
const QString kLessonValue = QStringLiteral("KochLesson");
// The drill's set before the learner has reached a Koch lesson.
constexpr std::string_view kDefaultDrillSet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
constexpr std::size_t kShownWeights = 6;
constexpr std::size_t kShownConfusions = 5;

// The source names as the source list shows them and as the history keeps them.
struct SSourceName {
    const char* pszShown;
    const char* pszStored;
};
constexpr SSourceName kSourceNames[] = {
    {"Text box", "text"},        {"Koch lesson", "koch"}, {"Drill", "drill"},
    {"Random groups", "groups"}, {"Call signs", "calls"}, {"Common words", "words"},
};

QFont FixedFont() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

QString Percent(double share) {
    return QString::number(share * 100, 'f', 1) + QStringLiteral(" %");
}

QString Character(char32_t ch) {
    return QString::fromUcs4(&ch, 1);
}

} // namespace

CPracticeDialog::CPracticeDialog(CQuillonView& form, CQuillonSettings& settings,
                                 ISettingsStore& store, const SSoundServices& services,
                                 const QString& historyPath,
                                 std::function<void(const QString&)> showMessage, QWidget* pParent)
    : QDialog(pParent), m_form(form), m_settings(settings), m_store(store),
      m_showMessage(std::move(showMessage)), m_pOutput(services.audioOutput()),
      m_pPlayer(std::make_unique<CCodeSoundGen>(m_pOutput.get())) {
    setObjectName("PracticeDialog");
    setWindowTitle(tr("Copy Practice"));
    setModal(false);

    m_finishTimer.setSingleShot(true);
    m_finishTimer.setInterval(kFinishDelayMs);
    connect(&m_finishTimer, &QTimer::timeout, this, &CPracticeDialog::Finish);
    connect(&m_events, &CPlayerEvents::PlayFinished, this, &CPracticeDialog::OnPlayFinished);

    m_pPages = new QStackedWidget(this);
    m_pPages->addWidget(MakeSetupPage());
    m_pPages->addWidget(MakeRunPage());
    m_pPages->addWidget(MakeResultPage());
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pPages);

    // Practice goes on without a history; the learner is told once why.
    if (!historyPath.isEmpty() && m_history.Open(historyPath) != CPracticeHistory::EOpen::Opened &&
        m_showMessage)
        m_showMessage(m_history.LastMessage());
    ShowSource();
}

CPracticeDialog::~CPracticeDialog() {
    m_scoring.request_stop();
    if (m_scoring.joinable())
        m_scoring.join();
    // The player goes before the output it plays on, and tells this dialog nothing more.
    m_pPlayer->SetNotifyWnd(nullptr);
    m_pPlayer.reset();
}

int CPracticeDialog::StoredLesson(ISettingsStore& store) {
    const int lesson = store.GetProfileInt(kPracticeSection, kLessonValue, 1);
    return CKochCourse::IsLesson(lesson) ? lesson : 1;
}

QWidget* CPracticeDialog::MakeSetupPage() {
    auto* pPage = new QWidget;
    auto* pForm = new QFormLayout(pPage);

    m_pSource = new QComboBox;
    m_pSource->setObjectName("Source");
    for (const SSourceName& name : kSourceNames)
        m_pSource->addItem(tr(name.pszShown));
    m_pSource->setCurrentIndex(static_cast<int>(ESource::Koch));
    pForm->addRow(tr("&Source:"), m_pSource);

    m_pLesson = new QSpinBox;
    m_pLesson->setObjectName("Lesson");
    m_pLesson->setRange(1, CKochCourse::kLessonCount);
    m_pLesson->setValue(StoredLesson(m_store));
    m_pHear = new QPushButton(tr("&Hear the new character"));
    m_pHear->setObjectName("HearNewCharacter");
    auto* pLessonRow = new QHBoxLayout;
    pLessonRow->addWidget(m_pLesson);
    pLessonRow->addWidget(m_pHear);
    pForm->addRow(tr("&Lesson:"), pLessonRow);
    m_pLessonCharacters = new QLabel;
    m_pLessonCharacters->setObjectName("LessonCharacters");
    m_pLessonCharacters->setFont(FixedFont());
    pForm->addRow(tr("Characters:"), m_pLessonCharacters);

    m_pDrillWeights = new QLabel;
    m_pDrillWeights->setObjectName("DrillWeights");
    m_pDrillWeights->setWordWrap(true);
    pForm->addRow(tr("Drilled most:"), m_pDrillWeights);

    m_pMinutes = new QSpinBox;
    m_pMinutes->setObjectName("Minutes");
    m_pMinutes->setRange(kMinMinutes, kMaxMinutes);
    m_pMinutes->setValue(CKochCourse::kRunMinutes);
    m_pLengthUnit = new QComboBox;
    m_pLengthUnit->setObjectName("LengthUnit");
    m_pLengthUnit->addItems({tr("minutes"), tr("groups")});
    auto* pLengthRow = new QHBoxLayout;
    pLengthRow->addWidget(m_pMinutes);
    pLengthRow->addWidget(m_pLengthUnit);
    pForm->addRow(tr("Le&ngth:"), pLengthRow);

    m_pCharacterWpm = new QSpinBox;
    m_pCharacterWpm->setObjectName("CharacterWpm");
    m_pCharacterWpm->setRange(SKeyingOptions::kWpmRange.nMin, SKeyingOptions::kWpmRange.nMax);
    pForm->addRow(tr("&Character speed (wpm):"), m_pCharacterWpm);
    m_pEffectiveWpm = new QSpinBox;
    m_pEffectiveWpm->setObjectName("EffectiveWpm");
    m_pEffectiveWpm->setRange(SKeyingOptions::kWpmRange.nMin, SKeyingOptions::kWpmRange.nMax);
    pForm->addRow(tr("&Effective speed (wpm):"), m_pEffectiveWpm);

    m_pStart = new QPushButton(tr("S&tart"));
    m_pStart->setObjectName("Start");
    m_pStart->setDefault(true);
    pForm->addRow(m_pStart);

    connect(m_pSource, &QComboBox::currentIndexChanged, this, &CPracticeDialog::ShowSource);
    connect(m_pLesson, &QSpinBox::valueChanged, this, &CPracticeDialog::ShowLesson);
    connect(m_pLengthUnit, &QComboBox::currentIndexChanged, this, &CPracticeDialog::ShowLengthUnit);
    connect(m_pHear, &QPushButton::clicked, this, &CPracticeDialog::HearNewCharacter);
    connect(m_pStart, &QPushButton::clicked, this, &CPracticeDialog::Start);
    return pPage;
}

QWidget* CPracticeDialog::MakeRunPage() {
    auto* pPage = new QWidget;
    auto* pLayout = new QVBoxLayout(pPage);
    pLayout->addWidget(new QLabel(tr("Type what you hear:")));
    m_pCopy = new QPlainTextEdit;
    m_pCopy->setObjectName("Copy");
    m_pCopy->setFont(FixedFont());
    pLayout->addWidget(m_pCopy);
    auto* pButtons = new QHBoxLayout;
    m_pFinish = new QPushButton(tr("&Finish"));
    m_pFinish->setObjectName("Finish");
    auto* pStop = new QPushButton(tr("S&top"));
    pStop->setObjectName("Stop");
    pButtons->addStretch();
    pButtons->addWidget(m_pFinish);
    pButtons->addWidget(pStop);
    pLayout->addLayout(pButtons);

    connect(m_pCopy, &QPlainTextEdit::textChanged, this, &CPracticeDialog::OnCopyChanged);
    connect(m_pFinish, &QPushButton::clicked, this, &CPracticeDialog::Finish);
    connect(pStop, &QPushButton::clicked, this, &CPracticeDialog::Cancel);
    return pPage;
}

QWidget* CPracticeDialog::MakeResultPage() {
    auto* pPage = new QWidget;
    auto* pLayout = new QVBoxLayout(pPage);
    m_pAccuracy = new QLabel;
    m_pAccuracy->setObjectName("Accuracy");
    QFont large = m_pAccuracy->font();
    large.setBold(true);
    m_pAccuracy->setFont(large);
    m_pCounts = new QLabel;
    m_pCounts->setObjectName("Counts");
    m_pAligned = new QTextEdit;
    m_pAligned->setObjectName("Aligned");
    m_pAligned->setReadOnly(true);
    m_pAligned->setLineWrapMode(QTextEdit::NoWrap);
    m_pAligned->setFont(FixedFont());
    m_pConfusions = new QLabel;
    m_pConfusions->setObjectName("Confusions");
    m_pConfusions->setWordWrap(true);
    pLayout->addWidget(m_pAccuracy);
    pLayout->addWidget(m_pCounts);
    pLayout->addWidget(m_pAligned);
    pLayout->addWidget(m_pConfusions);

    auto* pButtons = new QHBoxLayout;
    m_pLessonButton = new QPushButton;
    m_pLessonButton->setObjectName("LessonButton");
    m_pAnother = new QPushButton(tr("&Another run"));
    m_pAnother->setObjectName("Another");
    pButtons->addStretch();
    pButtons->addWidget(m_pLessonButton);
    pButtons->addWidget(m_pAnother);
    pLayout->addLayout(pButtons);

    connect(m_pLessonButton, &QPushButton::clicked, this, &CPracticeDialog::OnLessonButton);
    connect(m_pAnother, &QPushButton::clicked, this,
            [this] { m_pPages->setCurrentIndex(static_cast<int>(EPage::Setup)); });
    return pPage;
}

CPracticeDialog::EPage CPracticeDialog::Page() const {
    return static_cast<EPage>(m_pPages->currentIndex());
}

CPracticeDialog::ESource CPracticeDialog::Source() const {
    return static_cast<ESource>(m_pSource->currentIndex());
}

bool CPracticeDialog::IsPlaying() const {
    return m_pPlayer->IsRunning();
}

// A Koch run starts at the course's speeds, any other at the form's.
void CPracticeDialog::ShowSource() {
    const bool koch = Source() == ESource::Koch;
    m_pCharacterWpm->setValue(koch ? CKochCourse::kCharacterWpm : g_nWordRate);
    m_pEffectiveWpm->setValue(koch ? CKochCourse::kEffectiveWpm : g_nWordRate);
    m_pLesson->setEnabled(koch);
    m_pHear->setEnabled(koch);
    m_pMinutes->setEnabled(Source() != ESource::TextBox);
    m_pLengthUnit->setEnabled(Source() != ESource::TextBox);
    ShowLesson();
    ShowDrill();
}

void CPracticeDialog::ShowLesson() {
    m_pLessonCharacters->setText(QString::fromStdString(m_course.Characters(m_pLesson->value())));
}

// A length in groups keeps its number where it can; one in minutes is at most an hour.
void CPracticeDialog::ShowLengthUnit() {
    if (static_cast<ELength>(m_pLengthUnit->currentIndex()) == ELength::Minutes)
        m_pMinutes->setRange(kMinMinutes, kMaxMinutes);
    else
        m_pMinutes->setRange(1, CPracticeTextGenerator::kMaxWordCount);
}

void CPracticeDialog::ShowDrill() {
    if (Source() != ESource::Drill) {
        m_pDrillWeights->clear();
        return;
    }
    const CConfusionDrill drill = Drill();
    QStringList shown;
    for (const SDrillWeight& weight : drill.Weights()) {
        if (shown.size() == static_cast<qsizetype>(kShownWeights))
            break;
        shown << Character(weight.ch) + u' ' + Percent(weight.dShare);
    }
    m_pDrillWeights->setText(shown.join(QStringLiteral(", ")));
}

// The learner's latest lesson, or the letters and digits before there is one.
std::string CPracticeDialog::DrillSet() const {
    const int lesson = m_store.GetProfileInt(kPracticeSection, kLessonValue, 0);
    return CKochCourse::IsLesson(lesson) ? m_course.Characters(lesson)
                                         : std::string(kDefaultDrillSet);
}

CConfusionDrill CPracticeDialog::Drill() const {
    CConfusionDrill drill(DrillSet());
    if (m_history.IsOpen())
        drill.AddRun(m_history.CharacterTotals(kDrillRuns), m_history.ConfusionTotals(kDrillRuns));
    return drill;
}

int CPracticeDialog::RunGroups() const {
    if (static_cast<ELength>(m_pLengthUnit->currentIndex()) == ELength::Groups)
        return m_pMinutes->value();
    return CKochCourse::GroupsForMinutes(
        m_pMinutes->value(), std::min(m_pEffectiveWpm->value(), m_pCharacterWpm->value()));
}

std::string CPracticeDialog::MakeText(std::uint32_t seed) {
    switch (Source()) {
    case ESource::TextBox:
        return m_form.GetExercise().strText;
    case ESource::Koch:
        return m_course.MakeText(m_pLesson->value(), RunGroups(), CKochCourse::kGroupSize, seed);
    case ESource::Drill:
        return Drill().MakeText(RunGroups(), CKochCourse::kGroupSize, seed);
    case ESource::Groups: {
        CPracticeTextGenerator generator;
        generator.Seed(seed);
        return generator.MakeGroups(RunGroups(), m_form.m_nWordSize, m_form.SelectedCharacters());
    }
    case ESource::CallSigns:
        return CPracticeTextGenerator().MakeCallSigns(RunGroups(), seed);
    case ESource::Words:
        return CCommonWords::MakeText(RunGroups(), seed);
    }
    return {};
}

SKeyingOptions CPracticeDialog::RunKeying(int leadInMs) const {
    SKeyingOptions keying =
        StoredKeying(m_settings, m_form.m_nFarnsworth, IAudioOutput::kSampleRate);
    keying.nWpm = m_pCharacterWpm->value();
    keying.nEffectiveWpm = 0;
    // Only the standard timing spreads characters out to an overall speed.
    if (m_pEffectiveWpm->value() < keying.nWpm) {
        keying.timing = ETiming::Standard;
        keying.nEffectiveWpm = m_pEffectiveWpm->value();
    }
    keying.nLeadInMs = leadInMs;
    return keying;
}

void CPracticeDialog::Play(const std::string& text, int leadInMs) {
    StopPlayer();
    const SKeyingOptions keying = RunKeying(leadInMs);
    m_pPlayer->SetKeying(keying);
    // The run is heard on the band the Band page sets, and its history says which.
    m_pPlayer->SetBand(m_settings.GetBand());
    m_pPlayer->SetWPM(keying.nWpm);
    m_pPlayer->SetTone(g_nToneHz);
    m_pPlayer->SetFarnsworth(keying.nFarnsworth);
    m_pPlayer->SetText(text);
    m_pPlayer->SetNotifyWnd(&m_events);
    m_pPlayer->Toggle();
}

void CPracticeDialog::StopPlayer() {
    if (m_pPlayer->IsRunning())
        m_pPlayer->Toggle();
}

void CPracticeDialog::HearNewCharacter() {
    if (m_bRunning)
        return;
    const int lesson = m_pLesson->value();
    char ch = m_course.NewCharacter(lesson);
    if (ch == 0)
        return;
    m_chHeard = ch;
    Play(std::string(1, ch), 0);
}

void CPracticeDialog::Start() {
    if (m_bRunning)
        return;
    const std::uint32_t seed = m_seed ? *m_seed : QRandomGenerator::global()->generate();
    std::string text = MakeText(seed);
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        if (m_showMessage)
            m_showMessage(Source() == ESource::Groups
                              ? tr("Select the characters to practise on the form first.")
                              : tr("There is no text to practise."));
        return;
    }
    m_strSent = std::move(text);
    m_chHeard = 0;
    m_nRunLesson = Source() == ESource::Koch ? m_pLesson->value() : 0;
    m_score = {};
    m_pCopy->clear();
    m_pPages->setCurrentIndex(static_cast<int>(EPage::Run));
    m_pCopy->setFocus();
    m_bRunning = true;
    m_runStart = QDateTime::currentDateTimeUtc();
    m_runClock.start();
    Play(m_strSent, kLeadInMs);
}

void CPracticeDialog::OnPlayFinished() {
    // An end told late by a playback that was replaced is not this one's.
    if (m_pPlayer->IsRunning())
        return;
    if (m_bRunning) {
        m_finishTimer.start();
    } else if (m_chHeard) {
        // The form's voice says the character after its code, when the form speaks.
        const char ch = std::exchange(m_chHeard, 0);
        m_form.SpeakCharacter(std::string(1, ch));
    }
}

// Copies read in capitals as they are typed, whatever the keyboard gives.
void CPracticeDialog::OnCopyChanged() {
    const QString text = m_pCopy->toPlainText();
    const QString upper = text.toUpper();
    if (upper == text)
        return;
    QTextCursor cursor = m_pCopy->textCursor();
    const int position = cursor.position();
    const QSignalBlocker blocker(m_pCopy);
    m_pCopy->setPlainText(upper);
    cursor = m_pCopy->textCursor();
    cursor.setPosition(std::min(position, static_cast<int>(upper.size())));
    m_pCopy->setTextCursor(cursor);
}

void CPracticeDialog::Finish() {
    if (!m_bRunning)
        return;
    m_finishTimer.stop();
    StopPlayer();
    m_bRunning = false;
    const double seconds = m_runClock.elapsed() / 1000.0;
    std::u32string sent = CCopyScorer::Characters(CAnsiCodePage::ToUnicode(m_strSent));
    std::u32string copied = CCopyScorer::Characters(m_pCopy->toPlainText());
    m_score = {};
    m_pPages->setCurrentIndex(static_cast<int>(EPage::Result));
    if (CCopyScorer::CountScored(sent) > CCopyScorer::kMaxCharacters ||
        CCopyScorer::CountScored(copied) > CCopyScorer::kMaxCharacters) {
        ShowNotScored();
        return;
    }
    ShowScoring(true);
    // The score is made on a thread of its own, so that a long copy never holds up the
    // window; a run cancelled or closed meanwhile stops it and drops what it would tell.
    const std::uint64_t generation = ++m_nScoreGeneration;
    m_scoring = std::jthread([this, generation, seconds, sent = std::move(sent),
                              copied = std::move(copied)](std::stop_token stop) {
        std::optional<SAlignedCopy> alignment = CCopyScorer::Align(sent, copied, stop);
        if (!alignment)
            return;
        auto shared = std::make_shared<const SAlignedCopy>(std::move(*alignment));
        QMetaObject::invokeMethod(
            this, [this, generation, seconds, shared] { OnScored(generation, *shared, seconds); },
            Qt::QueuedConnection);
    });
}

void CPracticeDialog::OnScored(std::uint64_t generation, const SAlignedCopy& alignment,
                               double seconds) {
    if (generation != m_nScoreGeneration || !m_bScoring)
        return;
    ShowScoring(false);
    m_score = CCopyScorer::Tally(alignment);
    if (m_nRunLesson) {
        m_nNextLesson = CKochCourse::NextLesson(m_nRunLesson, m_score.dAccuracy);
        m_store.WriteProfileInt(kPracticeSection, kLessonValue, m_nNextLesson);
    }
    StoreRun(seconds);
    ShowResult(alignment);
}

void CPracticeDialog::StopScoring() {
    ++m_nScoreGeneration;
    m_scoring.request_stop();
    ShowScoring(false);
}

// While the score is made the result page says so, and offers no next step yet.
void CPracticeDialog::ShowScoring(bool scoring) {
    m_bScoring = scoring;
    if (scoring) {
        m_pAccuracy->setText(tr("Scoring the copy..."));
        m_pCounts->clear();
        m_pAligned->clear();
        m_pConfusions->clear();
        m_pLessonButton->setVisible(false);
    }
    m_pAnother->setEnabled(!scoring);
}

void CPracticeDialog::ShowNotScored() {
    m_pAccuracy->setText(tr("Not scored: each of the text and the copy may have at most %1 "
                            "characters (blanks not counted).")
                             .arg(QLocale().toString(qlonglong(CCopyScorer::kMaxCharacters))));
    m_pCounts->clear();
    m_pAligned->clear();
    m_pConfusions->clear();
    m_pLessonButton->setVisible(false);
    m_pAnother->setEnabled(true);
}

void CPracticeDialog::Cancel() {
    StopScoring();
    m_finishTimer.stop();
    StopPlayer();
    m_bRunning = false;
    m_pPages->setCurrentIndex(static_cast<int>(EPage::Setup));
}

void CPracticeDialog::StoreRun(double seconds) {
    if (!m_history.IsOpen())
        return;
    const SKeyingOptions keying = RunKeying(kLeadInMs);
    SPracticeRun run;
    run.band = m_settings.GetBandName();
    run.start = m_runStart;
    run.source = QString::fromLatin1(kSourceNames[static_cast<int>(Source())].pszStored);
    run.lesson = m_nRunLesson;
    run.characterWpm = keying.nWpm;
    run.effectiveWpm = keying.HasEffectiveSpeed() ? keying.nEffectiveWpm : keying.nWpm;
    run.timing =
        keying.timing == ETiming::Standard ? QStringLiteral("standard") : QStringLiteral("tutor");
    run.seconds = seconds;
    run.score = m_score;
    if (m_history.AddRun(run) != 0)
        emit RunStored();
    else if (m_showMessage)
        m_showMessage(tr("The run could not be kept in the practice history: %1")
                          .arg(m_history.LastMessage()));
}

void CPracticeDialog::ShowResult(const SAlignedCopy& alignment) {
    m_pAccuracy->setText(tr("Accuracy: %1").arg(Percent(m_score.dAccuracy)));
    m_pCounts->setText(tr("Sent %1, correct %2, substituted %3, dropped %4, inserted %5")
                           .arg(m_score.nSent)
                           .arg(m_score.nCorrect)
                           .arg(m_score.nSubstituted)
                           .arg(m_score.nDropped)
                           .arg(m_score.nInserted));
    m_pAligned->setHtml(CCopyMarkup::Html(alignment));
    QStringList confusions;
    for (const SConfusion& confusion : m_score.confusions) {
        if (confusions.size() == static_cast<qsizetype>(kShownConfusions))
            break;
        confusions << tr("%1 copied as %2: %3")
                          .arg(Character(confusion.chSent), Character(confusion.chCopied))
                          .arg(confusion.nCount);
    }
    m_pConfusions->setText(confusions.isEmpty() ? tr("No confusions.")
                                                : tr("Confusions: ") + confusions.join(", "));

    m_pLessonButton->setVisible(m_nRunLesson != 0);
    if (m_nRunLesson)
        m_pLessonButton->setText(m_nNextLesson > m_nRunLesson
                                     ? tr("&Next lesson (%1)").arg(m_nNextLesson)
                                     : tr("T&ry again"));
}

// Back to the set-up at the lesson to practise now, to hear its new character first.
void CPracticeDialog::OnLessonButton() {
    m_pSource->setCurrentIndex(static_cast<int>(ESource::Koch));
    m_pLesson->setValue(m_nNextLesson);
    m_pPages->setCurrentIndex(static_cast<int>(EPage::Setup));
}

void CPracticeDialog::closeEvent(QCloseEvent* event) {
    Cancel();
    QDialog::closeEvent(event);
}

void CPracticeDialog::reject() {
    Cancel();
    QDialog::reject();
}
