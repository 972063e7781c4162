#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

class ScrollRect;

NAMED_ENUM(ScrollType, Horizontal, Vertical);

// The layout values of the RecyclingScrollView on its node, and that list's pull-to-load gesture.
class RecyclingScrollViewHelper : public Component {
public:
    void Bind(Binder& bind) override;

    void OnDrag(const ScrollRect& scroll);
    void OnEndDrag(ScrollRect& scroll);

    ScrollType scrollType = ScrollType::Vertical;
    Prefab itemPrefab;
    // Along the axis, spacing included.
    float itemSize = 0;
    // How many fit in the view.
    int showItemCount = 0;
    Insets padding;
    float itemScale = 1;

    // How many more times a pull at the bottom loads.
    int loadDataCount = 0;
    Action loadDataCallBack;

private:
    void OnStart() override;
    // Holds the content at `y` while the indicator spins.
    void ShowLoading(Ref<ScrollRect> scroll, float y, Ref<Node> indicator, Action onLoaded);

    // Either may be absent.
    Ref<Node> tranUpLoading;
    Ref<Node> tranBottomLoading;

    bool isShowUpLoading = false;
    bool isShowBottomLoading = false;
    Tween rotateLoop;
};
