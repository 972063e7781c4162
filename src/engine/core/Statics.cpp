#include "engine/core/Statics.h"

#include <vector>

namespace {

struct Entry {
    Lifetime lifetime;
    std::function<void()> reset;
};

std::vector<Entry>& Entries()
{
    static std::vector<Entry> entries;
    return entries;
}

} // namespace

StaticReset::StaticReset(Lifetime lifetime, std::function<void()> reset)
{
    Entries().push_back({lifetime, std::move(reset)});
}

void StaticReset::End(Lifetime lifetime)
{
    // A copy, since a reset may touch a function's static for the first time and so add an entry.
    for (const Entry& entry : std::vector(Entries())) {
        if (lifetime == Lifetime::Run || entry.lifetime == lifetime)
            entry.reset();
    }
}
