#include "app/practice/PileupWindow.h"
#include "app/common/SoundServices.h"
#include "app/practice/PileupTopTen.h"
#include "fakes/FakeAudioOutput.h"
#include "history/PracticeHistory.h"
#include "settings/MemorySettingsStore.h"
#include "settings/QuillonSettings.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

// The window on its own settings and a fake output that plays in real time, its clock
// stepped by the test, so that a seed gives the same run at every test.
class PileupWindowTest : public testing::Test {
protected:
    void SetUp() override {
        m_services.audioOutput = [this] {
            auto pOutput = std::make_unique<CFakeAudioOutput>(1);
            m_pOutput = pOutput.get();
            return pOutput;
        };
        Open();
    }

    void Open() {
        m_pWindow.reset();
        m_pOutput = nullptr;
        m_pWindow =
            std::make_unique<CPileupWindow>(m_settings, m_services, m_strHistory,
                                            [this](const QString& text) { m_messages << text; });
        m_pWindow->SetSeed(11);
        m_pWindow->SetClock([this] { return m_dNow; });
        Find<QSpinBox>("Activity")->setValue(1);
        Find<QSpinBox>("Minutes")->setValue(5);
        m_pWindow->show();
        m_nSeen = 0;
        m_dNow = 0;
    }

    template <class Widget> Widget* Find(const char* name) {
        Widget* pWidget = m_pWindow->findChild<Widget*>(name);
        EXPECT_NE(pWidget, nullptr) << name;
        return pWidget;
    }

    QLineEdit* Call() { return Find<QLineEdit>("Call"); }
    QLineEdit* Exchange() { return Find<QLineEdit>("Exchange"); }

    void Step(double seconds) {
        m_dNow += seconds;
        m_pWindow->Tick();
    }

    // The next message a caller sends within the seconds given, the clock moved past its end.
    std::optional<SContestTransmission> Listen(double seconds = 20) {
        const double until = m_dNow + seconds;
        while (m_dNow < until && m_pWindow->IsRunning()) {
            Step(0.1);
            const auto& sent = m_pWindow->Engine()->Transmissions();
            for (; m_nSeen < sent.size(); ++m_nSeen) {
                if (sent[m_nSeen].nStation != SContestTransmission::kOperator &&
                    sent[m_nSeen].dBegin <= m_dNow) {
                    const SContestTransmission heard = sent[m_nSeen++];
                    while (m_dNow < heard.End() + 0.2)
                        Step(0.1);
                    return heard;
                }
                if (sent[m_nSeen].nStation != SContestTransmission::kOperator)
                    break; // decided but not yet begun
            }
        }
        return std::nullopt;
    }

    // Calls CQ with F1 until a caller calls; the caller heard.
    SContestCaller CqUntilCalled() {
        for (int cq = 0; cq < 5; ++cq) {
            QTest::keyClick(Call(), Qt::Key_F1);
            if (std::optional<SContestTransmission> heard = Listen())
                return m_pWindow->Engine()->Callers()[heard->nStation];
        }
        ADD_FAILURE() << "no caller answered five CQs";
        return {};
    }

    // Types the call, sends it and the exchange with the key given and listens for the
    // caller's exchange; whether it came.
    bool SendCall(const QString& call, Qt::Key key) {
        QTest::keyClicks(Call(), call);
        QTest::keyClick(Call(), key);
        return Listen().has_value();
    }

    // Types the exchange and logs the contact with "+".
    void Log(const QString& exchange) {
        QTest::keyClicks(Exchange(), exchange);
        QTest::keyClick(Exchange(), Qt::Key_Plus);
    }

    QString Cell(int row, int column) {
        QTableWidgetItem* pItem = Find<QTableWidget>("Log")->item(row, column);
        return pItem ? pItem->text() : QString();
    }

