/*
 * Runs the device services as the game would use them and checks what they hand back and leave on
 * disk. Most tests make a TestServices and then reach one service through the static accessors of
 * Services. Remote fetches and purchases report through callbacks, which come while the services
 * are polled, so tests poll before they look at results. Tests that depend on time move WallClock
 * by hand instead of waiting. Journal and NotificationService are also made directly, without the
 * rest.
 */
#include "device/Services.h"

#include <filesystem>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "device/Analytics.h"
#include "device/DeviceInfo.h"
#include "device/NotificationService.h"
#include "device/PurchaseStore.h"
#include "device/RemoteConfig.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "support/FullDisk.h"
#include "support/LoopbackServer.h"
#include "support/TestServices.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

TEST(Services, NameTheLineOfABrokenSetting)
{
    for (const char* settings :
         {"[ads]\nno equals sign", "[ads]\nvideoSecs = 1", "[ads]\nvideoSeconds = soon", "[ads]\navailable = 1",
          "[saves]\nkey = SHORT", "[saves]\niv = AAAA", "[network]\nreachable = maybe", "[products]\nbox1 = -1"}) {
        EXPECT_THAT([&] { TestServices services(settings); },
                    testing::ThrowsMessage<Error>(HasSubstr("settings.ini:2:")))
            << settings;
    }
}

TEST(Services, KeepOneRandomDeviceIdForEachDataFolder)
{
    const auto idIn = [](const TempFolder& folder) {
        // The folder does not exist yet, so Services has to make the whole path before it can keep
        // an id there. The object ends with each call, so the id cannot be carried over to the
        // next call in memory.
        const Services services(folder / "not/yet/made", Services::Mode::Desktop);
        return Services::Device().UniqueId();
    };
    const TempFolder one;
    const TempFolder other;
    EXPECT_EQ(idIn(one), idIn(one));
    EXPECT_NE(idIn(one), idIn(other));
}

// Fetches the remote document, activates it and returns the value of one key, or "default" when no
// document gives one.
std::string FetchAndRead(TestServices& services, const std::string& key)
{
    RemoteConfig& remote = Services::Remote();
    remote.SetDefaults({{key, "default"}});
    bool isActive = false;
    // Each step starts in the callback of the one before. The callbacks write to a local by
    // reference, so the function must not return before the last of them has run; PollUntil sees
    // to that.
    remote.EnsureInitialized([&] { remote.Fetch([&] { remote.Activate([&] { isActive = true; }); }); });
    services.PollUntil([&] { return isActive; });
    return remote.GetString(key);
}

TEST(RemoteConfig, KeepsTheLastGoodDocumentAcrossRuns)
{
    LoopbackServer server;
    const std::string settings = "[network]\nremoteConfig = " + server.Address();
    TestServices services;
    // The answer is set before the restart, so the new run finds it whenever it fetches. The runs
    // build on each other and their order matters.
    const auto runWith = [&](int status, const char* document) {
        server.Answer(status, document);
        services.Restart(settings);
        return FetchAndRead(services, "key");
    };
    // The error page is valid JSON with the right key, yet its status of 500 keeps it out. Later
    // "<html>" arrives with 200 but does not parse, so "text" from the run before stays. A nested
    // value comes back as compact JSON text. An empty object is a good document: it replaces the
    // last one, and the key falls back to its default.
    EXPECT_EQ(runWith(500, R"({"key":"error page"})"), "default");
    EXPECT_EQ(runWith(200, R"({"key":"text"})"), "text");
    EXPECT_EQ(runWith(200, "<html>"), "text");
    EXPECT_EQ(runWith(200, R"({"key": {"id": 2}})"), R"({"id":2})");
    EXPECT_EQ(runWith(200, "{}"), "default");
}

TEST(RemoteConfig, MakesTheQuarterItsSeasonWithoutAnAddress)
{
    constexpr int64_t kLastSecondOf2026 = 1798761599;
    TestServices services;
    WallClock::UseVirtual(kLastSecondOf2026 * 1000);
    // With no address set, the document is made from the clock. The fourth quarter of 2026 starts
    // at 1790812800, 92 days before its end, and the end is the first second of the next quarter,
    // not the last of this one.
    EXPECT_EQ(FetchAndRead(services, "pvp_date"),
              R"({"id":4,"name":"Season 4","startTime":1790812800,"endTime":1798761600})");
    // One second later it is 2027. The id counts on to 5 instead of starting again at 1, and the
    // new start equals the old end, so no second lies between two seasons.
    WallClock::Skip(1000);
    EXPECT_THAT(FetchAndRead(services, "pvp_date"), HasSubstr(R"("Season 5","startTime":1798761600)"));
}

