/*
 * Dresses an icon from a unit's config row and lets a tap open the unit's page or its unlock tip.
 * List filling and direct callers meet in InitSoldiersIconItem, which keeps the id, chip count and
 * row that the later calls read. A tap also starts listening for the page's closing message, and
 * that message draws the icon again from the kept id.
 */
#include "game/army/SoldiersIconItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/Rows.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/rules/BattleUnitType.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalScreens.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(SoldiersIconItem);
REGISTER_COMPONENT(SoldiersChipItem);

namespace {

// The unit's page posts it when it closes.
constexpr const char* kInfoClosedMessage = "MsgUpgradeSoldiers";
constexpr Vec2 kUnlockTipOffset{0, 40};

} // namespace

void SoldiersIconItem::Bind(Binder& bind)
{
    BIND_REQUIRED(imgIcon, imgIconShadow, imgBg, imgEdging, textLevel, textOtherInfo, bgArr, edgingArr);
    BIND_FIELDS(newGo, newEffectGo, chipGo, chipCountText, tranBossTag, isShowBossTag, isShowUnlockTips);
    BIND_HANDLERS(OnClickSoldiersIconItem, MsgUpgradeSoldiers);
}

void SoldiersIconItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    InitSoldiersIconItem(Unbox<Args>(data).Get<int>(index));
}

void SoldiersIconItem::InitSoldiersIconItem(int soldiersId, int chips, bool isNew)
{
    id = soldiersId;
    chipCount = chips;
    // Without a row the pictures keep what they showed before, and SetIsShowLevel writes an empty
    // label.
    cfg = Global::GetSoldiersCfg(id);
    if (cfg != nullptr) {
        // The look is chosen here, so SetIsRival has to come before this call to have an effect on
        // it.
        const std::string look = isRival && Global::HasRivalLook(id) ? cfg->res + "_rival" : cfg->res;
        Global::SetSoldiersIconByRes(imgIcon, look);
        Global::SetSoldiersIconByRes(imgIconShadow, look);
        // Quality counts from 1 and the arrays from 0, so quality 3 takes element 2. Both arrays
        // need an entry for each quality in use, since at() throws beyond the end.
        imgBg->SetSprite(bgArr.at(cfg->quality - 1));
        imgEdging->SetSprite(edgingArr.at(cfg->quality - 1));
    }
    // The effect node decides whether the badges are handled at all. A layout that has it must
    // have chipGo too, which is used without a test of its own.
    if (newEffectGo) {
        ShowNewMarks(isNew);
        chipGo->SetActive(chipCount > 0);
        if (chipCountText)
            chipCountText->SetText("x" + ToText(chipCount));
    }
    if (tranBossTag)
        tranBossTag->SetActive(isShowBossTag && Global::GetBattleUnitTypeById(id) == BattleUnitType::Boss);
}

void SoldiersIconItem::ShowNewMarks(bool isShow)
{
    for (const Ref<Node>& mark : {newGo, newEffectGo}) {
        if (mark)
            mark->SetActive(isShow);
    }
}

void SoldiersIconItem::SetIsShowLevel(bool isShow)
{
    SetText(isShow && cfg != nullptr ? "Lv." + ToText(cfg->level) : "");
}

void SoldiersIconItem::SetText(const std::string& text)
{
    textLevel->SetText(text);
}

void SoldiersIconItem::SetTextOtherInfo(const std::string& text)
{
    textOtherInfo->node->SetActive(true);
    textOtherInfo->SetText(text);
}

void SoldiersIconItem::OnClickSoldiersIconItem()
{
    if (isShowUnlockTips) {
        Game::uiMgr->ShowUnLockTips(Localization::Get("unlockTip_title_" + ToText(id)),
                                    Localization::Get("unlockTip_info_" + ToText(id)),
                                    node->Position() + kUnlockTipOffset);
        return;
    }
    // Listening lasts from the tap to the closing message, so icons that were not tapped do not
    // redraw.
    Game::msgCenter->AddMessage(this, kInfoClosedMessage);
    Game::uiMgr->ShowDialog(PageType::SoldiersInfoPage, {id, std::string(kInfoClosedMessage)});
    ShowNewMarks(false);
}

void SoldiersIconItem::MsgUpgradeSoldiers()
{
    Game::msgCenter->RemoveMessage(this, kInfoClosedMessage);
    // The chip count is passed again because its default of 0 would hide the badge. The new marks
    // stay off, as isNew is left at false.
    InitSoldiersIconItem(id, chipCount);
}

void SoldiersChipItem::Bind(Binder& bind)
{
    SoldiersIconItem::Bind(bind);
    BIND_REQUIRED(textChipCount);
}

void SoldiersChipItem::InitChipItem(int soldiersId, int count)
{
    textChipCount->SetText("x" + ToText(count));
    InitSoldiersIconItem(soldiersId);
}
