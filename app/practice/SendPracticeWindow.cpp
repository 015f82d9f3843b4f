/*
 * Runs a sending exercise: a text is drawn, the learner keys it, and the sending is decoded live
 * and then scored against the text. NewText draws the text and ends in StartRun, which clears the
 * run. Key changes from m_pKeys and from the sound input meet in OnKeyed, which logs them and
 * feeds the decoder, while Advance gives the decoder the passing time. Finish freezes the run,
 * analyses the fist and aligns the copy on a worker thread, which posts OnScored back to the
 * window's thread to show and store the result. Sound and key devices are opened on show and let
 * go on hide or close.
 */
#include "app/practice/SendPracticeWindow.h"

#include "app/common/FileChooser.h"
#include "app/common/FormGlobals.h"
#include "app/common/KeyPictureKeys.h"
#include "app/common/KeyboardKeys.h"
#include "app/common/Resources.h"
#include "app/common/SoundServices.h"
#include "app/practice/BuddyLabel.h"
#include "app/practice/CommonWords.h"
#include "app/practice/CopyMarkup.h"
#include "app/practice/FistHistogram.h"
#include "app/practice/FistReportText.h"
#include "app/practice/KeyPicture.h"
#include "app/practice/PracticeForm.h"
#include "app/practice/SendingKeys.h"
#include "controls/LayeredBitmapCtrl.h"
#include "files/FileName.h"
#include "files/OutputFile.h"
#include "model/AnsiCodePage.h"
#include "model/CopyScorer.h"
#include "model/PracticeTextGenerator.h"
#include "receive/SoundKeyEdges.h"
#include "sending/FistAnalysis.h"
#include "sending/KeyEventLog.h"
#include "sending/SteadyMs.h"
#include "settings/QuillonSettings.h"
#include "settings/SettingsStore.h"

#include <QApplication>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The section and value names that KeepSetup writes and RestoreSetup reads. Renaming one leaves
// the learner's stored choice unread, and the default is taken instead.
const QString kSendSection = QStringLiteral("SendPractice");
const QString kSourceValue = QStringLiteral("Source");
const QString kGroupsValue = QStringLiteral("Groups");
const QString kLessonValue = QStringLiteral("Lesson");
const QString kKeyFromValue = QStringLiteral("KeyFrom");
// A second of sound waits in the ring: far more than the window's timer lets pile up.
constexpr std::size_t kSoundRingSamples = CSendPracticeWindow::kSoundRate;
// Random groups draw from these characters when the form has none selected.
constexpr std::string_view kCallSignSet = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

// The source names as the list shows them and as the history keeps them.
struct SSourceName {
    // Marked for translation here and passed through tr() when the list is filled.
    const char* pszShown;
    // Goes into the history untranslated, so a stored run reads the same whatever the language of
    // the window.
    const char* pszStored;
};
// The position in this table is the list's index and the value of ESource: Source() casts the
// index and StoreRun looks the stored name up by it. The table and the enum must keep the same
// order.
constexpr SSourceName kSourceNames[] = {
    {QT_TRANSLATE_NOOP("CSendPracticeWindow", "Text box"), "text"},
    {QT_TRANSLATE_NOOP("CSendPracticeWindow", "Koch lesson"), "koch"},
    {QT_TRANSLATE_NOOP("CSendPracticeWindow", "Common words"), "words"},
    {QT_TRANSLATE_NOOP("CSendPracticeWindow", "Call signs"), "calls"},
    {QT_TRANSLATE_NOOP("CSendPracticeWindow", "Random groups"), "groups"},
};

QFont FixedFont() {
    return QFontDatabase::systemFont(QFontDatabase::FixedFont);
}

// Takes a share from 0 to 1 and shows one decimal: 0.9567 becomes "95.7 %". QString::number writes
// a decimal point in every locale.
QString Percent(double share) {
    return QString::number(share * 100, 'f', 1) + QStringLiteral(" %");
}

// A read-only box of text that a screen reader reads, and that takes the focus from Tab.
QPlainTextEdit* ReadOnlyText(const char* name, const QString& accessibleName) {
    auto* pEdit = new QPlainTextEdit;
    pEdit->setObjectName(name);
    pEdit->setReadOnly(true);
    pEdit->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    pEdit->setFont(FixedFont());
    pEdit->setAccessibleName(accessibleName);
    pEdit->setTabChangesFocus(true);
    return pEdit;
}

QPushButton* Button(const QString& text, const char* name, const QString& accessibleName) {
    auto* pButton = new QPushButton(text);
    pButton->setObjectName(name);
    pButton->setAccessibleName(accessibleName);
    // Buttons in a dialog are auto-default unless told otherwise, and Enter would then press one;
    // here Enter is a keying key.
    pButton->setAutoDefault(false);
    return pButton;
}

} // namespace

