#pragma once

#include "engine/core/Ref.h"

class Node;
struct GiftData;

// The contents of a box, a gift or the season pass: before the purchase, and after it.
class RechargeRewardItem {
public:
    // Each child of the row is a RewardItem1.
    static void RefreshRewardItems(Ref<Node> row, const GiftData& gift);
    // Rolls the gift, grants it, and shows what came of it.
    static void GrantGift(const GiftData& gift);
};
