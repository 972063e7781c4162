/*
 * Bakes small projects in a temporary folder and checks what lands in the data folder and in the
 * cache. Bake hands BakeAll a copying step and a text step, and Baked reads an output back, so a
 * test writes sources, bakes and compares, often bakes again, and looks at what changed. Two tests
 * count how often a maker runs, because a cache hit and a fresh run can return the same bytes. The
 * last two call BakeTexts directly, without BakeAll.
 */
#include "bake/Bakery.h"

#include "bake/Copies.h"
#include "bake/ProjectTest.h"
#include "bake/Texts.h"

namespace fs = std::filesystem;
using namespace bake;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

class BakeryTest : public ProjectTest {
protected:
    void Bake(std::string_view codeListing = "")
    {
        BakeAll({{"copies", CopyFolders, CopiedFolders()}, {"texts", BakeTexts, {"assets/text"}}}, workshop,
                folder / "data", codeListing);
    }

    std::optional<std::string> Baked(const std::string& path) { return Files::Read(folder / ("data/" + path)); }
};

TEST_F(BakeryTest, TheDataFolderFollowsTheSources)
{
    Write("assets/prefabs/Kit/Button.xml", "<node>\n\n</node>");
    Write("assets/scenes/first.xml", "<node/>");
    Bake();
    EXPECT_EQ(Baked("Prefabs/Kit/Button.xml"), "<node>\n\n</node>");

    fs::remove(folder / "assets/prefabs/Kit/Button.xml");
    Write("assets/scenes/first.xml", "<node name='changed'/>");
    Bake();
    // Removing the only source must take the emptied Prefabs folder away as well as the file in
    // it.
    EXPECT_FALSE(fs::exists(folder / "data/Prefabs"));
    EXPECT_EQ(Baked("Scenes/first.xml"), "<node name='changed'/>");

    // The source is unchanged here, so a bake that looked only at its sources would leave the
    // deleted output missing.
    fs::remove(folder / "data/Scenes/first.xml");
    Bake();
    EXPECT_TRUE(Baked("Scenes/first.xml"));
}

TEST_F(BakeryTest, AFailedStepKeepsItsOutputsLetsOthersRunAndFailsAgain)
{
    Write("assets/scenes/first.xml", "<node/>");
    Bake();
    Write("assets/scenes/first.xml", "<node>\n<a>\n</node>");
    Write("assets/scenes/second.xml", "<node>\n<a x='1' x='2'/></node>");
    Write("assets/text/en/a.txt", "yes = Yes");

    // The second round has the same sources, so it fails only if a failed step is not remembered
    // as done.
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::string fault = FaultOf([&] { Bake(); });
        EXPECT_THAT(fault, StartsWith("assets/scenes/first.xml:3: "));
        EXPECT_THAT(fault, HasSubstr("\nassets/scenes/second.xml:2: "));
    }
    // first.xml still has the text of the earlier good bake, while the text step wrote its output
    // despite the other step's failure.
    EXPECT_EQ(Baked("Scenes/first.xml"), "<node/>");
    EXPECT_EQ(Baked("en.txt"), "yes = Yes\n");
}

TEST_F(BakeryTest, AFolderOfOtherFilesIsLeftAlone)
{
    Write("data/save.db", "precious");
    EXPECT_THAT(FaultOf([&] { Bake(); }), HasSubstr("not baked"));
    EXPECT_EQ(Baked("save.db"), "precious");
}

TEST_F(BakeryTest, OnlyAStepsOwnCodeSpoilsItsCache)
{
    // The inner lambda captures nothing, which a static allows. It is set to zero here because it
    // outlives a repeated run of the test.
    static int made;
    made = 0;
    const auto make = [](const Workshop& workshop) {
        return workshop.Cached("input", [] { return Outputs{{"count", std::to_string(++made)}}; });
    };
    const auto bakeWith = [&](std::string_view listing) {
        BakeAll({{"count", make, {}, {"src/own/"}}}, workshop, folder / "data", listing);
        return Baked("count");
    };
    // The output is the number of runs. Changing the listing of src/other.cpp from 1 to 2 keeps
    // "1"; changing the line under src/own/ gives "2".
    EXPECT_EQ(bakeWith("1 src/own/a.cpp\n1 src/other.cpp"), "1");
    EXPECT_EQ(bakeWith("1 src/own/a.cpp\n2 src/other.cpp"), "1");
    EXPECT_EQ(bakeWith("2 src/own/a.cpp\n2 src/other.cpp"), "2");
}

TEST_F(BakeryTest, TheCacheMendsADamagedEntryAndDropsTheLeastUsed)
{
    int made = 0;
    const Outputs outputs{{"a", std::string(1000, '\n')}, {"empty", ""}};
    const auto fetch = [&](const char* inputs) { return workshop.Cached(inputs, [&] { return ++made, outputs; }); };
    fetch("first");
    // The cache holds a single entry at this point, so the first one found is that of "first".
    const fs::path entry = *fs::directory_iterator(workshop.cacheFolder);
    fs::resize_file(entry, 500);
    EXPECT_EQ(fetch("first"), outputs);
    EXPECT_EQ(made, 2);

    fetch("second");
    // The entry of "first" becomes the older one, by an hour. Fetching it again must renew its
    // time, or the trim below would drop it instead of "second".
    for (const fs::path& file : fs::directory_iterator(workshop.cacheFolder))
        fs::last_write_time(file, fs::last_write_time(file) - std::chrono::hours(file == entry ? 2 : 1));
    EXPECT_EQ(fetch("first"), outputs);
    // The limit has room for one of the two entries. "first" is then still a hit and made stays 3;
    // "second" has to be made again, which gives 4.
    workshop.TrimCache(1500);
    fetch("first");
    EXPECT_EQ(made, 3);
    fetch("second");
    EXPECT_EQ(made, 4);
}

TEST_F(BakeryTest, TextsAreJoinedForEachLanguage)
{
    Write("assets/text/en/a.txt", "// Greetings\nhello = Hello {0}, {1:D2}");
    Write("assets/text/en/b.txt", "bye = Bye\r\n");
    Write("assets/text/cn/a.txt", "bye = 再见\nhello = {1}{0}");
    // The comment line is dropped, the files of a language follow each other by name, and the
    // carriage return goes. The list of languages is sorted too, so cn comes before en.
    EXPECT_THAT(BakeTexts(workshop),
                ElementsAre(Output{"Localization.txt", "cn\nen\n"}, Output{"cn.txt", "bye = 再见\nhello = {1}{0}\n"},
                            Output{"en.txt", "hello = Hello {0}, {1:D2}\nbye = Bye\n"}));
}

TEST_F(BakeryTest, TextsMustAgree)
{
    Write("assets/text/cn/a.txt", "one = {0}");
    const std::pair<const char*, const char*> cases[] = {
        {"one = {0}\none = {0}", "assets/text/en/a.txt:2: one is already at assets/text/en/a.txt:1"},
        {"one = {0}\ntwo = 2", "assets/text/en/a.txt:2: two is missing in cn"},
        {"\none = {1}", "assets/text/cn/a.txt:1: one has other placeholders at assets/text/en/a.txt:2"},
        {"one = {0}\ntwo =", "assets/text/en/a.txt:2: expected key = value"},
    };
    for (const auto& [english, fault] : cases) {
        Write("assets/text/en/a.txt", english);
        EXPECT_EQ(FaultOf([&] { BakeTexts(workshop); }), fault);
    }
}

} // namespace
