#pragma once

// Two numbers that travel together: a unit and a count, gold and wood.
struct CommonPram {
    int pram1 = 0;
    int pram2 = 0;

    bool operator==(const CommonPram&) const = default;
};
