/*
 * Runs the main form: it connects controls, player events and commands, and passes most of the
 * work to parts such as m_listening, m_practice, m_boxes, m_speech and m_recording. A command
 * arrives as a number in OnCommand, is looked up in kCommandRows and goes on to the part
 * concerned. UpdateData carries values between the widgets and the form's members in both
 * directions, and the parts work on those members. Start-up takes two steps: the constructor
 * creates the controls and connections, then OnInitialUpdate fills them from the settings and
 * clears the modified flag near its end.
 */
#include "app/form/QuillonView.h"

#include "app/common/CommandIds.h"
#include "app/common/DataExchange.h"
#include "app/common/FormGlobals.h"
#include "app/common/Resources.h"
#include "app/document/QuillonDoc.h"
#include "app/form/CommandTable.h"
#include "controls/DialogUnits.h"
#include "controls/DigiStatic.h"
#include "controls/PPToolTip.h"
#include "model/CodeTable.h"
#include "sound/alsa/MidiOutputQuery.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <utility>

namespace {

using namespace QuillonCommand;

// The characters of the punctuation and pro-sign buttons, in button order.
constexpr const char* kPunctuation = "\"#+&=/-@_^%();*!$:'?,.";

} // namespace

CQuillonView::CQuillonView(CQuillonDoc& document, IFileChooser& fileChooser,
                           const SSoundServices& services, IFormHost& host, QWidget* pParent)
    : QWidget(pParent), m_document(document), m_fileChooser(fileChooser), m_services(services),
      m_host(host) {
    LoadQuillonResources();
    setObjectName("QuillonView101");
    m_formFont = font();
    m_formFont.setPointSize(8);
    setFont(m_formFont);
    m_formControls.Create();
    m_listening.AddListenKeys();
    // Dialog units scale with the font, so the design size is worked out from the form's own
    // 8-point font, which has to be set by now.
    const QRect design =
        CDialogUnits::ToPixels({0, 0, kDesignWidthDu, kDesignHeightDu}, m_formFont);
    m_anchors.SetDesignSize(design.size());
    setMinimumSize(design.size());
    // These connections use Qt's default type, so an event emitted on a worker thread is queued
    // and handled on the form's own thread, where widgets may be touched.
    connect(&m_playerEvents, &CPlayerEvents::ToneOn, this, &CQuillonView::OnToneOn);
    connect(&m_playerEvents, &CPlayerEvents::ToneOff, this, &CQuillonView::OnToneOff);
    connect(&m_playerEvents, &CPlayerEvents::NextCharacter, this, &CQuillonView::OnPlayNextChar);
    connect(&m_playerEvents, &CPlayerEvents::PlayFinished, this, &CQuillonView::OnPlayerFinished);
}

CQuillonView::~CQuillonView() {
    // A playing worker is stopped; it finishes its character without telling this form
    // anything more or waiting for it, and the player's own end joins it.
    m_codeSoundGen.SetNotifyWnd(nullptr);
    m_codeSoundGen.SetProgress(nullptr);
    // A worker waiting in the relay needs this thread's event loop to serve its step, and the loop
    // does not run during destruction. Without the release, the join at the player's end would
    // wait forever.
    m_progressRelay.Cancel();
    // Toggle is called only on a running player, where it means stop.
    if (m_codeSoundGen.IsRunning())
        m_codeSoundGen.Toggle();
}

char CQuillonView::CharacterOfButton(int id) {
    if (id >= kFirstLetter && id <= kLastLetter)
        return static_cast<char>('A' + (id - kFirstLetter));
    if (id >= kFirstDigit && id <= kLastDigit)
        return static_cast<char>('0' + (id - kFirstDigit));
    // A button's place in its range is its index in kPunctuation, so kFirstPunctuation + 1 gives
    // '#'. The string's order and length must therefore match the control numbers. An id outside
    // all three ranges gives 0.
    if (id >= kFirstPunctuation && id <= kLastPunctuation)
        return kPunctuation[id - kFirstPunctuation];
    return 0;
}

// The reverse of CharacterOfButton, going through the code table. The result is null when the
// character has no row or its control is not a button, so callers test it.
QAbstractButton* CQuillonView::CharacterButton(char ch) const {
    const SCodeRow* pRow = CCodeTable::FindRow(ch);
    return pRow ? qobject_cast<QAbstractButton*>(Control(pRow->nButtonId)) : nullptr;
}

CDigiStatic* CQuillonView::Display(int id) const {
    return qobject_cast<CDigiStatic*>(Control(id));
}

CQuillonSettings& CQuillonView::Settings() const {
    return m_document.Settings();
}

