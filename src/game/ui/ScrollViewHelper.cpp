/*
 * Shows a long list with a fixed set of nodes that move from one end to the other as it scrolls.
 * Init needs the total beforehand: it sizes the content for all entries, makes the items and
 * listens to the scroll rect. From then on OnScroll keeps dataList in entry order, its front at
 * headIndex and its back at tailIndex, while Place positions each moved item and has the callback
 * fill it.
 */
#include "game/ui/ScrollViewHelper.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Layout.h"
#include "engine/ui/ScrollRect.h"

#include <algorithm>

REGISTER_COMPONENT(ScrollViewHelper);

void ScrollViewHelper::Bind(Binder& bind)
{
    BIND_REQUIRED(fixedCount, itemPrefab);
    BIND_FIELDS(scrollType);
}

void ScrollViewHelper::Init(Callback<Ref<Node>, int> onChange)
{
    onChangeCallBack = std::move(onChange);
    scrollRect = Get<ScrollRect>();
    content = scrollRect->content;
    layout = content->Get<GridLayout>();
    // Removed first, so that a repeated Init does not listen twice.
    scrollRect->valueChanged.Remove(this);
    scrollRect->valueChanged.Add(this, [this](Vec2) { OnScroll(); });

    scrollRect->vertical = IsVertical();
    scrollRect->horizontal = !IsVertical();
    layout->alignChildren = TextAlign::TopLeft;
    layout->columns = IsVertical() ? 1 : 0;
    layout->rows = IsVertical() ? 0 : 1;

    headIndex = 0;
    tailIndex = fixedCount - 1;
    ResizeContent();
    for (int index = 0; index < fixedCount; ++index) {
        dataList.push_back(itemPrefab.Make(content));
        onChangeCallBack(dataList.back(), index);
    }
    firstItemAnchoredPos = {layout->cellSize.x / 2 + layout->padding.left,
                            -layout->padding.top - layout->cellSize.y / 2};
}

Vec2 ScrollViewHelper::Pitch() const
{
    return layout->cellSize + layout->spacing;
}

void ScrollViewHelper::ResizeContent()
{
    const Insets& padding = layout->padding;
    const Vec2 margins{padding.left + padding.right, padding.top + padding.bottom};
    // The last entry has no spacing after it: 10 cells of 100 with a spacing of 10 take 1090, plus
    // the margins.
    const Vec2 size = Pitch() * static_cast<float>(totalCount) + margins - layout->spacing;
    // The content is stretched over the view's width.
    content->SetSizeDelta({size.x - content->Size().x, size.y});
}

void ScrollViewHelper::OnScroll()
{
    // The listener outlives DestoryAll, so a scroll can find no items, and the rotations below
    // need at least one.
    if (dataList.empty()) {
        Log::Warning("先调用SetTotalCount方法设置数据总数量再调用Init方法进行初始化");
        return;
    }
    const Vec2 position = content->AnchoredPosition();
    // Content moves up in y but towards negative x as the list advances; the sign makes both count
    // upwards.
    const float scrolled = IsVertical() ? position.y : -position.x;
    const auto offsetOf = [this](int index) {
        const auto count = static_cast<float>(index);
        return IsVertical() ? Pitch().y * count + layout->padding.top : Pitch().x * count + layout->padding.left;
    };

    // A loop, as one event may cross several entries. With a pitch of 110, no padding and the head
    // at 0, a jump to 250 passes 110 and 220 but not 330, so two items move and the head becomes
    // 2.
    while (scrolled >= offsetOf(headIndex + 1) && tailIndex + 1 < totalCount) {
        std::ranges::rotate(dataList, dataList.begin() + 1);
        ++headIndex;
        Place(dataList.back(), ++tailIndex);
    }
    // The way back: from head 2, a scroll to 100 is below 220 and 110, so two items return to the
    // front.
    while (headIndex != 0 && scrolled <= offsetOf(headIndex)) {
        std::ranges::rotate(dataList, dataList.end() - 1);
        --tailIndex;
        Place(dataList.front(), --headIndex);
    }
}

void ScrollViewHelper::Place(Ref<Node> item, int index)
{
    const Vec2 along = Pitch() * static_cast<float>(index);
    const Vec2 offset =
        IsVertical() ? Vec2{0, -layout->padding.top - along.y} : Vec2{layout->padding.left + along.x, 0};
    item->SetAnchoredPosition(firstItemAnchoredPos + offset);
    onChangeCallBack(item, index);
}

void ScrollViewHelper::DestoryAll()
{
    for (; !dataList.empty(); dataList.pop_back()) {
        dataList.back()->SetActive(false);
        dataList.back()->Destroy();
    }
}
