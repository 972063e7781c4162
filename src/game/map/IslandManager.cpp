/*
 * Builds the islands of one stage group, keeps track of the camp and answers where the army can
 * go. A change of group runs in a fixed order: old islands go to the pool, new ones are set up,
 * the cells that the player does not hold become obstacles, the camp is chosen, and the attack
 * sides come last because they need both. Locks and garrisons are added after that by
 * InitStageGroupId. The searches share one astar, so its obstacles must be refreshed when an
 * island changes hands. Each route from the camp also overwrites astarPath, which is read right
 * after the search.
 */
#include "game/map/IslandManager.h"

#include <algorithm>
#include <iterator>
#include <ranges>

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/battle/BattleMgr.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/ResMgr.h"
#include "game/frame/Utils.h"
#include "game/map/IslandSkin.h"
#include "game/map/Platform.h"
#include "game/map/PlatformOption.h"
#include "game/map/SceneCameraController.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/Tools.h"
#include "game/services/BackupAdSource.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(IslandManager);

// The pool is static and so outlives a single manager, while its islands belong to a scene. Tying
// it to the scene's lifetime keeps islands of a scene that is gone from being handed out again.
const StaticReset IslandManager::reset(Lifetime::Scene, platformPool);

namespace {

constexpr Vec2 kSeaPerCell{7.7f, 6.2f};
constexpr float kSeaMargin = 55;
constexpr int kLastGroupWithoutBackupAds = 2;
constexpr float kMarchPageDelay = 0.1f;
constexpr float kRevealDelay = 1;

constexpr int kFirstSharkGroup = 3;
constexpr std::int64_t kSharkIntervalMs = 300'000;
constexpr std::int64_t kSharkVisitMs = 60'000;

} // namespace

void IslandManager::Bind(Binder& bind)
{
    BIND_REQUIRED(platformPrefab, platformOptionPrefab, tranPlatformRoot, tranSoldiersRoot, tranBulletRoot,
                  tranEffectRoot, tranSummonFlag);
    // These two may be absent from the scene: SetSeaBg and SetIsShowSummonSkillHand test them
    // before use, while the required ones above are used untested.
    BIND_FIELDS(sprSeaBg, tranSummonHand);
}

void IslandManager::Init()
{
    astar = node->Add<Astar>();
    // Must be set before the first search, which asks it about bridges. The astar sits on this
    // manager's own node, so the captured pointer serves as long as both live there.
    astar->isBridgeShow = [this](Cell cell, Dir side) { return IsPlatformBridgeShow(cell, side); };
    platformOption = platformOptionPrefab.Make<PlatformOption>(tranPlatformRoot);
    platformOption->Hide();
}

void IslandManager::InitStageGroupId(int id)
{
    SetIsShowPlatforms(true);
    // False means an unknown id or a map that was kept. In both cases garrisons must not be added,
    // or a kept map would get its units twice.
    if (SetStageGroupId(id)) {
        // Locks come before garrisons, because the loop below fills only the islands that are
        // still unlocked.
        UpdatePlatformsLockState();
        for (const auto& [key, island] : platforms) {
            if (!island->IsLocked()) {
                island->AddBattleUnits();
                island->ReInitFarm();
            }
        }
    }
    // Does not depend on whether a map was built: groups 1 and 2 skip it, group 3 and later reach
    // it even when their map was kept.
    if (id > kLastGroupWithoutBackupAds)
        BackupAdSource::LateInit();
}

std::vector<Sprite> IslandManager::GroundsOf(int id)
{
    const StageGroupCfg* group = StageGroupCfgMgr::Instance().GetDataByID(id);
    return group != nullptr ? GroundsOfMap(group->res) : std::vector<Sprite>{};
}

std::vector<Sprite> IslandManager::GroundsOfMap(const std::string& map, bool withBridges)
{
    std::vector<Sprite> grounds;
    // An island is written "index-skin-stage-...".
    for (const std::string& item : Split(map, ';')) {
        const std::vector<std::string> fields = Split(item, '-');
        // For "4-2-17" the second field gives skin 2. An item without a readable second field adds
        // nothing, and a skin used by two islands is listed twice.
        if (const std::optional<int> skin = fields.size() > 1 ? ParseInt(fields[1]) : std::nullopt)
            std::ranges::copy(withBridges ? IslandSkin::LooksOf(*skin) : IslandSkin::GroundsOf(*skin),
                              std::back_inserter(grounds));
    }
    return grounds;
}

