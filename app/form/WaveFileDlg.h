#pragma once

#include <QDialog>
#include <QHash>
#include <QString>

class CQuillonSettings;
class CSXButton;
class IFileChooser;
class QCheckBox;
class QLineEdit;

// "Save Wave File As:": the name and folder of a session recording, a folder browser,
// and the choice to use them from now on without asking. OK takes what the boxes hold
// as it is, empty or not.
class CWaveFileDlg : public QDialog {
    Q_OBJECT
public:
    enum EControl {
        kFileName = 1089,
        kFolder = 1090,
        kBrowse = 1091,
        kRemember = 1092,
    };
    static constexpr int kWidthDu = 303;
    static constexpr int kHeightDu = 137;

    // The folder browser is the chooser's.
    CWaveFileDlg(CQuillonSettings& settings, IFileChooser& fileChooser, QWidget* pParent = nullptr);
    ~CWaveFileDlg() override;

    // Members to the controls, or the controls to the members (save).
    void UpdateData(bool save);
    void OnInitDialog();
    void OnBrowse();
    void accept() override;

    QWidget* Control(int id) const { return m_controls.value(id); }

    QString m_strFileName;
    QString m_strFolder;
    int m_bRemember = 0;

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QWidget* Place(QWidget* pControl, int id, const QRect& units);

    CQuillonSettings& m_settings;
    IFileChooser& m_fileChooser;
    QHash<int, QWidget*> m_controls;
    QFont m_font;
    CSXButton* m_btnBrowse = nullptr;
    QLineEdit* m_editFileName = nullptr;
    QLineEdit* m_editFolder = nullptr;
    QCheckBox* m_checkRemember = nullptr;
    bool m_bInitialised = false;
};
