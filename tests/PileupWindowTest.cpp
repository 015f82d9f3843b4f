#include "app/practice/PileupWindow.h"
#include "GuiSupport.h"
#include "KeyingHand.h"
#include "app/common/KeyboardKeys.h"
#include "app/common/SoundServices.h"
#include "app/practice/PileupTopTen.h"
#include "contest/ContestScript.h"
#include "fakes/FakeAudioOutput.h"
#include "fakes/FakeSidetone.h"
#include "history/PracticeHistory.h"
#include "settings/MemorySettingsStore.h"
#include "settings/QuillonSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

constexpr double kDotMs = 48; // 25 wpm, the window's speed

// The window on its own settings, a fake output that plays in real time and the fake
// sidetone, its clocks stepped by the test, so that a seed gives the same run at every test.
class PileupWindowTest : public testing::Test {
protected:
    void SetUp() override {
        m_services.audioOutput = [this] {
            auto pOutput = std::make_unique<CFakeAudioOutput>(1);
            m_pOutput = pOutput.get();
            return pOutput;
        };
        m_services.sidetone = [this] {
            auto pSidetone = std::make_unique<CFakeSidetone>(true);
            m_pSidetone = pSidetone.get();
            return pSidetone;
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
        // The key's clock is the run's, in whole microseconds, so that the keyer's
        // elements end at the times the test runs the clock to.
        m_pWindow->SetKeyClock([this] { return std::round(m_dNow * 1e6) / 1000; });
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

    // Runs the clocks on to the time in small steps, as the window's timer would.
    void RunTo(double seconds) {
        while (m_dNow < seconds) {
            m_dNow = std::min(seconds, m_dNow + 0.01);
            m_pWindow->Tick();
        }
    }

    // A press or release sent to the widget, as the keyboard gives it.
    void Key(QWidget* pTarget, int key, bool press, quint32 native = 0) {
        QKeyEvent event(press ? QEvent::KeyPress : QEvent::KeyRelease, key, Qt::NoModifier, 0,
                        native, 0, QString());
        QApplication::sendEvent(pTarget, &event);
    }

    // Keys the text on the key picture's Space, a straight key, from now on.
    std::vector<SKeyEvent> KeyStraight(std::string_view text) {
        QWidget* pPicture = Find<QWidget>("KeyPicture");
        pPicture->setFocus();
        const std::vector<SKeyEvent> events = StandardKeyed(text, kDotMs, m_dNow * 1000 + 100);
        for (const SKeyEvent& event : events) {
            RunTo(event.dTimeMs / 1000);
            Key(pPicture, Qt::Key_Space, event.bDown);
        }
        return events;
    }

    // Keys the text on the brackets as paddles in the call field, a tap of the paddle for
    // each element where a hand key would go down, the keyer timing it.
    std::vector<SKeyEvent> KeyPaddles(std::string_view text) {
        const std::vector<SKeyEvent> elements = StandardKeyed(text, kDotMs, m_dNow * 1000 + 100);
        for (std::size_t i = 0; i < elements.size(); i += 2) {
            const bool dah = elements[i + 1].dTimeMs - elements[i].dTimeMs > 2 * kDotMs;
            const int paddle = dah ? Qt::Key_BracketRight : Qt::Key_BracketLeft;
            const std::size_t before = m_pWindow->KeyChangeCount();
            RunTo(elements[i].dTimeMs / 1000);
            Key(Call(), paddle, true);
            m_dNow += 0.001;
            Key(Call(), paddle, false);
            testing::AssertionResult down =
                WaitUntil([&] { return m_pWindow->KeyChangeCount() == before + 1; },
                          "the keyer to key the element down");
            if (!down) {
                ADD_FAILURE() << down.message();
                return {};
            }
            RunTo(elements[i + 1].dTimeMs / 1000);
            testing::AssertionResult up =
                WaitUntil([&] { return m_pWindow->KeyChangeCount() == before + 2; },
                          "the keyer to let the element up");
            if (!up) {
                ADD_FAILURE() << up.message();
                return {};
            }
        }
        return elements;
    }

    // The operator's message the text was keyed as, the clock run on until the word's gap
    // has passed and it went out; its place among the messages.
    std::optional<std::size_t> KeyedMessage(const std::string& text) {
        const double until = m_dNow + 2;
        for (;;) {
            const auto& sent = m_pWindow->Engine()->Transmissions();
            for (std::size_t i = 0; i < sent.size(); ++i)
                if (sent[i].nStation == SContestTransmission::kOperator && sent[i].strText == text)
                    return i;
            if (m_dNow >= until)
                return std::nullopt;
            RunTo(m_dNow + 0.01);
        }
    }

    // The first caller's message after the one given.
    std::optional<SContestTransmission> ListenAfter(std::size_t message) {
        m_nSeen = message + 1;
        return Listen();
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
    CFakeSidetone* m_pSidetone = nullptr;  // the window's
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

// A run saved as its script, with the command line at its top, plays again as it was: the
// same messages at the same times and the same log. A script that cannot be written says so.
TEST_F(PileupWindowTest, ARunSavedAsAScriptPlaysAgainAsItWas) {
    WorkThree();
    ASSERT_FALSE(HasFatalFailure());
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("my run.txt"));
    ASSERT_TRUE(m_pWindow->SaveScript(path)) << m_messages.join('\n').toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string script = file.readAll().toStdString();
    EXPECT_EQ(script.rfind("# A pile-up run of ", 0), 0u) << script;
    EXPECT_NE(script.find("# quillon-cli contest --seed 11 --minutes 5 --mode wpx --activity 1 "),
              std::string::npos)
        << script;
    EXPECT_NE(script.find("--script 'my run.txt' -o run.mp3\n"), std::string::npos) << script;

    std::vector<CContestScript::SAction> actions;
    std::string error;
    ASSERT_TRUE(CContestScript::Parse(script, actions, error)) << error;
    const CContestEngine& live = *m_pWindow->Engine();
    CContestEngine replay(live.Settings());
    CContestScript::Play(actions, replay);
    const auto heardBy = [&live](const CContestEngine& engine) {
        std::vector<std::tuple<double, std::string, std::string>> heard;
        for (const SContestTransmission& sent : engine.TransmissionsByTime())
            if (sent.dBegin < live.Now())
                heard.emplace_back(sent.dBegin, sent.strStation, sent.strText);
        return heard;
    };
    EXPECT_GT(heardBy(live).size(), 6u);
    EXPECT_EQ(heardBy(replay), heardBy(live));
    ASSERT_EQ(replay.Log().Contacts().size(), live.Log().Contacts().size());
    for (std::size_t i = 0; i < live.Log().Contacts().size(); ++i) {
        EXPECT_EQ(replay.Log().Contacts()[i].strCall, live.Log().Contacts()[i].strCall);
        EXPECT_EQ(replay.Log().Contacts()[i].strExchange, live.Log().Contacts()[i].strExchange);
    }

    EXPECT_FALSE(m_pWindow->SaveScript(dir.path()));
    ASSERT_EQ(m_messages.size(), 1);
    EXPECT_TRUE(m_messages[0].contains("could not be saved")) << m_messages[0].toStdString();
}

// The setup is kept between sessions, and a stored value out of its range is not taken.
TEST_F(PileupWindowTest, TheSetupIsRememberedAndABadStoredValueIgnored) {
    m_pWindow->SetSettingsStore(m_store);
    Find<QLineEdit>("MyCall")->setText("DL0QQ");
    Find<QSpinBox>("Wpm")->setValue(31);
    Find<QComboBox>("Mode")->setCurrentIndex(2);
    Find<QComboBox>("Band")->setCurrentIndex(3);
    QTest::keyClick(Call(), Qt::Key_F1);
    m_pWindow->Stop();
    Open();
    m_pWindow->SetSettingsStore(m_store);
    EXPECT_EQ(Find<QLineEdit>("MyCall")->text(), "DL0QQ");
    EXPECT_EQ(Find<QSpinBox>("Wpm")->value(), 31);
    EXPECT_EQ(Find<QComboBox>("Mode")->currentIndex(), 2);
    EXPECT_EQ(Find<QComboBox>("Band")->currentIndex(), 3);

    m_store.WriteProfileInt("Pileup", "Mode", 99);
    m_store.WriteProfileInt("Pileup", "Wpm", 500);
    m_store.WriteProfileString("Pileup", "MyCall", "no call at all");
    Open();
    m_pWindow->SetSettingsStore(m_store);
    EXPECT_EQ(Find<QComboBox>("Mode")->currentIndex(), 0);
    EXPECT_EQ(Find<QSpinBox>("Wpm")->value(), CPileupWindow::kMaxWpm);
    EXPECT_EQ(Find<QLineEdit>("MyCall")->text(), "N0CALL");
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

// A call keyed on the paddles while the focus is in the call field goes on the air when its
// word gap has passed, at the times it was keyed, and the caller answers it with its
// exchange; the brackets type nothing, and the sidetone followed every element.
TEST_F(PileupWindowTest, ACallKeyedOnThePaddlesIsAnsweredWithTheExchange) {
    const SContestCaller caller = CqUntilCalled();
    ASSERT_TRUE(m_pWindow->IsRunning());
    QTest::keyClicks(Call(), "AB");
    const std::vector<SKeyEvent> keyed = KeyPaddles(caller.strCall);
    ASSERT_FALSE(HasFailure());
    EXPECT_EQ(Call()->text(), "AB") << "the paddles type nothing";
    EXPECT_EQ(m_pSidetone->KeyChanges().size(), keyed.size());

    const std::optional<std::size_t> message = KeyedMessage(caller.strCall);
    ASSERT_TRUE(message) << "the keyed call never went out; decoded: "
                         << m_pWindow->SentText().toStdString();
    const SContestTransmission sent = m_pWindow->Engine()->Transmissions()[*message];
    EXPECT_NEAR(sent.dBegin, keyed.front().dTimeMs / 1000, 1e-6);
    EXPECT_NEAR(sent.End(), keyed.back().dTimeMs / 1000, 1e-6);
    EXPECT_EQ(Find<QLabel>("Sent")->text(), QString::fromStdString("Sent: " + caller.strCall));

    const std::optional<SContestTransmission> answer = ListenAfter(*message);
    ASSERT_TRUE(answer) << "the caller did not answer its call";
    EXPECT_EQ(m_pWindow->Engine()->Callers()[answer->nStation].strCall, caller.strCall);
    EXPECT_EQ(answer->strText, caller.strExchangeSent);
}

// Words keyed one after another, a word space apart, are one over: the callers wait for its
// end, as they wait for an operator to finish, and answer the whole of it.
TEST_F(PileupWindowTest, WordsKeyedBackToBackGoOutAsOneOver) {
    const SContestCaller caller = CqUntilCalled();
    ASSERT_TRUE(m_pWindow->IsRunning());
    const std::string over = caller.strCall + " 5NN";
    const std::vector<SKeyEvent> keyed = KeyPaddles(over);
    ASSERT_FALSE(HasFailure());
    const std::optional<std::size_t> message = KeyedMessage(over);
    ASSERT_TRUE(message) << "the over never went out whole; decoded: "
                         << m_pWindow->SentText().toStdString();
    const SContestTransmission sent = m_pWindow->Engine()->Transmissions()[*message];
    EXPECT_NEAR(sent.dBegin, keyed.front().dTimeMs / 1000, 1e-6);
    EXPECT_NEAR(sent.End(), keyed.back().dTimeMs / 1000, 1e-6);
    // Others in the pile-up may call on; the one called waits for the over to end.
    for (const SContestTransmission& other : m_pWindow->Engine()->Transmissions()) {
        if (other.strStation == caller.strCall) {
            EXPECT_FALSE(other.dBegin > sent.dBegin && other.dBegin < sent.End())
                << other.strText << " at " << other.dBegin << " while the operator keyed from "
                << sent.dBegin << " to " << sent.End();
        }
    }
    const std::optional<SContestTransmission> answer = ListenAfter(*message);
    ASSERT_TRUE(answer) << "the caller did not answer the over";
    EXPECT_EQ(m_pWindow->Engine()->Callers()[answer->nStation].strCall, caller.strCall);
}

// AGN keyed on the key picture's straight key, once a caller has sent its exchange: the
// caller sends it again. What is keyed before a run is shown and goes nowhere.
TEST_F(PileupWindowTest, AgnKeyedOnTheStraightKeyGetsTheExchangeAgain) {
    KeyStraight("TEST");
    m_dNow += 1; // the word gap, which the window's own timer sees before a run
    EXPECT_TRUE(WaitUntil([&] { return m_pWindow->SentText() == "TEST "; }, "TEST decoded"));
    EXPECT_EQ(Find<QLabel>("Sent")->text(), "Sent: TEST");
    EXPECT_FALSE(m_pWindow->IsRunning());

    const SContestCaller caller = CqUntilCalled();
    EXPECT_EQ(Find<QLabel>("Sent")->text(), "Sent: ") << "a run begins with nothing keyed";
    ASSERT_TRUE(SendCall(QString::fromStdString(caller.strCall), Qt::Key_Insert));
    KeyStraight("AGN");
    const std::optional<std::size_t> message = KeyedMessage("AGN");
    ASSERT_TRUE(message) << "AGN never went out; decoded: " << m_pWindow->SentText().toStdString();
    const std::optional<SContestTransmission> again = ListenAfter(*message);
    ASSERT_TRUE(again) << "no repeat came";
    EXPECT_EQ(m_pWindow->Engine()->Callers()[again->nStation].strCall, caller.strCall);
    EXPECT_EQ(again->strText, caller.strExchangeSent);
}

// A word keyed in a run is heard in the sidetone as it is keyed; the run's own sound, on a
// quiet band with no one calling, stays silent rather than sending it again.
TEST_F(PileupWindowTest, AKeyedWordIsHeardInTheSidetoneAndNotAgainInTheRunsSound) {
    Find<QPushButton>("Start")->click();
    ASSERT_TRUE(m_pWindow->IsSounding());
    const std::vector<SKeyEvent> keyed = KeyStraight("TEST");
    ASSERT_TRUE(KeyedMessage("TEST")) << "decoded: " << m_pWindow->SentText().toStdString();
    EXPECT_EQ(m_pSidetone->KeyChanges().size(), keyed.size());
    // The word would have begun at once and lasted about a second.
    const std::size_t handed = m_pOutput->Samples().size();
    ASSERT_TRUE(m_pOutput->WaitForSamples(handed + IAudioOutput::kSampleRate * 2,
                                          std::chrono::seconds(20)));
    const std::vector<std::uint8_t> samples = m_pOutput->Samples();
    const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
    EXPECT_LE(*high - *low, 1) << "the keyed word was sounded in the run's sound too";
}

// The keyboard's keying keys in the fields without typing in them, and leaves the fields'
// own keys alone: Space moves on to the exchange. With the function keys alone, no
// sidetone is opened and the paddles key nothing.
TEST_F(PileupWindowTest, ThePaddleKeysKeyWithoutTypingAndFunctionKeysOnlyKeysNothing) {
    ASSERT_TRUE(m_pSidetone->IsOpen());
    Call()->setFocus();
    QTest::keyClicks(Call(), "K1");
    const struct {
        int key;
        quint32 native;
    } kPaddles[] = {{Qt::Key_BracketLeft, 0},
                    {Qt::Key_BracketRight, 0},
                    {Qt::Key_Control, CKeyboardKeys::kLeftControlKeysym},
                    {Qt::Key_Control, CKeyboardKeys::kRightControlKeysym}};
    for (const auto& paddle : kPaddles) {
        SCOPED_TRACE(paddle.key);
        const std::size_t before = m_pWindow->KeyChangeCount();
        Key(Call(), paddle.key, true, paddle.native);
        EXPECT_TRUE(
            WaitUntil([&] { return m_pWindow->KeyChangeCount() > before; }, "the paddle to key"));
        Key(Call(), paddle.key, false, paddle.native);
        RunTo(m_dNow + 0.5); // the element and its gap
        EXPECT_TRUE(WaitUntil([&] { return m_pWindow->KeyChangeCount() == before + 2; },
                              "the element to end"));
        EXPECT_EQ(Call()->text(), "K1");
    }
    const std::size_t keyed = m_pWindow->KeyChangeCount();
    QTest::keyClick(Call(), Qt::Key_Space);
    EXPECT_EQ(m_pWindow->focusWidget(), Exchange());
    EXPECT_EQ(m_pWindow->KeyChangeCount(), keyed) << "Space in a field is no key";

    Find<QComboBox>("KeyFrom")->setCurrentIndex(int(CPileupWindow::EKeyFrom::FunctionKeys));
    EXPECT_FALSE(m_pSidetone->IsOpen());
    EXPECT_FALSE(Find<QWidget>("KeyPicture")->isEnabled());
    Key(Exchange(), Qt::Key_Control, true, CKeyboardKeys::kLeftControlKeysym);
    Key(Exchange(), Qt::Key_Control, false, CKeyboardKeys::kLeftControlKeysym);
    QApplication::processEvents();
    EXPECT_EQ(m_pWindow->KeyChangeCount(), keyed);
}

} // namespace