// The pages are built before the settings are restored, since restoring sets off signals that
// reach NewText, and that writes to widgets of all three pages. The window starts without sound;
// showEvent opens it.
CSendPracticeWindow::CSendPracticeWindow(IPracticeForm& form, CQuillonSettings& settings,
                                         ISettingsStore& store, const SSoundServices& services,
                                         IFileChooser& fileChooser, const QString& historyPath,
                                         std::function<void(const QString&)> showMessage,
                                         QWidget* pParent)
    : QDialog(pParent), m_form(form), m_settings(settings), m_store(store),
      m_fileChooser(fileChooser), m_showMessage(std::move(showMessage)),
      m_strHistoryPath(historyPath), m_clock(SteadyMs), m_services(services),
      m_soundRing(kSoundRingSamples), m_soundBuffer(4096) {
    setObjectName("SendPracticeWindow");
    setWindowTitle(tr("Send Practice"));
    setModal(false);
    // The callback brings the key changes back to OnKeyed, so keyboard, picture and form presses
    // are logged by the same path once m_pKeys has handled them.
    m_pKeys = std::make_unique<CSendingKeys>(services, settings, this,
                                             [this](const SKeyEvent& event) { OnKeyed(event); });
    m_pKeys->SetInputFailureHandler(
        [this](const QString& error) { AddNotice(tr("%1 The keyboard still keys.").arg(error)); });

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(MakeSetup());
    pLayout->addWidget(MakeSending(), 1);
    pLayout->addWidget(MakeResult(), 1);

    // The ticks are a fraction of a dot long, and Qt's default coarse timer may be off by some
    // percent of its interval.
    m_decodeTimer.setTimerType(Qt::PreciseTimer);
    connect(&m_decodeTimer, &QTimer::timeout, this, &CSendPracticeWindow::Advance);
    m_soundTimer.setInterval(kSoundPollMs);
    connect(&m_soundTimer, &QTimer::timeout, this, &CSendPracticeWindow::PollSound);
    // The keys are the window's wherever its focus is; the application sees them first.
    qApp->installEventFilter(this);

    // A history that fails to open does not keep the window from working; StoreRun tries it again
    // when there is a run to keep.
    if (!OpenHistory() && m_showMessage)
        m_showMessage(m_history.LastMessage());
    RestoreSetup();
    // Called outright, because a restored value equal to the one already shown sends no signal,
    // and the first text and the enabled boxes must not depend on one.
    ShowSource();
    // An edit in the form's text box replaces the text here just while nothing has been keyed.
    // NewText starts a new run, so without these tests typing in the form would throw away a run
    // under way or a result on show.
    m_form.WatchText(this, [this] {
        if (Source() == ESource::TextBox && !m_bFinished && m_runEvents.empty())
            NewText();
    });
    m_pDecoded->setFocus();
}

// The order matters. The filter goes first, so that no key reaches a window half taken down. The
// scoring thread holds this pointer, so it is asked to stop and joined while the members still
// exist. m_pKeys goes last, since its callback uses the decoder, the log and the key picture.
CSendPracticeWindow::~CSendPracticeWindow() {
    qApp->removeEventFilter(this);
    m_scoring.request_stop();
    if (m_scoring.joinable())
        m_scoring.join();
    StopSoundKey();
    m_pKeys.reset();
}

// Builds the row of choices. The signals are connected at the end, after the first values are set:
// NewText writes to m_pText and other widgets that MakeSending has yet to create.
QWidget* CSendPracticeWindow::MakeSetup() {
    auto* pBox = new QWidget;
    auto* pRow = new QHBoxLayout(pBox);
    pRow->setContentsMargins(0, 0, 0, 0);
    m_pSource = new QComboBox;
    m_pSource->setObjectName("Source");
    m_pSource->setAccessibleName(tr("Text to send from"));
    // Filled in table order, so that an item's index can be cast to ESource.
    for (const SSourceName& name : kSourceNames)
        m_pSource->addItem(tr(name.pszShown));
    m_pSource->setCurrentIndex(static_cast<int>(ESource::Koch));
    pRow->addWidget(BuddyLabel(tr("&Source:"), m_pSource));
    pRow->addWidget(m_pSource);

    m_pLesson = new QSpinBox;
    m_pLesson->setObjectName("Lesson");
    m_pLesson->setAccessibleName(tr("Koch lesson"));
    m_pLesson->setRange(1, CKochCourse::kLessonCount);
    pRow->addWidget(BuddyLabel(tr("&Lesson:"), m_pLesson));
    pRow->addWidget(m_pLesson);

    m_pGroups = new QSpinBox;
    m_pGroups->setObjectName("Groups");
    m_pGroups->setAccessibleName(tr("Groups to send"));
    m_pGroups->setRange(1, kMaxGroups);
    m_pGroups->setValue(kDefaultGroups);
    pRow->addWidget(BuddyLabel(tr("&Groups:"), m_pGroups));
    pRow->addWidget(m_pGroups);

    m_pKeyFrom = new QComboBox;
    m_pKeyFrom->setObjectName("KeyFrom");
    m_pKeyFrom->setAccessibleName(tr("Key from"));
    m_pKeyFrom->addItem(tr("Keys"));
    m_pKeyFrom->addItem(tr("Sound input"));
    m_pKeyFrom->setToolTip(tr("Sound input: key an oscillator into the microphone, and the "
                              "edges of its tone are your key"));
    // The tooltip is repeated as the accessible description, so that it also reaches those who use
    // a screen reader and not the mouse.
    m_pKeyFrom->setAccessibleDescription(m_pKeyFrom->toolTip());
    pRow->addWidget(BuddyLabel(tr("&Key from:"), m_pKeyFrom));
    pRow->addWidget(m_pKeyFrom);

    m_pNewText = Button(tr("New &text"), "NewText", tr("New text"));
    m_pNewText->setToolTip(tr("Draw a new text to send from the chosen source"));
    m_pNewText->setAccessibleDescription(m_pNewText->toolTip());
    pRow->addWidget(m_pNewText);
    pRow->addStretch();

    connect(m_pSource, &QComboBox::currentIndexChanged, this, &CSendPracticeWindow::ShowSource);
    connect(m_pLesson, &QSpinBox::valueChanged, this, &CSendPracticeWindow::NewText);
    connect(m_pGroups, &QSpinBox::valueChanged, this, &CSendPracticeWindow::NewText);
    connect(m_pNewText, &QPushButton::clicked, this, &CSendPracticeWindow::NewText);
    // Switches the sound input at once while the window is shown. A hidden window holds no device,
    // so there the choice just waits for OpenSound. StartSoundKey returns without doing anything
    // when the choice is Keys, so the stop and start serve both directions.
    connect(m_pKeyFrom, &QComboBox::currentIndexChanged, this, [this] {
        if (!isVisible())
            return;
        StopSoundKey();
        StartSoundKey();
    });
    return pBox;
}

