#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// The $names that a place in a drawing knows, and the little language of ${...} that computes with them. Faults are
// thrown without a place; the caller knows it.
class Scope {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    // The outermost scope is the palette.
    explicit Scope(Values palette) : values(std::move(palette)) {}
    Scope(const Scope& outer, Values values) : outer(&outer), values(std::move(values)) {}

    // Fills in every $name, $name.tone and ${expression}.
    std::string Substitute(std::string_view text) const;
    bool IsTrue(std::string_view expression) const;

    // Takes "leaf=$grass; size=3". Defaults leave alone what is set already.
    void Assign(std::string_view assignments);
    void AssignDefaults(std::string_view assignments);

    // Every combination that "level=1..3; team=blue red" stands for; a single empty one for an empty text.
    std::vector<Values> Combinations(std::string_view ranges) const;

    // A variable, never a colour of the palette; null when there is none.
    const std::string* FindVariable(std::string_view name) const;
    // Whether anything has asked for one of this scope's own values.
    bool WasRead() const { return wasRead; }

private:
    std::string TakeReference(std::string_view& text) const;
    const std::string& Lookup(std::string_view name) const;

    const Scope* outer = nullptr;
    Values values;
    mutable bool wasRead = false;
};

} // namespace bake
