/*
 * Moves the exercise between the form's 8-bit strings and the two text boxes, translates text to
 * code and back, and serves the boxes' edit commands and context menu. A translation pulls the
 * controls into the strings with UpdateData(true), changes one string, pushes it out with
 * UpdateData(false) and then formats the box. The edit commands go to the widget CEditFocus names,
 * so the context menu focuses the clicked box before it opens.
 */
#include "app/form/ExerciseBoxes.h"

#include "app/common/CommandIds.h"
#include "app/common/CommandTarget.h"
#include "app/common/FormGlobals.h"
#include "app/common/FormHost.h"
#include "app/document/QuillonDoc.h"
#include "app/form/Listening.h"
#include "app/form/QuillonView.h"
#include "app/form/StatusProgress.h"
#include "controls/ProgressCtrlST.h"
#include "model/AnsiCodePage.h"
#include "model/CodeNotation.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTextEdit>
#include <type_traits>

namespace {

using namespace QuillonCommand;
using enum CQuillonView::EControl;

// The edit commands on a text box or a number field, which answer to the same calls.
template <typename TEdit> void ApplyEditCommand(TEdit* pEdit, int id) {
    switch (id) {
    case kEditUndo:
        pEdit->undo();
        break;
    case kEditCut:
        pEdit->cut();
        break;
    case kEditCopy:
        pEdit->copy();
        break;
    case kEditPaste:
        pEdit->paste();
        break;
    case kSelectAll:
        pEdit->selectAll();
        // QLineEdit has no ensureCursorVisible, so the call must not be compiled for it; a plain
        // if would break that instantiation.
        if constexpr (std::is_same_v<TEdit, QTextEdit>)
            pEdit->ensureCursorVisible();
        break;
    default:
        break;
    }
}

} // namespace

CExerciseBoxes::CExerciseBoxes(CQuillonView& form, CQuillonDoc& document, IFormHost& host,
                               CListening& listening)
    : m_form(form), m_document(document), m_host(host), m_listening(listening) {}

