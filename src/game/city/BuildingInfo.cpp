/*
 * Runs the panels that open under a selected building. BuildingInfo::Show places itself below the
 * building and picks the button fan when no upgrade time is left, or the progress panel when some
 * is. Both panels share the base class's tween list: each new animation first stops the old ones,
 * and a closing animation ends in Hide, which switches the panel's node off. The fan opens dialogs
 * and comes back when one closes without an upgrade. BuidingUIFade stands apart and fades a fixed
 * set of images and texts.
 */
#include "game/city/BuildingInfo.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/MainCityDataMgr.h"
#include "game/city/MainCityMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/Utils.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalScreens.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvCountDown.h"

REGISTER_COMPONENT(BuildingInfoBtnGroup);
REGISTER_COMPONENT(BuildingInfoUpgrade);
REGISTER_COMPONENT(BuildingInfo);
REGISTER_COMPONENT(BuidingUIFade);

namespace {

// Each button takes this much less time than the one before it.
constexpr float kStagger = 0.05f;

// With three buttons and a base of 0.35, the times are 0.5, 0.45 and 0.4 seconds.
float StaggeredSeconds(int count, int index, float base)
{
    return static_cast<float>(count - index) * kStagger + base;
}

} // namespace

// Also runs from the OnDone of the closing tweens, so StopTweens can be called from within a
// callback of a tween that is in its list.
void BuidingInfoOption::Hide()
{
    StopTweens();
    node->SetActive(false);
}

void BuidingInfoOption::StopTweens()
{
    // The list is swapped out before the first Kill, so the member is already empty while the loop
    // walks the old tweens.
    for (const Tween& tween : std::exchange(tweens, {}))
        tween.Kill();
}

Tween BuidingInfoOption::SlideTo(Ref<Node> button, float y, float seconds)
{
    return tweens.emplace_back(Tweens::ToLocalY(button, y, seconds).SetEasing(Ease::OutBack));
}

void BuildingInfoBtnGroup::Bind(Binder& bind)
{
    BIND_REQUIRED(tranBtns, tranBtnInfo, tranBtnUpgrade, tranBankReward, imgBg, spBgList);
    BIND_HANDLERS(OnClickInfo, OnClickUpgrade, OnClickBankReward);
}

// The order of the list is the order of the buttons in the fan. A bank below the highest level
// gets all three, and a bank at that level gets info and reward.
void BuildingInfoBtnGroup::ChooseButtons()
{
    Utils::HideChildren(tranBtns);
    showBtnList = {tranBtnInfo};
    if (buildingType == BuildingType::FarmerHouse)
        return;
    if (Game::user->GetBuildingData(buildingType).level < Global::BuildingMaxLevel)
        showBtnList.push_back(tranBtnUpgrade);
    if (buildingType == BuildingType::Bank)
        showBtnList.push_back(tranBankReward);
}

void BuildingInfoBtnGroup::Show(BuildingType type, std::int64_t, int)
{
    // The row is chosen by the number of buttons, the column by the button. Added to kRowY, two
    // buttons both end at -40, and three end at -26, -52 and -26, the middle one lowest.
    constexpr float offsetYList[3][3] = {{10}, {12, 12}, {26, 0, 26}};
    constexpr float kStartY = 50;
    constexpr float kRowY = -52;

    node->SetActive(true);
    buildingType = type;
    StopTweens();
    ChooseButtons();

    const int count = static_cast<int>(showBtnList.size());
    const float spacing = count == 2 ? 85 : 95;
    // The backgrounds are indexed by the button count too, and at() throws if the list has none
    // for that count.
    imgBg->SetSprite(spBgList.at(count - 1));
    imgBg->SetNativeSize();
    FadeTo(imgBg, 1);
    for (int i = 0; i < count; ++i) {
        const Ref<Node> button = showBtnList[i];
        const auto look = button->Get<CanvasGroup>();
        button->SetLocalPosition({Utils::GetFitrerPos(count, i, spacing), kStartY});
        button->SetActive(true);
        look->SetAlpha(0);
        FadeTo(look, 1);
        SlideTo(button, offsetYList[count - 1][i] + kRowY, StaggeredSeconds(count, i, 0.35f));
    }
}

void BuildingInfoBtnGroup::HideAction()
{
    constexpr float kFoldedY = 15;
    StopTweens();
    FadeTo(imgBg, 0);
    const int count = static_cast<int>(showBtnList.size());
    for (int i = 0; i < count; ++i) {
        FadeTo(showBtnList[i]->Get<CanvasGroup>(), 0);
        const Tween slide = SlideTo(showBtnList[i], kFoldedY, StaggeredSeconds(count, i, 0.1f));
        // The first is the last to arrive.
        if (i == 0)
            slide.OnDone([this] { Hide(); });
    }
}

