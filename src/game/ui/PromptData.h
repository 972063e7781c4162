#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Enum.h"

#include <string>
#include <vector>

// Indexes the prompt's button sprites.
NAMED_ENUM(PromptBtnColor, Red, Green, Blue, Yellow);

// One button of a prompt.
struct PromptBtnInfo {
    PromptBtnColor btnColor{};
    std::string btnDesc;
    bool isVideo = false; // a rewarded video plays before the callback
    Callback<bool> callBack;
    bool isCancelBtn = false; // its callback gets false when the prompt is closed another way

    void OnCallBack(bool isClick) { callBack.CallOnce(isClick); }
};

// What the prompt dialog is shown with: Args{PromptData}.
class PromptData {
public:
    // Fewer than two buttons count as none.
    explicit PromptData(std::string text, std::vector<PromptBtnInfo> buttons = {}) : strDesc(std::move(text))
    {
        if (buttons.size() >= 2)
            btnInfos = std::move(buttons);
    }

    const std::string& StrDesc() const { return strDesc; }
    std::vector<PromptBtnInfo>& BtnInfos() { return btnInfos; }

private:
    std::string strDesc;
    std::vector<PromptBtnInfo> btnInfos;
};
