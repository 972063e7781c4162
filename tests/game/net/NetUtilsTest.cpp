/*
 * Runs NetUtils against a loopback server: login, start, season, reports, cloud saves and the
 * photo. StartWith begins a new run in which one endpoint leads to that server. Answers arrive
 * only while the services are polled, so the helpers poll until the awaited request or value is
 * there. An answer has to be set on the server before the call that fetches it.
 */
#include "game/net/NetUtils.h"

#include <gmock/gmock.h>

#include "device/DeviceInfo.h"
#include "engine/core/Clock.h"
#include "engine/core/Files.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Prefab.h"
#include "engine/ui/Image.h"
#include "game/data/CryptoPrefs.h"
#include "game/pvp/UserPvpData.h"
#include "support/LoopbackServer.h"
#include "support/SceneTest.h"
#include "support/TestServices.h"

using testing::HasSubstr;
using testing::SizeIs;

namespace {

class NetUtilsTest : public SceneTest {
protected:
    // Starts a run in which that endpoint is the server.
    void StartWith(const std::string& endpoint, const std::string& path = "")
    {
        World::Quit();
        services.Restart("[network]\n" + endpoint + " = " + server.Address() + path);
        // Stored before Login, which keeps an id that it finds. The ampersand makes the reports
        // show whether the id is encoded.
        CryptoPrefs::SetString("UserId", "a&b");
        NetUtils::Login(nullptr);
        NetUtils::Init();
    }

    // The index counts from 0 over the whole test, because the server and its list of requests
    // outlive each StartWith.
    LoopbackServer::Request AwaitRequest(size_t index)
    {
        services.PollUntil([&] { return server.Requests().size() > index; });
        return server.Requests()[index];
    }

    std::string LoadData()
    {
        std::optional<std::string> answer;
        // The quote in the id has to be escaped in the JSON body. The callback writes to a local
        // variable, so the polling below must not end before it has run.
        NetUtils::LoadData("a\"b", [&](const std::string& text) { answer = text; });
        services.PollUntil([&] { return answer.has_value(); });
        return *answer;
    }

    const PVP_Date& AwaitSeason()
    {
        const PVP_Date& season = UserPvpData::Instance().serverData;
        // An id of 0 means that no season has been set yet.
        services.PollUntil([&] { return season.id != 0; });
        return season;
    }

