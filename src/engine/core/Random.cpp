/*
 * Turns seeds into repeatable rolls. The free functions draw through `current`, which points at
 * `shared` unless an Override has swapped in its own source, while `looks` is a separate stream
 * whose draws do not advance the rolls.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <limits>
#include <random>
#include <utility>

// SplitMix64.
std::uint32_t RandomSource::Next()
{
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return static_cast<std::uint32_t>((bits ^ bits >> 31) >> 32);
}

int RandomSource::Between(int low, int high)
{
    const std::int64_t span = std::int64_t{high} - low;
    // Scales a 32-bit draw to the span: 0x80000000 over a span of 10 gives 5, and the result stays
    // below the span. A negative span counts down from `low`.
    const auto steps = static_cast<std::int64_t>(Next() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? low - steps : low + steps);
}

float RandomSource::Between(float low, float high)
{
    constexpr float kLargest24Bits = 0xFFFFFF;
    return Math::LerpUnbounded(low, high, static_cast<float>(Next() >> 8) / kLargest24Bits);
}

namespace Random {
namespace {

RandomSource shared(0);
RandomSource* current = &shared;
RandomSource looks(~std::uint64_t{0});

} // namespace

void Seed(std::uint64_t seed)
{
    shared = RandomSource(seed);
    looks = RandomSource(~seed);
}

void SeedByChance()
{
    std::random_device entropy;
    Seed(std::uint64_t{entropy()} << 32 | entropy());
}

std::uint64_t LooksSeed()
{
    return static_cast<std::uint64_t>(looks.Between(0, std::numeric_limits<int>::max()));
}

int Between(int low, int high)
{
    return current->Between(low, high);
}

float Between(float low, float high)
{
    return current->Between(low, high);
}

float Value()
{
    return Between(0.0f, 1.0f);
}

Vec2 InUnitDisc()
{
    const Vec2 direction = Vec2::FromAngle(Between(0.0f, 360.0f));
    // Without the root, points would crowd the centre: half the radius holds only a quarter of the
    // area.
    return direction * std::sqrt(Value());
}

// Nested overrides must end in reverse order, as each restores the source it found.
Override::Override(RandomSource& source) : previous(std::exchange(current, &source)) {}

Override::~Override()
{
    current = previous;
}

} // namespace Random
