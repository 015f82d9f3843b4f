#include "TestSupport.h"

#include <QFile>
#include <stdexcept>

QByteArray Hex(const char* pairs) {
    QByteArray compact(pairs);
    compact.replace(' ', "");
    return QByteArray::fromHex(compact);
}

QByteArray ReadFileBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("cannot read " + path.toStdString());
    return file.readAll();
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        throw std::runtime_error("cannot write " + path.toStdString());
}

QString TestDataPath(const char* name) {
    return QStringLiteral(QUILLON_TEST_DATA "/") + QString::fromUtf8(name);
}
