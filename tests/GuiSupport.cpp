/*
 * Lets tests answer the modal dialogs that the tested code opens, and keeps a forgotten dialog
 * from blocking the run. An event filter on the whole application pairs each modal window that
 * appears with the oldest waiting answer, while a timer reports and closes whatever passes the
 * deadline. Guard, answers and open windows are shared by the whole program, so a test listener
 * drops unused answers after each test. The other helpers poll for a condition, collect the forms'
 * messages and supply sound services with fake parts.
 */
#include "GuiSupport.h"

#include "app/QuillonApp.h"
#include "fakes/FakeSidetone.h"
#include "fakes/FakeVolumeControl.h"

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <deque>
#include <optional>
#include <vector>

namespace {

QString Where(const std::source_location& where) {
    return QStringLiteral("%1:%2").arg(QString::fromUtf8(where.file_name())).arg(where.line());
}

QString Describe(const QWidget* pWidget) {
    return QStringLiteral("the %1 \"%2\"")
        .arg(QString::fromLatin1(pWidget->metaObject()->className()), pWidget->windowTitle());
}

// Sees every modal window come up and go, hands each to the next answer given, and
// closes any that stays open too long.
class CModalGuard : public QObject {
public:
    // pText is a plain pointer written when the dialog is answered, so the string must outlive
    // that moment.
    struct SAnswer {
        std::function<void(QWidget*)> press;
        QString* pText;
        std::source_location where;
    };

    static CModalGuard& Instance() {
        // Never destroyed: it is still watched for events as the application closes.
        static CModalGuard* pGuard = new CModalGuard;
        return *pGuard;
    }

    void Start() {
        // The running timer marks the guard as started, so further calls do nothing. The
        // application object must exist by the first call.
        if (m_timer.isActive())
            return;
        qApp->installEventFilter(this);
        m_timer.start();
    }

    void Queue(SAnswer answer) {
        Start();
        // The clock belongs to the first answer in line; if others are already waiting, it is
        // running for them and must not be restarted.
        if (m_answers.empty())
            m_headSince.start();
        m_answers.push_back(std::move(answer));
    }

    // An answer nothing used belongs to the test that gave it, not to the next one.
    void OnTestEnd() {
        for (const SAnswer& answer : m_answers)
            ADD_FAILURE_AT(answer.where.file_name(), answer.where.line())
                << "No dialog came up for this answer before the test ended.";
        m_answers.clear();
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override {
        if (pEvent->type() != QEvent::Show && pEvent->type() != QEvent::Hide)
            return false;
        auto* pWidget = qobject_cast<QWidget*>(pWatched);
        // Child widgets are shown and hidden too; only top-level windows matter.
        if (!pWidget || !pWidget->isWindow())
            return false;
        if (pEvent->type() == QEvent::Hide)
            Forget(pWidget);
        else if (pWidget->isModal())
            OnModalShown(pWidget);
        // False lets the event go on to its window: the guard only watches.
        return false;
    }

private:
    // A modal window that is up, since when, and the answer it was given.
    struct SOpen {
        // Becomes null when the window is deleted, so an entry can outlive its window.
        QPointer<QWidget> pWidget;
        QElapsedTimer since;
        std::optional<std::source_location> answeredAt;
    };

    CModalGuard() {
        // The timer also fires inside a dialog's own event loop, which is how a test blocked in
        // exec() gets released.
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, &CModalGuard::CheckDeadlines);
    }

    void OnModalShown(QWidget* pWidget) {
        // A window shown again gets a fresh entry and clock instead of a second entry.
        Forget(pWidget);
        SOpen open{pWidget, {}, {}};
        open.since.start();
        if (!m_answers.empty()) {
            SAnswer answer = std::move(m_answers.front());
            m_answers.pop_front();
            // The next answer becomes the first in line and gets the full deadline from now.
            m_headSince.start();
            open.answeredAt = answer.where;
            // Answered from the dialog's own event loop, once it runs.
            QMetaObject::invokeMethod(
                this, [pDialog = QPointer<QWidget>(pWidget), answer] { Answer(pDialog, answer); },
                Qt::QueuedConnection);
        }
        m_open.push_back(std::move(open));
    }

