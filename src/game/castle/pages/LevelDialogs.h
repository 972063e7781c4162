#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

class RewardItem;
class Text;

namespace castle {

class Level;
class LevelStar;

// Shows a dialog of the mode, and pops its frame in.
void PopIn(Ref<Node> dialog);

// A dialog that lists a level's three star conditions. It starts hidden.
class LevelDialog : public Component {
public:
    void Bind(Binder& bind) override;
    virtual void Hide() { node->SetActive(false); }

protected:
    void ListConditions(const std::vector<LevelStar>& stars) const;

    std::vector<Ref<Text>> starTexts;

private:
    void OnCreate() override { node->SetActive(false); }
};

// Before a level.
class MissionDialog : public LevelDialog {
public:
    void Bind(Binder& bind) override;
    void Show(int chapterNumber, int levelNumber);

private:
    void OnClickPlay();
    void Play();

    Ref<Text> titleText;
    int chapter = 1;
    int level = 1;
    // Accepted in this showing of the dialog. Before the level's sheets are all at hand, it starts once they are.
    bool isAccepted = false;
    int showings = 0;
};

// Holds the level while it is open.
class PauseDialog : public LevelDialog {
public:
    void Bind(Binder& bind) override;
    void Show(Ref<Level> level);
    void Hide() override;

private:
    void OnClickExit();

    Ref<Level> levelInst;
};

// Judges and saves the stars as it opens, with the gold owed, and pays the gold as it closes.
class VictoryDialog : public LevelDialog {
public:
    void Bind(Binder& bind) override;
    void Show(Ref<Level> level);

private:
    int JudgeConditions() const;
    void OnClickClose();

    std::vector<Ref<Node>> starsGo;
    Ref<RewardItem> rewardItem;
    // Of a condition that was met, and of one that was missed.
    Color starColor;
    Color failColor;
    Ref<Level> levelInst;
    int rewardCount = 0;
    int grant = 0; // Of the gold.
};

class FailDialog : public LevelDialog {
public:
    void Bind(Binder& bind) override;
    void Show(Ref<Level> level);

private:
    void OnClickRetry();
    void OnClickExit();

    Ref<Level> levelInst;
};

std::string MissionTitle(int level);

} // namespace castle