TEST(PurchaseStore, CompletesOnlyWhatThePlayerBuys)
{
    using enum PurchaseFailureReason;
    TestServices services;
    std::vector<std::string> completed;
    std::vector<PurchaseFailureReason> failures;
    // This listener notes the id while the callback in purchase notes the price, so the list shows
    // which of the two ran and in what order.
    Services::Store().onPurchased.Add(RunOwner(), [&](const Product& product) { completed.push_back(product.id); });
    const auto purchase = [&](const char* id) {
        Services::Store().Purchase(
            id, [&](const Product& product) { completed.push_back(product.localizedPriceString); },
            [&](const Product&, PurchaseFailureReason reason) { failures.push_back(reason); });
    };

    purchase("not sold");
    purchase("box1");
    purchase("box2");
    // The answer belongs to box1: box2 was turned away because box1 was still open.
    services.overlays->answerPurchase(false);
    purchase("diamond_1");
    services.overlays->answerPurchase(true);
    services.overlays->canShow = false;
    purchase("box3");
    // Even refusals known at once wait for Poll, so no callback runs inside Purchase itself.
    EXPECT_TRUE(completed.empty() && failures.empty());

    services->Poll();
    // Both entries come from diamond_1, the one purchase that was accepted: first its own callback
    // with the price, then the listener with the id.
    EXPECT_THAT(completed, ElementsAre("$0.99", "diamond_1"));
    EXPECT_THAT(failures,
                ElementsAre(ProductUnavailable, ExistingPurchasePending, UserCancelled, PurchasingUnavailable));
}

TEST(TrackingService, LayersPropertiesAndTimesAnEventOnce)
{
    TestServices services;
    TrackingService& tracking = Services::Tracking();
    tracking.SetSuperProperty("a", "fixed");
    tracking.SetSuperProperty("b", "fixed");
    // Three layers meet here: "b" is fixed and dynamic, and the dynamic value wins; "c" is dynamic
    // and given with the event, and the event wins.
    tracking.SetDynamicSuperProperties([] { return Json::Object{{"b", "dynamic"}, {"c", "dynamic"}}; });
    tracking.TimeEvent("timed");
    WallClock::Skip(1500);
    // The 1500 ms since TimeEvent become a duration of 1.5. This call uses the timer up, so the
    // second event of the same name carries no duration.
    tracking.Track("timed", {{"c", 1}});
    tracking.Track("timed");
    EXPECT_THAT(services.JournalLines("tracking"),
                ElementsAre(HasSubstr(R"({"a":"fixed","b":"dynamic","c":1,"duration":1.5})"),
                            HasSubstr(R"({"a":"fixed","b":"dynamic","c":"dynamic"})")));
}

// The two files hold the last lines, in order and whole.
TEST(Journal, StaysWithinItsLimit)
{
    const TempFolder folder;
    Journal journal(folder / "log", 300);
    for (int i = 0; i < 100; ++i)
        journal.Append("line", {{"i", i}});
    for (const char* name : {"log", "log.old"})
        EXPECT_LE(std::filesystem::file_size(folder / name), 300u);
    // The older file is read first, which puts the lines in the order they were written.
    const std::vector<std::string> lines =
        Split(Files::Read(folder / "log.old").value_or("") + Files::Read(folder / "log").value_or(""), '\n');
    ASSERT_GT(lines.size(), 2u);
    // The text ends in a newline, so Split gives an empty last piece. With 8 pieces there are 7
    // lines, and they must hold 93 to 99: 100 + 0 + 1 - 8 = 93 for the first. The doubled brace in
    // the pattern stands for one closing brace, which pins the end of the number.
    for (std::size_t line = 0; line + 1 < lines.size(); ++line)
        EXPECT_THAT(lines[line], HasSubstr(fmt::format(R"("i":{}}})", 100 + line + 1 - lines.size())));
    EXPECT_EQ(lines.back(), "");
}

