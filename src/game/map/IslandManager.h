#pragma once

#include "engine/scene/Component.h"

class Astar;
class Platform;
struct StageGroupCfg;

// The campaign map: the islands of the current stage group.
// TODO(#6): everything but the camp.
class IslandManager : public Component {
public:
    void Bind(Binder& bind) override;

    void Init();
    void CreatePlatforms(const StageGroupCfg& cfg);
    void Clear();
    void InitStageGroupId(int /*id*/) {}
    void SetIsShowPlatforms(bool /*isShow*/) {}
    Ref<Platform> GetPlatformByRowCol(int row, int col) const;
    Ref<Platform> GetPlatformByPosition(Vec2 /*point*/) const { return {}; }
    std::vector<Ref<Platform>> GetConnectedPlatforms(Ref<Platform> island) const;
    bool GetBattleUnitMovePath(Vec2 /*start*/, Vec2 /*end*/, std::vector<Vec2>& /*path*/) { return false; }
    Vec2 GetBoundPosition(Vec2 /*current*/, Vec2 wanted) const { return wanted; }

    Ref<Node> tranSoldiersRoot;
    Ref<Node> tranBulletRoot;
    Ref<Node> tranEffectRoot;
    Ref<Astar> astar;
    // The camp: the island on which the player's army stands.
    Ref<Platform> playerPlatform;

private:
    std::vector<Ref<Platform>> platforms;
};
