/*
 * Draws the stage groups as a scrolling road of pieces with a fixed number of cells, and lets gold
 * and wood fly from the visible passed cells to the chest. Show builds the pieces and starts two
 * endless timers, one for the flights and one for the caption's dots; Hide must stop both. The
 * flights are only a picture of the income: when they land, the counts are read again from
 * StageGroupDataMgr. A tap on a cell travels through the UI manager to the page's OnNotification,
 * which shows that group's hourly income.
 */
#include "game/city/pages/ResPage.h"

#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/StageGroupDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/Utils.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/rules/PropType.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/Tips.h"
#include "game/ui/UIManager.h"

#include <algorithm>
#include <cmath>
#include <numeric>

REGISTER_COMPONENT(ResCellItem);
REGISTER_COMPONENT(ResItem);
REGISTER_COMPONENT(ResPage);

namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr float kRoadViewHeight = 351;

Vec2 Scatter(Vec2 point, int reach)
{
    const int x = Random::Between(-reach, reach);
    const int y = Random::Between(-reach, reach);
    return point + Vec2{static_cast<float>(x), static_cast<float>(y)};
}

Vec2 Mirror(bool isMirrored)
{
    return {isMirrored ? -1.0f : 1.0f, 1};
}

} // namespace

void ResCellItem::Bind(Binder& bind)
{
    BIND_REQUIRED(textLevel);
    BIND_HANDLERS(OnClickResCellItem);
}

void ResCellItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    _stage = Unbox<int>(data);
    _isPass = StageGroupDataMgr::Instance().IsPass(_stage);
    textLevel->SetText(ToText(_stage));
    // The prefab's child order matters: the first two children belong to a passed group, the third
    // to one not yet passed.
    node->Child(0)->SetActive(_isPass);
    node->Child(1)->SetActive(_isPass);
    node->Child(2)->SetActive(!_isPass);
}

void ResCellItem::SetItemSkin(const std::vector<Sprite>& backdrops)
{
    // Reads the stage that UpdateItem stored, so it has to be called after it.
    textLevel->node->Parent()->Get<Image>()->SetSprite(IncomePage::BackdropOf(_stage, backdrops));
}

void ResCellItem::SetFlip(bool isFlipped)
{
    // A mirrored piece would also mirror this child. Flipping the child once more cancels that, as
    // -1 times -1 is 1.
    node->Child(1)->Child(0)->SetScale(Mirror(isFlipped));
}

void ResCellItem::FlyEffect(Vec2 target, float delay, Ref<Node> parent, Action onArrived)
{
    constexpr int kReach = 30;
    FlyEffectMgr& flights = *FlyEffectMgr::Instance();
    // The wood leaves as the gold lands: with a delay of 0.2, gold flies from 0.2 to 0.7 seconds
    // and wood from 0.7 to 1.2. Only the wood carries the callback, so it runs once per cell and
    // after both flights.
    flights.FlyToTargetPos(PropType::Gold, Scatter(node->Position(), kReach), target, kFlightSeconds, delay, {},
                           parent);
    flights.FlyToTargetPos(PropType::Wood, Scatter(node->Position(), kReach), target, kFlightSeconds,
                           delay + kFlightSeconds, std::move(onArrived), parent);
}

void ResCellItem::OnClickResCellItem()
{
    // OnNotification reads these by position: the group first, then the node that the tip is
    // placed at.
    Game::uiMgr->PostNotification(PageType::ResPage, {_stage, node});
}

void ResItem::Bind(Binder& bind)
{
    BIND_REQUIRED(cellItems, btnBgs);
}

void ResItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    // The scroll view can give a piece new data many times, so the cells are looked up once and
    // kept.
    if (cellItemList.empty())
        cellItemList = cellItems->GetAllInSubtree<ResCellItem>();

    const int maxMapIndex = Unbox<Args>(data).Count() - 1;
    const bool isMirrored = index % 2 == 1;
    node->SetScale(Mirror(isMirrored));
    for (int k = 0; k < kCellCount; ++k) {
        ResCellItem& cell = *cellItemList.at(k);
        // Groups count from 1 and run on from piece to piece. With five cells to a piece, the
        // piece at index 2 would hold groups 11 to 15.
        cell.UpdateItem(index * kCellCount + k + 1, k);
        cell.SetItemSkin(btnBgs);
        cell.SetFlip(isMirrored);
        // Set for each cell and not just the last, because a reused piece may have had its last
        // cell hidden before.
        cell.node->SetActive(index != maxMapIndex || k != kCellCount - 1);
    }
}

Ref<ResCellItem> ResItem::GetCellItem(int stageGroup) const
{
    // Goes by the groups that the cells hold at present, and yields null when this piece does not
    // have the one sought.
    const auto found = std::ranges::find(cellItemList, stageGroup, [](const auto& cell) { return cell->Stage(); });
    return found == cellItemList.end() ? nullptr : *found;
}

