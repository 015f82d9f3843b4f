/*
 * Builds the page of on-air conditions and moves its values between the controls and the public
 * members. UpdateData(false) writes the members into the controls; UpdateData(true) checks the
 * fields and reads them back. A chosen preset sets the members first, through ApplyPreset, and
 * then refills the controls. A value changed by hand only switches the list to Custom, through
 * MakeCustom, and reaches its member at the next save. The list's index also decides, in
 * EnableFields, whether the conditions can be edited.
 */
#include "app/document/PropPageBand.h"

#include "settings/QuillonSettings.h"
#include "sound/band/BandConditions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>

namespace {

// The band's presets as the core names them, for the translations.
[[maybe_unused]] constexpr const char* kPresetTexts[] = {
    QT_TRANSLATE_NOOP("CPropPageBand", "Clean"), QT_TRANSLATE_NOOP("CPropPageBand", "Quiet band"),
    QT_TRANSLATE_NOOP("CPropPageBand", "Noisy band"), QT_TRANSLATE_NOOP("CPropPageBand", "Contest"),
    QT_TRANSLATE_NOOP("CPropPageBand", "Mobile with fading")};

} // namespace

CPropPageBand::CPropPageBand() : CPropertyPage(tr("Band"), kWidthDu, kHeightDu) {
    setObjectName("PropPageBand");
    AddText(tr("Conditions:"), {10, 10, 70, 8}, Qt::AlignRight);
    auto* pPreset = new QComboBox;
    // An entry's position is its preset number: ApplyPreset indexes the same array with it. Custom
    // follows the presets and has to land at kCustomBand, the index MakeCustom selects.
    for (std::string_view name : SBandConditions::kPresetNames)
        pPreset->addItem(tr(std::string(name).c_str()));
    pPreset->addItem(tr("Custom"));
    Place(pPreset, kPreset, {85, 8, 100, 14});
    const struct {
        int id;
        const char* label;
        int y;
        const char* tip;
    } kFields[] = {
        {kSnr, QT_TR_NOOP("Signal to noise (dB):"), 28,
         QT_TR_NOOP("-10 to 30 dB, in the bandwidth below")},
        {kBandwidth, QT_TR_NOOP("In a bandwidth (Hz):"), 44, QT_TR_NOOP("100 to 3000 Hz")},
        {kFilter, QT_TR_NOOP("Receiver filter (Hz):"), 60,
         QT_TR_NOOP("A filter of this width around the tone, 100 to "
                    "3000 Hz; 0 for none")},
        {kQrm, QT_TR_NOOP("Other stations:"), 92,
         QT_TR_NOOP("0 to 5 stations beside the one to copy")},
        {kDrift, QT_TR_NOOP("Pitch drift (Hz):"), 108, QT_TR_NOOP("0 to 50 Hz")},
        {kFist, QT_TR_NOOP("Uneven sending (%):"), 124,
         QT_TR_NOOP("0 to 40 % spread of element and gap lengths")},
    };
    for (const auto& field : kFields) {
        AddText(tr(field.label), {10, field.y + 2, 70, 8}, Qt::AlignRight);
        QLineEdit* pEdit = AddEdit(field.id, {85, field.y, 30, 14});
        pEdit->setToolTip(tr(field.tip));
        // textEdited reports typing but not setText, so refilling the fields from a preset does
        // not come through here.
        connect(pEdit, &QLineEdit::textEdited, this, &CPropPageBand::MakeCustom);
    }
    AddText(tr("Fading:"), {10, 78, 70, 8}, Qt::AlignRight);
    auto* pQsb = new QComboBox;
    pQsb->addItems({tr("None"), tr("Slow and deep"), tr("Fast and shallow")});
    Place(pQsb, kQsb, {85, 76, 80, 14});
    auto* pQrn = new QCheckBox(tr("Static crashes"));
    Place(pQrn, kQrn, {130, 94, 80, 10});
    AddText(tr("Seed:"), {130, 110, 30, 8}, Qt::AlignRight);
    // The seed is not tied to MakeCustom: it is no part of a preset, and typing one leaves the
    // chosen preset selected.
    AddEdit(kSeed, {165, 108, 73, 14})
        ->setToolTip(tr("The same seed gives the same sound every time; 0 for a "
                        "fresh draw each time"));
    auto* pReset = new QPushButton(tr("Reset to Defaults"));
    Place(pReset, kReset, {144, 129, 94, 14});
    connect(pReset, &QPushButton::clicked, this, &CPropPageBand::OnReset);
    // Choosing Custom changes no value: the fields keep what the last preset left in them as a
    // starting point. They still have to be enabled, since the choice before may have been Clean.
    connect(pPreset, &QComboBox::activated, this, [this](int index) {
        if (index < CQuillonSettings::kCustomBand)
            ApplyPreset(index);
        else
            m_nPreset = index;
        EnableFields();
        SetModified();
    });
    connect(pQsb, &QComboBox::activated, this, &CPropPageBand::MakeCustom);
    connect(pQrn, &QCheckBox::clicked, this, &CPropPageBand::MakeCustom);
    // Tab reads the page row by row; the fields were made column by column.
    const int kTabOrder[] = {kPreset, kSnr,   kBandwidth, kFilter, kQsb,  kQrm,
                             kQrn,    kDrift, kSeed,      kFist,   kReset};
    // Each call links one pair, so the pairs are made from the front: preset to signal to noise,
    // signal to noise to bandwidth, and so on down to Reset.
    for (std::size_t i = 1; i < std::size(kTabOrder); ++i)
        setTabOrder(Control(kTabOrder[i - 1]), Control(kTabOrder[i]));
}

