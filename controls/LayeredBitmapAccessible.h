#pragma once

#include <QAccessibleWidget>

class CLayeredBitmapCtrl;

// What a screen reader is told of a layered picture: a picture, or, when it switches
// something with a click, a toggle that is checked while that is on and that the reader
// can press.
class CLayeredBitmapAccessible : public QAccessibleWidget {
public:
    explicit CLayeredBitmapAccessible(CLayeredBitmapCtrl* pPicture);

    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;

    // The factory Qt asks for the interface of every layered picture.
    static QAccessibleInterface* Factory(const QString& className, QObject* pObject);

private:
    CLayeredBitmapCtrl* Picture() const;
};
