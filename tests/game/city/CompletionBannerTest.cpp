/*
 * Samples the banner frame by frame to prove that each queued completion gets one whole,
 * undisturbed stay on screen. Complete queues a building and shows the one shared banner, RunFor
 * advances the frames and notes in announced the names that stayed long enough, and the test opens
 * a dialog at different moments in between.
 */
#include "engine/core/Clock.h"
#include "engine/ui/Text.h"
#include "game/city/Building.h"
#include "game/city/BuildingCompletedPrompt.h"
#include "game/city/CityTest.h"
#include "game/frame/ResMgr.h"
#include "game/ui/UIManager.h"

#include <gmock/gmock.h>

#include <cmath>
#include <map>

using testing::ElementsAre;

namespace {

// Finished upgrades announced by the banner while the player opens and closes dialogs.
class CompletionBannerTest : public CityTest {
protected:
    static constexpr float kShownY = -10;
    static constexpr float kStaySeconds = 2;

    void SetUp() override
    {
        CityTest::SetUp();
        Game::user->BuildingUpgrade(BuildingType::Bank);
    }

    void Complete(BuildingType type)
    {
        BuildingCompletedPrompt::queueBuildings.push_back(type);
        // Made at the first completion and kept, so a later one calls Show on the same banner,
        // even while it is still busy.
        if (!banner)
            banner = ResMgr::GetOtherPrefab("buildingCompletedPrompt").Make<BuildingCompletedPrompt>();
        banner->Show();
    }

    // Frames for that long, or until the given time from the start of the test, noting each name that stayed on
    // show for the whole stay.
    void RunFor(float seconds)
    {
        // Rounded to the nearest frame, since a float product just under a whole number would
        // otherwise lose one.
        const int frames = static_cast<int>(std::lround(seconds * static_cast<float>(Time::TargetFrameRate())));
        for (int frame = 0; frame < frames; ++frame) {
            RunFrames();
            const Ref<Node> panel = banner->node->Child(0)->Find("banner");
            const bool isShown = banner->node->IsActiveInTree() &&
                                 std::abs(panel->LocalPosition().y - kShownY) < 0.5f && !IsDialogShown();
            // A dialog, an inactive node or a panel half a unit off its place sets the time back
            // to 0. A dialog after 1.5 s thus voids that stay, and the name must then hold for a
            // new one.
            shownFor = isShown ? shownFor + 1.0f / static_cast<float>(Time::TargetFrameRate()) : 0;
            // The slack of 0.1 s absorbs float error and frame edges. isCounted keeps one long
            // stay from being noted again in each further frame, while a second full stay of the
            // same name is noted and fails the test.
            if (shownFor >= kStaySeconds - 0.1f && !isCounted) {
                announced.push_back(panel->GetInSubtree<Text>()->GetText());
                isCounted = true;
            }
            if (shownFor == 0)
                isCounted = false;
        }
    }

    static bool IsDialogShown() { return Game::uiMgr->GetDialogShowCount() > 0; }

    Ref<BuildingCompletedPrompt> banner;
    std::vector<std::string> announced;

private:
    float shownFor = 0;
    bool isCounted = false;
};

TEST_F(CompletionBannerTest, EachCompletionIsAnnouncedOnceInOrderWhateverDialogsDo)
{
    // When a dialog opens after the two completions of one frame, and for how long.
    const std::map<std::string, std::pair<float, float>> dialogs{
        {"never", {0, 0}},
        {"during the landing", {0.2f, 1}},
        {"during the stay", {1.5f, 0.1f}},
        {"during the slide-out", {2.6f, 1}},
        {"during the slide-out, shut at once", {2.6f, 1.0f / 30}},
        {"through both", {0.1f, 8}},
    };
    // The banner is reused from case to case, so each must end with it inactive and the queue
    // empty.
    for (const auto& [when, opening] : dialogs) {
        SCOPED_TRACE(when);
        announced.clear();
        Complete(BuildingType::MainBuilding);
        Complete(BuildingType::Bank);
        if (opening.second > 0) {
            RunFor(opening.first);
            Game::uiMgr->ShowDialog(PageType::AirDropPage);
            RunFor(opening.second);
            Game::uiMgr->Close(PageType::AirDropPage);
        }
        RunFor(12);
        EXPECT_THAT(announced, ElementsAre(Building::NameOfType(BuildingType::MainBuilding),
                                           Building::NameOfType(BuildingType::Bank)));
        EXPECT_FALSE(banner->node->IsActiveItself());
        EXPECT_TRUE(BuildingCompletedPrompt::queueBuildings.empty());
    }
}

} // namespace
