/*
 * Builds a ladder of invented rivals around the player's row and keeps it sorted. InitRankDatas
 * turns the season and rank level into a seed, draws the rivals, then fills in the player and
 * sorts. Later changes go through UpdatePlayerSelfData and then UpdateRankDatas, so that the sort
 * sees the player's new trophies. The player's row is one shared object, which stays in the list
 * and is also handed out by reference. Rivals for a challenge are drawn separately and never enter
 * the ladder.
 */
#include "game/pvp/PVPDataMgr.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Utils.h"
#include "game/net/NetUtils.h"
#include "game/rules/ConstCfg.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalLists.h"
#include "game/rules/GlobalScreens.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <numeric>

namespace {

// The steps leave room for what is added: season 3 at level 1 starts from 31000, and the day of
// the year plus the hour stays below 400, so no refresh runs into the next level's seeds.
constexpr int kSeedsPerSeason = 10000;
constexpr int kSeedsPerRankLevel = 1000;
constexpr float kCommonAvatarShare = 0.7f;
constexpr int kRivalPopulation = 100;
// The lower end of the first bracket, for estimating a rank.
constexpr int kStartingTrophies = 1000;

constexpr int kChallengerCount = 5;
constexpr int kPopulationStep = 10;

std::vector<PVPBattleData> Brackets()
{
    // Rows must stay in rising order of trophies, which MakeRival and GetRank rely on, and
    // InitRankDatas needs at least two. Soldier ids, weights and ranges pair up by position, as do
    // hero ids and rates.
    return {
        {1100, 50, 60, 1000, {1001, 1101}, {3, 2}, {1, 2}, {11001}, {0.5f}},
        {1600, 70, 90, 2000, {1001, 1101, 1201, 1301}, {3, 2, 3, 2}, {1, 2, 1, 2}, {12001, 13001}, {0.3f, 0.2f}},
        {2000, 90, 100, 1000, {1401, 1501}, {3, 2}, {1, 2}, {}, {}},
        {2200, 100, 100, 100, {1601, 1701}, {3, 2}, {1, 2}, {}, {}},
    };
}

void SetArmy(PVPRankData& row, SerializationDict<int, int> army)
{
    row.solidersDict = std::move(army);
    row.soldiersCount = 0;
    for (const auto& [id, count] : row.solidersDict)
        row.soldiersCount += count;
}

template <class T>
T TakeAny(std::vector<T>& pool, RandomSource& random)
{
    // The pool must not be empty. Erasing keeps the order of the rest, so that a seed gives the
    // same draws each time.
    const auto place = pool.begin() + random.Between(0, static_cast<int>(pool.size()));
    T taken = std::move(*place);
    pool.erase(place);
    return taken;
}

} // namespace

PVPDataMgr::PVPDataMgr() : brackets(Brackets()) {}

void PVPDataMgr::Init()
{
    // Once the ladder stands, only the player's row is renewed; sorting is left to
    // UpdateRankDatas.
    if (std::exchange(isInited, true))
        UpdatePlayerSelfData();
    else
        InitRankDatas(Game::userPvpData->PvpSeasonId(), Game::userPvpData->PvpRankLevel());
    for (std::string& name : ConstCfg::pvpPlayerNames)
        name = ReplaceAll(name, " ", Global::no_breaking_space);
}

void PVPDataMgr::InitRankDatas(int seasonId, int rankLevel)
{
    curRankLevel = rankLevel;
    // A season may be numbered by its date, which no int can hold ten thousand times.
    baseRankSeed = std::int64_t{seasonId} * kSeedsPerSeason + rankLevel * kSeedsPerRankLevel;
    // One source serves the avatars, then each rival's name and trophies. An extra draw, or
    // another order, would change everything drawn after it.
    RandomSource random(baseRankSeed);
    drawnAvatars = GetAvatarIds(random, kRivalCount);
    // The ladder lies in the top bracket: with this table, trophies run from 2000 up to, but not
    // including, 2200.
    minTrophyCount = brackets[brackets.size() - 2].maxTrophyCount;
    maxTrophyCount = brackets.back().maxTrophyCount;
    // Each name is taken once, so the list must hold at least kRivalCount of them.
    std::vector<std::string> names(ConstCfg::pvpPlayerNames.begin(), ConstCfg::pvpPlayerNames.end());

    datas.clear();
    for (int index = 0; index < kRivalCount; ++index) {
        std::string name = TakeAny(names, random);
        const int trophies = random.Between(minTrophyCount, maxTrophyCount);
        const auto rival = std::make_shared<PVPRankData>(MakeRival(std::move(name), drawnAvatars[index], trophies));
        rival->index = index;
        rival->soldiersLimitCount = kRivalPopulation;
        datas.push_back(rival);
    }
    _selfRankData->index = kRivalCount;
    // Marked before UpdatePlayerSelfData runs, which would otherwise look up index 100, past the
    // end of drawnAvatars.
    _selfRankData->isPlayerSelf = true;
    datas.push_back(_selfRankData);

    UpdatePlayerSelfData();
    UpdateRankDatas();
}

