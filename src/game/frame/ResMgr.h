#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Prefab.h"

class AudioClip;
struct FrameAnimationClip;
struct PropIcons;
struct RoleProp;

// Where each kind of asset lies, and its loader. An absent asset gives nothing, and is logged as missing unless its
// loader says that it is optional.
class ResMgr {
public:
    static constexpr const char* soundsRootUrl = "Sounds/";
    static constexpr const char* platformRootUrl = "maps/";
    static constexpr const char* platformPrefabRootUrl = "Prefabs/Platforms/";
    static constexpr const char* battleViewUrl = "Prefabs/Soldiers/BattleUnit";
    static constexpr const char* farmerViewUrl = "Prefabs/Soldiers/Farmer";
    static constexpr const char* mainCityViewUrl = "Prefabs/Soldiers/MainCityUnit";
    static constexpr const char* battleRootUrl = "BattleUnit/";
    static constexpr const char* effectRootUrl = "Prefabs/Effects/";
    static constexpr const char* bulletPrefabRootUrl = "Prefabs/Bullets/";
    static constexpr const char* bulletSpriteAltasUrl = "BattleBullets/Bullets";
    static constexpr const char* avatorIconRootUrl = "IconsUI/Avatars/avatar_";
    static constexpr const char* commonIconRootUrl = "IconsUI/CommonIcons/";
    static constexpr const char* pvpLevelIconRootUrl = "IconsUI/PVPLevels/level";
    static constexpr const char* shopRechargeIconRootUrl = "IconsUI/Recharges/";
    static constexpr const char* skillIconRootUrl = "IconsUI/SkillIcons/";
    static constexpr const char* solidersIconRootUrl = "IconsUI/Soldiers/";
    static constexpr const char* taskIconRootUrl = "IconsUI/TaskIcons/";
    static constexpr const char* otherRootUrl = "Prefabs/Others/";
    static constexpr const char* farmHouseSkin = "Maps/farmerHouses/";
    static constexpr const char* mainCityBuilding = "MainCity/Buildings/";

    // Of the sprite renderers and images of a subtree, where they are switched on themselves, and the folders that its
    // `ShowsAlso` name: what a screen about to be built will show, so that it can be prefetched.
    static void AddSpritesShown(const Node& node, std::vector<Sprite>& sprites);

    static std::shared_ptr<const AudioClip> GetAudioClip(const std::string& name);
    static std::vector<std::shared_ptr<const FrameAnimationClip>> GetBattleUnitFrameClips(const std::string& res);
    // The second and third looks share the first one's anchors.
    static std::shared_ptr<const RoleProp> GetRoleProp(const std::string& res);
    static std::shared_ptr<const PropIcons> GetPropIcons();

    // These two are optional.
    static Prefab GetPlatformAdorn(const std::string& res);
    static Prefab GetEffect(const std::string& res);

    static Prefab GetBattleUnitViewPrefab() { return LoadPrefab(battleViewUrl); }
    static Prefab GetFarmerViewPrefab() { return LoadPrefab(farmerViewUrl); }
    static Prefab GetMainCityViewPrefab() { return LoadPrefab(mainCityViewUrl); }
    static Prefab GetBullet(const std::string& res) { return LoadPrefab(bulletPrefabRootUrl + res); }
    static Prefab GetOtherPrefab(const std::string& res) { return LoadPrefab(otherRootUrl + res); }

    static Sprite GetPlatfromSprite(const std::string& res) { return LoadSprite(platformRootUrl + res); }
    static Sprite GetBulletSprite(const std::string& name) { return LoadSprite(bulletSpriteAltasUrl + ("/" + name)); }
    static Sprite GetAvatarSprite(const std::string& res) { return LoadSprite(avatorIconRootUrl + res); }
    static Sprite GetCommonIcon(const std::string& res) { return LoadSprite(commonIconRootUrl + res); }
    static Sprite GetPvpLevelIcon(const std::string& res) { return LoadSprite(pvpLevelIconRootUrl + res); }
    static Sprite GetShopRechargeIcon(const std::string& res) { return LoadSprite(shopRechargeIconRootUrl + res); }
    static Sprite GetSkillIcon(const std::string& res) { return LoadSprite(skillIconRootUrl + res); }
    static Sprite GetSoliderIcon(const std::string& res) { return LoadSprite(solidersIconRootUrl + res); }
    static Sprite GetTaskIcon(const std::string& res) { return LoadSprite(taskIconRootUrl + res); }
    static Sprite GetFarmHouseSkin(const std::string& res) { return LoadSprite(farmHouseSkin + res); }
    static Sprite GetMainCityBuilding(const std::string& res) { return LoadSprite(mainCityBuilding + res); }

    // By whole path.
    static Sprite LoadSprite(const std::string& path);
    static Prefab LoadPrefab(const std::string& path);
};
