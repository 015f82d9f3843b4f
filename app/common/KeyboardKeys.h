#pragma once

#include "sending/KeyEvent.h"

#include <QtGlobal>
#include <optional>

class QKeyEvent;

// The keys of the keyboard that key: Space and Enter are a straight key, the left Ctrl
// and `[` the dit paddle, the right Ctrl and `]` the dah paddle. The two Ctrl keys are told
// apart by their native key (the X keysym); a Ctrl whose side is unknown is the left one.
class CKeyboardKeys {
public:
    static constexpr quint32 kLeftControlKeysym = 0xffe3;
    static constexpr quint32 kRightControlKeysym = 0xffe4;

    static std::optional<EKeyLine> LineOf(int key, quint32 nativeVirtualKey);
    // The line of a press or release; none for other keys and for the repeats a held key
    // makes.
    static std::optional<EKeyLine> LineOf(const QKeyEvent& event);
    static bool IsStraightKey(int key);
};
