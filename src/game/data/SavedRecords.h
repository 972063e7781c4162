#pragma once

#include "device/JsonRecords.h"
#include "engine/core/Log.h"
#include "game/data/CryptoPrefs.h"

// Whole records in the enciphered store, as JSON.

template <Record T>
void SaveRecord(std::string_view key, const T& record)
{
    CryptoPrefs::SetString(key, ToJsonText(record));
}

// None when nothing is stored. What is stored but cannot be read is set aside first, so that the caller may start
// afresh and save without destroying it.
template <Record T>
std::optional<T> LoadRecord(std::string_view key)
{
    const std::string text = CryptoPrefs::GetString(key, "");
    Log::Debug(text);
    if (text.empty())
        return std::nullopt;
    std::optional<T> record = FromJsonText<T>(text);
    if (!record)
        CryptoPrefs::SetAside(key);
    return record;
}
