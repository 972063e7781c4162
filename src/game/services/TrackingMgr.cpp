/*
 * Forwards events and user properties to the tracking service. Apart from Init, the calls that
 * reach the service pass through WhenInited, which drops them before Init and logs a standard
 * exception instead of passing it on. InitCommonProps hands over a callback that reads the
 * player's state later, so it has no effect unless Init has run before it.
 */
#include "game/services/TrackingMgr.h"

#include "device/Analytics.h"
#include "device/AppSettings.h"
#include "device/Services.h"
#include "engine/core/Statics.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/rules/GlobalArmy.h"
#include "game/services/ServiceCall.h"

namespace {

constexpr const char* kFailureLabel = "Tracking Exception";

const StaticReset reset{Lifetime::Run, TrackingMgr::Inited};

// A call made before Init is dropped, not queued. The callable runs before this returns, so the
// lambdas below may capture their arguments by reference.
template <class Function>
void WhenInited(Function&& call)
{
    if (TrackingMgr::Inited)
        CallService(kFailureLabel, call);
}

} // namespace

void TrackingMgr::Init(const std::string& userId)
{
    TrackingService& tracking = Services::Tracking();
    // Each step has its own guard, so a failed start or time calibration is logged and the login
    // still follows.
    CallService(kFailureLabel, [&] { tracking.Start(Services::Settings().Text("analytics.trackingAppId")); });
    CallService(kFailureLabel, [&] { tracking.CalibrateTime(Services::Settings().Text("analytics.timeServer")); });
    tracking.Login(userId);
    CallService(kFailureLabel, [&] { tracking.EnableAutoTrack(); });
    tracking.SetSuperProperty("CHANNEL", "GooglePlay");
    // Comes last, so that events are dropped until the login has been made.
    Inited = true;
}

void TrackingMgr::InitCommonProps()
{
    WhenInited([] {
        // The callback owns its provider, since the service uses it after this function has
        // returned.
        Services::Tracking().SetDynamicSuperProperties(
            [provider = DynamicProp()] { return provider.GetDynamicSuperProperties(); });
    });
}

void TrackingMgr::LogEvent(const std::string& name, const Json::Object& properties)
{
    WhenInited([&] { Services::Tracking().Track(name, properties); });
}

void TrackingMgr::LogEvent(const std::string& name, const std::string& key, const Json& value)
{
    // Packs the pair into an object: the key "productId" with an id becomes {"productId": id}.
    LogEvent(name, {{key, value}});
}

void TrackingMgr::timeEvent(const std::string& name)
{
    WhenInited([&] { Services::Tracking().TimeEvent(name); });
}

void TrackingMgr::UserSet(const std::string& property, const Json& value)
{
    WhenInited([&] { Services::Tracking().UserSet(property, value); });
}

void TrackingMgr::UserSetOnce(const std::string& property, const Json& value)
{
    WhenInited([&] { Services::Tracking().UserSetOnce(property, value); });
}

void TrackingMgr::UserAdd(const std::string& property, int amount)
{
    WhenInited([&] { Services::Tracking().UserAdd(property, amount); });
}

void TrackingMgr::UserAdd(const std::string& property, float amount)
{
    WhenInited([&] { Services::Tracking().UserAdd(property, amount); });
}

Json::Object DynamicProp::GetDynamicSuperProperties() const
{
    // The user is looked up at each call, so the values are current, but Game::user must be set by
    // the time the service asks.
    User& user = *Game::user;
    return {{"gold", user.Gold()},
            {"wood", user.Wood()},
            {"diamon", user.Diamond()},
            {"stageGroup", user.StageGroup()},
            {"mainBuildingLevel", user.GetBuildingData(BuildingType::MainBuilding).level},
            {"heroCount", user.GetBattleHeroCount()},
            {"soldiersCount", user.GetPopulationCount(true)},
            {"maxUnitCount", Global::GetPopulationLimit()}};
}
