#pragma once

#include <string_view>

// Message numbers by name, unique for the process and stable for each name, above the
// range of the fixed messages.
class CRegisteredMessage {
public:
    static unsigned Register(std::string_view name);
};
