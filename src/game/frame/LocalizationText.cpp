/*
 * Keeps a node's Text in step with the current language. Enabling the component subscribes it to
 * the language switch and refreshes at once, so a switch made while it was disabled is caught up;
 * disabling unsubscribes it.
 */
#include "game/frame/LocalizationText.h"

#include "engine/scene/Binder.h"
#include "engine/scene/Blueprint.h"
#include "engine/ui/Text.h"

REGISTER_COMPONENT(LocalizationText);
REGISTER_COMPONENT(UIFont);

[[maybe_unused]] static const bool isLocalizer = Blueprint::SetLocalizer("LocalizationText", "KeyString");

void LocalizationText::Bind(Binder& bind)
{
    BIND_FIELDS(KeyString, IsOpenLocalize);
}

void LocalizationText::SetKey(const std::string& key)
{
    KeyString = key;
    // Values given for the former key would otherwise be formatted into the new key's text at the
    // next refresh.
    formatValues = nullptr;
    SetText(Localization::Get(key));
}

const std::string& LocalizationText::GetText()
{
    // While IsOpenLocalize is on and there is a key, this replaces whatever SetText wrote with the
    // key's text.
    Refresh();
    return TextCom()->GetText();
}

void LocalizationText::SetText(const std::string& text)
{
    TextCom()->SetText(text);
}

Ref<Text> LocalizationText::TextCom()
{
    return textCom ? textCom : textCom = Get<Text>();
}

void LocalizationText::OnEnabled()
{
    if (IsOpenLocalize)
        LocalizationManager::OnLocalize.Add(this, [this] { Refresh(); });
    Refresh();
}

void LocalizationText::OnDisabled()
{
    LocalizationManager::OnLocalize.Remove(this);
}

void LocalizationText::Refresh()
{
    // Without a key the Text keeps what it shows.
    if (IsOpenLocalize && !KeyString.empty())
        SetText(formatValues ? formatValues(KeyString) : Localization::Get(KeyString));
}

void UIFont::Bind(Binder& bind)
{
    BIND_FIELDS(UseFont);
}