// Builds the text, the decoded sending with the key picture beside it, the speed and notice lines
// and the buttons. The notice line stays hidden until AddNotice has something to tell.
QWidget* CSendPracticeWindow::MakeSending() {
    auto* pBox = new QWidget;
    auto* pLayout = new QVBoxLayout(pBox);
    pLayout->setContentsMargins(0, 0, 0, 0);
    m_pText = ReadOnlyText("TextToSend", tr("Text to send"));
    pLayout->addWidget(BuddyLabel(tr("Te&xt to send:"), m_pText));
    pLayout->addWidget(m_pText, 1);

    m_pDecoded = ReadOnlyText("Decoded", tr("Your sending, decoded"));
    m_pDecoded->setAccessibleDescription(
        tr("Key with Space or Enter, or with the Ctrl keys or the brackets as paddles"));
    m_pDecoded->setToolTip(m_pDecoded->accessibleDescription());
    auto* pKeyRow = new QHBoxLayout;
    auto* pDecodedColumn = new QVBoxLayout;
    pDecodedColumn->addWidget(BuddyLabel(tr("&Your sending:"), m_pDecoded));
    pDecodedColumn->addWidget(m_pDecoded, 1);
    pKeyRow->addLayout(pDecodedColumn, 1);
    AddKeyPicture();
    pKeyRow->addWidget(m_pKeyPicture, 0, Qt::AlignBottom);
    pLayout->addLayout(pKeyRow, 1);

    m_pSpeed = new QLabel;
    m_pSpeed->setObjectName("Speed");
    m_pSpeed->setAccessibleName(tr("Speed sent"));
    m_pNotice = new QLabel;
    m_pNotice->setObjectName("Notice");
    m_pNotice->setAccessibleName(tr("Notices"));
    m_pNotice->setWordWrap(true);
    m_pNotice->setVisible(false);
    pLayout->addWidget(m_pSpeed);
    pLayout->addWidget(m_pNotice);

    auto* pButtons = new QHBoxLayout;
    m_pFinish = Button(tr("&Finish"), "Finish", tr("Finish"));
    m_pFinish->setToolTip(tr("Score what you sent against the text and show your fist"));
    m_pFinish->setAccessibleDescription(m_pFinish->toolTip());
    m_pSave = Button(tr("Save &key events..."), "SaveKeyEvents", tr("Save key events"));
    m_pSave->setToolTip(tr("Write the run's key presses and releases to a file"));
    m_pSave->setAccessibleDescription(m_pSave->toolTip());
    m_pAnother = Button(tr("&Another run"), "Another", tr("Another run"));
    auto* pClose = Button(tr("&Close"), "Close", tr("Close"));
    pButtons->addWidget(m_pFinish);
    pButtons->addWidget(m_pSave);
    pButtons->addWidget(m_pAnother);
    pButtons->addStretch();
    pButtons->addWidget(pClose);
    pLayout->addLayout(pButtons);

    connect(m_pFinish, &QPushButton::clicked, this, &CSendPracticeWindow::Finish);
    connect(m_pSave, &QPushButton::clicked, this, &CSendPracticeWindow::SaveKeyEvents);
    connect(m_pAnother, &QPushButton::clicked, this, &CSendPracticeWindow::AnotherRun);
    // close() leads to closeEvent, which lets the sound and the keys go.
    connect(pClose, &QPushButton::clicked, this, &QDialog::close);
    return pBox;
}

// Builds the result box, hidden until Finish fills it and hidden again by StartRun.
QWidget* CSendPracticeWindow::MakeResult() {
    m_pResult = new QGroupBox(tr("Result"));
    m_pResult->setObjectName("Result");
    auto* pLayout = new QHBoxLayout(m_pResult);
    auto* pText = new QVBoxLayout;
    m_pAccuracy = new QLabel;
    m_pAccuracy->setObjectName("Accuracy");
    m_pAccuracy->setAccessibleName(tr("Accuracy"));
    m_pAccuracy->setWordWrap(true);
    m_pAccuracy->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_pAligned = new QTextEdit;
    m_pAligned->setObjectName("Aligned");
    m_pAligned->setAccessibleName(tr("Text and your sending, side by side"));
    m_pAligned->setReadOnly(true);
    m_pAligned->setLineWrapMode(QTextEdit::NoWrap);
    m_pAligned->setTabChangesFocus(true);
    m_pFist = new QLabel;
    m_pFist->setObjectName("Fist");
    m_pFist->setAccessibleName(tr("Your fist"));
    m_pFist->setWordWrap(true);
    m_pFist->setTextFormat(Qt::PlainText);
    m_pFist->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // Comes after the interaction flags, as setting those gives a label a focus policy of its own;
    // with Tab focus the report can be reached and read from the keyboard.
    m_pFist->setFocusPolicy(Qt::TabFocus);
    pText->addWidget(m_pAccuracy);
    pText->addWidget(m_pAligned, 1);
    pText->addWidget(m_pFist);
    pLayout->addLayout(pText, 1);
    m_pHistogram = CFistHistogram::MakeView(m_pResult);
    pLayout->addWidget(m_pHistogram, 1);
    m_pResult->setVisible(false);
    return m_pResult;
}

