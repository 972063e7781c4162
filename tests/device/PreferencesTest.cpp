/*
 * Tests the preference store on real files in temporary folders: typed entries, damaged and
 * read-only stores, full disks, failed syncs and killed processes. The store is an SQLite database
 * with a write-ahead log beside it, and many tests reach past the class to that log, to the
 * database or to SQLite's file layer. Calls of Commit in a loop stand for the frames of a game.
 * Where a test must know what a killed game would leave, it copies the folder while the store is
 * still open and opens the copy, so that nothing saved on closing can hide a loss.
 */
#include "device/Preferences.h"

#include <atomic>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "support/FullDisk.h"
#include "support/TempFolder.h"

using namespace std::literals;
using testing::HasSubstr;
using testing::internal::CaptureStderr;
using testing::internal::GetCapturedStderr;

namespace {

// Takes the right to write from a folder and its store, also for root.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const TempFolder& folder) : folder(folder)
    {
        constexpr uid_t kNobody = 65534;
        // The modes are changed before root's rights are given up, since the other user could not
        // change them.
        SetModes(0555, 0444);
        // Root is not held back by permission bits, so it has to act as another user for the
        // folder to be read-only.
        EXPECT_TRUE(!isRoot || seteuid(kNobody) == 0);
    }
    ~ReadOnlyFolder()
    {
        // Only the effective user was changed, so root can be taken back; that must come before
        // the modes can be restored.
        EXPECT_TRUE(!isRoot || seteuid(0) == 0);
        SetModes(0700, 0600);
    }

private:
    void SetModes(mode_t ofFolder, mode_t ofStore)
    {
        chmod(folder.Path().c_str(), ofFolder);
        chmod((folder / "preferences.db").c_str(), ofStore);
    }

    const TempFolder& folder;
    // Set before the constructor's body runs, so it tells who started the test and not the user
    // switched to.
    bool isRoot = geteuid() == 0;
};

// While it lives, the stores opened go through a file layer that counts the syncs that the thread which made it
// waits for.
class SyncCounter {
public:
    SyncCounter()
    {
        real = sqlite3_vfs_find(nullptr);
        // The copy keeps the real layer's other functions, such as those that delete files or look
        // up paths; only opening is replaced.
        counting = *real;
        counting.zName = "counting-syncs";
        // SQLite allocates this many bytes for each open file: the wrapper first, and right behind
        // it the room that the real layer needs.
        counting.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
        counting.xOpen = Open;
        // The 1 makes this the default layer, which is used by a store that names none when it
        // opens.
        sqlite3_vfs_register(&counting, 1);
        current = this;
    }
    SyncCounter(const SyncCounter&) = delete;
    ~SyncCounter()
    {
        // The real layer becomes the default again before the counting one is unregistered.
        sqlite3_vfs_register(real, 1);
        sqlite3_vfs_unregister(&counting);
        current = nullptr;
    }

    int Count() const { return syncs; }

private:
    struct File {
        sqlite3_file base;
        sqlite3_file* inner;
    };

    static sqlite3_file* Inner(sqlite3_file* file) { return reinterpret_cast<File*>(file)->inner; }

