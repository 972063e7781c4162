/*
 * Scrolls a long list with at most showItemCount + 1 nodes. _itemList[i] stands for entry
 * _firstIndex + i, and whatever moves an item must keep that true. Init builds the items; after
 * that, OnScrolled carries them from one end to the other, and Place positions and refills them.
 * Sizes, padding and the prefab come from the helper component on the same node.
 */
#include "game/ui/RecyclingScrollView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/ScrollRect.h"
#include "game/ui/BaseItem.h"
#include "game/ui/RecyclingScrollViewHelper.h"

#include <algorithm>
#include <cmath>

REGISTER_COMPONENT(RecyclingScrollView);

void RecyclingScrollView::Init(int count, RefreshItem onRefresh)
{
    // Subscribes on the first Init only; otherwise each further Init would have every scroll
    // handled once more.
    if (!std::exchange(_isInit, true))
        Scroll().valueChanged.Add(this, [this](Vec2) { OnScrolled(); });
    _onRefreshItemCallBack = std::move(onRefresh);
    _dataNum = count;
    const Insets& own = Helper().padding;
    // Set before any item is made, since OffsetOf adds the leading margin.
    margins = {own.left + _padding.left, own.top + _padding.top, own.right + _padding.right,
               own.bottom + _padding.bottom};
    scrollValue = 0;
    _firstIndex = 0;

    // A glide still running would drag the new list away from its start.
    glide.Kill();
    Scroll().StopMovement();
    Scroll().vertical = IsVertical();
    Scroll().horizontal = !IsVertical();
    ContentRect()->SetAnchoredPosition({});

    DestroyItems();
    ResizeContent();
    CreateItems();
}

void RecyclingScrollView::DestroyItems()
{
    // They last until the end of the frame, since one of them may be the caller, but not as part of the list.
    for (const Ref<Node>& item : std::exchange(_itemList, {})) {
        item->SetActive(false);
        item->SetParentKeepingLocal(nullptr);
        item->Destroy();
    }
}

void RecyclingScrollView::CreateItems()
{
    // With pivot and anchors on the same edge, an item's anchored position is simply its offset
    // from the content's start.
    const Vec2 leadingEdge = IsVertical() ? Vec2{0.5f, 1} : Vec2{0, 0.5f};
    // One more than fits, because a list at rest between two entries shows parts of both. Four
    // items of 104 in a view of 400, scrolled by 50, need a fifth from 416 on.
    const int count = Math::Clamp(_dataNum, 0, ShowItemCount() + 1);
    for (int index = 0; index < count; ++index) {
        const Ref<Node> item = Helper().itemPrefab.Make(ContentRect());
        item->SetPivot(leadingEdge);
        item->SetAnchors(leadingEdge, leadingEdge);
        item->SetScale(Helper().itemScale);
        _itemList.push_back(item);
        Place(item, index);
    }
    // Each item is drawn over the next.
    for (std::size_t i = 1; i < _itemList.size(); ++i)
        _itemList[i]->MoveToIndex(0);
}

void RecyclingScrollView::ResizeContent()
{
    // The offset of the entry after the last is where the entries end. Ten of 104 with margins of
    // 8 give 1048 + 8 = 1056.
    if (IsVertical())
        ContentRect()->SetHeight(OffsetOf(_dataNum) + margins.bottom);
    else
        ContentRect()->SetWidth(OffsetOf(_dataNum) + margins.right);
}

void RecyclingScrollView::SetDataNum(int count)
{
    const int oldCount = std::exchange(_dataNum, count);
    ResizeContent();
    const int end = std::min(std::max(oldCount, count), LastIndex() + 1);
    // Only entries between the old and the new count change, and of those only the ones that have
    // an item. Going from 10 to 3 with items on 0 to 4 refills 3 and 4, which hides them.
    for (int index = std::max(std::min(oldCount, count), _firstIndex); index < end; ++index)
        Refill(_itemList.at(index - _firstIndex), index);
    // The content's new size changes the scroll value and may call for other entries.
    OnScrolled();
}

void RecyclingScrollView::UpdateItems()
{
    for (int i = 0; i < std::ssize(_itemList); ++i)
        Refill(_itemList[i], _firstIndex + i);
}

