/*
 * Turns short asset names into full paths and loads them by kind. A load that goes through
 * Expected logs a missing asset but still returns the empty result, so the caller has to allow for
 * it; platform adornments and effects go to the loader without that log. AddSpritesShown works the
 * other way round, from a built tree of nodes to the sprites in it.
 */
#include "game/frame/ResMgr.h"

#include "engine/assets/DataAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "game/frame/PropIcons.h"
#include "game/frame/RoleProp.h"
#include "game/fx/FrameAnimationClip.h"
#include "game/ui/SentAhead.h"

#include <algorithm>
#include <iterator>

// Appends to the caller's list, which it neither clears nor rids of duplicates. The node passed in
// is read even if it is switched off itself; a child that is switched off is left out with its
// whole subtree.
void ResMgr::AddSpritesShown(const Node& node, std::vector<Sprite>& sprites)
{
    for (const auto& component : node.Components()) {
        if (const auto* renderer = dynamic_cast<const SpriteRenderer*>(component.get())) {
            sprites.push_back(renderer->GetSprite());
        } else if (const auto* image = dynamic_cast<const Image*>(component.get())) {
            sprites.push_back(image->GetSprite());
        } else if (const auto* also = dynamic_cast<const ShowsAlso*>(component.get())) {
            for (const std::string& folder : also->folders)
                std::ranges::copy(Sprite::LoadAll(folder), std::back_inserter(sprites));
        }
    }
    for (const auto& child : node.OwnedChildren()) {
        if (child->IsActiveItself())
            AddSpritesShown(*child, sprites);
    }
}

namespace {

// Tests the asset only for the log and passes it on as it came, so it serves shared pointers,
// sprites and prefabs alike.
template <class Load>
auto Expected(const std::string& path, Load load)
{
    auto asset = load(path);
    if (!asset)
        Log::Missing("resource \"" + path + "\"");
    return asset;
}

} // namespace

std::shared_ptr<const AudioClip> ResMgr::GetAudioClip(const std::string& name)
{
    return Expected(soundsRootUrl + name, AudioClip::Load);
}

std::vector<std::shared_ptr<const FrameAnimationClip>> ResMgr::GetBattleUnitFrameClips(const std::string& res)
{
    auto clips = DataAsset::LoadAll<FrameAnimationClip>(battleRootUrl + res);
    // A folder load shows absence as an empty list, not as a null asset, so it has its own test
    // here.
    if (clips.empty())
        Log::Missing("clips of \"" + res + "\"");
    return clips;
}

std::shared_ptr<const RoleProp> ResMgr::GetRoleProp(const std::string& res)
{
    // Cuts at the last underscore, so earlier ones stay: "a_b_l2" reads "BattleUnit/a_b/RoleProp".
    // Any other ending is kept as part of the name.
    const std::string firstLook = res.ends_with("_l2") || res.ends_with("_l3") ? res.substr(0, res.rfind('_')) : res;
    return Expected(battleRootUrl + firstLook + "/RoleProp", DataAsset::Load<RoleProp>);
}

std::shared_ptr<const PropIcons> ResMgr::GetPropIcons()
{
    return Expected(otherRootUrl + std::string("PropIcons"), DataAsset::Load<PropIcons>);
}

Prefab ResMgr::GetPlatformAdorn(const std::string& res)
{
    return Prefab::Load(platformPrefabRootUrl + res);
}

Prefab ResMgr::GetEffect(const std::string& res)
{
    return Prefab::Load(effectRootUrl + res);
}

Sprite ResMgr::LoadSprite(const std::string& path)
{
    return Expected(path, Sprite::Load);
}

Prefab ResMgr::LoadPrefab(const std::string& path)
{
    return Expected(path, Prefab::Load);
}
