#pragma once

#include <QCoreApplication>
#include <QString>
#include <functional>

class QLineEdit;

// The integer fields of the form and of the configuration sheet: reading a field into its
// member and checking its range, with the messages a user sees when either fails.
class CDataExchange {
    Q_DECLARE_TR_FUNCTIONS(CDataExchange)

public:
    using ShowMessage = std::function<void(const QString&)>;

    // What a number field takes: nLow to nHigh, and where the field has a value that turns
    // its feature off, what that value means ("0 for no filter"). With bZeroBeside, 0 is
    // taken besides the range.
    struct SIntField {
        int nLow;
        int nHigh;
        QString strOff = {};
        bool bZeroBeside = false;
    };

    // The integer written in a text, blanks around it allowed; value is kept without one.
    static bool ParseInt(const QString& text, int& value);
    // Digits with an optional sign, blanks around them allowed, however many.
    static bool IsWholeNumber(const QString& text);
    // The field's integer into value; without one, "Please enter an integer." and the
    // field takes the focus.
    static bool ExchangeInt(QLineEdit* pEdit, int& value, const ShowMessage& show);
    // A value just read from the field: outside low to high, the range message and the
    // field takes the focus with its text selected.
    static bool CheckMinMaxInt(QLineEdit* pEdit, int value, int low, int high,
                               const ShowMessage& show);
    // The field's integer into value when the field takes it. Else the message says why: a
    // text that is no integer asks for one; a number outside the range, however large,
    // names the range and the value that means off; the field takes the focus and value
    // stays as it was.
    static bool ExchangeIntInRange(QLineEdit* pEdit, int& value, const SIntField& field,
                                   const ShowMessage& show);
    static QString RangeMessage(const SIntField& field);
};
