/*
 * Lays confusion counts out as a grid. The distinct sent and copied characters are first gathered
 * in sorted lists, which give the rows and columns; each confusion is then placed by looking its
 * two characters up in those lists. Pairs that never occurred get no item.
 */
#include "app/practice/ConfusionHeatMap.h"

#include <QColor>
#include <QHeaderView>
#include <algorithm>

namespace {

// The member pointer picks which side is gathered, so one function serves rows and columns.
// Sorting must come before unique, which drops only neighbouring equals, and IndexOf's binary
// search needs the order too.
std::vector<char32_t> Distinct(const std::vector<SConfusion>& confusions,
                               char32_t SConfusion::*member) {
    std::vector<char32_t> chars;
    for (const SConfusion& confusion : confusions)
        chars.push_back(confusion.*member);
    std::sort(chars.begin(), chars.end());
    chars.erase(std::unique(chars.begin(), chars.end()), chars.end());
    return chars;
}

int IndexOf(const std::vector<char32_t>& chars, char32_t ch) {
    const auto it = std::lower_bound(chars.begin(), chars.end(), ch);
    return it != chars.end() && *it == ch ? static_cast<int>(it - chars.begin()) : -1;
}

// White for none, through to a strong red for the most frequent confusion; dark text
// stays readable on every shade but the strongest.
QColor Shade(int count, int most) {
    // The test avoids dividing by zero. A count of 3 where the most is 4 gives a share of 0.75 and
    // a saturation of 0.7125.
    const double share = most > 0 ? double(count) / most : 0;
    return QColor::fromHsvF(0.0, 0.15 + 0.75 * share, 1.0);
}

} // namespace

CConfusionHeatMap::CConfusionHeatMap(QWidget* pParent) : QTableWidget(pParent) {
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::NoSelection);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setToolTip(tr("Rows: the character sent. Columns: what was copied for it."));
}

QString CConfusionHeatMap::Label(char32_t ch) {
    if (ch == U' ')
        return tr("Space");
    const QString text = QString::fromUcs4(&ch, 1);
    // Characters that would show as nothing in a header are given by code point, padded to at
    // least four digits: a line feed becomes U+000A.
    if (ch < 0x21 || ch == 0x7f || !QChar::isPrint(ch))
        return QStringLiteral("U+") +
               QString::number(unsigned(ch), 16).toUpper().rightJustified(4, QLatin1Char('0'));
    return text;
}

void CConfusionHeatMap::SetConfusions(const std::vector<SConfusion>& confusions) {
    // This drops the old items and headers but keeps the dimensions, so both counts are set again
    // below, before the labels that need them.
    clear();
    const std::vector<char32_t> sent = Distinct(confusions, &SConfusion::chSent);
    const std::vector<char32_t> copied = Distinct(confusions, &SConfusion::chCopied);
    setRowCount(static_cast<int>(sent.size()));
    setColumnCount(static_cast<int>(copied.size()));
    QStringList rows, columns;
    for (const char32_t ch : sent)
        rows.append(Label(ch));
    for (const char32_t ch : copied)
        columns.append(Label(ch));
    setVerticalHeaderLabels(rows);
    setHorizontalHeaderLabels(columns);
    // The largest count must be known before the first cell is shaded, as each shade is relative
    // to it.
    int most = 0;
    for (const SConfusion& confusion : confusions)
        most = std::max(most, confusion.nCount);
    for (const SConfusion& confusion : confusions) {
        auto* pItem = new QTableWidgetItem(QString::number(confusion.nCount));
        pItem->setTextAlignment(Qt::AlignCenter);
        pItem->setBackground(Shade(confusion.nCount, most));
        pItem->setForeground(QColor(Qt::black));
        pItem->setToolTip(tr("%1 copied as %2: %3 times")
                              .arg(Label(confusion.chSent), Label(confusion.chCopied))
                              .arg(confusion.nCount));
        // Both lookups succeed, because the lists were built from these same confusions. The table
        // takes ownership of the item.
        setItem(IndexOf(sent, confusion.chSent), IndexOf(copied, confusion.chCopied), pItem);
    }
}
