/*
 * Keeps the top bar in step with the player's data: Show sets the counters at once, and later
 * messages make them roll to the new amounts. The gold and wood bars are filled by callbacks from
 * the rolling numbers, using maxGold and maxWood, so RefreshCaps has to run before the numbers are
 * set. Init also arranges for the resting places of four icons to be published in static fields of
 * FlyEffectMgr. Clicks on gold, wood, medals and soldiers share one tooltip, which Update closes
 * on a later pointer release.
 */
#include "game/home/TopBarPage.h"

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/MainCityDataMgr.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/MsgCenter.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/home/TopBarTips.h"
#include "game/map/IslandManager.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalScreens.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvScrollNumber.h"
#include "game/ui/behaviours/BhvTweenFadeMove.h"

REGISTER_COMPONENT(TopBarPage);

namespace {

constexpr float kRollSeconds = 1;
constexpr int kLastGroupWithoutDiamondVideos = 3;

void Fill(const Ref<Image>& bar, std::int64_t amount, std::int64_t limit)
{
    // Converted to float first, since a whole-number division such as 300 / 1000 would give 0.
    bar->SetFillAmount(Math::Fraction(static_cast<float>(amount), static_cast<float>(limit)));
}

} // namespace

void TopBarPage::Bind(Binder& bind)
{
    BIND_REQUIRED(topBarTips, tranSoldiers, tranGold, tranDiamond, tranWood, tranMedal, imgGoldProgress,
                  imgWoodProgress, imgSoldiersProgress);
    BIND_REQUIRED(scrollNumberGold, scrollNumberWood, scrollNumberDiamond, scrollNumberMedal, fadeMoveTopLeft,
                  fadeMoveTopRight, diamonAddGo);
    BIND_REQUIRED(textLevel, textDesc, textName, stageText, textMaxWood, textMaxGold);
    BIND_HANDLERS(MsgGoldChanged, MsgDiamondChanged, MsgWoodChanged, MsgMedalChanged, MsgShakeHomeTopBarIcon,
                  MsgMainBuildingUpgradeFinished, MsgSoldiersCountChange, MsgGoldMaxOrWoodMaxChanged,
                  MsgOpenOrCloseDialog);
    BIND_HANDLERS(OnClickGold, OnClickWood, OnClickMedal, OnClickSoldiers, OnClickDiamond, OnClickPlayerInfo);
}

void TopBarPage::Init()
{
    for (const char* message :
         {MsgEventDefine::MsgGoldChanged, MsgEventDefine::MsgDiamondChanged, MsgEventDefine::MsgWoodChanged,
          MsgEventDefine::MsgSoldiersCountChange, MsgEventDefine::MsgShakeHomeTopBarIcon,
          MsgEventDefine::MsgMainBuildingUpgradeFinished, MsgEventDefine::MsgGoldMaxOrWoodMaxChanged,
          MsgEventDefine::MsgMedalChanged, MsgEventDefine::MsgOpenOrCloseDialog})
        Game::msgCenter->AddMessage(this, message);
    // The canvas takes the window's size after this page is made, and again whenever the window is resized.
    const auto publishSoon = [this] { Tweens::Delay(this, 0, [this] { PublishIcons(); }).SetClock(TweenClock::Frame); };
    publishSoon();
    Screen::OnResize().Add(this, publishSoon);
    // The bar follows the number shown, not the amount owned, and so moves along with the digits.
    // The cap is read at the time of the call, so a new one from RefreshCaps counts at once.
    scrollNumberGold->SetValueChangedCall([this](std::int64_t gold) { Fill(imgGoldProgress, gold, maxGold); });
    scrollNumberWood->SetValueChangedCall([this](std::int64_t wood) { Fill(imgWoodProgress, wood, maxWood); });
}

// Where they rest, even while their half of the bar is sliding in.
void TopBarPage::PublishIcons() const
{
    // The way that the right half still has to slide. If it stands at local x 300 and ends at 0,
    // this is -300, and an icon now at 900 is published at 600.
    const Vec2 toRest = fadeMoveTopRight->endLocalPos - fadeMoveTopRight->node->LocalPosition();
    FlyEffectMgr::homeTopGoldIconPos = tranGold->Position() + toRest;
    FlyEffectMgr::homeTopWoodPos = tranWood->Position() + toRest;
    FlyEffectMgr::homeTopDiamondIconPos = tranDiamond->Position() + toRest;
    FlyEffectMgr::homeTopMedalPos = tranMedal->Position() + toRest;
}

