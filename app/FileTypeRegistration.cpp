#include "app/FileTypeRegistration.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>
#include <QThreadPool>

namespace {

bool WriteWhole(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// A desktop entry's Exec line is unescaped twice: first as a string value, where a
// backslash is written doubled, then as an argument in double quotes, where ", `, $ and
// the backslash itself follow a backslash. A percent sign is doubled so that it does not
// read as a field code.
QString QuoteForExec(const QString& path) {
    QString quoted;
    for (const QChar c : path) {
        if (c == u'"' || c == u'`' || c == u'$' || c == u'\\')
            quoted += u'\\';
        else if (c == u'%')
            quoted += u'%';
        quoted += c;
    }
    quoted.replace(u'\\', QStringLiteral("\\\\"));
    return u'"' + quoted + u'"';
}

// Only an entry this program wrote: a file of the user's own under that name stays.
void RemoveEarlierEntry(const QString& applications) {
    const QString path = applications + "/quillon.desktop";
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QByteArray entry = file.read(64 * 1024);
    file.close();
    const QByteArray mimeLine =
        QByteArray("\nMimeType=") + CFileTypeRegistration::kMimeType + ";\n";
    if (entry.startsWith("[Desktop Entry]\nType=Application\nName=Quillon\n") &&
        entry.contains(mimeLine))
        QFile::remove(path);
}

} // namespace

QString CFileTypeRegistration::MimePackage() {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
               "  <mime-type type=\"%1\">\n"
               "    <comment>Morse Code Document</comment>\n"
               "    <icon name=\"quillon\"/>\n"
               "    <glob pattern=\"*.code\"/>\n"
               "  </mime-type>\n"
               "</mime-info>\n")
        .arg(QString::fromLatin1(kMimeType));
}

QString CFileTypeRegistration::DesktopEntry(const QString& executable) {
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Name=Quillon\n"
                          "GenericName=Morse Code Tutor\n"
                          "Comment=Learn International Morse code by ear\n"
                          "Exec=%1 %f\n"
                          "Icon=quillon\n"
                          "Terminal=false\n"
                          "Categories=Education;HamRadio;\n"
                          "MimeType=%2;\n")
        .arg(QuoteForExec(executable), QString::fromLatin1(kMimeType));
}

bool CFileTypeRegistration::Register(const QString& dataHome, const QString& executable) {
    const QString mimeFolder = dataHome + "/mime";
    const QString applications = dataHome + "/applications";
    if (!QDir().mkpath(mimeFolder + "/packages") || !QDir().mkpath(applications))
        return false;
    const bool written =
        WriteWhole(mimeFolder + "/packages/quillon.xml", MimePackage().toUtf8()) &&
        WriteWhole(applications + '/' + kDesktopId + ".desktop", DesktopEntry(executable).toUtf8());
    if (written)
        RemoveEarlierEntry(applications);
    // The desktop reads the mime database, not the packages: refresh it when the tool exists.
    const QString update = QStandardPaths::findExecutable("update-mime-database");
    if (written && !update.isEmpty())
        QProcess::execute(update, {mimeFolder});
    return written;
}

void CFileTypeRegistration::RegisterInBackground(const QString& executable) {
    const QString dataHome = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    QThreadPool::globalInstance()->start(
        [dataHome, executable] { Register(dataHome, executable); });
}
