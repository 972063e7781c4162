/*
 * Draws the levels of the war-token pass and pays out their rewards. A row compares its level with
 * the one the crowns are working on, fills its piece of the track, and tells its two cells whether
 * the level is finished. The cells combine that with the saved record to show what can be taken. A
 * tap goes through the cell's callback to OnClickCellItemCallBack, which records the reward before
 * granting it.
 */
#include "game/pvp/WarTokenItem.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/Utils.h"
#include "game/pvp/PVPDataMgr.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalRewards.h"
#include "game/rules/GlobalScreens.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(WarTokenCellItem);
REGISTER_COMPONENT(WarTokenItem);

namespace {

// Counted from 0, so this is the thirtieth row. The end of the track is drawn there only, so it
// has to agree with the number of levels in the list.
constexpr int kLastRow = 29;
constexpr float kStampScale = 2;
constexpr float kStampSeconds = 0.5f;

// From "kind-count-unit".
std::optional<RewardInfo> ParseReward(const std::string& text)
{
    const std::vector<std::string> pieces = Split(text, '-');
    // "2-100-0" gives kind 2, count 100 and unit 0. Two pieces, or one that is not a number, give
    // no reward at all instead of a partial one.
    if (pieces.size() != 3)
        return std::nullopt;
    const std::optional<int> kind = ParseInt(pieces[0]);
    const std::optional<int> count = ParseInt(pieces[1]);
    const std::optional<int> unit = ParseInt(pieces[2]);
    if (!kind || !count || !unit)
        return std::nullopt;
    return RewardInfo{*kind, *count, *unit};
}

} // namespace

void WarTokenCellItem::Bind(Binder& bind)
{
    BIND_REQUIRED(tranPrompt1, tranPrompt2, tranBg01, tranBg02, tranGold, tranWood, tranDiamond, tranSoldiersOrHero,
                  tranChip, tranLock, tranTag, textCount, imgIcon, imgIconShadow);
    BIND_HANDLERS(OnClickItem);
}

void WarTokenCellItem::UpdateItem(const std::any& data, int track)
{
    BaseItem::UpdateItem(data, track);
    _cfgData = Unbox<TokenRewardCfg>(data);
    // Level and track have to be set before CanBeTaken is asked below, as it looks the reward up
    // by them.
    _level = _cfgData.level;
    _index = track;

    const bool isFree = track == UserPvpData::kFreeTrack;
    tranBg01->SetActive(isFree);
    tranBg02->SetActive(!isFree);
    tranTag->SetActive(Game::userPvpData->IsGetWarTokenRewarded(_level, track));
    tranPrompt1->SetActive(CanBeTaken());
    tranPrompt2->SetActive(CanBeTaken());
    // The lock depends on the purchase alone, so it also shows on levels not yet reached.
    tranLock->SetActive(!isFree && !Game::userPvpData->IsBuyToken());
    InitInfo(isFree ? _cfgData.rewardInfo : _cfgData.vipRewardInfo);
}

bool WarTokenCellItem::CanBeTaken() const
{
    return _isFinishTag && Game::userPvpData->IsCanGetWarTokenReward(_level, _index);
}

void WarTokenCellItem::InitInfo(const std::vector<std::string>& rewards)
{
    // The whole list is kept for the payout, though only its first entry is drawn.
    rewardDatas = rewards;
    const std::optional<RewardInfo> first = rewards.empty() ? std::nullopt : ParseReward(rewards.front());
    // With an empty or unreadable first entry the kind is None, which hides every picture left
    // from the item's former use.
    const int kind = first ? first->RewardType : PropType::None;
    // A chip belongs to a unit too, so it shows both its own node and the unit's picture; a hero
    // shows only the picture.
    const bool isUnit = kind == PropType::Chip || kind == PropType::Hero;
    tranGold->SetActive(kind == PropType::Gold);
    tranWood->SetActive(kind == PropType::Wood);
    tranDiamond->SetActive(kind == PropType::Diamond);
    tranChip->SetActive(kind == PropType::Chip);
    tranSoldiersOrHero->SetActive(isUnit);
    textCount->SetText(first ? "x" + Utils::FormatUnit(first->RewardCount) : "");
    if (!first)
        Log::Debug("奖励数据错误!");
    else if (isUnit)
        InitSoldiersIcon(first->RewardId);
}

void WarTokenCellItem::InitSoldiersIcon(int id)
{
    const SoldiersCfg* unit = Global::GetSoldiersCfg(id);
    if (unit == nullptr) {
        Log::Error("错误的id WarTokenCellItem InitSoldiersIcon id = " + ToText(id));
        // Leaves both images with the picture they had before.
        return;
    }
    Global::SetSoldiersIcon(imgIcon, unit->res);
    Global::SetSoldiersIcon(imgIconShadow, unit->res);
}

