#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "game/castle/CastleModeTest.h"
#include "game/castle/PathMgr.h"
#include "game/castle/TankMgr.h"

#include <algorithm>

namespace {

using namespace castle;
using Castles = std::vector<Ref<Castle>>;

// Plays with one finger, at a person's pace: it attacks the cheapest castle that it can take, and else upgrades.
class Levels : public CastleModeTest, public testing::WithParamInterface<int> {
protected:
    void PlayToTheEnd()
    {
        while (!Running().HasEnded()) {
            if (TankMgr::Instance->GetMyTankCount() == 0 && !TryAttack())
                TryUpgrade();
            RunSeconds(0.5f);
        }
    }

private:
    static constexpr int kSweeps = 3;

    static int CostOf(const Castle& target)
    {
        constexpr int kMargin = 5;
        return (target.Count() + 1) * (target.ownState == OwnState::None ? 2 : 1) + kMargin;
    }

    static Castles SourcesFor(const Castle& target)
    {
        Castles sources = Running().allCastles;
        std::erase_if(sources, [&](const Ref<Castle>& source) {
            return source->ownState != OwnState::Our || !PathMgr::Instance->GetPath(source->pathPoint, target.pathPoint);
        });
        return sources;
    }

    static int SentBy(const Castles& sources, int sweeps)
    {
        int sent = 0;
        for (const Ref<Castle>& source : sources)
            sent += source->Count() - (source->Count() + (1 << sweeps) - 1) / (1 << sweeps);
        return sent;
    }

    bool TryAttack()
    {
        Castles targets = Running().allCastles;
        std::erase_if(targets, [](const Ref<Castle>& target) { return target->ownState == OwnState::Our; });
        std::ranges::stable_sort(targets, {}, [](const Ref<Castle>& target) { return CostOf(*target); });
        for (const Ref<Castle>& target : targets) {
            Castles stroke = SourcesFor(*target);
            for (int sweeps = 1; sweeps <= kSweeps; ++sweeps) {
                if (SentBy(stroke, sweeps) < CostOf(*target))
                    continue;
                stroke.push_back(target);
                while (sweeps-- > 0)
                    Stroke(stroke, 0.25f);
                return true;
            }
        }
        return false;
    }

    void TryUpgrade()
    {
        for (const Ref<Castle>& own : Running().allCastles) {
            const bool isFull = own->Count() >= Castle::CapacityAt(own->Level());
            if (own->ownState == OwnState::Our && own->CanLevelUp() && (own->Level() < 3 || isFull)) {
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
    for (const Ref<PathPoint>& point : Running().node->GetComponentsInChildren<PathPoint>()) {
        for (const Ref<PathPoint>& other : point->connectedPoints)
            EXPECT_EQ(std::ranges::count(other->connectedPoints, point), 1) << point->node->Name() << " is one-way";
    }
    while (!Running().HasEnded())
        RunSeconds(1);
    Play("tap FailDialog/exit");

    start();
    PlayToTheEnd();
    printf("L%d %ds stars %d lost %d my %d other %d\n", GetParam(), 0-Running().leftTime, Running().starCount, Running().beOccupiedCount, Running().myCount, Running().otherCount); //DEBUG
    Play("expect visible VictoryDialog");
}

INSTANTIATE_TEST_SUITE_P(Castle, Levels, testing::Range(1, kLevelsPerChapter + 1), testing::PrintToStringParamName());

} // namespace