// The page reports back through onClosed. Until then the fan is hidden but keeps its buildingType,
// which BuildingUpgradePageClose needs to show it again.
void BuildingInfoBtnGroup::OpenPage(PageType page, BuildingUpgradeLimitType limit)
{
    const auto onClosed = [this](bool isUpgraded) { BuildingUpgradePageClose(isUpgraded); };
    Game::uiMgr->ShowDialog(page, {BuildingUpgradeParam{buildingType, onClosed, limit}});
    // The page ignores this while it is still fading out, and would then never bring the fan back.
    if (Game::uiMgr->IsTopDialog(page))
        Hide();
}

void BuildingInfoBtnGroup::BuildingUpgradePageClose(bool isUpgraded)
{
    if (!isUpgraded)
        Show(buildingType, 0, 0);
}

void BuildingInfoBtnGroup::OnClickInfo()
{
    if (buildingType != BuildingType::FarmerHouse)
        return OpenPage(PageType::BuildingInfoPage, BuildingUpgradeLimitType::None);
    Game::uiMgr->ShowTips(Localization::Get("common_prompt_21"));
    Hide();
}

void BuildingInfoBtnGroup::OnClickUpgrade()
{
    using enum BuildingUpgradeLimitType;
    // A lack of gold or wood still opens the upgrade page, which is told of the limit. When the
    // limit is the number of upgrades, only a tip appears and the fan stays open. The remaining
    // limits lead to the description page.
    MainCityDataMgr::Instance().IsCanBuildingUpgrade(buildingType, [this](BuildingUpgradeLimitType limit) {
        if (limit == UpgradeBuildingLimitCount)
            Game::uiMgr->ShowTips(Localization::Get("common_prompt_23"));
        else if (limit == None || limit == GoldOrWood)
            OpenPage(PageType::BuildingUpgradePage, limit);
        else
            OpenPage(PageType::BuildingUpgradeDescPage, limit);
    });
}

void BuildingInfoBtnGroup::OnClickBankReward()
{
    Log::Debug("OnClickBankReward");
    OpenPage(PageType::BankPage, BuildingUpgradeLimitType::None);
}

void BuildingInfoUpgrade::Bind(Binder& bind)
{
    BIND_REQUIRED(btnCloseCanvasGroup, btnFinishImmediateCanvasGroup, timeCanvasGroup, bhvCountDown, imgProgress,
                  textDiamond, imgBg);
    BIND_HANDLERS(OnClickCancelUpgrade, OnClickFinishImmediate);
}

void BuildingInfoUpgrade::Show(BuildingType type, std::int64_t countDown, int fraction)
{
    // Must be set before SetTimeLeft, which looks up the level's row and the diamond price by it.
    buildingType = type;
    showBtnList = {btnCloseCanvasGroup->node, btnFinishImmediateCanvasGroup->node};
    SetTimeLeft(countDown, fraction);
    ShowAction();
}

void BuildingInfoUpgrade::ResetUpdateTime()
{
    SetTimeLeft(MainCityDataMgr::Instance().GetBuildingUpgradeCountDown(buildingType), 0);
}

// This countdown is only for show: the building's own completes the upgrade.
void BuildingInfoUpgrade::SetTimeLeft(std::int64_t countDown, int fraction)
{
    const MainCityDataMgr& city = MainCityDataMgr::Instance();
    clock.Set(*city.GetBuildingCurLevelCfg(buildingType), countDown);
    bhvCountDown->Init(countDown);
    bhvCountDown->SetTotalTime(fraction);
    // The price is taken here and not by the frame. OnClickFinishImmediate checks the same number
    // that the button shows.
    diamondCount = city.GetUpgradeImmediateFinishDiamond(buildingType);
    textDiamond->SetText(ToText(diamondCount));
}

void BuildingInfoUpgrade::Update()
{
    // The bar runs on its own clock, apart from the countdown's text. With an upgradeTime of 200
    // and 50 left, the fill is 1 - 50 / 200 = 0.75.
    clock.Tick(Time::Delta());
    imgProgress->SetFillAmount(clock.Progress());
}

// Gives the time label's fade.
Tween BuildingInfoUpgrade::FadeAllTo(float alpha)
{
    // This stops the slides as well as the fades, so callers must start their slides after this
    // call.
    StopTweens();
    FadeTo(imgBg, alpha);
    FadeTo(btnCloseCanvasGroup, alpha);
    FadeTo(btnFinishImmediateCanvasGroup, alpha);
    return FadeTo(timeCanvasGroup, alpha);
}

void BuildingInfoUpgrade::ShowAction()
{
    constexpr float kRowY = -64;
    node->SetActive(true);
    FadeAllTo(1);
    const int count = static_cast<int>(showBtnList.size());
    for (int i = 0; i < count; ++i) {
        // Only the height is reset; each button keeps its own x. The two then arrive after 0.35
        // and 0.3 seconds.
        showBtnList[i]->SetLocalPosition({showBtnList[i]->LocalPosition().x, 0});
        SlideTo(showBtnList[i], kRowY, StaggeredSeconds(count, i, 0.25f));
    }
}

