#pragma once

#include "engine/scene/Component.h"

class Platform;

// The campaign map: the islands of the current stage group.
// TODO(#6): everything but the camp.
class IslandManager : public Component {
public:
    void Bind(Binder& bind) override;

    void Init() {}
    void InitStageGroupId(int /*id*/) {}
    void SetIsShowPlatforms(bool /*isShow*/) {}
    Ref<Platform> GetPlatformByRowCol(int /*row*/, int /*col*/) const { return {}; }

    Ref<Node> tranEffectRoot;
    // The camp: the island on which the player's army stands.
    Ref<Platform> playerPlatform;
};