    static int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags)
    {
        auto* wrapper = reinterpret_cast<File*>(file);
        wrapper->inner = reinterpret_cast<sqlite3_file*>(wrapper + 1);
        // SQLite closes a file after a failed open only if its method table is set. The wrapper's
        // stays null unless the real layer has set its own.
        wrapper->base.pMethods = nullptr;
        const int result = current->real->xOpen(current->real, name, wrapper->inner, flags, outFlags);
        if (wrapper->inner->pMethods == nullptr)
            return result;
        // One table serves all the files and is filled again at each open. Every call is replaced
        // by one that finds the inner file first, because the real functions expect their own file
        // object and not the wrapper.
        current->methods = *wrapper->inner->pMethods;
        current->methods.xClose = [](sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); };
        current->methods.xRead = [](sqlite3_file* f, void* into, int amount, sqlite3_int64 offset) {
            return Inner(f)->pMethods->xRead(Inner(f), into, amount, offset);
        };
        current->methods.xWrite = [](sqlite3_file* f, const void* from, int amount, sqlite3_int64 offset) {
            return Inner(f)->pMethods->xWrite(Inner(f), from, amount, offset);
        };
        current->methods.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Inner(f)->pMethods->xTruncate(Inner(f), size);
        };
        current->methods.xSync = [](sqlite3_file* f, int flags) {
            // Syncs on other threads are passed on like any other but not counted, as they do not
            // hold up the thread that commits frames.
            if (std::this_thread::get_id() == current->thread)
                ++current->syncs;
            return Inner(f)->pMethods->xSync(Inner(f), flags);
        };
        current->methods.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Inner(f)->pMethods->xFileSize(Inner(f), size);
        };
        current->methods.xLock = [](sqlite3_file* f, int lock) { return Inner(f)->pMethods->xLock(Inner(f), lock); };
        current->methods.xUnlock = [](sqlite3_file* f, int lock) {
            return Inner(f)->pMethods->xUnlock(Inner(f), lock);
        };
        current->methods.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out);
        };
        current->methods.xFileControl = [](sqlite3_file* f, int op, void* argument) {
            return Inner(f)->pMethods->xFileControl(Inner(f), op, argument);
        };
        current->methods.xSectorSize = [](sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); };
        current->methods.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
        };
        // Memory maps and shared memory are left out, which the store does without.
        current->methods.iVersion = 1;
        wrapper->base.pMethods = &current->methods;
        return result;
    }

    // SQLite's callbacks carry no pointer to the counter, so they find it here; only one counter
    // can be in use at a time.
    static inline SyncCounter* current = nullptr;
    sqlite3_vfs* real = nullptr;
    sqlite3_vfs counting{};
    sqlite3_io_methods methods{};
    std::thread::id thread = std::this_thread::get_id();
    std::atomic<int> syncs = 0;
};

// A commit, then a pipe in place of the store's log, which cannot be synced: the next commit's sync waits in opening
// it. The pipe's second name, "pipe", is how a test lets that sync go on.
void PutAPipeInPlaceOfTheLog(const TempFolder& folder, Preferences& prefs)
{
    const std::string log = folder / "preferences.db-wal";
    prefs.SetInt("before", 1);
    prefs.Commit();
    // Gives the sync of the first commit time to end, so that it does not meet the pipe.
    std::this_thread::sleep_for(200ms);
    std::filesystem::remove(log);
    // A failed ASSERT in this helper leaves only the helper; the calling test goes on.
    ASSERT_EQ(mkfifo(log.c_str(), 0600), 0);
    // A hard link leads to the same pipe, so it can still be opened after the log's name is
    // removed or replaced.
    ASSERT_EQ(link(log.c_str(), (folder / "pipe").c_str()), 0);
    prefs.SetInt("during", 2);
    prefs.Commit();
    // Gives the sync of the second commit time to reach the pipe and wait there.
    std::this_thread::sleep_for(200ms);
}

TEST(Preferences, KeepsTypedEntriesAcrossRuns)
{
    const TempFolder folder;
    // A quote and SQL that would break a statement pasted together from text, a zero byte kept by
    // the s suffix, and characters of several bytes.
    const std::string awkward = "'); DROP TABLE preferences;\0中文"s;
    {
        Preferences prefs(folder.Path());
        prefs.SetString(awkward, awkward);
        prefs.SetString("digits", "007");
        prefs.SetString("empty", "");
        prefs.SetInt("number", -7);
        prefs.SetInt("gone", 1);
        prefs.Commit();
        // No Commit follows, so the deletion lasts only if closing the store saves it.
        prefs.DeleteKey("gone");
    }
    {
        Preferences prefs(folder.Path());
        EXPECT_EQ(prefs.GetString(awkward), awkward);
        EXPECT_EQ(prefs.GetString("digits"), "007");
        // Text is not converted: "007" reads as no number and gives the fallback 3, not 7.
        EXPECT_EQ(prefs.GetInt("digits", 3), 3);
        EXPECT_EQ(prefs.GetString("empty", "fallback"), "");
        EXPECT_EQ(prefs.GetInt("number"), -7);
        EXPECT_FALSE(prefs.HasKey("gone"));
        prefs.DeleteAll();
    }
    EXPECT_FALSE(Preferences(folder.Path()).HasKey("number"));
}

