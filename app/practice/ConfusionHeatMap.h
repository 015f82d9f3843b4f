#pragma once

#include "model/CopyScore.h"

#include <QTableWidget>
#include <vector>

// The confusions as a table of sent characters (rows) against what was copied for them
// (columns): each cell holds its count, shaded from white to red by how often it happened.
class CConfusionHeatMap : public QTableWidget {
    Q_OBJECT
public:
    explicit CConfusionHeatMap(QWidget* pParent = nullptr);

    void SetConfusions(const std::vector<SConfusion>& confusions);
    // How a character heads its row or column.
    static QString Label(char32_t ch);
};
