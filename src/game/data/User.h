#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/data/Credit.h"
#include "game/data/UserData.h"

class Json;

// The player's record, and the one way to change it. A change saves the whole record and is announced on the message
// bus; those marked "unsaved" leave the save to their caller. Each section has a source file of its own.
class User : public Component {
public:
    // ---- Loading, saving and resources (User.cpp)

    void Load(const std::string& playerId);
    // Does nothing before Load, or while saving is off.
    void Save();
    // Deletes the stored record; the live one stays.
    void Clear();
    void LoadSetup();
    void SaveSetup();

    bool EnableSave() const { return enableSave; }
    void SetEnableSave(bool isEnabled) { enableSave = isEnabled; }

    int64_t Gold() const { return userData.gold; }
    int64_t Wood() const { return userData.wood; }
    int64_t Diamond() const { return userData.diamond; }
    int64_t Medal() const { return userData.medal; }

    // A negative amount spends, down to 0. Any other is a credit, which meets the city's caps as Credit tells.
    void AddGlod(int64_t amount, bool save = true) { AddGlod(amount, save, Credit::Earned); }
    void AddGlod(int64_t amount, bool save, Credit credit);
    void AddWood(int64_t amount, bool save = true) { AddWood(amount, save, Credit::Earned); }
    void AddWood(int64_t amount, bool save, Credit credit);
    void AddDiamond(int64_t amount, bool save = true);
    void AddMedal(int64_t amount, bool save = true);
    void AddDoubelGoldCard(int count, bool save = true);

    bool IsGoldEnough(double amount, bool showTip) const;
    bool IsWoodEnough(double amount, bool showTip) const;
    bool IsDiamondEnough(double amount, bool showTip) const;
    bool IsMedalEnough(double amount) const;

    // These five are unsaved.
    const std::string& PlayerName() const { return userData.name; }
    void SetPlayerName(std::string name) { userData.name = std::move(name); }
    const std::string& PlayerAvatar() const { return userData.avatar; }
    void SetPlayerAvatar(std::string avatar) { userData.avatar = std::move(avatar); }
    bool IsFisrtFail() const { return userData.isFisrtFail; }
    void SetIsFisrtFail(bool isFirst) { userData.isFisrtFail = isFirst; }
    int BuyNewPlayerGiftCount() const { return userData.buyNewPlayerGiftCount; }
    void SetBuyNewPlayerGiftCount(int count) { userData.buyNewPlayerGiftCount = count; }
    int64_t BuyDailyGiftRefreshTime() const { return userData.buyDailyGiftRefreshTime; }
    void SetBuyDailyGiftRefreshTime(int64_t time) { userData.buyDailyGiftRefreshTime = time; }

    bool IsCanBuyNewPlayerGift() const { return userData.buyNewPlayerGiftCount <= 0; }
    bool IsCanBuyDailyGift() const { return true; }

    int DoubleGoldCardCount() const { return userData.doubleGoldCardCount; }
    void SetDoubleGoldCardCount(int count) { Store(userData.doubleGoldCardCount, count); }
    bool IsDoubleGold() const { return userData.isDoubleGold; }
    void SetIsDoubleGold(bool isOn) { Store(userData.isDoubleGold, isOn); }
    int ShowSoldiersCampTipsCount() const { return userData.showSoldiersCampTipsCount; }
    void SetShowSoldiersCampTipsCount(int count) { Store(userData.showSoldiersCampTipsCount, count); }
    int64_t LastShowShayuTime() const { return userData.lastShowShayuTime; }
    void SetLastShowShayuTime(int64_t time) { Store(userData.lastShowShayuTime, time); }

    // For the rules that own them, which change them in place and then save.
    MainCityData& GetMainCityData() { return userData.mainCityData; }
    RechargeDailyData& GetRechargeDailyData() { return userData.rechargeDailyData; }
    DailyRewardData& GetDailyRewardData() { return userData.dailyRewardData; }
    SerializationDict<int, int64_t>& ResRewardInfo() { return userData.resRewardInfo; }
    SerializationDict<int, int>& BattleSoldierInfo() { return userData.battleSoldierInfo; }
    SerializationDict<int, int>& LastSaveBattleSoldierInfo() { return userData.lastSaveBattleSoldierInfo; }

    // ---- What is owed (UserGrants.cpp): rewards earned or paid for and not yet received. Each is saved with what
    // earned it, and received when its icons land, so that a game that ends in between pays it at the next start.

    // Notes that many gold, wood, diamonds, medals or chips (of the unit `unitId`) as owed, and answers its number;
    // 0, noting nothing, for any other kind or a count below 1. Gold and wood meet the caps as `credit` tells when
    // they are received. Saved.
    int Owe(int propType, int64_t amount, int unitId = 0, Credit credit = Credit::Earned);
    // Changes what an owed grant pays. Saved.
    void Reprice(int grant, int64_t amount);
    // Pays an owed grant and forgets it, in one save. A grant that has been received pays nothing again.
    void Receive(int grant);
    // Pays everything that is owed.
    void ReceiveOwed();
    int OwedCount() const { return static_cast<int>(userData.owedGrants.size()); }

    // ---- Stages, islands and buildings (UserStages.cpp). An island is named by its map index in the current group.

