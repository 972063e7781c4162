#include "engine/render/gl/SheetStore.h"

#include "bake/art/Picture.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

#include <chrono>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <thread>
#include <zlib.h>

using testing::HasSubstr;

namespace {

// Sheets of 10 x 10 pixels, 400 bytes each, every one of its own colour, in a folder of their own.
class SheetStoreTest : public testing::Test {
protected:
    static constexpr int kSheetCount = 8;
    static constexpr std::size_t kSheetBytes = 400;

    SheetStoreTest()
    {
        Resources::SetFolder(folder.Path());
        for (int i = 0; i < kSheetCount; ++i)
            Sheet(i).SavePng(folder / Name(i));
        Files::Write(folder / "damaged.png", "\x89PNG but no more");
    }

    ~SheetStoreTest() override { Resources::SetFolder(shipped); }

    static std::string Name(int sheet) { return fmt::format("sheet{}.png", sheet); }
    static Picture Sheet(int sheet) { return Picture(10, 10, {static_cast<std::uint8_t>(sheet * 30), 0, 0, 255}); }

    const std::string shipped = Resources::Folder();
    const TempFolder folder;
};

// Asked for at once, the sheets are decoded on the store's threads; each comes back as it was written, and the last
// handed out are kept, within the budget.
TEST_F(SheetStoreTest, DecodesSideBySideAndKeepsTheLatestWithinItsBudget)
{
    SheetStore store(4 * kSheetBytes, 3);
    for (int i = 0; i < kSheetCount; ++i)
        store.Request(Name(i));
    for (int i = 0; i < kSheetCount; ++i)
        EXPECT_EQ(store.Get(Name(i))->pixels, Sheet(i).pixels) << i;
    EXPECT_EQ(store.KeptBytes(), 4 * kSheetBytes);
    EXPECT_FALSE(store.IsKept(Name(kSheetCount - 5)));
    EXPECT_TRUE(store.IsKept(Name(kSheetCount - 4)));
    store.SetKeptBytes(2 * kSheetBytes);
    EXPECT_EQ(store.KeptBytes(), 2 * kSheetBytes);
    EXPECT_FALSE(store.IsKept(Name(kSheetCount - 3)));

    // A kept sheet is not read again.
    std::filesystem::remove(folder / Name(kSheetCount - 1));
    EXPECT_EQ(store.Get(Name(kSheetCount - 1))->pixels, Sheet(kSheetCount - 1).pixels);
    EXPECT_THROW(store.Get(Name(kSheetCount)), Error);
    store.Clear();
    EXPECT_EQ(store.KeptBytes(), 0u);
    EXPECT_THROW(store.Get(Name(kSheetCount - 1)), Error);
}

// A sheet asked for ahead is kept until it is taken, and counts against the budget: the sheets kept make room for it,
// both when it is decoded after them and before. Once released untaken, it is the first to go.
TEST_F(SheetStoreTest, ASheetAskedForIsKeptUntilItIsTakenOrReleasedAndTheKeptMakeRoomForIt)
{
    SheetStore store(4 * kSheetBytes, 2);
    const auto decodeAhead = [&](int sheet) {
        store.Request(Name(sheet));
        while (store.IsUnderWay(Name(sheet)))
            std::this_thread::yield();
    };
    for (int i = 2; i < 6; ++i)
        store.Get(Name(i));
    decodeAhead(0);
    EXPECT_EQ(store.KeptBytes(), 4 * kSheetBytes);
    EXPECT_FALSE(store.IsKept(Name(2)));
    decodeAhead(1);
    EXPECT_EQ(store.KeptBytes(), 4 * kSheetBytes);
    EXPECT_FALSE(store.IsKept(Name(3)));
    // Taken again, the latest stays; what is asked for and not taken stays even beyond the budget.
    store.Get(Name(4));
    store.Get(Name(5));
    store.Get(Name(6));
    EXPECT_TRUE(store.IsKept(Name(0)));
    EXPECT_TRUE(store.IsKept(Name(1)));
    EXPECT_TRUE(store.IsKept(Name(6)));
    EXPECT_FALSE(store.IsKept(Name(4)));
    EXPECT_EQ(store.KeptBytes(), 4 * kSheetBytes);

    store.Release(Name(0));
    store.Get(Name(7));
    EXPECT_FALSE(store.IsKept(Name(0)));
    EXPECT_TRUE(store.IsKept(Name(5)));
    std::filesystem::remove(folder / Name(1));
    EXPECT_EQ(store.Get(Name(1))->pixels, Sheet(1).pixels);
    EXPECT_FALSE(store.IsUnderWay(Name(1)));
}

// Sheets larger than a quarter of the budget would soon push the rest out: they are handed over and not kept.
TEST_F(SheetStoreTest, ALargeSheetIsNotKept)
{
    SheetStore store(3 * kSheetBytes, 1);
    store.Get(Name(0));
    EXPECT_FALSE(store.IsKept(Name(0)));
    EXPECT_EQ(store.KeptBytes(), 0u);
}

// What a thread failed to read is thrown where the sheet is taken, naming the file, and is tried again when asked
// for again.
TEST_F(SheetStoreTest, ASheetThatCannotBeReadThrowsWhereItIsTaken)
{
    SheetStore store(100 * kSheetBytes, 2);
    store.Request("damaged.png");
    store.Request("absent.png");
    EXPECT_THAT([&] { store.Get("damaged.png"); },
                testing::ThrowsMessage<Error>(HasSubstr("damaged.png: the picture cannot be read")));
    EXPECT_THAT([&] { store.Get("absent.png"); }, testing::Throws<Error>());
    EXPECT_FALSE(store.IsKept("absent.png"));
    Sheet(1).SavePng(folder / "absent.png");
    EXPECT_EQ(store.Get("absent.png")->pixels, Sheet(1).pixels);
}

// A large sheet, written in bands as the bake writes it.
std::string LargeSheet()
{
    bake::Picture picture(1024, 700);
    for (std::size_t i = 0; i < picture.pixels.size(); ++i)
        picture.pixels[i] = static_cast<std::uint32_t>(i * 2654435761u);
    return picture.ToPng();
}

// The same with its second band said to begin a byte late, its chunk whole.
std::string LateBand(std::string png)
{
    const std::size_t chunk = png.find(BandedPng::kChunk);
    const std::size_t length = static_cast<unsigned char>(png[chunk - 1]);
    png[chunk + 4 + 11] = static_cast<char>(png[chunk + 4 + 11] + 1);
    const std::uint32_t crc = crc32(0, reinterpret_cast<const Bytef*>(png.data() + chunk), length + 4);
    for (int i = 0; i < 4; ++i)
        png[chunk + 4 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
    return png;
}

// The bands of a large sheet are decoded side by side, by the threads and by whoever waits for it; a damaged band
// has the sheet read whole as any reader would, and a sheet cut short fails where it is taken.
TEST_F(SheetStoreTest, ALargeSheetIsDecodedInBandsOrElseWhole)
{
    const std::string png = LargeSheet();
    Files::Write(folder / "large.png", png);
    Files::Write(folder / "late.png", LateBand(png));
    Files::Write(folder / "short.png", png.substr(0, png.size() / 2));
    ASSERT_TRUE(BandedPng::Find(LateBand(png)));
    const Picture expected = Picture::FromPng(png, "large");
    for (const int threads : {1, 3}) {
        SheetStore store(100 * kSheetBytes, threads);
        store.Request("large.png");
        store.Request("late.png");
        store.Request("short.png");
        EXPECT_EQ(store.Get("large.png")->pixels, expected.pixels);
        EXPECT_EQ(store.Get("late.png")->pixels, expected.pixels);
        EXPECT_THAT([&] { store.Get("short.png"); },
                    testing::ThrowsMessage<Error>(HasSubstr("short.png: the picture cannot be read")));
        // Taken without being asked for, on this thread and the store's.
        EXPECT_EQ(store.Get("large.png")->pixels, expected.pixels);
    }
}

bool WaitUntilKept(const SheetStore& store, const std::string& name)
{
    for (int i = 0; i < 2000 && !store.IsKept(name); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return store.IsKept(name);
}

// Sheets too large to keep go onto textures of their own, one a picture. Asked for ahead together, the next is decoded
// only once the last is taken and let go, or has not been taken for a while; one that a picture needs now is decoded at
// once.
TEST_F(SheetStoreTest, LargeSheetsAskedForAheadAreDecodedOneAtATime)
{
    using namespace std::chrono_literals;
    const std::string png = LargeSheet();
    const Picture expected = Picture::FromPng(png, "large");
    const std::vector<std::string> names{"large1.png", "large2.png", "large3.png"};
    for (const std::string& name : names)
        Files::Write(folder / name, png);

    // On one thread, which reads them in the order asked.
    SheetStore store(100 * kSheetBytes, 1, 60s);
    for (const std::string& name : names)
        store.RequestAhead(name);
    ASSERT_TRUE(WaitUntilKept(store, names[0]));
    std::this_thread::sleep_for(50ms);
    EXPECT_FALSE(store.IsKept(names[1]));
    EXPECT_TRUE(store.IsUnderWay(names[1]));
    {
        const std::shared_ptr<const Picture> taken = store.Get(names[0]);
        std::this_thread::sleep_for(50ms);
        EXPECT_FALSE(store.IsKept(names[1])) << "while the last is still held";
    }
    EXPECT_TRUE(WaitUntilKept(store, names[1]));
    EXPECT_FALSE(store.IsKept(names[2]));
    EXPECT_EQ(store.Get(names[2])->pixels, expected.pixels);
    EXPECT_EQ(store.Get(names[1])->pixels, expected.pixels);

    // One that nobody takes holds up the next only for a while.
    SheetStore impatient(100 * kSheetBytes, 1, 20ms);
    impatient.RequestAhead(names[0]);
    impatient.RequestAhead(names[1]);
    EXPECT_TRUE(WaitUntilKept(impatient, names[1]));
    EXPECT_TRUE(impatient.IsKept(names[0]));
}

// Those that a picture sends off, to take them once it has written the others, are decoded side by side as it goes on:
// the picture takes each soon after. So is one asked for ahead and waiting its turn, once a picture asks for it.
TEST_F(SheetStoreTest, LargeSheetsThatAPictureAsksForAreDecodedSideBySide)
{
    using namespace std::chrono_literals;
    const std::string png = LargeSheet();
    const std::vector<std::string> names{"large1.png", "large2.png", "large3.png"};
    for (const std::string& name : names)
        Files::Write(folder / name, png);

    SheetStore store(100 * kSheetBytes, 1, 60s);
    store.Request(names[0]);
    store.Request(names[1]);
    EXPECT_TRUE(WaitUntilKept(store, names[1]));
    EXPECT_TRUE(store.IsKept(names[0]));

    SheetStore ahead(100 * kSheetBytes, 1, 60s);
    for (const std::string& name : names)
        ahead.RequestAhead(name);
    ASSERT_TRUE(WaitUntilKept(ahead, names[0]));
    std::this_thread::sleep_for(50ms);
    ahead.Request(names[1]);
    ahead.Request(names[2]);
    EXPECT_TRUE(WaitUntilKept(ahead, names[1]));
    EXPECT_TRUE(WaitUntilKept(ahead, names[2]));
    EXPECT_TRUE(ahead.IsKept(names[0]));
}

// A sheet that the store's thread is reading when the store forgets what was asked for still comes to whoever waits
// for it, however far the reading has gone.
TEST_F(SheetStoreTest, ASheetUnderWayWhenTheStoreIsClearedStillComes)
{
    const std::string png = LargeSheet();
    Files::Write(folder / "large.png", png);
    const Picture expected = Picture::FromPng(png, "large");
    SheetStore store(100 * kSheetBytes, 1);
    for (int delay = 0; delay < 40; ++delay) {
        store.Request("large.png");
        std::jthread waiter([&] { EXPECT_EQ(store.Get("large.png")->pixels, expected.pixels); });
        std::this_thread::sleep_for(std::chrono::microseconds(50 * delay));
        store.Clear();
    }
}

} // namespace