    // Works a run of three contacts: one right, one with a wrong exchange, one busted call.
    void WorkThree() {
        for (int contact = 0; contact < 3; ++contact) {
            const SContestCaller caller = CqUntilCalled(); // the first F1 starts the run
            ASSERT_TRUE(m_pWindow->IsRunning());
            const QString call = QString::fromStdString(caller.strCall);
            QString exchange = QString::fromStdString(caller.strExchange);
            ASSERT_TRUE(SendCall(call, contact == 1 ? Qt::Key_F2 : Qt::Key_Insert)) << contact;
            if (contact == 1)
                exchange = QStringLiteral("599 999");
            QString logged = call;
            if (contact == 2) {
                // A letter of the call copied wrong, after the caller has sent its exchange.
                logged[logged.size() - 1] = logged.back() == QLatin1Char('Q') ? 'X' : 'Q';
                Call()->clear();
                QTest::keyClicks(Call(), logged);
            }
            Log(exchange);
            EXPECT_TRUE(Call()->text().isEmpty()) << "the fields are cleared for the next call";
            EXPECT_EQ(m_pWindow->focusWidget(), Call());
            m_calls.push_back(call);
        }
        m_pWindow->Stop();
    }

    CMemorySettingsStore m_store;
    CQuillonSettings m_settings{m_store};
    SSoundServices m_services;
    CFakeAudioOutput* m_pOutput = nullptr; // the run's, while the window has it
    std::unique_ptr<CPileupWindow> m_pWindow;
    double m_dNow = 0;
    std::size_t m_nSeen = 0;
    std::vector<QString> m_calls;
    QString m_strHistory; // none unless a test keeps its runs
    QStringList m_messages;
};

TEST_F(PileupWindowTest, OpensWithFocusInTheCallFieldAndEveryControlNamed) {
    EXPECT_EQ(m_pWindow->windowTitle(), "Pile-up");
    EXPECT_EQ(m_pWindow->focusWidget(), Call());
    for (QWidget* pWidget : m_pWindow->findChildren<QWidget*>()) {
        if (pWidget->objectName().isEmpty() || pWidget->objectName().startsWith("qt_"))
            continue; // a part of a spin box or a table, named by its whole
        if (pWidget->inherits("QLineEdit") || pWidget->inherits("QAbstractButton") ||
            pWidget->inherits("QAbstractSpinBox") || pWidget->inherits("QComboBox") ||
            pWidget->inherits("QTableWidget")) {
            EXPECT_FALSE(pWidget->accessibleName().isEmpty())
                << pWidget->metaObject()->className() << " " << pWidget->objectName().toStdString();
        }
    }
}

TEST_F(PileupWindowTest, FunctionKeysWorkCallersIntoTheLogAndTheScoreNamesEachError) {
    WorkThree();
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(Find<QTableWidget>("Log")->rowCount(), 3);
    EXPECT_EQ(Cell(0, CPileupWindow::kCallColumn), m_calls[0]);
    EXPECT_EQ(Cell(0, CPileupWindow::kStatusColumn), "ok");
    EXPECT_TRUE(Cell(1, CPileupWindow::kStatusColumn).startsWith("wrong exchange"));
    EXPECT_EQ(Cell(2, CPileupWindow::kStatusColumn), "wrong call: " + m_calls[2]);

    const SContestScore& score = m_pWindow->Score();
    EXPECT_EQ(score.nClaimed, 3);
    EXPECT_EQ(score.nVerified, 1);
    EXPECT_EQ(score.nBustedCalls, 1);
    EXPECT_EQ(score.nBustedExchanges, 1);
    const QString text = Find<QLabel>("Score")->text();
    EXPECT_TRUE(text.contains("Claimed: 3")) << text.toStdString();
    EXPECT_TRUE(text.contains("wrong call: 1")) << text.toStdString();
    EXPECT_TRUE(text.contains("wrong exchange: 1")) << text.toStdString();
    EXPECT_FALSE(m_pWindow->IsRunning());
}

TEST_F(PileupWindowTest, LoggingACallNobodySentIsNotInTheirLogAndAgainADuplicate) {
    QTest::keyClick(Call(), Qt::Key_F1);
    QTest::keyClicks(Call(), "K9ZZZ");
    QTest::keyClick(Call(), Qt::Key_Plus);
    QTest::keyClicks(Call(), "K9ZZZ");
    QTest::keyClick(Call(), Qt::Key_F3);
    EXPECT_TRUE(Call()->text().isEmpty()) << "'+' is never typed";
    m_pWindow->Stop();
    EXPECT_EQ(Cell(0, CPileupWindow::kStatusColumn), "not in the caller's log");
    EXPECT_EQ(Cell(1, CPileupWindow::kStatusColumn), "duplicate");
}

