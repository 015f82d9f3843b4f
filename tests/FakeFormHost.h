#pragma once

#include "app/common/FormHost.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <vector>

class CProgressCtrlST;

// The window around a form, for tests of the form without a frame: it keeps the
// progress bars it makes, the message text, the routed commands and the messages.
class CFakeFormHost : public IFormHost {
public:
    CFakeFormHost();
    ~CFakeFormHost() override;

    CProgressCtrlST* CreateStatusProgress() override;
    CProgressCtrlST* GetStatusProgress() const override { return m_pProgress; }
    void SetMessageText(const QString& text) override { m_strMessageText = text; }
    void RouteCommand(int id) override { m_routed.push_back(id); }
    void ShowMessage(const QString& text) override { m_messages.append(text); }

    int ProgressBarsMade() const { return m_nProgressBars; }
    const QString& MessageText() const { return m_strMessageText; }
    const std::vector<int>& Routed() const { return m_routed; }
    const QStringList& Messages() const { return m_messages; }

private:
    QWidget m_statusBar; // where the progress bars live
    CProgressCtrlST* m_pProgress = nullptr;
    int m_nProgressBars = 0;
    QString m_strMessageText;
    std::vector<int> m_routed;
    QStringList m_messages;
};
