#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

#include <map>
#include <vector>

class Farm;
class SpriteMask;
class SpriteRenderer;
struct PlatformSkinCfg;

// What every island's look has, on the map and in the city: three layers of one skin, and the skin's adornment.
class IslandSkin : public Component {
public:
    void Bind(Binder& bind) override;

    // Nothing when the adornment has none.
    Ref<Farm> GetFarm() const { return farm; }
    void ReInitFarm(bool isPlayer);

    // The three layers of that skin, which an island shows first; nothing when there is no such skin.
    static std::vector<Sprite> GroundsOf(int skinId);
    // All that the skin's island and bridges are drawn with.
    static std::vector<Sprite> LooksOf(int skinId);

protected:
    // False, and logged, when there is no such skin.
    bool FindSkin(int id);
    void UpdateLayers(const PlatformSkinCfg& cfg);
    void UpdateAdorn(const PlatformSkinCfg& cfg);

    Ref<SpriteRenderer> bg01Sr;
    Ref<SpriteRenderer> bg02Sr;
    Ref<SpriteRenderer> bg03Sr;
    Ref<SpriteRenderer> bg01ShadowSr;
    Ref<SpriteRenderer> flagBgSr;
    Ref<Node> bgGroupTf;
    // Three masks in the shapes of the layers, which show where a sunk island will stand.
    Ref<Node> bgMaskTf;

    const PlatformSkinCfg* skinCfg = nullptr;
    Ref<Node> mapAdronGo;
    Ref<Farm> farm;

private:
    Ref<Node> TakeAdornment(const std::string& name);

    // Inactive adornments, by name.
    static inline std::map<std::string, std::vector<Ref<Node>>> adornCache;
    static const class StaticReset reset;
};
