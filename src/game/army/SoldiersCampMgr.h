#pragma once

#include "game/data/SerializationDict.h"
#include "game/frame/Singleton.h"
#include "game/ui/CommonPram.h"

// Turns the camp back into the saved formation, buying and refunding soldiers at their present prices. Heroes take no
// part. The roster is the truth; the camp island, when there is one, follows it.
class SoldiersCampMgr : public Singleton<SoldiersCampMgr> {
public:
    // {kind, count} pairs.
    using CampList = std::vector<CommonPram>;

    static void SetBattleSoldierInfo(CampList& list, const SerializationDict<int, int>& roster);
    // Null when the list has no such kind.
    static CommonPram* GetBattleSoldiersData(int id, CampList& list);

    // For each kind, how many are to be bought, or, below 0, refunded.
    static CampList CalcSoldiersDatas();
    bool IsResEnough(bool isPrompt) const;
    // As far as the money goes. With `tellsOfShortage`, the first soldier that cannot be paid for gives a tip.
    void ReloadLastBattleCamp(bool tellsOfShortage = false);

    // One soldier, on the island and in the roster. Neither saves.
    static bool TryBuy(int id, bool showTip);
    static void Dismiss(int id);
    static void Refund(int id, int count);
};
