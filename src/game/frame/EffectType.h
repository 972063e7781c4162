#pragma once

// The effect templates that mark a unit's status.
namespace EffectType {

inline constexpr const char* Frozen = "frozen";
inline constexpr const char* Dizzy = "dizzy";
inline constexpr const char* Bloodlust = "bloodlust";

} // namespace EffectType
