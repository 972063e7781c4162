#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/castle/CastleTypes.h"
#include "game/castle/LevelStar.h"

struct OcupyStageCfg;

namespace castle {

class Castle;

// The root of a level. While it plays, it moves everything in the mode by one fixed step a frame, keeps the clock and
// the totals, and decides the outcome.
class Level : public Component {
public:
    static constexpr float kStep = 0.016f;

    void Init(int chapterNumber, int levelNumber);
    int CfgId() const { return CfgIdOf(chapter, level); }

    void StartPlay() { ResumePlay(); }
    void ResumePlay() { isPlaying = !hasEnded; }
    void PausePlay() { isPlaying = false; }
    bool IsPlaying() const { return isPlaying; }
    // Freezes it for good, and drops a victory that is still to come.
    void End();
    bool HasEnded() const { return hasEnded; }

    bool IsAllMyCastle() const;
    int GetMyCastleCount(int minLevel) const;

    // For the guides of the first two levels.
    void OnSendOutTanks(const std::vector<Ref<Castle>>& sources) const;
    void OnClickUpgrade(Ref<Castle> upgraded) const;
    void OnUpgradeFinish(Ref<Castle> upgraded) const;
    void OnCastleOwnerChange(Ref<Castle> taken, OwnState previous, OwnState next) const;

    int chapter = 0;
    int level = 0;
    const OcupyStageCfg* cfg = nullptr;
    std::vector<LevelStar> stars;
    int starCount = 0;
    // Whole seconds.
    int leftTime = 0;
    // Each side's units, in castles and on their way.
    int myCount = 0;
    int otherCount = 0;
    // How often the player has lost a castle.
    int beOccupiedCount = 0;
    std::vector<Ref<Castle>> allCastles;

private:
    void OnStart() override;
    void Update() override;

    void TickClock();
    void TickCastles();
    void CheckOutcome();
    bool HasCastleOf(OwnState owner) const;
    void Fail(const std::string& reason);

    bool isPlaying = false;
    // The victory is certain, and shows in a moment.
    bool isFinished = false;
    bool hasEnded = false;
    float timeAcc = 0;
    Tween victoryDelay;
};

} // namespace castle
