/*
 * Keeps numbers and texts in one hash of QVariant, so a value written as one kind can be read as
 * the other where it converts; an absent value reads as the caller's default.
 */
#include "settings/MemorySettingsStore.h"

QString CMemorySettingsStore::Key(const QString& section, const QString& value) {
    // The separator keeps the two parts apart: without it section "A" with value "BC" and section
    // "AB" with value "C" would share one key.
    return section + QChar(u'\x1f') + value;
}

int CMemorySettingsStore::GetProfileInt(const QString& section, const QString& value,
                                        int nDefault) {
    const auto it = m_values.constFind(Key(section, value));
    if (it == m_values.cend())
        return nDefault;
    bool ok = false;
    // A stored text "12" reads as 12, while "abc" clears ok and gives nDefault.
    const int n = it->toInt(&ok);
    return ok ? n : nDefault;
}

void CMemorySettingsStore::WriteProfileInt(const QString& section, const QString& value,
                                           int nValue) {
    m_values.insert(Key(section, value), nValue);
}

QString CMemorySettingsStore::GetProfileString(const QString& section, const QString& value,
                                               const QString& strDefault) {
    const auto it = m_values.constFind(Key(section, value));
    return it == m_values.cend() ? strDefault : it->toString();
}

void CMemorySettingsStore::WriteProfileString(const QString& section, const QString& value,
                                              const QString& strValue) {
    m_values.insert(Key(section, value), strValue);
}
