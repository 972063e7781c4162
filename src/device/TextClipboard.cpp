/*
 * Passes text to and from SDL's clipboard, or a member string when headless.
 */
#include "device/TextClipboard.h"

#include <memory>

#include <SDL_clipboard.h>
#include <SDL_error.h>

#include "engine/core/Log.h"

void TextClipboard::SetText(const std::string& text)
{
    if (isHeadless)
        privateText = text;
    else if (SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning(std::string("the clipboard cannot be set: ") + SDL_GetError());
}

std::string TextClipboard::Text() const
{
    if (isHeadless)
        return privateText;
    // SDL's caller must release this buffer with SDL_free, which happens after the text is copied
    // into the result.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}