// "A\r\nB" comes out as "A\nB"; a line feed without a carriage return stays as it is.
QString CExerciseBoxes::FromAnsi(const std::string& text) {
    return CAnsiCodePage::ToUnicode(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

// Qt's paragraph and line separators are first made line feeds, then each line feed becomes CR LF.
// The text must hold bare line feeds: one that already had CR LF would end up with CR CR LF.
std::string CExerciseBoxes::ToAnsi(const QString& text) {
    QString lines = text;
    lines.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
    return CAnsiCodePage::FromUnicode(lines.replace(u'\n', QStringLiteral("\r\n")));
}

// More than a getter: the form's two strings are overwritten with what the boxes hold now.
SExercise CExerciseBoxes::GetExercise() {
    m_form.m_strText = ToAnsi(m_form.m_editText->toPlainText());
    m_form.m_strCode = ToAnsi(m_form.m_editCode->toPlainText());
    return {m_form.m_strText, m_form.m_strCode};
}

void CExerciseBoxes::SetExercise(const SExercise& exercise) {
    m_form.m_strText = exercise.strText;
    m_form.m_strCode = exercise.strCode;
    const bool modified = m_document.IsModified();
    {
        // Holds back textChanged, which the handler from MarkEditsModified would take for a user's
        // edit. The blockers end with this scope, so later typing is noticed again.
        const QSignalBlocker textBlocker(m_form.m_editText), codeBlocker(m_form.m_editCode);
        m_form.m_editText->setPlainText(FromAnsi(m_form.m_strText));
        m_form.m_editCode->setPlainText(FromAnsi(m_form.m_strCode));
    }
    m_document.SetModifiedFlag(modified);
    // The clock tells how long the opened exercise takes, unless it counts a playback.
    if (m_form.m_bInitialised && !m_form.IsPlaying())
        m_listening.ShowEstimate();
}

bool CExerciseBoxes::FilterEvent(QObject* pWatched, QEvent* pEvent) {
    // A letter typed with Alt is a command key, never text: a key that is not (or not
    // now) any control's stays out of the boxes.
    if (pEvent->type() == QEvent::KeyPress &&
        (pWatched == m_form.m_editText || pWatched == m_form.m_editCode)) {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        // Alt together with Ctrl is let through, because AltGr arrives that way on Windows and
        // types real characters.
        if ((pKey->modifiers() & Qt::AltModifier) && !(pKey->modifiers() & Qt::ControlModifier) &&
            !pKey->text().isEmpty() && pKey->text().front().isPrint())
            return true;
    }
    // A text edit gets these requests at its viewport, so the parent widget is the box itself. The
    // event is taken even for a keyboard request, so Qt's own menu does not appear.
    if (pEvent->type() == QEvent::ContextMenu &&
        (pWatched == m_form.m_editText->viewport() || pWatched == m_form.m_editCode->viewport())) {
        auto* pMenuEvent = static_cast<QContextMenuEvent*>(pEvent);
        const QPoint point = pMenuEvent->globalPos();
        m_form.OnContextMenu(static_cast<QWidget*>(pWatched)->parentWidget(),
                             pMenuEvent->reason() == QContextMenuEvent::Mouse ? &point : nullptr);
        return true;
    }
    return false;
}

// Asks for the same target as EditCommand, so the answer fits the widget a command would reach.
bool CExerciseBoxes::CanEdit() const {
    QWidget* pFocus = m_editFocus.Target();
    return qobject_cast<QTextEdit*>(pFocus) || qobject_cast<QLineEdit*>(pFocus);
}

void CExerciseBoxes::OnContextMenu(QWidget* pWindow, const QPoint* pScreenPoint) {
    if (!pScreenPoint)
        return;
    QTextEdit* pBox = nullptr;
    // The boxes are compared in screen coordinates, as the point is given in them. A point outside
    // both opens no menu.
    for (QTextEdit* pCandidate : {m_form.m_editText, m_form.m_editCode}) {
        const QRect screenRect(pCandidate->mapToGlobal(QPoint(0, 0)), pCandidate->size());
        if (screenRect.contains(*pScreenPoint))
            pBox = pCandidate;
    }
    if (!pBox)
        return;
    (void)pWindow;
    // The edit commands act on the focused box: the one clicked.
    pBox->setFocus(Qt::MouseFocusReason);
    QMenu menu(m_form.window());
    menu.setObjectName("ContextMenu133");
    // A row without text is a separator; QMenu by default hides those at either end.
    // QT_TRANSLATE_NOOP only marks the strings for translation, and tr() below looks them up in
    // the same context. What follows the tab is shown as the shortcut.
    const std::pair<int, const char*> kItems[] = {
        {0, nullptr},
        {kEditUndo, QT_TRANSLATE_NOOP("CExerciseBoxes", "&Undo\tCtrl+Z")},
        {0, nullptr},
        {kEditCut, QT_TRANSLATE_NOOP("CExerciseBoxes", "Cu&t\tCtrl+X")},
        {kEditCopy, QT_TRANSLATE_NOOP("CExerciseBoxes", "&Copy\tCtrl+C")},
        {kEditPaste, QT_TRANSLATE_NOOP("CExerciseBoxes", "&Paste\tCtrl+V")},
        {0, nullptr},
        {kSelectAll, QT_TRANSLATE_NOOP("CExerciseBoxes", "Select A&ll\tCtrl+A")},
        {0, nullptr}};
    for (const auto& [id, text] : kItems) {
        if (!text) {
            menu.addSeparator();
            continue;
        }
        QAction* pAction = menu.addAction(tr(text));
        const int command = id;
        SCommandState state;
        // Asked after the focus has moved, since whether editing is possible depends on the
        // focused widget.
        m_form.OnUpdateCommand(command, state);
        pAction->setEnabled(state.bEnabled);
        QObject::connect(pAction, &QAction::triggered, &m_form,
                         [this, command] { m_host.RouteCommand(command); });
    }
    // Returns only when the menu has closed, so the menu and its actions can live on the stack.
    menu.exec(*pScreenPoint);
}

void CExerciseBoxes::OnTextToMorse() {
    if (!m_form.UpdateData(true))
        return;
    // Reads the controls again and reformats the text before it is translated.
    RefreshTextBox();
    g_pStatusProgress = StartStatusProgress(m_host, m_form.m_strText.size());
    // Every character is written as its own notation would be; the setting is read once
    // for the text rather than once for each of its characters.
    m_form.m_strCode = m_document.TranslateText(m_form.m_strText);
    m_form.UpdateData(false);
    // Formats what the box shows, so the new code has to be pushed out first. It also sets the
    // progress started above back to zero.
    RefreshCodeBox();
    m_listening.ShowCompletionTime();
}

void CExerciseBoxes::OnMorseToText() {
    if (!m_form.UpdateData(true))
        return;
    m_form.m_strText = CCodeNotation::CodeToText(std::string(m_form.m_strCode));
    // Needed before RefreshTextBox, which begins by reading the controls: without it the box's old
    // text would overwrite the translation.
    m_form.UpdateData(false);
    RefreshTextBox();
}

void CExerciseBoxes::RefreshTextBox() {
    m_form.UpdateData(true);
    // One formatter serves both boxes, so it is pointed at the box and its string before each
    // formatting.
    m_formatter.SetControl(m_form.m_editText, &m_form.m_strText, QColor(23, 23, 23),
                           QColor(255, 255, 255));
    m_formatter.FormatControl();
    QTextCursor cursor = m_form.m_editText->textCursor();
    // textCursor() returns a copy, so the box's cursor moves to the start only when the copy is
    // set back.
    cursor.setPosition(0);
    m_form.m_editText->setTextCursor(cursor);
}

// Unlike RefreshTextBox it does not read the controls first; m_strCode must already be current.
void CExerciseBoxes::RefreshCodeBox() {
    m_formatter.SetControl(m_form.m_editCode, &m_form.m_strCode, QColor(0, 0, 0),
                           QColor(199, 216, 255));
    m_formatter.FormatControl();
    QTextCursor cursor = m_form.m_editCode->textCursor();
    cursor.setPosition(0);
    m_form.m_editCode->setTextCursor(cursor);
    if (g_pStatusProgress)
        g_pStatusProgress->SetPos(0);
}

void CExerciseBoxes::ClearBoxes() {
    m_form.m_strText.clear();
    m_form.m_strCode.clear();
    m_form.UpdateData(false);
}

// Does nothing when the target is null or neither kind of edit field.
void CExerciseBoxes::EditCommand(int id) {
    QWidget* pFocus = m_editFocus.Target();
    if (auto* pBox = qobject_cast<QTextEdit*>(pFocus))
        ApplyEditCommand(pBox, id);
    else if (auto* pLine = qobject_cast<QLineEdit*>(pFocus))
        ApplyEditCommand(pLine, id);
}

// Called once the boxes are to be watched; the form is the connection's context, so the handler
// goes when the form does.
void CExerciseBoxes::MarkEditsModified() {
    for (QTextEdit* pBox : {m_form.m_editText, m_form.m_editCode})
        QObject::connect(pBox, &QTextEdit::textChanged, &m_form,
                         [this] { m_document.SetModifiedFlag(true); });
}
