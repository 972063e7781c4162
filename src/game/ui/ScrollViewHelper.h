#pragma once

#include "game/ui/RecyclingScrollViewHelper.h"

class GridLayout;

// A simpler recycling list than RecyclingScrollView: a fixed number of items, measured by the content's grid layout.
class ScrollViewHelper : public Component {
public:
    void Bind(Binder& bind) override;

    // Before Init.
    void SetTotalCount(int count) { totalCount = count; }
    // The callback fills an item for an entry.
    void Init(Callback<Ref<Node>, int> onChange);
    void DestoryAll();
    const std::vector<Ref<Node>>& GetItemList() const { return dataList; }

private:
    bool IsVertical() const { return scrollType == ScrollType::Vertical; }
    Vec2 Pitch() const;
    void ResizeContent();
    void OnScroll();
    void Place(Ref<Node> item, int index);

    ScrollType scrollType = ScrollType::Vertical;
    int fixedCount = 0;
    Prefab itemPrefab;

    Ref<ScrollRect> scrollRect;
    Ref<Node> content;
    Ref<GridLayout> layout;
    int totalCount = 0;
    std::vector<Ref<Node>> dataList;
    int headIndex = 0;
    int tailIndex = 0;
    Vec2 firstItemAnchoredPos;
    Callback<Ref<Node>, int> onChangeCallBack;
};
