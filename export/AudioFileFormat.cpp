/*
 * Matches a sound file's type against one table, in both directions: from a path's suffix or a
 * bare name to the format, and from the format to its extension. The two parsers share one lookup
 * and differ in where the name comes from. They set the format only on a match and the error only
 * on a mismatch, so the other one keeps the caller's value.
 */
#include "export/AudioFileFormat.h"

#include <QFileInfo>
#include <array>

namespace {

struct SContainer {
    EAudioFormat eFormat;
    const char* pszName;
};

constexpr std::array<SContainer, 4> kContainers{{{EAudioFormat::Wav, "wav"},
                                                 {EAudioFormat::Flac, "flac"},
                                                 {EAudioFormat::Ogg, "ogg"},
                                                 {EAudioFormat::Mp3, "mp3"}}};

// The whole name has to match, so "Wav" is found and "wave" is not.
bool Find(const QString& name, EAudioFormat& format) {
    for (const SContainer& container : kContainers) {
        if (name.compare(QLatin1String(container.pszName), Qt::CaseInsensitive) == 0) {
            format = container.eFormat;
            return true;
        }
    }
    return false;
}

QString Choices() {
    return QStringLiteral(".wav, .flac, .ogg or .mp3");
}

} // namespace

bool CAudioFileFormat::FromPath(const QString& path, EAudioFormat& format, QString& error) {
    // The name after the last dot of the file name itself, not of a folder on the way.
    const QString suffix = QFileInfo(path).suffix();
    if (!suffix.isEmpty() && Find(suffix, format))
        return true;
    // The texts go into one arg call, so a "%2" within the path itself is not taken for a place to
    // fill.
    error = suffix.isEmpty()
                ? QStringLiteral("\"%1\" has no extension to tell the sound file's type: use %2.")
                      .arg(path, Choices())
                : QStringLiteral("\"%1\": .%2 is not a sound file type that can be written: use "
                                 "%3.")
                      .arg(path, suffix, Choices());
    return false;
}

bool CAudioFileFormat::FromName(const QString& name, EAudioFormat& format, QString& error) {
    QString bare = name;
    // One leading dot goes: ".mp3" is read as "mp3", while "..mp3" keeps a dot and is refused.
    if (bare.startsWith(QLatin1Char('.')))
        bare.remove(0, 1);
    if (!bare.isEmpty() && Find(bare, format))
        return true;
    error = QStringLiteral("\"%1\" is not a sound file type that can be written: use %2.")
                .arg(name, Choices());
    return false;
}

QString CAudioFileFormat::Extension(EAudioFormat format) {
    for (const SContainer& container : kContainers) {
        if (container.eFormat == format)
            return QLatin1Char('.') + QLatin1String(container.pszName);
    }
    return {};
}
