#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>

// The window the edit commands act on. That is the focused one; but a menu worked from
// the keyboard (Alt and a letter, or F10) takes the focus to the menu bar, and then the
// commands act on the window that had the focus before the menu opened, as they do when
// the same menu is opened with the mouse, which leaves the focus where it was.
class CEditFocus : public QObject {
    Q_OBJECT
public:
    explicit CEditFocus(QObject* pParent = nullptr);

    // The window to act on, or null when no window has the focus.
    QWidget* Target() const;

private:
    static bool IsMenu(const QWidget* pWidget);
    void OnFocusChanged(QWidget* pOld, QWidget* pNow);

    QPointer<QWidget> m_pBeforeMenu;
};
