#pragma once

#include <string>

// The desktop's clipboard, or a private one when the game runs headless.
class TextClipboard {
public:
    explicit TextClipboard(bool isHeadless) : isHeadless(isHeadless) {}

    void SetText(const std::string& text);
    std::string Text() const;

private:
    bool isHeadless;
    std::string privateText;
};
