/*
 * Gives a whole text box one font and one pair of colours, through the widget's font and palette.
 * SetControl must come first, since FormatControl works from what it stored.
 */
#include "controls/EditorFormatter.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QTextEdit>

QFont CEditorFormatter::BoxFont() {
    QFont font(QStringLiteral("Verdana"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(kPointSize);
    return font;
}

void CEditorFormatter::SetControl(QTextEdit* pBox, const std::string* pBound, QColor text,
                                  QColor background) {
    m_pBox = pBox;
    m_pBound = pBound;
    m_text = text;
    m_background = background;
}

void CEditorFormatter::FormatControl() {
    if (!m_pBox || !m_pBound || m_pBound->empty())
        return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    m_pBox->setFont(BoxFont());
    QPalette palette = m_pBox->palette();
    palette.setColor(QPalette::Text, m_text);
    palette.setColor(QPalette::Base, m_background);
    m_pBox->setPalette(palette);
    // Clears the flag whatever set it, so edits made before the restyling no longer count as
    // changes either.
    m_pBox->document()->setModified(false);
    QGuiApplication::restoreOverrideCursor();
}
