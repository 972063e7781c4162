/*
 * Builds the reward list of a stage, cuts it after a lost fight, and pays rewards out to the user.
 * The cut counts the enemies lost and the stage's whole army by rank in two Tally objects, and
 * EarnedPart turns their ratios into a share of each reward. AddRewardsToUser is the step that
 * changes and saves the user's data.
 */
#include "game/rules/GlobalRewards.h"

#include "game/army/ResultParam.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/Tools.h"

namespace {

constexpr int kConsolationGold = 100;
constexpr std::int64_t kMinFailReward = 50;

// Enemies, counted by their rank.
struct Tally {
    // Takes in whatever is neither elite nor boss, buildings and boxes included.
    int normal = 0;
    int elite = 0;
    int boss = 0;

    template <class Counts>
    explicit Tally(const Counts& countsById)
    {
        for (const auto& [id, count] : countsById) {
            const BattleUnitType type = BattleUnitTypeOf(id);
            (type == BattleUnitType::Boss ? boss : type == BattleUnitType::EliteMonster ? elite : normal) += count;
        }
    }
};

// Half of a reward follows the ordinary enemies destroyed and half the others, of whom a boss weighs two elites.
std::int64_t EarnedPart(std::int64_t reward, const Tally& killed, const Tally& army)
{
    const auto earned = [](int part, int whole, float prize) {
        return Math::ToLong(Math::Fraction(part, whole) * prize);
    };
    // With neither elites nor bosses in the army there is no second half to earn, so the ordinary
    // enemies decide the whole reward.
    if (army.elite < 1 && army.boss < 1)
        return earned(killed.normal, army.normal, reward);

    const float half = reward * 0.5f;
    const std::int64_t forNormal = earned(killed.normal, army.normal, half);
    // Only one of the two ranks is present here, and the maximum picks it. For a reward of 1000,
    // killing 10 of 20 ordinary enemies and 1 of 4 elites earns 250 + 125 = 375.
    if (army.elite < 1 || army.boss < 1)
        return forNormal + earned(std::max(killed.elite, killed.boss), std::max(army.elite, army.boss), half);

    // The second half is divided by weight. With 2 elites and 1 boss the weight is 4, so of 500
    // the elites are worth 250 together and the boss 250.
    const int weight = army.elite + 2 * army.boss;
    return forNormal + earned(killed.elite, army.elite, Math::Fraction(army.elite, weight) * half) +
           earned(killed.boss, army.boss, Math::Fraction(2 * army.boss, weight) * half);
}

} // namespace

std::vector<RewardInfo> Global::GetStageRewardInfosByStage(int stageId)
{
    const StageCfg* stage = StageCfgMgr::Instance().GetDataByID(stageId);
    if (stage == nullptr)
        return {};

    std::vector<RewardInfo> rewards{{PropType::Gold, stage->gold},
                                    {PropType::Wood, stage->wood},
                                    {PropType::Diamond, stage->diamond},
                                    {PropType::Medal, stage->medal}};
    // Currencies that the stage doesn't give are dropped here, before the chips are added, so this
    // filter doesn't touch chips.
    std::erase_if(rewards, [](const RewardInfo& reward) { return reward.RewardCount <= 0; });
    // Only the part before the first semicolon is parsed; without one, the whole string is used.
    for (const ChipData& chip : Tools::ParseChipDatas(stage->chips.substr(0, stage->chips.find(';')))) {
        const bool isHero = GetBattleUnitTypeById(chip.id) == BattleUnitType::Hero;
        rewards.push_back({isHero ? PropType::HeroChip : PropType::SoldiersChip, chip.count, chip.id});
    }
    return rewards;
}

std::vector<RewardInfo> Global::GetStageRewardInfo(bool isWin, int)
{
    const int stageId = Game::user->Stage();
    if (isWin || StageCfgMgr::Instance().GetDataByID(stageId) == nullptr)
        return GetStageRewardInfosByStage(stageId);
    return {{PropType::Gold, kConsolationGold}};
}

std::vector<RewardInfo>& Global::CalcStageFailRewards(ResultParam& result, const std::vector<SoliderData>& enemyLosses)
{
    if (result.isWin)
        return result.rewardInfos;

    const bool hasStage = StageCfgMgr::Instance().GetDataByID(result.stageId) != nullptr;
    const Tally killed(enemyLosses);
    const Tally army(Tools::ParseStageUnitIds(result.stageId));
    // The counts are overwritten in the record itself, so a second call on the same result would
    // cut the reduced rewards again.
    for (RewardInfo& reward : result.rewardInfos) {
        const std::int64_t count = hasStage ? EarnedPart(reward.RewardCount, killed, army) : reward.RewardCount;
        // The floor applies to each reward in the list, even if no enemy fell or the stage has no
        // row.
        reward.RewardCount = std::max(count, kMinFailReward);
    }
    return result.rewardInfos;
}

void Global::AddRewardsToUser(const std::vector<RewardInfo>& rewards, int multiple, Credit credit)
{
    User& user = *Game::user;
    // Currencies are summed first, so that each is credited in one call: gold entries of 100 and
    // 50 with a multiple of 2 make a single 300. Chips, cards and heroes are handed over entry by
    // entry.
    OrderedMap<int, std::int64_t> totals;
    for (const RewardInfo& reward : rewards) {
        const std::int64_t count = reward.RewardCount * multiple;
        if (PropType::IsChip(reward.RewardType))
            user.AddChip(reward.RewardId, Math::ToInt(count));
        else if (reward.RewardType == PropType::DoubleGoldCard)
            user.AddDoubelGoldCard(Math::ToInt(count));
        else if (reward.RewardType == PropType::Hero)
            user.AddNewHero(reward.RewardId);
        else
            totals.GetOrAdd(reward.RewardType) += count;
    }
    user.AddDiamond(totals.Get(PropType::Diamond));
    user.AddGlod(totals.Get(PropType::Gold), true, credit);
    user.AddWood(totals.Get(PropType::Wood), true, credit);
    user.AddMedal(totals.Get(PropType::Medal));
    // Saved once, after the last change, so that the saved state holds the complete payout.
    user.Save();
}

// Rounds up, so any started amount costs at least one diamond: 60 seconds come to about 0.32 and
// cost 1, and 3600 come to about 18.92 and cost 19. Zero or negative time costs nothing.
int Global::GetSkipWaitDiamond(int seconds)
{
    // About 19 an hour. The factors stay apart, since their rounding decides some prices.
    return std::max(Math::CeilInt(seconds / 3600.0f * 20.147f * 0.7513f * 1.25f), 0);
}
