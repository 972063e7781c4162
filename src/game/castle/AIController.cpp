/*
 * Plays the enemy's castles in turns. Tick gathers time until AIInterval has passed; TakeTurn then
 * walks castleList, counts both sides and lets enemy castles act until maxSendCount of them have
 * sent units. A castle tries to attack, upgrade, expand or reinforce, in that order, guided by
 * chance and unit counts. The new totals are stored after the walk, so decisions within a turn
 * rest on those of the turn before.
 */
#include "game/castle/AIController.h"

#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/scene/Binder.h"
#include "game/castle/Castle.h"

REGISTER_COMPONENT(castle::AIController);

namespace castle {
namespace {

struct Span {
    float low;
    float high;

    float Draw() const { return Random::Between(low, high); }
};

constexpr float kBreakOutChance = 0.2f;
constexpr float kUpgradeChance = 0.1f;
constexpr float kEvenChance = 0.5f;
// The shares of its units that a castle sends.
constexpr Span kAttackShare{0.7f, 0.98f};
constexpr Span kReinforceShare{0.3f, 0.7f};
// How many times the defenders' units it wants to have.
constexpr Span kOddsAgainstPlayer{1, 2};
constexpr Span kOddsAgainstNeutral{2, 2.5f};

// One neighbour of each owner, where there is one.
struct Neighbours {
    Ref<Castle> player;
    Ref<Castle> neutral;
    Ref<Castle> ally;
};

Neighbours PickNeighbours(const Castle& castle)
{
    Neighbours picks;
    for (const Ref<Castle>& other : castle.connectedCastles) {
        Ref<Castle>& pick = other->ownState == OwnState::Our    ? picks.player
                            : other->ownState == OwnState::None ? picks.neutral
                                                                : picks.ally;
        // The first neighbour of an owner is taken, and each later one replaces it half of the
        // time. Of three, the chances are 1/4, 1/4 and 1/2, so the end of the list is favoured.
        if (!pick || Random::Value() > kEvenChance)
            pick = other;
    }
    return picks;
}

int HalfCapacity(const Castle& castle)
{
    return Castle::CapacityAt(castle.Level()) / 2;
}

bool Outnumbers(const Castle& castle, const Castle& other, Span odds)
{
    // Asks for more than half the capacity and more than a drawn multiple of the other's units.
    // With capacity 40, 25 units against 10 pass at odds of 2 (20 < 25) but not at 2.5. The odds
    // are drawn on each call, so the answer can change from turn to turn.
    return castle.Count() > HalfCapacity(castle) &&
           odds.Draw() * static_cast<float>(other.Count()) < static_cast<float>(castle.Count());
}

void Send(Castle& castle, Ref<Castle> target, float share)
{
    // Rounds down: a share of 0.7 of 9 units sends 6.
    castle.TrySendOutTank(target, Math::FloorInt(share * static_cast<float>(castle.Count())));
}

} // namespace

void AIController::Tick(float)
{
    accTime += Time::Delta();
    if (accTime < AIInterval)
        return;
    // Keeps the surplus instead of starting from zero: with an interval of 2, 2.3 leaves 0.3.
    // After a long frame the backlog is worked off at one turn per tick.
    accTime -= AIInterval;
    TakeTurn();
}

void AIController::TakeTurn()
{
    int ours = 0;
    int enemies = 0;
    int commands = 0;
    for (const Ref<Castle>& castle : castleList) {
        if (castle->ownState == OwnState::Our) {
            ++ours;
        } else if (castle->ownState == OwnState::Enermy) {
            ++enemies;
            // An upgrade returns false and so uses up none of the commands. Castles past the limit
            // are still counted.
            if (commands < maxSendCount && CheckAndSendAICommand(*castle))
                ++commands;
        }
    }
    ourCastleCount = ours;
    enermyCastleCount = enemies;
}

bool AIController::CheckAndSendAICommand(Castle& castle) const
{
    const auto [player, neutral, ally] = PickNeighbours(castle);
    const bool isSurrounded = !neutral && !ally;
    // A castle with only player neighbours breaks out one time in five whatever its strength;
    // otherwise it must outnumber its pick.
    if (player &&
        ((isSurrounded && Random::Value() < kBreakOutChance) || Outnumbers(castle, *player, kOddsAgainstPlayer))) {
        Send(castle, player, kAttackShare.Draw());
        return true;
    }
    if (castle.CanLevelUp() && Random::Value() < kUpgradeChance) {
        castle.Upgrade();
        return false;
    }
    if (neutral)
        return TryExpand(castle, neutral);
    return !player && ally && TryReinforce(castle, ally);
}

bool AIController::TryReinforce(Castle& castle, Ref<Castle> ally) const
{
    // Help goes only to an ally that touches a player castle and has another neighbour besides
    // this one.
    if (ally->connectedCastles.size() < 2 || !ally->HasOwnStateInConnected(OwnState::Our))
        return false;
    // The further ahead it is, the less it bothers. Before the first count it never does.
    const int counted = ourCastleCount + enermyCastleCount;
    const float lead = counted == 0 ? 1 : static_cast<float>(enermyCastleCount) / static_cast<float>(counted);
    // With 3 of 4 counted castles the lead is 0.75, so about a quarter of the draws get past it.
    if (Random::Value() <= lead || ally->Count() >= HalfCapacity(*ally))
        return false;
    Send(castle, ally, kReinforceShare.Draw());
    return true;
}

bool AIController::TryExpand(Castle& castle, Ref<Castle> neutral) const
{
    if (Random::Value() <= kEvenChance || !Outnumbers(castle, *neutral, kOddsAgainstNeutral))
        return false;
    const bool isDesperate = enermyCastleCount <= 0 && enermyCastleCount < ourCastleCount;
    Send(castle, neutral, isDesperate ? 1 : kAttackShare.Draw());
    return true;
}

} // namespace castle
