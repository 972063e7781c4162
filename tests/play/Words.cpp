/*
 * Splits the whole line in the constructor and then hands the words out from the front. A taken
 * word is gone, even when TakeNumber goes on to throw over it, so callers ask in the order of the
 * line.
 */
#include "play/Words.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

Words::Words(std::string_view line)
{
    bool isQuoted = false;
    bool isInWord = false;
    for (const char letter : line) {
        if (!isQuoted && (letter == ' ' || letter == '\t' || letter == '\r')) {
            isInWord = false;
            continue;
        }
        // Only at the start of a word: a#b stays one word, and so does "#a", whose quote has
        // already begun it.
        if (!isInWord && letter == '#')
            break;
        // The word is added before its first letter is looked at, so "" gives an empty word rather
        // than none.
        if (!isInWord)
            words.emplace_back();
        isInWord = true;
        if (letter == '"')
            isQuoted = !isQuoted;
        else
            words.back() += letter;
    }
    if (isQuoted)
        throw Error("a quotation is not closed");
}

std::string Words::Take(const char* what)
{
    if (words.empty())
        throw Error(Format("{0} is missing", what));
    std::string word = std::move(words.front());
    words.pop_front();
    return word;
}

float Words::TakeNumber(const char* what)
{
    const std::string word = Take(what);
    if (const std::optional<float> number = ParseFloat(word))
        return *number;
    throw Error(Format("{0} must be a number, not \"{1}\"", what, word));
}

bool Words::TakeIf(std::string_view word)
{
    const bool isNext = !words.empty() && words.front() == word;
    if (isNext)
        words.pop_front();
    return isNext;
}

void Words::RequireEnd() const
{
    if (!words.empty())
        throw Error("\"" + words.front() + "\" is a word too many");
}
