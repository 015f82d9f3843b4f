/*
 * Builds the page for the key input and the keyer, and carries its settings between controls and
 * members. OnInitDialog lists the ports first, and UpdateData(false) then fills the controls from
 * those lists and the members; UpdateData(true) reads the controls back. Both port lists go
 * through FillPortList, which keeps a chosen port selectable even when it is not listed. Two flags
 * tell a port that was stored or picked from one merely shown first, so that SetPorts can replace
 * the lists without turning the latter into a choice. EnableFields follows the input and the keyer
 * mode.
 */
#include "app/document/PropPageKey.h"

#include "keys/KeyPorts.h"
#include "settings/QuillonSettings.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

using S = CQuillonSettings;

// The keyer's modes in the order they are stored.
constexpr const char* kModeNames[] = {
    QT_TRANSLATE_NOOP("CPropPageKey", "Straight key"),
    QT_TRANSLATE_NOOP("CPropPageKey", "Iambic A"), QT_TRANSLATE_NOOP("CPropPageKey", "Iambic B"),
    QT_TRANSLATE_NOOP("CPropPageKey", "Ultimatic"), QT_TRANSLATE_NOOP("CPropPageKey", "Bug")};
// Indexed by the same mode number as kModeNames, so a new mode needs its entry at the same
// position in both tables.
constexpr const char* kModeTips[] = {
    QT_TRANSLATE_NOOP("CPropPageKey", "The key sounds while it is down; the hand makes the timing"),
    QT_TRANSLATE_NOOP("CPropPageKey",
                      "Squeezing both paddles alternates dits and dahs; releasing ends the "
                      "element being sent"),
    QT_TRANSLATE_NOOP("CPropPageKey",
                      "As iambic A, and releasing a squeeze during an element adds the "
                      "opposite element"),
    QT_TRANSLATE_NOOP("CPropPageKey", "While both paddles are held, the last one pressed wins"),
    QT_TRANSLATE_NOOP("CPropPageKey",
                      "The dit paddle sends dits by itself; dahs are keyed by hand")};
// The constructor's loop runs up to nHigh and reads a name for each mode; with five names nHigh
// has to be 4.
static_assert(std::size(kModeNames) == S::kKeyerModeRange.nHigh + 1);

} // namespace

