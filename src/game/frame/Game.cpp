#include "game/frame/Game.h"

#include "device/LaunchOptions.h"
#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/render/Rendering.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "game/army/SoldiersDataMgr.h"
#include "game/battle/BattleMgr.h"
#include "game/battle/BulletManager.h"
#include "game/city/MainCityMgr.h"
#include "game/city/StageGroupDataMgr.h"
#include "game/config/ConfigManager.h"
#include "game/data/CryptoPrefs.h"
#include "game/data/User.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/MsgCenter.h"
#include "game/frame/ResMgr.h"
#include "game/frame/TimerManager.h"
#include "game/fx/FlyEffectMgr.h"
#include "game/guide/GuideMgr.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/map/SceneCameraController.h"
#include "game/net/NetUtils.h"
#include "game/pvp/PvPMgr.h"
#include "game/pvp/UserPvpData.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"
#include "game/services/AchievementMgr.h"
#include "game/services/AdMgr.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/DailyRewardDataMgr.h"
#include "game/services/GameNotificationsMgr.h"
#include "game/services/PlatformManager.h"
#include "game/services/TrackingMgr.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(Game);

namespace {

constexpr int kTweenCapacity = 512;
constexpr int kDaySeconds = 86400;

// Whether the saved records have been set aside in this run, because the game could not start from them.
bool hasStartedAfresh = false;
// The stored keys and where they were set aside, so that they go back when the fresh start fails too.
std::vector<std::pair<std::string, std::string>> keptAside;
const StaticReset resetStartedAfresh(Lifetime::Run, hasStartedAfresh, keptAside);

// What a notification carries, and so which page it opens.
constexpr const char* kHeroReviveData = "HeroRevive";
constexpr const char* kRevenueData = "Revenue";
constexpr const char* kShopData = "ShopRefresh";

template <class T>
Ref<T> AddManager(std::vector<std::unique_ptr<Object>>& managers)
{
    return static_cast<T*>(managers.emplace_back(std::make_unique<T>()).get());
}

void Remind(const std::string& text, std::int64_t delaySeconds, const char* data)
{
    GameNotificationsMgr::ScheduleNotification(Localization::Get("Notification_Title"), text,
                                               static_cast<float>(delaySeconds), 0, data);
}

// The saved time moves on only when the player is loaded, so in a long run it may lie days in the past.
std::int64_t SecondsUntilShopRefresh()
{
    const std::int64_t seconds = DailyRewardDataMgr::Instance().GetRefreshCountDown();
    return seconds >= 0 ? seconds : kDaySeconds + seconds % kDaySeconds;
}

bool IsInFirstGroup()
{
    return Game::user->StageGroup() == 1;
}

} // namespace

void Game::Bind(Binder& bind)
{
    BIND_REQUIRED(tranAudioRoot, cameraController);
    BIND_FIELDS(canvasGo, languageType, tranClickInvalidZone, normal, gray, uiGray, isNormalGame, isGuide);
    BIND_HANDLERS(OnClickTestReset);
}

void Game::OnCreate()
{
    battleMgr = AddManager<BattleMgr>(plainManagers);
    pvpMgr = AddManager<PvPMgr>(plainManagers);

    Global::tranClickInvalidZone = tranClickInvalidZone;
    ConfigManager::LoadConfig(Resources::Folder() + ConfigManager::kConfigFile);
    const char* sceneLanguage = languageType == Localization::LanguageType::English ? "en" : "cn";
    const std::string& chosenLanguage = LaunchOptions::Current().language;
    Localization::SwitchLanguage(chosenLanguage.empty() ? sceneLanguage : chosenLanguage);
    gameMgr = this;
    Global::Init();

    CreateManagers();
    InitSceneManagers();
    battleMgr->Init();
    pvpMgr->Init();
    Tweens::SetCapacity(kTweenCapacity, kTweenCapacity);
    GameNotificationsMgr::Init();
}

void Game::CreateManagers()
{
    msgCenter = node->Add<MsgCenter>()->Init();
    audioMgr = node->Add<AudioMgr>()->Init(tranAudioRoot);
    user = node->Add<User>();
    user->SetEnableSave(true);
    userPvpData = &UserPvpData::Instance();
    timerMgr = node->Add<TimerManager>();
    platMgr = node->Add<PlatformManager>();
    platMgr->Init();
    node->Add<FlyEffectMgr>();
}

