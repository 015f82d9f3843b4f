/*
 * Runs a copy practice from set-up to score: a text is made from the chosen source, keyed to the
 * learner, typed back, aligned with what was sent, scored, kept in the history and shown. The
 * set-up, run and result pages sit in a stack, and a change of page goes through OnPageShown,
 * which stops a replay on the way back to the set-up. Start fills m_strSent and raises m_bRunning;
 * the end of the code starts a countdown that each edit of the copy starts again, and Finish ends
 * the run. The alignment is made on a worker thread and handed back to the window's thread, where
 * OnScored drops it if m_nScoreGeneration has moved on. The speed fields are read through
 * RunKeying for measuring, playing and storing alike, so the three agree.
 */
#include "app/practice/PracticeDialog.h"

#include "app/common/FormGlobals.h"
#include "app/common/PlayerValues.h"
#include "app/common/SoundServices.h"
#include "app/practice/BuddyLabel.h"
#include "app/practice/CommonWords.h"
#include "app/practice/CopyMarkup.h"
#include "app/practice/PracticeForm.h"
#include "model/AnsiCodePage.h"
#include "model/ConfusionDrill.h"
#include "model/CopyScorer.h"
#include "model/PracticeTextGenerator.h"
#include "settings/QuillonSettings.h"
#include "settings/SettingsStore.h"
#include "sound/keying/KeyingSchedule.h"
#include "sound/live/CodeSoundGen.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <memory>
#include <utility>

namespace {

const QString kPracticeSection = QStringLiteral("Practice");
// Read with two different defaults: StoredLesson falls back to 1 so that the lesson field has a
// value, while DrillSet asks for 0 so that it can tell when no lesson has been reached.
const QString kLessonValue = QStringLiteral("KochLesson");
// The drill's set before the learner has reached a Koch lesson, and what call signs use.
constexpr std::string_view kDefaultDrillSet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
// How often a text of some minutes is drawn again, longer, before it is taken as it is.
constexpr int kMaxMinuteDraws = 8;
// Limits the label only; the drill goes on drawing from its own weights.
constexpr std::size_t kShownWeights = 6;
constexpr std::size_t kShownConfusions = 5;

// The source names as the source list shows them and as the history keeps them.
struct SSourceName {
    // Only marked for translation here; tr() turns it into the learner's language when the source
    // list is filled.
    const char* pszShown;
    // Never translated, so that runs kept under one language can still be matched under another.
    const char* pszStored;
};
// The order must stay that of ESource: the list's index is cast to an ESource in Source(), and
// StoreRun uses the same number to pick the stored name. A new source needs its entry at the
// matching place.
constexpr SSourceName kSourceNames[] = {
    {QT_TRANSLATE_NOOP("CPracticeDialog", "Text box"), "text"},
    {QT_TRANSLATE_NOOP("CPracticeDialog", "Koch lesson"), "koch"},
    {QT_TRANSLATE_NOOP("CPracticeDialog", "Drill"), "drill"},
    {QT_TRANSLATE_NOOP("CPracticeDialog", "Random groups"), "groups"},
    {QT_TRANSLATE_NOOP("CPracticeDialog", "Call signs"), "calls"},
    {QT_TRANSLATE_NOOP("CPracticeDialog", "Common words"), "words"},
};

QFont FixedFont() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

// Takes a share of one, not of a hundred: 0.925 becomes "92.5 %".
QString Percent(double share) {
    return QString::number(share * 100, 'f', 1) + QStringLiteral(" %");
}

// Goes through UCS-4 because a code point above U+FFFF takes two QChars and would not fit in one.
QString Character(char32_t ch) {
    return QString::fromUcs4(&ch, 1);
}

// The characters of a text other than blanks, in capitals, each once in the order they
// first come.
QString DistinctCharacters(const QString& text) {
    // The text is put in capitals before the test, so that a letter in both cases counts once:
    // "Paris is" gives "PARIS".
    QString characters;
    for (const QChar ch : text.toUpper())
        if (!ch.isSpace() && !characters.contains(ch))
            characters += ch;
    return characters;
}

// Counts the places where a word begins, a character after a blank or at the start. Blanks in a
// row therefore add nothing: "  CQ  DE K" has 3 words and an empty text has 0.
int CountWords(QStringView text) {
    int words = 0;
    bool inWord = false;
    for (const QChar ch : text) {
        if (!ch.isSpace() && !inWord)
            ++words;
        inWord = !ch.isSpace();
    }
    return words;
}

// How long a text keys for, and, once it lasts seconds, where it can end: after the group
// being keyed at that moment and its blank.
struct SCodeLength {
    // When the time asked for is reached, this is that time and not the length of the whole text.
    // It stays 0 when the text could not be measured, which MakeTextOfMinutes takes as a reason to
    // stop drawing.
    double dSeconds = 0;
    // The count of characters to keep, so it can go straight to resize(). It is empty when the
    // whole text is shorter than the time asked for.
    std::optional<std::size_t> end;
};

// Steps through the keying schedule without playing it and compares each event's sample position
// with the target. Progress events are counted as characters done, and that count serves as an
// index into the text. With "PARIS PARIS" and the target reached after 2 characters, the next
// blank is at 5, so the text may end at 6, after the first word and its blank.
SCodeLength MeasureCode(const std::string& text, const SKeyingOptions& keying, double seconds) {
    std::string upper = text;
    // Capitals are made byte by byte, so the copy keeps the length of the text and a count of
    // characters done fits both. The cast to unsigned char is needed because toupper is undefined
    // for negative values, which bytes above 127 can be as plain char.
    for (char& ch : upper)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    CKeyingSchedule schedule(std::move(upper), keying);
    const auto rate = static_cast<double>(schedule.SampleRate());
    // Rounded up to a whole sample, so that an event just before the time asked for does not count
    // as having reached it.
    const auto target = static_cast<std::uint64_t>(std::ceil(seconds * rate));
    std::size_t done = 0;
    while (const std::optional<SKeyingEvent> event = schedule.Next()) {
        // Tested before the kind of event, so that a text whose end falls exactly on the target
        // also counts as long enough. Past the last blank the search finds nothing and the whole
        // text is kept.
        if (event->nPosition >= target) {
            const std::size_t blank = text.find(' ', done);
            return {seconds, blank == std::string::npos ? text.size() : blank + 1};
        }
        if (event->kind == SKeyingEvent::EKind::Progress)
            ++done;
        else if (event->kind == SKeyingEvent::EKind::End)
            return {event->nPosition / rate, std::nullopt};
    }
    // Reached only if the schedule runs out without an End event; the zero length tells the caller
    // there is nothing to scale by.
    return {};
}

} // namespace

