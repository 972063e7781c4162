/*
 * Opens and folds a small row of buttons by a tapped island and passes their clicks on to
 * IslandOrders. SetMsgPlatformData stores the island, derives the button status from it, and lets
 * ShowBtns choose and animate the buttons; a tap on the same island folds them through HideAction.
 * The running animations are all kept in tweens, which is emptied before a new opening or fold
 * begins. msgData stays set until Hide, so it marks which island the row belongs to.
 */
#include "game/map/PlatformOption.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/frame/Utils.h"
#include "game/home/RedPointBase.h"
#include "game/map/Platform.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(PlatformOption);

namespace {

constexpr Vec2 offsetPos{0, -0.2f};
// By the number of buttons: how far above the row's base each comes to rest.
const std::vector<std::vector<float>> offsetYList{{10}, {12, 12}, {26, 0, 26}};
// Added to each offset above: one button rests at -42, two at -40, three at -26, -52 and -26.
constexpr float kRowBaseY = -52;
constexpr float kOpenFromY = 30;
constexpr float kFoldToY = 15;

constexpr float kFadeSeconds = 0.2f;
constexpr float kOpenSeconds = 0.35f;
constexpr float kFoldSeconds = 0.1f;
// Each button takes this much longer than the one on its right.
constexpr float kStagger = 0.05f;

} // namespace

void PlatformOption::Bind(Binder& bind)
{
    BIND_REQUIRED(tranBottom, infoRedPoint, tranBtnInfo, tranBtnMove, tranBtnBattle, imgBg, spBgList);
    BIND_HANDLERS(OnClickHide, OnClickInfo, OnClickMove, OnClickBattle);
}

void PlatformOption::SetMsgPlatformData(const MsgPlatformData& tapped)
{
    node->SetPosition(tapped.otherPlatform->Position() + offsetPos);
    // Row and column identify the island. While the row is still folding msgData is set, so
    // another tap on that island restarts the fold and does not open it.
    if (msgData && msgData->row == tapped.row && msgData->col == tapped.col) {
        HideAction();
        return;
    }
    // The order matters: the status is read from msgData, and ShowBtns picks the buttons by the
    // status.
    msgData = tapped;
    btnStatus = GetBtnStatus();
    Show();
    ShowBtns();
}

void PlatformOption::Hide()
{
    node->SetActive(false);
    msgData.reset();
}

void PlatformOption::ChooseButtons()
{
    showBtnList.clear();
    // All three are switched off first, so none stays from the last island; ShowBtns switches on
    // the chosen ones.
    for (const Ref<Node>& button : {tranBtnInfo, tranBtnMove, tranBtnBattle})
        button->SetActive(false);
    if (btnStatus == ShowBtnStatus::InfoAndBattle) {
        showBtnList = {tranBtnInfo, tranBtnBattle};
        infoRedPoint->RefeshRedPoint({msgData->otherPlatform});
    } else if (btnStatus == ShowBtnStatus::Move) {
        showBtnList = {tranBtnMove};
    } else if (btnStatus == ShowBtnStatus::Info) {
        infoRedPoint->RefeshRedPoint({});
        showBtnList = {tranBtnInfo};
    }
}

void PlatformOption::ShowBtns()
{
    // A fold still under way must end first, or its last tween would call Hide on the row that has
    // just opened.
    StopTweens();
    SetIsCanClickBtn(true);
    ChooseButtons();
    const int count = static_cast<int>(showBtnList.size());
    if (count == 0)
        return;

    spacing = count == 2 ? 85 : 95;
    imgBg->SetSprite(spBgList.at(count - 1));
    imgBg->SetNativeSize();
    for (int i = 0; i < count; ++i) {
        const Ref<Node> button = showBtnList[i];
        // Transparent before it is active, so the button does not flash at its old place.
        button->Get<CanvasGroup>()->SetAlpha(0);
        button->SetActive(true);
        button->SetLocalPosition({Utils::GetFitrerPos(count, i, spacing), kOpenFromY});
        // With two buttons the left one takes 0.45 s and the right one 0.4 s.
        Animate(button, offsetYList.at(count - 1).at(i) + kRowBaseY,
                static_cast<float>(count - i) * kStagger + kOpenSeconds, 1);
    }
    imgBg->SetColor(Color::White().WithAlpha(0));
    tweens.push_back(Tweens::ToAlpha(imgBg, 1, kFadeSeconds));
}

void PlatformOption::HideAction()
{
    StopTweens();
    tweens.push_back(Tweens::ToAlpha(imgBg, 0, kFadeSeconds));
    const int count = static_cast<int>(showBtnList.size());
    for (int i = 0; i < count; ++i) {
        // Animate adds the slide last, so tweens.back() below is the slide, not the fade. With two
        // buttons the slides take 0.2 and 0.15 s, and Hide follows the longer.
        Animate(showBtnList[i], kFoldToY, static_cast<float>(count - i) * kStagger + kFoldSeconds, 0);
        // The first button is the slowest.
        if (i == 0)
            tweens.back().OnDone([this] { Hide(); });
    }
}

void PlatformOption::Animate(Ref<Node> button, float toY, float seconds, float toAlpha)
{
    tweens.push_back(Tweens::ToAlpha(button->Get<CanvasGroup>(), toAlpha, kFadeSeconds));
    tweens.push_back(Tweens::ToLocalY(button, toY, seconds).SetEasing(Ease::OutBack));
}

void PlatformOption::StopTweens()
{
    // The list is emptied before the first Kill, so the loop runs over its own copy and new tweens
    // start from an empty list.
    for (const Tween& tween : std::exchange(tweens, {}))
        tween.Kill();
}

void PlatformOption::SetIsCanClickBtn(bool canClick)
{
    for (int i = 1; i < tranBottom->ChildCount(); ++i)
        tranBottom->Child(i)->Get<ButtonExpand>()->SetIsCanClick(canClick);
    imgBg->Get<ButtonExpand>()->SetIsCanClick(canClick);
}

void PlatformOption::OnClickInfo()
{
    // value() throws when no island is set, so a click needs an open row.
    IslandOrders::ShowInfo(msgData.value());
}

void PlatformOption::OnClickMove()
{
    // The row stays until the order calls back, and then goes at once, without the fold.
    IslandOrders::Move(msgData.value().otherPlatform, [self = Ref(this)] { self->Hide(); });
}

void PlatformOption::OnClickBattle()
{
    IslandOrders::Attack(msgData.value().otherPlatform, [self = Ref(this)] { self->Hide(); });
}