// Of the islands that the map builds: an item that cannot be read, or a cell given again, is skipped there.
std::vector<Sprite> IslandManager::WallsOfMap(const std::string& map)
{
    std::vector<int> cells;
    std::vector<int> walls;
    for (const std::string& item : Split(map, ';')) {
        const std::optional<PlatformData> island = Tools::ParseMapItem(item);
        // The first item for a cell wins, as it does when the map is built, so the walls of a
        // repeated item are not loaded.
        if (!island || std::ranges::find(cells, island->index) != cells.end())
            continue;
        cells.push_back(island->index);
        // Wall ids are gathered once across the whole map: islands with walls 1, 1, 2, 2 and 2, 2,
        // 3, 3 give 1, 2, 3, and so three loads below.
        for (const int wall : {island->topWallId, island->bottomWallId, island->leftWallId, island->rightWallId}) {
            if (std::ranges::find(walls, wall) == walls.end())
                walls.push_back(wall);
        }
    }
    std::vector<Sprite> looks;
    for (const int wall : walls)
        std::ranges::copy(Sprite::LoadAll(Format("{0}wall{1}", ResMgr::platformRootUrl, wall)),
                          std::back_inserter(looks));
    return looks;
}

std::vector<Sprite> IslandManager::LooksOf(int id)
{
    const StageGroupCfg* group = StageGroupCfgMgr::Instance().GetDataByID(id);
    if (group == nullptr)
        return {};
    std::vector<Sprite> looks = WallsOfMap(group->res);
    // May hold the same unit several times, from the army and from several garrisons. LooksOfUnits
    // drops the repeats.
    std::vector<int> units;
    if (Game::user)
        std::ranges::copy(Game::user->BattleSoldierInfo() | std::views::keys, std::back_inserter(units));
    for (const std::string& item : Split(group->res, ';')) {
        const std::optional<PlatformData> island = Tools::ParseMapItem(item);
        if (const StageCfg* stage = island ? StageCfgMgr::Instance().GetDataByID(island->stageId) : nullptr)
            std::ranges::copy(Tools::ParseBattleUnitIds(stage->soldiers), std::back_inserter(units));
    }
    std::ranges::copy(LooksOfUnits(units), std::back_inserter(looks));
    return looks;
}

std::vector<Sprite> IslandManager::LooksOfUnits(std::span<const int> units)
{
    std::vector<Sprite> looks;
    std::vector<std::string> kinds;
    for (const int unit : units) {
        // The player's kinds have the player's levels.
        const SoldiersCfg* cfg = Game::user || !Global::IsMySoldiers(unit) ? Global::GetSoldiersCfg(unit) : nullptr;
        // Kinds are compared by the name of their art and not by unit id, so two units that share
        // their art load it once. Units without a config row are passed over.
        if (cfg != nullptr && std::ranges::find(kinds, cfg->res) == kinds.end()) {
            kinds.push_back(cfg->res);
            std::ranges::copy(Sprite::LoadAll(ResMgr::battleRootUrl + cfg->res), std::back_inserter(looks));
        }
    }
    return looks;
}

// Gives true only when a new map was built. An unknown id leaves the present map untouched, since
// the row is looked up before anything is cleared.
bool IslandManager::SetStageGroupId(int id)
{
    const StageGroupCfg* cfg = StageGroupCfgMgr::Instance().GetDataByID(id);
    if (cfg == nullptr) {
        Log::Error("章节错误id=" + ToText(id));
        return false;
    }
    if (id == curStageGroupId) {
        Log::Debug("章节id没有变化");
        Game::sceneCameraControl->SetViewRect(viewRectLeftBottom.x, viewRectLeftBottom.y, viewRectRightUp.x,
                                              viewRectRightUp.y);
        // The city has sized the sea for itself in the meantime.
        FitSeaTo(*cfg);
        // The army may have gained heroes since this map was built, and a kept map gets no new
        // garrisons, so they are added here.
        if (playerPlatform) {
            AddNewHeroToPlayerPlatform();
            LookAtCamp();
        }
        return false;
    }

    Clear();
    Log::Debug("创建章节id==> " + ToText(id));
    CreatePlatforms(*cfg);
    // Creating the map has emptied the obstacle list, so it is filled again from the new islands'
    // owners before any route is searched.
    RefreshObstacles();
    ChooseCamp();
    // Needs the obstacles and the camp. Run before ChooseCamp, it would give each enemy island the
    // default side, Left.
    UpdatePlayerAttackEnterPlatformDir();
    if (playerPlatform)
        LookAtCamp();
    else
        Log::Error("没有初始化玩家出生岛!!!");
    return true;
}

