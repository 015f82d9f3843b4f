#pragma once

class QLabel;
class QString;
class QWidget;

// A label whose mnemonic moves the focus to its field, and which a screen reader reads as
// the field's name.
QLabel* BuddyLabel(const QString& text, QWidget* pBuddy);
