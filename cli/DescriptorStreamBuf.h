#pragma once

#include <array>
#include <ios>
#include <streambuf>
#include <string>

// A stream buffer on a file descriptor (standard input or output) that keeps the
// system's reason when a read or write fails, so that the command can report it.
class CDescriptorStreamBuf : public std::streambuf {
public:
    explicit CDescriptorStreamBuf(int descriptor);
    ~CDescriptorStreamBuf() override;

    // The reason of the last failure, empty when there was none.
    std::string ErrorText() const;
    // That of a stream's buffer when it is one of these, else empty.
    static std::string ErrorTextOf(const std::ios& stream);

protected:
    int_type underflow() override;
    int_type overflow(int_type ch) override;
    int sync() override;

private:
    bool Flush();

    int m_nDescriptor;
    int m_nErrno = 0;
    std::array<char, 65536> m_buffer{};
};
