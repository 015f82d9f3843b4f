/*
 * Reads a sound file through libsndfile and hands it out as mono float frames. Both ways of
 * opening end in Opened, which refuses a file without channels or a sample rate, so that Read can
 * divide by the channel count. Read takes interleaved frames into a buffer kept between calls and
 * averages each one; Rewind returns to the first frame.
 */
#include "export/SoundFileReader.h"

#include <algorithm>

CSoundFileReader::~CSoundFileReader() {
    if (m_pFile)
        sf_close(m_pFile);
}

bool CSoundFileReader::Open(const std::string& path) {
    m_info = {};
    m_pFile = sf_open(path.c_str(), SFM_READ, &m_info);
    return Opened();
}

bool CSoundFileReader::OpenDescriptor(int fd) {
    m_info = {};
    // SF_FALSE keeps sf_close from closing the descriptor, which stays the caller's.
    m_pFile = sf_open_fd(fd, SFM_READ, &m_info, SF_FALSE);
    return Opened();
}

bool CSoundFileReader::Opened() {
    if (!m_pFile) {
        // Without a handle, libsndfile answers for the last open that failed.
        m_strError = sf_strerror(nullptr);
        return false;
    }
    if (m_info.channels < 1 || m_info.samplerate < 1) {
        m_strError = "the file has no sound";
        return false;
    }
    // Samples beyond full scale (a float file) are clipped as a sound card would.
    sf_command(m_pFile, SFC_SET_CLIPPING, nullptr, SF_TRUE);
    return true;
}

std::size_t CSoundFileReader::Read(float* pSamples, std::size_t maxFrames) {
    if (!m_pFile)
        return 0;
    const auto channels = std::size_t(m_info.channels);
    m_frames.resize(maxFrames * channels);
    const sf_count_t got = sf_readf_float(m_pFile, m_frames.data(), sf_count_t(maxFrames));
    if (got <= 0) {
        // The end and a failure both give no frames; the library's error state tells them apart.
        if (sf_error(m_pFile) != SF_ERR_NO_ERROR)
            m_strError = sf_strerror(m_pFile);
        return 0;
    }
    for (std::size_t i = 0; i < std::size_t(got); ++i) {
        float sum = 0;
        for (std::size_t c = 0; c < channels; ++c)
            sum += m_frames[i * channels + c];
        // Stereo 0.5 and 0.1 becomes 0.3.
        pSamples[i] = sum / float(channels);
    }
    return std::size_t(got);
}

bool CSoundFileReader::Rewind() {
    if (!m_pFile || sf_seek(m_pFile, 0, SEEK_SET) < 0) {
        m_strError = m_pFile ? sf_strerror(m_pFile) : "no file is open";
        return false;
    }
    return true;
}

bool CSoundFileReader::ReadsMp3() {
    SF_INFO info{};
    info.channels = 1;
    info.samplerate = 44100;
    info.format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;
    return sf_format_check(&info) == SF_TRUE;
}
