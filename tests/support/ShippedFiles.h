#pragma once

#include "engine/assets/Resources.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"
#include "support/TempFolder.h"

#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <utility>

// Fills `into` with links to the shipped data folder's files, but for those that `isLeftOut` names, as paths within
// it.
template <class LeftOut>
void LinkShippedFiles(const TempFolder& into, LeftOut isLeftOut)
{
    const std::filesystem::path shipped = Resources::Folder();
    for (const auto& entry : std::filesystem::recursive_directory_iterator(shipped)) {
        const std::filesystem::path file = entry.path().lexically_relative(shipped);
        if (entry.is_directory())
            std::filesystem::create_directories(into / file);
        else if (!isLeftOut(file.string()))
            std::filesystem::create_symlink(entry.path(), into / file);
    }
}

// The shipped data folder in use, but for one sheet, which is a pipe: its decoding waits, for as long as a test likes,
// until `Release` writes the sheet into it, as a very slow disk would. A test that waits for it where it should not is
// let go on after half a minute, so that it fails rather than hangs.
class HeldSheet {
public:
    explicit HeldSheet(const std::string& spriteName) : sprite(Sprite::Load(spriteName)), shipped(Resources::Folder())
    {
        file = sprite.Source()->record.atlas;
        LinkShippedFiles(folder, [&](const std::string& linked) { return linked == file; });
        if (mkfifo((folder / file).c_str(), S_IRUSR | S_IWUSR) != 0)
            throw std::runtime_error("no pipe can be made");
        Resources::SetFolder(folder.Path());
        watchdog = std::thread([this] {
            std::unique_lock lock(mutex);
            if (!released.wait_for(lock, std::chrono::seconds(30), [this] { return isReleased; })) {
                lock.unlock();
                Release();
            }
        });
    }
    HeldSheet(const HeldSheet&) = delete;
    ~HeldSheet()
    {
        Release();
        watchdog.join();
        Resources::SetFolder(shipped);
    }

    // Once; from then on the sheet reads as any other.
    void Release() const
    {
        const std::lock_guard lock(mutex);
        if (std::exchange(isReleased, true))
            return;
        released.notify_all();
        const std::string path = folder / file;
        // Nothing when nothing reads it yet.
        const int pipe = open(path.c_str(), O_WRONLY | O_NONBLOCK);
        std::filesystem::remove(path);
        std::filesystem::create_symlink(shipped + "/" + file, path);
        if (pipe < 0)
            return;
        fcntl(pipe, F_SETFL, 0);
        // The reader may be done before the end.
        std::signal(SIGPIPE, SIG_IGN);
        std::ifstream stream(shipped + "/" + file, std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(stream), {}};
        for (std::size_t written = 0; written < bytes.size();) {
            const ssize_t count = write(pipe, bytes.data() + written, bytes.size() - written);
            if (count <= 0)
                break;
            written += static_cast<std::size_t>(count);
        }
        close(pipe);
    }

    const Sprite sprite;

private:
    const std::string shipped;
    std::string file;
    TempFolder folder;
    mutable std::mutex mutex;
    mutable std::condition_variable released;
    mutable bool isReleased = false;
    std::thread watchdog;
};