void CQuillonView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    // A resize can arrive before the anchors are registered. It is passed over then, and
    // InitControls arranges the controls itself once it has set the flag.
    if (m_bInitialised)
        m_anchors.Arrange(size());
}

void CQuillonView::InitControls() {
    m_formControls.SetCurrentCharacterFont();
    // The controls take their places and the members' values before the anchored layout
    // starts to move them.
    m_formControls.RegisterAnchors();
    setMinimumSize(m_formControls.MinimumFormSize());
    UpdateData(false);
    m_bInitialised = true;
    m_anchors.Arrange(size());
    m_formControls.SetButtonIcons();
    m_listening.ShowStoredSpeed();
    m_formControls.SetDisplayLook();
    m_practice.LoadGeneratorValues();
    m_keyPicturePart.AddLayers();
    // A second writing exchange is needed because LoadGeneratorValues changed the count and size
    // members after the first one.
    UpdateData(false);
}

// Runs after construction, when the document and the host's status bar can be used. The stored
// selection, the switches and the tone are loaded one after another, and the order matters at the
// end, where the modified flag is cleared after the boxes have been filled.
void CQuillonView::OnInitialUpdate() {
    g_pStatusProgress = m_host.GetStatusProgress();
    InitControls();
    m_practice.ShowStoredSelection();
    OnTextToMorse();
    m_speech.LoadSwitches();
    CheckMidiOutput();
    m_formControls.AddToolTips();
    m_document.SetView(this);
    m_keyPicturePart.LoadAnimation();
    m_boxes.MarkEditsModified();
    m_listening.ShowStoredToneAndVolume();
    m_nFarnsworth = Settings().GetFarnsworthFactor();
    m_listening.ShowStoredTiming();
    // Brings the Farnsworth factor just loaded into its field. The exchange may also set the
    // modified flag, which is why the flag is cleared after it and not before.
    UpdateData(false);
    // Filling the form from the settings is no change of the exercise.
    m_document.SetModifiedFlag(false);
    ShowCompletionTime();
    // The learner's first keys go where they type, and a screen reader starts there.
    m_editText->setFocus(Qt::OtherFocusReason);
}

void CQuillonView::CheckMidiOutput() {
    const int count = CMidiOutputQuery::CountOutputDevices();
    if (count == 0)
        ShowMessage(tr("There are no MIDI output devices."));
    // At most eight devices are queried: with ten present, numbers 0 to 7. A count of zero has had
    // its message above and skips the loop.
    for (int device = 0; device < count && device < 8; ++device) {
        // The query returns a text only when it has an error to report, so each failing device
        // gives one message, cut to 80 characters.
        if (const auto error = CMidiOutputQuery::QueryCapabilities(device))
            ShowMessage(QString::fromStdString(*error).left(80));
    }
}

// Gives an empty string while no tooltip object exists.
QString CQuillonView::ToolTipText(int id) const {
    return m_toolTip ? m_toolTip->GetToolText(Control(id)) : QString();
}

bool CQuillonView::eventFilter(QObject* pWatched, QEvent* pEvent) {
    // The tooltips follow the pointer over every control that has one.
    if (m_toolTip)
        m_toolTip->RelayEvent(pWatched, pEvent);
    // The boxes come after the tooltips because a true result here ends the event's handling, and
    // the tooltips would miss it.
    if (m_boxes.FilterEvent(pWatched, pEvent))
        return true;
    return QWidget::eventFilter(pWatched, pEvent);
}

void CQuillonView::OnContextMenu(QWidget* pWindow, const QPoint* pScreenPoint) {
    m_boxes.OnContextMenu(pWindow, pScreenPoint);
}