void IslandManager::CreatePlatforms(const StageGroupCfg& cfg)
{
    curStageGroupId = cfg.ID;
    // Rows come first, then columns, so the height is passed before the width. This also drops the
    // obstacles of the previous map.
    astar->InitAstar(cfg.height, cfg.width);
    // CenterMap measures the islands and then puts the root at minus their centre. That works out
    // only if the root adds no offset of its own while they are measured.
    tranPlatformRoot->SetLocalPosition({});
    for (PlatformData& record : Tools::ParsePlatforms(cfg)) {
        // The passed islands are those of the player's own group, whatever map is built.
        record.isPlayer = record.isPlayer || (IsShowingPlayersGroup() && Game::user->IsPassStage(record.index));
        const Ref<Platform> island = TakeIsland();
        island->Init(record);
        // Set for pooled islands as well as new ones, since both kinds pass through this loop.
        island->SetClickedCallBack([this](Ref<Platform> tapped) { onClickPlatform(tapped); });
        platforms.Set(island->GetKey(), island);
    }
    FitSeaTo(cfg);
    CenterMap();
}

Ref<Platform> IslandManager::TakeIsland()
{
    if (platformPool.empty())
        return platformPrefab.Make<Platform>(tranPlatformRoot);
    const Ref<Platform> island = platformPool.front();
    platformPool.pop_front();
    // Undoes what Clear did to the node. The scale is reset as well, because a tween that was
    // killed halfway may have left it at some other size.
    island->node->SetActive(true);
    island->node->SetScale(1);
    return island;
}

void IslandManager::CenterMap()
{
    // Starts from a point on the first island, so that the origin is not drawn into the bounds of
    // a map that lies away from it. An empty map gives a single point at zero.
    Rect bounds{platforms.IsEmpty() ? Vec2{} : platforms.begin()->second->Position()};
    for (const auto& [key, island] : platforms)
        bounds = bounds.Including(island->LeftBottom()).Including(island->RightUp());

    // Islands that span (2, 1) to (12, 7) have their centre at (7, 4). The offset is then (-7, -4)
    // and the view runs from (-5, -3) to (5, 3).
    const Vec2 offset = -bounds.Center();
    tranPlatformRoot->SetLocalPosition(offset);
    // The city's walkers hang under this root too, and must not be carried along.
    for (const Ref<Node>& walker : tranSoldiersRoot->Children())
        walker->SetLocalPosition(walker->LocalPosition() + tranSoldiersRoot->LocalPosition() - offset);
    // Must follow the loop, which reads the old position. With the root going from x -3 to -7, a
    // walker at local x 5 becomes 5 - 3 + 7 = 9 and so stays at x 2.
    tranSoldiersRoot->SetLocalPosition(offset);
    viewRectLeftBottom = bounds.min + offset;
    viewRectRightUp = bounds.Max() + offset;
    Game::sceneCameraControl->SetViewRect(viewRectLeftBottom.x, viewRectLeftBottom.y, viewRectRightUp.x,
                                          viewRectRightUp.y);
}

void IslandManager::ChooseCamp()
{
    // Without a saved camp any island of the player will do, and the last one in map order is
    // taken. A saved index that is not on this map leaves the camp null, which the callers have to
    // expect.
    const int saved = Game::user->IndexPos();
    for (const auto& [key, island] : platforms) {
        if (saved == UserData::kNoCamp ? island->IsPlayer() : island->Index() == saved)
            playerPlatform = island;
    }
}

void IslandManager::LookAtCamp()
{
    Game::sceneCameraControl->MoveToPosition(playerPlatform->Position().x, playerPlatform->Position().y, 0, nullptr,
                                             true);
}

