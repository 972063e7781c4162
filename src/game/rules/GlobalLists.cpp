/*
 * Draws distinct random numbers from a range by removing each pick from a pool.
 */
#include "game/rules/GlobalLists.h"

#include <numeric>

std::vector<int> Global::GetRandomArr(int returnNum, int maxNum, int minNum)
{
    std::vector<int> pool(std::max(maxNum - minNum, 0));
    std::iota(pool.begin(), pool.end(), minNum);
    // A request for exactly the pool's size goes on to the draw and comes back in random order.
    if (std::ssize(pool) < returnNum)
        return pool;

    std::vector<int> drawn;
    for (int i = 0; i < returnNum; i++) {
        const auto pick = pool.begin() + Random::Between(0, static_cast<int>(pool.size()));
        drawn.push_back(*pick);
        pool.erase(pick);
    }
    return drawn;
}
