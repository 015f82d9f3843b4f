/*
 * Presents a layered picture to Qt's accessibility layer as a plain graphic or, while the control
 * is checkable, as a check box. Role, state and actions each ask the control at the time of the
 * call, so a later SetCheckable or SetChecked shows in the next query.
 */
#include "controls/LayeredBitmapAccessible.h"

#include "controls/LayeredBitmapCtrl.h"

CLayeredBitmapAccessible::CLayeredBitmapAccessible(CLayeredBitmapCtrl* pPicture)
    : QAccessibleWidget(pPicture, QAccessible::Graphic) {}

CLayeredBitmapCtrl* CLayeredBitmapAccessible::Picture() const {
    return static_cast<CLayeredBitmapCtrl*>(widget());
}

QAccessible::Role CLayeredBitmapAccessible::role() const {
    return Picture()->IsCheckable() ? QAccessible::CheckBox : QAccessible::Graphic;
}

QAccessible::State CLayeredBitmapAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    if (Picture()->IsCheckable()) {
        state.checkable = true;
        state.checked = Picture()->IsChecked();
    }
    return state;
}

QStringList CLayeredBitmapAccessible::actionNames() const {
    if (!Picture()->IsCheckable())
        return QAccessibleWidget::actionNames();
    return {toggleAction(), pressAction()};
}

void CLayeredBitmapAccessible::doAction(const QString& actionName) {
    // The reader's press emits the same signal as a left click. The checked state stays as it is
    // until something calls SetChecked.
    if (Picture()->IsCheckable() && (actionName == toggleAction() || actionName == pressAction()))
        emit Picture()->clicked();
    else
        QAccessibleWidget::doAction(actionName);
}

QAccessibleInterface* CLayeredBitmapAccessible::Factory(const QString& className,
                                                        QObject* pObject) {
    if (className == QLatin1String("CLayeredBitmapCtrl") && pObject && pObject->isWidgetType())
        return new CLayeredBitmapAccessible(static_cast<CLayeredBitmapCtrl*>(pObject));
    return nullptr;
}