// What reads as absent, as an entry of the other type does, is still not lost when it is written over.
TEST(Preferences, KeepsAnEntryOfTheOtherTypeBeforeWritingOverIt)
{
    const TempFolder folder;
    {
        Preferences prefs(folder.Path());
        prefs.SetInt("record", 42);
        prefs.SetString("flag", "yes");
        CaptureStderr();
        prefs.SetString("record", "{}");
        prefs.SetInt("flag", 1);
        // The entry is a number by now, so this write makes no second copy, as the check for
        // flag.unreadable-2 confirms.
        prefs.SetInt("flag", 2);
        EXPECT_THAT(GetCapturedStderr(),
                    HasSubstr("the entry record holds no text and is kept as record.unreadable-1"));
        EXPECT_EQ(prefs.KeepCopy("absent", "why"), "");
    }
    const Preferences prefs(folder.Path());
    EXPECT_EQ(prefs.GetInt("record.unreadable-1"), 42);
    EXPECT_EQ(prefs.GetString("flag.unreadable-1"), "yes");
    EXPECT_EQ(prefs.GetString("record"), "{}");
    EXPECT_EQ(prefs.GetInt("flag"), 2);
    EXPECT_FALSE(prefs.HasKey("flag.unreadable-2"));
}

// A number of the file that is wider than an int reads as absent, and is kept whole before text or a number is
// written over it.
TEST(Preferences, KeepsANumberWiderThanAnIntWhole)
{
    // The low 32 bits are just 5, so a read that cuts the number to an int would give a believable
    // 5 instead of the fallback 3.
    constexpr std::int64_t kWide = (std::int64_t{1} << 40) + 5;
    const TempFolder folder;
    // The temporary creates the store with its table and closes it at the end of the statement,
    // which leaves it free for the direct access below.
    Preferences(folder.Path()).SetInt("other", 1);
    const std::string file = folder / "preferences.db";
    const auto run = [&](const std::string& sql) {
        sqlite3* database = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &database), SQLITE_OK);
        std::int64_t read = 0;
        // Called once for each row of a result. A SELECT that finds no row leaves read at 0, which
        // fails the comparison with kWide.
        const auto keep = [](void* into, int, char** values, char**) {
            *static_cast<std::int64_t*>(into) = std::stoll(values[0]);
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, sql.c_str(), keep, &read, nullptr), SQLITE_OK);
        sqlite3_close(database);
        if (sql.starts_with("SELECT")) {
            EXPECT_EQ(read, kWide);
        }
    };
    for (const std::string key : {"record", "flag"})
        run("INSERT INTO preferences VALUES ('" + key + "', " + std::to_string(kWide) + ")");
    {
        Preferences prefs(folder.Path());
        EXPECT_EQ(prefs.GetInt("record", 3), 3);
        EXPECT_EQ(prefs.GetInt("flag", 3), 3);
        prefs.SetString("record", "{}");
        prefs.SetInt("flag", 1);
    }
    // The type is part of the condition, so a copy that was turned into text is not found.
    for (const std::string key : {"record", "flag"})
        run("SELECT value FROM preferences WHERE key = '" + key + ".unreadable-1' AND typeof(value) = 'integer'");
    EXPECT_EQ(Preferences(folder.Path()).GetInt("flag"), 1);
}

TEST(Preferences, RefusesASecondInstance)
{
    const TempFolder folder;
    const Preferences first(folder.Path());
    EXPECT_THAT([&] { Preferences second(folder.Path()); },
                testing::ThrowsMessage<Error>(HasSubstr("already running")));
}

TEST(Preferences, SetsADamagedStoreAsideEachTime)
{
    const TempFolder folder;
    Preferences(folder.Path()).SetString("key", std::string(20000, 'x'));
    const std::string sound = *Files::Read(folder / "preferences.db");

    int number = 0;
    // The first is no database at all; the second begins as a sound one but lacks its second half.
    for (const std::string& damaged : {std::string(5000, '?'), sound.substr(0, sound.size() / 2)}) {
        Files::Write(folder / "preferences.db", damaged);
        CaptureStderr();
        Preferences(folder.Path()).SetInt("fresh", ++number);
        EXPECT_THAT(GetCapturedStderr(), HasSubstr("set aside"));
        // The number rises to 2 in the second round, so the file set aside in the first is not
        // overwritten.
        EXPECT_EQ(Files::Read(folder / ("preferences.db.damaged-" + std::to_string(number))), damaged);
        EXPECT_EQ(Preferences(folder.Path()).GetInt("fresh"), number);
    }
}

