#include "engine/render/gl/SheetStore.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"

#include <algorithm>
#include <chrono>

namespace {

// How often the threads look whether the last large sheet is gone while another waits for that: whoever held it lets
// it go without a word to the store.
constexpr std::chrono::milliseconds kLargeSheetLook{1};

} // namespace

SheetStore::SheetStore(std::size_t mostKeptBytes, int threadCount, std::chrono::milliseconds longestLargeSheetWait)
    : mostKeptBytes(mostKeptBytes), longestLargeSheetWait(longestLargeSheetWait), keptBytes(mostKeptBytes)
{
    for (int i = 0; i < threadCount; ++i)
        threads.emplace_back([this] { Work(); });
}

SheetStore::~SheetStore()
{
    {
        const std::lock_guard lock(mutex);
        isStopping = true;
    }
    wanted.notify_all();
    threads.clear();
}

// A few, beside the main thread and the driver's own.
int SheetStore::DefaultThreadCount()
{
    constexpr int kMostThreads = 4;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, kMostThreads);
}

void SheetStore::Request(const std::string& file)
{
    Ask(file, false);
}

void SheetStore::RequestAhead(const std::string& file)
{
    Ask(file, true);
}

void SheetStore::Ask(const std::string& file, bool isAhead)
{
    {
        const std::lock_guard lock(mutex);
        std::shared_ptr<Entry>& entry = entries[file];
        if (entry) {
            if (!isAhead) {
                entry->isAhead = false;
                StartIfWaiting(entry);
            }
            return;
        }
        entry = std::make_shared<Entry>();
        entry->isAhead = isAhead;
        Enqueue(file);
    }
    wanted.notify_one();
}

void SheetStore::StartIfWaiting(const std::shared_ptr<Entry>& entry)
{
    if (const auto found = std::ranges::find(waiting, entry); found != waiting.end()) {
        waiting.erase(found);
        Band(entry);
    }
}

std::shared_ptr<const Picture> SheetStore::Get(const std::string& file)
{
    std::unique_lock lock(mutex);
    std::shared_ptr<Entry>& found = entries[file];
    if (!found)
        found = std::make_shared<Entry>();
    const std::shared_ptr<Entry> entry = found;
    entry->lastUse = ++uses;
    entry->isAhead = false;
    if (!entry->isStarted) {
        // Sooner here than behind the others in the queue.
        std::erase_if(queue, [&](const auto& queued) { return queued.first == file; });
        Start(entry, Resources::Folder() + "/" + file, lock);
    } else
        StartIfWaiting(entry);
    while (!entry->isDone) {
        if (HasBandsLeft(*entry))
            DecodeBand(entry, lock);
        else
            done.wait(lock);
    }
    const std::shared_ptr<const Picture> picture = entry->picture;
    const std::exception_ptr failure = entry->failure;
    if (const auto kept = entries.find(file); kept != entries.end() && kept->second == entry) {
        if (failure || IsTooLargeToKeep(*picture))
            entries.erase(kept);
    }
    DropStalest();
    if (failure)
        std::rethrow_exception(failure);
    return picture;
}

void SheetStore::Clear()
{
    const std::lock_guard lock(mutex);
    queue.clear();
    waiting.clear();
    entries.clear();
}

void SheetStore::SetKeptBytes(std::size_t bytes)
{
    const std::lock_guard lock(mutex);
    keptBytes = std::min(bytes, mostKeptBytes);
    DropStalest();
}

std::size_t SheetStore::KeptBytes() const
{
    const std::lock_guard lock(mutex);
    std::size_t bytes = 0;
    for (const auto& [file, entry] : entries) {
        if (entry->picture)
            bytes += BytesOf(*entry->picture);
    }
    return bytes;
}

bool SheetStore::IsKept(const std::string& file) const
{
    const std::lock_guard lock(mutex);
    const auto found = entries.find(file);
    return found != entries.end() && found->second->picture != nullptr;
}

void SheetStore::Release(const std::string& file)
{
    const std::lock_guard lock(mutex);
    if (const auto found = entries.find(file); found != entries.end() && found->second->lastUse == 0) {
        found->second->lastUse = 1;
        DropStalest();
    }
}

bool SheetStore::IsUnderWay(const std::string& file) const
{
    const std::lock_guard lock(mutex);
    const auto found = entries.find(file);
    return found != entries.end() && !found->second->isDone;
}

void SheetStore::Enqueue(const std::string& file)
{
    queue.emplace_back(file, Resources::Folder() + "/" + file);
}

void SheetStore::Work()
{
    std::unique_lock lock(mutex);
    const auto isWanted = [&] { return isStopping || !queue.empty() || !banding.empty() || MayStartWaiting(); };
    for (;;) {
        if (waiting.empty())
            wanted.wait(lock, isWanted);
        else if (!wanted.wait_for(lock, kLargeSheetLook, isWanted))
            continue;
        if (isStopping)
            return;
        // A sheet begun is finished first, since a picture may be waiting for it.
        if (!banding.empty()) {
            // Held here, since the queue lets go of it once its last band is taken.
            const std::shared_ptr<Entry> entry = banding.front();
            DecodeBand(entry, lock);
            continue;
        }
        // What else was asked for comes before the large sheets that wait, which nobody is waiting for yet.
        if (queue.empty()) {
            const std::shared_ptr<Entry> entry = waiting.front();
            waiting.pop_front();
            Band(entry);
            continue;
        }
        const auto [file, path] = queue.front();
        queue.pop_front();
        // Held here, since the store may forget it while the file is read.
        const std::shared_ptr<Entry> entry = entries.at(file);
        Start(entry, path, lock);
    }
}

