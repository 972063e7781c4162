/*
 * Draws a random army for a bracket: heroes are drawn first and take one place each, and the
 * soldiers share the rest by weights that are varied anew at each call.
 */
#include "game/pvp/PVPBattleData.h"

#include "engine/core/Math.h"
#include "engine/core/Random.h"

#include <algorithm>

SerializationDict<int, int> PVPBattleData::GetSoldiersDict() const
{
    std::vector<float> weights = soliderWeightArr;
    float total = 0;
    for (std::size_t i = 0; i < weights.size(); ++i) {
        // No weight falls below 0: a 2 that may vary by 2 ends between 0 and 4.
        weights[i] = std::max(weights[i] + Random::Between(-soliderRangeArr.at(i), soliderRangeArr.at(i)), 0.0f);
        total += weights[i];
    }

    SerializationDict<int, int> army;
    int size = Random::Between(minSoliders, maxSoliders + 1);
    for (std::size_t i = 0; i < heroIdArr.size(); ++i) {
        if (Random::Value() <= heroRateArr.at(i)) {
            army.Set(heroIdArr[i], 1);
            --size;
        }
    }
    for (std::size_t i = 0; i < soliderIdArr.size(); ++i) {
        // Each share is rounded by itself, so the sum may miss size slightly. With 55 places,
        // weights 4 and 1 give 44 and 11.
        const int share = Math::RoundInt(Math::Fraction(weights.at(i), total) * static_cast<float>(size));
        if (share > 0)
            army.Set(soliderIdArr[i], share);
    }
    return army;
}