TEST(Preferences, ReportsAFailedWriteOnceAndTriesAgain)
{
    const TempFolder folder;
    Preferences prefs(folder.Path());
    const auto runFrames = [&] {
        for (int frame = 0; frame < 200; ++frame)
            prefs.Commit();
    };
    prefs.SetInt("before", 1);
    prefs.Commit();

    CaptureStderr();
    {
        const FullDisk full;
        prefs.SetInt("during", 2);
        runFrames();
        EXPECT_FALSE(prefs.IsSaving());
    }
    runFrames();
    EXPECT_TRUE(prefs.IsSaving());
    // The pattern must match the whole output: one line for the failure, however many of the 200
    // frames failed, and one for the recovery.
    EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("[^\n]*cannot be saved[^\n]*\n[^\n]*saved again\n"));

    // The copy is made with the store still open, so it shows what the retries wrote and not what
    // closing would add.
    const TempFolder asIfKilled;
    std::filesystem::copy(folder.Path(), asIfKilled.Path());
    const Preferences found(asIfKilled.Path());
    EXPECT_EQ(found.GetInt("before"), 1);
    EXPECT_EQ(found.GetInt("during"), 2);
}

TEST(Preferences, StartsFromAReadOnlyStoreAndSavesOnceItCan)
{
    const TempFolder folder;
    Preferences(folder.Path()).SetInt("old", 1);

    CaptureStderr();
    std::optional<ReadOnlyFolder> readOnly(std::in_place, folder);
    std::optional<Preferences> prefs(std::in_place, folder.Path());
    EXPECT_EQ(prefs->GetInt("old"), 1);
    prefs->SetInt("new", 2);
    EXPECT_FALSE(prefs->Save());
    // Gives the rights back while the same store stays open; the next Save has to succeed without
    // a new start.
    readOnly.reset();
    EXPECT_TRUE(prefs->Save());
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot be saved"));

    // emplace destroys the old store before it makes the new one, so the two do not meet as a
    // second instance.
    prefs.emplace(folder.Path());
    EXPECT_EQ(prefs->GetInt("old") + prefs->GetInt("new"), 3);
}

// A frame that commits waits for no sync of the disk, in a new store as in one of an earlier run.
TEST(Preferences, CommitsWithoutWaitingForTheDisk)
{
    const TempFolder folder;
    const SyncCounter syncs;
    for (const int run : {1, 2}) {
        {
            Preferences prefs(folder.Path());
            // Opening may sync on this thread; those syncs are set apart, and the 200 frames must
            // add none.
            const int syncsOfOpening = syncs.Count();
            for (int frame = 1; frame <= 200; ++frame) {
                // The second run ends at 400 where the first ended at 200, so a value left over
                // from the first cannot pass for it.
                prefs.SetInt("frame", run * frame);
                prefs.SetString("record", std::string(5000, static_cast<char>('a' + frame % 26)));
                prefs.Commit();
            }
            EXPECT_EQ(syncs.Count(), syncsOfOpening);
            EXPECT_TRUE(prefs.IsSaving());
        }
        EXPECT_EQ(Preferences(folder.Path()).GetInt("frame"), run * 200);
    }
}

// A log that could not be made durable is reported on a later frame, and all that it held is written again.
TEST(Preferences, ReportsAFailedSyncAndWritesItsCommitsAgain)
{
    const TempFolder folder;
    const std::string log = folder / "preferences.db-wal";
    Preferences prefs(folder.Path());
    prefs.SetInt("before", 1);
    prefs.Commit();

    CaptureStderr();
    std::filesystem::remove(log); // Its commits are lost with it, as with a sync that fails.
    prefs.SetInt("during", 2);
    prefs.Commit();
    // Allows about 10 s for the failure to show, and stops at the first frame that reports it.
    for (int frame = 0; frame < 10000 && prefs.IsSaving(); ++frame) {
        std::this_thread::sleep_for(1ms);
        prefs.Commit();
    }
    EXPECT_FALSE(prefs.IsSaving());
    // The frames after the report try again; 200 of them must be enough to bring saving back.
    for (int frame = 0; frame < 200 && !prefs.IsSaving(); ++frame)
        prefs.Commit();
    EXPECT_TRUE(prefs.IsSaving());
    EXPECT_THAT(GetCapturedStderr(),
                testing::MatchesRegex("[^\n]*cannot be saved for now: [^\n]*-wal: No such file[^\n]*\n"
                                      "[^\n]*saved again\n"));

    const TempFolder asIfKilled;
    std::filesystem::copy(folder.Path(), asIfKilled.Path());
    const Preferences found(asIfKilled.Path());
    EXPECT_EQ(found.GetInt("before"), 1);
    EXPECT_EQ(found.GetInt("during"), 2);
}