    // One past the table's last row once the campaign is won.
    int StageGroup() const { return userData.stageGroup; }
    void SetStageGroup(int group) { Store(userData.stageGroup, group); }
    // The island of the camp, or UserData::kNoCamp.
    int IndexPos() const { return userData.indexPos; }
    void SetIndexPos(int index);
    int Stage() const { return userData.stage; }
    void SetStage(int stageId);

    bool IsPassStage(int index) const;
    void PassStage(int index); // Unsaved.
    int GetPassStageCount() const { return userData.passStageInfo.Count(); }
    // Pays the group's chips, starts its idle income and moves on to the next group.
    void PassStageGroup();
    // Forgets the progress within the current group.
    void ClearStage();

    // An empty garrison is not stored.
    void SaveStageSoldiersInfo(int index, const OrderedMap<int, int>& garrison);
    // None for an island that has not been fought.
    std::optional<std::string> GetStageSoldiersInfo(int index) const;
    void SaveStageBuidingInfo(int index, const std::string& buildings);
    std::string GetStageBuidingInfo(int index, const std::string& defaultText) const;
    void AddStageBridgeInfo(int stageId, const std::string& bridges);
    std::string GetStageBridgeInfo(int stageId, const std::string& defaultText) const;

    void ResetResRewardTime(int stageGroup, int64_t time); // Unsaved.

    // Throws for the farmer house, which has no record.
    BuildingData& GetBuildingData(BuildingType type);
    void SetBuildingUpgradeTime(BuildingType type, int64_t time); // Unsaved.
    void BuildingUpgrade(BuildingType type);                      // Unsaved.
    int GetUpgradeBuildingLimitCount() const { return userData.mainCityData.upgradeBuildingLimitCount; }
    void SetUpgradeBuildingLimitCount(int count) { Store(userData.mainCityData.upgradeBuildingLimitCount, count); }

    // ---- Units, the army and heroes (UserUnits.cpp)

    bool IsUnLockSoldiersOrHero(int id) const;
    // False when it is unlocked already. Unsaved.
    bool AddNewSoldiersOrHero(int id);
    bool IsNewSoldiersOrHero(int id) const;
    void RemoveNewSoldiersOrHeroTag(int id);
    // 1 for a locked unit.
    int GetSoldiersOrHeroLevel(int id) const;
    // The caller takes the medals.
    void UpgradeSoldiersOrHero(int id);
    // Throws for a locked unit.
    UnitData& GetUnitData(int id);
    std::vector<int> GetUnLockSoldiersAndHero() const;
    std::vector<int> GetUnLockSoldiers() const;
    std::vector<int> GetUnLockHero() const;

    // The chips of a locked unit are refused.
    void AddChip(int id, int count, bool save = true);
    int GetChipCount(int id) const;
    bool IsChipEnough(int id, double amount, bool showTip) const;

    void AddBattleSoldier(int id, int count, bool save = true);
    void RemoveBattleSoldier(int id, int count); // Unsaved.
    int GetBattleSoliderCount(int id) const;
    // Keeps the army as the formation that the camp page can restore.
    void SaveBattleSoldierInfo();
    // The army becomes the units of the player's island, plus the heroes that have joined but do not stand there yet.
    void ResetBattleSoldierInfo(OrderedMap<int, int> islandUnits);
    int GetPopulationCount(bool ignoreHero) const;
    bool IsPopulationFull(bool showTip) const;
    int GetBattleAllSoliderCount() const;
    int GetBattleHeroCount() const;
    std::vector<int> GetBattleHeroIds() const;
    // For analytics: the army without its heroes, as a list of {id, count}.
    Json GetBattleSolidersInfo() const;

    int GetFightingHeroCount() const;
    bool IsHeroFighting(int id) const;
    // Only while one of the fighting slots is free.
    void HeroToFight(int id, bool showTip);
    void HeroToFree(int id);
    void AddNewHero(int id);
    // The hero stays in the army until its island stores its units. Unsaved.
    void HeroDie(int id);
    void HeroRevive(int id);
    bool IsHeroAlive(int id) const;
    std::vector<int> GetDeathHeroIds() const;
    // The heroes that the rows of the passed stage groups name.
    std::vector<int> GetOwnHeroIds() const;

    // False when the handbook knows this enemy already.
    bool AddEnemyToHandbook(int enemyId);
    bool IsNewEnemy(int enemyId) const;

    SetupData setupData;

private:
    template <class T>
    void Store(T& field, T value)
    {
        field = value;
        Save();
    }

    // Answers `isEnough`, after the tip when it is false and one is wanted.
    static bool TipUnless(bool isEnough, bool showTip, const char* tipKey);
    void FinishChange(const char* message, bool save);
    std::string IslandKey(int index) const;
    void TrackStageGroupPass() const;
    void PayStageGroupChips();
    // Adds what an owed grant holds, unsaved; a kind or count that cannot be paid is logged and dropped.
    void Pay(const OwedGrant& owed);

    UserData userData;
    std::string saveKey = "vantreles";
    bool isLoaded = false;
    bool enableSave = false;
    std::vector<int> newUnlockHeros; // Set to fight since the army was last reset.
    int lastGrantNumber = 0;
};
