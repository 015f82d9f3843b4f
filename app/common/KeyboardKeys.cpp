#include "app/common/KeyboardKeys.h"

#include <QKeyEvent>

std::optional<EKeyLine> CKeyboardKeys::LineOf(int key, quint32 nativeVirtualKey) {
    if (IsStraightKey(key))
        return EKeyLine::Straight;
    switch (key) {
    case Qt::Key_Control:
        return nativeVirtualKey == kRightControlKeysym ? EKeyLine::Dah : EKeyLine::Dit;
    case Qt::Key_BracketLeft:
        return EKeyLine::Dit;
    case Qt::Key_BracketRight:
        return EKeyLine::Dah;
    default:
        return std::nullopt;
    }
}

std::optional<EKeyLine> CKeyboardKeys::LineOf(const QKeyEvent& event) {
    if (event.isAutoRepeat())
        return std::nullopt;
    return LineOf(event.key(), event.nativeVirtualKey());
}

bool CKeyboardKeys::IsStraightKey(int key) {
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}
