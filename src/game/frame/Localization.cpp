/*
 * Keeps the texts of one language at a time and looks them up by key. A choice of language goes
 * through LoadAndSelect, which reads the asset, then Load, which parses it, and Set, which
 * replaces the whole dictionary and stores the preference. With no choice made yet, Get falls back
 * on the stored preference and Language on the default.
 */
#include "game/frame/Localization.h"

#include "device/Preferences.h"
#include "device/Services.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "game/frame/ByteReader.h"

#include <algorithm>

namespace {

constexpr const char* kLanguagePreference = "Language";
constexpr const char* kDefaultLanguage = "en";

} // namespace

// Takes a name without its extension, so "en" reads en.txt. The list of languages comes through it
// too.
std::function<std::optional<std::string>(const std::string&)> Localization::loadFunction = [](const std::string& name) {
    return Resources::Read(name, ".txt");
};

const StaticReset Localization::reset(Lifetime::Run, mLanguage, mLanguages, mOldDictionary, localizationHasBeenSet,
                                      loadFunction);

std::string Localization::Get(const std::string& key)
{
    // The stored preference counts only while no language is chosen.
    if (!localizationHasBeenSet && mLanguage.empty())
        SetLanguage(Services::Prefs().GetString(kLanguagePreference, kDefaultLanguage));
    if (const std::string* text = Find(key))
        return *text;
    // A missing text yields its own key, so the caller still has something to show; an empty key
    // is not logged.
    if (!key.empty())
        Log::Missing("text \"" + key + "\"");
    return key;
}

bool Localization::Exists(const std::string& key)
{
    return Find(key) != nullptr;
}

const std::string* Localization::Find(const std::string& key)
{
    // The longer key wins: for "Play", an entry "Play Mobile" is returned before "Play".
    for (const std::string& variant : {key + " Mobile", key}) {
        if (const auto found = mOldDictionary.find(variant); found != mOldDictionary.end())
            return &found->second;
    }
    return nullptr;
}

void Localization::SwitchLanguage(const std::string& language)
{
    Select(language);
    // Comes after the load, so that whoever reacts finds the new texts.
    LocalizationManager::OnLocalize();
}

void Localization::CheatSwitchLanguage(const std::string& language, Action callback)
{
    Select(language);
    callback();
    Time::SetScale(1);
}

void Localization::Select(const std::string& language)
{
    mLanguage = language;
    LoadAndSelect(language);
    Services::Prefs().SetString(kLanguagePreference, mLanguage);
}

const std::string& Localization::Language()
{
    if (mLanguage.empty())
        Select(kDefaultLanguage);
    return mLanguage;
}

void Localization::SetLanguage(const std::string& language)
{
    // The first choice holds: after "cn", a call with "en" changes nothing. Select replaces a
    // choice.
    if (!mLanguage.empty())
        return;
    mLanguage = language;
    LoadAndSelect(language);
}

const std::string& Localization::GetDefaultlanguage()
{
    if (mLanguage.empty())
        LoadLanguageList();
    return mLanguage;
}

Localization::LanguageType Localization::GetCurrentLangageType()
{
    return Language() == "cn" ? LanguageType::ChineseSimplified : LanguageType::English;
}

bool Localization::IsChineseSimple()
{
    return Language() == "zh-Hans";
}

void Localization::LoadAndSelect(const std::string& language)
{
    if (language.empty()) {
        if (mOldDictionary.empty())
            Services::Prefs().DeleteKey(kLanguagePreference);
        return;
    }
    if (!localizationHasBeenSet)
        LoadLanguageList();
    // If the asset cannot be read, the texts loaded before stay in use.
    if (const std::optional<std::string> bytes = loadFunction(language))
        Load(language, *bytes);
}

void Localization::LoadLanguageList()
{
    // Held in a local because the reader and its lines only view these bytes. A list that cannot
    // be read counts as empty.
    const std::string bytes = loadFunction("Localization").value_or("");
    ByteReader reader(bytes);
    mLanguages.clear();
    while (const std::optional<std::string_view> line = reader.ReadLine())
        mLanguages.emplace_back(*line);
    localizationHasBeenSet = true;
}

void Localization::Load(const std::string& assetName, std::string_view bytes)
{
    Set(assetName, ByteReader(bytes).ReadDictionary());
}

void Localization::Set(const std::string& language, Texts texts)
{
    mLanguage = language;
    Services::Prefs().SetString(kLanguagePreference, language);
    mOldDictionary = std::move(texts);
    // Makes the next LoadAndSelect read the language list again.
    localizationHasBeenSet = false;
    if (std::ranges::count(mLanguages, language) == 0)
        mLanguages.push_back(language);
}
