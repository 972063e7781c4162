/*
 * Bakes the data folder step by step and skips the steps whose results still stand. A stamp over
 * all the code and the step's sources is compared with the one in its receipt; if they differ, the
 * step runs again and a new receipt is saved. The receipts also tell which files belong in the
 * folder, so that the rest can be deleted. Faults are gathered on the way and thrown together at
 * the end.
 */
#include "bake/Bakery.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Manifest.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <chrono>
#include <fmt/core.h>
#include <set>

namespace fs = std::filesystem;

namespace bake {
namespace {

constexpr std::uintmax_t kMaxCacheBytes = 512 << 20;

// What a step wrote when it last succeeded, and the state of its sources then.
struct Receipt {
    std::string stamp;
    std::vector<std::string> outputs;

    static Receipt Load(const fs::path& file)
    {
        // A missing receipt reads as empty text, which gives an empty stamp and no outputs, so the
        // step counts as not current.
        const std::vector<std::string> lines = Split(Files::Read(file).value_or(""), '\n');
        return {lines.front(), {lines.begin() + 1, lines.end()}};
    }

    void Save(const fs::path& file) const
    {
        // With no outputs the newline is left out, or Load would read back one output with an
        // empty path.
        Files::Write(file, outputs.empty() ? stamp : stamp + "\n" + Join(outputs, "\n"));
    }
};

// Covers only the step's own code, so its cache entries outlast changes elsewhere, even though
// Stamp makes every step run again.
std::string CodeDigest(const Step& step, std::string_view listing)
{
    std::string own = step.name;
    for (const std::string& line : Split(listing, '\n')) {
        // The space ties the match to the start of the path: "src/bake/art" fits "1f3
        // src/bake/art/Art.cpp" but not "1f3 old/src/bake/art/Art.cpp".
        if (std::ranges::any_of(step.code,
                                [&](const std::string& start) { return line.find(" " + start) != line.npos; }))
            own += line;
    }
    return Digest(own);
}

std::string Stamp(const Step& step, const Workshop& workshop, std::string_view codeListing)
{
    std::string state(codeListing);
    for (const std::string& folder : step.sourceFolders) {
        for (const std::string& source : workshop.Sources(folder)) {
            // Only size and time are looked at, not the content. The name makes an added, removed
            // or renamed file count as a change too.
            const fs::path file = workshop.root / source;
            state += fmt::format("{} {} {}\n", source, fs::file_size(file),
                                 fs::last_write_time(file).time_since_epoch().count());
        }
    }
    return Digest(state);
}

std::vector<std::string> WriteOutputs(const Outputs& outputs, const fs::path& dataFolder)
{
    std::vector<std::string> paths;
    std::set<std::string> taken;
    for (const Output& output : outputs) {
        // Compared in lower case, so Icon.png and icon.png count as one file.
        if (!taken.insert(ToLower(output.path)).second)
            throw Error(output.path + ": is made twice");
        // An unchanged file is not written, so it keeps its modification time.
        if (Files::Read(dataFolder / output.path) != output.bytes)
            Files::Write(dataFolder / output.path, output.bytes);
        paths.push_back(output.path);
    }
    return paths;
}

void RemoveAllBut(const std::set<fs::path>& wanted, const fs::path& folder)
{
    // Listed in full first, since entries are removed during the loop.
    const std::vector<fs::directory_entry> entries(fs::directory_iterator(folder), {});
    for (const fs::directory_entry& entry : entries) {
        // A link to a folder is treated as a file: the link may go, but what it points to stays.
        const bool isFolder = entry.is_directory() && !entry.is_symlink();
        if (isFolder)
            RemoveAllBut(wanted, entry);
        if (isFolder ? fs::is_empty(entry) : !wanted.contains(entry))
            fs::remove(entry);
    }
}

// Makes the step afresh. A step that fails keeps its last outputs but no stamp, so that it is tried again next time.
Receipt Rebake(const Step& step, const Workshop& workshop, const fs::path& dataFolder, std::string_view codeListing,
               std::string stamp, Receipt last, std::vector<std::string>& faults)
{
    const auto start = std::chrono::steady_clock::now();
    Workshop own = workshop;
    own.codeDigest = CodeDigest(step, codeListing);
    try {
        Receipt receipt{std::move(stamp), WriteOutputs(step.make(own), dataFolder)};
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        fmt::print("baked {}: {} files in {:.1f} s\n", step.name, receipt.outputs.size(), took.count());
        std::fflush(stdout);
        return receipt;
    } catch (const std::exception& fault) {
        faults.emplace_back(fault.what());
        last.stamp.clear();
        return last;
    }
}

bool IsCurrent(const Receipt& receipt, std::string_view stamp, const fs::path& dataFolder)
{
    const auto exists = [&](const std::string& output) { return fs::exists(dataFolder / output); };
    return receipt.stamp == stamp && std::ranges::all_of(receipt.outputs, exists);
}

} // namespace

void BakeAll(const std::vector<Step>& steps, const Workshop& workshop, const fs::path& dataFolder,
             std::string_view codeListing)
{
    // Stale files are deleted, so a folder that holds someone else's files is never taken over.
    const fs::path receipts = dataFolder / ".receipts";
    if (!fs::exists(receipts) && fs::exists(dataFolder) && !fs::is_empty(dataFolder))
        throw Error(dataFolder.string() + ": holds files that were not baked");
    fs::create_directories(receipts);

    std::vector<std::string> faults;
    std::vector<std::string> baked;
    std::set<fs::path> wanted;
    for (const Step& step : steps) {
        const fs::path receiptFile = receipts / step.name;
        Receipt receipt = Receipt::Load(receiptFile);
        // Taken before the step reads its sources, so an edit made during the bake shows as a
        // change next time.
        std::string stamp = Stamp(step, workshop, codeListing);
        if (!IsCurrent(receipt, stamp, dataFolder)) {
            receipt = Rebake(step, workshop, dataFolder, codeListing, std::move(stamp), std::move(receipt), faults);
            receipt.Save(receiptFile);
        }
        wanted.insert(receiptFile);
        // After a failure these are the old outputs, which is why they stay.
        for (const std::string& output : receipt.outputs)
            wanted.insert(dataFolder / baked.emplace_back(output));
    }
    RemoveAllBut(wanted, dataFolder);
    Manifest::Write(dataFolder, baked);
    workshop.TrimCache(kMaxCacheBytes);
    if (!faults.empty())
        throw Error(Join(faults, "\n"));
}

} // namespace bake
