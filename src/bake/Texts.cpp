/*
 * Reads the key = value files of each language, checks them and joins them into one text per
 * language. AddFile records where each key stands and which placeholders it uses, and Compare then
 * sets the languages against each other. Both only add to a shared list of faults, so BakeTexts
 * can throw them all at once instead of returning outputs. TextKeys shares the reading but keeps
 * only the keys.
 */
#include "bake/Texts.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>
#include <map>
#include <set>

namespace bake {
namespace {

struct Entry {
    std::string place;
    std::set<int> placeholders;
};

struct Language {
    std::string lines;
    std::map<std::string, Entry> entries;
};

using Faults = std::vector<std::string>;

std::set<int> Placeholders(std::string_view text)
{
    std::set<int> numbers;
    // "=Hit {0} for {1:d}" splits into "=Hit ", "0} for " and "1:d}", which gives 0 and 1. Doubled
    // opening braces are literal text and are taken out first.
    for (const std::string& piece : Split(ReplaceAll(text, "{{", ""), '{')) {
        const size_t end = piece.find_first_of(":}");
        if (const std::optional<int> number = ParseInt(piece.substr(0, end)); number && end != piece.npos)
            numbers.insert(*number);
    }
    return numbers;
}

void AddFile(Language& language, const std::string& source, std::string_view text, Faults& faults)
{
    int lineNumber = 0;
    for (const std::string& rawLine : Split(text, '\n')) {
        // Counted before blank lines and comments are skipped, so that places match the file.
        const std::string place = fmt::format("{}:{}", source, ++lineNumber);
        const std::string_view line = Trim(rawLine);
        if (line.empty() || line.starts_with("//"))
            continue;
        // The first sign divides the line, so a value may contain more of them.
        const size_t equals = line.find('=');
        if (equals == line.npos || equals == 0 || equals + 1 == line.size()) {
            faults.push_back(place + ": expected key = value");
            continue;
        }
        const std::string key(Trim(line.substr(0, equals)));
        // The text handed on keeps its equals sign, so "={{0}}" shrinks to "=0}}", which is no
        // number; a bare "0}}" would pass for a placeholder.
        const auto [entry, isNew] = language.entries.emplace(key, Entry{place, Placeholders(line.substr(equals))});
        if (!isNew)
            faults.push_back(fmt::format("{}: {} is already at {}", place, key, entry->second.place));
        language.lines.append(line).append("\n");
    }
}

std::map<std::string, Language> ReadLanguages(const Workshop& workshop, Faults& faults)
{
    std::map<std::string, Language> languages;
    for (const std::string& source : workshop.Sources("assets/text", ".txt")) {
        // "assets/text/en/menu.txt" belongs to "en".
        const std::string name = std::filesystem::path(source).parent_path().filename();
        AddFile(languages[name], source, workshop.Read(source), faults);
    }
    return languages;
}

// Looks for missing keys one way only, so BakeTexts calls it in both directions. Differing
// placeholders would then be reported twice, so only the side whose place sorts first does it.
void Compare(const Language& language, const Language& other, const std::string& otherName, Faults& faults)
{
    for (const auto& [key, entry] : language.entries) {
        const auto twin = other.entries.find(key);
        if (twin == other.entries.end())
            faults.push_back(fmt::format("{}: {} is missing in {}", entry.place, key, otherName));
        else if (twin->second.placeholders != entry.placeholders && entry.place < twin->second.place)
            faults.push_back(fmt::format("{}: {} has other placeholders at {}", entry.place, key, twin->second.place));
    }
}

} // namespace

Outputs BakeTexts(const Workshop& workshop)
{
    Faults faults;
    const std::map<std::string, Language> languages = ReadLanguages(workshop, faults);

    Outputs outputs{{"Localization.txt", ""}};
    for (const auto& [name, language] : languages) {
        for (const auto& [otherName, other] : languages)
            Compare(language, other, otherName, faults);
        outputs.front().bytes += name + "\n";
        outputs.push_back({name + ".txt", language.lines});
    }
    if (!faults.empty())
        throw Error(Join(faults, "\n"));
    return outputs;
}

std::set<std::string> TextKeys(const Workshop& workshop)
{
    Faults reportedByBakeTexts;
    std::set<std::string> keys;
    for (const auto& [name, language] : ReadLanguages(workshop, reportedByBakeTexts)) {
        for (const auto& [key, entry] : language.entries)
            keys.insert(key);
    }
    return keys;
}

} // namespace bake
