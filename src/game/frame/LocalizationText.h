#pragma once

#include "engine/scene/Component.h"
#include "game/frame/Localization.h"

#include <functional>
#include <string>

class Text;

// Shows the text of a key on its node's Text, and follows the language. In a template, text="$key" adds one.
class LocalizationText : public Component {
public:
    void Bind(Binder& bind) override;

    void SetKey(const std::string& key);

    // Fills the places of the key's text. The values are kept: a refresh, such as the one when the text is shown
    // again, formats them anew rather than bringing back the empty places.
    template <class... T>
    void SetValue(const T&... arguments)
    {
        if (!IsOpenLocalize)
            return;
        formatValues = [arguments...](const std::string& key) { return Localization::Format(key, arguments...); };
        SetText(formatValues(KeyString));
    }

    const std::string& GetText();
    void SetText(const std::string& text);
    Ref<Text> TextCom();

    std::string KeyString;
    bool IsOpenLocalize = true;

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Refresh();

    Ref<Text> textCom;
    std::function<std::string(const std::string&)> formatValues;
};

// Notes a font for its node. Nothing reads it: all texts use the game's one font.
class UIFont : public Component {
public:
    void Bind(Binder& bind) override;

    std::string UseFont;
};
