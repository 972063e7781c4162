#pragma once

#include "engine/scene/Component.h"

namespace castle {

class Castle;

// Plays the enemy. Every few seconds the first of its castles that finds a reason sends tanks to a neighbour; it has
// no plan beyond that.
class AIController : public Component {
public:
    static constexpr float AIInterval = 5;
    static constexpr int maxSendCount = 1;

    static inline Ref<AIController> Instance;

    void AddCastle(Ref<Castle> added) { castleList.push_back(added); }
    void ClearAllCastle() { castleList.clear(); }
    // Goes by the real time, not by the step.
    void Tick(float dt);
    // True when it has used up the turn, which an upgrade does not.
    bool CheckAndSendAICommand(Castle& castle) const;

private:
    void OnCreate() override { Instance = this; }
    void TakeTurn();
    bool TryReinforce(Castle& castle, Ref<Castle> ally) const;
    bool TryExpand(Castle& castle, Ref<Castle> neutral) const;

    std::vector<Ref<Castle>> castleList;
    float accTime = 0;
    // The player's castles and the enemy's, as the last turn counted them.
    int ourCastleCount = 0;
    int enermyCastleCount = 0;
};

} // namespace castle
