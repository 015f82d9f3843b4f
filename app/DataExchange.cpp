/*
 * Turns the text of an edit field into an integer and checks its range, in that order, since the
 * range check takes the value already read. On failure both steps show a message if a callback was
 * given, then focus the field.
 */
#include "app/DataExchange.h"

#include <QLineEdit>

bool CDataExchange::ParseInt(const QString& text, int& value) {
    bool ok = false;
    // toInt gives 0 on failure, so only ok tells "0" from "12a".
    const int parsed = text.trimmed().toInt(&ok);
    if (ok)
        value = parsed;
    return ok;
}

bool CDataExchange::ExchangeInt(QLineEdit* pEdit, int& value, const ShowMessage& show) {
    if (ParseInt(pEdit->text(), value))
        return true;
    if (show)
        show(QStringLiteral("Please enter an integer."));
    pEdit->setFocus();
    return false;
}

bool CDataExchange::CheckMinMaxInt(QLineEdit* pEdit, int value, int low, int high,
                                   const ShowMessage& show) {
    if (value >= low && value <= high)
        return true;
    if (show)
        show(QStringLiteral("Please enter an integer between %1 and %2.").arg(low).arg(high));
    pEdit->setFocus();
    pEdit->selectAll();
    return false;
}