// The picture is a straight key like any other: its presses are stamped by m_clock and go through
// m_pKeys, so they are logged and decoded like those of the keyboard. ShowKeyPicture draws its
// state from OnKeyed, so it also moves when another key is used.
void CSendPracticeWindow::AddKeyPicture() {
    m_pKeyPicture = CKeyPicture::Make(
        nullptr, tr("Key"),
        tr("Press the mouse button on the key, or Space while it has the focus, to send"));
    m_pPictureKeys = new CKeyPictureKeys(m_pKeyPicture, [this](bool down) {
        m_pKeys->Straight({m_clock(), EKeyLine::Straight, down});
    });
}

void CSendPracticeWindow::ShowKeyPicture(bool down) {
    CKeyPicture::Show(*m_pKeyPicture, down);
}

// An empty function brings back the steady clock, since calling an empty std::function throws.
// Change the clock between runs: key times taken from two clocks cannot be compared, and the
// decoder and the run's length both work on their differences.
void CSendPracticeWindow::SetClock(std::function<double()> now) {
    m_clock = now ? std::move(now) : std::function<double()>(SteadyMs);
}

// A straight key pressed outside this window's own widgets, sent down the same path as the key
// picture.
void CSendPracticeWindow::OnFormKey(bool down) {
    m_pKeys->Straight({m_clock(), EKeyLine::Straight, down});
}

// m_strText is held in the code page; this is its Unicode form, which is shown, scored and stored.
QString CSendPracticeWindow::TextToSend() const {
    return CAnsiCodePage::ToUnicode(m_strText);
}

QString CSendPracticeWindow::DecodedText() const {
    return m_strDecoded;
}

QString CSendPracticeWindow::Notice() const {
    return m_notices.join(u'\n');
}

// The keys while the window is active: a press or release of a keying key is taken
// wherever the focus is in the window, and goes no further.
bool CSendPracticeWindow::eventFilter(QObject* pWatched, QEvent* pEvent) {
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease)
        return QDialog::eventFilter(pWatched, pEvent);
    // Qt sends a key event to the QWindow before the widget, and the filter on the application
    // sees both. The cast is null for the QWindow, so one press is counted once. Keys of other
    // windows pass through untouched.
    auto* pWidget = qobject_cast<QWidget*>(pWatched);
    if (!pWidget || pWidget->window() != this)
        return QDialog::eventFilter(pWatched, pEvent);
    return OnKeyboard(static_cast<QKeyEvent*>(pEvent), type == QEvent::KeyPress);
}

// Returns true when the event is taken. The first lookup asks whether the key is a keying key at
// all; if not, the event goes on to the focused widget, so Tab still works. The second also looks
// at the event itself, and a repeat is taken without being keyed, so a held Space does not press
// the focused button.
bool CSendPracticeWindow::OnKeyboard(QKeyEvent* pEvent, bool press) {
    if (CKeyboardKeys::LineOf(pEvent->key(), pEvent->nativeVirtualKey()) == std::nullopt)
        return false;
    // A held key's repeats are the key held, not keyed again.
    const std::optional<EKeyLine> line = CKeyboardKeys::LineOf(*pEvent);
    if (!line)
        return true;
    // Set at each key change, so that a new tone or rise time is in use from the next press
    // without reopening the window.
    m_pKeys->SetSound(g_nToneHz, m_settings.GetRiseTime(), !g_bSoundOn);
    const SKeyEvent event{m_clock(), *line, press};
    if (*line == EKeyLine::Straight) {
        // Space and Enter are one key: down while either is held.
        const int before = m_nStraightKeysHeld;
        // Space down takes the count from 0 to 1 and sends a press; Enter down makes it 2 and
        // sends nothing; Space up makes it 1, again nothing; Enter up makes it 0 and sends the
        // release. The floor of 0 covers a release whose press was not counted here, or was
        // already let up by LetKeysUp.
        m_nStraightKeysHeld = std::max(0, m_nStraightKeysHeld + (press ? 1 : -1));
        if ((before > 0) != (m_nStraightKeysHeld > 0))
            m_pKeys->Straight(event);
        return true;
    }
    // A change that leaves the paddle as it was is taken but not passed on, such as the real
    // release that follows after LetKeysUp has already let the paddle up.
    bool& held = m_keyboardHeld[static_cast<std::size_t>(*line)];
    if (held == press)
        return true;
    held = press;
    m_pKeys->Paddle(event);
    return true;
}

// Keys the window loses sight of are let up, so that none sticks down.
void CSendPracticeWindow::LetKeysUp() {
    // One time is used for the releases, as they happen together. The held states are cleared too,
    // so the keys' real releases, if they still arrive, change nothing. Finish, CloseSound and the
    // loss of activation come through here.
    const double now = m_clock();
    if (m_nStraightKeysHeld > 0) {
        m_nStraightKeysHeld = 0;
        m_pKeys->Straight({now, EKeyLine::Straight, false});
    }
    for (const EKeyLine line : {EKeyLine::Dit, EKeyLine::Dah}) {
        bool& held = m_keyboardHeld[static_cast<std::size_t>(line)];
        if (held)
            m_pKeys->Paddle({now, line, false});
        held = false;
    }
}

// The meeting point of the key changes. The picture follows the key even after the run is
// finished, but the log and the decoder then stay as they were scored. A run starts at its first
// key change, not when its text was drawn, so time spent reading does not count.
void CSendPracticeWindow::OnKeyed(const SKeyEvent& event) {
    ShowKeyPicture(event.bDown);
    if (m_bFinished)
        return;
    if (m_runEvents.empty())
        m_runStart = QDateTime::currentDateTimeUtc();
    m_runEvents.push_back(event);
    m_decoder.OnKeyEvent(event);
    m_dLastKeyMs = event.dTimeMs;
    StartTicking();
}