void TopBarPage::Show(const Args& datas)
{
    RefreshCaps();
    fadeMoveTopLeft->ShowAction();
    fadeMoveTopRight->ShowAction();
    // Zero seconds, so a page that opens shows the amounts without rolling up to them.
    scrollNumberDiamond->ScrollTo(Game::user->Diamond(), 0, true);
    scrollNumberGold->ScrollTo(Game::user->Gold(), 0, true);
    scrollNumberWood->ScrollTo(Game::user->Wood(), 0, true);
    scrollNumberMedal->ScrollTo(Game::user->Medal(), 0, true);

    stageText->node->SetActive(Game::islandMgr->IsShowPlatforms());
    diamonAddGo->SetActive(Game::islandMgr->StageGroupId() > kLastGroupWithoutDiamondVideos);
    RefreshTitles();
    RefreshSoldiersInfo();
    BasePage::Show(datas);
}

// In that dialog the player may have been renamed, or have jumped to another stage group.
void TopBarPage::MsgOpenOrCloseDialog()
{
    RefreshTitles();
}

void TopBarPage::RefreshTitles()
{
    stageText->SetText(Localization::Format("TopBarPage_stage", Game::islandMgr->StageGroupId()));
    textName->SetText(Global::GetPlayerName());
}

void TopBarPage::RefreshCaps()
{
    // Only the stored caps and their labels change here; redrawing the bars is left to the caller.
    maxGold = MainCityDataMgr::Instance().maxGold;
    maxWood = MainCityDataMgr::Instance().maxWood;
    textMaxGold->SetText(Localization::Format("TopBarPage_max", maxGold));
    textMaxWood->SetText(Localization::Format("TopBarPage_max", maxWood));
}

void TopBarPage::RefreshSoldiersInfo()
{
    const int count = Game::user->GetBattleAllSoliderCount();
    const int limit = Global::GetPopulationLimit();
    textDesc->SetText(Format("{0}/{1}", count, limit));
    textLevel->SetText("Lv" + ToText(Game::user->GetBuildingData(BuildingType::MainBuilding).level));
    // No rolling number drives this bar, so it is filled directly.
    Fill(imgSoldiersProgress, count, limit);
}

void TopBarPage::MsgGoldChanged()
{
    scrollNumberGold->ScrollTo(Game::user->Gold(), kRollSeconds, true);
}

void TopBarPage::MsgDiamondChanged()
{
    scrollNumberDiamond->ScrollTo(Game::user->Diamond(), kRollSeconds, true);
}

void TopBarPage::MsgWoodChanged()
{
    scrollNumberWood->ScrollTo(Game::user->Wood(), kRollSeconds, true);
}

void TopBarPage::MsgMedalChanged()
{
    scrollNumberMedal->ScrollTo(Game::user->Medal(), kRollSeconds, true);
}

void TopBarPage::MsgShakeHomeTopBarIcon(const MsgEvent& event)
{
    const int propType = event.datas.Get<int>(0);
    // Types other than gold, wood and diamond are ignored.
    if (propType == PropType::Gold)
        scrollNumberGold->ShakeIcon();
    else if (propType == PropType::Wood)
        scrollNumberWood->ShakeIcon();
    else if (propType == PropType::Diamond)
        scrollNumberDiamond->ShakeIcon();
}

void TopBarPage::MsgGoldMaxOrWoodMaxChanged()
{
    RefreshCaps();
    // The amounts are unchanged, so nothing rolls and the bars are filled by hand. With 500 gold,
    // a cap raised from 1000 to 2000 takes the bar from a half to a quarter.
    Fill(imgGoldProgress, Game::user->Gold(), maxGold);
    Fill(imgWoodProgress, Game::user->Wood(), maxWood);
}

void TopBarPage::OnClickDiamond()
{
    // Diamonds have no tooltip, and up to group 3, where Show hides the add button, the click does
    // nothing.
    if (diamonAddGo->IsActiveItself())
        Game::uiMgr->ShowDialog(PageType::DailyRewardPage, {PropType::Diamond});
}

void TopBarPage::OnClickPlayerInfo()
{
    Game::uiMgr->ShowDialog(PageType::PlayerInfoPage, {true});
}

void TopBarPage::ShowTopBarTips(int propType, Ref<Node> icon)
{
    // Asking for the type that is already open closes the tooltip. From None, gold opens it, wood
    // then moves it over and refills it, and wood again sets None and hides it.
    curPropType = propType == curPropType ? PropType::None : propType;
    if (curPropType == PropType::None)
        topBarTips->HideAction();
    else
        topBarTips->ShowAction(propType, icon->Parent()->LocalPosition().x);
    CloseOnALaterRelease().Start(this);
}

Routine TopBarPage::CloseOnALaterRelease()
{
    // Down until the frame ends, so that the release behind the click that opened the tooltip
    // can't also close it through Update in the rest of that frame.
    isCheckMoustUp = false;
    co_await Wait::EndOfFrame();
    isCheckMoustUp = true;
}

void TopBarPage::Update()
{
    // The exchange comes last on purpose: curPropType is cleared only on a release that counts. If
    // it was None already, no tooltip is open and HideAction isn't called again.
    if (isCheckMoustUp && Input::WasPointerReleased() && std::exchange(curPropType, PropType::None) != PropType::None)
        topBarTips->HideAction();
}
