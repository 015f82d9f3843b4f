/*
 * Asks what a drill holds and turns the answer into a list of items when OK is pressed. The radio
 * button chosen decides which field is enabled and which one accept reads. The items are built
 * only in accept, so Items() is meaningful once the dialog was accepted, while the other getters
 * read their controls at the time of the call.
 */
#include "app/form/DrillAudioDlg.h"

#include "export/DrillAudioSource.h"
#include "model/DrillItems.h"
#include "model/KochCourse.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

// The dialog is the parent of each control and deletes it. Qt's default tab order follows
// creation, which here follows the order of the members in the class, so reordering them changes
// how Tab moves.
CDrillAudioDlg::CDrillAudioDlg(QWidget* pParent)
    : QDialog(pParent), m_pLessonChoice(new QRadioButton(tr("Koch &lesson:"), this)),
      m_pLesson(new QSpinBox(this)), m_pItemsChoice(new QRadioButton(tr("&Items:"), this)),
      m_pItems(new QLineEdit(this)), m_pRepeat(new QSpinBox(this)), m_pPause(new QSpinBox(this)),
      m_pAnswer(new QComboBox(this)), m_pError(new QLabel(this)) {
    setWindowTitle(tr("Export Drill Audio"));
    m_pLesson->setRange(1, CKochCourse::kLessonCount);
    m_pLesson->setValue(10);
    m_pItems->setPlaceholderText(tr("Words, calls or characters, separated by blanks"));
    m_pRepeat->setRange(SDrillAudioOptions::kRepeatRange.nMin,
                        SDrillAudioOptions::kRepeatRange.nMax);
    m_pRepeat->setValue(1);
    // The range goes before the value: a spin box clamps to its current range, 0 to 99 until it is
    // set, and would cut a larger default.
    m_pPause->setRange(SDrillAudioOptions::kPauseMsRange.nMin,
                       SDrillAudioOptions::kPauseMsRange.nMax);
    m_pPause->setSingleStep(100);
    m_pPause->setSuffix(tr(" ms"));
    m_pPause->setValue(SDrillAudioOptions::kDefaultPauseMs);
    // The order matters, because Speech() takes index 0 as spoken.
    m_pAnswer->addItem(tr("Spoken"));
    m_pAnswer->addItem(tr("None (the code alone)"));
    m_pError->setWordWrap(true);
    m_pError->hide();

    m_pLessonChoice->setAccessibleName(tr("Koch lesson"));
    m_pLesson->setAccessibleName(tr("Lesson number"));
    m_pItemsChoice->setAccessibleName(tr("Items"));
    m_pItems->setAccessibleName(tr("Items to drill"));
    m_pRepeat->setAccessibleName(tr("Code again after the answer"));
    m_pPause->setAccessibleName(tr("Pause around the answer"));
    m_pAnswer->setAccessibleName(tr("Answer"));
    m_pError->setAccessibleName(tr("Why the items cannot be drilled"));

    auto* pForm = new QFormLayout;
    // Both radio buttons have the dialog as parent, which makes them exclusive: checking one
    // clears the other.
    pForm->addRow(m_pLessonChoice, m_pLesson);
    pForm->addRow(m_pItemsChoice, m_pItems);
    pForm->addRow(QString(), m_pError);
    auto* pRepeatLabel = new QLabel(tr("Code &again:"), this);
    pRepeatLabel->setBuddy(m_pRepeat);
    pForm->addRow(pRepeatLabel, m_pRepeat);
    auto* pPauseLabel = new QLabel(tr("&Pause:"), this);
    pPauseLabel->setBuddy(m_pPause);
    pForm->addRow(pPauseLabel, m_pPause);
    auto* pAnswerLabel = new QLabel(tr("A&nswer:"), this);
    pAnswerLabel->setBuddy(m_pAnswer);
    pForm->addRow(pAnswerLabel, m_pAnswer);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    pButtons->button(QDialogButtonBox::Ok)->setAccessibleName(tr("OK"));
    pButtons->button(QDialogButtonBox::Cancel)->setAccessibleName(tr("Cancel"));
    connect(pButtons, &QDialogButtonBox::accepted, this, &CDrillAudioDlg::accept);
    connect(pButtons, &QDialogButtonBox::rejected, this, &CDrillAudioDlg::reject);
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pForm);
    pLayout->addWidget(pButtons);

    // Checked before the connection exists, so no slot runs and ShowChoice is called by hand for
    // the first state. Watching one button is enough, as toggled fires both when it is checked and
    // when it is cleared.
    m_pLessonChoice->setChecked(true);
    connect(m_pLessonChoice, &QRadioButton::toggled, this, &CDrillAudioDlg::ShowChoice);
    ShowChoice();
}

void CDrillAudioDlg::ShowChoice() {
    const bool lesson = m_pLessonChoice->isChecked();
    m_pLesson->setEnabled(lesson);
    m_pItems->setEnabled(!lesson);
    if (!lesson)
        m_pItems->setFocus();
}

int CDrillAudioDlg::Repeat() const {
    return m_pRepeat->value();
}

int CDrillAudioDlg::PauseMs() const {
    return m_pPause->value();
}

bool CDrillAudioDlg::Speech() const {
    return m_pAnswer->currentIndex() == 0;
}

// Replaces the plain closing on OK: m_items is filled first, and typed items that do not parse
// keep the dialog open with the focus back in their field.
void CDrillAudioDlg::accept() {
    if (m_pLessonChoice->isChecked()) {
        m_items = CDrillItems::FromCharacters(CKochCourse().Characters(m_pLesson->value()));
    } else {
        std::string error;
        if (!CDrillItems::FromText(m_pItems->text().toStdString(), m_items, error)) {
            m_pError->setText(tr("These cannot be drilled: %1").arg(QString::fromStdString(error)));
            m_pError->show();
            m_pItems->setFocus();
            return;
        }
    }
    // Ends exec() with Accepted, so a caller that tests for it reads Items() only after one of the
    // branches has set them.
    QDialog::accept();
}
