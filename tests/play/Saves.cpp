/*
 * Writes a prepared save into the game's preferences, entry by entry, before a game reads them.
 * The "enciphered" section goes through CryptoPrefs and the "plain" one straight to the
 * preferences. Objects are merged into what is stored, and the player's record is checked before
 * it is written.
 */
#include "play/Saves.h"

#include "device/DeviceInfo.h"
#include "device/JsonRecords.h"
#include "device/Preferences.h"
#include "device/Services.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "game/data/CryptoPrefs.h"
#include "game/data/UserData.h"

#include <algorithm>

namespace {

constexpr std::string_view kPlayer = "{player}";

// A record replaces only the members that it names.
std::string TextToStore(const Json& value, const std::string& stored)
{
    // A string is stored as it stands, without the quotes that Dump would add.
    if (const auto* text = value.If<std::string>())
        return *text;
    const std::optional<Json> old = Json::Parse(stored);
    if (!value.If<Json::Object>() || !old || !old->If<Json::Object>())
        return value.Dump();
    Json::Object members = *value.If<Json::Object>();
    // Stored {"gold":5,"wood":7} with a new {"gold":9} keeps wood and takes 9 for gold. Only the
    // top level is merged: a nested object replaces the old one whole.
    std::ranges::copy_if(*old->If<Json::Object>(), std::back_inserter(members),
                         [&](const auto& member) { return value.Find(member.first) == nullptr; });
    return Json(members).Dump();
}

// The game would pass over a misspelt member, and start afresh on one of the wrong type.
void CheckPlayerRecord(const Json& record, const std::string& file)
{
    UserData data;
    if (!FromJson(record, data))
        throw Error(file + ": the player's record has a member of the wrong type");
    // Writing the record back out gives the names the game knows, against which the given ones are
    // checked.
    const Json whole = ToJson(data);
    for (const auto& [name, value] : *record.If<Json::Object>()) {
        if (whole.Find(name) == nullptr)
            throw Error(file + ": the player's record has no member " + name);
    }
}

void Store(const std::string& key, const Json& value, bool isEnciphered)
{
    // Tested before the number case, so an enciphered number is stored as its text.
    if (isEnciphered)
        CryptoPrefs::SetString(key, TextToStore(value, CryptoPrefs::GetString(key)));
    else if (const auto* number = value.If<std::int64_t>())
        Services::Prefs().SetInt(key, static_cast<int>(*number));
    else
        Services::Prefs().SetString(key, TextToStore(value, Services::Prefs().GetString(key)));
}

} // namespace

void ApplySave(const std::string& file, const std::string& dataFolder)
{
    const std::optional<Json> save = Json::Parse(Files::Read(file).value_or(""));
    if (!save)
        throw Error(file + ": is missing, or is no JSON object");
    ApplySave(*save, file, dataFolder);
}

void ApplySave(const Json& save, const std::string& file, const std::string& dataFolder)
{
    // Checked here too, for callers that pass a parsed value directly.
    if (!save.If<Json::Object>())
        throw Error(file + ": is no JSON object");
    // Set up before the static Services calls below, and kept until the last entry is stored.
    const Services services(dataFolder, Services::Mode::Headless);
    for (const auto& [section, entries] : *save.If<Json::Object>()) {
        // Sections are checked as they come, so entries of an earlier one are already stored when
        // a later one throws.
        if ((section != "enciphered" && section != "plain") || !entries.If<Json::Object>())
            throw Error(file + ": \"" + section + "\" is neither of the objects \"enciphered\" and \"plain\"");
        for (const auto& [key, value] : *entries.If<Json::Object>()) {
            // Only the key that is exactly the placeholder holds the player's record; longer keys
            // may contain it and just have it replaced by the device's id.
            if (key == kPlayer)
                CheckPlayerRecord(value, file);
            Store(ReplaceAll(key, kPlayer, Services::Device().UniqueId()), value, section == "enciphered");
        }
    }
}
