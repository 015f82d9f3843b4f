#pragma once

#include <QString>

// The containers a sound can be exported in.
enum class EAudioFormat { Wav, Flac, Ogg, Mp3 };

class CAudioFileFormat {
public:
    // The container that the path's extension names (.wav, .flac, .ogg, .mp3, case
    // ignored); false, with a message naming the four, for any other extension.
    static bool FromPath(const QString& path, EAudioFormat& format, QString& error);
    // The same from a bare name ("wav", "MP3"), for a stream that has no file name.
    static bool FromName(const QString& name, EAudioFormat& format, QString& error);
    // ".wav", ".flac", ".ogg" or ".mp3".
    static QString Extension(EAudioFormat format);
};
