#pragma once

#include "engine/render/Picture.h"

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// Decodes baked sheets on threads of its own, so that the sheets that a picture needs are decoded side by side, and the
// bands of a large one too, and keeps the latest that it decoded up to a number of bytes, so that a sheet that is
// loaded again soon, on a new page or after its page was dropped, is not decoded again. Of the sheets too large to
// keep, which are loaded one at a time onto textures of their own, it decodes one ahead at a time: the next waits until
// the last is gone, so that they are not all held decoded at once beside the textures that they are loaded into; or,
// should nobody take the last, for a while. They come after the other sheets asked for, which a picture may wait for.
class SheetStore {
public:
    // A large sheet waits no longer than this for the last to go: some pictures apart, as those ahead are loaded one a
    // picture. The last may have been asked for and then not drawn.
    static constexpr std::chrono::milliseconds kLongestLargeSheetWait{250};

    // It keeps up to so many bytes; sheets larger than a quarter of that are handed over and not kept.
    explicit SheetStore(std::size_t mostKeptBytes, int threadCount = DefaultThreadCount(),
                        std::chrono::milliseconds longestLargeSheetWait = kLongestLargeSheetWait);
    ~SheetStore();
    SheetStore(const SheetStore&) = delete;
    SheetStore& operator=(const SheetStore&) = delete;

    static int DefaultThreadCount();

    // Starts decoding the file of the data folder unless it is kept or already under way. It is kept until it is
    // taken, or released. A picture asks so for what it is about to take: one asked for ahead is started at once.
    void Request(const std::string& file);
    // The same for a screen yet to be shown: a sheet too large to keep takes its turn, as above.
    void RequestAhead(const std::string& file);
    // What was asked for and not taken may be dropped from now on, before any other kept sheet.
    void Release(const std::string& file);
    // Waits for it, decoding it on this thread if it was not asked for, and taking its bands while they last; a large
    // sheet that waits for the last to go is decoded at once. Throws what decoding threw.
    std::shared_ptr<const Picture> Get(const std::string& file);
    // Forgets what is kept and what was asked for; what is under way is let finish.
    void Clear();
    // Keeps no more than that, nor more than the most, from now on.
    void SetKeptBytes(std::size_t bytes);

    std::size_t KeptBytes() const;
    bool IsKept(const std::string& file) const;
    // Whether what was asked for is still being decoded, or waits to be.
    bool IsUnderWay(const std::string& file) const;

private:
    struct Entry {
        std::shared_ptr<const Picture> picture;
        std::exception_ptr failure;
        bool isDone = false;
        bool isStarted = false;
        // Of the last use, for dropping the stalest first.
        std::uint64_t lastUse = 0;
        // While its bands are decoded: the file, and the picture that they fill.
        std::string path;
        std::string bytes;
        std::optional<BandedPng> banded;
        std::shared_ptr<Picture> filling;
        int nextBand = 0;
        int bandsLeft = 0;
        bool isDamaged = false;
        // Asked for ahead and by nothing else yet.
        bool isAhead = false;
        // Since when a large one waits for the last to go.
        std::chrono::steady_clock::time_point waitingSince;
    };

    void Ask(const std::string& file, bool isAhead);
    // With the lock held: one that waits for the last large sheet to go is started.
    void StartIfWaiting(const std::shared_ptr<Entry>& entry);
    void Work();
    // With the lock held: reads the file without it; a sheet of several bands is left to whoever takes them, and any
    // other is decoded and handed to whoever waits for the entry. A large one asked for ahead only, and not yet waited
    // for, waits while the last large one is still held.
    void Start(const std::shared_ptr<Entry>& entry, const std::string& path, std::unique_lock<std::mutex>& lock);
    // With the lock held: its bands are left to whoever takes them.
    void Band(const std::shared_ptr<Entry>& entry);
    bool IsTooLargeToKeep(const Picture& picture) const;
    bool MayStartWaiting() const;
    // With the lock held, when a band of it is left: decodes that band without it, and the sheet is done with the last.
    void DecodeBand(const std::shared_ptr<Entry>& entry, std::unique_lock<std::mutex>& lock);
    void Finish(Entry& entry, std::shared_ptr<const Picture> picture, std::exception_ptr failure);
    static bool HasBandsLeft(const Entry& entry);
    // With the lock held, from the thread that asks: the path is taken there, where the data folder may change.
    void Enqueue(const std::string& file);
    void DropStalest();
    static std::size_t BytesOf(const Picture& picture);

    const std::size_t mostKeptBytes;
    const std::chrono::milliseconds longestLargeSheetWait;
    std::size_t keptBytes;
    mutable std::mutex mutex;
    std::condition_variable wanted;
    std::condition_variable done;
    std::map<std::string, std::shared_ptr<Entry>> entries;
    // The files' names and their paths.
    std::deque<std::pair<std::string, std::string>> queue;
    // The sheets with bands that no thread has begun, the earliest first.
    std::deque<std::shared_ptr<Entry>> banding;
    // The large sheets read and waiting for the last large one to be gone, the earliest first; and that one, while
    // anyone holds it.
    std::deque<std::shared_ptr<Entry>> waiting;
    std::weak_ptr<const Picture> lastLarge;
    std::uint64_t uses = 0;
    bool isStopping = false;
    std::vector<std::jthread> threads;
};
