#pragma once

#include "device/JsonRecords.h"
#include "device/Preferences.h"
#include "device/Services.h"
#include "engine/core/Log.h"
#include "game/data/CryptoPrefs.h"
#include "game/data/RecordRepair.h"

#include <fmt/core.h>

// Whole records in the enciphered store, as JSON.

template <Record T>
void SaveRecord(std::string_view key, const T& record)
{
    CryptoPrefs::SetString(key, ToJsonText(record));
}

namespace SavedRecords {

// Brings a record that was read within the tables and the rules. A record that needed it is kept as it was stored,
// under the key that `keepCopy` answers, and `save` stores the repaired one.
template <class T, class KeepCopy, class Save>
void Repair(T& record, KeepCopy keepCopy, Save save)
{
    if constexpr (requires { RecordRepair::Repair(record); }) {
        const std::vector<std::string> repairs = RecordRepair::Repair(record);
        if (repairs.empty())
            return;
        const std::string copy = keepCopy();
        for (const std::string& repair : repairs)
            Log::Notice(fmt::format("A saved record was repaired: {}", repair));
        Log::Notice(fmt::format("The record as it was is kept in the preferences as {}", copy));
        save(record);
    }
}

} // namespace SavedRecords

// None when nothing is stored. What is stored but cannot be read is set aside first, so that the caller may start
// afresh and save without destroying it; what can be read is repaired.
template <Record T>
std::optional<T> LoadRecord(std::string_view key)
{
    if (!CryptoPrefs::HasKey(key))
        return std::nullopt;
    const std::string text = CryptoPrefs::GetString(key, "");
    Log::Debug(text);
    // No record is stored as an empty text.
    std::optional<T> record = text.empty() ? std::nullopt : FromJsonText<T>(text);
    if (!record) {
        if (CryptoPrefs::HasKey(key))
            CryptoPrefs::SetAside(key);
        return std::nullopt;
    }
    SavedRecords::Repair(
        *record, [key] { return CryptoPrefs::KeepCopy(key, "repaired"); },
        [key](const T& repaired) { SaveRecord(key, repaired); });
    return record;
}

// The same for a record that is kept in the clear.
template <class T>
std::optional<T> LoadPlainRecord(std::string_view key)
{
    Preferences& prefs = Services::Prefs();
    if (!prefs.HasKey(key))
        return std::nullopt;
    std::optional<T> record = FromJsonText<T>(prefs.GetString(key));
    if (!record) {
        const std::string aside = prefs.KeepCopy(key, "unreadable");
        prefs.DeleteKey(key);
        Log::Notice(fmt::format("The preference {} cannot be read and starts afresh. It is kept as {}", key, aside));
        return std::nullopt;
    }
    SavedRecords::Repair(
        *record, [&] { return prefs.KeepCopy(key, "repaired"); },
        [&](const T& repaired) { prefs.SetString(key, ToJsonText(repaired)); });
    return record;
}
