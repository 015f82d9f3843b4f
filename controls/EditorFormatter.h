#pragma once

#include <QColor>
#include <QFont>
#include <string>

class QTextEdit;

// Restyles one of the form's boxes as a whole: Verdana at 275 twips where it is
// installed (else the nearest sans face), with the box's text and background colours.
class CEditorFormatter {
public:
    static constexpr double kPointSize = 275.0 / 20.0; // twips are twentieths of a point

    // The face and size of both boxes' text.
    static QFont BoxFont();

    void SetControl(QTextEdit* pBox, const std::string* pBound, QColor text, QColor background);
    // Does nothing while the bound text is empty: the box keeps its present style.
    void FormatControl();

private:
    QTextEdit* m_pBox = nullptr;
    const std::string* m_pBound = nullptr;
    QColor m_text;
    QColor m_background;
};
