/*
 * Builds a small dialog of fixed size entirely in its constructor, with icon, text and OK button
 * in one row.
 */
#include "app/AboutDlg.h"

#include "app/common/Resources.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CAboutDlg::CAboutDlg(QWidget* pParent) : QDialog(pParent) {
    // Comes first because the icon below is read from a ":/res/" path.
    LoadQuillonResources();
    setObjectName("AboutDlg100");
    setWindowTitle(tr("About Quillon"));
    auto* pIcon = new QLabel(this);
    pIcon->setPixmap(QIcon(":/res/quillon.png").pixmap(32, 32));
    auto* pText = new QLabel(tr("Quillon Version 1.0"), this);
    pText->setObjectName("VersionText");
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    pButtons->button(QDialogButtonBox::Ok)->setDefault(true);
    connect(pButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* pRow = new QHBoxLayout;
    pRow->addWidget(pIcon);
    pRow->addSpacing(12);
    pRow->addWidget(pText, 1);
    pRow->addWidget(pButtons, 0, Qt::AlignTop);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pRow);
    // Measured last, once the layout holds its widgets; a hint of 300 by 100 gives 360 by 100.
    setFixedSize(sizeHint().expandedTo(QSize(360, 90)));
}