// The player is given a bare pointer to the output. Members are initialised in the order they are
// declared, whatever the order of this list, so the output has to be declared before the player.
CPracticeDialog::CPracticeDialog(IPracticeForm& form, CQuillonSettings& settings,
                                 ISettingsStore& store, const SSoundServices& services,
                                 const QString& historyPath,
                                 std::function<void(const QString&)> showMessage, QWidget* pParent)
    : QDialog(pParent), m_form(form), m_settings(settings), m_store(store),
      m_showMessage(std::move(showMessage)), m_strHistoryPath(historyPath),
      m_pOutput(services.audioOutput()),
      m_pPlayer(std::make_unique<CCodeSoundGen>(m_pOutput.get())) {
    setObjectName("PracticeDialog");
    setWindowTitle(tr("Copy Practice"));
    // The form must stay usable beside the dialog, since the text box and the selected characters
    // that two of the sources draw from are changed there.
    setModal(false);

    m_countdown.setInterval(1000);
    connect(&m_countdown, &QTimer::timeout, this, &CPracticeDialog::OnCountdownStep);
    connect(&m_events, &CPlayerEvents::PlayFinished, this, &CPracticeDialog::OnPlayFinished);

    // The pages go in by the order of EPage, because Page() casts the index of the stack and the
    // page changes cast back.
    m_pPages = new QStackedWidget(this);
    m_pPages->addWidget(MakeSetupPage());
    m_pPages->addWidget(MakeRunPage());
    m_pPages->addWidget(MakeResultPage());
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pPages);
    // Connected after the pages are added: the first page added becomes the current one at once,
    // and OnPageShown would then run before the other pages have their widgets.
    connect(m_pPages, &QStackedWidget::currentChanged, this, &CPracticeDialog::OnPageShown);
    // The drill's figures follow every run kept.
    connect(this, &CPracticeDialog::RunStored, this, &CPracticeDialog::ShowDrill);

    // Practice goes on without a history; the learner is told why.
    if (!OpenHistory() && m_showMessage)
        m_showMessage(m_history.LastMessage());
    // Setting a list to the entry it already shows sends no signal, so a stored source equal to
    // the one preset would leave the speeds and characters unfilled. ShowSource is therefore
    // called by hand afterwards.
    RestoreSetup();
    ShowSource();
    WatchForm();
    // The set-up page is already current and will send no change, so its first showing is done by
    // hand.
    OnPageShown(m_pPages->currentIndex());
}

// The scoring thread uses this dialog to post its result, so it has to be over before the members
// go. The stop request makes the alignment give up early, which keeps the join short. A result
// already queued is dropped by Qt along with the dialog.
CPracticeDialog::~CPracticeDialog() {
    m_scoring.request_stop();
    if (m_scoring.joinable())
        m_scoring.join();
    // The player goes before the output it plays on, and tells this dialog nothing more.
    m_pPlayer->SetNotifyWnd(nullptr);
    m_pPlayer.reset();
}

