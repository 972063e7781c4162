#pragma once

#include "engine/scene/Component.h"

class Text;

namespace castle {

class LevelBtn;
class MissionDialog;
class StarRewardItem;

// The castle mode's home: a chapter's levels, its stars and the rewards for them.
class LevelsPage : public Component {
public:
    void Bind(Binder& bind) override;

    void Init(int chapterNumber);
    void UpateBtns();
    void UpateRewards();
    void Show() { node->SetActive(true); }
    void Hide() { node->SetActive(false); }
    // It stays until the next touch.
    void ShowTip(Vec2 position, const std::string& text);

private:
    void Update() override;
    void OnClickInfo();
    void HideInfoDilaog() { infoGo->SetActive(false); }
    void OnClickClose();

    std::vector<Ref<LevelBtn>> levelBtns;
    std::vector<Ref<StarRewardItem>> rewards;
    Ref<Text> starCountText;
    Ref<Node> tipGroupGo;
    Ref<Text> tipText;
    Ref<MissionDialog> missionDialog;
    Ref<Node> infoGo;
    int chapter = 1;
};

} // namespace castle
