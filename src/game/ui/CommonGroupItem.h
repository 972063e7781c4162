#pragma once

#include "engine/scene/Prefab.h"
#include "game/ui/BaseItem.h"

// One row of a grid. It is given the whole list, and shows its own run of it in sub-items.
class CommonGroupItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    void UpdateItem(const std::any& data, int index) override;

    const std::vector<Ref<BaseItem>>& ItemList() const { return itemList; }

private:
    Prefab objItem;
    int itemCount = 0;
    std::vector<Ref<BaseItem>> itemList;
};