// A stored number outside the course counts as lesson 1, so that what comes back can always be
// used as a lesson.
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
    // Set after the items are in, as the first item added would otherwise stay the choice. It
    // holds only until RestoreSetup finds a source stored.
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
    // A form row that holds a layout gives its label no buddy, so the label is tied to the field
    // by hand; without that its mnemonic would lead nowhere.
    pForm->addRow(BuddyLabel(tr("&Lesson:"), m_pLesson), pLessonRow);
    m_pLessonCharacters = new QLabel;
    m_pLessonCharacters->setObjectName("LessonCharacters");
    m_pLessonCharacters->setFont(FixedFont());
    m_pLessonCharacters->setWordWrap(true);
    pForm->addRow(tr("Characters:"), m_pLessonCharacters);
    m_pSourceProblem = new QLabel;
    m_pSourceProblem->setObjectName("SourceProblem");
    m_pSourceProblem->setWordWrap(true);
    pForm->addRow(m_pSourceProblem);

    m_pDrillWeights = new QLabel;
    m_pDrillWeights->setObjectName("DrillWeights");
    m_pDrillWeights->setWordWrap(true);
    pForm->addRow(tr("Drilled most:"), m_pDrillWeights);

    // Holds the length in either unit, minutes or groups, whatever its name says; m_pLengthUnit
    // must be read along with it.
    m_pMinutes = new QSpinBox;
    m_pMinutes->setObjectName("Minutes");
    m_pMinutes->setRange(kMinMinutes, kMaxMinutes);
    m_pMinutes->setValue(CKochCourse::kRunMinutes);
    m_pLengthUnit = new QComboBox;
    m_pLengthUnit->setObjectName("LengthUnit");
    // In the order of ELength, which the index is cast to.
    m_pLengthUnit->addItems({tr("minutes"), tr("groups")});
    auto* pLengthRow = new QHBoxLayout;
    pLengthRow->addWidget(m_pMinutes);
    pLengthRow->addWidget(m_pLengthUnit);
    pForm->addRow(BuddyLabel(tr("Le&ngth:"), m_pMinutes), pLengthRow);

    m_pCharacterWpm = new QSpinBox;
    m_pCharacterWpm->setObjectName("CharacterWpm");
    m_pCharacterWpm->setRange(SKeyingOptions::kWpmRange.nMin, SKeyingOptions::kWpmRange.nMax);
    pForm->addRow(tr("&Character speed (wpm):"), m_pCharacterWpm);
    m_pEffectiveWpm = new QSpinBox;
    m_pEffectiveWpm->setObjectName("EffectiveWpm");
    m_pEffectiveWpm->setRange(SKeyingOptions::kWpmRange.nMin, SKeyingOptions::kWpmRange.nMax);
    m_pSpeedNote = new QLabel;
    m_pSpeedNote->setObjectName("SpeedNote");
    m_pSpeedNote->setWordWrap(true);
    auto* pEffectiveRow = new QHBoxLayout;
    pEffectiveRow->addWidget(m_pEffectiveWpm);
    pEffectiveRow->addWidget(m_pSpeedNote, 1);
    pForm->addRow(BuddyLabel(tr("&Effective speed (wpm):"), m_pEffectiveWpm), pEffectiveRow);

    m_pStart = new QPushButton(tr("S&tart"));
    m_pStart->setObjectName("Start");
    // Made the default once the page is in the dialog (OnPageShown): before, the button
    // has no dialog to be the default of, and the dialog would take the first button.
    pForm->addRow(m_pStart);

    // The signals are connected last, when every widget of the page exists. ShowSource alone
    // reaches the lesson, length and speed fields, and the presets made above would otherwise call
    // it with pointers not yet set.
    connect(m_pSource, &QComboBox::currentIndexChanged, this, &CPracticeDialog::ShowSource);
    connect(m_pLesson, &QSpinBox::valueChanged, this, &CPracticeDialog::ShowLesson);
    connect(m_pLengthUnit, &QComboBox::currentIndexChanged, this, &CPracticeDialog::ShowLengthUnit);
    connect(m_pCharacterWpm, &QSpinBox::valueChanged, this, &CPracticeDialog::ShowSpeedNote);
    connect(m_pEffectiveWpm, &QSpinBox::valueChanged, this, &CPracticeDialog::ShowSpeedNote);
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
    // Tab leads on to Finish, as in every other field; a copy has no tabs.
    m_pCopy->setTabChangesFocus(true);
    pLayout->addWidget(m_pCopy);
    m_pCountdownLabel = new QLabel;
    m_pCountdownLabel->setObjectName("Countdown");
    m_pCountdownLabel->setWordWrap(true);
    pLayout->addWidget(m_pCountdownLabel);
    auto* pButtons = new QHBoxLayout;
    m_pFinish = new QPushButton(tr("&Finish"));
    m_pFinish->setObjectName("Finish");
    auto* pStop = new QPushButton(tr("S&top"));
    pStop->setObjectName("Stop");
    pButtons->addStretch();
    pButtons->addWidget(m_pFinish);
    pButtons->addWidget(pStop);
    pLayout->addLayout(pButtons);

    // Slots run in the order they are connected: the copy is first put in capitals, then the
    // countdown looks at it. OnCopyChanged blocks the signals of its own change, so one edit leads
    // to one restart.
    connect(m_pCopy, &QPlainTextEdit::textChanged, this, &CPracticeDialog::OnCopyChanged);
    connect(m_pCopy, &QPlainTextEdit::textChanged, this, &CPracticeDialog::RestartCountdown);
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
    m_pAligned->setTabChangesFocus(true);
    m_pConfusions = new QLabel;
    m_pConfusions->setObjectName("Confusions");
    m_pConfusions->setWordWrap(true);
    pLayout->addWidget(m_pAccuracy);
    pLayout->addWidget(m_pCounts);
    pLayout->addWidget(m_pAligned);
    pLayout->addWidget(m_pConfusions);
    m_pPassRule = new QLabel;
    m_pPassRule->setObjectName("PassRule");
    m_pPassRule->setWordWrap(true);
    pLayout->addWidget(m_pPassRule);

    auto* pHearRow = new QHBoxLayout;
    m_pHearAgain = new QPushButton(tr("&Hear the run again"));
    m_pHearAgain->setObjectName("HearAgain");
    m_pHearAgain->setAccessibleName(tr("Hear the run again"));
    m_pHearMissed = new QPushButton(tr("Hear the &missed characters"));
    m_pHearMissed->setObjectName("HearMissed");
    m_pHearMissed->setAccessibleName(tr("Hear the missed characters"));
    pHearRow->addWidget(m_pHearAgain);
    pHearRow->addWidget(m_pHearMissed);
    pHearRow->addStretch();
    pLayout->addLayout(pHearRow);
    connect(m_pHearAgain, &QPushButton::clicked, this, &CPracticeDialog::HearRunAgain);
    connect(m_pHearMissed, &QPushButton::clicked, this, &CPracticeDialog::HearMissed);

    auto* pButtons = new QHBoxLayout;
    // Has no text yet, since its words depend on the score; ShowResult sets them.
    m_pLessonButton = new QPushButton;
    m_pLessonButton->setObjectName("LessonButton");
    m_pAnother = new QPushButton(tr("&Another run"));
    m_pAnother->setObjectName("Another");
    pButtons->addStretch();
    pButtons->addWidget(m_pLessonButton);
    pButtons->addWidget(m_pAnother);
    pLayout->addLayout(pButtons);

    connect(m_pLessonButton, &QPushButton::clicked, this, &CPracticeDialog::OnLessonButton);
    // Leads back to the set-up and does not start a run, so that the source or speed can be
    // changed first. The change of page also stops a replay still sounding.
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

// Tells of the sound, not of the run. While the countdown goes on the run is still on and this is
// false; while a single character or a replay is heard this is true without a run.
bool CPracticeDialog::IsPlaying() const {
    return m_pPlayer->IsRunning();
}

// Brings the set-up in line with the chosen source. The stored speeds replace whatever is in the
// fields, so speeds set by hand but never used in a run are lost when the source is changed.
void CPracticeDialog::ShowSource() {
    const bool koch = Source() == ESource::Koch;
    ShowStoredSpeeds();
    m_pLesson->setEnabled(koch);
    m_pHear->setEnabled(koch);
    // A text from the form is played as long as it is, so a length would have no effect.
    m_pMinutes->setEnabled(Source() != ESource::TextBox);
    m_pLengthUnit->setEnabled(Source() != ESource::TextBox);
    ShowLesson();
    ShowDrill();
}

void CPracticeDialog::ShowLesson() {
    ShowSourceCharacters();
}

