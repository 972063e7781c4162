#pragma once

#include "engine/core/Enum.h"

#include <string>
#include <utility>
#include <vector>

// Recharge is real money, through the store.
NAMED_ENUM(SpendType, Diamond, Recharge, Free);
NAMED_ENUM(GiftType, None, newPlayer, Daily, Box1, Box2, Box3);

// A pack of one currency.
struct RechargeData {
    std::string productId;
    SpendType spendType{};
    int rewardPropType = 0;
    std::string strTitle;
    int rewardCount = 0;
    int price = 0; // diamonds; only nominal for what the store sells
    std::string resIcon;
};

// A gift, a box, or the bundle that comes with the season pass.
struct GiftData {
    SpendType spendType = SpendType::Recharge;
    std::string strTitle;
    int price = 0; // nominal
    GiftType giftType{};
    int rewardDiamond = 0;
    int rewardGlod = 0;
    int rewardWood = 0;
    int rewardChipCount = 0;     // draws of soldier chips
    int rewardHeroChipCount = 0; // only for the preview
    int rewardDoubleGoldCardCount = 0;
    std::string productId;
    std::vector<int> rewardChipIds;
    std::string strDesc;

    void ResetRewardChipIds(std::vector<int> ids) { rewardChipIds = std::move(ids); }
};
