/*
 * Shows one row's slice of a shared list in sub-items that are made once and then reused.
 */
#include "game/ui/CommonGroupItem.h"

#include "engine/scene/Binder.h"

REGISTER_COMPONENT(CommonGroupItem);

void CommonGroupItem::Bind(Binder& bind)
{
    BIND_REQUIRED(objItem, itemCount);
}

void CommonGroupItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    while (std::ssize(itemList) < itemCount)
        itemList.push_back(objItem.Make<BaseItem>(node));
    for (const Ref<BaseItem>& item : itemList)
        item->node->SetActive(false);

    const Args* list = std::any_cast<Args>(&data);
    const int first = index * itemCount;
    // With 4 per row and 10 entries, row 2 starts at 8 and fills two; the others stay hidden.
    for (int i = 0; list != nullptr && i < itemCount && first + i < list->Count(); ++i) {
        itemList[i]->node->SetActive(true);
        itemList[i]->UpdateItem((*list)[first + i], i);
    }
}
