#pragma once

#include <QDialog>

// "About Quillon": the main icon, the version and an OK button; OK and Escape close it.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* pParent = nullptr);
};
