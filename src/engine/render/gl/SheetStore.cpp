#include "engine/render/gl/SheetStore.h"

#include "engine/assets/Resources.h"

#include <algorithm>

SheetStore::SheetStore(std::size_t mostKeptBytes, int threadCount)
    : mostKeptBytes(mostKeptBytes), keptBytes(mostKeptBytes)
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
    {
        const std::lock_guard lock(mutex);
        std::shared_ptr<Entry>& entry = entries[file];
        if (entry)
            return;
        entry = std::make_shared<Entry>();
        Enqueue(file);
    }
    wanted.notify_one();
}

std::shared_ptr<const Picture> SheetStore::Get(const std::string& file)
{
    std::unique_lock lock(mutex);
    std::shared_ptr<Entry>& found = entries[file];
    if (!found)
        found = std::make_shared<Entry>();
    const std::shared_ptr<Entry> entry = found;
    entry->lastUse = ++uses;
    if (!entry->isStarted) {
        // Sooner here than behind the others in the queue.
        std::erase_if(queue, [&](const auto& queued) { return queued.first == file; });
        Decode(*entry, lock, [&] { return Picture::LoadPng(file); });
    }
    done.wait(lock, [&] { return entry->isDone; });
    const std::shared_ptr<const Picture> picture = entry->picture;
    const std::exception_ptr failure = entry->failure;
    if (const auto kept = entries.find(file); kept != entries.end() && kept->second == entry) {
        if (failure || BytesOf(*picture) * 4 > mostKeptBytes)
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
    for (;;) {
        wanted.wait(lock, [&] { return isStopping || !queue.empty(); });
        if (isStopping)
            return;
        const auto [file, path] = queue.front();
        queue.pop_front();
        const std::shared_ptr<Entry> entry = entries.at(file);
        Decode(*entry, lock, [&] { return Picture::ReadPng(path); });
    }
}

void SheetStore::Decode(Entry& entry, std::unique_lock<std::mutex>& lock, const std::function<Picture()>& read)
{
    entry.isStarted = true;
    lock.unlock();
    std::shared_ptr<const Picture> picture;
    std::exception_ptr failure;
    try {
        picture = std::make_shared<const Picture>(read());
    } catch (...) {
        failure = std::current_exception();
    }
    lock.lock();
    entry.picture = std::move(picture);
    entry.failure = failure;
    entry.isDone = true;
    done.notify_all();
}

// With the lock held: what has been handed out or released, the stalest first, until the rest fits. What else was asked
// for and not yet handed out stays, since the picture that asked for it is about to take it.
void SheetStore::DropStalest()
{
    const auto mayDrop = [](const Entry& entry) { return entry.picture && entry.lastUse > 0; };
    std::size_t bytes = 0;
    for (const auto& [file, entry] : entries) {
        if (mayDrop(*entry))
            bytes += BytesOf(*entry->picture);
    }
    while (bytes > keptBytes) {
        auto stalest = entries.end();
        for (auto it = entries.begin(); it != entries.end(); ++it) {
            if (mayDrop(*it->second) && (stalest == entries.end() || it->second->lastUse < stalest->second->lastUse))
                stalest = it;
        }
        bytes -= BytesOf(*stalest->second->picture);
        entries.erase(stalest);
    }
}

std::size_t SheetStore::BytesOf(const Picture& picture)
{
    return picture.pixels.size() * sizeof(Pixel);
}
