#include "game/frame/Loading.h"

#include "device/JsonRecords.h"
#include "device/LaunchOptions.h"
#include "device/Services.h"
#include "device/TelemetryService.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/Rendering.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/city/MainCityMgr.h"
#include "game/city/MainCityPlatform.h"
#include "game/data/CryptoPrefs.h"
#include "game/data/UserData.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/map/IslandManager.h"
#include "game/net/NetUtils.h"
#include "game/rules/Tools.h"
#include "game/services/AnalyticsMgr.h"
#include "game/services/TrackingMgr.h"

#include <algorithm>
#include <iterator>

REGISTER_COMPONENT(Loading);

namespace {

constexpr int kTipCount = 10;
constexpr float kTipSeconds = 5;
constexpr float kLightTurnSeconds = 36;
constexpr int kTelemetryLoadingState = 5;

// How far the bar may fill until the scene is loaded, and then until the player is known.
constexpr float kCapWhileLoading = 0.9f;
constexpr float kCapWhileSigningIn = 0.95f;

} // namespace

void Loading::Bind(Binder& bind)
{
    BIND_REQUIRED(imgProgress, tranLight, iapGo, textTips);
}

void Loading::OnStart()
{
    Scenes::KeepAlive(iapGo);
    Log::SetEnabled(false);
    ass = Scenes::LoadInBackground(Game::kSceneName);
    ass->allowActivation = false;
    Login().Start(this);
    StartTelemetry();
    if (const std::string& chosen = LaunchOptions::Current().language; !chosen.empty())
        Localization::SetLanguage(chosen);
    ShowTip();
    Screen::SetKeptAwake(true);
    Tweens::Spin(tranLight, -360, kLightTurnSeconds).SetRounds(Tween::kForever);
}

Routine Loading::Login()
{
    co_await Wait::FixedStep();
    Log::Debug("NetUtils Login=>");
    NetUtils::Login([self = Ref(this)](const std::string& playerId) { self->OnLogin(playerId); });
    NetUtils::Init(
        [] { AnalyticsMgr::LogEvent("loading_start", "content", NetUtils::IsNoNetwork() ? "no_network" : "network"); });
}

void Loading::OnLogin(const std::string& playerId)
{
    Log::Debug("Login=>" + playerId);
    isLogined = true;
    AnalyticsMgr::SetUserId(playerId);
    TrackingMgr::Init(playerId);
    TrackingMgr::timeEvent("entry_game");
}

void Loading::StartTelemetry()
{
    TelemetryService& tuner = Services::Telemetry();
    Log::Debug("Telemetry started: " + ToText(tuner.Start()));
    tuner.SetUploadCallback(
        [](const std::string& name) { Log::Debug("Telemetry uploaded with request name: " + name); });
    result = tuner.StartRecordingLoadingTime(kTelemetryLoadingState, Scenes::Current());
}

void Loading::ShowTip()
{
    textTips->SetText(Localization::Get("loading_notice_" + ToText(Random::Between(1, kTipCount + 1))));
    Tools::DelayTime(this, kTipSeconds, [this] {
        if (IsEnabled())
            ShowTip();
    });
}

namespace {

} // namespace

// Read as it is, before it is repaired: what cannot be read is set aside only when the game enters and loads it.
int Loading::StoredStageGroup(const std::string& playerId)
{
    const std::optional<std::string> text = CryptoPrefs::Peek(playerId);
    const std::optional<UserData> record = text && !text->empty() ? FromJsonText<UserData>(*text) : std::nullopt;
    return record ? record->stageGroup : UserData().stageGroup;
}

// The game's first picture shows the map of the first group or the city behind the clouds: their sheets are decoded
// while the bar fills. Units stand on both, with their shadows.
void Loading::PrefetchFirstPicture() const
{
    const std::unique_ptr<Node> scene = Prefab::Load(std::string("Scenes/") + Game::kSceneName).BuildApart();
    std::vector<Sprite> sprites;
    ResMgr::AddSpritesShown(*scene, sprites);
    sprites.push_back(Sprite::Load(ResMgr::battleRootUrl + std::string("shadow")));
    std::ranges::copy(Sprite::LoadAll(ResMgr::platformRootUrl + std::string("common")), std::back_inserter(sprites));
    if (StoredStageGroup(NetUtils::UserId()) == 1) {
        std::ranges::copy(IslandManager::GroundsOf(1), std::back_inserter(sprites));
        std::ranges::copy(IslandManager::LooksOf(1), std::back_inserter(sprites));
    } else {
        if (const Ref<MainCityMgr> city = scene->GetInSubtree<MainCityMgr>(); city && city->CityTemplate())
            ResMgr::AddSpritesShown(*city->CityTemplate().BuildApart(), sprites);
        std::ranges::copy(MainCityPlatformView::Grounds(), std::back_inserter(sprites));
        std::ranges::copy(Sprite::LoadAll(ResMgr::mainCityBuilding), std::back_inserter(sprites));
        std::ranges::copy(Sprite::LoadAll(ResMgr::farmHouseSkin), std::back_inserter(sprites));
    }
    Rendering::Prefetch(sprites);
}

void Loading::Update()
{
    const bool isSceneReady = ass && ass->progress >= SceneLoad::kReady;
    // Which screen comes first is known with the player. The scene is let in once the sheets of its first picture are
    // at hand too, so that this picture shows at once.
    if (isSceneReady && isLogined && !std::exchange(hasPrefetched, true))
        PrefetchFirstPicture();
    const bool isPrefetched = hasPrefetched && !Rendering::IsPrefetching();
    maxProgress = !isSceneReady ? kCapWhileLoading : isPrefetched ? 1 : kCapWhileSigningIn;
    loadProgress = std::min(loadProgress + Time::Delta(), maxProgress);
    imgProgress->SetFillAmount(loadProgress);
    if (loadProgress == 1 && isLogined) {
        SetEnabled(false);
        ass->allowActivation = true;
    }
}

void Loading::OnDisabled()
{
    Services::Telemetry().StopRecordingLoadingTime(result);
    AnalyticsMgr::LogEvent("loading_ended");
}
