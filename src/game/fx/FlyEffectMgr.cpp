/*
 * Turns rewards into flights, drops and labels, and keeps the used pieces in pools. A call
 * registers the caller's callback with Pend, takes cells from a pool and starts their animation,
 * whose end recovers the cell and runs the landing. Until then the landing waits in
 * pendingLandings, where OnAppQuit finds what is left. The callbacks reach the manager through
 * Instance(), which OnCreate sets.
 */
#include "game/fx/FlyEffectMgr.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/frame/Utils.h"
#include "game/fx/FlyEffectHelper.h"
#include "game/fx/Payout.h"
#include "game/map/IslandManager.h"
#include "game/rules/Tools.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvFlutteringText.h"

REGISTER_COMPONENT(FlyEffectMgr);

const StaticReset FlyEffectMgr::reset(Lifetime::Scene, homeTopGoldIconPos, homeTopDiamondIconPos, homeTopWoodPos,
                                      homeTopMedalPos);

namespace {

constexpr Vec2 kLabelAboveDrop{0, 30};
constexpr float kUiUnitsPerWorldUnit = 100;

Vec2 CounterOf(int propType)
{
    switch (propType) {
    case PropType::Wood:
        return FlyEffectMgr::homeTopWoodPos;
    case PropType::Diamond:
        return FlyEffectMgr::homeTopDiamondIconPos;
    case PropType::Medal:
        return FlyEffectMgr::homeTopMedalPos;
    default:
        return FlyEffectMgr::homeTopGoldIconPos;
    }
}

// In world units. Each kind has its own, so that the drops of one reward land apart.
float DropReach(int propType)
{
    if (propType == PropType::Wood || propType == PropType::Chip)
        return 1.5f;
    return propType == PropType::Diamond ? 1 : 0.5f;
}

Ref<Node> UiRoot()
{
    return Game::uiMgr->uiRootUpper;
}

// A reused piece is still inactive and keeps the scale and alpha of its last use, so whoever takes
// it must activate it and set its look.
template <class T, class Make>
Ref<T> TakeOr(std::vector<Ref<T>>& pool, Make make)
{
    if (pool.empty())
        return make();
    const Ref<T> last = pool.back();
    pool.pop_back();
    return last;
}

// Put a piece back once per use; a second time would let two users hold it. The change of parent
// takes it out of an overlay or other node that it was flying in.
template <class T>
void PutBack(std::vector<Ref<T>>& pool, Ref<T> piece, Ref<Node> parent)
{
    piece->node->SetActive(false);
    piece->node->SetParentKeepingLocal(parent);
    pool.push_back(piece);
}

} // namespace

void FlyEffectMgr::OnCreate()
{
    _instance = this;
    cellPrefab = ResMgr::GetOtherPrefab("flyEffect");
    labelPrefab = ResMgr::GetOtherPrefab("flyLable");
    dropPrefab = ResMgr::GetOtherPrefab("dropEffect");
    flutteringTextPrefab = ResMgr::GetOtherPrefab("flutteringTextEffect");
}

void FlyEffectMgr::FlyEffectToTopBar(int propType, Vec2 from, Action onFirstArrival, Action onLastArrival)
{
    FlyEffectToTopBar(propType, from, CounterOf(propType), std::move(onFirstArrival), std::move(onLastArrival));
}

