#pragma once

#include "game/ui/BaseItem.h"

class Platform;
class RedPointBase;
class SoldiersIconItem;
class Text;

// One cell of an island's list: a kind of unit with its count, the gates, or a gap.
struct BattleInfo {
    static constexpr int kGates = 0;
    static constexpr int kFiller = -9999;

    // The kinds of the garrison, without its treasure boxes.
    static std::vector<BattleInfo> OfGarrison(const Platform& island);

    BattleInfo& InitWall(float valueUp, float valueDown, float valueLeft, float valueRight);

    int soldiersId = kGates;
    int count = 0;
    std::vector<float> hpValus;
};

class BattleInfoItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: a BattleInfo, or the list of them.
    void UpdateItem(const std::any& data, int index) override;

private:
    void ShowGates(const BattleInfo& info);
    void ShowUnit(const BattleInfo& info);

    Ref<Node> tranSoldiers;
    Ref<Node> tranWall;
    // By Dir.
    std::vector<Ref<Text>> texts;
    Ref<SoldiersIconItem> iconItem;
    Ref<Text> textCount;
    Ref<RedPointBase> redPoint;
};
