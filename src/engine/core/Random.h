#pragma once

#include "engine/core/Math.h"

#include <cstdint>

// A generator that gives the same numbers for the same seed with every compiler and library.
class RandomSource {
public:
    explicit RandomSource(std::uint64_t seed) : state(seed) {}

    // From `low` up to, but without, `high`; `low` when they are equal.
    int Between(int low, int high);
    // Both ends included.
    float Between(float low, float high);

private:
    std::uint32_t Next();

    std::uint64_t state;
};

// The game's one shared generator. The app seeds it: by chance in play, with a given number in tests and playtests.
// The fights' and the farms' generators are seeded from it.
namespace Random {

void Seed(std::uint64_t seed);
// From the system's entropy.
void SeedByChance();
// For a generator of looks only, such as dust and sparks: it follows the shared seed, by chance or given, and drawing
// it leaves the game's rolls as they are.
std::uint64_t LooksSeed();
int Between(int low, int high);
float Between(float low, float high);
// From 0 to 1.
float Value();
Vec2 InUnitDisc();

// While one exists, the functions here draw from its source instead.
class Override {
public:
    explicit Override(RandomSource& source);
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;
    ~Override();

private:
    RandomSource* previous;
};

template <class List>
const auto& Pick(const List& list)
{
    return list.at(Between(0, static_cast<int>(list.size())));
}

} // namespace Random