std::vector<int> PVPDataMgr::GetAvatarIds(RandomSource& random, int total)
{
    const auto common = [&] { return random.Between(avatarDefualtV2.first, avatarDefualtV2.end); };
    std::vector<int> ids(Math::ToInt(static_cast<float>(total) * kCommonAvatarShare));
    std::ranges::generate(ids, common);

    std::vector<int> portraits(avatarUserV2.end - avatarUserV2.first);
    std::iota(portraits.begin(), portraits.end(), avatarUserV2.first);
    // For 100 rivals, 70 common faces are there already, and 30 different portraits are slipped in
    // among them. Should the portraits run out, common faces fill the rest.
    while (std::ssize(ids) < total) {
        const std::optional<int> portrait =
            portraits.empty() ? std::nullopt : std::optional(TakeAny(portraits, random));
        const int place = random.Between(0, static_cast<int>(ids.size()));
        ids.insert(ids.begin() + place, portrait ? *portrait : common());
    }
    return ids;
}

PVPRankData PVPDataMgr::MakeRival(std::string name, int avatarId, int trophies) const
{
    PVPRankData rival;
    rival.name = std::move(name);
    rival.avatar = ShownAvatar(avatarId);
    rival.trophyCount = trophies;
    rival.glory = GetGloryLevel(trophies);
    // Takes the first bracket whose limit lies above the trophies, so 1100 belongs to the second.
    // The search stops before the last bracket, which therefore serves everything higher.
    const auto bracket = std::find_if(brackets.begin(), brackets.end() - 1,
                                      [&](const PVPBattleData& each) { return trophies < each.maxTrophyCount; });
    SetArmy(rival, bracket->GetSoldiersDict());
    return rival;
}

// A rival who drew the player's own face shows the next common one, so that nobody takes it for the player. The draw
// itself is left as it was, so that the same rivals come back after a restart.
std::string PVPDataMgr::ShownAvatar(int drawn)
{
    const std::string players = Global::GetPlayerAvatarName();
    if (ToText(drawn) != players)
        return ToText(drawn);
    // Common faces wrap round: 5 gives way to 6, and 21 to 1. A portrait gives way to 1.
    const int common = avatarDefualtV2.end - avatarDefualtV2.first;
    const bool isCommon = drawn >= avatarDefualtV2.first && drawn < avatarDefualtV2.end;
    return ToText(isCommon ? avatarDefualtV2.first + (drawn - avatarDefualtV2.first + 1) % common
                           : avatarDefualtV2.first);
}

void PVPDataMgr::UpdatePlayerSelfData()
{
    PVPRankData& self = *_selfRankData;
    self.avatar = Game::user->PlayerAvatar();
    // The player may have put on a face that a rival wears, or left one that a rival gave way to.
    for (const auto& row : datas) {
        if (!row->isPlayerSelf)
            row->avatar = ShownAvatar(drawnAvatars[row->index]);
    }
    self.avatarUrl = NetUtils::UserPhoto();
    self.name = Global::GetPlayerName();
    self.trophyCount = Game::userPvpData->TrophyNum();
    self.glory = GetGloryLevel(self.trophyCount);
    SetArmy(self, Game::userPvpData->PvpBattleSoldierInfo());
    // Heroes fight too, but the limit leaves them out, as the top bar and the camp do.
    self.soldiersCount = Game::user->GetBattleAllSoliderCount();
    self.soldiersLimitCount = Global::GetPopulationLimit();
}

void PVPDataMgr::UpdateRankDatas()
{
    // Levels only rise here; lost trophies do not rebuild the ladder. InitRankDatas stores the new
    // level before it calls this method again, so the nested call does not build once more.
    if (const int level = GetRankLevel(Game::userPvpData->TrophyNum()); level > curRankLevel)
        InitRankDatas(Game::userPvpData->PvpSeasonId(), level);

    const std::int64_t seed = baseRankSeed + Utils::GetDayOfYear() + Utils::TicksToDate(Utils::GetSystemTimeMS()).hour;
    // The new seed is stored first, because the refresh reads it from the field. While it is
    // unchanged, the rivals keep their trophies.
    if (std::exchange(refreshRankSeed, seed) != seed)
        RefreshRankTropyCount();
    SortRank();
}

void PVPDataMgr::RefreshRankTropyCount()
{
    RandomSource random(refreshRankSeed);
    // The last sort left the rows in trophy order. Going back to generation order gives each draw
    // to the same rival, so a seed yields the same scores whatever came before.
    std::ranges::stable_sort(datas, std::greater(), &PVPRankData::index);
    for (const auto& row : datas) {
        if (!row->isPlayerSelf)
            row->trophyCount = random.Between(minTrophyCount, maxTrophyCount);
    }
}

