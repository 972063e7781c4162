#pragma once

#include "engine/core/Event.h"
#include "engine/core/Strings.h"

#include <map>

// The texts that the player reads, by key, in the current language.
class Localization {
public:
    NAMED_MEMBER_ENUM(LanguageType, ChineseSimplified, English);
    using Texts = std::map<std::string, std::string>;

    // A key without a text gives the key.
    static std::string Get(const std::string& key);
    static std::string Localize(const std::string& key) { return Get(key); }
    static bool Exists(const std::string& key);

    template <class... T>
    static std::string Format(const std::string& key, const T&... arguments)
    {
        return ::Format(Get(key), arguments...);
    }

    // Reloads the texts, saves the choice and tells the text components.
    static void SwitchLanguage(const std::string& language);
    // The same without telling them.
    static void CheatSwitchLanguage(const std::string& language, Action callback);

    // "en" when none has been set.
    static const std::string& Language();
    // Takes effect only while no language is set.
    static void SetLanguage(const std::string& language);
    static const std::string& GetDefaultlanguage();
    static const std::vector<std::string>& KnownLanguages() { return mLanguages; }
    static LanguageType GetCurrentLangageType();
    static bool IsChineseSimple();

    static void Set(const std::string& language, Texts texts);
    static void Load(const std::string& assetName, std::string_view bytes);

    // Reads a text asset by name.
    static std::function<std::optional<std::string>(const std::string&)> loadFunction;

private:
    static void Select(const std::string& language);
    static void LoadAndSelect(const std::string& language);
    static void LoadLanguageList();
    static const std::string* Find(const std::string& key);

    static inline std::string mLanguage;
    static inline std::vector<std::string> mLanguages;
    static inline Texts mOldDictionary;
    static inline bool localizationHasBeenSet = false;
    static const class StaticReset reset;
};

class LocalizationManager {
public:
    static constexpr const char* kUILayerName = "UI";

    // The language has been switched.
    static inline Event<> OnLocalize;
};
