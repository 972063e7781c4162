#pragma once

#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "game/frame/Localization.h"

class AudioMgr;
class BattleMgr;
class IslandManager;
class MainCityMgr;
class MsgCenter;
class PlatformManager;
class PvPMgr;
class Routine;
class SceneCameraController;
class TimerManager;
class UIManager;
class User;
class UserPvpData;

// The root of the game scene. It makes the long-lived managers, holds them for everyone to reach, enters the game for
// the player, and drives the timers, the battle, the pages and the city in each frame.
class Game : public Component {
public:
    static constexpr const char* kSceneName = "fightGame";
    static constexpr int kNormalFrameRate = 30;
    static constexpr int kSmoothFrameRate = 60;
    static constexpr float kBattleStep = 1.0f / 30;

    static inline Ref<Game> gameMgr;
    static inline Ref<IslandManager> islandMgr;
    static inline Ref<UIManager> uiMgr;
    static inline Ref<SceneCameraController> sceneCameraControl;
    static inline Ref<PlatformManager> platMgr;
    static inline Ref<TimerManager> timerMgr;
    static inline Ref<MsgCenter> msgCenter;
    static inline Ref<AudioMgr> audioMgr;
    static inline Ref<User> user;
    static inline Ref<UserPvpData> userPvpData;
    static inline Ref<BattleMgr> battleMgr;
    static inline Ref<PvPMgr> pvpMgr;
    static inline Ref<MainCityMgr> mainCityMgr;

    void Bind(Binder& bind) override;

    // To the castle mini-game and back.
    // For a tap in the city: the castle mode's choice of levels draws large sheets of its own, and the city stays,
    // taking no other tap, until they are at hand, a few frames.
    void EnterOcupyBattle();
    void ShowOcupyBattle();
    void ShowNormalGame();

    Material normal = Material::Default;
    Material gray = Material::Gray;
    Material uiGray = Material::Gray;
    // Clear in test scenes, which get the managers but enter nothing.
    bool isNormalGame = false;
    // While this is set the tutorial is off.
    bool isGuide = true;

    // After a fault in the start from the saved records: sets them aside as unreadable and starts the scene anew,
    // once in a run.
    void StartAfresh(const std::string& playerId);

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;
    void OnAppPause(bool isPaused) override;

    void CreateManagers();
    void InitSceneManagers();
    Routine EntryGame(std::string playerId);
    void ShowFirstView();
    void SetNotifications();
    void OnForeground();
    void SetNormalViewActive(bool isActive);
    void OnClickTestReset();

    Ref<Node> tranAudioRoot;
    Ref<Node> canvasGo;
    Ref<SceneCameraController> cameraController;
    Localization::LanguageType languageType = Localization::LanguageType::English;
    Ref<Node> tranClickInvalidZone;

    Ref<Node> ocupyGo;
    // The managers that are not components.
    std::vector<std::unique_ptr<Object>> plainManagers;
    bool isPlayerLoaded = false;
};
