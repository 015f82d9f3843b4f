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

    // The largest exercise file that opens: far above any text the form makes (its
    // longest generated text and code together take under 2 MB), and small enough that
    // the window holding it stays responsive.
    static constexpr qint64 kMaxFileBytes = 4 * 1024 * 1024;
    static constexpr const char* kMaxFileText = "4 MB";

    // Whether a path may be read as an exercise: a regular file (not a pipe, device or
    // folder, whose reading could wait forever) of at most kMaxFileBytes. The error names
    // the file and says why.
    static bool CheckFile(const QString& path, QString& strError);

    // Whole files, after CheckFile; errors name the file. Saving replaces a regular file
    // whole or not at all, keeping its permissions, and writes a FIFO or device in place
    // (COutputFile).
    static SReadResult ReadFile(const QString& path);
    static bool WriteFile(const QString& path, const SExercise& exercise, QString& strError);
};
