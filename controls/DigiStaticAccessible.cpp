/*
 * Turns a segment display into static text for Qt's accessibility layer. The factory wraps a
 * matching widget, and text() reads the display's present characters at each query, so nothing is
 * cached here.
 */
#include "controls/DigiStaticAccessible.h"

#include "controls/DigiStatic.h"

CDigiStaticAccessible::CDigiStaticAccessible(CDigiStatic* pDisplay)
    : QAccessibleWidget(pDisplay, QAccessible::StaticText) {}

QString CDigiStaticAccessible::text(QAccessible::Text t) const {
    const auto* pDisplay = static_cast<const CDigiStatic*>(widget());
    const QString shown = pDisplay->GetText().trimmed();
    switch (t) {
    case QAccessible::Name: {
        const QString name = pDisplay->accessibleName();
        if (shown.isEmpty())
            return name;
        // With the name "Speed" and the characters " 12 " the reader gets "Speed: 12".
        return name.isEmpty() ? shown : name + QStringLiteral(": ") + shown;
    }
    case QAccessible::Value:
        return shown;
    default:
        return QAccessibleWidget::text(t);
    }
}

QAccessibleInterface* CDigiStaticAccessible::Factory(const QString& className, QObject* pObject) {
    if (className == QLatin1String("CDigiStatic") && pObject && pObject->isWidgetType())
        return new CDigiStaticAccessible(static_cast<CDigiStatic*>(pObject));
    return nullptr;
}
