#pragma once

#include "app/document/PropertyPage.h"

#include <QString>
#include <QStringList>

class QButtonGroup;
class QCheckBox;
class QComboBox;

// The "Key" page of the configuration sheet: what sending practice is keyed with (the
// keyboard, a MIDI adapter or a serial port, and which), paddle swap, and the keyer: its
// mode, weight and dah:dit ratio. The lists of ports are made when the sheet opens and
// again on Refresh; a chosen port that is not there now stays on its list, marked.
class CPropPageKey : public CPropertyPage {
    Q_OBJECT
public:
    enum EControl {
        kKeyboard = 1301,
        kMidi = 1302,
        kSerial = 1303,
        kMidiPort = 1304,
        kSerialDevice = 1305,
        kRefresh = 1306,
        kPaddleSwap = 1307,
        kKeyerMode = 1308,
        kWeight = 1309,
        kRatio = 1310,
        kReset = 1311
    };
    static constexpr int kWidthDu = 245;
    static constexpr int kHeightDu = 150;

    CPropPageKey();

    // Lists the machine's ports, then fills the controls.
    void OnInitDialog() override;
    bool UpdateData(bool save) override;
    // The keyer's defaults; the input, its ports and the swap are the learner's hardware and
    // stay as they are.
    void OnReset() override;
    // The ports to offer, as listed (the machine's, or a test's); the choices shown are
    // kept, on their lists still when they are not among those listed.
    void SetPorts(const QStringList& midiPorts, const QStringList& serialDevices);
    // The keyer mode's name as the page lists it.
    static QString KeyerModeName(int mode);

    int m_nInput = 0;
    QString m_strMidiPort;
    QString m_strSerialDevice;
    int m_nPaddleSwap = 0;
    int m_nKeyerMode = 2;
    int m_nWeight = 50;
    double m_dRatio = 3.0;

private:
    void Refresh();
    void FillPortList(int id, const QStringList& listed, const QString& chosen);
    bool ExchangeRatio();
    void EnableFields();
    int CheckedInput() const;
    QComboBox* Combo(int id) const;
    QCheckBox* Check(int id) const;

    QButtonGroup* m_pInputs = nullptr;
    QStringList m_midiPorts;
    QStringList m_serialDevices;
    // A port was stored or picked, rather than shown first of its list.
    bool m_bMidiPortChosen = false;
    bool m_bSerialDeviceChosen = false;
};