TEST_F(PileupWindowTest, TheSameSeedAndKeysGiveTheSameLogAndMessages) {
    WorkThree();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<SContestContact> first = m_pWindow->Engine()->Log().Contacts();
    const std::size_t firstMessages = m_pWindow->Engine()->Transmissions().size();
    m_calls.clear();
    Open();
    WorkThree();
    ASSERT_FALSE(HasFatalFailure());
    const std::vector<SContestContact>& second = m_pWindow->Engine()->Log().Contacts();
    ASSERT_EQ(second.size(), first.size());
    for (std::size_t i = 0; i < first.size(); ++i) {
        EXPECT_EQ(second[i].strCall, first[i].strCall);
        EXPECT_EQ(second[i].strTrueExchange, first[i].strTrueExchange);
        EXPECT_DOUBLE_EQ(second[i].dTime, first[i].dTime);
    }
    EXPECT_EQ(m_pWindow->Engine()->Transmissions().size(), firstMessages);
}

TEST_F(PileupWindowTest, TheCqIsHeardInTheSidetoneOnTheOutput) {
    QTest::keyClick(Call(), Qt::Key_F1);
    ASSERT_TRUE(m_pWindow->IsSounding());
    ASSERT_NE(m_pOutput, nullptr);
    // Played in real time; the CQ begins within the first block of sound.
    ASSERT_TRUE(m_pOutput->WaitForSamples(IAudioOutput::kSampleRate / 2, std::chrono::seconds(10)));
    const std::vector<std::uint8_t> samples = m_pOutput->Samples();
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_GT(*high - *low, 40) << "the sidetone is loud";
    m_pWindow->Stop();
    EXPECT_FALSE(m_pWindow->IsSounding());
}

TEST_F(PileupWindowTest, WithoutAnOutputTheRunGoesOnUnheardAndSaysWhy) {
    m_services.audioOutput = [] {
        auto pOutput = std::make_unique<CFakeAudioOutput>(1);
        pOutput->SetOpenResult(1);
        return pOutput;
    };
    QTest::keyClick(Call(), Qt::Key_F1);
    EXPECT_TRUE(m_pWindow->IsRunning());
    EXPECT_FALSE(m_pWindow->IsSounding());
    EXPECT_TRUE(Find<QLabel>("SoundProblem")->text().contains("no such device"));
}

TEST_F(PileupWindowTest, ARunEndsByItselfWithTheRatePlotted) {
    QTest::keyClick(Call(), Qt::Key_F1);
    for (int i = 0; i < 400 && m_pWindow->IsRunning(); ++i)
        Step(1);
    EXPECT_FALSE(m_pWindow->IsRunning());
    EXPECT_TRUE(Find<QLabel>("Clock")->text().startsWith("Ended at 5:00"))
        << Find<QLabel>("Clock")->text().toStdString();
    EXPECT_TRUE(Find<QWidget>("Start")->isEnabled());
}

// A learner's history: the runs kept before, the window's runs stored beside them.
class PileupHistoryTest : public PileupWindowTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        m_strHistory = m_dir.filePath(QStringLiteral("history.sqlite"));
        CPracticeHistory history;
        ASSERT_EQ(history.Open(m_strHistory), CPracticeHistory::EOpen::Opened);
        SPileupRun best;
        best.start = QDateTime(QDate(2026, 12, 1), QTime(8, 0), Qt::UTC);
        best.mode = QStringLiteral("cqww");
        best.points = 1000;
        best.claimed = 1000;
        best.verified = 1000;
        ASSERT_GT(history.AddPileupRun(best), 0) << history.LastMessage().toStdString();
        PileupWindowTest::SetUp();
    }

    QTemporaryDir m_dir;
};

