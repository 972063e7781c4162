#include "device/Preferences.h"

#include <cerrno>
#include <condition_variable>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <fmt/core.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/Error.h"
#include "engine/core/Log.h"

namespace {

constexpr int kCommitsBetweenRetries = 60;
// Pages that the write-ahead log holds before a commit folds it into the main file, which waits for the disk.
constexpr int kPagesBeforeCheckpoint = 4096;

struct DatabaseError : std::runtime_error {
    DatabaseError(int code, const std::string& message) : std::runtime_error(message), code(code) {}
    bool MeansDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB; }

    int code;
};

// Commits that may not have reached the disk.
struct NotDurable : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A URI that opens the file without making or locking anything beside it.
std::string ImmutableUri(const std::string& path)
{
    std::string uri = "file:";
    for (unsigned char byte : path)
        uri += fmt::format("%{:02x}", byte);
    return uri + "?immutable=1";
}

// Whether the getters read the entry as it is: text, or a number within an int.
bool IsReadable(const std::variant<std::int64_t, std::string>& value)
{
    const std::int64_t* number = std::get_if<std::int64_t>(&value);
    return number == nullptr || std::in_range<int>(*number);
}

} // namespace

// The folder itself is locked, which needs no right to write and ends with the process however that ends.
class Preferences::FolderLock {
public:
    explicit FolderLock(const std::string& folder)
        : descriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC))
    {
        if (descriptor < 0)
            throw Error(fmt::format("{}: {}", folder, std::strerror(errno)));
        if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
            close(descriptor);
            throw Error(fmt::format("{}: the game is already running with this data folder", folder));
        }
    }
    FolderLock(const FolderLock&) = delete;
    ~FolderLock() { close(descriptor); }

private:
    int descriptor;
};

// Makes the write-ahead log durable on a thread of its own, so that a commit never waits for the disk. A commit is
// in the log, and so survives the end of the process, when it returns; it survives a power loss from the next
// sync on, which follows it at once and covers all the commits made meanwhile.
class Preferences::LogSync {
public:
    explicit LogSync(const std::string& path) : logPath(path + "-wal"), thread([this] { Run(); }) {}
    LogSync(const LogSync&) = delete;
    // Syncs what was committed before it returns.
    ~LogSync() { Finish(); }

    // Syncs what was committed and stops; answers why a sync failed, as Failure does.
    std::string Finish()
    {
        {
            const std::lock_guard hold(mutex);
            isStopping = true;
        }
        wake.notify_one();
        if (thread.joinable())
            thread.join();
        return Failure();
    }

    // Asks for a sync of what has been committed, without waiting for it.
    void Request()
    {
        {
            const std::lock_guard hold(mutex);
            isRequested = true;
        }
        wake.notify_one();
    }

    // Why a sync failed; empty while none has. A later sync that succeeds does not clear it, since the writes that
    // failed may be dropped from memory all the same.
    std::string Failure() const
    {
        const std::lock_guard hold(mutex);
        return failure;
    }

private:
    void Run()
    {
        std::unique_lock hold(mutex);
        for (;;) {
            wake.wait(hold, [this] { return isRequested || isStopping; });
            if (!isRequested)
                return;
            isRequested = false;
            hold.unlock();
            std::string failed = Sync();
            hold.lock();
            if (failure.empty())
                failure = std::move(failed);
        }
    }

    // The log's name in the folder is synced where the store writes its header, as it opens.
    std::string Sync()
    {
        const int log = open(logPath.c_str(), O_RDONLY | O_CLOEXEC);
        if (log < 0)
            return fmt::format("{}: {}", logPath, std::strerror(errno));
        const bool isSynced = fdatasync(log) == 0;
        const int error = errno;
        close(log);
        return isSynced ? "" : fmt::format("{}: {}", logPath, std::strerror(error));
    }

    const std::string logPath;
    mutable std::mutex mutex;
    std::condition_variable wake;
    bool isRequested = false;
    bool isStopping = false;
    std::string failure;
    std::jthread thread;
};

class Preferences::Database {
public:
    Database(const std::string& name, int flags)
    {
        sqlite3* opened = nullptr;
        const int result = sqlite3_open_v2(name.c_str(), &opened, flags, nullptr);
        connection.reset(opened);
        Check(result);
        // Closing leaves the files as they are, so that those of a damaged store are set aside untouched.
        sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }

