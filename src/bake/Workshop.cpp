/*
 * Gives the bake steps their sources, their threads and a cache of earlier results on disk. Run
 * spreads jobs over the cores through ForEach and joins their outputs in the order of the jobs.
 * Cached finds an entry by a digest of the step's code and the inputs, and calls the job only when
 * no readable entry exists. Using an entry renews its file time, which TrimCache goes by when it
 * drops the oldest.
 */
#include "bake/Workshop.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <atomic>
#include <fmt/core.h>
#include <glib.h>
#include <thread>

namespace fs = std::filesystem;

namespace bake {
namespace {

// A cache entry is a run of "size\nbytes" fields, path and content in turn, and then this mark.
constexpr std::string_view kEntryEnd = "end\n";

std::string WriteEntry(const Outputs& outputs)
{
    std::string entry;
    // Path "a.txt" with bytes "hi" becomes "5\na.txt2\nhiend\n". The sizes come first, so the
    // bytes may hold anything, even the mark.
    for (const Output& output : outputs)
        entry += fmt::format("{}\n{}{}\n{}", output.path.size(), output.path, output.bytes.size(), output.bytes);
    return entry.append(kEntryEnd);
}

bool TakeField(std::string_view& entry, std::string& field)
{
    // Without a newline, npos + 1 wraps to 0. The size is then read from nothing and turns into
    // the largest value, which the check below refuses.
    const size_t start = entry.find('\n') + 1;
    const auto size = static_cast<size_t>(ParseLong(entry.substr(0, start)).value_or(-1));
    if (size > entry.size() - start)
        return false;
    field = entry.substr(start, size);
    entry.remove_prefix(start + size);
    return true;
}

std::optional<Outputs> ReadEntry(std::string_view entry)
{
    Outputs outputs;
    // An entry that is missing or cut short fails in TakeField before it reaches the mark. The
    // mark alone is a valid entry with no outputs.
    while (entry != kEntryEnd) {
        Output& output = outputs.emplace_back();
        if (!TakeField(entry, output.path) || !TakeField(entry, output.bytes))
            return std::nullopt;
    }
    return outputs;
}

} // namespace

std::vector<std::string> Workshop::Sources(const std::string& folder, std::string_view suffix) const
{
    std::vector<std::string> sources;
    std::error_code missing;
    for (const auto& entry : fs::recursive_directory_iterator(root / folder, missing)) {
        const std::string name = entry.path().filename();
        if (entry.is_regular_file() && name.ends_with(suffix) && !name.starts_with('.'))
            sources.push_back(entry.path().lexically_relative(root));
    }
    // Folders are listed in no fixed order, and the stamps and outputs follow this one.
    std::sort(sources.begin(), sources.end());
    return sources;
}

std::string Workshop::Read(const std::string& source) const
{
    std::optional<std::string> bytes = Files::Read(root / source);
    if (!bytes)
        throw Error(source + ": cannot be read");
    return std::move(*bytes);
}

void Workshop::ForEach(size_t count, const std::function<void(size_t)>& work) const
{
    std::vector<std::string> faults(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        // Each index is handed out once and has its own slot for a fault, so the threads need no
        // lock.
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (const std::exception& fault) {
                faults[index] = fault.what();
            }
        }
    };
    std::vector<std::jthread> threads;
    // The calling thread works too: 8 cores and 3 items start 2 threads.
    while (threads.size() + 1 < std::min<size_t>(cores, count))
        threads.emplace_back(drain);
    drain();
    // Joins the threads, which may still be writing their faults.
    threads.clear();

    // A broken shared source fails all its users with the same words.
    std::erase(faults, "");
    std::sort(faults.begin(), faults.end());
    faults.erase(std::unique(faults.begin(), faults.end()), faults.end());
    if (!faults.empty())
        throw Error(Join(faults, "\n"));
}

Outputs Workshop::Run(const std::vector<Job>& jobs) const
{
    std::vector<Outputs> results(jobs.size());
    ForEach(jobs.size(), [&](size_t index) { results[index] = jobs[index](); });
    Outputs outputs;
    for (Outputs& result : results)
        std::move(result.begin(), result.end(), std::back_inserter(outputs));
    return outputs;
}

Outputs Workshop::Cached(std::string_view inputs, const Job& make) const
{
    if (cacheFolder.empty())
        return make();

    const fs::path entry = cacheFolder / Digest(codeDigest + Digest(inputs));
    if (std::optional<Outputs> kept = ReadEntry(Files::Read(entry).value_or(""))) {
        std::error_code ignored;
        fs::last_write_time(entry, fs::file_time_type::clock::now(), ignored);
        return std::move(*kept);
    }
    Outputs outputs = make();
    try {
        Files::Write(entry, WriteEntry(outputs));
    } catch (const Error&) {
        // A cache that cannot be written only costs time.
    }
    return outputs;
}

void Workshop::TrimCache(std::uintmax_t maxBytes) const
{
    // Another bake may take entries away meanwhile, so no failure here matters.
    std::error_code error;
    std::vector<std::pair<fs::file_time_type, fs::path>> entries;
    for (const auto& entry : fs::directory_iterator(cacheFolder, error))
        entries.emplace_back(entry.last_write_time(error), entry.path());
    std::sort(entries.rbegin(), entries.rend());

    std::uintmax_t total = 0;
    for (const auto& [used, path] : entries) {
        const std::uintmax_t size = fs::file_size(path, error);
        // A failed file_size gives the largest value, which must not be added.
        total += error ? 0 : size;
        // The total keeps growing past the limit: with 100 allowed and sizes 60, 30, 20 and 5 from
        // the newest on, the last two go.
        if (total > maxBytes)
            fs::remove(path, error);
    }
}

std::string Digest(std::string_view bytes)
{
    g_autofree gchar* digest =
        g_compute_checksum_for_data(G_CHECKSUM_SHA1, reinterpret_cast<const guchar*>(bytes.data()), bytes.size());
    // The string is built before g_autofree frees the buffer.
    return digest;
}

} // namespace bake