void RecyclingScrollView::OnScrolled()
{
    const auto axis = IsVertical() ? &Vec2::y : &Vec2::x;
    const float position = ContentRect()->AnchoredPosition().*axis;
    const float travel = ContentRect()->Size().*axis - node->Size().*axis;
    // A horizontal list's position is negative, hence the abs. Content of 1056 in a view of 400 at
    // position 328 gives 328 / 656 = 0.5.
    scrollValue = travel > 0 ? std::abs(position) / travel : 0;

    // Scrolling on moves vertical content up, to positive y, and horizontal content left, to
    // negative x.
    const float scrolled = IsVertical() ? position : -position;
    // A loop, as one jump can pass several entries. With items of 104 and no margin, 250 moves the
    // first index from 0 to 2, since 250 is past 208 but not 312. It stops once the last entry has
    // an item.
    while (!_itemList.empty() && scrolled > OffsetOf(_firstIndex + 1) && LastIndex() + 1 < _dataNum)
        MoveFirstToEnd();
    while (_firstIndex > 0 && scrolled < OffsetOf(_firstIndex))
        MoveLastToFront();
    _onValueChangedCallBack(position);
}

void RecyclingScrollView::MoveFirstToEnd()
{
    std::ranges::rotate(_itemList, _itemList.begin() + 1);
    // Counted up before Place, because LastIndex depends on it.
    ++_firstIndex;
    // Sent to the back of the drawing order, so that the item before it is still drawn over it.
    if (!IsVertical())
        _itemList.back()->MoveToIndex(0);
    Place(_itemList.back(), LastIndex());
}

void RecyclingScrollView::MoveLastToFront()
{
    std::ranges::rotate(_itemList, _itemList.end() - 1);
    --_firstIndex;
    if (!IsVertical())
        _itemList.front()->MoveToEnd();
    Place(_itemList.front(), _firstIndex);
}

void RecyclingScrollView::Place(Ref<Node> item, int index)
{
    item->SetAnchoredPosition(IsVertical() ? Vec2{0, -OffsetOf(index)} : Vec2{OffsetOf(index), 0});
    Refill(item, index);
}

void RecyclingScrollView::Refill(Ref<Node> item, int index)
{
    // An item past the end is hidden and not refilled, so callbacks get only indexes below
    // _dataNum.
    item->SetActive(index < _dataNum);
    if (index >= _dataNum)
        return;
    if (_onRefreshItemCallBack)
        _onRefreshItemCallBack(item, index);
    else if (!datas.IsEmpty())
        item->Get<BaseItem>()->UpdateItem(datas[0], index);
    else if (dataList.has_value())
        item->Get<BaseItem>()->UpdateItem(dataList, index);
}

void RecyclingScrollView::TweenNormalizedPos(float position, float seconds)
{
    const auto get = [this] {
        return IsVertical() ? Scroll().VerticalNormalizedPosition() : Scroll().HorizontalNormalizedPosition();
    };
    const auto set = [this](float value) {
        if (IsVertical())
            Scroll().SetVerticalNormalizedPosition(value);
        else
            Scroll().SetHorizontalNormalizedPosition(value);
    };
    // Two glides at once would both set the position.
    glide.Kill();
    glide = Tweens::Value(this, get, set, Math::ClampUnit(position), seconds).OnStep([this] {
        // A disabled scroll rect does not report its movement.
        if (!Scroll().IsLive())
            OnScrolled();
    });
}

void RecyclingScrollView::SetLoadNewDataCall(Action callback, int loadCount)
{
    Helper().loadDataCount = loadCount;
    // The helper gets a copy, so the move into the member has to come last. CanPull also reads
    // that member to tell whether pulling is on.
    Helper().loadDataCallBack = callback;
    _loadNewDataCallBack = std::move(callback);
}

void RecyclingScrollView::OnDrag(const PointerEvent&)
{
    if (CanPull())
        Helper().OnDrag(Scroll());
}

void RecyclingScrollView::OnDragEnd(const PointerEvent&)
{
    if (CanPull())
        Helper().OnEndDrag(Scroll());
}

bool RecyclingScrollView::CanPull() const
{
    // While it loads the list rests beyond its end, where any touch would count as another pull.
    return _loadNewDataCallBack && Scroll().IsEnabled();
}

void RecyclingScrollView::SetScrollEnabled(bool isEnabled)
{
    Scroll().SetEnabled(isEnabled);
}

Ref<Node> RecyclingScrollView::ContentRect() const
{
    return Scroll().content;
}

int RecyclingScrollView::ShowItemCount() const
{
    return Helper().showItemCount;
}

RecyclingScrollViewHelper& RecyclingScrollView::Helper() const
{
    return *Get<RecyclingScrollViewHelper>();
}

ScrollRect& RecyclingScrollView::Scroll() const
{
    return *Get<ScrollRect>();
}

bool RecyclingScrollView::IsVertical() const
{
    return Helper().scrollType == ScrollType::Vertical;
}

float RecyclingScrollView::OffsetOf(int index) const
{
    // With items of 104 and a margin of 8, entry 2 starts at 216. An index equal to the count is
    // valid too and gives the end of the entries.
    return Helper().itemSize * static_cast<float>(index) + (IsVertical() ? margins.top : margins.left);
}
