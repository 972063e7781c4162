#include "game/frame/Localization.h"
#include "device/Preferences.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Text.h"
#include "game/frame/LocalizationText.h"
#include "support/LogSpy.h"
#include "support/SceneTest.h"
#include "support/TestServices.h"

namespace {

class Localizing : public SceneTest {
protected:
    Localizing()
    {
        // Names other than "en" and "cn" give nullopt, which is how the tests get a language
        // without texts.
        Localization::loadFunction = [](const std::string& name) -> std::optional<std::string> {
            if (name == "en")
                return "// a = comment\r\n\r\n hello = Hi {0}\\nthere \nno equals\nempty=\n=bare\n"
                       "tap = click\ntap Mobile = tap\ntwice = 1\ntwice = a=b";
            return name == "cn" ? std::optional<std::string>("tap = 点\nhello = 你好{0}") : std::nullopt;
        };
    }

    TestServices services;
};

// Lines are trimmed and split at the first equals sign, so "twice = a=b" gives "a=b" and replaces
// the earlier 1. The "tap Mobile" entry wins over plain "tap", hence "tap" and not "click".
TEST_F(Localizing, ReadsEntriesByTheLineRules)
{
    const LogSpy missing(LogType::Missing);
    EXPECT_EQ(Localization::Format("hello", 5), "Hi 5\nthere");
    EXPECT_EQ(Localization::Get("tap"), "tap");
    EXPECT_EQ(Localization::Get("twice"), "a=b");
    for (const char* key : {"// a", "no equals", "empty", ""})
        EXPECT_FALSE(Localization::Exists(key)) << key;
    EXPECT_EQ(Localization::Get("absent"), "absent");
    EXPECT_EQ(missing.Count("absent"), 1);
}

TEST_F(Localizing, StartsInTheSavedLanguageAndKeepsItsTextsOverAnUnknownOne)
{
    Services::Prefs().SetString("Language", "cn");
    EXPECT_EQ(Localization::Get("tap"), "点");
    // The switch finds no texts for "xx": the Chinese ones stay in use, yet the preference still
    // records the requested name.
    Localization::SwitchLanguage("xx");
    EXPECT_EQ(Localization::Get("tap"), "点");
    EXPECT_EQ(Services::Prefs().GetString("Language"), "xx");
}

TEST_F(Localizing, TextsFollowASwitchAtOnceOrWhenShownAgain)
{
    const Prefab label = Prefab::Parse("<text text='$tap'/>");
    const auto shown = label.Make<Text>();
    const auto hidden = label.Make<Text>();
    hidden->node->SetActive(false);
    Localization::SwitchLanguage("cn");
    EXPECT_EQ(shown->GetText(), "点");
    // An inactive text is not rewritten by the switch; it catches up when its node is activated.
    EXPECT_EQ(hidden->GetText(), "tap");
    hidden->node->SetActive(true);
    EXPECT_EQ(hidden->GetText(), "点");
}

TEST_F(Localizing, AFilledTextKeepsItsValuesWhenShownAgainOrSwitchedUntilItTakesAnotherKey)
{
    const auto greeting = Prefab::Parse("<text text='$hello'/>").Make<Text>();
    const auto localized = greeting->Get<LocalizationText>();
    localized->SetValue(5);
    greeting->node->SetActive(false);
    greeting->node->SetActive(true);
    EXPECT_EQ(greeting->GetText(), "Hi 5\nthere");
    Localization::SwitchLanguage("cn");
    EXPECT_EQ(greeting->GetText(), "你好5");

    localized->SetKey("tap");
    greeting->node->SetActive(false);
    greeting->node->SetActive(true);
    EXPECT_EQ(greeting->GetText(), "点");
}

} // namespace
