#include "app/common/DataExchange.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace {

void Refuse(QLineEdit* pEdit, const QString& message, const CDataExchange::ShowMessage& show) {
    if (show)
        show(message);
    pEdit->setFocus();
    pEdit->selectAll();
}

} // namespace

bool CDataExchange::ParseInt(const QString& text, int& value) {
    bool ok = false;
    const int parsed = text.trimmed().toInt(&ok);
    if (ok)
        value = parsed;
    return ok;
}

bool CDataExchange::IsWholeNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    qsizetype at = trimmed.startsWith(u'-') || trimmed.startsWith(u'+') ? 1 : 0;
    if (at == trimmed.size())
        return false;
    for (; at < trimmed.size(); ++at)
        if (trimmed[at] < u'0' || trimmed[at] > u'9')
            return false;
    return true;
}

bool CDataExchange::ExchangeInt(QLineEdit* pEdit, int& value, const ShowMessage& show) {
    if (ParseInt(pEdit->text(), value))
        return true;
    if (show)
        show(tr("Please enter an integer."));
    pEdit->setFocus();
    return false;
}

bool CDataExchange::CheckMinMaxInt(QLineEdit* pEdit, int value, int low, int high,
                                   const ShowMessage& show) {
    if (value >= low && value <= high)
        return true;
    Refuse(pEdit, RangeMessage({low, high}), show);
    return false;
}

QString CDataExchange::RangeMessage(const SIntField& field) {
    const QString range = tr("%1 and %2").arg(field.nLow).arg(field.nHigh);
    if (field.strOff.isEmpty())
        return tr("Please enter an integer between %1.").arg(range);
    if (field.bZeroBeside)
        return tr("Please enter an integer between %1, or %2.").arg(range, field.strOff);
    return tr("Please enter an integer between %1 (%2).").arg(range, field.strOff);
}

bool CDataExchange::ExchangeIntInRange(QLineEdit* pEdit, int& value, const SIntField& field,
                                       const ShowMessage& show) {
    int parsed = 0;
    if (!ParseInt(pEdit->text(), parsed)) {
        // Digits beyond what an int holds are a number outside the range all the same.
        if (IsWholeNumber(pEdit->text()))
            Refuse(pEdit, RangeMessage(field), show);
        else
            ExchangeInt(pEdit, parsed, show);
        return false;
    }
    if (!(field.bZeroBeside && parsed == 0) && (parsed < field.nLow || parsed > field.nHigh)) {
        Refuse(pEdit, RangeMessage(field), show);
        return false;
    }
    value = parsed;
    return true;
}