void Game::InitSceneManagers()
{
    sceneCameraControl = cameraController;
    islandMgr = Get<IslandManager>();
    islandMgr->Init();
    if (isNormalGame)
        islandMgr->SetIsShowPlatforms(false);
    mainCityMgr = Get<MainCityMgr>();
    uiMgr = Get<UIManager>();
    uiMgr->Init();
    uiMgr->PreLoadAllPage();
}

void Game::OnStart()
{
    if (!isNormalGame)
        return;
    const bool wasStartedDirectly = NetUtils::Init();
    if (!wasStartedDirectly) {
        EntryGame(NetUtils::UserId()).Start(this);
        return;
    }
    NetUtils::Login([self = Ref(this)](const std::string& playerId) {
        Log::Debug("Start Login=>" + playerId);
        self->EntryGame(playerId).Start(self);
    });
}

Routine Game::EntryGame(std::string playerId)
{
    Log::Debug("EntryGame=>" + playerId);
    co_await Wait::EndOfFrame();

    try {
        user->Load(playerId);
        userPvpData->Load(playerId);
        isPlayerLoaded = true;

        TrackingMgr::InitCommonProps();
        TrackingMgr::LogEvent("entry_game");
        AnalyticsMgr::LogEvent("entryGame");

        ShowFirstView();
        // What the last game owed when it ended, once the city has set the caps.
        user->ReceiveOwed();
    } catch (...) {
        ReportCurrentException();
        StartAfresh(playerId);
        co_return;
    }
    AchievementMgr::Init();
    audioMgr->PlayBackgroundMusic(SoundDefine::musicHomeBackground);
}

void Game::StartAfresh(const std::string& playerId)
{
    const std::string ladderKey = UserPvpData::kSaveKeyPrefix + playerId;
    if (hasStartedAfresh) {
        // A fresh start that fails too shows that the fault lies elsewhere than in the records: they go back in
        // place, the fresh one stores nothing over them, and it is not tried again.
        user->SetEnableSave(false);
        for (const auto& [key, aside] : std::exchange(keptAside, {})) {
            CryptoPrefs::PutBack(key, aside);
            Log::Notice("The game does not start afresh either; the record kept as " + aside + " is put back");
        }
        return;
    }
    // A new player has nothing to set aside.
    if (!CryptoPrefs::HasKey(playerId) && !CryptoPrefs::HasKey(ladderKey))
        return;
    hasStartedAfresh = true;
    // Nothing that the scene does as it ends may store the record again.
    user->SetEnableSave(false);
    for (const std::string& key : {playerId, ladderKey}) {
        if (CryptoPrefs::HasKey(key))
            keptAside.emplace_back(key, CryptoPrefs::SetAside(key));
    }
    Scenes::Load(kSceneName);
}

void Game::ShowFirstView()
{
    mainCityMgr->InitMainCity();
    mainCityMgr->HideMainCityPlatform();
    if (IsInFirstGroup())
        islandMgr->InitStageGroupId(1);
    else
        mainCityMgr->ShowMainCityPlatform();
    uiMgr->OpenCloudEffect([] { uiMgr->ShowPage(IsInFirstGroup() ? PageType::HomePage : PageType::MainCityPage); });

    // Only the new player's guide reveals the first enemy island, so it is hidden only when that guide will run.
    if (user->IndexPos() == UserData::kNoCamp && IsInFirstGroup() && GuideMgr::WillGuideNewPlayer()) {
        islandMgr->GetPlatformByRowCol(0, 0)->HideBridge(Dir::Right);
        islandMgr->GetPlatformByRowCol(0, 1)->node->SetActive(false);
    }
}

void Game::Update()
{
    timerMgr->UpdateTime();
    if (canvasGo && canvasGo->IsActiveItself()) {
        for (int step = 0; step < Global::battleSpeedRatial; ++step) {
            // A fault in the fight must leave the pages, and so the way out of it, working.
            Guarded([] { battleMgr->Tick(kBattleStep); });
            uiMgr->Tick(Time::Delta());
        }
    }
    if (mainCityMgr)
        mainCityMgr->Tick(Time::Delta());
}

