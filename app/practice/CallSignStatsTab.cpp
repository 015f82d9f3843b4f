/*
 * Shows a summary of the call-sign tests as one line of text over a table of the best ones. Draw
 * replaces both from the values passed in, and the page keeps no copy of the summary, so the owner
 * has to call it again when the history changes.
 */
#include "app/practice/CallSignStatsTab.h"

#include "app/practice/CallSignTopTen.h"

#include <QLabel>
#include <QVBoxLayout>

CCallSignStatsTab::CCallSignStatsTab(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("CallSignTab"));
    m_pLine = new QLabel(this);
    m_pLine->setObjectName(QStringLiteral("CallSignLine"));
    m_pLine->setWordWrap(true);
    m_pLine->setTextFormat(Qt::PlainText);
    m_pLine->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_pLine->setFocusPolicy(Qt::StrongFocus); // reached with Tab, and read
    m_pLine->setAccessibleDescription(tr("The call-sign tests and the best score"));
    m_pBest = new CCallSignTopTen(this);
    m_pBest->setObjectName(QStringLiteral("CallSignBest"));
    m_pBest->setAccessibleName(tr("Your best call-sign tests"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pLine);
    pLayout->addWidget(m_pBest, 1);
    // Fills the line at once, so the page is not blank before the first real Draw.
    Draw({}, {});
}

QString CCallSignStatsTab::Line(const SCallSignSummary& summary) {
    // Without a test there is no score or speed to name, so the line says how tests get here.
    if (summary.runs == 0)
        return tr("No call-sign tests yet. Each finished Call Sign Test is kept here.");
    const QString tests =
        summary.runs == 1 ? tr("1 call-sign test") : tr("%1 call-sign tests").arg(summary.runs);
    return tr("%1. Best score %2; the fastest call copied right was at %3 wpm.")
        .arg(tests)
        .arg(summary.bestScore)
        .arg(summary.topWpm);
}

void CCallSignStatsTab::Draw(const SCallSignSummary& summary,
                             const std::vector<SCallSignRun>& best) {
    m_pLine->setText(Line(summary));
    m_pBest->Show(best);
    m_pBest->setVisible(!best.empty());
}