void FlyEffectMgr::FlyEffectToTopBar(int propType, Vec2 from, Vec2 to, Action onFirstArrival, Action onLastArrival)
{
    // The first callback gets the lower key, so it still runs before the last one when quitting
    // empties the map.
    const Action first = Pend(std::move(onFirstArrival));
    const Action last = Pend(std::move(onLastArrival));
    const auto burst = std::make_shared<FlyEffectHelper>(propType, first, last);
    burst->SetShowCount(showCount);
    for (int i = 0; i < showCount; ++i) {
        // Flights last 0.2 to 1.1 s, so icons that leave together arrive spread out. The delay is
        // 0.2 to 0.5 s plus 0.02 s per icon before it: the tenth waits 0.38 to 0.68 s.
        const float seconds = static_cast<float>(Random::Between(-10, 80)) * 0.01f + 0.3f;
        const float delay = static_cast<float>(i) * 0.02f + Random::Between(2.0f, 5.0f) * 0.1f;
        const Ref<FlyEffectCell> cell = GetFlyEffectCell();
        if (overlay && overlay->IsActiveInTree())
            cell->node->SetParentKeepingLocal(overlay);
        cell->FlyToTopBar(propType, std::bind_front(&FlyEffectHelper::FlyStep1, burst), from, to, seconds, delay);
    }
}

void FlyEffectMgr::FlyToTargetPos(int propType, Vec2 from, Vec2 to, float seconds, float delay, Action onArrived,
                                  Ref<Node> parent)
{
    const Ref<FlyEffectCell> cell = GetFlyEffectCell();
    cell->node->SetActive(true);
    if (parent)
        cell->node->SetParentKeepingLocal(parent);
    // The landing runs while the cell is still in use, so a flight that it starts takes another
    // cell.
    cell->FlyToTargetPos(propType, from, to, seconds, delay, [cell, landing = Pend(std::move(onArrived))] {
        landing();
        Instance()->RecoverEffectCell(cell);
    });
}

void FlyEffectMgr::DropPropByRewardId(int rewardId, Vec2 worldPoint)
{
    DropPropByRewardCfg(RewardCfgMgr::Instance().GetDataByID(rewardId), worldPoint);
}

void FlyEffectMgr::DropPropByRewardCfg(const RewardCfg* reward, Vec2 worldPoint)
{
    if (reward == nullptr) {
        Log::Error("DropPropByRewardCfg 奖励数据错误!");
        return;
    }
    // Payout is passed as the landing callback, so it goes through Pend and runs at the end of the
    // drop or at quitting.
    for (const auto& [propType, amount] : {std::pair{PropType::Gold, reward->gold},
                                           {PropType::Diamond, reward->diamond},
                                           {PropType::Wood, reward->wood}}) {
        if (amount > 0)
            DropProp(propType, amount, worldPoint, Payout(propType, amount));
    }

    if (!reward->chips.empty()) {
        int total = 0;
        // Chips are added to the user here, without waiting for the drop, and all share one drop:
        // counts of 3 and 5 show as a single 8.
        for (const ChipData& chip : Tools::ParseChipDatas(reward->chips)) {
            Game::user->AddChip(chip.id, chip.count, false);
            total += chip.count;
        }
        DropProp(PropType::SoldiersChip, total, worldPoint);
    }
    Game::user->Save();
}

void FlyEffectMgr::DropProp(int propType, std::int64_t amount, Vec2 worldPoint, Action onEnd)
{
    const Vec2 to = worldPoint + Vec2{DropReach(propType), Random::Between(-0.5f, -0.2f)};
    // The world point becomes a screen point only when the label appears, over a second after the
    // start, so the label still fits if the camera has moved.
    const auto showLabel = [=] {
        Instance()->ShowEffectLabel(propType, Camera::Main()->WorldToScreen(to) + kLabelAboveDrop, amount);
    };
    const auto end = [landing = Pend(std::move(onEnd))](Ref<FlyEffectDropCell> cell) {
        // Recovered first, the cell is at the back of the pool when the landing runs, ready for a
        // drop that the landing starts.
        Instance()->RecoverEffectDropCell(cell);
        landing();
    };
    GetFlyEffectDropCell()->DropProps(propType, worldPoint, to, 0, showLabel, end);
}

