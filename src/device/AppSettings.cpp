/*
 * Loads settings from two files into one map, keyed by "section.key", where each entry keeps its
 * value as text together with the place it was read from. Values are checked only when Number or
 * Flag asks for them, so a bad number surfaces at its first use and not at loading.
 */
#include "device/AppSettings.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>

#include <fmt/core.h>

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

AppSettings::AppSettings(const std::string& defaultsPath, const std::string& overridesPath)
{
    // The defaults come first, since the second file is checked against the names they define.
    Read(defaultsPath, true);
    if (std::filesystem::exists(overridesPath))
        Read(overridesPath, false);
}

void AppSettings::Read(const std::string& path, bool definesNames)
{
    std::ifstream file(path);
    if (!file)
        throw Error(fmt::format("{}: cannot be read", path));

    std::string section;
    std::string raw;
    for (int number = 1; std::getline(file, raw); ++number) {
        const std::string line(Trim(raw));
        if (line.empty() || line.front() == '#' || line.front() == ';')
            continue;
        if (line.front() == '[' && line.back() == ']') {
            // Holds until the next header: after "[network]", the line "reachable = auto" defines
            // "network.reachable".
            section = line.substr(1, line.size() - 2);
            continue;
        }

        const std::string origin = fmt::format("{}:{}", path, number);
        const size_t equals = line.find('=');
        if (equals == std::string::npos)
            throw Error(fmt::format("{}: expected \"key = value\" or \"[section]\"", origin));
        const std::string name = fmt::format("{}.{}", section, Trim(line.substr(0, equals)));
        // So a misspelled name in the second file is an error instead of being ignored.
        if (!definesNames && !entries.contains(name))
            throw Error(fmt::format("{}: there is no setting {}", origin, name));
        // Only the first equals sign splits, so a value may contain others. Replacing the whole
        // entry keeps the origin in step with the value; within a file the last line for a name
        // wins.
        entries[name] = {std::string(Trim(line.substr(equals + 1))), origin};
    }
}

const AppSettings::Entry& AppSettings::Find(std::string_view name) const
{
    const auto found = entries.find(name);
    if (found == entries.end())
        throw Error(fmt::format("the default settings lack {}", name));
    return found->second;
}

std::vector<std::string> AppSettings::KeysOf(const std::string& section) const
{
    std::vector<std::string> keys;
    for (const auto& [name, entry] : entries) {
        // The dot keeps section "net" from matching "network.reachable". The map's order makes the
        // keys come out sorted.
        if (name.starts_with(section + "."))
            keys.push_back(name.substr(section.size() + 1));
    }
    return keys;
}

const std::string& AppSettings::Text(std::string_view name) const
{
    return Find(name).value;
}

double AppSettings::Number(std::string_view name) const
{
    const std::string& text = Text(name);
    const char* end = text.data() + text.size();
    double number = 0;
    const auto parsed = std::from_chars(text.data(), end, number);
    // The end check refuses "12px", of which from_chars would read 12, and isfinite refuses "inf"
    // and "nan", which it accepts. An empty text fails as well.
    if (parsed.ec != std::errc() || parsed.ptr != end || !std::isfinite(number) || number < 0)
        Reject(name, "a number that is not negative");
    return number;
}

bool AppSettings::Flag(std::string_view name) const
{
    const std::string& text = Text(name);
    if (text != "yes" && text != "no")
        Reject(name, "yes or no");
    return text == "yes";
}

void AppSettings::Reject(std::string_view name, std::string_view expected) const
{
    // Find throws its own error when the name itself is unknown.
    throw Error(fmt::format("{}: {} must be {}", Find(name).origin, name, expected));
}