// A length in groups keeps its number where it can; one in minutes is at most an hour.
void CPracticeDialog::ShowLengthUnit() {
    // A spin box cuts its value to a new range at once and does not give it back: 300 groups
    // changed to minutes become the most minutes allowed, and keep that number if the unit is
    // changed back.
    if (static_cast<ELength>(m_pLengthUnit->currentIndex()) == ELength::Minutes)
        m_pMinutes->setRange(kMinMinutes, kMaxMinutes);
    else
        m_pMinutes->setRange(1, CPracticeTextGenerator::kMaxWordCount);
}

// The drill is worked out anew from the history each time. The label takes the first weights as
// they come, so it relies on Weights() giving the heaviest first.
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
    // StoredLesson is not used here because it would give 1 when nothing is stored, and a new
    // learner would then drill the first lesson's characters instead of the letters and digits.
    const int lesson = m_store.GetProfileInt(kPracticeSection, kLessonValue, 0);
    return CKochCourse::IsLesson(lesson) ? m_course.Characters(lesson)
                                         : std::string(kDefaultDrillSet);
}

// Built on each call, so it takes in the runs kept since the last one. Without an open history no
// run is added and the drill rests on its set alone.
CConfusionDrill CPracticeDialog::Drill() const {
    CConfusionDrill drill(DrillSet());
    if (m_history.IsOpen())
        drill.AddRun(m_history.CharacterTotals(kDrillRuns), m_history.ConfusionTotals(kDrillRuns));
    return drill;
}

// For a length in minutes this is only a first guess, which MakeTextOfMinutes then corrects by
// measuring. The lower of the two speeds counts: with characters at 20 wpm and an effective speed
// of 25 the run plays at 20, so the guess is made for 20.
int CPracticeDialog::RunGroups() const {
    if (static_cast<ELength>(m_pLengthUnit->currentIndex()) == ELength::Groups)
        return m_pMinutes->value();
    return CKochCourse::GroupsForMinutes(
        m_pMinutes->value(), std::min(m_pEffectiveWpm->value(), m_pCharacterWpm->value()));
}

// Neither the seed nor the length touches a text from the form. A length in groups is drawn once;
// only one in minutes has to be measured.
std::string CPracticeDialog::MakeText(std::uint32_t seed) {
    if (Source() == ESource::TextBox)
        return m_form.PracticeText();
    if (static_cast<ELength>(m_pLengthUnit->currentIndex()) == ELength::Groups)
        return MakeSourceText(m_pMinutes->value(), seed);
    return MakeTextOfMinutes(seed);
}

std::string CPracticeDialog::MakeSourceText(int groups, std::uint32_t seed) {
    switch (Source()) {
    case ESource::TextBox:
        return m_form.PracticeText();
    case ESource::Koch:
        return m_course.MakeText(m_pLesson->value(), groups, CKochCourse::kGroupSize, seed);
    case ESource::Drill:
        return Drill().MakeText(groups, CKochCourse::kGroupSize, seed);
    // The groups follow the form's word size and selection, while the Koch and drill texts use the
    // course's fixed group size.
    case ESource::Groups: {
        CPracticeTextGenerator generator;
        generator.Seed(seed);
        return generator.MakeGroups(groups, m_form.WordSize(), m_form.SelectedCharacters());
    }
    case ESource::CallSigns:
        return CPracticeTextGenerator().MakeCallSigns(groups, seed);
    case ESource::Words:
        return CCommonWords::MakeText(groups, seed);
    }
    // Every source returns above; this is left for a value outside the enum, as a list with no
    // choice would give, and Start then refuses the empty text.
    return {};
}

// A length in minutes is that many minutes of code at the run's keying, whatever the
// characters: groups are drawn until their code lasts that long, and the text ends with
// the group being keyed when the time is reached.
std::string CPracticeDialog::MakeTextOfMinutes(std::uint32_t seed) {
    const double seconds = 60.0 * m_pMinutes->value();
    // The lead-in is left out, so that the minutes count code and not the silence before it.
    const SKeyingOptions keying = RunKeying(0);
    // At least one group, since the next guess is made by multiplying this one.
    int groups = std::max(1, RunGroups());
    std::string text;
    for (int draw = 0; draw < kMaxMinuteDraws; ++draw) {
        text = MakeSourceText(groups, seed);
        const SCodeLength length = MeasureCode(text, keying, seconds);
        // The end is never past the text, so the resize only cuts.
        if (length.end) {
            text.resize(*length.end);
            return text;
        }
        // Drawing again is no use once the largest count has been tried, or when the text takes no
        // time and there is nothing to scale by.
        if (groups >= CPracticeTextGenerator::kMaxWordCount || length.dSeconds <= 0)
            break;
        // A tenth more than the measure asks for, so that one more draw is enough.
        const double more = std::ceil(groups * 1.1 * seconds / length.dSeconds);
        // If 50 groups last 48 s and 60 s are wanted, 50 * 1.1 * 60 / 48 is 68.75, so the next
        // draw has 69. Each draw has at least one group more than the last. The limit is applied
        // while the number is still a double, as a very large one would not fit an int.
        groups = static_cast<int>(std::min<double>(std::max<double>(more, groups + 1.0),
                                                   CPracticeTextGenerator::kMaxWordCount));
    }
    // The last draw is used even if it is shorter than the minutes asked for.
    return text;
}

// Starts from the keying in the settings and puts the dialog's speeds over it. An effective speed
// of 0 means none. At 20 and 10 wpm the run gets standard timing with 10 overall; at 20 and 20, or
// 20 and 25, it keeps the stored timing and plays at 20.
SKeyingOptions CPracticeDialog::RunKeying(int leadInMs) const {
    SKeyingOptions keying =
        StoredKeying(m_settings, m_form.Farnsworth(), IAudioOutput::kSampleRate);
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
    // Toggle() starts a stopped player and stops a running one, so the player has to be stopped
    // before the Toggle() below can be relied on to start it.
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
    // No character means nothing to play, and the replay state is left as it was.
    if (ch == 0)
        return;
    // Noted before the playback starts, so that OnPlayFinished knows which character to have
    // spoken.
    m_chHeard = ch;
    Play(std::string(1, ch), 0);
}

