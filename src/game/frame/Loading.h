#pragma once

#include "engine/scene/Component.h"

class Image;
class Routine;
class Text;
struct SceneLoad;

// The first scene: it fills a bar and shows tips while the game scene loads and the player signs in.
class Loading : public Component {
public:
    void Bind(Binder& bind) override;

    // The group of the player's record as it is stored, which the game reads when it enters, read without changing
    // anything. A new player, or one whose record cannot be read and is started afresh, is in the first.
    static int StoredStageGroup(const std::string& playerId);

private:
    void OnStart() override;
    void Update() override;
    void OnDisabled() override;

    Routine Login();
    void OnLogin(const std::string& playerId);
    void StartTelemetry();
    void ShowTip();
    void PrefetchFirstPicture() const;

    Ref<Image> imgProgress;
    Ref<Node> tranLight;
    Ref<Node> iapGo;
    Ref<Text> textTips;

    float loadProgress = 0;
    std::shared_ptr<SceneLoad> ass;
    float maxProgress = 1;
    bool isLogined = false;
    bool hasPrefetched = false;
    // The handle of the running loading-time record.
    int result = 0;
};
