#pragma once

#include <QAccessibleWidget>

class CDigiStatic;

// What a screen reader is told of a segment display: static text named by the display's
// accessible name and the characters it shows ("Current character: K"). The display tells
// the reader of a change, at most a few times a second while code plays.
class CDigiStaticAccessible : public QAccessibleWidget {
public:
    explicit CDigiStaticAccessible(CDigiStatic* pDisplay);

    QString text(QAccessible::Text t) const override;

    // The factory Qt asks for the interface of every display.
    static QAccessibleInterface* Factory(const QString& className, QObject* pObject);
};
