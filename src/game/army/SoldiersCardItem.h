#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

class Image;
struct SoldiersCfg;

// A unit's tall card, in the colours of its quality.
class SoldiersCardItem : public Component {
public:
    void Bind(Binder& bind) override;
    // Does nothing without a row.
    void InitCardItem(const SoldiersCfg* cfg);

private:
    // The edging is sized to the card instead of scaled with it.
    static constexpr float edgingWidth = 216;
    static constexpr float edgingHeight = 254;

    Ref<Image> imgIcon;
    Ref<Image> imgIconShadow;
    Ref<Image> imgBg;
    Ref<Image> imgEdging;
    Ref<Node> tranCard;
    Ref<Node> rectTranEdging;
    // By quality.
    std::vector<Sprite> bgArr;
    std::vector<Sprite> edgingArr;
};
