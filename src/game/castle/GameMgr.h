#pragma once

#include "engine/scene/Component.h"

namespace castle {

class BattleUIPage;
class FailDialog;
class Level;
class LevelsPage;
class VictoryDialog;

// The root of the castle mode: it switches between the choice of levels and a running level, and ends levels.
class GameMgr : public Component {
public:
    static inline Ref<GameMgr> Instance;

    void Bind(Binder& bind) override;

    void ShowChapter(int chapter);
    // Leaves the running level.
    void ShowChapterView();
    void StartLevel(int chapter, int level);
    // Has what the level shows decoded and loaded beforehand, so that its first picture waits for none of it.
    static void PrefetchLevel(int level);
    void ClearLevel();
    void PassLevel();
    void FailLevel(const std::string& reason);
    // Only tells the analytics.
    void ReportFailure(const std::string& reason) const;

    Ref<Level> levelInstance;

private:
    void OnCreate() override;
    void OnStart() override;
    void ReportStars(const std::string& event, int levelStars) const;

    Ref<LevelsPage> levelsPage;
    Ref<BattleUIPage> battleUIPage;
    Ref<VictoryDialog> victoryDialog;
    Ref<FailDialog> failDialog;
    // Where won gold flies, as the game's own canvas is hidden.
    Ref<Node> flyingRewards;
};

} // namespace castle