void IslandManager::RefreshObstacles()
{
    // Emptied first, because a cell that is added twice would stay blocked after GetAstarPath
    // lifts it once.
    astar->ClearObstacles();
    for (const auto& [key, island] : platforms) {
        if (!island->IsPlayer())
            astar->AddObstacleByRowCol(island->Row(), island->Col());
    }
}

// Leaves curStageGroupId as it is. To build the same group again afterwards, ForgetStageGroup is
// needed too, or SetStageGroupId takes the map for one that still stands.
void IslandManager::Clear()
{
    for (const auto& [key, island] : platforms) {
        // Tweens end before the island is pooled, or they would go on changing it after it was
        // taken for another map.
        Tweens::KillAll(island);
        island->node->SetActive(false);
        island->Clear();
        platformPool.push_back(island);
    }
    platforms.Clear();
    // The camp is in the pool by now and may come back as any island of the next map.
    playerPlatform = nullptr;
    platformOption->Hide();
}

bool IslandManager::IsShowingPlayersGroup() const
{
    return curStageGroupId == Game::user->StageGroup();
}

void IslandManager::SetSeaBg(float width, float height)
{
    if (sprSeaBg)
        sprSeaBg->node->SetSize({width, height});
}

void IslandManager::FitSeaTo(const StageGroupCfg& cfg)
{
    // A group of 5 columns and 4 rows gets a sea of 5 * 7.7 + 55 = 93.5 by 4 * 6.2 + 55 = 79.8.
    SetSeaBg(static_cast<float>(cfg.width) * kSeaPerCell.x + kSeaMargin,
             static_cast<float>(cfg.height) * kSeaPerCell.y + kSeaMargin);
}

void IslandManager::SetIsShowPlatformColorShade(bool isShow)
{
    for (const auto& [key, island] : platforms)
        island->SetShowColorShade(isShow);
}

void IslandManager::UpdatePlatformsLockState()
{
    for (const auto& [key, island] : platforms) {
        if (!island->IsPlayer() && !island->CanUnlock())
            island->Locked();
    }
}

void IslandManager::AddNewHeroToPlayerPlatform()
{
    for (const int id : Game::user->GetBattleHeroIds()) {
        // Heroes that already stand on the camp are skipped, so calling this again adds nobody
        // twice.
        if (playerPlatform && !playerPlatform->IsContainsBattleUnitId(id))
            playerPlatform->AddBattleUnit(id);
    }
}

// Has to run again when the camp or an owner changes, as BattleOver does. It searches one route
// per enemy island and so leaves astarPath at the last of them.
void IslandManager::UpdatePlayerAttackEnterPlatformDir()
{
    for (const auto& [key, island] : platforms) {
        if (!island->IsPlayer())
            island->AttackEntryDir = GetPlayerAttackEnterPlatformDir(island);
    }
}

void IslandManager::UnLockPlatformsAround(Ref<Platform> island)
{
    int risingCount = 0;
    Vec2 between;
    for (const Ref<Platform>& neighbour : GetConnectedPlatforms(island)) {
        // Done before the lock test, so that neighbours which are already up also take their
        // attack side from this island.
        neighbour->AttackEntryDir = neighbour->GetPlatformDir(island);
        if (!neighbour->IsLocked() || !neighbour->CanUnlock())
            continue;
        // The lock is tested again when the delay ends: two won islands can share a neighbour, and
        // the first call to finish has then raised it.
        Tools::DelayTime(neighbour, kRevealDelay, [neighbour] {
            if (neighbour->IsLocked())
                neighbour->Unlock();
        });
        ++risingCount;
        between = (neighbour->Position() + island->Position()) * 0.5f;
    }
    // In the first group the camera turns to what rises. One neighbour at (8, 0) of an island at
    // (0, 0) gives the point (4, 0); with several, the island between them is the better view.
    if (Game::user->StageGroup() == 1 && risingCount > 0) {
        const Vec2 sight = risingCount > 1 ? island->Position() : between;
        Game::sceneCameraControl->MoveToPosition(sight.x, sight.y, kRevealDelay, nullptr, true);
    }
}

Ref<Platform> IslandManager::GetPlatformByRowCol(int row, int col) const
{
    return platforms.Get(Platform::KeyOf(row, col));
}

