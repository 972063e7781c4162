#pragma once

#include "engine/core/Random.h"

#include <algorithm>
#include <vector>

// Random picks from lists, shuffles and slices.
namespace Global {

// Distinct numbers from minNum up to, but without, maxNum; all of them, ascending, when they are too few.
std::vector<int> GetRandomArr(int returnNum, int maxNum, int minNum);

// Shuffles in place.
template <class T>
std::vector<T>& RandomSortList(std::vector<T>& list)
{
    const int count = static_cast<int>(list.size());
    for (int i = 1; i < count; i++)
        std::iter_swap(list.begin() + i - 1, list.begin() + Random::Between(i - 1, count));
    return list;
}

// The entries from `min` up to, but without, `limit`.
template <class T>
std::vector<T> Take(const std::vector<T>& source, int limit, int min = 0)
{
    const int end = std::clamp(limit, 0, static_cast<int>(source.size()));
    return std::vector<T>(source.begin() + std::clamp(min, 0, end), source.begin() + end);
}

} // namespace Global
