// The line format that sound recipes and scores share: `[sections]`, words, `key=value` options and // comments.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class SoundLine {
public:
    SoundLine(std::string file, int number, std::string_view text);

    // The name in a leading `[name]`, if the line opens a section.
    std::optional<std::string> Section() const;

    // An option is taken once, so that whatever is left over is a misspelling.
    std::optional<std::string> Take(const std::string& key);
    float TakeNumber(const std::string& key, float fallback);
    void RefuseUnknownOptions() const;

    float Number(std::string_view text) const;
    [[noreturn]] void Fail(const std::string& message) const;

    std::vector<std::string> words;

private:
    std::string file;
    int number;
    std::map<std::string, std::string> options;
};

// The lines that hold anything.
std::vector<SoundLine> ReadSoundLines(const std::string& file, std::string_view text);

// The MIDI key of a note such as C4 (60), F#3 or Bb5.
std::optional<int> KeyOfNote(std::string_view note);

} // namespace bake
