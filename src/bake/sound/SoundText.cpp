/*
 * Cuts text into lines of words and options, and lets parsers consume and check them. Words keep
 * their order, while options go into a map from which Take removes them, so RefuseUnknownOptions
 * has to come after the wanted ones were taken. Failures throw with the file and line number
 * stored in the line.
 */
#include "bake/sound/SoundText.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <fmt/format.h>

namespace bake {

SoundLine::SoundLine(std::string file, int number, std::string_view text) : file(std::move(file)), number(number)
{
    for (const std::string& word : SplitWords(text.substr(0, text.find("//")))) {
        // Only the first `=` splits, so a value may contain more of them. A key given twice keeps
        // its last value.
        const size_t equals = word.find('=');
        if (equals == std::string::npos)
            words.push_back(word);
        else
            options[word.substr(0, equals)] = word.substr(equals + 1);
    }
    if (words.empty() && !options.empty())
        Fail("a line starts with a word, not with an option");
}

std::optional<std::string> SoundLine::Section() const
{
    const std::string& first = words.front();
    if (first.size() < 3 || first.front() != '[' || first.back() != ']')
        return std::nullopt;
    return first.substr(1, first.size() - 2);
}

std::optional<std::string> SoundLine::Take(const std::string& key)
{
    auto option = options.extract(key);
    return option ? std::optional(option.mapped()) : std::nullopt;
}

float SoundLine::TakeNumber(const std::string& key, float fallback)
{
    const auto text = Take(key);
    return text ? Number(*text) : fallback;
}

void SoundLine::RefuseUnknownOptions() const
{
    if (!options.empty())
        Fail(fmt::format("unknown option '{}'", options.begin()->first));
}

float SoundLine::Number(std::string_view text) const
{
    const auto value = ParseFloat(text);
    if (!value)
        Fail(fmt::format("'{}' is not a number", text));
    return *value;
}

void SoundLine::Fail(const std::string& message) const
{
    throw Error(file, number, message);
}

std::vector<SoundLine> ReadSoundLines(const std::string& file, std::string_view text)
{
    std::vector<SoundLine> lines;
    int number = 0;
    for (const std::string& row : Split(text, '\n')) {
        // Counts empty rows too, so that errors name the row as an editor shows it.
        SoundLine line(file, ++number, row);
        if (!line.words.empty())
            lines.push_back(std::move(line));
    }
    return lines;
}

std::optional<int> KeyOfNote(std::string_view note)
{
    constexpr std::string_view kLettersBySemitone = "C_D_EF_G_A_B";
    // `_` is refused up front because the search below would find it in the table.
    if (note.size() < 2 || note.size() > 3 || note.front() == '_' || note.back() < '0' || note.back() > '8')
        return std::nullopt;
    const size_t semitone = kLettersBySemitone.find(note.front());
    const char accidental = note.size() == 3 ? note[1] : ' ';
    if (semitone == std::string_view::npos || (accidental != ' ' && accidental != '#' && accidental != 'b'))
        return std::nullopt;
    const int octave = note.back() - '0';
    // A letter's place in the table is its semitone above C. Bb5 gives (5 + 1) * 12 + 11 - 1 = 82.
    return (octave + 1) * 12 + static_cast<int>(semitone) + (accidental == '#') - (accidental == 'b');
}

} // namespace bake
