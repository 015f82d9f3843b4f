/*
 * Puts a line of totals over the table of the best runs. The constructor builds both and draws
 * them empty; each later Draw replaces the two together.
 */
#include "app/practice/PileupStatsTab.h"

#include "app/practice/PileupTopTen.h"

#include <QLabel>
#include <QVBoxLayout>

CPileupStatsTab::CPileupStatsTab(QWidget* pParent) : QWidget(pParent) {
    setObjectName(QStringLiteral("PileupTab"));
    m_pLine = new QLabel(this);
    m_pLine->setObjectName(QStringLiteral("PileupLine"));
    m_pLine->setWordWrap(true);
    m_pLine->setTextFormat(Qt::PlainText);
    m_pLine->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_pLine->setFocusPolicy(Qt::StrongFocus); // reached with Tab, and read
    m_pLine->setAccessibleDescription(tr("The pile-up runs and the most points"));
    m_pBest = new CPileupTopTen(this);
    m_pBest->setObjectName(QStringLiteral("PileupBest"));
    m_pBest->setAccessibleName(tr("Your best pile-up runs"));
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(m_pLine);
    pLayout->addWidget(m_pBest, 1);
    // Drawing empty figures gives the line its "no runs yet" text and hides the table until real
    // figures come.
    Draw({}, {});
}

QString CPileupStatsTab::Line(const SPileupSummary& summary) {
    if (summary.runs == 0)
        return tr("No pile-up runs yet. Each ended Pile-up run is kept here.");
    // One run has a text of its own for the singular. With 3 runs, 41.6 minutes and a best of 12
    // the line reads "3 pile-up runs, 42 minutes on the air. Most points in a run: 12."
    const QString runs =
        summary.runs == 1 ? tr("1 pile-up run") : tr("%1 pile-up runs").arg(summary.runs);
    return tr("%1, %2 minutes on the air. Most points in a run: %3.")
        .arg(runs)
        .arg(qRound(summary.totalMinutes))
        .arg(summary.bestPoints);
}

void CPileupStatsTab::Draw(const SPileupSummary& summary, const std::vector<SPileupRun>& best) {
    m_pLine->setText(Line(summary));
    m_pBest->Show(best);
    m_pBest->setVisible(!best.empty());
}
