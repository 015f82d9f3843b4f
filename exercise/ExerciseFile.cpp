/*
 * Reads and writes an exercise as two length-prefixed strings in a row, with little-endian
 * lengths. Reading opens the file, checks its kind and size, then decodes each prefix and checks
 * it against the bytes left before taking the string. Writing picks the shortest prefix that can
 * hold the length and commits the file only after both strings are out. The stream functions give
 * a bare reason for a failure, and the whole-file functions wrap it in a sentence naming the file.
 */
#include "exercise/ExerciseFile.h"

#include "files/FileName.h"
#include "files/OutputFile.h"
#include "model/AnsiCodePage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <cerrno>
#include <cstdint>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Found in the 16-bit length field, this announces 16-bit characters and is not a length. In the
// stream its bytes are FE FF.
constexpr std::uint16_t kWideMarker = 0xFFFE;

// A sequential device has no size to subtract from, so only the bytes it has ready count.
qint64 BytesLeft(const QIODevice& device) {
    return device.isSequential() ? device.bytesAvailable() : device.size() - device.pos();
}

template <typename T> bool ReadLittleEndian(QIODevice& device, T& value) {
    unsigned char bytes[sizeof(T)];
    if (device.read(reinterpret_cast<char*>(bytes), sizeof(T)) != qint64(sizeof(T)))
        return false;
    std::uint64_t result = 0;
    // Goes from the last byte to the first, so the last read ends up highest: 2C 01 gives 0x01,
    // then 0x012C = 300. The host's own byte order plays no part.
    for (std::size_t i = sizeof(T); i-- > 0;)
        result = (result << 8) | bytes[i];
    value = static_cast<T>(result);
    return true;
}

template <typename T> void AppendLittleEndian(QByteArray& out, T value) {
    for (std::size_t i = 0; i < sizeof(T); ++i)
        out.append(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xFF));
}

enum class ELengthResult { Ok, EndOfFile, BadMarker };

// The length prefix after the first byte was 0xFF and the 16-bit field was read.
ELengthResult ReadLongLength(QIODevice& device, std::uint16_t word, std::uint64_t& length) {
    // 0xFFFF in the 16-bit field passes the length on to a 32-bit field, and 0xFFFFFFFF there
    // passes it on to a 64-bit one.
    if (word < 0xFFFF) {
        length = word;
        return ELengthResult::Ok;
    }
    std::uint32_t dword = 0;
    if (!ReadLittleEndian(device, dword))
        return ELengthResult::EndOfFile;
    if (dword < 0xFFFFFFFFu) {
        length = dword;
        return ELengthResult::Ok;
    }
    return ReadLittleEndian(device, length) ? ELengthResult::Ok : ELengthResult::EndOfFile;
}

// Decodes a prefix of growing fields. 05 is a length of 5; FF 2C 01 is 300; FF FE FF 05 is the
// wide marker and then 5, counted in 16-bit units and so 10 bytes of text. After a marker the
// length starts again from its one-byte form, and a second marker is refused.
ELengthResult ReadStringLength(QIODevice& device, std::uint64_t& length, bool& wide) {
    wide = false;
    std::uint8_t byte = 0;
    if (!ReadLittleEndian(device, byte))
        return ELengthResult::EndOfFile;
    if (byte < 0xFF) {
        length = byte;
        return ELengthResult::Ok;
    }
    std::uint16_t word = 0;
    if (!ReadLittleEndian(device, word))
        return ELengthResult::EndOfFile;
    if (word == kWideMarker) {
        wide = true;
        if (!ReadLittleEndian(device, byte))
            return ELengthResult::EndOfFile;
        if (byte < 0xFF) {
            length = byte;
            return ELengthResult::Ok;
        }
        if (!ReadLittleEndian(device, word))
            return ELengthResult::EndOfFile;
        if (word == kWideMarker)
            return ELengthResult::BadMarker;
    }
    return ReadLongLength(device, word, length);
}

