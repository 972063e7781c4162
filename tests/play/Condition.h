#pragma once

#include <optional>
#include <string>

class Words;

// Something that a script reads off the game: a probe, or a property of a named object.
class Reading {
public:
    explicit Reading(Words& words);

    // Throws when it cannot be read now.
    std::string Value() const;
    bool IsYesOrNo() const;
    // The value, with the reason where there is one.
    std::string Explain() const;

private:
    std::string property;
    std::optional<std::string> object;
};

// What `expect` and `until` look for.
class Condition {
public:
    explicit Condition(Words& words);

    // One that cannot be read yet does not hold.
    bool Holds() const;
    std::string Explain() const;

private:
    bool Compare(const std::string& value) const;

    bool isNegated;
    Reading reading;
    std::string relation = "==";
    std::string wanted = "True";
};
