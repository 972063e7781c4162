/*
 * Holds the player's record in memory, reads and writes it under the player's id, and moves the
 * balances. A balance change is clamped first, then announced, then saved unless the caller defers
 * that. Load has to come first: until then Save does nothing, and it also does nothing while
 * saving is switched off, as it is at the start.
 */
#include "game/data/User.h"

#include <algorithm>

#include "device/Analytics.h"
#include "device/Preferences.h"
#include "device/Services.h"
#include "engine/core/Clock.h"
#include "engine/core/Math.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/city/MainCityDataMgr.h"
#include "game/data/SavedRecords.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/frame/MsgCenter.h"
#include "game/services/DailyRewardDataMgr.h"
#include "game/services/TrackingMgr.h"
#include "game/ui/UIManager.h"

namespace {

constexpr const char* kSetupKeySuffix = "setup";

// A balance stays within 0 and the most that a record may hold, whatever is added.
int64_t AddDownToZero(int64_t balance, int64_t amount)
{
    // The saturating sum keeps a huge amount from wrapping round before the clamp sees it.
    return std::clamp<int64_t>(Math::AddSaturating(balance, amount), 0, UserData::kMostBalance);
}

// The cap limits earned credit but never takes away what is already held. With a cap of 100,
// earning 50 on top of 80 gives 100, while buying 50 gives 130; earning 10 more at 130 leaves 130,
// because the larger of the old balance and the capped sum wins.
int64_t AddWithinCap(int64_t balance, int64_t amount, int64_t cap, Credit credit)
{
    if (amount < 0)
        return AddDownToZero(balance, amount);
    const int64_t sum = AddDownToZero(balance, amount);
    if (credit == Credit::Bought)
        return sum;
    return std::max(balance, std::min(sum, cap));
}

} // namespace

void User::Load(const std::string& playerId)
{
    saveKey = playerId;
    isLoaded = true;
    // An unreadable record ends in the else branch just as a missing one does, and userData then
    // keeps the values it had.
    if (std::optional<UserData> stored = LoadRecord<UserData>(saveKey)) {
        userData = std::move(*stored);
    } else {
        TrackingMgr::UserSetOnce("first_login_time", TrackingService::DateTime(WallClock::LocalMs()));
        TrackingMgr::UserSet("cur_stageGroup", userData.stageGroup);
        TrackingMgr::UserSet("mainBuildingLevel", GetBuildingData(BuildingType::MainBuilding).level);
    }
    DailyRewardDataMgr::Instance().Init();
    SoldiersDataMgr::Instance().Init();
    LoadSetup();
}

void User::Save()
{
    if (isLoaded && enableSave)
        SaveRecord(saveKey, userData);
}

void User::Clear()
{
    // The next Save that goes through writes the live record back.
    CryptoPrefs::DeleteKey(saveKey);
}

void User::LoadSetup()
{
    // Without a readable setup the current settings stay. The key is the player's id plus the
    // suffix, so "p1" gives "p1setup".
    setupData = LoadPlainRecord<SetupData>(saveKey + kSetupKeySuffix).value_or(setupData);
}

void User::SaveSetup()
{
    // Unlike Save, this checks neither isLoaded nor enableSave.
    Services::Prefs().SetString(saveKey + kSetupKeySuffix, ToJsonText(setupData));
}

void User::AddGlod(int64_t amount, bool save, Credit credit)
{
    userData.gold = AddWithinCap(userData.gold, amount, MainCityDataMgr::Instance().maxGold, credit);
    FinishChange(MsgEventDefine::MsgGoldChanged, save);
}

void User::AddWood(int64_t amount, bool save, Credit credit)
{
    userData.wood = AddWithinCap(userData.wood, amount, MainCityDataMgr::Instance().maxWood, credit);
    FinishChange(MsgEventDefine::MsgWoodChanged, save);
}

void User::AddDiamond(int64_t amount, bool save)
{
    userData.diamond = AddDownToZero(userData.diamond, amount);
    FinishChange(MsgEventDefine::MsgDiamondChanged, save);
}

void User::AddMedal(int64_t amount, bool save)
{
    userData.medal = AddDownToZero(userData.medal, amount);
    FinishChange(MsgEventDefine::MsgMedalChanged, save);
}

void User::AddDoubelGoldCard(int count, bool save)
{
    // No message is posted for the cards.
    userData.doubleGoldCardCount = std::max(Math::AddSaturating(userData.doubleGoldCardCount, count), 0);
    if (save)
        Save();
}

void User::FinishChange(const char* message, bool save)
{
    Game::msgCenter->PostMessage(message);
    if (save)
        Save();
}

bool User::IsGoldEnough(double amount, bool showTip) const
{
    // Amounts may be fractional: 10 gold does not cover 10.5.
    return TipUnless(static_cast<double>(userData.gold) >= amount, showTip, "common_prompt_7");
}

bool User::IsWoodEnough(double amount, bool showTip) const
{
    return TipUnless(static_cast<double>(userData.wood) >= amount, showTip, "common_prompt_9");
}

bool User::IsDiamondEnough(double amount, bool showTip) const
{
    return TipUnless(static_cast<double>(userData.diamond) >= amount, showTip, "common_prompt_8");
}

bool User::IsMedalEnough(double amount) const
{
    return static_cast<double>(userData.medal) >= amount;
}

bool User::TipUnless(bool isEnough, bool showTip, const char* tipKey)
{
    if (!isEnough && showTip)
        Game::uiMgr->ShowTips(Localization::Get(tipKey));
    return isEnough;
}
