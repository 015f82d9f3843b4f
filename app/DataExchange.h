#pragma once

#include <QString>
#include <functional>

class QLineEdit;

// The integer fields of the form and of the configuration sheet: reading a field into its
// member and checking its range, with the messages a user sees when either fails.
class CDataExchange {
public:
    using ShowMessage = std::function<void(const QString&)>;

    // The integer written in a text, blanks around it allowed; value is kept without one.
    static bool ParseInt(const QString& text, int& value);
    // The field's integer into value; without one, "Please enter an integer." and the
    // field takes the focus.
    static bool ExchangeInt(QLineEdit* pEdit, int& value, const ShowMessage& show);
    // A value just read from the field: outside low to high, the range message and the
    // field takes the focus with its text selected.
    static bool CheckMinMaxInt(QLineEdit* pEdit, int value, int low, int high,
                               const ShowMessage& show);
};
