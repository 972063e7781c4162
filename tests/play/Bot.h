#pragma once

#include "engine/core/Math.h"
#include "game/ui/PageType.h"

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

class Driver;
class Platform;

// Plays a new game through the whole campaign as a free player would: it follows the tutorial, recruits, levels up,
// builds, collects what is free and fights, all through the touch path of a driver. It buys nothing and spends no
// diamonds. When it can do nothing useful it moves the wall clock on, and counts that as waiting. Whatever it cannot
// get past, it throws as an Error that names the screen.
class CampaignBot {
public:
    struct Options {
        // Off for a player who never levels a unit or a building up.
        bool levelsUp = true;
        // Off for a player who only attacks and leaves the fight alone: no summons, no skills.
        bool fightsActively = true;
        // Once the ladder opens, it challenges the weakest rival of the first list it is offered.
        bool triesLadder = false;
        // It stops when it has passed this group, or later once it has tried the ladder; 0 for the last.
        int lastGroup = 0;
        // A group that needs more waiting than this stops the bot.
        std::int64_t patienceSeconds = 24 * 60 * 60;
    };

    struct Group {
        int number = 0;
        int fights = 0;
        int defeats = 0;
        // Of those, the fights lost against the group's boss.
        int bossDefeats = 0;
        // Fights that it won without losing a unit.
        int flawless = 0;
        // Units of its own, heroes among them, that fell in its fights.
        int lost = 0;
        std::int64_t waitedSeconds = 0;
    };

    struct Ladder {
        bool isTried = false;
        // When the ladder opened.
        int group = 0;
        int keepLevel = 0;
        int army = 0;
        // Of the rivals on the first list, the strongest first.
        std::vector<int> rivals;
        bool isWon = false;
    };

    struct Outcome {
        std::vector<Group> groups;
        Ladder ladder;
        // Else it ran out of patience in the last of the groups.
        bool isFinished = false;
    };

    CampaignBot(Driver& driver, Options options);

    Outcome Play();
    // One line for each group, and the sum.
    static void Print(std::ostream& out, const Outcome& outcome);

private:
    Group& Record(int number);
    void CollectResult();
    bool FollowGuide();
    bool CloseDialog();
    void ReadTask();
    // What a guide left open.
    bool CloseLeftOpen();
    void PlayTurn();
    void Recruit();
    void LevelUnitsUp();
    void Revive();
    void CollectIncome();
    bool IsLadderDue() const;
    // Challenging the weakest of the ladder's first list there, and building nothing, when asked to.
    void VisitCity(bool challenges = false);
    void LeaveCity();
    void Build();
    void TryLadder();
    // Takes what a page pays, twice over for a video where it offers one.
    void Cash(const std::string& page);
    void OpenedBy(PageType page);
    void Close(PageType page, const std::string& button);
    bool Attack();
    void Fight();
    void Wait();

    // Like the driver's RunUntil, for a condition that is costly to test.
    bool Await(const std::function<bool()>& holds, float seconds);
    bool TapIf(std::string_view place);
    void Tap(std::string_view place);
    Vec2 Reach(std::string_view place);
    bool BringIntoView(const Platform& island);
    [[noreturn]] void Stuck(const std::string& what);

    Driver& driver;
    Options options;
    Outcome outcome;
    // The islands lost to since the army last grew stronger, which it does not try again until then.
    std::vector<std::string> beaten;
    std::string lastTarget;
    bool isBossTarget = false;
    // The islands whose horn calls their neighbours, which it leaves for last.
    std::vector<std::string> callers;
    int turnsWithoutProgress = 0;
    // The keep's level at the last visit to the city, where a higher one may have opened the ladder.
    int keepLevelSeenInCity = 0;
    bool isLadderOpen = false;
    // Of the next wait.
    static constexpr std::int64_t kShortestWaitSeconds = 15 * 60;
    std::int64_t waitSeconds = kShortestWaitSeconds;
};
