#pragma once

#include "settings/SettingsStore.h"

// Holds a store's writes for the lifetime of the object and sends them to the disk
// together at its end.
class CSettingsBatch {
public:
    explicit CSettingsBatch(ISettingsStore& store) : m_store(store) { m_store.BeginBatch(); }
    ~CSettingsBatch() { m_store.EndBatch(); }
    CSettingsBatch(const CSettingsBatch&) = delete;
    CSettingsBatch& operator=(const CSettingsBatch&) = delete;

private:
    ISettingsStore& m_store;
};