void Game::OnAppPause(bool isPaused)
{
    AdMgr::OnAppPause(isPaused);
    if (!isPaused) {
        OnForeground();
        return;
    }
    if (isPlayerLoaded)
        SetNotifications();
    GameNotificationsMgr::OnBackground();
}

void Game::SetNotifications()
{
    for (const int id : user->GetDeathHeroIds()) {
        const std::int64_t reviveIn = SoldiersDataMgr::Instance().GetHeroReviveTimeCountDown(id);
        if (reviveIn >= 1)
            Remind(Localization::Format("Notification_Hero", Localization::Get(Global::GetSoldiersCfg(id)->name)),
                   reviveIn, kHeroReviveData);
    }
    const int incomeFullIn = StageGroupDataMgr::Instance().GetRewardFullLeftTime();
    if (incomeFullIn > 0 && user->StageGroup() > 1)
        Remind(Localization::Get("Notification_Revenue"), incomeFullIn, kRevenueData);
    Remind(Localization::Get("Notification_Shop"), SecondsUntilShopRefresh(), kShopData);
    Remind(Localization::Get("Notification_24hours"), kDaySeconds, "24hours");
    Remind(Localization::Get("Notification_48hours"), 2 * kDaySeconds, "48hours");
    Remind(Localization::Get("Notification_72hours"), 3 * kDaySeconds, "72hours");
}

void Game::OnForeground()
{
    const std::string entryData = GameNotificationsMgr::GetLastNotificationData();
    Log::Debug("GameNotificationsMgr EntryData====" + entryData);
    GameNotificationsMgr::OnForeground();
    msgCenter->PostMessage(MsgEventDefine::MsgOnForeground);
    if (GuideMgr::IsOnGuide() || entryData.empty())
        return;

    AnalyticsMgr::LogEvent("push_entry", "from", entryData);
    if (entryData == kRevenueData)
        uiMgr->ShowDialog(PageType::ResPage);
    else if (entryData == kHeroReviveData)
        uiMgr->ShowDialog(PageType::HeroRevivePage);
    else if (entryData == kShopData)
        uiMgr->ShowPage(PageType::RechargePage, {0});
}

void Game::EnterOcupyBattle()
{
    std::vector<Sprite> sprites;
    if (ocupyGo)
        ResMgr::AddSpritesShown(*ocupyGo, sprites);
    else if (const Prefab mode = ResMgr::LoadPrefab("OcupyBattle"))
        ResMgr::AddSpritesShown(*mode.BuildApart(), sprites);
    Rendering::Prefetch(sprites);
    uiMgr->WhenPrefetchedTakingTouches([this] { ShowOcupyBattle(); });
}

void Game::ShowOcupyBattle()
{
    SetNormalViewActive(false);
    if (ocupyGo)
        ocupyGo->SetActive(true);
    else
        ocupyGo = ResMgr::LoadPrefab("OcupyBattle").Make();
    Time::SetTargetFrameRate(kSmoothFrameRate);
    Tweens::SetDefaultClock(TweenClock::Frame);
    mainCityMgr->HideMainCityPlatform();
}

void Game::ShowNormalGame()
{
    ocupyGo->SetActive(false);
    SetNormalViewActive(true);
    Time::SetTargetFrameRate(kNormalFrameRate);
    // A notification may have opened the shop or a dialog meanwhile. The shop has put the city's page away, and
    // gives it back.
    if (!uiMgr->IsPageShow(PageType::RechargePage))
        uiMgr->ShowPageAnew(PageType::MainCityPage);
    mainCityMgr->ShowMainCityPlatform();
}

void Game::SetNormalViewActive(bool isActive)
{
    node->Child(0)->SetActive(isActive);
    cameraController->node->SetActive(isActive);
    canvasGo->SetActive(isActive);
}

void Game::OnClickTestReset()
{
    user->Clear();
    userPvpData->Clear();
    battleMgr->Clear();
    BulletManager::Clear();
    Scenes::Load(kSceneName);
}