void PVPDataMgr::SortRank()
{
    std::ranges::stable_sort(datas, std::greater(), &PVPRankData::trophyCount);
    int rank = 0;
    for (const auto& row : datas)
        row->rank = ++rank;
    // Rank 101 means behind every rival, and only then does an estimate replace the sorted place.
    if (_selfRankData->rank > kRivalCount)
        _selfRankData->rank = GetRank(_selfRankData->trophyCount);
}

int PVPDataMgr::GetRank(int trophies) const
{
    int ahead = 0;
    std::size_t own = brackets.size() - 1;
    // Walks down from the top and adds the players of each bracket passed. For 1800 trophies it
    // passes one, so ahead is 100 and own is the bracket from 1600 to 2000.
    while (own > 0 && brackets[own - 1].maxTrophyCount >= trophies)
        ahead += brackets[own--].count;

    const int top = brackets[own].maxTrophyCount;
    const int bottom = own > 0 ? brackets[own - 1].maxTrophyCount : kStartingTrophies;
    // Trophies far below the brackets lie further from the top than an int reaches, and give a position beyond any.
    const float share = static_cast<float>(std::int64_t{top} - trophies) / static_cast<float>(top - bottom);
    // For 1800 the share is 200 / 400, half of the bracket's 1000 players, and 100 + 500 gives
    // 600. Above the top limit the share is negative, and the result is held at 1.
    return std::max(Math::AddSaturating(ahead, Math::RoundInt(share * static_cast<float>(brackets[own].count))), 1);
}

std::vector<PVPRankData> PVPDataMgr::GetRankDatas(int count) const
{
    std::vector<PVPRankData> rows;
    // The rows are copied, so a later refresh does not alter what the caller holds.
    for (const auto& row : Global::Take(datas, count))
        rows.push_back(*row);
    return rows;
}

std::vector<PVPRankData> PVPDataMgr::GetChallengeDatas() const
{
    RandomSource random(Utils::GetSystemTimeMS());
    // Starts above the player and steps down, so the last rival may fall below. A player with
    // 1000, a lead of 450 and steps of 100 would meet 1450, 1350, 1250, 1150 and 1050.
    int trophies = Game::userPvpData->TrophyNum() + Random::Between(400, 500);
    std::vector<PVPRankData> challengers;
    for (const int avatarId : GetAvatarIds(random, kChallengerCount)) {
        PVPRankData rival = MakeRival(Random::Pick(ConstCfg::pvpPlayerNames), avatarId, trophies);
        // Rounds up to a full ten, so the limit is never below the count: 53 gives 60, and 60
        // stays 60.
        rival.soldiersLimitCount = (rival.soldiersCount + kPopulationStep - 1) / kPopulationStep * kPopulationStep;
        challengers.push_back(std::move(rival));
        trophies -= Random::Between(30, 150);
    }
    return challengers;
}

std::string PVPDataMgr::GetRankTitle() const
{
    // The ladder must have been built: until then curRankLevel is -1, and at() throws.
    return Localization::Get(rankTileArr.at(curRankLevel));
}

int PVPDataMgr::GetRewardTrophyCount(bool isWin)
{
    return isWin ? Random::Between(10, 20) : Random::Between(5, 10);
}

int PVPDataMgr::GetGloryLevel(int trophies)
{
    // The thresholds fall, and the first one reached counts: 2100 reaches 2000, the fifth, and
    // gives 5. Whoever reaches none gets 8.
    const auto reached =
        std::find_if(gloryLevelArr.begin(), gloryLevelArr.end() - 1, [&](int needed) { return trophies >= needed; });
    return static_cast<int>(reached - gloryLevelArr.begin()) + 1;
}

int PVPDataMgr::GetRankLevel(int trophies)
{
    int level = static_cast<int>(trophyNumArr.size()) - 1;
    // A level takes more than its number: 4000 is still level 0, and 4001 is level 1.
    while (level > 0 && trophies <= trophyNumArr.at(level))
        --level;
    return level;
}

std::int64_t PVPDataMgr::GetEndTime()
{
    return Game::userPvpData->PvpSeasonEndTimeCountDown();
}

int PVPDataMgr::CrownsTowards(int level)
{
    int crowns = Game::userPvpData->CrownNum();
    for (const auto& [earlier, row] : TokenRewardCfgMgr::Instance().Dict()) {
        // The level itself is not charged. If levels 1 and 2 take 5 and 8 crowns, a player with 15
        // has 2 towards level 3.
        if (earlier >= 1 && earlier < level)
            crowns -= row.crownNum;
    }
    return crowns;
}

int PVPDataMgr::CrownShowNum()
{
    return CrownsTowards(Game::userPvpData->GetRewardShowLevel());
}

int PVPDataMgr::CrownShowMaxNum()
{
    const TokenRewardCfg* row = TokenRewardCfgMgr::Instance().GetDataBylevel(Game::userPvpData->GetRewardShowLevel());
    return row != nullptr ? row->crownNum : -1;
}
