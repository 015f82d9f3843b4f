/*
 * Lays out six number fields and two preset buttons, and moves numbers between the fields and the
 * page's members. UpdateData hands a table of fields to the base class, which does the checking
 * and the copying. Both buttons go through SetPreset, which fills the members first and the fields
 * from them. Nothing here writes to the settings store; the sheet reads the members for that.
 */
#include "app/document/PropPageSpeed.h"

#include "settings/QuillonSettings.h"

#include <QLineEdit>
#include <QPushButton>

CPropPageSpeed::CPropPageSpeed() : CPropertyPage(tr("Speed"), kWidthDu, kHeightDu) {
    setObjectName("PropPageSpeed164");
    AddText(tr("All uints measured in milli seconds"), {15, 16, 106, 8});
    AddText(tr("Dit Speed:"), {15, 41, 47, 8}, Qt::AlignRight);
    AddText(tr("Dah Speed:"), {15, 57, 47, 8}, Qt::AlignRight);
    AddText(tr("Char to Char:"), {15, 73, 47, 8}, Qt::AlignRight);
    AddText(tr("Next Word:"), {15, 89, 47, 8}, Qt::AlignRight);
    AddText(tr("Tone MHz:"), {15, 106, 47, 8}, Qt::AlignRight);
    AddText(tr("Words per min:"), {121, 41, 47, 8}, Qt::AlignRight);
    AddEdit(kDit, {72, 38, 40, 14});
    AddEdit(kDah, {72, 54, 40, 14});
    AddEdit(kCharToChar, {72, 70, 40, 14});
    AddEdit(kNextWord, {72, 86, 40, 14});
    AddEdit(kTone, {72, 103, 40, 14});
    AddEdit(kWordsPerMinute, {178, 38, 40, 14});
    auto* pPreset = new QPushButton(tr("Fransworth 5 WPM"));
    Place(pPreset, kFarnsworthPreset, {144, 113, 94, 14});
    connect(pPreset, &QPushButton::clicked, this, &CPropPageSpeed::OnFarnsworthPreset);
    auto* pReset = new QPushButton(tr("Reset to Defaults"));
    Place(pReset, kReset, {144, 129, 94, 14});
    connect(pReset, &QPushButton::clicked, this, &CPropPageSpeed::OnReset);
}

bool CPropPageSpeed::UpdateData(bool save) {
    // The timing values are milliseconds of a symbol or a pause; the tone and the speed
    // are the form's pitch and speed, so they take only what its sliders can show.
    using S = CQuillonSettings;
    // The order of the rows is the order of the checks. A refused tone leaves the four timings
    // already taken and the words per minute unread.
    const SNumberField kFields[] = {{kDit, &m_nDit, S::kTimingRange},
                                    {kDah, &m_nDah, S::kTimingRange},
                                    {kCharToChar, &m_nCharToChar, S::kTimingRange},
                                    {kNextWord, &m_nNextWord, S::kTimingRange},
                                    {kTone, &m_nTone, S::kToneRange},
                                    {kWordsPerMinute, &m_nWPM, S::kWordRateRange}};
    return ExchangeNumbers(kFields, save);
}

// The members must be set before UpdateData(false), which copies them into the fields. Filling a
// field from code does not count as typing, so the page is marked modified here.
void CPropPageSpeed::SetPreset(int dit, int dah, int charToChar, int nextWord, int tone, int wpm) {
    m_nDit = dit;
    m_nDah = dah;
    m_nCharToChar = charToChar;
    m_nNextWord = nextWord;
    m_nTone = tone;
    m_nWPM = wpm;
    UpdateData(false);
    SetModified();
}

// The dit and dah match those of OnReset; the pauses are five times as long: 3 becomes 15 and 7
// becomes 35.
void CPropPageSpeed::OnFarnsworthPreset() {
    SetPreset(1, 3, 15, 35, CQuillonSettings::kSheetDefaultToneHz, 12);
}

void CPropPageSpeed::OnReset() {
    // 5 words per minute, not the 15 a fresh store shows.
    SetPreset(1, 3, 3, 7, CQuillonSettings::kSheetDefaultToneHz, 5);
}
