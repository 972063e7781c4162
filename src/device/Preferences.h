#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>

// The local key-value store. Reads and writes work on memory; Commit puts the changes on disk, all or none, so
// a game that is killed finds the state of its last commit. A commit does not wait for the disk: a thread of the
// store syncs it right after, so a power loss may lose the last moments' commits but leaves the store sound.
class Preferences {
public:
    // Opens the store of `folder` and keeps other instances of the game out of it. A damaged store is set aside.
    // Throws an Error when the folder is in use or its store cannot be read.
    explicit Preferences(const std::string& folder);
    // Saves, and waits for the disk: a failure to sync the last commits is reported on standard error.
    ~Preferences();

    // An entry of the other type, or a number beyond an int, reads as absent, and is kept aside with KeepCopy before it
    // is written over.
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    void SetString(std::string_view key, std::string_view value);
    void SetInt(std::string_view key, int value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Copies the entry as it is, of either type, to "<key>.<why>-N" with the first N that is free, and answers that
    // key; empty when there is no entry.
    std::string KeepCopy(std::string_view key, std::string_view why);

    // Writes now. A failure, also one of syncing an earlier commit, is reported on standard error, answers false and
    // leaves the changes pending.
    bool Save();
    // Save for every frame: after a failure it tries again only now and then.
    void Commit();
    // False from a failed write until one succeeds.
    bool IsSaving() const { return !isFailing; }

private:
    // Numbers are kept as wide as the file holds them, so that a copy of one is whole.
    using Value = std::variant<std::int64_t, std::string>;
    class FolderLock;
    class LogSync;
    class Database;

    void Set(std::string_view key, Value value);
    void Load();
    void WriteChanges();
    void SetAside();

    std::string path;
    std::unique_ptr<FolderLock> lock;
    std::unique_ptr<Database> database;
    std::map<std::string, Value, std::less<>> entries;
    std::set<std::string, std::less<>> changedKeys;
    bool isFailing = false;
    int commitsUntilRetry = 0;
};
