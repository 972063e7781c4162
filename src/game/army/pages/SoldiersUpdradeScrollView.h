#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"

class SoldiersUpdradeItem;
class Text;

// A block of unit cards, under a separator when it has a title.
class SoldiersUpdradeGroupItem : public Component {
public:
    void Bind(Binder& bind) override;
    void InitUpdradeGroupItem(const std::vector<int>& unitIds, const std::string& title);
    float GetHeight() const;
    void RefreshItemUpgradeArrow();

private:
    void SetItemRootOffset();
    float TitleHeight() const;

    Prefab itemPrefab;
    Ref<Node> tranLine;
    Ref<Node> tranItems;
    Ref<Text> testDesc;

    std::vector<Ref<SoldiersUpdradeItem>> itemList;
    std::vector<int> ids;
};

// One sheet of the unit list: the kinds that the player owns, then the others.
class SoldiersUpdradeScrollView : public Component {
public:
    void Bind(Binder& bind) override;
    void Init(const std::vector<int>& ownedIds, const std::vector<int>& otherIds);
    void RefreshItemUpgradeArrow();

private:
    void UpdateItems(const std::vector<int>& ids, float topOffset, const std::string& title, int groupIndex);

    Ref<Node> tranContent;
    Prefab groupPrefab;

    std::vector<Ref<SoldiersUpdradeGroupItem>> groupItemList;
};
