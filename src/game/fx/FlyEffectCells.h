#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"
#include "game/rules/PropType.h"

class CanvasGroup;
class Image;
class SpriteRenderer;
class Text;

// One reward icon on its way across the UI. The picture is its first child.
class FlyEffectCell : public Component {
public:
    using CellCallback = Callback<Ref<FlyEffectCell>>;

    void Bind(Binder& bind) override;

    // Scatters below `from`, and waits there for ContinueFly.
    void FlyToTopBar(int propType, CellCallback onScattered, Vec2 from, Vec2 to, float seconds, float delay);
    void ContinueFly(float delay, CellCallback onArrived);
    void FlyToTargetPos(int propType, Vec2 from, Vec2 to, float seconds, float delay, Action onArrived);
    void DropProps(int propType, Vec2 from, Vec2 to, float seconds, Action onLanded, CellCallback onEnd);
    void SetIcon(int propType, PropIconType iconType);

private:
    void Appear(float seconds);

    Ref<CanvasGroup> canvasGroup;
    Vec2 _toPos;
    float _during = 0;
};

// One reward icon that hops onto the map, rests and fades.
class FlyEffectDropCell : public Component {
public:
    void Bind(Binder& bind) override;

    void DropProps(int propType, Vec2 from, Vec2 to, float seconds, Action onLanded,
                   Callback<Ref<FlyEffectDropCell>> onEnd);
    void SetIcon(int propType);

private:
    Ref<SpriteRenderer> sprIcon;
};

// An amount beside its icon that rises and fades.
class FlyEffectLable : public Component {
public:
    void Bind(Binder& bind) override;

    void ShowAction(int propType, Vec2 position, const std::string& text, Action onEnd);
    void SetFrontSize(int size);
    void SetIconSize(int size);

private:
    Ref<Text> textDesc;
    Ref<Image> imgIcon;
};