void SheetStore::Start(const std::shared_ptr<Entry>& entry, const std::string& path, std::unique_lock<std::mutex>& lock)
{
    entry->isStarted = true;
    lock.unlock();
    std::optional<std::string> bytes;
    std::optional<BandedPng> banded;
    std::shared_ptr<Picture> filling;
    std::shared_ptr<const Picture> picture;
    std::exception_ptr failure;
    try {
        bytes = Files::Read(path);
        if (!bytes)
            throw Error(path + ": the picture cannot be read (there is no such file)");
        banded = BandedPng::Find(*bytes);
        if (banded && banded->BandCount() > 1)
            filling = std::make_shared<Picture>(banded->Width(), banded->Height(), Picture::Unwritten{});
        else
            picture = std::make_shared<const Picture>(Picture::FromPng(*bytes, path));
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    if (!filling) {
        Finish(*entry, std::move(picture), failure);
        return;
    }
    entry->path = path;
    entry->bytes = std::move(*bytes);
    entry->banded = std::move(banded);
    entry->filling = std::move(filling);
    entry->bandsLeft = entry->banded->BandCount();
    // Unless a picture already asked for it, or waits for it.
    if (entry->isAhead && entry->lastUse == 0 && IsTooLargeToKeep(*entry->filling) && !lastLarge.expired()) {
        entry->waitingSince = std::chrono::steady_clock::now();
        waiting.push_back(entry);
        return;
    }
    Band(entry);
}

void SheetStore::Band(const std::shared_ptr<Entry>& entry)
{
    if (IsTooLargeToKeep(*entry->filling))
        lastLarge = entry->filling;
    banding.push_back(entry);
    // The threads and whoever waits for it take its bands.
    wanted.notify_all();
    done.notify_all();
}

bool SheetStore::IsTooLargeToKeep(const Picture& picture) const
{
    return BytesOf(picture) * 4 > mostKeptBytes;
}

bool SheetStore::MayStartWaiting() const
{
    if (waiting.empty())
        return false;
    const auto waited = std::chrono::steady_clock::now() - waiting.front()->waitingSince;
    return lastLarge.expired() || waited >= longestLargeSheetWait;
}

void SheetStore::DecodeBand(const std::shared_ptr<Entry>& entry, std::unique_lock<std::mutex>& lock)
{
    const int band = entry->nextBand++;
    if (!HasBandsLeft(*entry))
        std::erase(banding, entry);
    // A damaged sheet is read again whole.
    const bool isWanted = !entry->isDamaged;
    lock.unlock();
    const bool isWhole = isWanted && entry->banded->DecodeBand(band, *entry->filling);
    lock.lock();
    entry->isDamaged = entry->isDamaged || !isWhole;
    if (--entry->bandsLeft > 0)
        return;

    std::shared_ptr<const Picture> picture = std::move(entry->filling);
    std::exception_ptr failure;
    if (entry->isDamaged) {
        picture.reset();
        lock.unlock();
        try {
            picture = std::make_shared<const Picture>(Picture::FromPng(entry->bytes, entry->path));
        } catch (...) {
            failure = std::current_exception();
        }
        lock.lock();
    }
    entry->bytes = {};
    entry->banded.reset();
    Finish(*entry, std::move(picture), failure);
}

void SheetStore::Finish(Entry& entry, std::shared_ptr<const Picture> picture, std::exception_ptr failure)
{
    entry.picture = std::move(picture);
    entry.failure = failure;
    entry.isDone = true;
    // What is kept makes room for it.
    DropStalest();
    done.notify_all();
}

bool SheetStore::HasBandsLeft(const Entry& entry)
{
    return entry.banded && entry.nextBand < entry.banded->BandCount();
}

// With the lock held: what has been handed out or released, the stalest first, until the rest fits. What else was asked
// for and not yet handed out stays, since the picture that asked for it is about to take it; but it counts, so that the
// sheets kept make room for it, and all that is held decoded stays within the budget while it can.
void SheetStore::DropStalest()
{
    const auto mayDrop = [](const Entry& entry) { return entry.picture && entry.lastUse > 0; };
    std::size_t bytes = 0;
    std::size_t droppable = 0;
    for (const auto& [file, entry] : entries) {
        if (entry->picture)
            bytes += BytesOf(*entry->picture);
        if (mayDrop(*entry))
            droppable += BytesOf(*entry->picture);
    }
    while (bytes > keptBytes && droppable > 0) {
        auto stalest = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (mayDrop(*it->second) && (stalest == entries.end() || it->second->lastUse < stalest->second->lastUse))
                stalest = it;
        }
        bytes -= BytesOf(*stalest->second->picture);
        droppable -= BytesOf(*stalest->second->picture);
        entries.erase(stalest);
    }
}

std::size_t SheetStore::BytesOf(const Picture& picture)
{
    return picture.pixels.size() * sizeof(Pixel);
}
