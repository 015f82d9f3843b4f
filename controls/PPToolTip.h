#pragma once

#include <QHash>
#include <QObject>
#include <QPixmap>
#include <QPoint>
#include <QString>

class QLabel;
class QTimer;
class QWidget;

// Rich tooltips for a form: an icon beside a small HTML text (centring, headings, line
// breaks and a coloured rule). The form relays the events of its controls here; a tip
// shows after the pointer has rested a moment and, with timed hiding off, stays up
// until the pointer leaves its control.
class CPPToolTip : public QObject {
    Q_OBJECT
public:
    explicit CPPToolTip(QWidget* pOwner);
    ~CPPToolTip() override;

    void SetIcon(const QPixmap& icon);
    void SetTimedHiding(bool on) { m_bTimedHiding = on; }
    bool TimedHiding() const { return m_bTimedHiding; }
    void AddTool(QWidget* pTool, const QString& html);
    QString GetToolText(QWidget* pTool) const { return m_tools.value(pTool); }
    // Events bound for the form's controls, in the order they come.
    void RelayEvent(QObject* pWatched, QEvent* pEvent);

    // The text as the tip renders it: the rule made a green bar the renderer can draw.
    static QString RenderedHtml(const QString& html);

private:
    void Show(QWidget* pTool, QPoint globalPosition);
    void Hide();

    QWidget* m_pOwner;
    QWidget* m_pPopup;
    QLabel* m_pIcon;
    QLabel* m_pText;
    QTimer* m_pDelay;
    QTimer* m_pHideTimer;
    QHash<QWidget*, QString> m_tools;
    QWidget* m_pPendingTool = nullptr;
    QWidget* m_pShownTool = nullptr;
    QPoint m_pendingPosition;
    bool m_bTimedHiding = true;
};
