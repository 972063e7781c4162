/*
 * Lays out a prompt's buttons and passes the player's answer to their callbacks. LayOutButtons
 * files each button's info under its node's name, and the click handlers and Hide look it up by
 * that name, so the nodes must be called btn1, btn2 and btnVideo.
 */
#include "game/ui/PromptPage.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/Game.h"
#include "game/services/PlatformManager.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(PromptPage);

namespace {

constexpr float kButtonOffset = 98;

} // namespace

void PromptPage::Bind(Binder& bind)
{
    BIND_REQUIRED(textDesc, textVideoDesc, btn1, btn2, btnVideo, spBtnBg);
    BIND_HANDLERS(OnClick1, OnClick2, OnClickVideo, OnClickClose);
}

void PromptPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    promptData = datas.Get<PromptData>(0);
    textDesc->SetText(promptData.StrDesc());
    // A leftover "btn1" would send the new prompt's first plain button to btn2.
    btnInfoDict.clear();
    LayOutButtons();
}

void PromptPage::LayOutButtons()
{
    for (const Ref<Node>& button : {btn1, btn2, btnVideo})
        button->SetActive(false);
    const std::vector<PromptBtnInfo>& infos = promptData.BtnInfos();
    if (infos.empty() || infos.size() > 2) {
        Log::Error("PromptPage 最多展示两个按键...");
        return;
    }

    Vec2 slot{infos.size() == 2 ? -kButtonOffset : 0, btn1->LocalPosition().y};
    for (const PromptBtnInfo& info : infos) {
        // Plain buttons take btn1, then btn2. After a video button on the left, the plain one on
        // the right is still btn1.
        const Ref<Node> button = info.isVideo ? btnVideo : InfoOf("btn1") == nullptr ? btn1 : btn2;
        btnInfoDict[button->Name()] = info;
        button->SetActive(true);
        button->SetLocalPosition(slot);
        button->Get<Image>()->SetSprite(spBtnBg.at(static_cast<std::size_t>(info.btnColor)));
        button->Child(0)->Get<Text>()->SetText(info.btnDesc);
        slot.x = kButtonOffset;
    }
}

void PromptPage::Hide()
{
    BasePage::Hide();
    if (PromptBtnInfo* first = InfoOf("btn1"); first != nullptr && first->isCancelBtn)
        first->OnCallBack(false);
}

void PromptPage::OnClick1()
{
    Answer("btn1");
}

void PromptPage::OnClick2()
{
    // Done before the popup leads to Hide, which would otherwise report false for btn1 although
    // btn2 was the answer.
    if (PromptBtnInfo* first = InfoOf("btn1"))
        first->isCancelBtn = false;
    Answer("btn2");
}

void PromptPage::OnClickVideo()
{
    Game::platMgr->ShowVideoAd("prompt", [self = Ref(this)](int) { self->Answer("btnVideo"); });
}

void PromptPage::OnClickClose()
{
    Game::uiMgr->Popup();
}

void PromptPage::Answer(const std::string& buttonName)
{
    // Closing comes first, so a dialog opened by the callback is not the one that gets popped.
    Game::uiMgr->Popup();
    btnInfoDict.at(buttonName).OnCallBack(true);
}

PromptBtnInfo* PromptPage::InfoOf(const std::string& buttonName)
{
    // Looked up with find, because operator[] would add an empty info for a button that is not in
    // use.
    const auto found = btnInfoDict.find(buttonName);
    return found == btnInfoDict.end() ? nullptr : &found->second;
}