Ref<Platform> IslandManager::GetPlatformByDir(Ref<Platform> island, Dir side) const
{
    // A cell is written column first, while the lookup takes the row first. Dir::Middle leaves the
    // cell as it is and so gives the island itself.
    const Cell cell = Cell{island->Col(), island->Row()}.Beside(side);
    return GetPlatformByRowCol(cell.y, cell.x);
}

Ref<Platform> IslandManager::GetPlatformByPosition(Vec2 point) const
{
    for (const auto& [key, island] : platforms) {
        if (island->CheckPositionOnPlatform(point, true))
            return island;
    }
    return nullptr;
}

std::vector<Ref<Platform>> IslandManager::GetConnectedPlatforms(Ref<Platform> island) const
{
    std::vector<Ref<Platform>> neighbours;
    for (const Dir side : kSides) {
        // Asks only this island for its bridge. The route search is stricter: it wants the bridge
        // shown from both sides.
        if (const Ref<Platform> neighbour = GetPlatformByDir(island, side); neighbour && island->HasBrigge(side))
            neighbours.push_back(neighbour);
    }
    return neighbours;
}

bool IslandManager::IsPlatformBridgeShow(Cell cell, Dir side) const
{
    const Ref<Platform> island = GetPlatformByRowCol(cell.y, cell.x);
    // A cell without an island shows no bridge, and this keeps routes off empty cells although
    // they are not obstacles.
    return island && island->IsBridgeShow(side);
}

bool IslandManager::IsAllEnemyKilled() const
{
    // Also true for a map without islands.
    return std::ranges::all_of(platforms, [](const auto& entry) { return entry.second->IsPlayer(); });
}

std::optional<Route> IslandManager::GetAstarPath(int startRow, int startCol, int endRow, int endCol)
{
    // An enemy island is an obstacle and could not be reached as an end, so it is lifted for this
    // one search. It is put back whether or not a route was found, but only if it was there, or an
    // island of the player would become blocked.
    const bool wasObstacle = astar->RemoveObstacleByRowCol(endRow, endCol);
    std::optional<Route> route = astar->SearchPath(startRow, startCol, endRow, endCol);
    if (wasObstacle)
        astar->AddObstacleByRowCol(endRow, endCol);
    return route;
}

// Needs a camp. When there is no route, astarPath is emptied, so that no older route can be read
// from it.
std::optional<Route> IslandManager::RouteFromCamp(const Platform& target)
{
    const auto route = GetAstarPath(playerPlatform->Row(), playerPlatform->Col(), target.Row(), target.Col());
    astarPath = route.value_or(Route());
    return route;
}

Dir IslandManager::GetPlayerAttackEnterPlatformDir(Ref<Platform> target)
{
    // The order matters: RouteFromCamp uses the camp without a test, and it also fills astarPath
    // for the lines below.
    if (!playerPlatform || target == playerPlatform || !RouteFromCamp(*target))
        return Dir::Left;
    if (astarPath.size() < 2)
        return target->GetPlatformDir(playerPlatform);
    // The route leaves out the start. From (0, 0) to (2, 0) it is (1, 0), (2, 0), so the entry
    // before the last is the island from which the army enters.
    const Cell previous = astarPath[astarPath.size() - 2];
    return target->GetPlatformDir(GetPlatformByRowCol(previous.y, previous.x));
}

void IslandManager::onClickPlatform(Ref<Platform> island)
{
    if (!playerPlatform)
        return;
    // The camp itself needs no route. For another island the search shows whether the army could
    // get there.
    if (island == playerPlatform || RouteFromCamp(*island))
        Game::msgCenter->PostMessage(MsgEventDefine::MsgClickPlatform,
                                     {MsgPlatformData{island->Row(), island->Col(), island}});
    else
        Game::uiMgr->ShowTips(Localization::Get("common_prompt_14"));
}

