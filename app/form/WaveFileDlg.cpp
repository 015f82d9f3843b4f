/*
 * Lays out a fixed-size dialog in dialog units and carries its values between the public members
 * and the controls. The caller sets m_strFileName, m_strFolder and m_bRemember beforehand; the
 * first show copies them to the controls, and OK copies the controls back before it closes the
 * dialog. Browsing also reads the controls into the members, so after a browse followed by Cancel
 * the members may differ from what the caller set.
 */
#include "app/form/WaveFileDlg.h"

#include "app/common/FileChooser.h"
#include "app/common/Resources.h"
#include "controls/DialogUnits.h"
#include "controls/SXButton.h"
#include "settings/QuillonSettings.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

CWaveFileDlg::CWaveFileDlg(CQuillonSettings& settings, IFileChooser& fileChooser, QWidget* pParent)
    : QDialog(pParent), m_settings(settings), m_fileChooser(fileChooser) {
    LoadQuillonResources();
    setObjectName("WaveFileDlg163");
    setWindowTitle(tr("Save Wave File As:"));
    // The font is settled before any control is placed, since ToPixels works out each position and
    // the final dialog size from it.
    m_font = font();
    m_font.setPointSize(8);
    setFont(m_font);
    const auto label = [&](const QString& text, QRect units, Qt::Alignment align = Qt::AlignLeft) {
        auto* pLabel = new QLabel(text, this);
        pLabel->setAlignment(align | Qt::AlignVCenter);
        pLabel->setGeometry(CDialogUnits::ToPixels(units, m_font));
        return pLabel;
    };
    label(tr("File Name:"), {22, 13, 34, 8});
    m_editFileName =
        static_cast<QLineEdit*>(Place(new QLineEdit(this), kFileName, {19, 26, 254, 14}));
    label(tr("Folder Name:"), {18, 55, 43, 8});
    m_editFolder = static_cast<QLineEdit*>(Place(new QLineEdit(this), kFolder, {19, 68, 254, 14}));
    m_btnBrowse = static_cast<CSXButton*>(
        Place(new CSXButton(tr("Browse for Folder Location"), this), kBrowse, {160, 47, 113, 14}));
    // Not an automatic default button, so Enter in one of the boxes goes to OK.
    m_btnBrowse->setAutoDefault(false);
    connect(m_btnBrowse, &QPushButton::clicked, this, &CWaveFileDlg::OnBrowse);
    label(tr("Output Audio Format is: PCM 44.100 kHz, 16 Bit, Mono"), {91, 94, 182, 8},
          Qt::AlignRight);
    m_checkRemember = static_cast<QCheckBox*>(
        Place(new QCheckBox(tr("Remember these Settings and don't ask again please"), this),
              kRemember, {7, 120, 183, 10}));
    auto* pOk =
        static_cast<QPushButton*>(Place(new QPushButton(tr("OK"), this), 1, {193, 116, 50, 14}));
    pOk->setDefault(true);
    connect(pOk, &QPushButton::clicked, this, &CWaveFileDlg::accept);
    auto* pCancel = static_cast<QPushButton*>(
        Place(new QPushButton(tr("Cancel"), this), 2, {246, 116, 50, 14}));
    pCancel->setAutoDefault(false);
    connect(pCancel, &QPushButton::clicked, this, &CWaveFileDlg::reject);
    setFixedSize(CDialogUnits::ToPixels({0, 0, kWidthDu, kHeightDu}, m_font).size());
}

CWaveFileDlg::~CWaveFileDlg() = default;

// Returns the same pointer it was given, which is why the callers may cast it back to the
// control's own class. The id serves as the key for Control() and in the object name: 1089 gives
// "Control1089".
QWidget* CWaveFileDlg::Place(QWidget* pControl, int id, const QRect& units) {
    pControl->setGeometry(CDialogUnits::ToPixels(units, m_font));
    pControl->setObjectName(QStringLiteral("Control%1").arg(id));
    m_controls.insert(id, pControl);
    return pControl;
}

void CWaveFileDlg::UpdateData(bool save) {
    if (save) {
        m_strFileName = m_editFileName->text();
        m_strFolder = m_editFolder->text();
        m_bRemember = m_checkRemember->isChecked() ? 1 : 0;
        return;
    }
    m_editFileName->setText(m_strFileName);
    m_editFolder->setText(m_strFolder);
    m_checkRemember->setChecked(m_bRemember != 0);
}

// Only the first show fills the controls; a dialog hidden and shown again keeps what they hold.
void CWaveFileDlg::showEvent(QShowEvent* pEvent) {
    if (!m_bInitialised)
        OnInitDialog();
    QDialog::showEvent(pEvent);
}

void CWaveFileDlg::OnInitDialog() {
    m_bInitialised = true;
    UpdateData(false);
    m_btnBrowse->SetIcon(QIcon(":/res/icon-134.png"), {16, 16}, 5);
}

// The members are filled before the base class ends the dialog, so a caller finds the new values
// as soon as it returns.
void CWaveFileDlg::accept() {
    UpdateData(true);
    QDialog::accept();
}

void CWaveFileDlg::OnBrowse() {
    // What was typed into the boxes so far stays there when the folder comes back.
    UpdateData(true);
    const QString folder = m_fileChooser.GetExistingDirectory(
        this, tr("Select a Folder..."), IFileChooser::StartFolder({m_strFolder}));
    // An empty folder means that none was chosen: the boxes and the stored path stay as they are.
    if (folder.isEmpty())
        return;
    // Kept at once, whether or not the dialog is confirmed.
    m_settings.SetWaveFilePath(folder);
    m_strFolder = folder;
    UpdateData(false);
}