// A failed sync is reported though the one after it succeeds: what failed to reach the disk may be gone from memory
// too. The first sync meets a pipe in place of the log, which cannot be synced; the second, a good file.
TEST(Preferences, ReportsAFailedSyncThatALaterOneFollows)
{
    const TempFolder folder;
    const std::string log = folder / "preferences.db-wal";
    Preferences prefs(folder.Path());
    CaptureStderr();
    PutAPipeInPlaceOfTheLog(folder, prefs);
    // This commit is made while the first sync still waits at the pipe, so its own sync comes
    // after that one.
    prefs.SetInt("after", 3);
    prefs.Commit();
    std::ofstream(folder / "good").close();
    // The rename puts a regular file under the log's name in one step, for the second sync to
    // find. The waiting one still holds the pipe.
    std::filesystem::rename(folder / "good", log);
    // Opening the writing end lets the waiting sync go on. With O_NONBLOCK this fails if nobody is
    // opening the pipe to read, so the check below proves that the sync was waiting.
    const int pipe = open((folder / "pipe").c_str(), O_WRONLY | O_NONBLOCK);
    ASSERT_GE(pipe, 0);
    std::filesystem::remove(folder / "pipe");
    for (int frame = 0; frame < 2000 && prefs.IsSaving(); ++frame) {
        std::this_thread::sleep_for(1ms);
        prefs.Commit();
    }
    close(pipe);
    EXPECT_FALSE(prefs.IsSaving());
    for (int frame = 0; frame < 200 && !prefs.IsSaving(); ++frame)
        prefs.Commit();
    EXPECT_TRUE(prefs.IsSaving());
    EXPECT_THAT(GetCapturedStderr(), HasSubstr("cannot be saved for now"));

    const TempFolder asIfKilled;
    std::filesystem::copy(folder.Path(), asIfKilled.Path());
    const Preferences found(asIfKilled.Path());
    // 1 + 2 + 3: all three commits are there, including the one whose sync failed.
    EXPECT_EQ(found.GetInt("before") + found.GetInt("during") + found.GetInt("after"), 6);
}

// A sync that fails while a save fails for another reason is not lost with the store's closing: all is written again.
TEST(Preferences, WritesAllAgainWhenASyncFailsDuringAFailedSave)
{
    const TempFolder folder;
    const std::string log = folder / "preferences.db-wal";
    Preferences prefs(folder.Path());
    CaptureStderr();
    PutAPipeInPlaceOfTheLog(folder, prefs);
    // A second thread frees the sync after 200 ms, so the test cannot lock up if the main thread
    // is by then waiting for it.
    std::jthread release([&] {
        std::this_thread::sleep_for(200ms);
        std::filesystem::remove(log);
        // Opening the pipe for writing releases the sync that waits to read; the end is not needed
        // after that and is closed at once.
        close(open((folder / "pipe").c_str(), O_WRONLY | O_NONBLOCK));
        std::filesystem::remove(folder / "pipe");
    });
    {
        const FullDisk full;
        prefs.SetString("after", std::string(5000, 'a'));
        prefs.Commit();
        EXPECT_FALSE(prefs.IsSaving());
    }
    // The thread must be done with the log and the pipe before the frames below write the store
    // again.
    release.join();
    for (int frame = 0; frame < 200 && !prefs.IsSaving(); ++frame)
        prefs.Commit();
    EXPECT_TRUE(prefs.IsSaving());
    // Ends the capture; what was printed does not matter here.
    GetCapturedStderr();

    const TempFolder asIfKilled;
    std::filesystem::copy(folder.Path(), asIfKilled.Path());
    const Preferences found(asIfKilled.Path());
    EXPECT_EQ(found.GetInt("before") + found.GetInt("during"), 3);
    EXPECT_EQ(found.GetString("after").size(), 5000U);
}