CPropPageKey::CPropPageKey() : CPropertyPage(tr("Key"), kWidthDu, kHeightDu) {
    setObjectName("PropPageKey");
    auto* pGroup = new QGroupBox(tr("Key or paddles on"));
    pGroup->setAccessibleName(tr("Key or paddles on"));
    Place(pGroup, 0, {7, 2, 231, 26});
    m_pInputs = new QButtonGroup(this);
    const struct {
        int id;
        const char* text;
        const char* name;
        const char* tip;
        QRect units;
    } kInputs[] = {
        {kKeyboard,
         QT_TR_NOOP("&Keyboard"),
         QT_TR_NOOP("Keyboard"),
         QT_TR_NOOP("Space or Enter as a straight key, Left and Right Ctrl or [ and ] as "
                    "paddles, while Send Practice has the focus"),
         {14, 13, 62, 10}},
        {kMidi,
         QT_TR_NOOP("MIDI &adapter"),
         QT_TR_NOOP("MIDI adapter"),
         QT_TR_NOOP("A USB keyer adapter that sends MIDI notes, through the ALSA sequencer"),
         {80, 13, 72, 10}},
        {kSerial,
         QT_TR_NOOP("&Serial port"),
         QT_TR_NOOP("Serial port"),
         QT_TR_NOOP("Paddles on DSR (dit) and CTS (dah), or a straight key on DSR"),
         {156, 13, 78, 10}},
    };
    for (const auto& input : kInputs) {
        auto* pButton = new QRadioButton(tr(input.text));
        pButton->setAccessibleName(tr(input.name));
        pButton->setToolTip(tr(input.tip));
        Place(pButton, input.id, input.units);
        // Group ids count from 0 in the order of the controls: the serial button, 1303, gets 1303
        // - 1301 = 2. These ids are what m_nInput stores and what EnableFields compares with the
        // input constants, so the control numbers must stay consecutive.
        m_pInputs->addButton(pButton, input.id - kKeyboard);
    }

    auto* pMidi = new QComboBox;
    pMidi->setAccessibleName(tr("MIDI port"));
    Place(pMidi, kMidiPort, {70, 34, 168, 14});
    AddLabel(tr("MIDI &port:"), pMidi, {7, 37, 58, 8}, Qt::AlignRight);
    auto* pSerial = new QComboBox;
    pSerial->setAccessibleName(tr("Serial device"));
    Place(pSerial, kSerialDevice, {70, 50, 118, 14});
    AddLabel(tr("Serial &device:"), pSerial, {7, 53, 58, 8}, Qt::AlignRight);
    auto* pRefresh = new QPushButton(tr("Re&fresh"));
    pRefresh->setAccessibleName(tr("Refresh the lists of ports"));
    pRefresh->setToolTip(tr("Lists the ports again, after an adapter was plugged in"));
    Place(pRefresh, kRefresh, {192, 50, 46, 14});

    auto* pSwap = new QCheckBox(tr("S&wap the paddles (dit on the right)"));
    pSwap->setAccessibleName(tr("Swap the paddles"));
    Place(pSwap, kPaddleSwap, {70, 68, 168, 10});
    auto* pMode = new QComboBox;
    pMode->setAccessibleName(tr("Keyer mode"));
    // Entries are added in mode order because the list's index is stored as the mode itself.
    for (int mode = 0; mode <= S::kKeyerModeRange.nHigh; ++mode) {
        pMode->addItem(KeyerModeName(mode));
        pMode->setItemData(mode, tr(kModeTips[mode]), Qt::ToolTipRole);
    }
    Place(pMode, kKeyerMode, {70, 82, 80, 14});
    AddLabel(tr("Keyer m&ode:"), pMode, {7, 85, 58, 8}, Qt::AlignRight);
    QLineEdit* pWeight = AddEdit(kWeight, {70, 100, 30, 14});
    pWeight->setAccessibleName(tr("Weight in percent"));
    pWeight->setToolTip(tr("The share of a dit and its gap that sounds: 50 is even, more is "
                           "heavier; 25 to 75"));
    AddLabel(tr("W&eight (%):"), pWeight, {7, 103, 58, 8}, Qt::AlignRight);
    QLineEdit* pRatio = AddEdit(kRatio, {175, 100, 30, 14});
    pRatio->setAccessibleName(tr("Dah to dit ratio"));
    pRatio->setToolTip(tr("How many dits long a dah is: 3.0 is standard; 2.0 to 4.5"));
    AddLabel(tr("Dah:dit &ratio:"), pRatio, {108, 103, 62, 8}, Qt::AlignRight);

    auto* pReset = new QPushButton(tr("Reset to Defaults"));
    pReset->setAccessibleName(tr("Reset the keyer to its defaults"));
    Place(pReset, kReset, {144, 129, 94, 14});

    connect(pReset, &QPushButton::clicked, this, &CPropPageKey::OnReset);
    connect(pRefresh, &QPushButton::clicked, this, &CPropPageKey::Refresh);
    connect(m_pInputs, &QButtonGroup::idClicked, this, [this] {
        EnableFields();
        SetModified();
    });
    // activated comes from the user's choice, not from setCurrentIndex, so filling the list does
    // not count as picking a port. Picking the entry already shown does count.
    connect(pMidi, &QComboBox::activated, this, [this] {
        m_bMidiPortChosen = true;
        SetModified();
    });
    connect(pSerial, &QComboBox::activated, this, [this] {
        m_bSerialDeviceChosen = true;
        SetModified();
    });
    // Going to or from the straight key changes whether swap, weight and ratio apply.
    connect(pMode, &QComboBox::activated, this, [this] {
        EnableFields();
        SetModified();
    });
    connect(pSwap, &QCheckBox::clicked, this, [this] { SetModified(); });
}

