/*
 * Drives the camp's two kinds of list item: the upper one shows units with their number, the lower
 * one shows units with their price or the reason they are locked. Neither changes the camp itself.
 * A tap posts MsgSoldiersCampChange with a flag, true from the upper item and false from the
 * lower, and with the item, so that the receiver can update it. Both gather their changes in a
 * counter and report them as a single event once no finger is down.
 */
#include "game/army/pages/SoldiersCampItems.h"

#include "engine/input/Input.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersCardItem.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/army/SoldiersIconItem.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/Utils.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalScreens.h"
#include "game/services/AnalyticsMgr.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/ButtonExpand.h"

REGISTER_COMPONENT(SoldiersCampUpItem);
REGISTER_COMPONENT(SoldiersCampDownItem);

namespace {

constexpr const char* fadeColor = "99e124";
constexpr float kPulseScale = 1.5f;
constexpr float kHalfPulseSeconds = 0.1f;
constexpr float kPopFromScale = 2;
constexpr float kPopSeconds = 0.2f;

// Reading the count also sets it to zero, so this can be called every frame: seven changes during
// one long press give one event with count 7, and the following frames send nothing.
void ReportAndReset(const char* event, int soldiersId, int& count)
{
    if (count > 0)
        AnalyticsMgr::LogEvent(event, "id", soldiersId, "count", std::exchange(count, 0));
}

} // namespace

void SoldiersCampUpItem::Bind(Binder& bind)
{
    BIND_REQUIRED(iconItem, textCount, btnExpand);
    BIND_HANDLERS(OnClickSoldiersCampUpItem);
}

void SoldiersCampUpItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    const auto& camp = Unbox<std::vector<CommonPram>>(data);
    // A slot past the end of the camp's list is hidden rather than treated as an error.
    if (index >= std::ssize(camp)) {
        node->SetActive(false);
        return;
    }
    // Forced, even while a finger is down, and done before soldiersData is replaced, so that
    // pending removals are reported under the old unit's id.
    SendEvent(true);
    node->SetActive(true);
    soldiersData = camp[index];
    Upgrade();
    ResetCount(soldiersData.pram2);
}

// Reads the unit's row and icon again but leaves the count alone, so it also serves when only the
// unit's level has changed.
void SoldiersCampUpItem::Upgrade()
{
    cfg = Global::GetSoldiersCfg(SoldiersId());
    iconItem->InitSoldiersIconItem(SoldiersId());
}

void SoldiersCampUpItem::ResetCount(int value)
{
    count = value;
    textCount->SetText("x" + Utils::FormatUnit(count));
}

void SoldiersCampUpItem::ShowLabelEffect()
{
    // Quick taps would otherwise run several pulses on the same label. The new one ends at scale 1
    // and white, wherever the old one was cut off.
    labelEffect.Kill();
    labelEffect = Tweens::Sequence(this)
                      .Then(Tweens::ToScale(textCount->node, kPulseScale, kHalfPulseSeconds))
                      .Alongside(Tweens::ToColor(textCount, Utils::HexToColor(fadeColor), kHalfPulseSeconds))
                      .Then(Tweens::ToScale(textCount->node, 1, kHalfPulseSeconds))
                      .Alongside(Tweens::ToColor(textCount, Color::White(), kHalfPulseSeconds));
}

void SoldiersCampUpItem::ShowNewItemEffect()
{
    node->SetScale(kPopFromScale);
    Tweens::ToScale(node, 1, kPopSeconds);
}

void SoldiersCampUpItem::SendEvent(bool isForce)
{
    // counter holds the removals not yet reported; it is separate from count, the number on the
    // label.
    if (isForce || Input::Touches().empty())
        ReportAndReset("sodiders_remove", SoldiersId(), counter);
}

void SoldiersCampUpItem::OnClickSoldiersCampUpItem()
{
    Game::msgCenter->PostMessage(MsgEventDefine::MsgSoldiersCampChange, {true, Ref(this)});
}

void SoldiersCampDownItem::Bind(Binder& bind)
{
    BIND_REQUIRED(cardItem, btnInfo, tranInfo, tranLock, tranNewTag, textWood, textGold, textDesc, btnExpand);
    BIND_FIELDS(gray);
    BIND_HANDLERS(OnClickSoldiersCampDownItemItem, OnClickInfo);
}

void SoldiersCampDownItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    // The data is the unit's id itself here, not a list as in the upper item.
    soldiersId = Unbox<int>(data);
    count = 0;
    Upgrade();
    // Without a row there is no price or card to show, and the lock state is left untouched too.
    if (cfg == nullptr)
        return;

    _isUnlock = Game::user->IsUnLockSoldiersOrHero(soldiersId);
    tranNewTag->SetActive(Game::user->IsNewSoldiersOrHero(soldiersId));
    tranInfo->SetActive(_isUnlock);
    tranLock->SetActive(!_isUnlock);
    if (!_isUnlock)
        textDesc->SetText(SoldiersDataMgr::Instance().GetLockDesc(soldiersId));
    // Set in both cases, because an item that showed a locked unit before would otherwise stay
    // grey.
    Global::ChangeImagesMaterial(node, _isUnlock ? Material::Default : gray);
    btnExpand->SetIsGray(!_isUnlock);
    // A locked unit's button looks grey but still takes taps, which show the reason for the lock.
    btnExpand->SetIsCanClick(true);
}

void SoldiersCampDownItem::Upgrade()
{
    cfg = Global::GetSoldiersCfg(soldiersId);
    if (cfg == nullptr)
        return;
    cardItem->InitCardItem(cfg);
    textWood->SetText(Utils::FormatUnit(cfg->wood));
    textGold->SetText(Utils::FormatUnit(cfg->gold));
}

bool SoldiersCampDownItem::IsResEnough(bool showTip) const
{
    // Gold is only checked when there is enough wood, so showTip doesn't reach the second check if
    // the first fails. cfg must not be null here.
    return Game::user->IsWoodEnough(cfg->wood, showTip) && Game::user->IsGoldEnough(cfg->gold, showTip);
}

void SoldiersCampDownItem::Update()
{
    // Waits for the last finger to lift, so units added during a long press are reported together.
    if (Input::Touches().empty())
        ReportAndReset("sodiders_add", soldiersId, count);
}

void SoldiersCampDownItem::OnClickSoldiersCampDownItemItem()
{
    if (_isUnlock)
        Game::msgCenter->PostMessage(MsgEventDefine::MsgSoldiersCampChange, {false, Ref(this)});
    else
        Game::uiMgr->ShowTips(textDesc->GetText());
}

void SoldiersCampDownItem::OnClickInfo()
{
    // Goes to the camp page alone, with this item, instead of being posted through the message
    // centre.
    Game::uiMgr->PostNotification(PageType::SoldiersCampPage, {UINotifyType::ClickSoldiersCampDownItemInfo, Ref(this)});
}
