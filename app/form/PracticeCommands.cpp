/*
 * Makes practice text from the count, size and chosen characters, and keeps the character buttons
 * in step with the settings. A generating command reads the fields through TakeGeneratorValues,
 * fills m_strText and ends in ShowGeneratedText, which puts the text in its box, translates it and
 * shows the completion time. The selection commands set buttons in code and then write their state
 * out with StoreCharacterSelection. The form's members are the shared state, and reading the
 * fields also overwrites m_strText with the box's content, so the values must be taken before a
 * new text is assigned.
 */
#include "app/form/PracticeCommands.h"

#include "app/common/FormGlobals.h"
#include "app/common/FormHost.h"
#include "app/common/Resources.h"
#include "app/document/QuillonDoc.h"
#include "app/form/ExerciseBoxes.h"
#include "app/form/Listening.h"
#include "app/form/QuillonView.h"
#include "app/form/StatusProgress.h"
#include "controls/ProgressCtrlST.h"
#include "model/CodeTable.h"
#include "settings/SettingsBatch.h"

#include <QAbstractButton>
#include <QDateTime>
#include <QGuiApplication>
#include <QScopedValueRollback>

namespace {

constexpr int kFirstLetter = CQuillonView::kFirstLetter, kLastLetter = CQuillonView::kLastLetter;
constexpr int kFirstDigit = CQuillonView::kFirstDigit, kLastDigit = CQuillonView::kLastDigit;
constexpr int kFirstPunctuation = CQuillonView::kFirstPunctuation;
constexpr int kLastPunctuation = CQuillonView::kLastPunctuation;

} // namespace

// Only references are kept, so everything passed in must outlive this object.
CPracticeCommands::CPracticeCommands(CQuillonView& form, CQuillonDoc& document, IFormHost& host,
                                     CExerciseBoxes& boxes, CListening& listening)
    : m_form(form), m_document(document), m_host(host), m_boxes(boxes), m_listening(listening) {}

CQuillonSettings& CPracticeCommands::Settings() const {
    return m_document.Settings();
}

namespace {

// The wait cursor while a command runs; Restore ends it early (before a message box).
class CWaitCursor {
public:
    CWaitCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~CWaitCursor() { Restore(); }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
    // Qt stacks override cursors, so each one set needs exactly one restore; m_bOn keeps the
    // destructor from taking off a second one after an early call.
    void Restore() {
        if (m_bOn)
            QGuiApplication::restoreOverrideCursor();
        m_bOn = false;
    }

private:
    bool m_bOn = true;
};

// The seed changes once a second, so two commands within the same second start from the same
// number.
std::uint32_t TimeSeed() {
    return static_cast<std::uint32_t>(QDateTime::currentSecsSinceEpoch());
}

// Handed to the generator as its step callback; without a bar it does nothing.
void StepStatusProgress() {
    if (g_pStatusProgress)
        g_pStatusProgress->StepIt();
}

} // namespace

void CPracticeCommands::StoreCharacterSelection() {
    const CSettingsBatch batch(Settings().Store());
    // Letters, digits, then the punctuation in button order: the order of the rows.
    for (const SCodeRow& row : CCodeTable::Rows()) {
        // A row without a button is skipped, and its stored value stays as it was.
        if (QAbstractButton* pButton = m_form.CharacterButton(row.chCharacter))
            Settings().SetLetter(row.chCharacter, pButton->isChecked() ? 1 : 0);
    }
}

// Both ends of the range are included, and each id in it must belong to a button, as the cast is
// used without a test. Signals stay on, so those registered through WatchSelection hear of each
// button that changes.
void CPracticeCommands::SetCharacterButtons(int firstId, int lastId, bool on) {
    for (int id = firstId; id <= lastId; ++id)
        qobject_cast<QAbstractButton*>(m_form.Control(id))->setChecked(on);
}

std::string CPracticeCommands::SelectedCharacters() const {
    std::string selection;
    for (const SCodeRow& row : CCodeTable::Rows()) {
        if (QAbstractButton* pButton = m_form.CharacterButton(row.chCharacter);
            pButton && pButton->isChecked())
            selection += row.chCharacter;
    }
    return selection;
}

bool CPracticeCommands::TakeGeneratorValues() {
    if (!m_form.UpdateData(true))
        return false;
    // A count or size beyond what one text holds is taken as the largest, so that a
    // mistyped number cannot keep the window busy for minutes.
    m_form.m_nWordSize =
        CPracticeTextGenerator::LimitWordSize(m_form.m_nWordCount, m_form.m_nWordSize);
    // The count is limited after the size, so LimitWordSize above works with the count as taken
    // from the field, not the reduced one.
    m_form.m_nWordCount = CPracticeTextGenerator::LimitWordCount(m_form.m_nWordCount);
    Settings().SetRandomWordSize(m_form.m_nWordSize);
    Settings().SetRandomWordCount(m_form.m_nWordCount);
    return true;
}

void CPracticeCommands::ShowGeneratedText() {
    if (g_pStatusProgress)
        g_pStatusProgress->SetPos(0);
    // The values were checked, with their message, when the command took them; the
    // exchanges of the translation that follows would only say it again.
    const QScopedValueRollback quiet(m_form.m_bQuietChecks, true);
    // The new text goes into its box before the translation, because a reading exchange copies the
    // box back over m_strText and would bring the old text back.
    m_form.UpdateData(false);
    StoreCharacterSelection();
    m_boxes.OnTextToMorse();
    m_listening.ShowCompletionTime();
}

