/*
 * Stores each setting in QSettings under the key "section/value", with the value's name escaped.
 * Both kinds of write go through Write, which syncs to disk at once unless a batch is open; the
 * EndBatch that closes the outermost batch then syncs for all of them. Reads inside a batch
 * already see the new values, because QSettings holds them in memory until the sync.
 */
#include "settings/QSettingsStore.h"

#include <QStandardPaths>

CQSettingsStore::CQSettingsStore()
    : m_pSettings(std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                              kOrganization, kApplication)) {}

CQSettingsStore::CQSettingsStore(const QString& iniFilePath)
    : m_pSettings(std::make_unique<QSettings>(iniFilePath, QSettings::IniFormat)) {}

CQSettingsStore::~CQSettingsStore() = default;

QString CQSettingsStore::EncodeValueName(const QString& value) {
    if (!value.contains(u'/') && !value.contains(u'\\'))
        return value;
    QString encoded;
    // The reserve is just a starting size; each escaped character makes the text longer.
    encoded.reserve(value.size());
    for (QChar ch : value) {
        if (ch == u'/')
            encoded += QStringLiteral("%slash");
        else if (ch == u'\\')
            encoded += QStringLiteral("%backslash");
        else
            encoded += ch;
    }
    return encoded;
}

QString CQSettingsStore::Key(const QString& section, const QString& value) const {
    // This slash is meant as a group separator, so it is added after the escaping: section
    // "Settings" with value "Letter_/" gives "Settings/Letter_%slash". The section itself is not
    // escaped.
    return section + u'/' + EncodeValueName(value);
}

int CQSettingsStore::GetProfileInt(const QString& section, const QString& value, int nDefault) {
    const QVariant data = m_pSettings->value(Key(section, value));
    if (!data.isValid())
        return nDefault;
    // The INI file holds text: a value that is not a 32-bit number reads as the default
    // (QVariant::toInt would cut an oversized number to its low bits instead).
    bool ok = false;
    const int n = data.toString().trimmed().toInt(&ok);
    return ok ? n : nDefault;
}

void CQSettingsStore::WriteProfileInt(const QString& section, const QString& value, int nValue) {
    Write(Key(section, value), nValue);
}

QString CQSettingsStore::GetProfileString(const QString& section, const QString& value,
                                          const QString& strDefault) {
    const QVariant data = m_pSettings->value(Key(section, value));
    return data.isValid() ? data.toString() : strDefault;
}

void CQSettingsStore::WriteProfileString(const QString& section, const QString& value,
                                         const QString& strValue) {
    Write(Key(section, value), strValue);
}

void CQSettingsStore::Write(const QString& key, const QVariant& data) {
    m_pSettings->setValue(key, data);
    if (m_nBatchDepth == 0)
        m_pSettings->sync();
}

void CQSettingsStore::EndBatch() {
    // With two nested batches the depth goes 2, 1, 0 and the sync comes at 0. An EndBatch without
    // a BeginBatch leaves the depth at 0 and does nothing.
    if (m_nBatchDepth > 0 && --m_nBatchDepth == 0)
        m_pSettings->sync();
}

QString CQSettingsStore::FileName() const {
    return m_pSettings->fileName();
}

QStringList CQSettingsStore::UserFileNames() {
    const QString organization = QString::fromLatin1(kOrganization);
    const QString application = QString::fromLatin1(kApplication);
    QStringList names;
    for (const QString& folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericConfigLocation)) {
        const QString own = folder + u'/' + organization + u'/' + application + ".conf";
        // The first location is the user's own writable folder, the one QSettings writes to and so
        // locks; the later folders are fallbacks that are read, so no lock file is listed for
        // them.
        if (names.isEmpty())
            names << own << own + ".lock";
        else
            names << own;
        names << folder + u'/' + organization + ".conf";
    }
    return names;
}
