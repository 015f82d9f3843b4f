#pragma once

#include <QString>
#include <cstdint>

class COutputFile;

// The bytes of an encoded sound on their way into a COutputFile, with the position and
// length that the encoders' headers need. Only a file written through a temporary file can
// be moved in; a FIFO or a descriptor takes the bytes in order, and an encoder that
// cannot do without moving back chooses another way for them (CanSeek).
class CEncoderOutput {
public:
    explicit CEncoderOutput(COutputFile& file);

    bool Write(const void* data, std::int64_t size);
    bool CanSeek() const;
    // Where the next write goes, from the start; on an output that cannot seek only the
    // present position is accepted.
    bool Seek(std::int64_t offset);
    std::int64_t Position() const { return m_nPosition; }
    std::int64_t Length() const { return m_nLength; }
    // Whether a write or a seek failed; ErrorString then says why, in the system's words.
    bool Failed() const { return m_bFailed; }
    QString ErrorString() const;

private:
    COutputFile& m_file;
    std::int64_t m_nPosition = 0;
    std::int64_t m_nLength = 0;
    bool m_bFailed = false;
};
