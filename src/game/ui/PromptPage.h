#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/BasePage.h"
#include "game/ui/PromptData.h"

#include <map>

class Text;

// The dialog that asks a question: a text and up to two buttons, of which one may play a rewarded video.
class PromptPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    // datas: PromptData.
    void Show(const Args& datas) override;
    void Hide() override;

private:
    void LayOutButtons();
    void OnClick1();
    void OnClick2();
    void OnClickVideo();
    void OnClickClose();
    void Answer(const std::string& buttonName);
    PromptBtnInfo* InfoOf(const std::string& buttonName);

    Ref<Text> textDesc;
    Ref<Text> textVideoDesc;
    Ref<Node> btn1;
    Ref<Node> btn2;
    Ref<Node> btnVideo;
    // By PromptBtnColor.
    std::vector<Sprite> spBtnBg;

    PromptData promptData{""};
    std::map<std::string, PromptBtnInfo> btnInfoDict;
};