void CPracticeCommands::OnRandom() {
    // The playing text is not replaced under the player.
    if (m_form.IsPlaying())
        return;
    CWaitCursor waitCursor;
    CPracticeTextGenerator generator;
    generator.Seed(TimeSeed());
    const std::string selection = SelectedCharacters();
    if (!TakeGeneratorValues())
        return;
    // Started only after the values are taken, so the bar is given the limited word count.
    g_pStatusProgress = StartStatusProgress(m_host, static_cast<std::size_t>(m_form.m_nWordCount),
                                            QuillonBitmap::kGeneratingFill);
    m_form.m_strText.clear();
    if (selection.empty()) {
        waitCursor.Restore();
        m_form.ShowMessage(tr("Please select some characters to use in the generation."));
        return;
    }
    m_form.m_strText = generator.MakeGroups(m_form.m_nWordCount, m_form.m_nWordSize, selection,
                                            StepStatusProgress);
    ShowGeneratedText();
}

// Uses the count but neither the size nor the chosen characters, although the size is still
// checked and stored. The seed goes straight into MakeCallSigns instead of through Seed.
void CPracticeCommands::OnRandomCallSigns() {
    const std::uint32_t time = TimeSeed();
    if (!TakeGeneratorValues())
        return;
    m_form.m_strText =
        CPracticeTextGenerator().MakeCallSigns(m_form.m_nWordCount, time, StepStatusProgress);
    ShowGeneratedText();
}

// Both toggle flags are set along with the buttons, so the next numbers or pro-signs toggle
// switches its group off instead of on again.
void CPracticeCommands::OnRandomAllOn() {
    SetCharacterButtons(kFirstLetter, kLastLetter, true);
    SetCharacterButtons(kFirstDigit, kLastDigit, true);
    SetCharacterButtons(kFirstPunctuation, kLastPunctuation, true);
    m_form.m_bNumbersToggle = 1;
    m_form.m_bProSignsToggle = 1;
    Settings().SetRanProSnTog(1);
    Settings().SetNumTog(1);
    StoreCharacterSelection();
}

void CPracticeCommands::OnRandomAllOff() {
    SetCharacterButtons(kFirstLetter, kLastLetter, false);
    SetCharacterButtons(kFirstDigit, kLastDigit, false);
    SetCharacterButtons(kFirstPunctuation, kLastPunctuation, false);
    StoreCharacterSelection();
    m_form.m_bNumbersToggle = 0;
    m_form.m_bProSignsToggle = 0;
    Settings().SetRanProSnTog(0);
    Settings().SetNumTog(0);
}

// Starting from all off also clears the digits, the punctuation and both toggle flags. That state
// is stored once there, and the second store at the end adds the accepted letters.
void CPracticeCommands::SelectLetters(CPracticeTextGenerator::ELetterFilter filter) {
    OnRandomAllOff();
    for (int id = kFirstLetter; id <= kLastLetter; ++id) {
        const std::string notation =
            m_document.TextToCode(std::string(1, CQuillonView::CharacterOfButton(id)));
        if (CPracticeTextGenerator::AcceptsLetter(filter, notation))
            qobject_cast<QAbstractButton*>(m_form.Control(id))->setChecked(true);
    }
    StoreCharacterSelection();
}

void CPracticeCommands::OnRandomToneCharacters(int tones) {
    using F = CPracticeTextGenerator::ELetterFilter;
    static constexpr F kFilters[] = {F::OneTone, F::TwoTones, F::ThreeTones, F::FourTones};
    // The number of tones counts from 1, so 3 picks kFilters[2], ThreeTones; a number outside 1 to
    // 4 leaves the selection alone.
    if (tones >= 1 && tones <= 4)
        SelectLetters(kFilters[tones - 1]);
}

void CPracticeCommands::OnRandomNumbersToggle() {
    // The whole group follows the flag, whatever its buttons showed before.
    m_form.m_bNumbersToggle = m_form.m_bNumbersToggle ? 0 : 1;
    SetCharacterButtons(kFirstDigit, kLastDigit, m_form.m_bNumbersToggle != 0);
    StoreCharacterSelection();
    Settings().SetNumTog(m_form.m_bNumbersToggle);
}

// The flag decides, not the buttons: if it is 1 and some punctuation was switched off by hand, the
// command switches the rest off.
void CPracticeCommands::OnRandomProSignsToggle() {
    m_form.m_bProSignsToggle = m_form.m_bProSignsToggle ? 0 : 1;
    SetCharacterButtons(kFirstPunctuation, kLastPunctuation, m_form.m_bProSignsToggle != 0);
    StoreCharacterSelection();
    Settings().SetRanProSnTog(m_form.m_bProSignsToggle);
}

void CPracticeCommands::OnRandomDoubleSpace() {
    // The next translation reads the stored value.
    m_form.m_bDoubleSpace = m_form.m_bDoubleSpace ? 0 : 1;
    Settings().SetDblSpace(m_form.m_bDoubleSpace);
}
// Fills the members only; the count and size reach their fields with the next UpdateData(false),
// which InitControls calls afterwards.
void CPracticeCommands::LoadGeneratorValues() {
    m_form.m_nWordSize = Settings().GetRandomWordSize();
    m_form.m_nWordCount = Settings().GetRandomWordCount();
    m_form.m_bDoubleSpace = Settings().GetDblSpace();
    m_form.m_bNumbersToggle = Settings().GetNumTog();
    m_form.m_bProSignsToggle = Settings().GetRanProSnTog();
}

void CPracticeCommands::ShowStoredSelection() {
    for (const SCodeRow& row : CCodeTable::Rows()) {
        if (QAbstractButton* pButton = m_form.CharacterButton(row.chCharacter)) {
            // Showing the stored choice is no new choice, so the toggled signal is kept from its
            // listeners.
            const QSignalBlocker blocker(pButton);
            pButton->setChecked(Settings().GetLetter(row.chCharacter) != 0);
        }
    }
}
