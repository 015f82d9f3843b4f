#pragma once

#include <sndfile.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Reads a sound file through libsndfile, whatever its container (WAV, FLAC, Ogg, MP3 and
// the others the library knows), as mono samples of full scale 1: the channels are
// averaged. The file can be read again from its start, for a reading in two passes.
class CSoundFileReader {
public:
    CSoundFileReader() = default;
    ~CSoundFileReader();
    CSoundFileReader(const CSoundFileReader&) = delete;
    CSoundFileReader& operator=(const CSoundFileReader&) = delete;

    // False, with the reason in ErrorString, when the file cannot be opened as sound.
    bool Open(const std::string& path);
    // A descriptor of a file that can be moved in, kept open by the caller.
    bool OpenDescriptor(int fd);

    int SampleRate() const { return m_info.samplerate; }
    int Channels() const { return m_info.channels; }
    // Up to maxFrames frames; 0 at the end, and 0 with an ErrorString on a failure.
    std::size_t Read(float* pSamples, std::size_t maxFrames);
    bool Rewind();
    const std::string& ErrorString() const { return m_strError; }

    // Whether this libsndfile decodes MP3.
    static bool ReadsMp3();

private:
    bool Opened();

    SNDFILE* m_pFile = nullptr;
    SF_INFO m_info{};
    std::vector<float> m_frames;
    std::string m_strError;
};
