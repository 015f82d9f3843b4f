/*
 * Gives the configuration pages their common machinery: placing controls in dialog units, finding
 * them by id, checking number fields and tracking changes. A page registers its controls while it
 * is built, and the later exchange looks them up by the same ids. A failed check shows its message
 * and remembers the field, so that the focus can return there once the page is on view. Changes to
 * the modified mark are signalled to whoever holds the page.
 */
#include "app/document/PropertyPage.h"

#include "app/common/DataExchange.h"
#include "app/document/QuillonDoc.h"
#include "controls/DialogUnits.h"

#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>

// The font must be set before the first conversion, since Place measures every control with this
// same copy.
CPropertyPage::CPropertyPage(const QString& title, int widthDu, int heightDu) : m_strTitle(title) {
    // The pages use the form's font, so that their dialog units are the form's.
    m_pageFont = font();
    m_pageFont.setPointSize(8);
    setFont(m_pageFont);
    setFixedSize(CDialogUnits::ToPixels({0, 0, widthDu, heightDu}, m_pageFont).size());
}

bool CPropertyPage::OnKillActive() {
    return UpdateData(true);
}

// Signals only a real change, so typing ten characters into a field sends one signal.
void CPropertyPage::SetModified(bool modified) {
    if (m_bModified == modified)
        return;
    m_bModified = modified;
    emit ModifiedChanged();
}

// Does nothing when the last check passed or the field no longer exists.
void CPropertyPage::FocusFailedField() {
    if (m_pFailedField) {
        m_pFailedField->setFocus();
        m_pFailedField->selectAll();
    }
}

// The page becomes the control's parent and so its owner. An id of 0 leaves the control out of the
// table, so Control cannot find it; a repeated id replaces the earlier entry.
QWidget* CPropertyPage::Place(QWidget* pControl, int id, const QRect& units) {
    pControl->setParent(this);
    pControl->setGeometry(CDialogUnits::ToPixels(units, m_pageFont));
    if (id != 0) {
        pControl->setObjectName(QStringLiteral("Control%1").arg(id));
        m_controls.insert(id, pControl);
    }
    return pControl;
}

QLabel* CPropertyPage::AddText(const QString& text, const QRect& units, Qt::Alignment alignment) {
    return AddLabel(text, nullptr, units, alignment);
}

QLabel* CPropertyPage::AddLabel(const QString& text, QWidget* pBuddy, const QRect& units,
                                Qt::Alignment alignment) {
    auto* pLabel = new QLabel(text, this);
    pLabel->setAlignment(alignment | Qt::AlignVCenter);
    Place(pLabel, 0, units);
    if (pBuddy)
        pLabel->setBuddy(pBuddy);
    // The layout was drawn for a narrower font: a text that does not fit grows away from
    // its aligned side rather than being cut.
    const int missing = pLabel->sizeHint().width() - pLabel->width();
    // A right-aligned label 60 pixels wide whose text needs 75 moves its left edge 15 pixels to
    // the left and keeps its right edge beside the field. Other alignments grow to the right.
    if (missing > 0) {
        QRect grown = pLabel->geometry();
        if (alignment & Qt::AlignRight)
            grown.setLeft(grown.left() - missing);
        else
            grown.setRight(grown.right() + missing);
        pLabel->setGeometry(grown);
    }
    return pLabel;
}

// Works from the final geometry, so it must run after all controls are placed. A label that
// already has a buddy is left alone.
void CPropertyPage::TieLabelsToFields() {
    const auto isField = [](QWidget* pWidget) {
        return qobject_cast<QLineEdit*>(pWidget) || qobject_cast<QComboBox*>(pWidget) ||
               qobject_cast<QAbstractSpinBox*>(pWidget) || qobject_cast<QAbstractSlider*>(pWidget);
    };
    // Direct children only, so the line edit inside a spin box or an editable combo box is not
    // taken for a field of its own.
    const QList<QWidget*> children = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QLabel* pLabel : findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (pLabel->buddy() || !pLabel->text().trimmed().endsWith(u':'))
            continue;
        const QRect label = pLabel->geometry();
        QWidget* pNearest = nullptr;
        for (QWidget* pField : children) {
            const QRect field = pField->geometry();
            const bool onRow =
                field.top() <= label.center().y() && label.center().y() <= field.bottom();
            // Keeps the leftmost field on the row: with a caption at 15 and fields at 72 and 178,
            // the one at 72 wins.
            if (!isField(pField) || !onRow || field.left() < label.left() ||
                (pNearest && pNearest->geometry().left() <= field.left()))
                continue;
            pNearest = pField;
        }
        if (pNearest)
            pLabel->setBuddy(pNearest);
    }
}

QLineEdit* CPropertyPage::AddEdit(int id, const QRect& units) {
    auto* pEdit = new QLineEdit(this);
    Place(pEdit, id, units);
    // textEdited is not sent for setText, so loading the members into the fields leaves the mark
    // alone.
    connect(pEdit, &QLineEdit::textEdited, this, [this] { SetModified(); });
    return pEdit;
}

// Null for an unknown id or another kind of control. The exchange below uses the result unchecked,
// so its ids must come from AddEdit.
QLineEdit* CPropertyPage::Edit(int id) const {
    return qobject_cast<QLineEdit*>(Control(id));
}

bool CPropertyPage::ExchangeIntInRange(int id, int& value, const SNumberField& field) {
    // Noted before the check and cleared once it passes, so after a refusal it still names the
    // field.
    m_pFailedField = Edit(id);
    const CDataExchange::SIntField spec{field.range.nLow, field.range.nHigh,
                                        field.pszOff ? tr(field.pszOff) : QString(),
                                        field.bZeroIsNone};
    const bool ok = CDataExchange::ExchangeIntInRange(
        Edit(id), value, spec, [this](const QString& text) { ShowMessage(text); });
    if (ok)
        m_pFailedField = nullptr;
    return ok;
}

// Saving is not undone on failure: fields before the refused one have already changed their
// members.
bool CPropertyPage::ExchangeNumbers(std::span<const SNumberField> fields, bool save) {
    for (const SNumberField& field : fields) {
        if (!save) {
            Edit(field.nId)->setText(QString::number(*field.pValue));
            continue;
        }
        if (!ExchangeIntInRange(field.nId, *field.pValue, field))
            return false;
    }
    return true;
}

// The message box blocks until it is closed, so the focus is set after it.
void CPropertyPage::RefuseField(int id, const QString& message) {
    m_pFailedField = Edit(id);
    ShowMessage(message);
    FocusFailedField();
}

void CPropertyPage::ShowMessage(const QString& text) {
    QMessageBox::warning(window(), CQuillonDoc::AppName(), text);
}
