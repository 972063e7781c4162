#pragma once

#include <deque>
#include <string>

// What is left of one line of a script. Double quotes keep spaces in a word, and a word that starts with '#' starts
// a comment. Taking a word that is not there, or not of the kind asked for, throws.
class Words {
public:
    explicit Words(std::string_view line);

    bool IsEmpty() const { return words.empty(); }
    std::string Take(const char* what);
    float TakeNumber(const char* what);
    // Takes the next word if it is that one.
    bool TakeIf(std::string_view word);
    void RequireEnd() const;

private:
    std::deque<std::string> words;
};
