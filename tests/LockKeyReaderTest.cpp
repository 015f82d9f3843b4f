/*
 * Checks how the keyboard's indicators become the three lock key texts of the status bar. Made-up
 * bits and names come first, then the real indicators of an X server started for the test. There
 * one connection both locks the keys and reads them back, and a separate probe program reads the
 * same server on a connection of its own. The state lives in the server, so a lock request has to
 * be carried out before the next read. Where there is no display, no reader is made.
 */
#include "app/LockKeyReader.h"

#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <cstdlib>
#include <gtest/gtest.h>
#include <xcb/xcb.h>
// The XKB header names a member "explicit", which C++ reserves.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit

namespace {

TEST(LockKeyReaderTest, IndicatorBitsLightThePanesByTheirNames) {
    const QStringList usual{"Caps Lock", "Num Lock", "Scroll Lock", "Compose", "Kana"};
    // Keyboard maps may order the indicators differently, or name only some of them.
    const QStringList shuffled{"", "Scroll Lock", "", "", "Num Lock", "Caps Lock"};
    // A name's place in the list is its bit's number. In the shuffled list 0b100010 sets bits 1
    // and 5, which are Scroll Lock and Caps Lock there. A state may have more bits set than there
    // are names, and the bits without a name light nothing.
    const struct {
        const char* name;
        quint32 state;
        QStringList namesByBit;
        QStringList panes;
    } kCases[] = {
        {"none on", 0, usual, {"", "", ""}},
        {"Caps Lock", 0b1, usual, {"CAP", "", ""}},
        {"Num Lock", 0b10, usual, {"", "NUM", ""}},
        {"Scroll Lock", 0b100, usual, {"", "", "SCRL"}},
        {"all three", 0b111, usual, {"CAP", "NUM", "SCRL"}},
        {"other indicators only", 0b11000, usual, {"", "", ""}},
        {"every bit", 0xFFFFFFFF, usual, {"CAP", "NUM", "SCRL"}},
        {"shuffled, Caps and Scroll", 0b100010, shuffled, {"CAP", "", "SCRL"}},
        {"shuffled, bits of the usual places", 0b111, shuffled, {"", "", "SCRL"}},
        {"no names", 0xFFFFFFFF, {}, {"", "", ""}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        const SLockKeys keys = CLockKeyReader::FromIndicators(c.state, c.namesByBit);
        EXPECT_EQ(CLockKeyReader::PaneTexts(keys), c.panes);
    }
}

TEST(LockKeyReaderTest, NoReaderWithoutADisplay) {
    EXPECT_EQ(CLockKeyReader::ForApplication(), nullptr); // no GUI application here
    EXPECT_EQ(CLockKeyReader::ForConnection(nullptr), nullptr);
}

// A private X server for one test, on a display number it picks itself.
class CVirtualDisplay {
public:
    ~CVirtualDisplay() {
        // Released even when connecting failed, because xcb_connect returns an object in that case
        // too. It goes before the server it talks to.
        if (m_pConnection)
            xcb_disconnect(m_pConnection);
        if (m_server.state() != QProcess::NotRunning) {
            // Asks the server to end and kills it if it has not done so in five seconds, so that
            // it does not outlive the test.
            m_server.terminate();
            if (!m_server.waitForFinished(5000)) {
                m_server.kill();
                m_server.waitForFinished(5000);
            }
        }
    }
    // Empty on success, else what went wrong.
    std::string Start(const QString& program) {
        m_server.setStandardErrorFile(QProcess::nullDevice());
        // With -displayfd 1 the server picks a free display number and writes it to its standard
        // output when it is ready. Runs side by side do not collide, and the line also tells that
        // connecting can begin.
        m_server.start(program,
                       {"-displayfd", "1", "-nolisten", "tcp", "-screen", "0", "320x240x24"});
        if (!m_server.waitForStarted(10000))
            return "the X server did not start";
        QElapsedTimer clock;
        clock.start();
        // Waits for a whole line, since the number could arrive in pieces. The time left is worked
        // out anew each round, so the limit is 20 s in total; a server that exits early ends the
        // wait at once.
        while (!m_server.canReadLine()) {
            const qint64 left = 20000 - clock.elapsed();
            if (left <= 0 || !m_server.waitForReadyRead(static_cast<int>(left)))
                return "waited for the X server to tell its display number";
        }
        m_display = ":" + QString::fromLatin1(m_server.readLine().trimmed());
        m_pConnection = xcb_connect(qPrintable(m_display), nullptr);
        // xcb_connect does not return null on failure, so the error has to be asked for.
        if (xcb_connection_has_error(m_pConnection))
            return "could not connect to " + m_display.toStdString();
        return {};
    }
    xcb_connection_t* Connection() const { return m_pConnection; }
    const QString& Display() const { return m_display; }

    // Locks the modifiers of Caps Lock (Lock) and Num Lock (Mod2) on or off.
    void LockCapsAndNum(bool caps, bool num) {
        // The mask names the modifiers to change and locks gives their new state. Both are in the
        // mask, so a key not asked for is switched off and not left as it was: (true, false) also
        // clears Num Lock.
        const quint8 mask = XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2;
        const quint8 locks = (caps ? XCB_MOD_MASK_LOCK : 0) | (num ? XCB_MOD_MASK_2 : 0);
        xcb_xkb_latch_lock_state(m_pConnection, XCB_XKB_ID_USE_CORE_KBD, mask, locks, 0, 0, 0, 0,
                                 0);
        // The lock request has no reply and may still wait in the buffer. Asking for a reply sends
        // it off, and the server takes a connection's requests in order. The reply is the caller's
        // to free.
        std::free(xcb_get_input_focus_reply(m_pConnection, xcb_get_input_focus(m_pConnection),
                                            nullptr)); // the server has acted on it
    }

private:
    QProcess m_server;
    QString m_display;
    // Null until Start gets as far as connecting, which the destructor relies on.
    xcb_connection_t* m_pConnection = nullptr;
};

// The real indicators of an X server, read as the frame does and through the display
// connection of a program started on it.
TEST(LockKeyReaderTest, ReadsTheIndicatorsOfAnXServer) {
    const QString program = QStandardPaths::findExecutable("Xvfb");
    if (program.isEmpty())
        GTEST_SKIP() << "Xvfb is not installed";
    // Declared before the reader, so the connection is still open when the reader is destroyed.
    CVirtualDisplay display;
    const std::string error = display.Start(program);
    ASSERT_EQ(error, "");
    const auto pReader = CLockKeyReader::ForConnection(display.Connection());
    ASSERT_NE(pReader, nullptr);

    // One key changes from each case to the next, so a reading left over from the case before
    // would be noticed.
    const struct {
        bool caps, num;
        QStringList panes;
    } kCases[] = {
        {false, false, {"", "", ""}},
        {true, false, {"CAP", "", ""}},
        {true, true, {"CAP", "NUM", ""}},
        {false, true, {"", "NUM", ""}},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.panes.join('|').toStdString());
        display.LockCapsAndNum(c.caps, c.num);
        const auto keys = pReader->Read();
        ASSERT_TRUE(keys.has_value());
        EXPECT_EQ(CLockKeyReader::PaneTexts(*keys), c.panes);
    }

    // A program on the X11 platform reads them on its own connection; offscreen has none.
    display.LockCapsAndNum(true, false);
    // The probe joins the three texts with "|": Caps Lock alone gives "CAP||", and "none" means it
    // found no reader.
    for (const auto& [platform, expected] :
         {std::pair{"xcb", "CAP||"}, std::pair{"offscreen", "none"}}) {
        SCOPED_TRACE(platform);
        QProcess probe;
        // The child gets a changed copy, and the test's own environment stays as it is. Without
        // WAYLAND_DISPLAY it has no way to the desktop's own session.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert("DISPLAY", display.Display());
        environment.insert("QT_QPA_PLATFORM", platform);
        environment.remove("WAYLAND_DISPLAY");
        probe.setProcessEnvironment(environment);
        probe.setStandardErrorFile(QProcess::nullDevice());
        probe.start(QUILLON_LOCK_KEY_PROBE, {});
        // Also false when the probe could not be started.
        ASSERT_TRUE(probe.waitForFinished(30000)) << "waited for the probe to finish";
        EXPECT_EQ(probe.exitCode(), 0);
        EXPECT_EQ(probe.readAllStandardOutput().trimmed(), expected);
    }
}

} // namespace