// With save false the members are written to the widgets and the result is true. With save true
// the widgets are read into the members, and the first field that fails ends the reading with
// false.
bool CQuillonView::UpdateData(bool save) {
    if (!save) {
        m_labelWordRate->setText(QString::fromStdString(m_strWordRateLabel));
        {
            // A box the form fills itself is a change of the exercise as much as typing
            // is: a generated or translated text is not lost without the question.
            const QSignalBlocker textBlocker(m_editText), codeBlocker(m_editCode);
            bool changed = false;
            // The box is rewritten only when its content differs after the same conversion that
            // reading uses. Setting the text drops the undo history and moves the caret, and an
            // equal text must not mark the exercise as changed.
            if (CExerciseBoxes::ToAnsi(m_editText->toPlainText()) != m_strText) {
                m_editText->setPlainText(CExerciseBoxes::FromAnsi(m_strText));
                changed = true;
            }
            if (CExerciseBoxes::ToAnsi(m_editCode->toPlainText()) != m_strCode) {
                m_editCode->setPlainText(CExerciseBoxes::FromAnsi(m_strCode));
                changed = true;
            }
            // The boxes' signals are blocked in this scope, so no textChanged handler can set the
            // flag, and it is set here directly.
            if (changed)
                m_document.SetModifiedFlag(true);
        }
        m_editWordCount->setText(QString::number(m_nWordCount));
        m_editWordSize->setText(QString::number(m_nWordSize));
        m_checkMute->setChecked(m_bMute != 0);
        m_checkSpeech->setChecked(m_bSpeech != 0);
        m_labelPitch->setText(QString::fromStdString(m_strPitchLabel));
        m_labelVolume->setText(QString::fromStdString(m_strVolumeLabel));
        m_editFarnsworth->setText(QString::number(m_nFarnsworth));
        return true;
    }
    // Quiet mode drops the message but not the check: a bad number still makes the exchange return
    // false.
    const auto show = [this](const QString& text) {
        if (!m_bQuietChecks)
            ShowMessage(text);
    };
    const auto exchange = [&](QLineEdit* pEdit, int& value) {
        return CDataExchange::ExchangeInt(pEdit, value, show);
    };
    // A number outside its range stays in its field, not in its member: the commands
    // stop on the failure, and what they or a later command take is always usable.
    // A number too large for an int is outside the range as well, and says so.
    const auto exchangeInRange = [&](QLineEdit* pEdit, int& member,
                                     CQuillonSettings::SRange range) {
        return CDataExchange::ExchangeIntInRange(pEdit, member, {range.nLow, range.nHigh}, show);
    };
    m_strWordRateLabel = m_labelWordRate->text().toStdString();
    m_strText = CExerciseBoxes::ToAnsi(m_editText->toPlainText());
    m_strCode = CExerciseBoxes::ToAnsi(m_editCode->toPlainText());
    // When the count fails, the text and code have already been taken, but the size, the switches,
    // the pitch and volume labels and the Farnsworth factor keep their former values.
    if (!exchangeInRange(m_editWordCount, m_nWordCount, CQuillonSettings::kWordCountRange))
        return false;
    // The size is only checked for being a number here; TakeGeneratorValues limits it afterwards,
    // as its limit depends on the count.
    if (!exchange(m_editWordSize, m_nWordSize))
        return false;
    m_bMute = m_checkMute->isChecked() ? 1 : 0;
    // The box has two states but the member three values: a ticked box keeps 2 if it was 2 and
    // otherwise gives 1, and an unticked one gives 0. Reducing this to a plain 0 or 1 would lose
    // the 2 at each reading.
    m_bSpeech = m_checkSpeech->isChecked() ? (m_bSpeech == 2 ? 2 : 1) : 0;
    m_strPitchLabel = m_labelPitch->text().toStdString();
    m_strVolumeLabel = m_labelVolume->text().toStdString();
    // Comes last, so the other values have been taken even when this factor is out of range.
    return exchangeInRange(m_editFarnsworth, m_nFarnsworth, CQuillonSettings::kFarnsworthRange);
}

SExercise CQuillonView::GetExercise() {
    return m_boxes.GetExercise();
}

void CQuillonView::SetExercise(const SExercise& exercise) {
    m_boxes.SetExercise(exercise);
}

void CQuillonView::ShowMessage(const QString& text) {
    m_host.ShowMessage(text);
}

void CQuillonView::OnHScroll(int sliderId, int position) {
    m_listening.OnHScroll(sliderId, position);
}

void CQuillonView::ShowStoredSettings() {
    m_listening.ShowStoredSettings();
}

void CQuillonView::ShowCompletionTime() {
    m_listening.ShowCompletionTime();
}

void CQuillonView::ShowEstimate() {
    m_listening.ShowEstimate();
}

void CQuillonView::OnGenerateFile() {
    m_recording.OnGenerateFile();
}

void CQuillonView::OnTextToMorse() {
    m_boxes.OnTextToMorse();
}

void CQuillonView::OnMorseToText() {
    m_boxes.OnMorseToText();
}

void CQuillonView::RefreshTextBox() {
    m_boxes.RefreshTextBox();
}

void CQuillonView::RefreshCodeBox() {
    m_boxes.RefreshCodeBox();
}

void CQuillonView::ClearBoxes() {
    m_boxes.ClearBoxes();
}

QString CQuillonView::ClipName(char letter, int actor) {
    return CSpeech::ClipName(letter, actor);
}

void CQuillonView::OnVolumeControl() {
    m_listening.OnVolumeControl();
}