std::vector<RewardInfo> WarTokenCellItem::GetRewardInfos() const
{
    std::vector<RewardInfo> rewards;
    for (const std::string& text : rewardDatas) {
        // Entries that cannot be read are skipped, so the result may be shorter than the list, or
        // empty.
        if (const std::optional<RewardInfo> reward = ParseReward(text))
            rewards.push_back(*reward);
    }
    return rewards;
}

void WarTokenCellItem::ShowTagAction()
{
    tranTag->SetActive(true);
    // The stamp appears at double size and shrinks to its normal one within half a second.
    tranTag->SetScale(kStampScale);
    Tweens::ToScale(tranTag, 1, kStampSeconds);
}

void WarTokenItem::Bind(Binder& bind)
{
    BIND_REQUIRED(tranProgress01, tranProgress02, tranProgress03, imgProgress01, imgProgress02, imgProgress03, tranUp,
                  tranDown, tranTag, tranFullBg, textLevel, templateWarTokenCellItem);
}

void WarTokenItem::UpdateItem(const std::any& list, int index)
{
    BaseItem::UpdateItem(list, index);
    const auto& row = Unbox<Args>(list).Get<TokenRewardCfg>(index);
    // Levels below this one are full, those above are empty, and only the level itself gets a
    // partial fill. Once the crowns cover everything, the answer is kPastLastLevel, and every row
    // counts as finished.
    const int workedOn = Game::userPvpData->GetRealRewardLevel();
    _isFinishTag = row.level < workedOn;
    if (row.level == workedOn) {
        const int crowns = PVPDataMgr::CrownsTowards(row.level);
        // 3 crowns towards a level that costs 5 fill 0.6 of the piece.
        ShowTrack(Math::Fraction(static_cast<float>(crowns), static_cast<float>(row.crownNum)));
    } else {
        ShowTrack(_isFinishTag ? 1 : 0);
    }

    upCellItem = InstantiateCellItem(tranUp, upCellItem);
    downCellItem = InstantiateCellItem(tranDown, downCellItem);
    // Both cells need this before UpdateItem, which uses it to decide on the prompts.
    upCellItem->SetIsFinishTag(_isFinishTag);
    downCellItem->SetIsFinishTag(_isFinishTag);
    upCellItem->UpdateItem(row, UserPvpData::kFreeTrack);
    downCellItem->UpdateItem(row, UserPvpData::kPassTrack);
}

Ref<WarTokenCellItem> WarTokenItem::InstantiateCellItem(Ref<Node> parent, Ref<WarTokenCellItem> cell)
{
    // Made only on the row's first use; afterwards the same cell is refilled, so scrolling does
    // not pile up cells under the parent.
    if (!cell) {
        cell = templateWarTokenCellItem.Make<WarTokenCellItem>(parent);
        cell->node->SetLocalPosition({});
        // A static function: it works only on the cell passed to it and needs nothing from the
        // row.
        cell->onClickItemCallBack = &OnClickCellItemCallBack;
    }
    return cell;
}

void WarTokenItem::ShowTrack(float fill)
{
    // Row 0 uses the starting piece and all others the ordinary one. The last row shows the end
    // piece in addition.
    tranProgress01->SetActive(Index() > 0);
    tranProgress02->SetActive(Index() == 0);
    tranTag->SetActive(Index() == 0);
    // Both images are filled, whichever of the two pieces is in use.
    imgProgress01->SetFillAmount(fill);
    imgProgress02->SetFillAmount(fill);
    tranProgress03->SetActive(Index() == kLastRow);
    // The end has no partial state: its image appears only once the last level is full.
    imgProgress03->node->SetActive(Index() == kLastRow && fill >= 1);
    tranFullBg->SetActive(fill >= 1);
    textLevel->SetText(ToText(Index() + 1));
}

void WarTokenItem::OnClickCellItemCallBack(Ref<WarTokenCellItem> cell)
{
    if (!cell->CanBeTaken()) {
        Game::uiMgr->ShowTips(Localization::Get("WarTokenPage_cannotClaim"));
        return;
    }
    // Recorded and saved before the goods are granted, so a further tap fails the check above and
    // cannot collect them twice.
    Game::userPvpData->GetWarTokenReward(cell->GetLevel(), cell->GetIndex());
    Game::uiMgr->ShowTips(Localization::Get("WarTokenPage_claimed"));
    Game::uiMgr->PostNotification(PageType::WarTokenPage);
    // Grants every readable entry of the reward, including those the cell does not draw.
    Global::AddRewardsToUser(cell->GetRewardInfos());
    cell->ShowTagAction();
}