// Called at each key change of a run: it wakes the timer that Advance stops after a pause and fits
// its interval to the speed just heard.
void CSendPracticeWindow::StartTicking() {
    m_decodeTimer.setInterval(TickMs());
    if (!m_decodeTimer.isActive())
        m_decodeTimer.start();
}

// A third of a dot at the speed sent, so that a character shows well within a letter gap
// of its end.
int CSendPracticeWindow::TickMs() const {
    // A dot lasts 1200 / wpm milliseconds: at 20 wpm that is 60 ms, giving a tick of 20 ms before
    // the limits are applied. Until the decoder has a speed the fastest tick is used; the negated
    // test also catches a speed that is not a number.
    const double wpm = m_decoder.Wpm();
    if (!(wpm > 0))
        return kFastestTickMs;
    const double dotMs = 1200.0 / wpm;
    return std::clamp(static_cast<int>(dotMs / 3), kFastestTickMs, kSlowestTickMs);
}

double CSendPracticeWindow::DecoderNow() const {
    // The sound's changes come once the receiver has decided them, a fraction of a dot
    // late: a letter gap is judged on the sound's own time, not the clock's.
    return m_pEdges ? m_pEdges->DecidedMs() : m_clock();
}

// Tells the decoder how late it is, so that a character can end by silence, with no further key
// change. The decode timer calls this, and PollSound does after new sound.
void CSendPracticeWindow::Advance() {
    const double now = DecoderNow();
    m_decoder.Advance(now);
    const QString text = QString::fromStdString(m_decoder.TakeNewText());
    if (!text.isEmpty()) {
        m_strDecoded += text;
        m_pDecoded->setPlainText(m_strDecoded);
        m_pDecoded->moveCursor(QTextCursor::End);
    }
    ShowSpeed();
    // After a long enough pause there is nothing left to decode, so the timer rests; OnKeyed
    // starts it again.
    if (now - m_dLastKeyMs > kIdleMs)
        m_decodeTimer.stop();
    else
        m_decodeTimer.setInterval(TickMs());
}

// Blank until the decoder has a speed, then rounded to a whole number: 17.6 shows as 18.
void CSendPracticeWindow::ShowSpeed() {
    const double wpm = m_decoder.Wpm();
    m_pSpeed->setText(wpm > 0 ? tr("Sending at %1 wpm").arg(std::lround(wpm)) : QString());
}

CSendPracticeWindow::ESource CSendPracticeWindow::Source() const {
    return static_cast<ESource>(m_pSource->currentIndex());
}

// Enables the boxes the chosen source makes use of, then draws a text from it. A change of source
// therefore also ends the run under way.
void CSendPracticeWindow::ShowSource() {
    m_pLesson->setEnabled(Source() == ESource::Koch);
    m_pGroups->setEnabled(Source() != ESource::TextBox);
    NewText();
}

// Gives the text as the source makes it, in the code page; NewText brings it into the form that is
// sent. The same seed and set-up draw the same text again, while the text box ignores both seed
// and groups.
std::string CSendPracticeWindow::MakeText(std::uint32_t seed) const {
    const int groups = m_pGroups->value();
    switch (Source()) {
    case ESource::TextBox:
        return m_form.PracticeText();
    case ESource::Koch:
        return m_course.MakeText(m_pLesson->value(), groups, CKochCourse::kGroupSize, seed);
    case ESource::Words:
        return CCommonWords::MakeText(groups, seed);
    case ESource::CallSigns:
        return CPracticeTextGenerator().MakeCallSigns(groups, seed);
    // The group length and the characters come from the form, and kCallSignSet stands in when no
    // characters are selected, so the generator is not left with an empty set.
    case ESource::Groups: {
        CPracticeTextGenerator generator;
        generator.Seed(seed);
        const std::string selected = m_form.SelectedCharacters();
        return generator.MakeGroups(groups, m_form.WordSize(),
                                    selected.empty() ? std::string(kCallSignSet) : selected);
    }
    }
    return {};
}

// Draws a text and begins a new run with it, dropping whatever was keyed or scored for the last.
// With m_seed set, the same set-up gives the same text each time.
void CSendPracticeWindow::NewText() {
    const std::uint32_t seed = m_seed ? *m_seed : QRandomGenerator::global()->generate();
    std::string text = MakeText(seed);
    // The text is sent in capitals, as the decoder gives it back.
    for (char& ch : text)
        ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    // Finish takes the closing spaces off the decoded sending, so the text must not end in white
    // space either, or the two would differ at the end.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back())))
        text.pop_back();
    m_strText = std::move(text);
    m_pText->setPlainText(m_strText.empty() ? QString() : TextToSend());
    m_pText->setPlaceholderText(Source() == ESource::TextBox
                                    ? tr("The form's text box is empty: put the text to send "
                                         "there.")
                                    : QString());
    StartRun();
}

// A new run: nothing keyed, nothing decoded; the result of the last run goes.
void CSendPracticeWindow::StartRun() {
    // The new generation makes OnScored drop a result that is already in the event queue, and the
    // stop request ends an alignment still at work. Both are needed, as the stop alone comes too
    // late for a result already posted.
    ++m_nScoreGeneration;
    m_scoring.request_stop();
    m_bScoring = false;
    m_bFinished = false;
    m_decoder = CKeyTimingDecoder(g_nWordRate);
    // Sound still waiting from before would otherwise be keyed into the new run; the new edge
    // finder starts from the present time.
    if (m_pEdges)
        NewSoundEdges();
    m_runEvents.clear();
    m_strDecoded.clear();
    m_pDecoded->clear();
    m_pSpeed->clear();
    m_decodeTimer.stop();
    m_pResult->setVisible(false);
    m_pFinish->setEnabled(true);
    // Enabled again once the finished run has been scored, or found too long to score.
    m_pAnother->setEnabled(false);
}

