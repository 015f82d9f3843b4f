/*
 * Watches the application's focus changes and remembers the widget that lost the focus to a menu,
 * so that Target can answer with it while the menu is open.
 */
#include "app/form/EditFocus.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>

CEditFocus::CEditFocus(QObject* pParent) : QObject(pParent) {
    connect(qApp, &QApplication::focusChanged, this, &CEditFocus::OnFocusChanged);
}

bool CEditFocus::IsMenu(const QWidget* pWidget) {
    return qobject_cast<const QMenuBar*>(pWidget) || qobject_cast<const QMenu*>(pWidget);
}

void CEditFocus::OnFocusChanged(QWidget* pOld, QWidget* pNow) {
    if (!IsMenu(pNow))
        m_pBeforeMenu = nullptr;
    else if (!IsMenu(pOld))
        m_pBeforeMenu = pOld; // from one menu to the next keeps the first window
}

// Null too if the remembered widget has since been destroyed, as the QPointer clears itself.
QWidget* CEditFocus::Target() const {
    QWidget* pFocus = QApplication::focusWidget();
    return IsMenu(pFocus) ? m_pBeforeMenu.data() : pFocus;
}
