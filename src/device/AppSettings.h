#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// Keys, ids and endpoints: the shipped defaults, overridden by the player's own file. A setting is named
// "section.key". Whatever is wrong throws an Error with the file and line it came from.
class AppSettings {
public:
    // The player's file may be missing, and may only name settings that the defaults have.
    AppSettings(const std::string& defaultsPath, const std::string& overridesPath);

    std::vector<std::string> KeysOf(const std::string& section) const;
    const std::string& Text(std::string_view name) const;
    double Number(std::string_view name) const;
    bool Flag(std::string_view name) const; // "yes" or "no".

    // For the owner of a setting that finds its value unfit: `expected` says what it should be.
    [[noreturn]] void Reject(std::string_view name, std::string_view expected) const;

private:
    struct Entry {
        std::string value;
        std::string origin;
    };

    void Read(const std::string& path, bool definesNames);
    const Entry& Find(std::string_view name) const;

    std::map<std::string, Entry, std::less<>> entries;
};