void CSendPracticeWindow::AnotherRun() {
    NewText();
    m_pDecoded->setFocus();
}

// Ends the run and starts the scoring. A second call does nothing, so a run is scored and stored
// no more than once.
void CSendPracticeWindow::Finish() {
    if (m_bFinished)
        return;
    // What the learner keyed last is decoded as though the run had gone quiet.
    LetKeysUp();
    if (m_pEdges) {
        PollSound();
        m_soundEvents.clear();
        m_pEdges->Finish(m_soundEvents);
        for (const SKeyEvent& event : m_soundEvents)
            OnKeyed(event);
    }
    m_decoder.Flush();
    m_strDecoded += QString::fromStdString(m_decoder.TakeNewText());
    // The word gap after the last word is no part of what was sent.
    while (m_strDecoded.endsWith(u' '))
        m_strDecoded.chop(1);
    m_pDecoded->setPlainText(m_strDecoded);
    m_decodeTimer.stop();
    // Comes after the last key changes are in, as OnKeyed leaves out of the run whatever arrives
    // once this is set.
    m_bFinished = true;
    // This is the one place where the set-up is stored, so choices tried without finishing a run
    // are not remembered.
    KeepSetup();
    // Kept in a member because StoreRun needs the report later, when the scoring is done.
    m_report = CFistAnalysis::Analyse(m_runEvents, g_nWordRate);
    m_pFinish->setEnabled(false);
    m_pResult->setVisible(true);
    m_pAccuracy->setText(tr("Scoring what you sent..."));
    m_pAligned->clear();
    m_pFist->setText(CFistReportText::Text(m_report));
    CFistHistogram::Show(m_pHistogram, m_report);

    std::u32string sent = CCopyScorer::Characters(TextToSend());
    std::u32string decoded = CCopyScorer::Characters(m_strDecoded);
    // The limit holds for each side on its own. Such a run still shows its fist report but is not
    // stored, since StoreRun is reached through OnScored; Another run is enabled here for the same
    // reason.
    if (CCopyScorer::CountScored(sent) > CCopyScorer::kMaxCharacters ||
        CCopyScorer::CountScored(decoded) > CCopyScorer::kMaxCharacters) {
        m_pAccuracy->setText(tr("Not scored: the text and your sending may each have at most "
                                "%1 characters.")
                                 .arg(QLocale().toString(qlonglong(CCopyScorer::kMaxCharacters))));
        m_pAnother->setEnabled(true);
        return;
    }
    m_bScoring = true;
    // As in copy practice, a long text is scored off the window's thread; another run
    // started meanwhile stops it and drops what it would tell.
    const std::uint64_t generation = ++m_nScoreGeneration;
    // Assigning to a std::jthread stops and joins the thread it held, and StartRun has already
    // asked that one to stop, which shortens the wait. The thread owns its copies of both texts
    // and reads no member of the window while it aligns them.
    m_scoring = std::jthread([this, generation, sent = std::move(sent),
                              decoded = std::move(decoded)](std::stop_token stop) {
        // Without a value when the stop was asked for; there is then nothing to post.
        std::optional<SAlignedCopy> alignment = CCopyScorer::Align(sent, decoded, stop);
        if (!alignment)
            return;
        auto shared = std::make_shared<const SAlignedCopy>(std::move(*alignment));
        // Queued onto the window's thread, the one thread where widgets may be touched. Qt drops
        // the call if the window is destroyed first. The shared pointer lets the call be copied
        // without copying the alignment.
        QMetaObject::invokeMethod(
            this, [this, generation, shared] { OnScored(generation, *shared); },
            Qt::QueuedConnection);
    });
}

// Runs on the window's thread. If run 4 is still being scored when a new text is drawn, the
// counter moves on to 5, and the late result carrying 4 is dropped here instead of being shown and
// stored for the wrong run.
void CSendPracticeWindow::OnScored(std::uint64_t generation, const SAlignedCopy& alignment) {
    if (generation != m_nScoreGeneration || !m_bScoring)
        return;
    m_bScoring = false;
    m_score = CCopyScorer::Tally(alignment);
    ShowResult(alignment);
    StoreRun();
    m_pAnother->setEnabled(true);
    m_pAnother->setFocus();
}

// Writes the counts from m_score, so OnScored must tally the alignment before calling this.
void CSendPracticeWindow::ShowResult(const SAlignedCopy& alignment) {
    m_pAccuracy->setText(tr("Accuracy: %1. Sent %2, correct %3, wrong %4, left out %5, "
                            "added %6.")
                             .arg(Percent(m_score.dAccuracy))
                             .arg(m_score.nSent)
                             .arg(m_score.nCorrect)
                             .arg(m_score.nSubstituted)
                             .arg(m_score.nDropped)
                             .arg(m_score.nInserted));
    m_pAligned->setHtml(CCopyMarkup::Html(alignment, tr("Text"), tr("Sent")));
}

// An empty path means that no history is wanted and counts as success, so it raises no message.
bool CSendPracticeWindow::OpenHistory() {
    return m_strHistoryPath.isEmpty() ||
           m_history.Open(m_strHistoryPath) == CPracticeHistory::EOpen::Opened;
}

