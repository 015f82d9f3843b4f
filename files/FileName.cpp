/*
 * Converts file names between raw bytes and QString without losing bytes that are not UTF-8.
 * Decode copies valid runs and turns each other byte into a lone low surrogate; Encode finds these
 * and puts the bytes back. Display goes through Encode so that QString's own decoding marks the
 * bad bytes.
 */
#include "files/FileName.h"

namespace {

constexpr char16_t kEscapeBase = 0xDC00;

// The length of the valid UTF-8 sequence at p (at most left bytes), or 0.
int SequenceLength(const unsigned char* p, qsizetype left) {
    const unsigned char lead = p[0];
    int length = 0;
    char32_t lowest = 0;
    char32_t value = 0;
    if (lead < 0x80)
        return 1;
    // C0, C1 and anything above F4 cannot begin valid UTF-8.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
        value = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
        value = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
        value = lead & 0x07;
    } else {
        return 0;
    }
    if (left < length)
        return 0;
    for (int i = 1; i < length; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        value = (value << 6) | (p[i] & 0x3F);
    }
    // Refuses overlong forms (E0 80 80 gives 0, below 0x800), encoded surrogates and values past
    // Unicode's end. QString::fromUtf8 would replace them, and their bytes would be lost.
    if (value < lowest || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF))
        return 0;
    return length;
}

} // namespace

QString CFileName::Decode(const QByteArray& bytes) {
    QString name;
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype size = bytes.size();
    qsizetype runStart = 0;
    qsizetype i = 0;
    const auto flush = [&] {
        name += QString::fromUtf8(bytes.constData() + runStart, i - runStart);
    };
    while (i < size) {
        const int length = SequenceLength(p + i, size - i);
        if (length > 0) {
            i += length;
            continue;
        }
        flush();
        // In "\xe9." the dot does not continue the sequence, so E9 alone becomes U+DCE9 and the
        // dot is examined next.
        name += QChar(char16_t(kEscapeBase + p[i]));
        runStart = ++i;
    }
    flush();
    return name;
}

QByteArray CFileName::Encode(const QString& name) {
    QByteArray bytes;
    qsizetype runStart = 0;
    const qsizetype size = name.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = name.at(i).unicode();
        // Bytes below 0x80 are valid by themselves, so Decode makes no escapes for them.
        const bool escaped = unit >= kEscapeBase + 0x80 && unit <= kEscapeBase + 0xFF;
        // A low surrogate after a high one is half of a real character.
        if (!escaped || (i > 0 && name.at(i - 1).isHighSurrogate()))
            continue;
        bytes += name.mid(runStart, i - runStart).toUtf8();
        bytes += static_cast<char>(unit - kEscapeBase);
        runStart = i + 1;
    }
    bytes += name.mid(runStart).toUtf8();
    return bytes;
}

QString CFileName::Display(const QString& name) {
    return QString::fromUtf8(Encode(name));
}
