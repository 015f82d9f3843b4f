#include "app/QuillonView.h"

#include "app/CommandIds.h"
#include "app/QuillonDoc.h"
#include "model/AnsiCodePage.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

CQuillonView::CQuillonView(CQuillonDoc& document, QWidget* pParent)
    : QWidget(pParent), m_document(document), m_pCodeBox(new QPlainTextEdit(this)),
      m_pTextBox(new QPlainTextEdit(this)) {
    m_pCodeBox->setObjectName("CodeBox1001");
    m_pTextBox->setObjectName("TextBox1002");
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pTextBox, 1);
    pLayout->addWidget(m_pCodeBox, 1);
    for (QPlainTextEdit* pBox : {m_pCodeBox, m_pTextBox})
        connect(pBox, &QPlainTextEdit::textChanged, this,
                [this] { m_document.SetModifiedFlag(true); });
}

void CQuillonView::OnInitialUpdate() { m_document.SetView(this); }

SExercise CQuillonView::GetExercise() {
    m_strText = CAnsiCodePage::FromUnicode(m_pTextBox->toPlainText().replace("\n", "\r\n"));
    m_strCode = CAnsiCodePage::FromUnicode(m_pCodeBox->toPlainText().replace("\n", "\r\n"));
    return {m_strText, m_strCode};
}

void CQuillonView::SetExercise(const SExercise& exercise) {
    m_strText = exercise.strText;
    m_strCode = exercise.strCode;
    // Showing the texts is not an edit of the learner's.
    const bool modified = m_document.IsModified();
    m_pTextBox->setPlainText(CAnsiCodePage::ToUnicode(m_strText).replace("\r\n", "\n"));
    m_pCodeBox->setPlainText(CAnsiCodePage::ToUnicode(m_strCode).replace("\r\n", "\n"));
    m_document.SetModifiedFlag(modified);
}

QPlainTextEdit* CQuillonView::FocusedBox() const {
    if (m_pTextBox->hasFocus())
        return m_pTextBox;
    if (m_pCodeBox->hasFocus())
        return m_pCodeBox;
    return nullptr;
}

bool CQuillonView::OnCommand(int id) {
    using namespace QuillonCommand;
    QPlainTextEdit* pBox = FocusedBox();
    if (!pBox)
        return false;
    switch (id) {
    case kEditUndo: pBox->undo(); return true;
    case kEditCut: pBox->cut(); return true;
    case kEditCopy: pBox->copy(); return true;
    case kEditPaste: pBox->paste(); return true;
    default: return false;
    }
}

bool CQuillonView::OnUpdateCommand(int id, SCommandState& state) {
    using namespace QuillonCommand;
    if (id != kEditUndo && id != kEditCut && id != kEditCopy && id != kEditPaste)
        return false;
    QPlainTextEdit* pBox = FocusedBox();
    state.bEnabled = pBox != nullptr;
    if (pBox && (id == kEditCut || id == kEditCopy))
        state.bEnabled = pBox->textCursor().hasSelection();
    if (pBox && id == kEditUndo)
        state.bEnabled = pBox->document()->isUndoAvailable();
    return true;
}
