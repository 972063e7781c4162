#pragma once

#include "engine/core/Args.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Pointer.h"

class RecyclingScrollViewHelper;
class ScrollRect;

// A list of any length on a handful of items: the one that scrolls out at one end comes in at the other, refilled.
//
//     <node size="600 400">
//       <RecyclingScrollView/>
//       <RecyclingScrollViewHelper itemPrefab="UI/Items/BankItem" itemSize="104" showItemCount="4" padding="0 8"/>
//       <ScrollRect content="@content"/>
//       <RectMask/>
//       <node id="content" anchor="top" pivot="top" size="600 0"/>
//     </node>
//
// A horizontal list's content has its anchor and its pivot at the left.
class RecyclingScrollView : public Component, public DragListener {
public:
    using RefreshItem = Callback<Ref<Node>, int>;

    // Makes the items anew, scrolled to the start. They are filled by the callback; without one, their BaseItem gets
    // the first of `datas`, else the whole of the common datas, with the entry's index.
    void Init(int count, RefreshItem onRefresh = {});
    // Makes no items. Those beyond a shorter list's end are hidden.
    void SetDataNum(int count);
    void UpdateItems();

    void SetDatas(Args value) { datas = std::move(value); }
    // The items get them as one Args.
    template <class T>
    void SetCommonDatas(const std::vector<T>& entries)
    {
        Args list;
        for (const T& entry : entries)
            list.Add(entry);
        dataList = std::move(list);
    }

    // To the scroll rect's normalized position: 0 is the left or the bottom.
    void TweenNormalizedPos(float position, float seconds);
    // Told the content's position along the axis after every scroll.
    void SetOnValueChangedCallBack(Callback<float> callback) { _onValueChangedCallBack = std::move(callback); }
    // Lets a pull past the bottom call for more data, so many times.
    void SetLoadNewDataCall(Action callback, int loadCount);
    // Whether the player can scroll.
    void SetScrollEnabled(bool isEnabled);
    // Added to the template's from the next Init on.
    void SetPadding(Insets padding) { _padding = padding; }

    // In the order of their entries.
    const std::vector<Ref<Node>>& ItemList() const { return _itemList; }
    Ref<Node> ContentRect() const;
    bool IsInitTag() const { return _isInit; }
    int DataNum() const { return _dataNum; }
    int ShowItemCount() const;
    // From 0 at the start to 1 at the end; 0 when there is nothing to scroll.
    float ScrollValue() const { return scrollValue; }

    Args datas;

private:
    void OnDrag(const PointerEvent& event) override;
    void OnDragEnd(const PointerEvent& event) override;

    RecyclingScrollViewHelper& Helper() const;
    ScrollRect& Scroll() const;
    bool IsVertical() const;
    bool CanPull() const;
    int LastIndex() const { return _firstIndex + static_cast<int>(_itemList.size()) - 1; }
    // From the content's leading edge to that of an entry.
    float OffsetOf(int index) const;

    void DestroyItems();
    void CreateItems();
    void ResizeContent();
    void OnScrolled();
    void MoveFirstToEnd();
    void MoveLastToFront();
    void Place(Ref<Node> item, int index);
    void Refill(Ref<Node> item, int index);

    int _dataNum = 0;
    int _firstIndex = 0;
    std::vector<Ref<Node>> _itemList;
    RefreshItem _onRefreshItemCallBack;
    Callback<float> _onValueChangedCallBack;
    std::any dataList;
    Action _loadNewDataCallBack;
    bool _isInit = false;
    Insets _padding;
    // The template's padding and _padding together, as of the last Init.
    Insets margins;
    float scrollValue = 0;
    Tween glide;
};
