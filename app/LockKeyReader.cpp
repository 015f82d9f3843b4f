/*
 * Finds the lit lock keys by matching XKB indicator names with the bits of the indicator state.
 * The factory checks connection and extension and fetches the atoms of the three names; a read
 * then asks for the state and the names, lists the names by bit and passes both to a plain lookup
 * that needs no display. Built without XKB, the factories give null and a read gives nothing.
 */
#include "app/LockKeyReader.h"

#include <QGuiApplication>

#ifdef QUILLON_HAVE_XKB
#include <cstdlib>
#include <xcb/xcb.h>
// The XKB header names a member "explicit", which C++ reserves.
#define explicit xkb_explicit
#include <xcb/xkb.h>
#undef explicit
#endif

namespace {

// This order is shared by the atoms, the fields of SLockKeys and the pane names, so it can only
// change in all of them together.
const char* const kIndicatorNames[] = {"Caps Lock", "Num Lock", "Scroll Lock"};

#ifdef QUILLON_HAVE_XKB
template <typename T> using XcbReply = std::unique_ptr<T, decltype(&std::free)>;
// The caller owns an xcb reply and must release it with free; a null reply is held without harm,
// as unique_ptr skips the deleter then.
template <typename T> XcbReply<T> TakeReply(T* pReply) {
    return XcbReply<T>(pReply, &std::free);
}
#endif

} // namespace

CLockKeyReader::CLockKeyReader(xcb_connection_t* pConnection) : m_pConnection(pConnection) {}

CLockKeyReader::~CLockKeyReader() = default;

std::unique_ptr<CLockKeyReader> CLockKeyReader::ForApplication() {
#if defined(QUILLON_HAVE_XKB) && QT_CONFIG(xcb)
    // A program without a window system (a core application) has no connection.
    auto* pApplication = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    auto* pX11 =
        pApplication ? pApplication->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    // Null when Qt runs on a platform other than X11.
    if (pX11)
        return ForConnection(pX11->connection());
#endif
    return nullptr;
}

std::unique_ptr<CLockKeyReader> CLockKeyReader::ForConnection(xcb_connection_t* pConnection) {
#ifdef QUILLON_HAVE_XKB
    if (!pConnection || xcb_connection_has_error(pConnection))
        return nullptr;
    // Asking for the extension again is harmless where the toolkit already did.
    auto version = TakeReply(xcb_xkb_use_extension_reply(
        pConnection,
        xcb_xkb_use_extension(pConnection, XCB_XKB_MAJOR_VERSION, XCB_XKB_MINOR_VERSION), nullptr));
    if (!version || !version->supported)
        return nullptr;
    std::unique_ptr<CLockKeyReader> pReader(new CLockKeyReader(pConnection));
    xcb_intern_atom_cookie_t cookies[3];
    // All three requests are sent before the first answer is awaited. The 0 asks the server to
    // create an atom that does not exist yet.
    for (int i = 0; i < 3; ++i)
        cookies[i] =
            xcb_intern_atom(pConnection, 0, qstrlen(kIndicatorNames[i]), kIndicatorNames[i]);
    for (int i = 0; i < 3; ++i) {
        auto atom = TakeReply(xcb_intern_atom_reply(pConnection, cookies[i], nullptr));
        if (!atom)
            return nullptr;
        pReader->m_lockAtoms[i] = atom->atom;
    }
    return pReader;
#else
    (void)pConnection;
    return nullptr;
#endif
}

std::optional<SLockKeys> CLockKeyReader::Read() const {
#ifdef QUILLON_HAVE_XKB
    // Both questions go out before either answer is awaited: one round trip.
    const auto stateCookie = xcb_xkb_get_indicator_state(m_pConnection, XCB_XKB_ID_USE_CORE_KBD);
    const auto namesCookie = xcb_xkb_get_names(m_pConnection, XCB_XKB_ID_USE_CORE_KBD,
                                               XCB_XKB_NAME_DETAIL_INDICATOR_NAMES);
    auto state = TakeReply(xcb_xkb_get_indicator_state_reply(m_pConnection, stateCookie, nullptr));
    auto names = TakeReply(xcb_xkb_get_names_reply(m_pConnection, namesCookie, nullptr));
    if (!state || !names)
        return std::nullopt;
    // The unpacked list points into the names reply, which therefore has to outlive the loop
    // below.
    xcb_xkb_get_names_value_list_t list{};
    xcb_xkb_get_names_value_list_unpack(xcb_xkb_get_names_value_list(names.get()), names->nTypes,
                                        names->indicators, names->virtualMods, names->groupNames,
                                        names->nKeys, names->nKeyAliases, names->nRadioGroups,
                                        names->which, &list);
    // The names come one for each bit set in the indicator mask, lowest bit first.
    QStringList namesByBit;
    // Moves on only at a set bit: with the mask 1011 in binary, bits 0, 1 and 3 take entries 0, 1
    // and 2.
    int next = 0;
    for (int bit = 0; bit < 32; ++bit) {
        QString name;
        if (names->indicators & (1u << bit)) {
            const xcb_atom_t atom = list.indicatorNames ? list.indicatorNames[next++] : 0;
            for (int i = 0; i < 3; ++i) {
                if (atom != 0 && atom == m_lockAtoms[i])
                    name = QString::fromLatin1(kIndicatorNames[i]);
            }
        }
        // Appended for unnamed bits too, so that the place in the list stays equal to the bit
        // number.
        namesByBit.append(name);
    }
    return FromIndicators(state->state, namesByBit);
#else
    return std::nullopt;
#endif
}

QStringList CLockKeyReader::PaneNames() {
    return {tr("CAP"), tr("NUM"), tr("SCRL")};
}

SLockKeys CLockKeyReader::FromIndicators(quint32 state, const QStringList& namesByBit) {
    const auto lit = [&](const char* pszName) {
        // A missing name gives -1 and counts as off. With "Num Lock" at place 1, a state of 2
        // lights it and a state of 1 does not.
        const int bit = namesByBit.indexOf(QString::fromLatin1(pszName));
        return bit >= 0 && bit < 32 && (state & (1u << bit)) != 0;
    };
    return {lit(kIndicatorNames[0]), lit(kIndicatorNames[1]), lit(kIndicatorNames[2])};
}

QStringList CLockKeyReader::PaneTexts(const SLockKeys& keys) {
    const QStringList names = PaneNames();
    // A key that is off still takes its place as an empty text, so the places match PaneNames.
    return {keys.bCapsLock ? names[0] : QString(), keys.bNumLock ? names[1] : QString(),
            keys.bScrollLock ? names[2] : QString()};
}
