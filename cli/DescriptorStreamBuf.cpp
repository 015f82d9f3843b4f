/*
 * Carries bytes between a file descriptor and a C++ stream through one buffer, and keeps errno
 * when a system call fails, as the stream itself only remembers that it went bad. Reading and
 * writing share the array, so one object must serve a single direction.
 */
#include "cli/DescriptorStreamBuf.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

CDescriptorStreamBuf::CDescriptorStreamBuf(int descriptor) : m_nDescriptor(descriptor) {
    // When only reading, this area stays empty and Flush writes nothing.
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
}

CDescriptorStreamBuf::~CDescriptorStreamBuf() {
    Flush();
}

std::string CDescriptorStreamBuf::ErrorText() const {
    return m_nErrno ? std::strerror(m_nErrno) : std::string();
}

std::string CDescriptorStreamBuf::ErrorTextOf(const std::ios& stream) {
    const auto* pBuffer = dynamic_cast<const CDescriptorStreamBuf*>(stream.rdbuf());
    return pBuffer ? pBuffer->ErrorText() : std::string();
}

CDescriptorStreamBuf::int_type CDescriptorStreamBuf::underflow() {
    if (gptr() < egptr())
        return traits_type::to_int_type(*gptr());
    for (;;) {
        const ssize_t count = ::read(m_nDescriptor, m_buffer.data(), m_buffer.size());
        if (count > 0) {
            setg(m_buffer.data(), m_buffer.data(), m_buffer.data() + count);
            return traits_type::to_int_type(*gptr());
        }
        // A signal interrupted the call before any data came; it is no failure.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            m_nErrno = errno;
            // The stream takes the throw as a failure (badbit) rather than an end.
            throw std::ios_base::failure(ErrorText());
        }
        return traits_type::eof();
    }
}

bool CDescriptorStreamBuf::Flush() {
    const char* p = pbase();
    while (p < pptr()) {
        // write may take fewer bytes than offered, so the loop goes on from where it stopped.
        const ssize_t count = ::write(m_nDescriptor, p, std::size_t(pptr() - p));
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0) {
            m_nErrno = errno;
            // Drops the unwritten bytes, so the destructor doesn't try them again.
            setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
            return false;
        }
        p += count;
    }
    setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
    return true;
}

CDescriptorStreamBuf::int_type CDescriptorStreamBuf::overflow(int_type ch) {
    if (!Flush())
        return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    // An eof argument asks for a flush alone, and not_eof turns it into a value that means
    // success.
    return traits_type::not_eof(ch);
}

int CDescriptorStreamBuf::sync() {
    return Flush() ? 0 : -1;
}
