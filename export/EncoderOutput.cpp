/*
 * Passes encoded bytes to the file while tracking the write position and the furthest point
 * reached; after a failure every later write or seek is refused.
 */
#include "export/EncoderOutput.h"

#include "files/OutputFile.h"

#include <algorithm>

CEncoderOutput::CEncoderOutput(COutputFile& file) : m_file(file) {}

bool CEncoderOutput::Write(const void* data, std::int64_t size) {
    if (m_bFailed)
        return false;
    if (size <= 0)
        return true;
    // A short write is a failure too, and the position then stays where it was.
    if (m_file.write(static_cast<const char*>(data), size) != size) {
        m_bFailed = true;
        return false;
    }
    m_nPosition += size;
    // Rewriting a header at the start leaves the length alone.
    m_nLength = std::max(m_nLength, m_nPosition);
    return true;
}

bool CEncoderOutput::CanSeek() const {
    return m_file.CanSeek();
}

bool CEncoderOutput::Seek(std::int64_t offset) {
    if (m_bFailed || offset < 0)
        return false;
    if (offset == m_nPosition)
        return true;
    if (!CanSeek())
        return false;
    if (!m_file.Seek(offset)) {
        m_bFailed = true;
        return false;
    }
    m_nPosition = offset;
    return true;
}

QString CEncoderOutput::ErrorString() const {
    return m_file.errorString();
}
