/*
 * Holds families of interchangeable clips and draws one name from a family at each call; the names
 * are string literals, so the pointers stay valid for the whole run.
 */
#include "game/frame/SoundDefine.h"

#include "engine/core/Random.h"

#include <array>

namespace {

// The array takes its length from the list, so a name added here joins the draw with no other
// change.
constexpr std::array soundArrowArr{"archer_attack_1", "archer_attack_2", "archer_attack_3", "archer_attack_4",
                                   "archer_attack_5"};
constexpr std::array soundArmorArr{"Fist_armor_1", "Fist_armor_2", "Fist_armor_3",
                                   "Fist_body_1",  "Fist_body_2",  "Fist_body_3"};
constexpr std::array soundMagicArr{"magic_fire_1",  "magic_fire_2",  "magic_fire_3",
                                   "magic_frost_1", "magic_frost_2", "magic_frost_3"};

} // namespace

const char* SoundDefine::GetArrowSound()
{
    return Random::Pick(soundArrowArr);
}

const char* SoundDefine::GetArmorSound()
{
    return Random::Pick(soundArmorArr);
}

const char* SoundDefine::GetMagicSound()
{
    return Random::Pick(soundMagicArr);
}
