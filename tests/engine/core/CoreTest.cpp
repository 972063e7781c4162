/*
 * Checks the engine's basic tools one by one: references, callbacks and lists that change while in
 * use, then maps, statics, text, maths, random draws, arguments and the request for large pages.
 * Each test sets up what it needs and stands alone. Random and StaticReset work on state shared by
 * the whole process, so their tests seed or register before they rely on a value.
 */
#include "engine/core/Args.h"
#include "engine/core/Error.h"
#include "engine/core/Fields.h"
#include "engine/core/LargePages.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "support/LogSpy.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <set>
#include <vector>

// Outside the unnamed namespace, so that its name is exported.
[[gnu::noinline]] int ReadPastTheEnd()
{
    // The checked access throws from inside the standard library, and without inlining this
    // function keeps a stack frame of its own for the trace to name.
    return std::vector<int>().at(3);
}

namespace {

// The values have gaps and a negative one, so names cannot be found by position: Pear is 6 and
// Sour is -1.
NAMED_ENUM(Fruit, None, Apple = 5, Pear, Sour = -1);

TEST(Ref, GoesDeadWithItsObjectEvenWhenTheSlotServesAnother)
{
    auto first = std::make_unique<Object>();
    const Ref<Object> ref = first.get();
    EXPECT_TRUE(ref);

    first.reset();
    // Made right after the first object is gone, so it may be given the same slot. The reference
    // must still not take it for the old one.
    const Object second;
    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_THROW(*ref, Error);
}

TEST(Guarded, LogsAnyExceptionWithTheStackOfItsThrow)
{
    LogSpy spy(LogType::Exception);
    // Guarded has to swallow the exception, or the test would end here. The trace must be taken at
    // the throw, since the function has left the stack by the time a handler runs.
    Guarded(ReadPastTheEnd);
    ASSERT_EQ(spy.Count(), 1);
    EXPECT_NE(spy.messages[0].stackTrace.find("ReadPastTheEnd"), std::string::npos) << spy.messages[0].stackTrace;
}

TEST(Callback, MayReplaceItselfWhileItRuns)
{
    Action action;
    std::string seen;
    // Clearing the action inside its own call would destroy the captured text before the next line
    // reads it, unless the callable is kept alive for the call. A hundred characters are too many
    // for a string's inner buffer, so they live on the heap.
    action = [&, text = std::string(100, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    // The action is empty now, and calling it does nothing.
    action();
    EXPECT_EQ(seen.size(), 100);
}

TEST(SafeList, WalkSurvivesRemovalsAndAdditions)
{
    for (const bool onlyPresent : {false, true}) {
        SafeList<int> list;
        for (int item : {1, 2, 3, 4})
            list.Add(item);
        std::string seen;
        const auto visit = [&](int item) {
            seen += ToText(item);
            // At item 2 the list loses 1, 2 and 3 and gains 5. Both walks skip the removed 3 and
            // go on to 4, but only ForEach reaches the 5 added on the way.
            if (item == 2) {
                list.RemoveIf([](int other) { return other <= 3; });
                list.Add(5);
            }
        };
        onlyPresent ? list.ForEachPresent(visit) : list.ForEach(visit);
        EXPECT_EQ(seen, onlyPresent ? "124" : "1245");
    }
}

TEST(SafeList, ANestedWalkKeepsTheOuterOneInStep)
{
    SafeList<int> list;
    for (int item : {1, 2, 3})
        list.Add(item);
    std::string seen;
    list.ForEach([&](int outer) {
        seen += ToText(outer);
        // While the outer walk is at 1, the inner one removes that item and the rest move up. If
        // the outer position did not move with them, 2 would be skipped and the result would be
        // "13".
        list.ForEach([&](int inner) {
            if (inner == 2)
                list.Remove(1);
        });
    });
    EXPECT_EQ(seen, "123");
}

TEST(OrderedMap, KeepsInsertionOrderAndCopiesApart)
{
    OrderedMap<int, int> map{{9, 1}, {2, 1}, {5, 1}};
    // Setting a key that is there keeps its place, while 2 is removed and added again and so moves
    // to the end: 9, 5, 2. Get on the missing 4 gives 0 without adding it.
    map.Set(9, 7);
    map.Remove(2);
    EXPECT_EQ(map.Get(4), 0);
    map.GetOrAdd(2) += 3;

    OrderedMap<int, int> copy = map;
    map.Clear();
    EXPECT_EQ(copy.Keys(), (std::vector{9, 5, 2}));
    EXPECT_EQ(copy.At(9), 7);
}

TEST(StaticReset, RestoresByLifetime)
{
    static int ofScene = 1;
    static int ofRun = 2;
    // Registering notes the value to go back to, so it comes before the change.
    StaticReset(Lifetime::Scene, ofScene);
    StaticReset(Lifetime::Run, ofRun);
    ofScene = ofRun = 9;
    StaticReset::End(Lifetime::Scene);
    EXPECT_EQ(std::pair(ofScene, ofRun), std::pair(1, 9));
    StaticReset::End(Lifetime::Run);
    EXPECT_EQ(ofRun, 2);
}

TEST(Strings, FormatsAndParses)
{
    // The sign does not count towards the two digits, so -5 becomes -05. Doubled braces give
    // single ones, and a number without an argument or a lone brace stays as it is.
    EXPECT_EQ(Format("{1:D2}:{0:D2} {2} {{x}} {3} {7} {", -5, 7, 1.2f * 10, Fruit::Pear), "07:-05 12 {x} Pear {7} {");
    EXPECT_EQ(ParseEnum<Fruit>("Sour"), Fruit::Sour);
    EXPECT_EQ(ParseInt(" +12 "), 12);
    // The last text is a proper number but too large for an int, and is refused instead of
    // wrapped.
    for (const char* bad : {"", "1x", "1.5", "+-1", "99999999999"})
        EXPECT_FALSE(ParseInt(bad)) << bad;
    EXPECT_FALSE(ParseFloat("nan"));
    // Counts 1 for the letter, 1 for the Chinese character, 2 for the emoji's surrogate pair and 1
    // for the stray byte.
    EXPECT_EQ(Utf16Length("a岛\U0001F600\xE5"), 5);
}

TEST(Math, IsDefinedAtTheEdges)
{
    // Halves go to the even neighbour, so 2.5 goes down and 3.5 goes up.
    EXPECT_EQ(Math::RoundInt(2.5f), 2);
    EXPECT_EQ(Math::RoundInt(3.5f), 4);
    EXPECT_EQ(Math::ToInt(NAN), 0);
    EXPECT_EQ(Math::ToInt(1e20f), INT32_MAX);
    EXPECT_EQ(Vec2{}.Normalized(), Vec2{});
    // The vertical scale is 0 and has no inverse, so that axis gives 0; the other gives (5 - 1) /
    // 2 = 2.
    EXPECT_EQ(Affine::From({1, 1}, 0, {2, 0}).Inverse().Apply({5, 5}), (Vec2{2, 0}));
}

TEST(Random, WholeRangesExcludeTheirUpperEnd)
{
    std::set<int> seen;
    // With three possible values, 200 draws miss one of them only by the rarest chance.
    for (int i = 0; i < 200; ++i)
        seen.insert(Random::Between(-1, 2));
    EXPECT_EQ(seen, (std::set{-1, 0, 1}));
    // An empty range gives its lower end.
    EXPECT_EQ(Random::Between(4, 4), 4);
}

TEST(Random, TwoSeedsByChanceGiveTwoGames)
{
    const auto firstDraws = [] {
        Random::SeedByChance();
        std::vector<int> draws(3);
        for (int& draw : draws)
            draw = Random::Between(0, std::numeric_limits<int>::max());
        return draws;
    };
    EXPECT_NE(firstDraws(), firstDraws());
}

TEST(Random, LooksFollowTheSeedAndLeaveTheGamesRollsAsTheyAre)
{
    const auto run = [](bool drawsLooks) {
        Random::Seed(7);
        std::vector<std::uint64_t> draws;
        for (int i = 0; i < 3; ++i) {
            if (drawsLooks)
                draws.push_back(Random::LooksSeed());
            draws.push_back(static_cast<std::uint64_t>(Random::Between(0, std::numeric_limits<int>::max())));
        }
        return draws;
    };
    const std::vector<std::uint64_t> withLooks = run(true);
    const std::vector<std::uint64_t> without = run(false);
    EXPECT_EQ(withLooks, run(true));
    // With looks drawn, the rolls stand at places 1, 3 and 5. They must equal those of the run
    // without looks, so LooksSeed may not advance the sequence that Between draws from.
    EXPECT_EQ((std::vector{withLooks[1], withLooks[3], withLooks[5]}), without);
    EXPECT_NE(withLooks[0], withLooks[2]);
}

TEST(Args, GivesBackExactTypesOnly)
{
    const Args args{3, "text"};
    EXPECT_EQ(args.Get<std::string>(1), "text");
    // The first argument is an int, and it is not converted to float. Find answers null for a
    // place past the end where Get would have to throw.
    EXPECT_THROW(args.Get<float>(0), Error);
    EXPECT_EQ(args.Find<int>(2), nullptr);
}

} // namespace

TEST(MathFraction, ABarWithoutALimitIsEmpty)
{
    EXPECT_EQ(Math::Fraction(0, 0), 0);
    EXPECT_EQ(Math::Fraction(5, 0), 0);
    EXPECT_EQ(Math::Fraction(1, 4), 0.25f);
}

// What the player set stays, and a setting of the allocator's large pages, even one that turns them off, is theirs.
TEST(LargePages, AreAskedForBesideWhatTheEnvironmentAlreadyTells)
{
    const struct {
        std::string tunables;
        std::string expected;
    } cases[] = {
        {"", "glibc.malloc.hugetlb=1"},
        {"glibc.malloc.arena_max=2", "glibc.malloc.arena_max=2:glibc.malloc.hugetlb=1"},
        {"glibc.malloc.hugetlb=1", ""},
        {"glibc.malloc.arena_max=2:glibc.malloc.hugetlb=0", ""},
    };
    // An empty result means that there is nothing to add. Otherwise the setting goes last, after a
    // colon only if something stands before it.
    for (const auto& [tunables, expected] : cases)
        EXPECT_EQ(LargePages::TunablesWith(tunables), expected) << tunables;
}

// Started again where the loader would drop the setting, the program would start again without end; under a checker
// of memory, this program's file is the checker's.
TEST(LargePages, AreNotAskedForWhereStartingAgainWouldNotEnd)
{
    // A preloaded library is no obstacle in itself, as the second case shows; the names of the
    // memory checker's libraries are.
    const struct {
        bool isSecure;
        std::string_view preloaded;
        bool expected;
    } cases[] = {
        {false, "", true},
        {false, "libkeep.so", true},
        {true, "", false},
        {false, "vgpreload_core-amd64-linux.so:vgpreload_memcheck-amd64-linux.so", false},
    };
    for (const auto& [isSecure, preloaded, expected] : cases)
        EXPECT_EQ(LargePages::MayStartAgain(isSecure, preloaded), expected) << isSecure << " " << preloaded;
}