    // Declared before the services, so it is destroyed after them.
    LoopbackServer server;
    TestServices services;
};

TEST_F(NetUtilsTest, TheDeviceIdBecomesThePlayerIdUnlessOneIsStored)
{
    std::vector<std::string> ids;
    const auto login = [&] { NetUtils::Login([&](const std::string& id) { ids.push_back(id); }); };
    login();
    EXPECT_EQ(CryptoPrefs::GetString("UserId"), Services::Device().UniqueId());
    EXPECT_EQ(CryptoPrefs::GetString("login_type"), "2");

    CryptoPrefs::SetString("UserId", "stored");
    login();
    EXPECT_THAT(ids, testing::ElementsAre(Services::Device().UniqueId(), "stored"));
}

TEST_F(NetUtilsTest, InitRunsOnceAndCallsBackLater)
{
    int calls = 0;
    NetUtils::Login(nullptr);
    EXPECT_TRUE(NetUtils::Init([&] { ++calls; }));
    // The second call is turned down and its callback dropped, which is why the count ends at 1
    // and not 2.
    EXPECT_FALSE(NetUtils::Init([&] { ++calls; }));
    EXPECT_EQ(calls, 0);
    RunFrames(2);
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(services.JournalLines("events", NetUtils::UserId()), SizeIs(2));
}

TEST_F(NetUtilsTest, TheSeasonIsTheDefaultUntilOneHasBeenFetched)
{
    // A failed fetch falls back to the default season, whose id is 1.
    server.Answer(500, "");
    StartWith("remoteConfig");
    EXPECT_EQ(AwaitSeason().id, 1);
    EXPECT_EQ(AwaitSeason().endTime, 1643345321);

    // The value of pvp_date is itself JSON in a string, so it is parsed a second time.
    server.Answer(200, R"({"pvp_date":"{\"id\":7,\"name\":\"Winter\",\"startTime\":1,\"endTime\":2}"})");
    StartWith("remoteConfig");
    EXPECT_EQ(AwaitSeason().name, "Winter");

    // The outer JSON is sound but the inner text is not, so no season is taken from it.
    server.Answer(200, R"({"pvp_date":"soon"})");
    StartWith("remoteConfig");
    services.PollUntil([] { return !NetUtils::GetPvpDate(); });
    // A few more polls give a late change the chance to show before the id is checked to be still
    // 0.
    for (int frame = 0; frame < 3; ++frame)
        services->Poll();
    EXPECT_EQ(UserPvpData::Instance().PvpSeasonId(), 0);
}

TEST_F(NetUtilsTest, SeasonsAfter2038AreRead)
{
    // In seconds this is 2,220,652,800, beyond the 2,147,483,647 that a signed 32-bit number
    // holds. The default season is the quarter around it: 7,862,400 seconds, or 91 days, from
    // April 1st to July 1st.
    constexpr int64_t kMay15th2040Ms = 2'220'652'800'000;
    WallClock::UseVirtual(kMay15th2040Ms);
    World::Quit();
    services.Restart();
    NetUtils::Init();
    EXPECT_EQ(AwaitSeason().startTime, 2'216'851'200) << "April 1st 2040, the start of its quarter";
    EXPECT_EQ(AwaitSeason().endTime, 2'224'713'600);

    server.Answer(200, R"({"pvp_date":"{\"id\":8,\"name\":\"Far\",\"startTime\":1,\"endTime\":4102444800}"})");
    StartWith("remoteConfig");
    services.PollUntil([] { return UserPvpData::Instance().PvpSeasonName() == "Far"; });
    EXPECT_EQ(UserPvpData::Instance().PvpSeasonEndTime(), 4'102'444'800);
}

TEST_F(NetUtilsTest, ReportsArriveAsEncodedQueries)
{
    StartWith("report", "/");
    // The braces must arrive as text and not be taken for a placeholder of Format. The last
    // character becomes its three UTF-8 bytes.
    NetUtils::SendLog("a b&c=%\n{0}中");
    EXPECT_EQ(AwaitRequest(0).method, "GET");
    EXPECT_EQ(AwaitRequest(0).target, "/?id=a%26b&content=a%20b%26c%3D%25%0A%7B0%7D%E4%B8%AD");
    NetUtils::SendErrorLog("oops");
    EXPECT_EQ(AwaitRequest(1).target, "/?UserId=a%26b&content=oops");
}

TEST_F(NetUtilsTest, CloudSaveAndLoadPostJson)
{
    StartWith("cloudSave");
    NetUtils::SaveData("{}");
    EXPECT_EQ(AwaitRequest(0).target, "/2016-08-15/proxy/vantreles/SaveGameDate/");
    // Answered without a request, so the load further down is request 1.
    EXPECT_EQ(LoadData(), "") << "no server is set for loading";

    StartWith("cloudLoad");
    // The body reaches the caller even with an error status.
    server.Answer(404, "no such player");
    EXPECT_EQ(LoadData(), "no such player");
    EXPECT_EQ(AwaitRequest(1).target, "/2016-08-15/proxy/vantreles/LoadGameData/");
    EXPECT_EQ(AwaitRequest(1).body, R"({"id":"a\"b"})");
    EXPECT_THAT(AwaitRequest(1).headers, HasSubstr("Content-Type: application/json"));
}

TEST_F(NetUtilsTest, ThePhotoIsDownloadedOnceAndDrawnUpright)
{
    constexpr Pixel kRed{255, 0, 0, 255};
    constexpr Pixel kBlue{0, 0, 255, 255};
    Picture photo(1, 4, kBlue);
    // The two upper rows are red and the lower two blue, so a flipped picture would show blue at
    // the top.
    photo.At(0, 0) = photo.At(0, 1) = kRed;
    photo.SavePng(services.folder / "photo.png");

    std::vector<Sprite> answers;
    const auto keep = [&](const Sprite& sprite) { answers.push_back(sprite); };
    NetUtils::GetHeadSprite(keep);
    // The 404 gives an empty sprite and leaves the photo to be fetched again. The 200 is kept, so
    // the third round is answered from it and the server never gets to send its 500: two requests
    // for three rounds.
    for (const int status : {404, 200, 500}) {
        const size_t before = answers.size();
        server.Answer(status, *Files::Read(services.folder / "photo.png"));
        NetUtils::GetHeadSprite(keep, server.Address());
        services.PollUntil([&] { return answers.size() > before; });
    }
    EXPECT_THAT(answers, testing::ElementsAre(Sprite(), Sprite(), answers.back(), answers.back()));
    EXPECT_THAT(server.Requests(), SizeIs(2));

    const Ref<Node> canvas = Prefab::Parse(R"(<node><Canvas/><image stretch="all"/></node>)").Make();
    canvas->GetInSubtree<Image>()->SetSprite(answers.back());
    const Picture screen = Rendering::Screenshot();
    EXPECT_EQ(screen.At(0, 0), kRed);
    EXPECT_EQ(screen.At(0, screen.height - 1), kBlue);
}

} // namespace
