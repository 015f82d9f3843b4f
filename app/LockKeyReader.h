#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <memory>
#include <optional>

struct xcb_connection_t;

// Which lock keys are on.
struct SLockKeys {
    bool bCapsLock = false;
    bool bNumLock = false;
    bool bScrollLock = false;
    bool operator==(const SLockKeys&) const = default;
};

// Reads the lock keys from the keyboard's indicators: on X11 the XKB indicator state of
// the core keyboard, whose bits the keyboard map names ("Caps Lock", "Num Lock",
// "Scroll Lock"). Where no such state can be read (offscreen, Wayland without X11) there
// is no reader, and the status bar leaves its lock-key panes out.
class CLockKeyReader {
    Q_DECLARE_TR_FUNCTIONS(CLockKeyReader)

public:
    // The reader on the application's own display connection, or null.
    static std::unique_ptr<CLockKeyReader> ForApplication();
    // A reader on a connection the caller keeps open; null without the XKB extension.
    static std::unique_ptr<CLockKeyReader> ForConnection(xcb_connection_t* pConnection);
    ~CLockKeyReader();

    // The keys as the indicators show them now; nothing when the display did not answer.
    std::optional<SLockKeys> Read() const;

    // The keys lit by an indicator state, given the name of each indicator bit (the
    // first name is bit 0's; a bit without a name has an empty one).
    static SLockKeys FromIndicators(quint32 state, const QStringList& namesByBit);
    // The texts of the CAP, NUM and SCRL panes: the name while the key is on, else empty.
    static QStringList PaneTexts(const SLockKeys& keys);
    static QStringList PaneNames();

private:
    explicit CLockKeyReader(xcb_connection_t* pConnection);

    xcb_connection_t* m_pConnection;
    quint32 m_lockAtoms[3] = {}; // the indicator names "Caps Lock", "Num Lock", "Scroll Lock"
};