    static std::unique_ptr<Database> OpenForWriting(const std::string& path)
    {
        auto database = std::make_unique<Database>(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        // A commit writes the log and leaves syncing it to `logSync`; the store waits for the disk only where it
        // folds the log into the main file, which keeps the two consistent whenever the power goes.
        database->Run(
            fmt::format("PRAGMA locking_mode = EXCLUSIVE; PRAGMA journal_mode = WAL;"
                        "PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = {};"
                        "CREATE TABLE IF NOT EXISTS preferences (key TEXT PRIMARY KEY NOT NULL, value NOT NULL)",
                        kPagesBeforeCheckpoint)
                .c_str());
        // The first commit into an empty log writes its header and waits for the disk, so opening makes it.
        const Statement version = database->Prepare("PRAGMA user_version");
        database->Step(version);
        // On a full or read-only disk the store is still read; the first save then tells why it cannot write.
        try {
            database->Run(fmt::format("PRAGMA user_version = {}", sqlite3_column_int(version.get(), 0)).c_str());
        } catch (const DatabaseError& error) {
            if (error.MeansDamage())
                throw;
        }
        database->logSync = std::make_unique<LogSync>(path);
        return database;
    }

    // Syncs the log of the commits so far on the store's own thread.
    void MakeDurable() { logSync->Request(); }
    // Throws when a sync of the log failed.
    void CheckDurable() const
    {
        if (std::string failure = logSync->Failure(); !failure.empty())
            throw NotDurable(failure);
    }
    // Ends the syncing before the store is closed, and answers why a sync failed; empty when none has.
    std::string FinishSync() { return logSync ? logSync->Finish() : ""; }

    // Folds the write-ahead log into the main file at closing, which leaves one file to copy or back up.
    void TidyOnClose() { sqlite3_db_config(connection.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr); }

    void Run(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

    std::map<std::string, Value, std::less<>> ReadAll()
    {
        const Statement check = Prepare("PRAGMA quick_check(1)");
        if (!Step(check) || ColumnText(check, 0) != "ok")
            throw DatabaseError(SQLITE_CORRUPT, "its integrity check fails");

        std::map<std::string, Value, std::less<>> entries;
        const Statement rows = Prepare("SELECT key, value FROM preferences");
        while (Step(rows)) {
            const bool isInt = sqlite3_column_type(rows.get(), 1) == SQLITE_INTEGER;
            entries[ColumnText(rows, 0)] = isInt ? Value(sqlite3_column_int64(rows.get(), 1)) : ColumnText(rows, 1);
        }
        return entries;
    }

    void Put(const std::string& key, const Value& value)
    {
        const Statement put = Prepare("INSERT OR REPLACE INTO preferences VALUES (?, ?)");
        BindText(put, 1, key);
        if (const std::int64_t* number = std::get_if<std::int64_t>(&value))
            Check(sqlite3_bind_int64(put.get(), 2, *number));
        else
            BindText(put, 2, std::get<std::string>(value));
        Step(put);
    }

    void Erase(const std::string& key)
    {
        const Statement erase = Prepare("DELETE FROM preferences WHERE key = ?");
        BindText(erase, 1, key);
        Step(erase);
    }

private:
    using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

    void Check(int result) const
    {
        if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
            throw DatabaseError(result, sqlite3_errmsg(connection.get()));
    }

    Statement Prepare(const char* sql)
    {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
        return {statement, sqlite3_finalize};
    }

    bool Step(const Statement& statement)
    {
        const int result = sqlite3_step(statement.get());
        Check(result);
        return result == SQLITE_ROW;
    }

    void BindText(const Statement& statement, int index, const std::string& text)
    {
        Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    static std::string ColumnText(const Statement& statement, int column)
    {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement.get(), column));
        return bytes ? std::string(bytes, sqlite3_column_bytes(statement.get(), column)) : std::string();
    }

    std::unique_ptr<sqlite3, decltype(&sqlite3_close)> connection{nullptr, sqlite3_close};
    // Ends, with a last sync, before the connection closes.
    std::unique_ptr<LogSync> logSync;
};

Preferences::Preferences(const std::string& folder)
    : path(std::filesystem::absolute(folder) / "preferences.db"), lock(std::make_unique<FolderLock>(folder))
{
    try {
        Load();
    } catch (const DatabaseError& error) {
        // Starting empty over a store that is only out of reach would overwrite it later.
        if (!error.MeansDamage())
            throw Error(fmt::format("{}: cannot be read: {}", path, error.what()));
        SetAside();
    }
    // A new store is made now rather than in a frame that saves. Where that fails, the first save tells why.
    try {
        if (!database)
            database = Database::OpenForWriting(path);
    } catch (const DatabaseError&) {
        database.reset();
    }
}

// No later frame reports a failure to sync the last commits, so closing waits for their sync and reports it.
Preferences::~Preferences()
{
    if (!Save() || !database)
        return;
    if (const std::string failure = database->FinishSync(); !failure.empty())
        Log::Notice(fmt::format("{}: the last progress may not have been saved: {}", path, failure));
    database->TidyOnClose();
}

void Preferences::Load()
{
    if (!std::filesystem::exists(path))
        return;
    try {
        database = Database::OpenForWriting(path);
        entries = database->ReadAll();
    } catch (const DatabaseError& error) {
        database.reset();
        // On a full or read-only disk the main file can still be read, and is complete when no log lies beside it.
        std::error_code absent;
        const bool hasLog = std::filesystem::file_size(path + "-wal", absent) > 0 && !absent;
        if (error.MeansDamage() || hasLog)
            throw;
        entries = Database(ImmutableUri(path), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI).ReadAll();
    }
}

void Preferences::SetAside()
{
    database.reset();
    std::string aside;
    for (int number = 1; aside.empty() || std::filesystem::exists(aside); ++number)
        aside = fmt::format("{}.damaged-{}", path, number);
    for (const char* suffix : {"-wal", ""}) {
        if (std::filesystem::exists(path + suffix))
            std::filesystem::rename(path + suffix, aside + suffix);
    }
    Log::Notice(fmt::format("{}: is damaged and was set aside as {}", path, aside));

    for (const auto& [key, value] : entries)
        changedKeys.insert(key);
}

std::string Preferences::GetString(std::string_view key, std::string_view fallback) const
{
    const auto found = entries.find(key);
    const auto* text = found == entries.end() ? nullptr : std::get_if<std::string>(&found->second);
    return text ? *text : std::string(fallback);
}

int Preferences::GetInt(std::string_view key, int fallback) const
{
    const auto found = entries.find(key);
    const std::int64_t* number = found == entries.end() ? nullptr : std::get_if<std::int64_t>(&found->second);
    return number && std::in_range<int>(*number) ? static_cast<int>(*number) : fallback;
}

void Preferences::SetString(std::string_view key, std::string_view value)
{
    Set(key, std::string(value));
}

void Preferences::SetInt(std::string_view key, int value)
{
    Set(key, std::int64_t{value});
}

void Preferences::Set(std::string_view key, Value value)
{
    const auto found = entries.find(key);
    if (found != entries.end() && found->second == value)
        return;
    if (found != entries.end() && found->second.index() != value.index())
        Log::Notice(fmt::format("{}: the entry {} holds no {} and is kept as {}", path, key,
                                value.index() == 0 ? "number" : "text", KeepCopy(key, "unreadable")));
    else if (found != entries.end() && !IsReadable(found->second))
        Log::Notice(fmt::format("{}: the entry {} holds a number beyond an int and is kept as {}", path, key,
                                KeepCopy(key, "unreadable")));
    entries.insert_or_assign(std::string(key), std::move(value));
    changedKeys.emplace(key);
}

bool Preferences::HasKey(std::string_view key) const
{
    return entries.contains(key);
}

void Preferences::DeleteKey(std::string_view key)
{
    if (entries.erase(std::string(key)) > 0)
        changedKeys.emplace(key);
}

std::string Preferences::KeepCopy(std::string_view key, std::string_view why)
{
    const auto found = entries.find(key);
    if (found == entries.end())
        return "";
    std::string copy;
    for (int number = 1; copy.empty() || entries.contains(copy); ++number)
        copy = fmt::format("{}.{}-{}", key, why, number);
    Value value = found->second;
    entries.insert_or_assign(copy, std::move(value));
    changedKeys.insert(copy);
    return copy;
}

void Preferences::DeleteAll()
{
    for (const auto& [key, value] : entries)
        changedKeys.insert(key);
    entries.clear();
}

void Preferences::WriteChanges()
{
    if (!database)
        database = Database::OpenForWriting(path);
    database->Run("BEGIN IMMEDIATE");
    for (const std::string& key : changedKeys) {
        if (const auto found = entries.find(key); found != entries.end())
            database->Put(key, found->second);
        else
            database->Erase(key);
    }
    database->Run("COMMIT");
    database->MakeDurable();
    changedKeys.clear();
}

bool Preferences::Save()
{
    if (changedKeys.empty() && !isFailing && !database)
        return true;
    try {
        try {
            if (database)
                database->CheckDurable();
            if (changedKeys.empty() && !isFailing)
                return true;
            WriteChanges();
        } catch (const DatabaseError& error) {
            if (!error.MeansDamage())
                throw;
            SetAside();
            WriteChanges();
        }
    } catch (const std::exception& error) {
        // What a log that could not be synced held may be lost, so all of it is written again. A sync may also have
        // failed while this save ran.
        const bool isSyncFailed = dynamic_cast<const NotDurable*>(&error) != nullptr;
        if ((database && !database->FinishSync().empty()) || isSyncFailed) {
            for (const auto& [key, value] : entries)
                changedKeys.insert(key);
        }
        database.reset(); // Rolls back.
        if (!isFailing)
            Log::Notice(fmt::format("{}: progress cannot be saved for now: {}", path, error.what()));
        isFailing = true;
        commitsUntilRetry = kCommitsBetweenRetries;
        return false;
    }

    if (isFailing)
        Log::Notice(fmt::format("{}: progress is being saved again", path));
    isFailing = false;
    return true;
}

void Preferences::Commit()
{
    if (!isFailing || --commitsUntilRetry <= 0)
        Save();
}
