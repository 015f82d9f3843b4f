#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

class QIODevice;

// The two texts of an exercise, as bytes of the 8-bit code page.
struct SExercise {
    std::string strText;
    std::string strCode;
    bool operator==(const SExercise&) const = default;
};

// The ".code" file: two length-prefixed strings, the text and then its code, with no
// header or trailer. Strings are written with 8-bit characters; the reader also takes
// the 16-bit form (converted to the code page) and the longer length prefixes.
class CExerciseFile {
public:
    struct SReadResult {
        std::optional<SExercise> exercise;
        QString strError; // why the bytes are not an exercise; empty on success
    };

    // False when the device took fewer bytes than written.
    static bool WriteArchiveString(QIODevice& device, std::string_view text);
    // Reads one string; on a damaged stream returns nothing and says why in strError.
    static std::optional<std::string> ReadArchiveString(QIODevice& device, QString& strError);

    static bool Write(QIODevice& device, const SExercise& exercise);
    static SReadResult Read(QIODevice& device);

    // Whole files; errors name the file. Saving replaces a regular file whole or not at
    // all, keeping its permissions, and writes a FIFO or device in place (COutputFile).
    static SReadResult ReadFile(const QString& path);
    static bool WriteFile(const QString& path, const SExercise& exercise, QString& strError);
};