void CPracticeDialog::Start() {
    if (m_bRunning)
        return;
    const std::uint32_t seed = m_seed ? *m_seed : QRandomGenerator::global()->generate();
    std::string text = MakeText(seed);
    // A text of blanks alone counts as none. The check comes before any state is changed, so a
    // refused start leaves the dialog as it was.
    if (text.find_first_not_of(" \t\r\n") == std::string::npos) {
        if (m_showMessage)
            m_showMessage(Source() == ESource::Groups
                              ? tr("Select the characters to practise on the form first.")
                              : tr("There is no text to practise."));
        return;
    }
    // Only a run that really starts is remembered as the last set-up.
    KeepSetup();
    m_strSent = std::move(text);
    m_chHeard = 0;
    m_bCodeEnded = false;
    // Taken down now because the score, the lesson button and the pass rule need it after the run;
    // 0 stands for a run that was not a Koch lesson.
    m_nRunLesson = Source() == ESource::Koch ? m_pLesson->value() : 0;
    m_score = {};
    m_pCopy->clear();
    m_pPages->setCurrentIndex(static_cast<int>(EPage::Run));
    m_pCopy->setFocus();
    // Raised after the copy is cleared, as the clearing sends textChanged and must not start a
    // countdown, and before Play, so that the end of the playback is taken as the end of this
    // run's code.
    m_bRunning = true;
    m_runStart = QDateTime::currentDateTimeUtc();
    m_runClock.start();
    m_pCountdownLabel->setText(
        tr("Copy as you hear. Once the code has ended, the run waits while you type."));
    Play(m_strSent, kLeadInMs);
}

void CPracticeDialog::OnPlayFinished() {
    // An end told late by a playback that was replaced is not this one's.
    if (m_pPlayer->IsRunning())
        return;
    // During a run the end of the code starts the countdown. Outside one it matters only if a
    // single character was heard; a replay has cleared m_chHeard and ends without a word.
    if (m_bRunning) {
        OnCodeEnded();
    } else if (m_chHeard) {
        // The form's voice says the character after its code, when the form speaks.
        const char ch = std::exchange(m_chHeard, 0);
        // The character has been taken out of m_chHeard by now, so a second report of the same end
        // would not say it twice.
        m_form.SpeakCharacter(std::string(1, ch));
    }
}

// Copies read in capitals as they are typed, whatever the keyboard gives.
void CPracticeDialog::OnCopyChanged() {
    const QString text = m_pCopy->toPlainText();
    const QString upper = text.toUpper();
    // Leaving early matters for more than speed: setPlainText resets the cursor and the undo
    // history, so it should run only when there is something to change.
    if (upper == text)
        return;
    QTextCursor cursor = m_pCopy->textCursor();
    const int position = cursor.position();
    // Without this the change below would send textChanged and come back into this method.
    const QSignalBlocker blocker(m_pCopy);
    m_pCopy->setPlainText(upper);
    cursor = m_pCopy->textCursor();
    // The position is held within the new text, because changing case can change the length of a
    // text and a cursor cannot be set past its end.
    cursor.setPosition(std::min(position, static_cast<int>(upper.size())));
    m_pCopy->setTextCursor(cursor);
}

void CPracticeDialog::Finish() {
    // The button, the countdown and the question on leaving all lead here; only the first call of
    // a run gets past this.
    if (!m_bRunning)
        return;
    m_countdown.stop();
    StopPlayer();
    m_bRunning = false;
    // Counts from Start to this moment, so the lead-in and the wait after the code are in it, not
    // just the time of the code.
    const double seconds = m_runClock.elapsed() / 1000.0;
    // The sent text is in the bytes of the code page and the copy is Unicode; both are brought to
    // code points so that they can be compared.
    std::u32string sent = CCopyScorer::Characters(CAnsiCodePage::ToUnicode(m_strSent));
    std::u32string copied = CCopyScorer::Characters(m_pCopy->toPlainText());
    m_score = {};
    m_pPages->setCurrentIndex(static_cast<int>(EPage::Result));
    // A run over the limit on either side ends here: it gets no score, is not kept in the history
    // and leaves the stored lesson alone.
    if (CCopyScorer::CountScored(sent) > CCopyScorer::kMaxCharacters ||
        CCopyScorer::CountScored(copied) > CCopyScorer::kMaxCharacters) {
        ShowNotScored();
        return;
    }
    ShowScoring(true);
    // The score is made on a thread of its own, so that a long copy never holds up the
    // window; a run cancelled or closed meanwhile stops it and drops what it would tell.
    const std::uint64_t generation = ++m_nScoreGeneration;
    // Assigning over an earlier jthread asks that one to stop and waits for it, so two never score
    // at once. The texts are moved into the thread, which therefore shares none of them with the
    // window.
    m_scoring = std::jthread([this, generation, seconds, sent = std::move(sent),
                              copied = std::move(copied)](std::stop_token stop) {
        // Comes back empty when it was stopped; nothing is told then.
        std::optional<SAlignedCopy> alignment = CCopyScorer::Align(sent, copied, stop);
        if (!alignment)
            return;
        // Held by a shared pointer so that the queued call can carry the alignment without copying
        // it.
        auto shared = std::make_shared<const SAlignedCopy>(std::move(*alignment));
        // Queued to the dialog's own thread, as widgets may be touched only there.
        QMetaObject::invokeMethod(
            this, [this, generation, seconds, shared] { OnScored(generation, *shared, seconds); },
            Qt::QueuedConnection);
    });
}

void CPracticeDialog::OnScored(std::uint64_t generation, const SAlignedCopy& alignment,
                               double seconds) {
    // A result can already be queued when its run is cancelled. If it was made as number 3 and the
    // cancel has raised the count to 4, it is dropped here.
    if (generation != m_nScoreGeneration || !m_bScoring)
        return;
    ShowScoring(false);
    // The order matters: the lesson, the history and the page all read m_score, and ShowResult
    // needs the m_nNextLesson that KeepLessonReached works out. The lesson is also stored before
    // RunStored is sent, since that redraws the drill's figures from it.
    m_score = CCopyScorer::Tally(alignment);
    KeepLessonReached();
    StoreRun(seconds);
    ShowResult(alignment);
}

// Does not wait for the thread, so cancelling never holds up the window. The raised number makes
// sure that a result on its way is dropped even if the stop request comes too late.
void CPracticeDialog::StopScoring() {
    ++m_nScoreGeneration;
    m_scoring.request_stop();
    ShowScoring(false);
}