void CSendPracticeWindow::StoreRun() {
    if (m_strHistoryPath.isEmpty())
        return;
    // Shared by the two ways to fail, no open history and a run not added. The text goes to the
    // window's notices and, where there is one, to the caller's message function.
    const auto failed = [this] {
        const QString text = tr("The run could not be kept in the practice history: %1")
                                 .arg(m_history.LastMessage());
        AddNotice(text);
        if (m_showMessage)
            m_showMessage(text);
    };
    // A history that could not be opened before is tried again for each run.
    if (!m_history.IsOpen() && !OpenHistory() && !m_history.IsOpen()) {
        failed();
        return;
    }
    // The source and lesson can still be read from the boxes here: changing either goes through
    // NewText, which makes a waiting score stale, so they are those of the scored run.
    SSendingRun run;
    run.start = m_runStart.isValid() ? m_runStart : QDateTime::currentDateTimeUtc();
    run.source = QString::fromLatin1(kSourceNames[static_cast<int>(Source())].pszStored);
    // Lesson 0 marks a run that was not from a Koch lesson, as the lessons count from 1.
    run.lesson = Source() == ESource::Koch ? m_pLesson->value() : 0;
    run.input = m_pKeys->InputName();
    run.keyer = m_pKeys->KeyerName();
    run.formWpm = g_nWordRate;
    run.text = TextToSend();
    run.decoded = m_strDecoded;
    // The time from the first key change to the last: changes at 1500 ms and 61500 ms give 60
    // seconds. With fewer than two changes there is no span, and an empty log has no front or back
    // to read.
    run.seconds = m_runEvents.size() < 2
                      ? 0
                      : (m_runEvents.back().dTimeMs - m_runEvents.front().dTimeMs) / 1000.0;
    run.score = m_score;
    CFistReportText::Fill(run, m_report);
    // A result of 0 means that the run was not added; RunStored is sent just for a run that was.
    if (m_history.AddSendingRun(run) != 0)
        emit RunStored();
    else
        failed();
}

void CSendPracticeWindow::SaveKeyEvents() {
    const QString folder = IFileChooser::StartFolder(
        {QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)});
    const QString path = m_fileChooser.GetSaveFileName(
        this, {tr("Save Key Events"), folder, QStringLiteral("keying.txt"),
               tr("Key event logs (*.txt)"), QStringLiteral("txt")});
    // An empty path means that the learner cancelled the dialog.
    if (path.isEmpty())
        return;
    // The log starts at the run's first key change.
    std::vector<SKeyEvent> events = m_runEvents;
    // Changes at 5000 and 5060 ms are written as 0 and 60. The shift is made on a copy, so the
    // run's own log keeps the times it was keyed at.
    const double start = events.empty() ? 0 : events.front().dTimeMs;
    for (SKeyEvent& event : events)
        event.dTimeMs -= start;
    const std::string log = CKeyEventLog::Format(events);
    COutputFile file(path);
    QString failure;
    if (!file.open(QIODevice::WriteOnly))
        failure = file.errorString();
    else if (file.write(log.data(), static_cast<qint64>(log.size())) !=
             static_cast<qint64>(log.size())) {
        // The reason is read before Discard, so that it is the one for the failed write. A short
        // write counts as a failure too, and the file is then discarded and not committed.
        failure = file.errorString();
        file.Discard();
    } else if (!file.Commit())
        failure = file.errorString();
    if (!failure.isEmpty()) {
        const QString text =
            tr("%1 could not be written: %2").arg(CFileName::Display(path), failure);
        AddNotice(text);
        if (m_showMessage)
            m_showMessage(text);
    }
}

// Notices add up, one to a line, so a later one does not hide an earlier one.
void CSendPracticeWindow::AddNotice(const QString& text) {
    m_notices << text;
    m_pNotice->setText(Notice());
    m_pNotice->setVisible(true);
}

// Opens the sidetone, then the keyer and the inputs, and does nothing while the sidetone is
// already open. If the sidetone fails the rest is started all the same, and the next showing tries
// it again, but the failure is told just once.
void CSendPracticeWindow::OpenSound() {
    if (m_bSidetoneOpen)
        return;
    m_pKeys->SetSound(g_nToneHz, m_settings.GetRiseTime(), !g_bSoundOn);
    const QString error = m_pKeys->OpenSidetone();
    m_bSidetoneOpen = error.isEmpty();
    if (!m_bSidetoneOpen && !m_bSidetoneFailureShown) {
        m_bSidetoneFailureShown = true;
        AddNotice(tr("The sidetone cannot be heard (%1); sending goes on without it.").arg(error));
    }
    m_pKeys->StartKeyer(g_nWordRate, m_clock);
    OpenInput();
    StartSoundKey();
}

// Closing the window comes here twice, from closeEvent and then from hideEvent, so each step must
// bear being repeated. The keys are let up before the keyer and the sidetone stop, so that the
// releases still pass through them.
void CSendPracticeWindow::CloseSound() {
    StopSoundKey();
    LetKeysUp();
    m_pKeys->CloseInput();
    m_pKeys->StopKeyer();
    m_pKeys->CloseSidetone();
    m_bSidetoneOpen = false;
}

void CSendPracticeWindow::OpenInput() {
    const QString error = m_pKeys->OpenInput();
    if (!error.isEmpty())
        AddNotice(tr("%1 The keyboard still keys.").arg(error));
}

void CSendPracticeWindow::showEvent(QShowEvent* event) {
    OpenSound();
    QDialog::showEvent(event);
    // Puts the focus on the decoded text at each showing, so that it does not rest on a box or
    // button.
    m_pDecoded->setFocus();
}

void CSendPracticeWindow::closeEvent(QCloseEvent* event) {
    CloseSound();
    QDialog::closeEvent(event);
}

