/*
 * Dresses an island in the sprites and the adornment of one skin from the config tables. FindSkin
 * looks up the row, UpdateLayers sets the sprites and masks from it, and UpdateAdorn swaps the
 * adornment. A replaced adornment is parked inactive in a cache that all islands share, and
 * TakeAdornment looks there before it makes a new one.
 */
#include "game/map/IslandSkin.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "game/city/Farm.h"
#include "game/config/ConfigTables.h"
#include "game/frame/ResMgr.h"

const StaticReset IslandSkin::reset(Lifetime::Scene, adornCache);

void IslandSkin::Bind(Binder& bind)
{
    BIND_REQUIRED(bg01Sr, bg02Sr, bg03Sr, bg01ShadowSr, flagBgSr, bgGroupTf, bgMaskTf);
}

bool IslandSkin::FindSkin(int id)
{
    // A failed lookup also overwrites skinCfg with null, so a caller must check the result before
    // using it.
    skinCfg = PlatformSkinCfgMgr::Instance().GetDataByID(id);
    if (skinCfg == nullptr)
        Log::Error("皮肤 skin 错误  skin = " + ToText(id));
    return skinCfg != nullptr;
}

std::vector<Sprite> IslandSkin::GroundsOf(int skinId)
{
    std::vector<Sprite> grounds;
    if (const PlatformSkinCfg* skin = PlatformSkinCfgMgr::Instance().GetDataByID(skinId)) {
        for (const std::string& layer : {skin->bg01, skin->bg02, skin->bg03}) {
            // A layer whose sprite does not load is left out, so a position in the list need not
            // match the layer's number.
            if (Sprite ground = Sprite::Load(ResMgr::platformRootUrl + layer))
                grounds.push_back(std::move(ground));
        }
    }
    return grounds;
}

std::vector<Sprite> IslandSkin::LooksOf(int skinId)
{
    std::vector<Sprite> looks;
    if (const PlatformSkinCfg* skin = PlatformSkinCfgMgr::Instance().GetDataByID(skinId)) {
        // The last two names are built from a layer's folder: with bg01 "a/b" the shadow is
        // "a/bg01Shadow".
        for (const std::string& name :
             {skin->bg01, skin->bg02, skin->bg03, skin->bridge_down, skin->bridge_left, skin->bridge_wall_down,
              skin->bridge_wall_left, Split(skin->bg01, '/').front() + "/bg01Shadow",
              Split(skin->bg03, '/').front() + "/flag_bg"}) {
            if (Sprite look = Sprite::Load(ResMgr::platformRootUrl + name))
                looks.push_back(std::move(look));
        }
    }
    return looks;
}

void IslandSkin::UpdateLayers(const PlatformSkinCfg& cfg)
{
    int mask = 0;
    for (const auto& [layer, name] : {std::pair{bg01Sr, cfg.bg01}, {bg02Sr, cfg.bg02}, {bg03Sr, cfg.bg03}}) {
        layer->SetSprite(ResMgr::GetPlatfromSprite(name));
        // Masks are matched by child order, so bgMaskTf's first three children must stand in the
        // order of the layers.
        bgMaskTf->Child(mask++)->Get<SpriteMask>()->SetSprite(layer->GetSprite());
    }
    bg01ShadowSr->SetSprite(ResMgr::GetPlatfromSprite(Split(cfg.bg01, '/').front() + "/bg01Shadow"));
    flagBgSr->SetSprite(ResMgr::GetPlatfromSprite(Split(cfg.bg03, '/').front() + "/flag_bg"));
}

void IslandSkin::UpdateAdorn(const PlatformSkinCfg& cfg)
{
    // The farm is a component of the old adornment, so it is cleared before that node is parked
    // for another island to take.
    if (farm)
        farm->Clear();
    if (mapAdronGo) {
        mapAdronGo->SetActive(false);
        adornCache[mapAdronGo->Name()].push_back(mapAdronGo);
    }
    const std::vector<std::string> path = Split(cfg.bg03, '/');
    mapAdronGo = path.size() == 2 ? TakeAdornment(path.front() + "_adorn") : nullptr;
    farm = mapAdronGo ? mapAdronGo->Get<Farm>() : nullptr;
}

Ref<Node> IslandSkin::TakeAdornment(const std::string& name)
{
    std::vector<Ref<Node>>& parked = adornCache[name];
    if (parked.empty()) {
        const Prefab prefab = ResMgr::GetPlatformAdorn(name);
        const Ref<Node> made = prefab ? prefab.Make(bgGroupTf) : nullptr;
        // UpdateAdorn parks a node under its own name, so the name must equal the cache key for
        // the node to be found again.
        if (made)
            made->SetName(name);
        return made;
    }
    const Ref<Node> adornment = parked.back();
    parked.pop_back();
    adornment->SetParentKeepingLocal(node);
    adornment->SetActive(true);
    adornment->SetLocalPosition({});
    adornment->SetScale(1);
    return adornment;
}

void IslandSkin::ReInitFarm(bool isPlayer)
{
    if (farm)
        farm->ReInitFarm(isPlayer);
}