// The last commits, made as the game quits, have no later frame to report that their sync failed: closing does.
TEST(Preferences, ReportsAFailedSyncOfTheLastCommitsAsItCloses)
{
    const TempFolder folder;
    std::optional<Preferences> prefs(std::in_place, folder.Path());
    CaptureStderr();
    PutAPipeInPlaceOfTheLog(folder, *prefs);
    std::jthread release([&] {
        std::this_thread::sleep_for(200ms);
        std::filesystem::remove(folder / "preferences.db-wal");
        close(open((folder / "pipe").c_str(), O_WRONLY | O_NONBLOCK));
        std::filesystem::remove(folder / "pipe");
    });
    prefs->SetInt("last", 3);
    // Closes the store while the sync may still be waiting at the pipe, which is why the release
    // comes from another thread.
    prefs.reset();
    release.join();
    EXPECT_THAT(GetCapturedStderr(), testing::MatchesRegex("[^\n]*may not have been saved: [^\n]*-wal: [^\n]*\n"));
}

// A game killed on a full disk still starts from its store, log and all.
TEST(Preferences, OpensAKilledStoreOnAFullDisk)
{
    const TempFolder folder;
    const TempFolder asIfKilled;
    {
        Preferences prefs(folder.Path());
        prefs.SetInt("kept", 7);
        prefs.Commit();
        std::filesystem::copy(folder.Path(), asIfKilled.Path());
    }
    // Makes sure that the copy has a log with content, so that opening it has to deal with more
    // than the main file.
    ASSERT_GT(std::filesystem::file_size(asIfKilled / "preferences.db-wal"), 0U);
    const FullDisk full;
    CaptureStderr();
    // The error is caught here so that the capture of stderr is ended even if the store does not
    // open.
    try {
        const Preferences found(asIfKilled.Path());
        EXPECT_EQ(found.GetInt("kept"), 7);
    } catch (const Error& error) {
        ADD_FAILURE() << error.what();
    }
    GetCapturedStderr();
}

TEST(Preferences, HoldsAWholeRecentFrameWhenKilled)
{
    const TempFolder folder;
    // Frames next to each other get different letters, so a record that belongs to the frame
    // before or after is noticed.
    const auto recordOf = [](int frame) { return std::string(20000, static_cast<char>('a' + frame % 26)); };
    // Shared memory, because after a fork the parent would not see the child's writes to ordinary
    // memory.
    void* shared = mmap(nullptr, sizeof(int), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    auto& committedFrame = *new (shared) std::atomic<int>(0);

    for (int round = 0; round < 12; ++round) {
        const int frameBefore = committedFrame;
        const pid_t game = fork();
        if (game == 0) {
            Preferences prefs(folder.Path());
            // The child goes on from the frame it finds in the store and leaves this loop only by
            // being killed, so no destructor tidies up.
            for (int frame = prefs.GetInt("frame") + 1;; ++frame) {
                prefs.SetInt("frame", frame);
                prefs.SetString("record", recordOf(frame));
                prefs.Commit();
                // Set only after Commit has returned, so it does not run ahead of the store.
                committedFrame = frame;
            }
        }
        // Waits for the first commit of this round. waitpid gives 0 while the child runs, so a
        // child that has died ends the wait too.
        while (committedFrame == frameBefore && waitpid(game, nullptr, WNOHANG) == 0)
            std::this_thread::sleep_for(100us);
        // From 0 to 11 times 730 microseconds, about 8 ms, so that the kills fall at different
        // points of a frame.
        std::this_thread::sleep_for(round * 730us);
        kill(game, SIGKILL);
        // Waits until the child is gone, so that its hold on the store has ended before the store
        // is opened here.
        waitpid(game, nullptr, 0);

        const Preferences prefs(folder.Path());
        const int frame = prefs.GetInt("frame");
        // The kill may fall between Commit and the update of committedFrame: with 41 noted, the
        // store may hold 41 or 42.
        ASSERT_THAT(frame, testing::AnyOf(committedFrame.load(), committedFrame + 1));
        // Number and record must come from the same frame. A plain comparison keeps 20000
        // characters out of a failure message.
        ASSERT_TRUE(prefs.GetString("record") == recordOf(frame));
    }
    munmap(shared, sizeof(int));
}

} // namespace
