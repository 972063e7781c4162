/*
 * Holds the player's PVP record in memory and writes it back whole. Load comes first, since it
 * sets the key that Save and Clear use. Results, the purchase of the pass and collected rewards
 * change the record and save at once, whereas ResetDay leaves saving to others. The reward methods
 * set the record against the levels of the reward table.
 */
#include "game/pvp/UserPvpData.h"

#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "engine/core/Strings.h"
#include "game/config/ConfigTables.h"
#include "game/data/SavedRecords.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/Utils.h"

namespace {

std::string RewardKey(int level, int track)
{
    // The track is the last digit: level 12 on track 1 gives "121". With one-digit tracks no two
    // rewards share a key. The keys are saved, so another form would no longer find rewards
    // already collected.
    return ToText(level) + ToText(track);
}

} // namespace

void UserPvpData::Load(const std::string& playerId)
{
    saveKey = kSaveKeyPrefix + playerId;
    // Without a stored record the defaults apply; their day is -1, so ResetDay then grants the
    // full number of challenges.
    pvpInfo = LoadRecord<PVPInfo>(saveKey).value_or(PVPInfo());
    ResetDay();
}

void UserPvpData::Save() const
{
    // While there is no user yet, nothing can forbid saving, and the record is written.
    if (!Game::user || Game::user->EnableSave())
        SaveRecord(saveKey, pvpInfo);
}

void UserPvpData::Clear() const
{
    CryptoPrefs::DeleteKey(saveKey);
}

void UserPvpData::ResetDay()
{
    const int today = Utils::GetDayOfYear();
    if (today == pvpInfo.dayOfYear)
        return;
    pvpInfo.pvpChangeCount = kChallengesPerDay;
    pvpInfo.dayOfYear = today;
}

void UserPvpData::Win(int trophies)
{
    pvpInfo.trophyNum = Math::AddSaturating(pvpInfo.trophyNum, trophies);
    // One crown for each win, however many trophies it brings; a defeat takes no crowns.
    pvpInfo.crownNum = Math::AddSaturating(pvpInfo.crownNum, 1);
    --pvpInfo.pvpChangeCount;
    Save();
}

void UserPvpData::Fail(int trophies)
{
    pvpInfo.trophyNum = Math::AddSaturating(pvpInfo.trophyNum, -trophies);
    --pvpInfo.pvpChangeCount;
    Save();
}

SerializationDict<int, int>& UserPvpData::PvpBattleSoldierInfo() const
{
    return Game::user->BattleSoldierInfo();
}

std::string UserPvpData::SeasonTitle(const std::string& name)
{
    constexpr std::string_view kNumbered = "Season ";
    // The start is capped at the name's length, since substr throws beyond it. "Cup" thus yields
    // an empty number and is returned unchanged.
    const std::string_view number = std::string_view(name).substr(std::min(name.size(), kNumbered.size()));
    // "Season 3" passes with "3" and is translated; "Season 3b" or a number of more than nine
    // digits stays as it was written.
    const bool isNumbered = name.starts_with(kNumbered) && !number.empty() && number.size() <= 9 &&
                            std::ranges::all_of(number, [](char c) { return c >= '0' && c <= '9'; });
    return isNumbered ? Localization::Format("PVPPage_season", std::string(number)) : name;
}

// The clock's milliseconds are brought to seconds first: an end at 1000 and a clock at 990000
// leave 10.
int64_t UserPvpData::PvpSeasonEndTimeCountDown() const
{
    // The season's end is a Unix time, unlike the saved stamps.
    return Math::ToLong(static_cast<double>(serverData.endTime) - static_cast<double>(WallClock::UtcMs()) * 0.001);
}

void UserPvpData::BuyToken()
{
    pvpInfo.isBuyToken = true;
    Save();
}

bool UserPvpData::IsCanGetWarTokenReward(int level, int track) const
{
    return !IsGetWarTokenRewarded(level, track) && (track == kFreeTrack || pvpInfo.isBuyToken);
}

void UserPvpData::GetWarTokenReward(int level, int track)
{
    // The check keeps a key from being added twice, so a repeated call leaves the record as it is.
    if (!IsGetWarTokenRewarded(level, track))
        pvpInfo.warTokenRewardInfo.Add(RewardKey(level, track), true);
    Save();
}

bool UserPvpData::IsGetWarTokenRewarded(int level, int track) const
{
    return pvpInfo.warTokenRewardInfo.ContainsKey(RewardKey(level, track));
}

int UserPvpData::GetRewardShowLevel() const
{
    for (const auto& [level, row] : TokenRewardCfgMgr::Instance().Dict()) {
        // Crowns play no part here, so the level returned may be one the player has not reached.
        if (IsCanGetWarTokenReward(level, kFreeTrack))
            return level;
    }
    return 0;
}

int UserPvpData::GetRealRewardLevel() const
{
    int crownsNeeded = 0;
    for (const auto& [level, row] : TokenRewardCfgMgr::Instance().Dict()) {
        // Each row holds the price of its own level, so the prices are summed. With prices 5, 5
        // and 10, 7 crowns give level 2, as 10 exceeds 7; exactly 10 crowns finish level 2 and
        // give level 3.
        crownsNeeded += row.crownNum;
        if (crownsNeeded > pvpInfo.crownNum)
            return level;
    }
    return kPastLastLevel;
}
