/*
 * Makes a label without a parent; the caller must place it.
 */
#include "app/practice/BuddyLabel.h"

#include <QLabel>

QLabel* BuddyLabel(const QString& text, QWidget* pBuddy) {
    auto* pLabel = new QLabel(text);
    pLabel->setBuddy(pBuddy);
    return pLabel;
}
