#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QTimer;

// A segment display: each character of the text in one cell of a 16-segment pattern
// (with dots for the decimal point, the colon and their tails), the cells side by side at
// the widget's full height, or smaller when the text would not fit across. The segments
// that are off are drawn faintly in the unlit colour, as on a real display.
class CDigiStatic : public QWidget {
    Q_OBJECT
public:
    enum EDigiStyle {
        kStyleSegments = 1, // crisp hexagonal segments, no antialiasing
        kStyleSmooth = 16,  // rounded, antialiased segment ends
    };

    explicit CDigiStatic(QWidget* pParent = nullptr);

    // A screen reader hears of the change after at most kAnnounceMs, and of the text shown
    // then, so that code at speed does not flood it.
    void SetText(const QString& text);
    static constexpr int kAnnounceMs = 400;
    QString GetText() const { return m_strText; }
    void SetBkColor(const QColor& background);
    void SetColor(const QColor& unlit, const QColor& lit);
    void SetDigiStyle(int style);
    // Where the row of cells sits when it is narrower or lower than the widget.
    void SetAlignment(Qt::Alignment alignment);

    // The lit segments for a character, one bit each; 0 for the blank and for any
    // character the display has no pattern for. Lower case shows as upper case.
    static quint32 SegmentsOf(QChar ch);

    QSize sizeHint() const override;

signals:
    void clicked();
    // A screen reader was told of the text shown now (when one listens).
    void announced();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void Announce();

    QString m_strText;
    QTimer* m_pAnnounce = nullptr; // running while a change waits to be told
    bool m_bAnnouncePending = false;
    QColor m_clrBack;
    QColor m_clrUnlit;
    QColor m_clrLit;
    int m_nStyle = kStyleSegments;
    Qt::Alignment m_nAlign = Qt::AlignCenter;
};