    static void Answer(const QPointer<QWidget>& pWidget, const SAnswer& answer) {
        if (!pWidget || !pWidget->isVisible()) {
            ADD_FAILURE_AT(answer.where.file_name(), answer.where.line())
                << "The dialog for this answer closed before it could be answered.";
            return;
        }
        // The text is read before press runs, because pressing a button may close or delete the
        // box.
        if (auto* pBox = qobject_cast<QMessageBox*>(pWidget.data()); pBox && answer.pText)
            *answer.pText = pBox->text();
        if (answer.press)
            answer.press(pWidget);
        else if (auto* pDialog = qobject_cast<QDialog*>(pWidget.data()))
            pDialog->reject();
    }

    void Forget(QWidget* pWidget) {
        // Entries whose window has been deleted are dropped on the same pass.
        std::erase_if(m_open, [pWidget](const SOpen& open) {
            return !open.pWidget || open.pWidget == pWidget;
        });
    }

    void CheckDeadlines() {
        const auto limit = std::chrono::milliseconds(kGuiDeadline).count();
        // Only the first answer can expire, one per tick, and the one behind it then starts its
        // own 20 seconds.
        if (!m_answers.empty() && m_headSince.elapsed() > limit) {
            const SAnswer& answer = m_answers.front();
            ADD_FAILURE_AT(answer.where.file_name(), answer.where.line())
                << "No dialog came up for this answer within " << kGuiDeadline.count() << " s.";
            m_answers.pop_front();
            m_headSince.start();
        }
        // Closing a window sends a Hide event, which erases its entry from m_open. Collecting the
        // late ones first keeps that from happening during the loop over m_open.
        std::vector<QPointer<QWidget>> late;
        for (const SOpen& open : m_open) {
            if (!open.pWidget || open.since.elapsed() <= limit)
                continue;
            const QString what =
                open.answeredAt
                    ? QStringLiteral("after its answer given at %1").arg(Where(*open.answeredAt))
                    : QStringLiteral("with no answer given for it");
            ADD_FAILURE() << Describe(open.pWidget).toStdString() << " was still open "
                          << kGuiDeadline.count() << " s " << what.toStdString()
                          << "; it is closed now.";
            late.push_back(open.pWidget);
        }
        for (const QPointer<QWidget>& pWidget : late) {
            // Closing one window may have deleted another on the list.
            if (!pWidget)
                continue;
            // Taken out before it is closed, so a window that refuses to close is not reported
            // again at each tick.
            Forget(pWidget);
            if (auto* pDialog = qobject_cast<QDialog*>(pWidget.data()))
                pDialog->reject();
            else
                pWidget->close();
        }
    }

    QTimer m_timer;
    std::deque<SAnswer> m_answers;
    QElapsedTimer m_headSince; // since the first answer in line was waiting
    std::vector<SOpen> m_open;
};

} // namespace

void AnswerNextModal(std::function<void(QWidget*)> press, QString* pText,
                     std::source_location where) {
    CModalGuard::Instance().Queue({std::move(press), pText, where});
}

namespace {

class CModalGuardListener : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { CModalGuard::Instance().OnTestEnd(); }
};

} // namespace

void GuardModalDialogs() {
    CModalGuard::Instance().Start();
    // googletest takes ownership of the listener. Each call appends another, so this is meant to
    // be called once.
    testing::UnitTest::GetInstance()->listeners().Append(new CModalGuardListener);
}

testing::AssertionResult WaitUntil(const std::function<bool()>& condition, const QString& what,
                                   std::chrono::milliseconds deadline) {
    QElapsedTimer clock;
    clock.start();
    // The condition is tested before the clock, so one that already holds succeeds without running
    // any events.
    while (!condition()) {
        if (clock.elapsed() > deadline.count())
            return testing::AssertionFailure()
                   << "waited " << deadline.count() << " ms for " << what.toStdString();
        QApplication::processEvents(QEventLoop::AllEvents, 10);
        // The short sleep keeps the loop from using a whole processor while it waits.
        QThread::msleep(5);
    }
    return testing::AssertionSuccess();
}

QStringList& FormMessages() {
    // One list for the whole program, returned by reference so that callers can empty it between
    // cases.
    static QStringList messages;
    return messages;
}

void AppendFormMessage(const QString& text) {
    FormMessages().append(text);
}

SSoundServices TestSoundServices() {
    // Starts from the application's own services and replaces just two factories; each call of
    // those makes a new fake that belongs to the caller.
    SSoundServices services = CQuillonApp::SoundServerServices();
    services.volumeControl = [] { return std::make_unique<CFakeVolumeControl>(false); };
    services.sidetone = [] { return std::make_unique<CFakeSidetone>(); };
    return services;
}