void IslandManager::TransferToOtherPlanform(Ref<Platform> target)
{
    if (!playerPlatform || !IsShowingPlayersGroup() || Global::IsArmyOnTheMove())
        return;
    Global::GameStatus = GAMESTATUS::TRANSFER_CAMP;
    Game::uiMgr->HidePage(PageType::HomePage);
    // A march that ends within the delay kills this first, so the page does not flash up, nor open
    // after OnCampMoved has hidden it.
    const Tween showMarchPage = Tools::DelayTime(
        this, kMarchPageDelay, [] { Game::uiMgr->ShowPage(PageType::BattlePage, {BattleType::Move}); });
    // The target becomes the camp before the march begins, while the old camp still carries it
    // out. The callback holds a Ref to the manager until the army arrives.
    std::exchange(playerPlatform, target)->TransferToOtherPlanform(target, [self = Ref(this), showMarchPage] {
        showMarchPage.Kill();
        self->OnCampMoved();
    });
}

void IslandManager::OnCampMoved()
{
    Log::Debug("TransferCampToOtherPlanform  移动完成");
    // No fight took place, but its clean-up fits here: islands can be tapped again and attack
    // sides are worked out from the new camp.
    BattleOver();
    if (!IsAllEnemyKilled())
        Game::user->SetIndexPos(playerPlatform->Index());
    Global::GameStatus = GAMESTATUS::FREE;
    Game::uiMgr->HidePage(PageType::BattlePage);
    Game::uiMgr->ShowPage(PageType::HomePage);
    for (const Ref<Platform>& neighbour : GetConnectedPlatforms(playerPlatform))
        neighbour->AttackEntryDir = neighbour->GetPlatformDir(playerPlatform);
}

void IslandManager::Update()
{
    if (curStageGroupId < kFirstSharkGroup || !playerPlatform)
        return;
    const std::int64_t now = Utils::GetSystemTimeMS();
    if (now - Game::user->LastShowShayuTime() > kSharkIntervalMs) {
        // The stamp is set ahead by the length of the visit, so the next shark is due more than
        // 300 + 60 = 360 seconds from now. It is set even if ShowShark finds no shore.
        Game::user->SetLastShowShayuTime(now + kSharkVisitMs);
        ShowShark();
    }
}

void IslandManager::ShowShark()
{
    std::vector<Ref<Platform>> shores;
    // Middle stands for the camp itself, so a shore is usually found. The island above is not a
    // candidate.
    for (const Dir side : {Dir::Middle, Dir::Right, Dir::Left, Dir::Down}) {
        if (const Ref<Platform> island = GetPlatformByDir(playerPlatform, side); island && !island->IsLocked())
            shores.push_back(island);
    }
    if (!shores.empty())
        Random::Pick(shores)->ShowShayu();
}

// The flag drops into place, and a ring spreads from its foot.
void IslandManager::SetSummonFlagDefualtPos(Vec2 point)
{
    constexpr float kDropSeconds = 0.1f;
    constexpr float kRingSeconds = 0.2f;
    const auto ring = tranSummonFlag->Child(1)->Get<SpriteRenderer>();
    // Covers the three owners that the tweens below run on. Without it, a flag set again quickly
    // would be pulled on towards its former point.
    for (const Owner& part : {Owner(tranSummonFlag), Owner(ring->node), Owner(ring)})
        Tweens::KillAll(part);

    tranSummonFlag->SetPosition(point + Vec2{0, 1});
    tranSummonFlag->SetActive(true);
    tranSummonFlag->SetScale(1.5f);
    ring->node->SetScale(0);
    ring->SetAlpha(1);

    // The ring starts when the flag lands, at 0.1 seconds. It is full size at 0.3, while its fade
    // starts at 0.2 and ends at 0.4.
    Tweens::ToScale(tranSummonFlag, 1, kDropSeconds).OnDone([ring] {
        Tweens::ToScale(ring->node, 1, kRingSeconds);
        Tweens::ToAlpha(ring, 0, kRingSeconds).SetDelay(kDropSeconds);
    });
    Tweens::ToPosition(tranSummonFlag, point, kDropSeconds);
}

void IslandManager::SetIsShowSummonSkillHand(bool isShow)
{
    if (!tranSummonHand)
        return;
    tranSummonHand->SetActive(isShow);
    if (isShow)
        tranSummonHand->SetPosition(Game::battleMgr->GetGuideSummonSkillHandPos());
}

void IslandManager::SummonSoldiers(Vec2 point)
{
    // Outside a fight the request is dropped.
    if (Global::GameStatus == GAMESTATUS::FIGHTING)
        Game::msgCenter->PostMessage(MsgEventDefine::MsgSkillSummonSoldiers, {point, tranSummonFlag});
}