TEST_F(PileupHistoryTest, AnEndedRunIsKeptWithItsContactsAndMarkedAmongTheBest) {
    QSignalSpy stored(m_pWindow.get(), &CPileupWindow::RunStored);
    WorkThree();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(stored.count(), 1);
    EXPECT_TRUE(m_messages.isEmpty()) << m_messages.join('\n').toStdString();
    const qint64 id = m_pWindow->StoredId();
    ASSERT_GT(id, 0);

    CPracticeHistory history;
    ASSERT_EQ(history.Open(m_strHistory, CPracticeHistory::EAccess::ReadOnly),
              CPracticeHistory::EOpen::Opened);
    const std::optional<SPileupRun> run = history.PileupRun(id);
    ASSERT_TRUE(run.has_value());
    const SContestScore& score = m_pWindow->Score();
    EXPECT_EQ(run->mode, "wpx");
    EXPECT_EQ(run->activity, 1);
    EXPECT_EQ(run->seed, 11u);
    EXPECT_EQ(run->minutes, 5);
    EXPECT_EQ(run->myCall, "N0CALL");
    EXPECT_EQ(run->claimed, 3);
    EXPECT_EQ(run->verified, 1);
    EXPECT_EQ(run->points, score.nPoints);
    EXPECT_EQ(run->bustedCalls, 1);
    EXPECT_EQ(run->bustedExchanges, 1);
    EXPECT_DOUBLE_EQ(run->ratePerHour, score.dRatePerHour);
    EXPECT_TRUE(run->start.isValid());
    ASSERT_EQ(run->contacts.size(), 3u);
    EXPECT_EQ(run->contacts[0].status, "ok");
    EXPECT_EQ(run->contacts[1].status, "busted_exchange");
    EXPECT_EQ(run->contacts[2].status, "busted_call");
    EXPECT_EQ(run->contacts[2].trueCall, m_calls[2]);
    EXPECT_NE(run->contacts[2].call, m_calls[2]);
    const std::vector<SContestContact>& logged = m_pWindow->Engine()->Log().Contacts();
    for (std::size_t i = 0; i < logged.size(); ++i)
        EXPECT_DOUBLE_EQ(run->contacts[i].time, logged[i].dTime) << i;

    // The run stands below the better one kept before, marked.
    auto* pTopTen = Find<CPileupTopTen>("TopTen");
    ASSERT_EQ(pTopTen->rowCount(), 2);
    EXPECT_EQ(pTopTen->item(0, 1)->text(), "1000");
    EXPECT_EQ(pTopTen->currentRow(), 1);
    EXPECT_TRUE(pTopTen->item(1, 0)->isSelected());
    const QString row = pTopTen->RowText(1);
    EXPECT_TRUE(row.startsWith(QStringLiteral("2, %1, 1 of 3, ").arg(score.nPoints)))
        << row.toStdString();
    EXPECT_TRUE(row.contains(", WPX, 1, ")) << row.toStdString();
}

TEST_F(PileupHistoryTest, ARunThatCannotBeKeptIsSaidAndLeavesNothingOfItself) {
    {
        // Another program takes the contacts' table away once the window has the file open.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(m_strHistory);
        ASSERT_TRUE(other.open());
        ASSERT_TRUE(QSqlQuery(other).exec(QStringLiteral("DROP TABLE pileup_contacts")));
        other.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    WorkThree();
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(m_pWindow->StoredId(), 0);
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].startsWith("The pile-up run could not be stored in"))
        << m_messages[0].toStdString();
    const QString score = Find<QLabel>("Score")->text();
    EXPECT_TRUE(score.contains("could not be kept in the practice history")) << score.toStdString();
    EXPECT_EQ(Find<CPileupTopTen>("TopTen")->rowCount(), 1) << "only the run kept before";
}

TEST_F(PileupHistoryTest, AHistoryThatCannotBeOpenedIsSaidAndTheRunsGoOn) {
    m_strHistory = m_dir.path(); // a folder
    Open();
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains("not a regular file")) << m_messages[0].toStdString();
    QTest::keyClick(Call(), Qt::Key_F1);
    EXPECT_TRUE(m_pWindow->IsRunning());
    m_pWindow->Stop();
    EXPECT_TRUE(Find<QLabel>("Score")->text().contains("could not be kept"));
}

} // namespace