void FlyEffectMgr::DropPropUI(int propType, std::int64_t amount, Vec2 uiPoint, Action onEnd)
{
    // Gold lands 50 units to the side, diamonds 100 and wood 150, the same spread as on the map.
    const Vec2 to =
        uiPoint + Vec2{DropReach(propType) * kUiUnitsPerWorldUnit, static_cast<float>(Random::Between(-49, -19))};
    const auto showLabel = [=] { Instance()->ShowEffectLabel(propType, to + kLabelAboveDrop, amount); };
    const auto end = [landing = Pend(std::move(onEnd))](Ref<FlyEffectCell> cell) {
        Instance()->RecoverEffectCell(cell);
        landing();
    };
    GetFlyEffectCell()->DropProps(propType, uiPoint, to, 0, showLabel, end);
}

// The label returns to the pool when its animation ends, so use the returned Ref only until then.
Ref<FlyEffectLable> FlyEffectMgr::ShowEffectLabel(int propType, Vec2 uiPoint, std::int64_t amount)
{
    const Ref<FlyEffectLable> label = GetEffectLable();
    label->ShowAction(propType, uiPoint, "+" + Utils::FormatUnit(amount),
                      [label] { Instance()->RecoverEffectLable(label); });
    return label;
}

void FlyEffectMgr::ShowFlutteringTextEffect(const std::string& text, Vec2 uiPoint)
{
    // Made anew for each call; none of the pools here holds these texts.
    const auto fluttering = flutteringTextPrefab.Make<BhvFlutteringText>(UiRoot());
    fluttering->node->SetPosition(uiPoint);
    fluttering->ShowAction(text);
}

// Rising keys keep the map in starting order. The returned action and its copies know only the
// key, and extract removes the entry before the callback runs, so whichever comes first, the
// flight's end or RunPendingLandings, runs it and the other finds nothing. An empty callback takes
// no key.
Action FlyEffectMgr::Pend(Action landing)
{
    if (!landing)
        return {};
    pendingLandings[++landingCount] = std::move(landing);
    return [self = Ref(this), key = landingCount] {
        if (const auto pending = self->pendingLandings.extract(key))
            pending.mapped()();
    };
}

void FlyEffectMgr::OnAppQuit()
{
    if (pendingLandings.empty())
        return;
    RunPendingLandings();
    // A landing may have left its save to a change that will not come now.
    Game::user->Save();
}

// The map begins with the lowest key, the oldest landing. If 3, 4 and 5 are waiting and 3 starts a
// flight that adds 6, the loop runs 3, 4, 5 and 6.
void FlyEffectMgr::RunPendingLandings()
{
    // A landing may start the next reward's flight, and one that fails must not cost the others.
    while (!pendingLandings.empty())
        Guarded(pendingLandings.extract(pendingLandings.begin()).mapped());
}

Ref<FlyEffectCell> FlyEffectMgr::GetFlyEffectCell()
{
    return TakeOr(effectCells, [this] { return cellPrefab.Make<FlyEffectCell>(UiRoot()); });
}

void FlyEffectMgr::RecoverEffectCell(Ref<FlyEffectCell> cell)
{
    PutBack(effectCells, cell, UiRoot());
}

Ref<FlyEffectDropCell> FlyEffectMgr::GetFlyEffectDropCell()
{
    return TakeOr(effectDropCells,
                  [this] { return dropPrefab.Make<FlyEffectDropCell>(Game::islandMgr->tranEffectRoot); });
}

void FlyEffectMgr::RecoverEffectDropCell(Ref<FlyEffectDropCell> cell)
{
    PutBack(effectDropCells, cell, Game::islandMgr->tranEffectRoot);
}

Ref<FlyEffectLable> FlyEffectMgr::GetEffectLable()
{
    return TakeOr(effectLables, [this] { return labelPrefab.Make<FlyEffectLable>(UiRoot()); });
}

void FlyEffectMgr::RecoverEffectLable(Ref<FlyEffectLable> label)
{
    PutBack(effectLables, label, UiRoot());
}

// Uses the same prefab as GetEffectLable, but hands out bare nodes and has a pool of its own.
Ref<Node> FlyEffectMgr::GetFlyLable()
{
    return TakeOr(flyLabels, [this] { return labelPrefab.Make(UiRoot()); });
}
