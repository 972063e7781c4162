/*
 * Checks how records are written as JSON and read back, what a reader tolerates and what it
 * refuses. Two sample records, one nested in a list of the other, carry defaults that differ from
 * zero, so a kept default can be told from a cleared field.
 */
#include "device/JsonRecords.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

enum class Kind { Small = 3, Large = 7 };

struct Inner {
    int count = 5;
    float share = 0.3f;
    FIELDS(count, share)
};

struct Outer {
    std::string name = "a\"\n中";
    // 2 to the power of 53, plus 1: a double cannot hold it, so a detour through one would change
    // the last digit.
    int64_t big = 9007199254740993;
    bool flag = true;
    Kind kind = Kind::Large;
    std::vector<Inner> list{{}};
    FIELDS(name, big, flag, kind, list)
};

TEST(Json, WritesRecordsInFieldOrderAndReadsThemBackExactly)
{
    const std::string text = ToJsonText(Outer());
    EXPECT_TRUE(
        text.starts_with(R"({"name":"a\"\n中","big":9007199254740993,"flag":true,"kind":7,"list":[{"count":5,)"));
    EXPECT_EQ(ToJsonText(FromJsonText<Outer>(text).value()), text);
    // The byte 0xff does not occur in UTF-8 and is written as the replacement character.
    EXPECT_EQ(Json("broken \xff").Dump(), "\"broken \uFFFD\"");
}

TEST(Json, KeepsWhatTheTextLacksAndIgnoresWhatTheRecordLacks)
{
    // The text "12" is accepted for a number, and the first element, which has no share, keeps the
    // default 0.3.
    const Outer read = FromJsonText<Outer>(R"({"other":{},"kind":3,"list":[{"count":"12"},{"share":1}]})").value();
    EXPECT_TRUE(read.flag);
    EXPECT_EQ(read.kind, Kind::Small);
    ASSERT_EQ(read.list.size(), 2u);
    EXPECT_EQ(read.list[0].count, 12);
    EXPECT_EQ(read.list[0].share, 0.3f);
    EXPECT_EQ(read.list[1].share, 1);
}

TEST(Json, RefusesWhatIsNoRecordOfThatShape)
{
    const std::string deep = R"({"other":)" + std::string(200000, '[') + std::string(200000, ']') + "}";
    // Several numbers lie just past a limit: 2147483648 for int, 9223372036854775808 for int64_t;
    // 1e39 is beyond the largest float, about 3.4e38. The deep nesting sits under a name that the
    // record lacks and must be refused all the same.
    for (const std::string text :
         {"", "{", "[]", "null", "{} x", R"({"name":1})", R"({"name":"\ud800"})", R"({"flag":1})", R"({"big":1.5})",
          R"({"big":9223372036854775808})", R"({"big":1e999})", R"({"list":{}})", R"({"list":[{"count":2147483648}]})",
          R"({"list":[{"share":1e39}]})", R"({"list":[{"share":NaN}]})", R"({"list":[{"share":-Infinity}]})",
          "{\"name\":\"\xff\"}", deep.c_str()})
        EXPECT_FALSE(FromJsonText<Outer>(text)) << text.substr(0, 50);
}

// A saved record is read before the game starts, so a long list in it must not hold the start for minutes.
TEST(Json, ReadsLongListsAndObjectsInTimeThatGrowsWithTheText)
{
    constexpr int kCount = 100'000;
    std::string list = "[";
    std::string object = "{";
    // Comparing each new name with all earlier ones would take about 5 billion comparisons for
    // 100,000 members, which the limit of 5 seconds is there to catch.
    for (int i = 0; i < kCount; ++i) {
        list += i == 0 ? "{}" : ",{}";
        object += (i == 0 ? "\"" : ",\"") + std::to_string(i) + "\":0";
    }
    const auto start = std::chrono::steady_clock::now();
    const std::optional<Json> elements = Json::Parse(list + "]");
    const std::optional<Json> members = Json::Parse(object + "}");
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(elements && members);
    EXPECT_EQ(elements->If<Json::Array>()->size(), kCount);
    EXPECT_EQ(members->If<Json::Object>()->size(), kCount);
    EXPECT_LT(seconds.count(), 5);
}

// A name given twice keeps its first place and takes the last value.
TEST(Json, ReadsARepeatedNameAsItsLastValue)
{
    const Json read = Json::Parse(R"({"a":1,"b":2,"a":{"c":3}})").value();
    EXPECT_EQ(read.Dump(), R"({"a":{"c":3},"b":2})");
}

} // namespace