QString CannotOpen(const QString& path, const QString& why) {
    return QStringLiteral("The file \"%1\" cannot be opened: %2.")
        .arg(QDir::toNativeSeparators(CFileName::Display(path)), why);
}

bool CheckStatus(const QString& path, bool regular, qint64 size, QString& strError) {
    if (!regular) {
        strError = CannotOpen(path, QStringLiteral("it is not a regular file"));
        return false;
    }
    if (size > CExerciseFile::kMaxFileBytes) {
        strError = CannotOpen(path, QStringLiteral("it is larger than the %1 an exercise may hold")
                                        .arg(QString::fromLatin1(CExerciseFile::kMaxFileText)));
        return false;
    }
    return true;
}

// Opens without waiting on a pipe or device, then checks what was opened, so that the
// file read is the file checked.
bool OpenForReading(QFile& file, QString& strError) {
#ifdef Q_OS_UNIX
    // The name's own bytes: a name that is not UTF-8 opens too.
    const QByteArray native = CFileName::Encode(file.fileName());
    // O_NONBLOCK matters for a FIFO: a plain open for reading would wait there until someone
    // opened it for writing, before its kind could be checked.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        strError = CannotOpen(file.fileName(), QString::fromLocal8Bit(std::strerror(errno)));
        return false;
    }
    struct stat status {};
    // There are two ways to fail here. CheckStatus fills strError itself, while a failed fstat
    // leaves it empty and is explained from errno, so the caller must pass strError in empty.
    if (::fstat(fd, &status) != 0 ||
        !CheckStatus(file.fileName(), S_ISREG(status.st_mode), qint64(status.st_size), strError)) {
        if (strError.isEmpty())
            strError = CannotOpen(file.fileName(), QString::fromLocal8Bit(std::strerror(errno)));
        ::close(fd);
        return false;
    }
    // AutoCloseHandle makes the QFile close the descriptor from here on. If the open fails it has
    // not taken it over, and it is closed by hand.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        strError = CannotOpen(file.fileName(), file.errorString());
        return false;
    }
    return true;
#else
    if (!CExerciseFile::CheckFile(file.fileName(), strError))
        return false;
    if (!file.open(QIODevice::ReadOnly)) {
        strError = CannotOpen(file.fileName(), file.errorString());
        return false;
    }
    return true;
#endif
}

QString Damaged(const QString& path, const QString& why) {
    return QStringLiteral("The file \"%1\" is not a valid exercise: %2.")
        .arg(QDir::toNativeSeparators(CFileName::Display(path)), why);
}

} // namespace

bool CExerciseFile::WriteArchiveString(QIODevice& device, std::string_view text) {
    QByteArray out;
    const std::uint64_t length = text.size();
    // Each limit leaves out the values the reader takes as a signal. 254 fits in one byte, 255
    // becomes FF FF 00, and 65533 is the last length in 16 bits: 65534 would read as the wide
    // marker, so it goes out as FF FF FF FE FF 00 00.
    if (length < 0xFF) {
        AppendLittleEndian<std::uint8_t>(out, static_cast<std::uint8_t>(length));
    } else if (length < 0xFFFE) {
        AppendLittleEndian<std::uint8_t>(out, 0xFF);
        AppendLittleEndian<std::uint16_t>(out, static_cast<std::uint16_t>(length));
    } else if (length < 0xFFFFFFFFu) {
        AppendLittleEndian<std::uint8_t>(out, 0xFF);
        AppendLittleEndian<std::uint16_t>(out, 0xFFFF);
        AppendLittleEndian<std::uint32_t>(out, static_cast<std::uint32_t>(length));
    } else {
        AppendLittleEndian<std::uint8_t>(out, 0xFF);
        AppendLittleEndian<std::uint16_t>(out, 0xFFFF);
        AppendLittleEndian<std::uint32_t>(out, 0xFFFFFFFFu);
        AppendLittleEndian<std::uint64_t>(out, length);
    }
    out.append(text.data(), static_cast<qsizetype>(text.size()));
    return device.write(out) == out.size();
}

