#pragma once

#include <cstddef>
#include <string>

// A file the command line reads whole: a text, a list, a log. Reading stops past a limit,
// so a device or a pipe without end is refused too, as is a folder.
class CBoundedFile {
public:
    // The file's bytes, or the reason they cannot be had: the system's words, or tooLong
    // once more than maxBytes came.
    static bool Read(const std::string& name, std::size_t maxBytes, const std::string& tooLong,
                     std::string& bytes, std::string& why);
};
