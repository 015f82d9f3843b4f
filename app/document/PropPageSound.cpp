/*
 * Builds the page of timing, keying shape, lead-in and recording choices, and carries them between
 * controls and members. UpdateData runs the three number fields through ExchangeNumbers in either
 * direction, then handles the lists and check boxes itself. The list positions double as stored
 * values, so entry order and the settings' constants have to agree. EnableDependentFields reads
 * the controls on show, and runs after a fill as well as after a click.
 */
#include "app/document/PropPageSound.h"

#include "settings/QuillonSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

CPropPageSound::CPropPageSound() : CPropertyPage(tr("Sound"), kWidthDu, kHeightDu) {
    setObjectName("PropPageSound");
    AddText(tr("Timing:"), {10, 12, 80, 8}, Qt::AlignRight);
    // The index is saved as m_nTiming and compared with kStandardTiming, so Tutor has to stay at 0
    // and Standard at 1. The tooltips below are attached by the same positions.
    auto* pTiming = new QComboBox;
    pTiming->addItem(tr("Tutor"));
    pTiming->addItem(tr("Standard"));
    pTiming->setItemData(0,
                         tr("The tutor's own spacing: two dots between the "
                            "characters of a word, Farnsworth as extra dots"),
                         Qt::ToolTipRole);
    pTiming->setItemData(1,
                         tr("International timing: PARIS of 50 units, letter gaps "
                            "of 3 and word gaps of 7, Farnsworth by the ARRL formula"),
                         Qt::ToolTipRole);
    Place(pTiming, kTiming, {95, 10, 80, 14});
    AddText(tr("Effective WPM:"), {10, 30, 80, 8}, Qt::AlignRight);
    AddEdit(kEffectiveSpeed, {95, 28, 30, 14})
        ->setToolTip(tr("Standard timing: the overall speed, with the characters "
                        "at the form's speed; 0 for the same speed"));
    auto* pShaped = new QCheckBox(tr("Shaped keying (no clicks)"));
    Place(pShaped, kShaped, {10, 48, 120, 10});
    AddText(tr("Rise and fall (ms):"), {10, 64, 80, 8}, Qt::AlignRight);
    AddEdit(kRiseTime, {95, 62, 30, 14});
    AddText(tr("Lead-in silence (ms):"), {10, 82, 80, 8}, Qt::AlignRight);
    AddEdit(kLeadIn, {95, 80, 30, 14})
        ->setToolTip(tr("Silence before the first element, so that a headset "
                        "that wakes on sound hears the first dot"));
    AddText(tr("Record Session records:"), {10, 100, 80, 8}, Qt::AlignRight);
    // Saved by index as well: the second entry, 1, is the one shown for kRecordOutput.
    auto* pSource = new QComboBox;
    pSource->addItem(tr("The default input"));
    pSource->addItem(tr("The tutor's own sound"));
    Place(pSource, kRecordSource, {95, 98, 143, 14});
    auto* pRemember = new QCheckBox(tr("Don't ask where session recordings go"));
    Place(pRemember, kRememberWaveFile, {10, 116, 228, 10});
    auto* pReset = new QPushButton(tr("Reset to Defaults"));
    Place(pReset, kReset, {144, 129, 94, 14});
    connect(pReset, &QPushButton::clicked, this, &CPropPageSound::OnReset);
    connect(pTiming, &QComboBox::activated, this, [this] {
        EnableDependentFields();
        SetModified();
    });
    connect(pSource, &QComboBox::activated, this, [this] { SetModified(); });
    // One handler serves both boxes. Only the shaping box affects another field; for the other,
    // the extra refresh changes nothing.
    for (QCheckBox* pCheck : {pShaped, pRemember}) {
        connect(pCheck, &QCheckBox::clicked, this, [this] {
            EnableDependentFields();
            SetModified();
        });
    }
}

QComboBox* CPropPageSound::Combo(int id) const {
    return qobject_cast<QComboBox*>(Control(id));
}

QCheckBox* CPropPageSound::Check(int id) const {
    return qobject_cast<QCheckBox*>(Control(id));
}

// Effective speed belongs to standard timing and the rise time to shaped keying. Each field is
// greyed without its condition but keeps its text, so switching back brings the number up again.
void CPropPageSound::EnableDependentFields() {
    Edit(kEffectiveSpeed)
        ->setEnabled(Combo(kTiming)->currentIndex() == CQuillonSettings::kStandardTiming);
    Edit(kRiseTime)->setEnabled(Check(kShaped)->isChecked());
}

bool CPropPageSound::UpdateData(bool save) {
    using S = CQuillonSettings;
    const SNumberField kFields[] = {
        {kEffectiveSpeed, &m_nEffectiveSpeed, S::kEffectiveWordRateRange, false,
         QT_TRANSLATE_NOOP("CPropertyPage", "0 for the character speed")},
        {kRiseTime, &m_nRiseTime, S::kRiseTimeRange},
        {kLeadIn, &m_nLeadIn, S::kLeadInRange, false,
         QT_TRANSLATE_NOOP("CPropertyPage", "0 for none")}};
    // On a save, a refused number returns here, before the lists and check boxes are read, so
    // their members keep the earlier values.
    if (!ExchangeNumbers(kFields, save))
        return false;
    if (!save) {
        // Any stored number other than the standard one shows as Tutor, so a stray 7 appears as
        // Tutor and is saved as 0.
        Combo(kTiming)->setCurrentIndex(m_nTiming == S::kStandardTiming ? 1 : 0);
        Combo(kRecordSource)->setCurrentIndex(m_nRecordSource == S::kRecordOutput ? 1 : 0);
        Check(kShaped)->setChecked(m_nShaped != 0);
        Check(kRememberWaveFile)->setChecked(m_nRememberWaveFile != 0);
        // Has to follow the lines that set the timing list and the shaping box, since it reads
        // both.
        EnableDependentFields();
        return true;
    }
    m_nTiming = Combo(kTiming)->currentIndex();
    m_nRecordSource = Combo(kRecordSource)->currentIndex();
    // Saving writes only 0 or 1, though loading takes any number but 0 as checked.
    m_nShaped = Check(kShaped)->isChecked() ? 1 : 0;
    m_nRememberWaveFile = Check(kRememberWaveFile)->isChecked() ? 1 : 0;
    return true;
}

// Sets the members and lets UpdateData(false) show them. As that selects Tutor timing and clears
// the shaping box, the effective speed and rise time fields end up greyed, the latter showing its
// default.
void CPropPageSound::OnReset() {
    m_nTiming = CQuillonSettings::kTutorTiming;
    m_nEffectiveSpeed = 0;
    m_nShaped = 0;
    m_nRiseTime = CQuillonSettings::kDefaultRiseTime;
    m_nLeadIn = 0;
    m_nRecordSource = CQuillonSettings::kRecordInput;
    // Whether to ask is the learner's answer in the Save Wave File dialog, not a default
    // of the sound: the reset leaves it as it is.
    UpdateData(false);
    // Setting controls from code triggers neither activated nor clicked, so the page is marked as
    // changed explicitly.
    SetModified();
}