// Each line is in the file when Append returns. One removed or moved aside meanwhile, or in the way for a while, is
// made anew.
TEST(Journal, WritesEachLineAtOnceAndMakesItsFileAnew)
{
    const TempFolder folder;
    const std::string path = folder / "log";
    Journal journal(path);
    // Reads the file while the journal is still alive, so a line held back until its destructor
    // would be missed.
    const auto appendAndRead = [&](const char* type) {
        journal.Append(type, {});
        return Split(Files::Read(path).value_or(""), '\n');
    };
    EXPECT_THAT(appendAndRead("first"), ElementsAre(HasSubstr(R"("type":"first")"), ""));
    EXPECT_THAT(appendAndRead("second"), ElementsAre(HasSubstr("first"), HasSubstr("second"), ""));
    // On Linux a file that is open when removed goes on taking writes that nobody can find, so the
    // journal must notice that its path is gone.
    std::filesystem::remove(path);
    EXPECT_THAT(appendAndRead("third"), ElementsAre(HasSubstr("third"), ""));
    std::filesystem::remove(path);
    // A directory of the same name keeps the file from being made. Append throws, and the lost
    // line does not turn up later beside "fourth".
    std::filesystem::create_directory(path);
    EXPECT_THROW(journal.Append("lost", {}), Error);
    std::filesystem::remove(path);
    EXPECT_THAT(appendAndRead("fourth"), ElementsAre(HasSubstr("fourth"), ""));
    // A handle kept open would follow the renamed file and put "fifth" into it; the last check
    // shows that it did not.
    std::filesystem::rename(path, path + ".sent");
    EXPECT_THAT(appendAndRead("fifth"), ElementsAre(HasSubstr("fifth"), ""));
    EXPECT_THAT(Split(Files::Read(path + ".sent").value_or(""), '\n'), ElementsAre(HasSubstr("fourth"), ""));
}

// A line that the disk has no room for leaves no part of itself to spoil the next one.
TEST(Journal, LeavesNothingOfALineThatDoesNotFit)
{
    const TempFolder folder;
    const std::string path = folder / "log";
    Journal journal(path);
    const auto fill = [&] {
        // The full disk lasts only for this lambda. The throw unwinds it, so there is room again
        // when "after" is written.
        const FullDisk full;
        for (int i = 0; i < 1000; ++i)
            journal.Append("line", {{"text", std::string(i % 7 + 30, 'x')}});
    };
    EXPECT_THROW(fill(), Error);
    journal.Append("after", {});
    const std::vector<std::string> lines = Split(Files::Read(path).value_or(""), '\n');
    ASSERT_GT(lines.size(), 2u);
    // A part of the failed line would run together with the next one and make it unreadable as
    // JSON.
    for (std::size_t line = 0; line + 1 < lines.size(); ++line)
        EXPECT_TRUE(Json::Parse(lines[line])) << lines[line];
    EXPECT_THAT(lines[lines.size() - 2], HasSubstr(R"("type":"after")"));
}

TEST(NotificationService, ShowsWhatFallsDueInTheBackgroundAndGivesItsDataOnce)
{
    struct Recorder : Notifier {
        void Show(int, const Notification& notification, const NotificationChannel&, Action onClicked) override
        {
            shown.push_back(notification.title);
            // Keeps the click action so that the test can play the player's tap later.
            click = onClicked;
        }
        void Withdraw(int) override {}

        std::vector<std::string> shown;
        Action click;
    };
    NotificationService service;
    auto owned = std::make_unique<Recorder>();
    // The service takes ownership in the next line, so this reference is the test's way to the
    // recorder.
    Recorder& recorder = *owned;
    service.SetNotifier(std::move(owned));
    service.RegisterChannel({"channel"});
    // The title is passed again as the notification's data, which is why TakeOpeningData later
    // gives "due".
    const auto send = [&](const char* title, int inMs) {
        return service.Send({title, "", WallClock::LocalMs() + inMs, title}, "channel");
    };

    send("while playing", 0);
    send("due", 1000);
    send("later", 2000);
    service.Cancel(send("cancelled", 1000));
    // "while playing" is due at this poll, in the foreground, and is dropped: it is not shown
    // after the switch to the background either.
    service.Poll();
    service.SetInBackground(true);
    WallClock::Skip(1000);
    service.Poll();
    // The second poll must not show "due" again. At this point "later" still has 1000 ms to go.
    service.Poll();
    EXPECT_THAT(recorder.shown, ElementsAre("due"));

    // Being shown is not enough; the data is there only after a click, and taking it empties it.
    EXPECT_EQ(service.TakeOpeningData(), "");
    recorder.click();
    EXPECT_EQ(service.TakeOpeningData(), "due");
    EXPECT_EQ(service.TakeOpeningData(), "");
}

} // namespace