std::optional<std::string> CExerciseFile::ReadArchiveString(QIODevice& device, QString& strError) {
    std::uint64_t length = 0;
    bool wide = false;
    switch (ReadStringLength(device, length, wide)) {
    case ELengthResult::EndOfFile:
        strError = QStringLiteral("it ends inside a length field");
        return std::nullopt;
    case ELengthResult::BadMarker:
        strError = QStringLiteral("a wide-character marker follows another");
        return std::nullopt;
    case ELengthResult::Ok:
        break;
    }
    const std::uint64_t byteCount = wide ? length * 2 : length;
    const qint64 left = BytesLeft(device);
    // Checked before the buffer is allocated, so a damaged prefix cannot ask for more memory than
    // the file has bytes. The limit of 2^62 catches wide lengths whose doubling wraps: 2^63 units
    // would give a byteCount of 0 and pass the other test.
    if (length > (std::uint64_t(1) << 62) || left < 0 || byteCount > std::uint64_t(left)) {
        strError = QStringLiteral("a string is longer than what the file holds");
        return std::nullopt;
    }
    // Read straight into the string that is handed on: one copy of the text in memory.
    std::string bytes(static_cast<std::size_t>(byteCount), '\0');
    if (device.read(bytes.data(), static_cast<qint64>(byteCount)) != qint64(byteCount)) {
        strError = QStringLiteral("it ends inside a string");
        return std::nullopt;
    }
    if (!wide)
        return bytes;
    // Each unit is put together from two bytes, low one first: 41 00 becomes 0x0041. The casts to
    // unsigned char keep bytes from 0x80 up from being sign-extended into the high half.
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    for (std::size_t i = 0; i < units.size(); ++i) {
        const auto low = static_cast<unsigned char>(bytes[2 * i]);
        const auto high = static_cast<unsigned char>(bytes[2 * i + 1]);
        units[i] = static_cast<char16_t>(low | (high << 8));
    }
    return CAnsiCodePage::FromUtf16(units);
}

bool CExerciseFile::Write(QIODevice& device, const SExercise& exercise) {
    return WriteArchiveString(device, exercise.strText) &&
           WriteArchiveString(device, exercise.strCode);
}

CExerciseFile::SReadResult CExerciseFile::Read(QIODevice& device) {
    SReadResult result;
    // The text comes first in the file and the code second. If either fails, exercise stays empty,
    // which is how callers tell failure, and strError already holds the reason.
    std::optional<std::string> text = ReadArchiveString(device, result.strError);
    if (!text)
        return result;
    std::optional<std::string> code = ReadArchiveString(device, result.strError);
    if (!code)
        return result;
    result.exercise = SExercise{std::move(*text), std::move(*code)};
    return result;
}

bool CExerciseFile::CheckFile(const QString& path, QString& strError) {
    const QFileInfo info(path);
    if (!info.exists())
        return true; // opening it says so
    return CheckStatus(path, info.isFile(), info.size(), strError);
}

CExerciseFile::SReadResult CExerciseFile::ReadFile(const QString& path) {
    QFile file(path);
    QString error;
    if (!OpenForReading(file, error))
        return {std::nullopt, error};
    SReadResult result = Read(file);
    if (!result.exercise)
        result.strError = Damaged(path, result.strError);
    return result;
}

bool CExerciseFile::WriteFile(const QString& path, const SExercise& exercise, QString& strError) {
    COutputFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        strError = QStringLiteral("The file \"%1\" cannot be created: %2.")
                       .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    // Commit is reached only when both strings were taken in full; after a short write the
    // function returns without it.
    if (!Write(file, exercise) || !file.Commit()) {
        strError = QStringLiteral("The file \"%1\" cannot be written: %2.")
                       .arg(QDir::toNativeSeparators(path), file.errorString());
        return false;
    }
    return true;
}