void ResItem::CollectRes(float top, float bottom, Vec2 target, Ref<Node> parent, const Action& onArrived)
{
    constexpr int kReach = 60;
    constexpr float kStagger = 0.1f;
    float delay = 0;
    for (const Ref<ResCellItem>& cell : cellItemList) {
        // Cells that are not passed or lie outside the band add no delay, so the visible flights
        // start at 0, 0.1, 0.2 seconds and so on without pauses.
        if (const float y = cell->node->Position().y; cell->IsPass() && y > bottom && y < top) {
            cell->FlyEffect(Scatter(target, kReach), delay, parent, onArrived);
            delay += kStagger;
        }
    }
}

void ResPage::Bind(Binder& bind)
{
    IncomePage::Bind(bind);
    BIND_REQUIRED(superScrollView, noteTips, noteDescTips, tranTop, tranBottom, textCollecting);
    BIND_HANDLERS(OnClickDesc);
}

void ResPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    const int groups = StageGroupCfgMgr::Instance().GetDataCount();
    // Rounds up, so that a partly filled piece still counts: with five cells to a piece, 11 groups
    // need three. Even without groups there is one piece.
    std::vector<int> pieces(std::max((groups + ResItem::kCellCount - 1) / ResItem::kCellCount, 1));
    std::iota(pieces.begin(), pieces.end(), 1);
    superScrollView->SetCommonDatas(pieces);
    superScrollView->Init(static_cast<int>(pieces.size()));

    noteTips->HideTips();
    noteDescTips->HideTips();
    InitRewards();
    ScrollToCurStage(toStage);
    tweenRefreshReward = Every(5, [this] { ResetRewardInfo(); });
    tweenCollecting = Every(0.3f, [this] { RefreshDesc(); });
    // The timers wait before their first call, so the first flights are launched here by hand.
    ResetRewardInfo();
}

void ResPage::Hide()
{
    // The timers repeat forever and their actions use this page, so they have to end with it.
    tweenRefreshReward.Kill();
    tweenCollecting.Kill();
    BasePage::Hide();
}

Tween ResPage::Every(float seconds, Action action)
{
    return Tweens::Sequence(this).ThenWait(seconds).ThenCall(std::move(action)).SetRounds(Tween::kForever);
}

void ResPage::OnNotification(const Args& datas)
{
    const auto [gold, wood] = StageGroupDataMgr::Instance().GetStageGroupHourlyReward(datas.Get<int>(0));
    // The cell lives inside the scrolled content, so its place is converted to this page's
    // coordinates for the tip.
    noteTips->node->SetLocalPosition(Utils::ScreenPointToLocalPointInRectangle(datas.Get<Ref<Node>>(1), node));
    noteTips->ShowTips({"+" + Utils::FormatUnit(gold) + "/h", "+" + Utils::FormatUnit(wood) + "/h"});
}

void ResPage::OnClickDesc()
{
    noteDescTips->ShowTips({});
}

void ResPage::ScrollToCurStage(int stageGroup)
{
    const Ref<Node> content = superScrollView->ContentRect();
    for (const Ref<Node>& piece : superScrollView->ItemList()) {
        if (const Ref<ResCellItem> cell = piece->Get<ResItem>()->GetCellItem(stageGroup)) {
            const float depth = std::abs(Utils::ScreenPointToLocalPointInRectangle(cell->node, content).y);
            // Puts the cell in the middle of the view, where 1 is the top of the road. With
            // content 1351 high and a cell 675.5 down, (675.5 - 175.5) / 1000 gives 0.5. A cell
            // near either end falls outside 0 to 1 and is clamped below.
            const float position = 1 - (depth - kRoadViewHeight / 2) / (content->Size().y - kRoadViewHeight);
            superScrollView->TweenNormalizedPos(Math::ClampUnit(position), 0.5f);
            return;
        }
    }
}

void ResPage::ResetRewardInfo()
{
    // When no more income can build up, nothing flies, in keeping with the caption that
    // RefreshDesc shows.
    if (!StageGroupDataMgr::Instance().IsCanGetMoreRewards())
        return;
    for (const Ref<Node>& piece : superScrollView->ItemList()) {
        // Each flight that lands resets the counts, without a pulse. The callback holds the page
        // by a Ref, since it runs long after this call.
        piece->Get<ResItem>()->CollectRes(tranTop->Position().y, tranBottom->Position().y, imgIcon->node->Position(),
                                          node, [self = Ref(this)] { self->ResetRewardCounts(false); });
    }
}

void ResPage::RefreshDesc()
{
    constexpr int kMostDots = 5;
    const std::string dots(dotIndex, '.');
    // Runs from 0 to 5 and back to 0, so the caption goes from no dots to five.
    dotIndex = (dotIndex + 1) % (kMostDots + 1);
    textCollecting->SetText(StageGroupDataMgr::Instance().IsCanGetMoreRewards()
                                ? Localization::Get("ResPageDesc_2") + dots
                                : Localization::Get("ResPageDesc_3"));
}

void ResPage::CollectReward(int multiple)
{
    const Vec2 chest = imgIcon->node->Position();
    // Gold starts to the left of the chest and wood to the right. After a payout the caption is
    // redrawn at once instead of waiting for the timer.
    if (CollectFrom(chest + Vec2{-80, -50}, chest + Vec2{80, -50}, multiple))
        RefreshDesc();
}