// The mode indexes the table directly, so callers must pass one within kKeyerModeRange.
QString CPropPageKey::KeyerModeName(int mode) {
    return tr(kModeNames[mode]);
}

QComboBox* CPropPageKey::Combo(int id) const {
    return qobject_cast<QComboBox*>(Control(id));
}

QCheckBox* CPropPageKey::Check(int id) const {
    return qobject_cast<QCheckBox*>(Control(id));
}

// The group reports -1 while no button is checked, as before the first fill; that reads as the
// keyboard.
int CPropPageKey::CheckedInput() const {
    const int checked = m_pInputs->checkedId();
    return checked < 0 ? S::kKeyboardInput : checked;
}

// The ports are listed before UpdateData, which fills both lists from these members. Filled first,
// the lists would lack the machine's ports, and a stored one would be marked as not found.
void CPropPageKey::OnInitDialog() {
    m_midiPorts = CKeyPorts::MidiPortNames();
    m_serialDevices = CKeyPorts::SerialDevices();
    UpdateData(false);
}

// Say nothing was ever chosen and the list shows A first. If the new list is C, A, the member is
// still empty and C is shown; had A been picked, it would be read back here and stay selected.
void CPropPageKey::SetPorts(const QStringList& midiPorts, const QStringList& serialDevices) {
    m_midiPorts = midiPorts;
    m_serialDevices = serialDevices;
    // The choices shown so far are kept, but not a first entry shown only because nothing
    // was chosen; before the page is filled, the members are.
    if (m_bMidiPortChosen)
        m_strMidiPort = Combo(kMidiPort)->currentData().toString();
    if (m_bSerialDeviceChosen)
        m_strSerialDevice = Combo(kSerialDevice)->currentData().toString();
    FillPortList(kMidiPort, m_midiPorts, m_strMidiPort);
    FillPortList(kSerialDevice, m_serialDevices, m_strSerialDevice);
}

void CPropPageKey::Refresh() {
    SetPorts(CKeyPorts::MidiPortNames(), CKeyPorts::SerialDevices());
}

// Each entry carries the bare port name as its data, and that is what gets saved, so a label such
// as "X (not found)" never ends up in the settings. The chosen flag is set again from the name
// passed in: an empty name means no choice.
void CPropPageKey::FillPortList(int id, const QStringList& listed, const QString& chosen) {
    QComboBox* pCombo = Combo(id);
    pCombo->clear();
    for (const QString& name : listed)
        pCombo->addItem(name, name);
    // A port chosen before, unplugged now, is still the learner's choice.
    if (!chosen.isEmpty() && !listed.contains(chosen))
        pCombo->insertItem(0, tr("%1 (not found)").arg(chosen), chosen);
    // The placeholder has an empty name as its data, so saving while it is shown stores no port.
    if (pCombo->count() == 0)
        pCombo->addItem(tr("(none found)"), QString());
    // findData gives -1 when nothing was chosen and the list has ports; the maximum turns that
    // into the first entry.
    pCombo->setCurrentIndex(std::max(0, pCombo->findData(chosen)));
    (id == kMidiPort ? m_bMidiPortChosen : m_bSerialDeviceChosen) = !chosen.isEmpty();
}

// Works from what the controls show, not from the members, so it answers a click before anything
// is saved.
void CPropPageKey::EnableFields() {
    const int input = CheckedInput();
    Combo(kMidiPort)->setEnabled(input == S::kMidiInput);
    Combo(kSerialDevice)->setEnabled(input == S::kSerialInput);
    // A straight key's timing is the hand's own.
    const bool paddles = Combo(kKeyerMode)->currentIndex() != S::kStraightKeyer;
    for (int id : {int(kPaddleSwap), int(kWeight), int(kRatio)})
        Control(id)->setEnabled(paddles);
}

