/*
 * Runs the levels numbered 1 to kLevelsPerChapter, first idle to a loss and then with a simple
 * scripted player that has to win. The free functions turn troop counts into threats, costs and
 * remainders. The fixture weighs these each half second and acts on them only through touch input,
 * as strokes over castles. Both the choices and the end of a game are read from the live state of
 * the running level, so nothing is remembered between two turns.
 */
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/castle/CastleModeTest.h"
#include "game/castle/PathMgr.h"
#include "game/castle/TankMgr.h"

#include <algorithm>

namespace {

using namespace castle;
using Castles = std::vector<Ref<Castle>>;

constexpr int kMostSweeps = 3;
constexpr int kMostTries = 3;

// About what the strongest enemy beside a castle would send against it.
int ThreatTo(const Castle& castle, const Castle* but = nullptr)
{
    // Starting at 0 keeps weak neighbours from giving a negative threat. Only the strongest one
    // counts, not the sum: enemies of 30 and 12 give 30 * 2 / 3 - 2 = 18. An attacker passes its
    // target as `but`, so that the target does not hold it back.
    int threat = 0;
    for (const Ref<Castle>& other : castle.connectedCastles) {
        if (other->ownState == OwnState::Enermy && other.Get() != but)
            threat = std::max(threat, other->Count() * 2 / 3 - 2);
    }
    return threat;
}

// To take it, and to hold it.
int CostOf(const Castle& target)
{
    // With 10 troops and no enemy beside it, an unowned castle costs 26 and an enemy one 14.
    return (target.ownState == OwnState::None ? target.Count() * 2 + 6 : target.Count() + 4) + ThreatTo(target);
}

int LeftAfter(const Castle& source, int sweeps)
{
    // Halves once per sweep and rounds up, as if each sweep sent half rounded down: 25 leaves 13,
    // then 7, and (25 + 3) >> 2 is 7 too.
    return (source.Count() + (1 << sweeps) - 1) >> sweeps;
}

Castles OwnedByPlayer(Castles castles, bool isOwned)
{
    // The list is taken by value, so erasing leaves the level's own list whole. With isOwned
    // false, unowned castles stay in along with the enemy's.
    std::erase_if(castles, [=](const Ref<Castle>& castle) { return (castle->ownState == OwnState::Our) != isOwned; });
    return castles;
}

// Plays with one finger, at a person's pace and without much wit: it attacks the cheapest castle that it can take
// without baring its own, and else upgrades.
class Levels : public CastleModeTest, public testing::WithParamInterface<int> {
protected:
    void PlayToTheEnd()
    {
        while (!Running().HasEnded()) {
            // While its tanks are under way no new attack is weighed, only upgrades.
            if (TankMgr::Instance->GetMyTankCount() > 0 || !TryAttack())
                TryUpgrade();
            RunSeconds(0.5f);
        }
    }

private:
    bool TryAttack()
    {
        Castles targets = OwnedByPlayer(Running().allCastles, false);
        std::ranges::stable_sort(targets, {}, [](const Ref<Castle>& target) { return CostOf(*target); });
        for (const Ref<Castle>& target : targets) {
            // Fewest sweeps first, so that no more troops leave home than the target needs.
            for (int sweeps = 1; sweeps <= kMostSweeps; ++sweeps) {
                if (TryAttack(target, sweeps))
                    return true;
            }
        }
        return false;
    }

    bool TryAttack(Ref<Castle> target, int sweeps)
    {
        Castles stroke;
        int sent = 0;
        for (const Ref<Castle>& own : OwnedByPlayer(Running().allCastles, true)) {
            const int left = LeftAfter(*own, sweeps);
            // A castle joins only if what stays behind matches its strongest other enemy neighbour
            // and a path leads to the target.
            if (left >= ThreatTo(*own, target.Get()) && PathMgr::Instance->GetPath(own->pathPoint, target->pathPoint)) {
                stroke.push_back(own);
                sent += own->Count() - left;
            }
        }
        // Two castles of 20 send 20 in one sweep, too few for a cost of 26, but 30 in two. If no
        // castle qualifies, sent is 0 and the attempt ends here, before a stroke is made.
        if (sent < CostOf(*target))
            return false;
        // The target goes last because the finger is lifted there.
        stroke.push_back(target);
        while (sweeps-- > 0)
            Stroke(stroke, 0.2f);
        return true;
    }

    void TryUpgrade()
    {
        for (const Ref<Castle>& own : OwnedByPlayer(Running().allCastles, true)) {
            const int capacity = Castle::CapacityAt(own->Level());
            // Safe means that it would still match its threat with half a capacity gone. A full
            // castle upgrades even when it is not safe; one below capacity must be safe and under
            // level 3.
            const bool isSafe = own->Count() - capacity / 2 >= ThreatTo(*own);
            if (own->CanLevelUp() && (own->Count() >= capacity || (isSafe && own->Level() < 3))) {
                // A stroke over one castle presses and releases on the same spot, which makes it a
                // tap.
                Stroke({own}, 0.05f);
                Stroke({own}, 0.05f);
            }
        }
    }

    void Stroke(const Castles& over, float secondsEach)
    {
        Vec2 finger;
        for (const Ref<Castle>& castle : over) {
            finger = Camera::Main()->WorldToScreen(castle->node->Position());
            (castle == over.front() ? Input::Press : Input::Move)(0, finger);
            RunSeconds(secondsEach);
        }
        // Releases where the last castle was, so `over` must not be empty.
        Input::Release(0, finger);
        RunSeconds(secondsEach);
    }
};

TEST_P(Levels, IsLostByDoingNothingAndWonByDragsAndTaps)
{
    const auto start = [this] {
        Start(GetParam());
        if (GetParam() <= 2)
            Play("tap step1/ok");
    };
    start();
    // Each neighbour has to list this point exactly once, so a doubled link fails as well as a
    // missing one.
    for (const Ref<PathPoint>& point : Running().node->GetAllInSubtree<PathPoint>()) {
        for (const Ref<PathPoint>& other : point->connectedPoints)
            EXPECT_EQ(std::ranges::count(other->connectedPoints, point), 1) << point->node->Name() << " is one-way";
    }
    while (!Running().HasEnded())
        RunSeconds(1);
    Play("tap FailDialog/exit");

    // The enemy plays by chance, so a level may take a few tries.
    for (int seed = 1; seed <= kMostTries; ++seed) {
        // Seeded before the level starts, so that chance during the start repeats too.
        Random::Seed(seed);
        start();
        PlayToTheEnd();
        // A win leaves the loop with its dialog still open for the last check; a loss is tapped
        // away before the next try.
        if (Running().otherCount == 0 && Running().leftTime > 0)
            break;
        Play("tap FailDialog/exit");
    }
    Play("expect visible VictoryDialog");
}

INSTANTIATE_TEST_SUITE_P(Castle, Levels, testing::Range(1, kLevelsPerChapter + 1), testing::PrintToStringParamName());

} // namespace