QComboBox* CPropPageBand::Combo(int id) const {
    return qobject_cast<QComboBox*>(Control(id));
}

// Moves only the list; m_nPreset follows when UpdateData(true) reads the index. Fields are enabled
// again because the index may have been 0.
void CPropPageBand::MakeCustom() {
    if (m_bFilling)
        return;
    Combo(kPreset)->setCurrentIndex(CQuillonSettings::kCustomBand);
    EnableFields();
    SetModified();
}

void CPropPageBand::EnableFields() {
    // Clean is the code as the tutor plays it: no condition applies.
    const bool onAir = Combo(kPreset)->currentIndex() != 0;
    for (int id : {int(kSnr), int(kBandwidth), int(kFilter), int(kQsb), int(kQrm), int(kQrn),
                   int(kDrift), int(kFist), int(kSeed)})
        Control(id)->setEnabled(onAir);
}

// The number must be a position in kPresetNames, as it is used as an index without a check. A name
// the core has no preset for leaves members and controls as they were.
void CPropPageBand::ApplyPreset(int preset) {
    const auto& names = SBandConditions::kPresetNames;
    const std::optional<SBandConditions> band =
        SBandConditions::Preset(names[static_cast<std::size_t>(preset)]);
    if (!band)
        return;
    m_nPreset = preset;
    // The page holds whole numbers, so the preset's fractions are rounded to the nearest one: 9.6
    // dB would show as 10.
    m_nSnr = static_cast<int>(std::lround(band->dSnrDb));
    m_nBandwidth = band->nBandwidthHz;
    m_nFilter = band->nFilterHz;
    m_nQsb = static_cast<int>(band->qsb);
    m_nQrm = band->nQrmStations;
    m_nQrn = band->bQrn ? 1 : 0;
    m_nDrift = static_cast<int>(std::lround(band->dDriftHz));
    m_nFist = static_cast<int>(std::lround(band->dFistPercent));
    UpdateData(false);
}

bool CPropPageBand::UpdateData(bool save) {
    using S = CQuillonSettings;
    // A filter is 100 to 3000 Hz wide, or none.
    const SNumberField kFields[] = {
        {kSnr, &m_nSnr, S::kSnrRange},
        {kBandwidth, &m_nBandwidth, S::kNoiseBandwidthRange},
        {kFilter, &m_nFilter, S::kFilterRange, true,
         QT_TRANSLATE_NOOP("CPropertyPage", "0 for no filter")},
        {kQrm, &m_nQrm, S::kQrmRange, false, QT_TRANSLATE_NOOP("CPropertyPage", "0 for none")},
        {kDrift, &m_nDrift, S::kDriftRange, false,
         QT_TRANSLATE_NOOP("CPropertyPage", "0 for none")},
        {kFist, &m_nFist, S::kFistRange, false,
         QT_TRANSLATE_NOOP("CPropertyPage", "0 for an even hand")}};
    if (!save) {
        // While this is set MakeCustom returns at once, so filling the controls cannot turn the
        // preset being shown into Custom.
        m_bFilling = true;
        ExchangeNumbers(kFields, false);
        Edit(kSeed)->setText(QString::number(m_nSeed));
        Combo(kPreset)->setCurrentIndex(m_nPreset);
        Combo(kQsb)->setCurrentIndex(m_nQsb);
        qobject_cast<QCheckBox*>(Control(kQrn))->setChecked(m_nQrn != 0);
        m_bFilling = false;
        // Comes after the list has its index, which is what EnableFields reads.
        EnableFields();
        return true;
    }
    // A refused number or seed ends the save here, before the preset, the fading and the static
    // crashes are taken over.
    if (!ExchangeNumbers(kFields, true) || !ExchangeSeed())
        return false;
    m_nPreset = Combo(kPreset)->currentIndex();
    m_nQsb = Combo(kQsb)->currentIndex();
    m_nQrn = qobject_cast<QCheckBox*>(Control(kQrn))->isChecked() ? 1 : 0;
    return true;
}

bool CPropPageBand::ExchangeSeed() {
    // Parsed into a local, so a refused text leaves m_nSeed unchanged. The field takes the full
    // unsigned 64-bit range, too wide for the int fields' exchange.
    std::uint64_t seed = 0;
    if (!CQuillonSettings::ParseSeed(Edit(kSeed)->text(), seed)) {
        RefuseField(kSeed, tr("Please enter a whole number between 0 and %1 (0 for a fresh "
                              "draw each time).")
                               .arg(std::numeric_limits<std::uint64_t>::max()));
        return false;
    }
    m_nSeed = seed;
    return true;
}

void CPropPageBand::OnReset() {
    // Cleared before ApplyPreset, whose refill writes m_nSeed into the field; cleared afterwards,
    // the old seed would stay on show.
    m_nSeed = 0;
    ApplyPreset(0);
    SetModified();
}