bool CPropPageKey::UpdateData(bool save) {
    const SNumberField kFields[] = {{kWeight, &m_nWeight, S::kKeyWeightRange}};
    if (!save) {
        ExchangeNumbers(kFields, false);
        Edit(kRatio)->setText(S::FormatDahDitRatio(m_dRatio));
        // A stored number outside the range has no button, and button() would return null for it,
        // so the keyboard stands in.
        const int input = S::kKeyInputRange.Contains(m_nInput) ? m_nInput : S::kKeyboardInput;
        m_pInputs->button(input)->setChecked(true);
        FillPortList(kMidiPort, m_midiPorts, m_strMidiPort);
        FillPortList(kSerialDevice, m_serialDevices, m_strSerialDevice);
        Check(kPaddleSwap)->setChecked(m_nPaddleSwap != 0);
        // A mode out of range is shown as iambic B, the mode OnReset also sets; saving then stores
        // that one.
        Combo(kKeyerMode)
            ->setCurrentIndex(S::kKeyerModeRange.Contains(m_nKeyerMode) ? m_nKeyerMode
                                                                        : S::kIambicBKeyer);
        EnableFields();
        return true;
    }
    // A straight key's fields are off: what they hold is neither checked nor kept.
    const bool paddles = Combo(kKeyerMode)->currentIndex() != S::kStraightKeyer;
    // With a straight key, a weight field reading "abc" does not stop the save, and m_nWeight
    // keeps its earlier value. Otherwise a refused weight or ratio returns before the input,
    // ports, swap and mode are stored.
    if (paddles && (!ExchangeNumbers(kFields, true) || !ExchangeRatio()))
        return false;
    m_nInput = CheckedInput();
    // Takes the entry on show, picked or not: once the page is saved, a port that was only first
    // of its list is the stored one.
    m_strMidiPort = Combo(kMidiPort)->currentData().toString();
    m_strSerialDevice = Combo(kSerialDevice)->currentData().toString();
    m_nPaddleSwap = Check(kPaddleSwap)->isChecked() ? 1 : 0;
    m_nKeyerMode = Combo(kKeyerMode)->currentIndex();
    return true;
}

bool CPropPageKey::ExchangeRatio() {
    // The ratio is a fraction and so has its own exchange beside the whole-number fields. It is
    // parsed into a local, so a refused text leaves m_dRatio alone.
    double ratio = 0;
    if (!S::ParseDahDitRatio(Edit(kRatio)->text(), ratio)) {
        RefuseField(kRatio, tr("Please enter a number between %1 and %2.")
                                .arg(S::FormatDahDitRatio(S::kMinDahDitRatio),
                                     S::FormatDahDitRatio(S::kMaxDahDitRatio)));
        return false;
    }
    m_dRatio = ratio;
    return true;
}

// UpdateData(false) refills every control from the members, so choices not saved yet are read into
// them first. Without that, a learner who had just clicked Serial port would see the reset jump
// back to the stored input.
void CPropPageKey::OnReset() {
    // Whatever is shown for the input and the ports is kept, as it is.
    m_nInput = CheckedInput();
    m_strMidiPort = Combo(kMidiPort)->currentData().toString();
    m_strSerialDevice = Combo(kSerialDevice)->currentData().toString();
    m_nPaddleSwap = Check(kPaddleSwap)->isChecked() ? 1 : 0;
    // Leaving the straight key also makes swap, weight and ratio editable again, through the
    // EnableFields call in UpdateData.
    m_nKeyerMode = S::kIambicBKeyer;
    m_nWeight = S::kDefaultKeyWeight;
    m_dRatio = S::kDefaultDahDitRatio;
    UpdateData(false);
    // Filling the controls from code sends none of the user signals connected above, so the change
    // is reported here.
    SetModified();
}