void CQuillonView::OnToneOn() {
    m_keyPicturePart.OnToneOn();
}

void CQuillonView::OnToneOff() {
    m_keyPicturePart.OnToneOff();
}

void CQuillonView::OnKeyPictureClicked() {
    m_keyPicturePart.OnKeyPictureClicked();
}

// Only the player's signal passes through this test; a direct call of OnPlayFinished acts whether
// or not a text is playing.
void CQuillonView::OnPlayerFinished() {
    // A playback stopped just before a new Listen tells its end late: that end is not
    // the new playback's, which goes on with its look and its recording.
    if (!IsPlaying())
        OnPlayFinished();
}

void CQuillonView::EditCommand(int id) {
    m_boxes.EditCommand(id);
}

// The form's commands: its controls by their control numbers, its menu commands by
// theirs. A row with neither test is always enabled and has no check mark.
const SCommandRow<CQuillonView> CQuillonView::kCommandRows[] = {
    {kKeyPicture, [](CQuillonView& form, int) { form.OnKeyPictureClicked(); }},
    {kEditCopy, [](CQuillonView& form, int id) { form.EditCommand(id); }, CanEditBoxes},
    {kEditCut, [](CQuillonView& form, int id) { form.EditCommand(id); }, CanEditBoxes},
    {kEditPaste, [](CQuillonView& form, int id) { form.EditCommand(id); }, CanEditBoxes},
    {kEditUndo, [](CQuillonView& form, int id) { form.EditCommand(id); }, CanEditBoxes},
    {kSelectAll, [](CQuillonView& form, int id) { form.EditCommand(id); }, CanEditBoxes},
    {kListen, [](CQuillonView& form, int) { form.OnListen(); }},
    {kMute, [](CQuillonView& form, int) { form.OnMute(); }},
    {kSpeech, [](CQuillonView& form, int) { form.OnSpeech(); }},
    {kReadBack, [](CQuillonView& form, int) { form.OnReadBack(); }},
    {kTextToCode, [](CQuillonView& form, int) { form.OnTextToMorse(); }},
    {kCodeToText, [](CQuillonView& form, int) { form.OnMorseToText(); }},
    {kVolumeControl, [](CQuillonView& form, int) { form.OnVolumeControl(); }},
    {kCompletionTime, [](CQuillonView& form, int) { form.ShowCompletionTime(); }},
    {kClock, [](CQuillonView& form, int) { form.ShowCompletionTime(); }},
    {kRecord, [](CQuillonView& form, int) { form.OnRecordSession(); }},
    {kRandom, [](CQuillonView& form, int) { form.OnRandom(); }},
    {kRandomAllOn, [](CQuillonView& form, int) { form.OnRandomAllOn(); }},
    {kRandomAllOff, [](CQuillonView& form, int) { form.OnRandomAllOff(); }},
    {kDitCharacters, [](CQuillonView& form, int) { form.OnRandomDitCharacters(); }},
    {kDahCharacters, [](CQuillonView& form, int) { form.OnRandomDahCharacters(); }},
    {kOneTone, [](CQuillonView& form, int) { form.OnRandomToneCharacters(1); }},
    {kTwoTones, [](CQuillonView& form, int) { form.OnRandomToneCharacters(2); }},
    {kThreeTones, [](CQuillonView& form, int) { form.OnRandomToneCharacters(3); }},
    {kFourTones, [](CQuillonView& form, int) { form.OnRandomToneCharacters(4); }},
    {kNumbersToggle, [](CQuillonView& form, int) { form.OnRandomNumbersToggle(); }, nullptr,
     [](const CQuillonView& form) { return form.m_bNumbersToggle != 0; }},
    {kProSignsToggle, [](CQuillonView& form, int) { form.OnRandomProSignsToggle(); }, nullptr,
     [](const CQuillonView& form) { return form.m_bProSignsToggle != 0; }},
    {kDoubleSpace, [](CQuillonView& form, int) { form.OnRandomDoubleSpace(); }, nullptr,
     [](const CQuillonView& form) { return form.m_bDoubleSpace != 0; }},
    {kCallSigns, [](CQuillonView& form, int) { form.OnRandomCallSigns(); }},
    // The file's end-of-work message would bring the form to its idle look while the
    // code still plays.
    {kGenerateFile, [](CQuillonView& form, int) { form.OnGenerateFile(); },
     [](const CQuillonView& form) { return !form.IsPlaying(); }},
    // One export at a time; Listen and the boxes stay free while it writes.
    {kExportAudio, [](CQuillonView& form, int) { form.m_exporter.OnExportAudio(); },
     [](const CQuillonView& form) { return !form.m_exporter.IsExporting(); }},
    {kExportDrillAudio, [](CQuillonView& form, int) { form.m_exporter.OnExportDrillAudio(); },
     [](const CQuillonView& form) { return !form.m_exporter.IsExporting(); }},
};

