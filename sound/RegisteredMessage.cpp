/*
 * Hands out numbers from a locked table that never shrinks, so its size gives the next free one:
 * 0xC000, then 0xC001.
 */
#include "sound/RegisteredMessage.h"

#include <map>
#include <mutex>
#include <string>

unsigned CRegisteredMessage::Register(std::string_view name) {
    static std::mutex mutex;
    static std::map<std::string, unsigned, std::less<>> numbers;
    std::lock_guard lock(mutex);
    if (const auto it = numbers.find(name); it != numbers.end())
        return it->second;
    const unsigned number = 0xC000u + static_cast<unsigned>(numbers.size());
    numbers.emplace(std::string(name), number);
    return number;
}