// Esc hides the window without closing it; a hidden window holds no stream or device.
void CSendPracticeWindow::hideEvent(QHideEvent* event) {
    CloseSound();
    QDialog::hideEvent(event);
}

// Once another window is active, the release of a held key goes there and is not seen here, so the
// keys are let up at the moment of leaving.
void CSendPracticeWindow::changeEvent(QEvent* event) {
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        LetKeysUp();
    QDialog::changeEvent(event);
}

// Stored values may lie outside today's ranges, so each is checked: an unknown source leaves the
// Koch lesson set by MakeSetup, the groups are clamped, and a lesson that does not exist becomes
// 1. The window is not yet visible, so restoring the key source opens no device.
void CSendPracticeWindow::RestoreSetup() {
    const int source = m_store.GetProfileInt(kSendSection, kSourceValue, -1);
    if (source >= 0 && source < m_pSource->count())
        m_pSource->setCurrentIndex(source);
    const int groups = m_store.GetProfileInt(kSendSection, kGroupsValue, kDefaultGroups);
    m_pGroups->setValue(std::clamp(groups, 1, kMaxGroups));
    const int from = m_store.GetProfileInt(kSendSection, kKeyFromValue, 0);
    m_pKeyFrom->setCurrentIndex(from == 1 ? 1 : 0);
    const int lesson = m_store.GetProfileInt(kSendSection, kLessonValue, 1);
    m_pLesson->setValue(CKochCourse::IsLesson(lesson) ? lesson : 1);
}

// The source is kept as its list index. A new source must go at the end of the list, or stored
// choices would come to mean another one.
void CSendPracticeWindow::KeepSetup() {
    m_store.WriteProfileInt(kSendSection, kSourceValue, m_pSource->currentIndex());
    m_store.WriteProfileInt(kSendSection, kGroupsValue, m_pGroups->value());
    m_store.WriteProfileInt(kSendSection, kLessonValue, m_pLesson->value());
    m_store.WriteProfileInt(kSendSection, kKeyFromValue, m_pKeyFrom->currentIndex());
}

CSendPracticeWindow::EKeyFrom CSendPracticeWindow::KeyFrom() const {
    return m_pKeyFrom->currentIndex() == 1 ? EKeyFrom::SoundInput : EKeyFrom::Keys;
}

void CSendPracticeWindow::SetKeyFrom(EKeyFrom from) {
    m_pKeyFrom->setCurrentIndex(from == EKeyFrom::SoundInput ? 1 : 0);
}

// Does nothing when the keys are chosen or an input is already running. A failure leaves
// m_pSoundInput empty and adds a notice, and the other keys go on working.
void CSendPracticeWindow::StartSoundKey() {
    if (KeyFrom() != EKeyFrom::SoundInput || m_pSoundInput)
        return;
    // The function that makes an input may itself be unset, which is treated like getting no
    // input.
    std::unique_ptr<ILiveInput> input = m_services.liveInput ? m_services.liveInput() : nullptr;
    m_soundRing.Clear();
    if (!input) {
        AddNotice(tr("There is no sound input to key from; the keyboard still keys."));
        return;
    }
    if (!input->Start(ELiveSource::DefaultInput, {}, kSoundRate, &m_soundRing)) {
        AddNotice(tr("The sound input cannot be listened to (%1); the keyboard still keys.")
                      .arg(QString::fromStdString(input->ErrorText())));
        return;
    }
    // The input is kept once it has started; one that failed is destroyed on return. The edge
    // finder is made after the start, so that its time zero lies close to the first sample.
    m_pSoundInput = std::move(input);
    NewSoundEdges();
    m_soundTimer.start();
}

// May be called with no input running. The input is stopped before it is destroyed, as it writes
// into m_soundRing. With m_pEdges gone, DecoderNow goes back to the window's clock and PollSound
// returns at once.
void CSendPracticeWindow::StopSoundKey() {
    m_soundTimer.stop();
    if (m_pSoundInput)
        m_pSoundInput->Stop();
    m_pSoundInput.reset();
    m_pEdges.reset();
}

// The sound's clock starts now: its first sample is heard about now.
void CSendPracticeWindow::NewSoundEdges() {
    // Samples left from before would be taken as heard from now on and would shift the times of
    // those after them.
    m_soundRing.Clear();
    m_pEdges = std::make_unique<CSoundKeyEdges>(kSoundRate, m_clock());
}

void CSendPracticeWindow::PollSound() {
    if (!m_pEdges)
        return;
    m_soundEvents.clear();
    bool heard = false;
    // Empties the ring a buffer at a time: Pop gives the number of samples taken, and 0 ends the
    // loop. The key changes are gathered first and passed to OnKeyed afterwards, in the order they
    // were found.
    while (const std::size_t got = m_soundRing.Pop(m_soundBuffer.data(), m_soundBuffer.size())) {
        m_pEdges->Feed(m_soundBuffer.data(), got, m_soundEvents);
        heard = true;
    }
    for (const SKeyEvent& event : m_soundEvents)
        OnKeyed(event);
    // The sound's time has moved on: a letter gap may have passed in it.
    if (heard && !m_runEvents.empty() && !m_bFinished)
        Advance();
    // Catches an input that stopped by itself. Its error text is read before StopSoundKey destroys
    // it, and since that also stops this timer, the notice is given once.
    if (m_pSoundInput && !m_pSoundInput->IsRunning()) {
        AddNotice(tr("The sound server stopped the sound input (%1); the keyboard still keys.")
                      .arg(QString::fromStdString(m_pSoundInput->ErrorText())));
        StopSoundKey();
    }
}