// The enabled test shared by copy, cut, paste, undo and select all.
bool CQuillonView::CanEditBoxes(const CQuillonView& form) {
    return form.m_boxes.CanEdit();
}

// The table object is built around the static rows for each call, so a new command needs a new row
// and no branch here.
bool CQuillonView::OnCommand(int id) {
    return CCommandTable<CQuillonView>(kCommandRows).Run(*this, id);
}

// Reads the same rows as OnCommand, which keeps a command's action beside its enabled and
// check-mark tests.
bool CQuillonView::OnUpdateCommand(int id, SCommandState& state) {
    return CCommandTable<CQuillonView>(kCommandRows).Update(*this, id, state);
}

void CQuillonView::OnListen() {
    m_listening.OnListen();
}

void CQuillonView::OnPlayFinished() {
    m_listening.OnPlayFinished();
}

void CQuillonView::OnRecordSession() {
    m_recording.OnRecordSession();
}

void CQuillonView::StartSessionRecording() {
    m_recording.StartSessionRecording();
}

void CQuillonView::SaveSessionRecording() {
    m_recording.SaveSessionRecording();
}

void CQuillonView::OnPlayNextChar() {
    m_listening.OnPlayNextChar();
}

void CQuillonView::SpeakCharacter(const std::string& character) {
    m_speech.SpeakCharacter(character);
}

// Reads the box itself, because m_strText is only as recent as the last exchange or assignment.
QString CQuillonView::ShownText() const {
    return m_editText->toPlainText();
}

// The connection ends when pContext is destroyed, so whatever the callback uses should live as
// long as that object. Rewrites made by UpdateData happen with the box's signals blocked and do
// not reach the callback.
void CQuillonView::WatchText(QObject* pContext, std::function<void()> changed) {
    connect(m_editText, &QTextEdit::textChanged, pContext, std::move(changed));
}

// The callback is copied into a connection for each button, so it cannot be moved as in WatchText.
// A command that sets a whole group calls it once for each button that changes, while showing the
// stored selection blocks the signals and does not call it.
void CQuillonView::WatchSelection(QObject* pContext, std::function<void()> changed) {
    for (const SCodeRow& row : CCodeTable::Rows()) {
        if (QAbstractButton* pButton = CharacterButton(row.chCharacter))
            connect(pButton, &QAbstractButton::toggled, pContext, changed);
    }
}

void CQuillonView::OnReadBack() {
    m_speech.OnReadBack();
}

void CQuillonView::OnMute() {
    m_speech.OnMute();
}

void CQuillonView::OnSpeech() {
    m_speech.OnSpeech();
}

void CQuillonView::OnTimer() {
    m_listening.OnTimer();
}

void CQuillonView::StoreCharacterSelection() {
    m_practice.StoreCharacterSelection();
}

// Does nothing while a text is playing, as the practice part tests for that first.
void CQuillonView::OnRandom() {
    m_practice.OnRandom();
}

void CQuillonView::OnRandomCallSigns() {
    m_practice.OnRandomCallSigns();
}

void CQuillonView::OnRandomAllOn() {
    m_practice.OnRandomAllOn();
}

void CQuillonView::OnRandomAllOff() {
    m_practice.OnRandomAllOff();
}

// Replaces the whole choice: SelectLetters switches the digits and punctuation off as well before
// it picks letters.
void CQuillonView::OnRandomDitCharacters() {
    m_practice.SelectLetters(CPracticeTextGenerator::ELetterFilter::DitFirst);
}

void CQuillonView::OnRandomDahCharacters() {
    m_practice.SelectLetters(CPracticeTextGenerator::ELetterFilter::DahFirst);
}

// The command rows pass 1 to 4; the practice part ignores other numbers.
void CQuillonView::OnRandomToneCharacters(int tones) {
    m_practice.OnRandomToneCharacters(tones);
}

void CQuillonView::OnRandomNumbersToggle() {
    m_practice.OnRandomNumbersToggle();
}

void CQuillonView::OnRandomProSignsToggle() {
    m_practice.OnRandomProSignsToggle();
}

// Changes the flag and its stored value only; text already in the boxes keeps its spacing until
// the next translation.
void CQuillonView::OnRandomDoubleSpace() {
    m_practice.OnRandomDoubleSpace();
}
