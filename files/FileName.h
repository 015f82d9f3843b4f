#pragma once

#include <QByteArray>
#include <QString>

// File names between the file system's bytes and QString. Names in UTF-8 are decoded as
// QFile::decodeName does; a byte that is not part of valid UTF-8 becomes the lone
// surrogate U+DC00 + byte, so that a name such as "lat\xe9.code" comes back as the same
// bytes. QFile cannot open such names (it writes U+FFFD's bytes), so whatever must reach
// them exactly takes Encode's bytes.
class CFileName {
public:
    static QString Decode(const QByteArray& bytes);
    static QByteArray Encode(const QString& name);
    // The name for messages: what cannot be shown becomes U+FFFD.
    static QString Display(const QString& name);
};
