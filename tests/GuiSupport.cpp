#include "GuiSupport.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>

void AnswerNextModal(std::function<void(QWidget*)> press, QString* pText) {
    auto* pTimer = new QTimer;
    pTimer->setInterval(10);
    QObject::connect(pTimer, &QTimer::timeout, [pTimer, press, pText] {
        QWidget* pModal = QApplication::activeModalWidget();
        if (!pModal)
            return;
        pTimer->stop();
        pTimer->deleteLater();
        if (auto* pBox = qobject_cast<QMessageBox*>(pModal); pBox && pText)
            *pText = pBox->text();
        if (press)
            press(pModal);
        else if (auto* pDialog = qobject_cast<QDialog*>(pModal))
            pDialog->reject();
    });
    pTimer->start();
}

QStringList& FormMessages() {
    static QStringList messages;
    return messages;
}
