#pragma once

#include "engine/scene/Prefab.h"
#include "game/city/BuildingInfo.h"
#include "game/ui/BaseItem.h"

class SoldiersIconItem;

// One figure of a building, and what the next level adds to it.
class BuildingInfoItem : public Component {
public:
    void Bind(Binder& bind) override;
    void InitItem(int row, int value, int addValue, const std::string& suffix);

private:
    // The backdrop of every other row.
    Ref<Node> tranBg01;
    Ref<Text> textValue;
    Ref<Text> textAddValue;
};

struct BuildingInfoItemData {
    Ref<BuildingInfoItem> item;
    int value = 0;
    int addValue = 0;
    std::string strSuffix;
};

// The figures that a building has, or those that its next level raises.
class BuildingInfoItemGroup : public Component {
public:
    void Bind(Binder& bind) override;
    void InitItemGroup(BuildingType type, bool showsIncreases, PageType page);

private:
    std::vector<BuildingInfoItemData> CollectRows() const;
    void ShowInfoItems();

    // Hit points, population, gold and wood capacity, gold and wood per hour.
    std::vector<Ref<BuildingInfoItem>> infoItemList;
    BuildingType buildingType = BuildingType::None;
    const BuildingCfg* cfg = nullptr;
    const BuildingCfg* nextCfg = nullptr;
    bool isShowAddValue = false;
    PageType fromPageType = PageType::None;
};

// A building or a feature that a level unlocks. A tap explains it.
class BuildingIconItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: the unlock's id.
    void UpdateItem(const std::any& data, int index) override;

private:
    void OnClickBuildingIconItem();

    Ref<Image> imgIcon;
    Ref<Image> imgIconShadow;
    int unLockId = 0;
};

// The strip of what the main building's next level unlocks.
class BuildingUnLockHanlder : public Component {
public:
    void Bind(Binder& bind) override;
    // There is no row after the last level.
    void Show(const BuildingCfg* row, const BuildingUpgradeParam& param);

private:
    void ShowUnLockItems(const BuildingCfg& cfg);
    template <class Item>
    Ref<Item> PlaceIcon(std::vector<Ref<Item>>& made, const Prefab& prefab, int place);

    Prefab templateSoldiersIconItem;
    // The box that the icons sit in: a row too long for it is drawn closer and smaller, so that it stays inside.
    Ref<Node> box;
    float fit = 1;
    Prefab templateBuildingIconItem;
    std::vector<Ref<BuildingIconItem>> buildingIconItems;
    std::vector<Ref<SoldiersIconItem>> soldiersIconItems;
};