// While the score is made the result page says so, and offers no next step yet.
void CPracticeDialog::ShowScoring(bool scoring) {
    // Also read by OnScored, which takes a result only while this is true. Ending the scoring
    // frees just the button for another run; ShowResult sets the other buttons, as they depend on
    // the score.
    m_bScoring = scoring;
    if (scoring) {
        m_pAccuracy->setText(tr("Scoring the copy..."));
        m_pCounts->clear();
        m_pAligned->clear();
        m_pConfusions->clear();
        m_pLessonButton->setVisible(false);
        m_pHearAgain->setEnabled(false);
        m_pHearMissed->setEnabled(false);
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
    // Without a score there is no next lesson to offer.
    m_pLessonButton->setVisible(false);
    m_pHearAgain->setEnabled(true);
    m_pAnother->setEnabled(true);
}

// Throws the run away without scoring or keeping it. It is also called when the window closes with
// no run on, where its steps do no harm.
void CPracticeDialog::Cancel() {
    StopScoring();
    m_countdown.stop();
    StopPlayer();
    m_bRunning = false;
    m_pPages->setCurrentIndex(static_cast<int>(EPage::Setup));
}

// An empty path means that no history is wanted and counts as success, so no message is shown.
// True therefore does not mean that m_history is open, and callers test IsOpen() as well.
bool CPracticeDialog::OpenHistory() {
    return m_strHistoryPath.isEmpty() ||
           m_history.Open(m_strHistoryPath) == CPracticeHistory::EOpen::Opened;
}

void CPracticeDialog::StoreRun(double seconds) {
    if (m_strHistoryPath.isEmpty())
        return;
    // A history that could not be opened before is tried again for each run.
    if (!m_history.IsOpen()) {
        // There are three outcomes. A plain success says nothing; a history that is open but has
        // something to report passes on its message and the run is still kept; one that stays
        // closed gives the reason and the run is not kept.
        if (!OpenHistory() && m_showMessage)
            m_showMessage(m_history.IsOpen()
                              ? m_history.LastMessage()
                              : tr("The run could not be kept in the practice history: %1")
                                    .arg(m_history.LastMessage()));
        if (!m_history.IsOpen())
            return;
    }
    const SKeyingOptions keying = RunKeying(kLeadInMs);
    SPracticeRun run;
    run.band = m_settings.GetBandName();
    run.start = m_runStart;
    // The source and the speeds are read from the set-up fields, which still hold the run's values
    // because the set-up page is not shown between Start and the score.
    run.source = QString::fromLatin1(kSourceNames[static_cast<int>(Source())].pszStored);
    run.lesson = m_nRunLesson;
    run.characterWpm = keying.nWpm;
    // A run without an overall speed is stored with its character speed for both: fields set to 20
    // and 25 are kept as 20 and 20, as the run was played.
    run.effectiveWpm = keying.HasEffectiveSpeed() ? keying.nEffectiveWpm : keying.nWpm;
    run.timing =
        keying.timing == ETiming::Standard ? QStringLiteral("standard") : QStringLiteral("tutor");
    run.seconds = seconds;
    run.score = m_score;
    // An id of 0 means that the run was not kept.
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
    m_pAligned->setHtml(CCopyMarkup::Html(alignment, tr("Sent"), tr("Copied")));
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
    // The button leads to m_nNextLesson in either case and only its words differ: a higher lesson
    // than the run's is offered as the next one, the same lesson as another try.
    if (m_nRunLesson)
        m_pLessonButton->setText(m_nNextLesson > m_nRunLesson
                                     ? tr("&Next lesson (%1)").arg(m_nNextLesson)
                                     : tr("T&ry again"));
    ShowPassRule();
    m_pHearAgain->setEnabled(true);
    m_pHearMissed->setEnabled(!MissedCharacters().empty());
}

// Back to the set-up at the lesson to practise now, to hear its new character first.
void CPracticeDialog::OnLessonButton() {
    // The source goes first, since a change to Koch also loads the Koch speeds; the page comes
    // last, so that it is shown with the lesson already chosen.
    m_pSource->setCurrentIndex(static_cast<int>(ESource::Koch));
    m_pLesson->setValue(m_nNextLesson);
    m_pPages->setCurrentIndex(static_cast<int>(EPage::Setup));
}

void CPracticeDialog::closeEvent(QCloseEvent* event) {
    if (!MayLeaveRun()) {
        event->ignore();
        return;
    }
    // QDialog::closeEvent calls reject() on a visible dialog, which asks MayLeaveRun again. The
    // run has to be over by then, or the learner would be asked twice.
    Cancel();
    QDialog::closeEvent(event);
}

// Escape comes here directly, without a close event, so the question has to be asked here too.
void CPracticeDialog::reject() {
    if (!MayLeaveRun())
        return;
    Cancel();
    QDialog::reject();
}

void CPracticeDialog::showEvent(QShowEvent* event) {
    ShowSourceCharacters();
    QDialog::showEvent(event);
}

// The form may have changed its text or selection while another window was active.
void CPracticeDialog::changeEvent(QEvent* event) {
    // This event comes when the window gains the focus and when it loses it; only the gain matters
    // here.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && Page() == EPage::Setup)
        ShowSourceCharacters();
    QDialog::changeEvent(event);
}

// The characters a run of the chosen source draws from, and why it cannot start when it
// cannot.
void CPracticeDialog::ShowSourceCharacters() {
    QString characters;
    switch (Source()) {
    case ESource::TextBox:
        characters = DistinctCharacters(m_form.ShownText());
        break;
    case ESource::Koch:
        characters = QString::fromStdString(m_course.Characters(m_pLesson->value()));
        break;
    case ESource::Drill:
        // Only the set is shown, so the drill is made without the history that would weigh it.
        characters = QString::fromStdString(CConfusionDrill(DrillSet()).Set());
        break;
    case ESource::Groups:
        characters = QString::fromStdString(m_form.SelectedCharacters());
        break;
    case ESource::CallSigns:
        characters = QString::fromLatin1(kDefaultDrillSet.data(), kDefaultDrillSet.size());
        break;
    case ESource::Words:
        characters = tr("Letters, in common words");
        break;
    }
    m_pLessonCharacters->setText(characters);
    const QString problem = SourceProblem();
    m_pSourceProblem->setText(problem);
    m_pSourceProblem->setVisible(!problem.isEmpty());
    // Saves the learner a refused start; Start still checks the text itself, as it can turn out
    // blank for other reasons.
    m_pStart->setEnabled(problem.isEmpty());
}

// An empty answer means that the run can start. Only the two sources that depend on the form can
// be without anything to draw from.
QString CPracticeDialog::SourceProblem() const {
    switch (Source()) {
    case ESource::TextBox:
        if (m_form.ShownText().trimmed().isEmpty())
            return tr("The form's text box is empty: put the text to practise there.");
        break;
    case ESource::Groups:
        if (m_form.SelectedCharacters().empty())
            return tr("No characters are selected on the form: select the ones to practise "
                      "there.");
        break;
    default:
        break;
    }
    return {};
}

// The keying has no overall speed above the character speed: such a run plays at the
// character speed, and the learner is told so beside the field.
void CPracticeDialog::ShowSpeedNote() {
    const int character = m_pCharacterWpm->value();
    const bool above = m_pEffectiveWpm->value() > character;
    m_pSpeedNote->setText(
        above ? tr("Above the character speed: the run plays at %1 wpm.").arg(character)
              : QString());
    m_pSpeedNote->setVisible(above);
}

// A Koch run starts at the speeds of the last Koch run, any other at those of the last
// other run; before there is one, at the course's speeds and at the form's.
void CPracticeDialog::ShowStoredSpeeds() {
    const bool koch = Source() == ESource::Koch;
    // A stored speed of 0 or less means that none has been kept yet.
    const int character = m_settings.GetPracticeCharacterWpm(koch);
    const int effective = m_settings.GetPracticeEffectiveWpm(koch);
    m_pCharacterWpm->setValue(character > 0 ? character
                              : koch        ? CKochCourse::kCharacterWpm
                                            : g_nWordRate);
    m_pEffectiveWpm->setValue(effective > 0 ? effective
                              : koch        ? CKochCourse::kEffectiveWpm
                                            : g_nWordRate);
    // The fields call this themselves when they change, but not when both already held these
    // values, and after the first of them it has seen only half the pair.
    ShowSpeedNote();
}

// The unit goes first, since it sets the range the length is taken into.
void CPracticeDialog::RestoreSetup() {
    // A negative index means nothing is stored, while 0 is a valid first entry; a length must be
    // above 0. If 200 groups were set before the unit, the range for minutes would cut them. The
    // source goes last and, if it changes, runs ShowSource.
    if (const int unit = m_settings.GetPracticeLengthUnit(); unit >= 0)
        m_pLengthUnit->setCurrentIndex(unit);
    if (const int length = m_settings.GetPracticeLength(); length > 0)
        m_pMinutes->setValue(length);
    if (const int source = m_settings.GetPracticeSource(); source >= 0)
        m_pSource->setCurrentIndex(source);
}

void CPracticeDialog::KeepSetup() {
    const bool koch = Source() == ESource::Koch;
    m_settings.SetPracticeSource(m_pSource->currentIndex());
    m_settings.SetPracticeLengthUnit(m_pLengthUnit->currentIndex());
    m_settings.SetPracticeLength(m_pMinutes->value());
    // Koch runs and all others keep their speeds apart, matching what ShowStoredSpeeds reads. The
    // lesson is not kept here; it is stored only once a run is scored.
    m_settings.SetPracticeCharacterWpm(koch, m_pCharacterWpm->value());
    m_settings.SetPracticeEffectiveWpm(koch, m_pEffectiveWpm->value());
}

// Enter takes each page's next step: Start on the set-up, the offered lesson or another
// run on the score. On the run page it is the copy's own.
void CPracticeDialog::OnPageShown(int page) {
    switch (static_cast<EPage>(page)) {
    case EPage::Setup:
        StopPlayer();
        m_pStart->setDefault(true);
        ShowSourceCharacters();
        ShowDrill();
        break;
    case EPage::Run:
        break;
    case EPage::Result: {
        // The page is shown before the score is there, but m_nRunLesson has been known since
        // Start, so the step can be chosen already.
        QPushButton* pStep = m_nRunLesson ? m_pLessonButton : m_pAnother;
        pStep->setDefault(true);
        pStep->setFocus();
        break;
    }
    }
}

// What the chosen source draws from changes with the form's text and selection.
void CPracticeDialog::WatchForm() {
    // Changes made on the form while another page is shown need no handling, as OnPageShown reads
    // the form again on the return to the set-up.
    m_form.WatchText(this, [this] {
        if (Source() == ESource::TextBox && Page() == EPage::Setup)
            ShowSourceCharacters();
    });
    m_form.WatchSelection(this, [this] {
        if (Source() == ESource::Groups && Page() == EPage::Setup)
            ShowSourceCharacters();
    });
}

void CPracticeDialog::SetCountdown(int seconds, std::chrono::milliseconds second) {
    m_nCountdownSeconds = std::max(0, seconds);
    // With no seconds to count, the timer fires as soon as the event loop is free, so the run ends
    // at once and not a whole second later.
    m_countdown.setInterval(m_nCountdownSeconds == 0 ? std::chrono::milliseconds(0) : second);
}

void CPracticeDialog::OnCodeEnded() {
    m_bCodeEnded = true;
    // Called without waiting for a key, so that a copy already complete runs out by itself.
    RestartCountdown();
}

// Once the code has ended, every key starts the countdown again, and a copy that stops
// in a word waits for the word to be finished.
void CPracticeDialog::RestartCountdown() {
    // Typing while the code still sounds starts nothing, and neither does anything that happens
    // while the learner is being asked about leaving.
    if (!m_bRunning || !m_bCodeEnded || m_bAsking)
        return;
    if (CopyEndsInWord()) {
        // A countdown started by an earlier blank may be running and would end the run in the
        // middle of this word.
        m_countdown.stop();
        m_pCountdownLabel->setText(
            tr("The run waits for the end of the word. Type a blank after it, or Finish."));
        return;
    }
    m_nSecondsLeft = m_nCountdownSeconds;
    // Starting a timer that is already running begins its interval afresh, so each key gives the
    // full time again.
    m_countdown.start();
    m_pCountdownLabel->setText(tr("The run ends in %n s unless you type on; Finish ends it now.",
                                  nullptr, m_nSecondsLeft));
}

void CPracticeDialog::OnCountdownStep() {
    if (!m_bRunning || m_bAsking) {
        m_countdown.stop();
        return;
    }
    // From 3 the steps leave 2, 1 and 0, and the third ends the run. From 0 the first step leaves
    // -1 and ends it at once.
    if (--m_nSecondsLeft > 0) {
        m_pCountdownLabel->setText(
            tr("The run ends in %n s unless you type on; Finish ends it now.", nullptr,
               m_nSecondsLeft));
        return;
    }
    m_countdown.stop();
    Finish();
}

// The last word copied may still be being typed, unless it is the last one sent.
bool CPracticeDialog::CopyEndsInWord() const {
    const QString copy = m_pCopy->toPlainText();
    if (copy.isEmpty() || copy.back().isSpace())
        return false;
    // With 10 words sent, a copy that stops in its 4th word is waited for, while one whose 10th
    // word has no blank after it counts down, as nothing more is to come.
    return CountWords(copy) < CountWords(QString::fromLatin1(m_strSent));
}

// True when the window may leave the run going on, if any: the learner discards it. A run
// the learner has scored stays open on its score; one they go on with stays as it is.
bool CPracticeDialog::MayLeaveRun() {
    if (!m_bRunning)
        return true;
    // The message box runs an event loop of its own, so the code can end while it is open. This
    // flag keeps that from starting a countdown behind the question.
    m_bAsking = true;
    m_countdown.stop();
    QMessageBox box(QMessageBox::Question, tr("Copy Practice"),
                    tr("A run is going on. Score it as far as it went, or discard it?"),
                    QMessageBox::NoButton, this);
    box.setObjectName("LeaveRun");
    QPushButton* pScore = box.addButton(tr("&Score the run"), QMessageBox::AcceptRole);
    pScore->setObjectName("ScoreRun");
    pScore->setAccessibleName(tr("Score the run"));
    QPushButton* pDiscard = box.addButton(tr("&Discard the run"), QMessageBox::DestructiveRole);
    pDiscard->setObjectName("DiscardRun");
    pDiscard->setAccessibleName(tr("Discard the run"));
    QPushButton* pGoOn = box.addButton(tr("&Go on copying"), QMessageBox::RejectRole);
    pGoOn->setObjectName("GoOn");
    pGoOn->setAccessibleName(tr("Go on copying"));
    // Enter scores the run and Escape goes on with it, so neither key can discard it by accident.
    box.setDefaultButton(pScore);
    box.setEscapeButton(pGoOn);
    box.exec();
    m_bAsking = false;
    // The run may have ended while the box was open; there is nothing left to decide, and the
    // window stays open.
    if (!m_bRunning)
        return false;
    if (box.clickedButton() == pDiscard)
        return true;
    // Going on calls RestartCountdown, which does nothing while the code still sounds. If the code
    // ended during the question, m_bCodeEnded is set by now and the countdown that was held back
    // starts here.
    if (box.clickedButton() == pScore)
        Finish();
    else
        RestartCountdown();
    return false;
}

void CPracticeDialog::KeepLessonReached() {
    if (!m_nRunLesson)
        return;
    // Worked out from the lesson of this run and not from the stored one, so running an earlier
    // lesson again can move the stored lesson back, and the drill's set with it.
    m_nNextLesson = CKochCourse::NextLesson(m_nRunLesson, m_score.dAccuracy, m_score.nSent);
    m_store.WriteProfileInt(kPracticeSection, kLessonValue, m_nNextLesson);
}

void CPracticeDialog::ShowPassRule() {
    m_pPassRule->setVisible(m_nRunLesson != 0);
    if (!m_nRunLesson)
        return;
    // The mark is rounded and not cut, as a share such as 0.9 times 100 could come out just under
    // the whole number.
    const QString rule = tr("A lesson is passed with %1 % or more over at least %2 characters.")
                             .arg(std::lround(CKochCourse::kPassMark * 100))
                             .arg(CKochCourse::kPassCharacters);
    const int sent = m_score.nSent;
    QString verdict;
    // The length is judged before the accuracy is blamed: a run that is both short and poor is
    // told only that it was too short.
    if (CKochCourse::Passes(m_score.dAccuracy, sent))
        verdict = tr("This run of %n characters passed.", nullptr, sent);
    else if (sent < CKochCourse::kPassCharacters)
        verdict = tr("This run of %n characters is too short to pass.", nullptr, sent);
    else
        verdict = tr("This run of %n characters is below the pass mark.", nullptr, sent);
    m_pPassRule->setText(rule + u' ' + verdict);
}

void CPracticeDialog::HearRunAgain() {
    if (m_bRunning || m_strSent.empty())
        return;
    // Cleared so that the form does not speak a character when the replay ends.
    m_chHeard = 0;
    Play(m_strSent, kLeadInMs);
}

// Each character missed at least once, with a word space between them.
void CPracticeDialog::HearMissed() {
    const std::string missed = MissedCharacters();
    if (m_bRunning || missed.empty())
        return;
    // "KR" becomes "K R ", which keys each character as a word of its own.
    std::string text;
    for (const char ch : missed) {
        text += ch;
        text += ' ';
    }
    m_chHeard = 0;
    Play(text, kLeadInMs);
}

// The score holds the characters as typed; the sent ones are all of the code page.
std::string CPracticeDialog::MissedCharacters() const {
    // A character sent 5 times and copied right 4 times counts as missed; one with none sent and
    // none correct does not. The result goes back to the code page because the player takes its
    // text in those bytes. Without a score the answer is empty.
    QString missed;
    for (const SCharacterResult& result : m_score.characters)
        if (result.nCorrect < result.nSent)
            missed += QString::fromUcs4(&result.ch, 1);
    return CAnsiCodePage::FromUnicode(missed);
}
