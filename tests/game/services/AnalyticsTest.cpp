/*
 * Checks what AnalyticsMgr, TrackingMgr and PlatformManager::LogEvent write to the events and
 * tracking journals. The plain tests build only TestServices and set IsInited themselves, which
 * lets them look at the time before the start; the fixture's tests run with a game and its user.
 */
#include "game/services/AnalyticsMgr.h"

#include <gmock/gmock.h>

#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/services/PlatformManager.h"
#include "game/services/TrackingMgr.h"
#include "support/GameTest.h"
#include "support/LogSpy.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

using AnalyticsTest = GameTest;

TEST(Analytics, IsSilentUntilStartedAndHandsOverTheUserIdOnce)
{
    TestServices services;
    AnalyticsMgr::LogEvent("early");
    AnalyticsMgr::SetUserId("early");
    TrackingMgr::LogEvent("early");
    TrackingMgr::UserAdd("early", 1);
    EXPECT_THAT(services.JournalLines("tracking"), IsEmpty());

    AnalyticsMgr::IsInited = true;
    // The calls before the start must not use up the one chance to set the id. Setting it writes
    // two lines, both with the first id, and the second call adds none.
    AnalyticsMgr::SetUserId("first");
    AnalyticsMgr::SetUserId("second");
    EXPECT_THAT(services.JournalLines("events"), ElementsAre(HasSubstr("first"), HasSubstr("first")));
}

TEST(Analytics, AFailingServiceIsOnlyLogged)
{
    TestServices services;
    // A directory under the journal's name makes writing to it fail.
    for (const char* journal : {"events.jsonl", "tracking.jsonl"})
        std::filesystem::create_directory(services.folder / journal);
    const LogSpy log(LogType::Debug);
    AnalyticsMgr::IsInited = true;
    AnalyticsMgr::LogEvent("lost");
    AnalyticsMgr::SetUserId("lost");
    TrackingMgr::Init("lost");
    TrackingMgr::LogEvent("lost");
    EXPECT_EQ(log.Count("LogEvent Exception"), 1);
    EXPECT_EQ(log.Count("SetUserId Exception"), 1);
}

TEST_F(AnalyticsTest, ParametersReachTheEventServiceAsTexts)
{
    AnalyticsMgr::LogEvent("probe", "a", 7, "b", int64_t{5'000'000'000});
    PlatformManager::LogEvent("probe", "");
    // Pairs are split at commas and then at their first colon, so at:1:30 keeps 1:30 as its value;
    // pieces without a colon are dropped.
    PlatformManager::LogEvent("probe", "from:bankPage,no colon,,at:1:30");
    EXPECT_THAT(services.JournalLines("events", "probe"),
                ElementsAre(HasSubstr(R"({"a":"7","b":"5000000000"})"), HasSubstr(R"("parameters":{})"),
                            HasSubstr(R"({"from":"bankPage","at":"1:30"})")));
}

TEST_F(AnalyticsTest, TrackedEventsCarryThePlayersStateOfTheMoment)
{
    TrackingMgr::InitCommonProps();
    // These changes come after InitCommonProps, so 999 gold and one hero show that the values are
    // read when the event is logged.
    Game::user->AddNewHero(110);
    Game::user->AddGlod(-1);
    TrackingMgr::LogEvent("probe");
    EXPECT_THAT(services.JournalLines("tracking", "probe"),
                ElementsAre(HasSubstr(R"({"CHANNEL":"GooglePlay","gold":999,"wood":1000,"diamon":20,"stageGroup":1,)"
                                      R"("mainBuildingLevel":1,"heroCount":1,"soldiersCount":9,"maxUnitCount":)")));
}

} // namespace