void BuildingInfoUpgrade::HideAction()
{
    constexpr float kFoldedY = 10;
    // Fades and slides all last 0.2 seconds, so the end of the one fade can stand for the whole
    // animation.
    FadeAllTo(0).OnDone([this] { Hide(); });
    for (const Ref<Node>& button : showBtnList)
        SlideTo(button, kFoldedY, 0.2f);
}

// The upgrade may end while the prompt is open; neither answer then does anything.
void BuildingInfoUpgrade::OnClickCancelUpgrade()
{
    // The type is copied at the click, so the check made at the answer concerns the building that
    // the prompt was opened for.
    const auto isRunning = [type = buildingType] { return MainCityDataMgr::Instance().HasUnfinishedUpgrade(type); };
    const auto cancel = [isRunning, type = buildingType](bool) {
        if (isRunning())
            Game::msgCenter->PostMessage(MsgEventDefine::MsgBuildingUpgradeCanceled, {type});
    };
    const auto goOn = [isRunning, this](bool) {
        if (!isRunning())
            return;
        // Time has passed while the prompt was open, so the countdown, the bar and the price are
        // read anew before the panel returns.
        ResetUpdateTime();
        ShowAction();
    };
    HideAction();
    Global::ShowNormalPrompt(Localization::Get("BuildingInfoUpgrade_cancelPrompt"), cancel, goOn);
}

void BuildingInfoUpgrade::OnClickFinishImmediate()
{
    if (Game::user->IsDiamondEnough(diamondCount, true))
        Game::mainCityMgr->FinishUpgrade(buildingType, true);
}

void BuildingInfo::Bind(Binder& bind)
{
    BIND_REQUIRED(infoBtnGroup, infoUpgrade);
}

void BuildingInfo::Show(BuildingType type, Vec2 position, Ref<BhvCountDown> countDown)
{
    constexpr Vec2 kBelowTheBuilding{0, -0.2f};
    node->SetActive(true);
    buildingType = type;
    node->SetPosition(position + kBelowTheBuilding);
    // Both panels are hidden first, as the one left from the last selection may still be open or
    // in the middle of an animation.
    infoBtnGroup->Hide();
    infoUpgrade->Hide();

    // Without a countdown the time counts as 0, which leads to the button fan. With 90 seconds
    // left, the progress panel opens with 90.
    const std::int64_t seconds = countDown ? countDown->CountDown() : 0;
    const bool isUpgradeing = seconds > 0;
    curShowOption = isUpgradeing ? Ref<BuidingInfoOption>(infoUpgrade) : Ref<BuidingInfoOption>(infoBtnGroup);
    curShowOption->Show(type, seconds, 0);
}

void BuildingInfo::Hide()
{
    node->SetActive(false);
    if (curShowOption)
        curShowOption->Hide();
}

// Only the panel folds and goes inactive; this node stays active until Hide. Before the first Show
// there is no panel, and nothing happens.
void BuildingInfo::HideAction()
{
    if (curShowOption)
        curShowOption->HideAction();
}

void BuildingInfo::ResetUpdateTime()
{
    if (curShowOption)
        curShowOption->ResetUpdateTime();
}

void BuidingUIFade::Bind(Binder& bind)
{
    BIND_FIELDS(imgList, textList, duration);
    BIND_HANDLERS(ShowAction, HideAction);
}

// The colours are stored once, before any fade has changed them, so that ShowAction can start from
// them each time.
void BuidingUIFade::OnCreate()
{
    for (const Ref<Image>& image : imgList)
        elements.emplace_back(image, image->GetColor());
    for (const Ref<Text>& text : textList)
        elements.emplace_back(text, text->GetColor());
}

void BuidingUIFade::ShowAction()
{
    StopTweens();
    for (const auto& [element, color] : elements) {
        // SetColor brings back the stored alpha too, so the alpha has to be cleared after it. The
        // fade then ends at 1, whatever alpha was stored.
        element->SetColor(color);
        element->SetAlpha(0);
        element->node->SetActive(true);
        tweens.push_back(Tweens::ToAlpha(element, 1, duration));
    }
}

// The nodes stay active at alpha 0; it takes Hide to switch them off.
void BuidingUIFade::HideAction()
{
    StopTweens();
    for (const auto& [element, color] : elements)
        tweens.push_back(Tweens::ToAlpha(element, 0, duration));
}

void BuidingUIFade::Hide()
{
    for (const auto& [element, color] : elements)
        element->node->SetActive(false);
}

void BuidingUIFade::StopTweens()
{
    std::ranges::for_each(std::exchange(tweens, {}), &Tween::Kill);
}
