/*
 * Runs small trials that do not depend on one another: an easing curve on a bar, a line-up of unit
 * art, a frame rate display, a cloud sign-in and a mirror of the log. Most begin on their own when
 * the scene starts, and click handlers repeat the easing run or print the line-up's offsets.
 * Printed offsets and the signed-in player id go to the log, so they reach the screen only where
 * the log mirror is present.
 */
#include "game/tools/scenes/SmallScenes.h"

#include "device/JsonRecords.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigTables.h"
#include "game/frame/EffectType.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/frame/RoleProp.h"
#include "game/fx/EffectManager.h"
#include "game/map/SceneCameraController.h"
#include "game/net/NetUtils.h"
#include "game/rules/Global.h"
#include "game/tools/ToolKit.h"

#include <fmt/core.h>

REGISTER_COMPONENT(Test);
REGISTER_COMPONENT(TestUI);
REGISTER_COMPONENT(TestFPS);
REGISTER_COMPONENT(TestCloudLoad);
REGISTER_COMPONENT(TestLogLine);

namespace {

constexpr float kFullBarWidth = 763;
constexpr float kBarSeconds = 0.7f;
constexpr float kLineUpSpacing = 0.5f;
constexpr float kMarkSeconds = 100;
constexpr float kSignInDelay = 1;

} // namespace

void Test::Bind(Binder& bind)
{
    BIND_REQUIRED(ractBg, ractscroll);
    BIND_FIELDS(easeType, myFloat);
    BIND_HANDLERS(OnClick);
}

// Sets myFloat to 0 because Run takes its starting value from there. The first run, from OnStart,
// starts at the bound value instead.
void Test::OnClick()
{
    myFloat = 0;
    ractscroll->SetLocalPosition({});
    Run();
}

void Test::Run()
{
    ractBg->SetWidth(0);
    const auto show = [this](float value) {
        ractBg->SetWidth(value);
        ractscroll->SetLocalPosition({value, 0});
    };
    // The tween reads its start from myFloat, and show never writes to it, so the field keeps the
    // start and not the progress. Halfway in value, the bar is 381.5 wide and the content stands
    // at x 381.5.
    Tweens::Value(
        this, [this] { return myFloat; }, show, kFullBarWidth, kBarSeconds)
        .SetEasing(easeType);
}

void TestUI::Bind(Binder& bind)
{
    BIND_REQUIRED(tranRoot, item);
    BIND_FIELDS(isTestEnemy);
    BIND_HANDLERS(OnClickPrint);
}

void TestUI::OnStart()
{
    ToolKit::LoadTables();
    for (const auto& [id, unit] : SoldiersCfgMgr::Instance().Dict()) {
        // Without isTestEnemy an id such as 1001 passes and 1002 does not. With it every row
        // passes and the object is named after its art instead of its id.
        if (isTestEnemy || ToText(id).ends_with("01"))
            AddUnit(unit.res, isTestEnemy ? unit.res : ToText(id));
    }
    // Objects are placed from left to right, so the last one marks the far end of the view. The
    // check is needed because back() on an empty list is undefined.
    if (!objList.empty())
        Game::sceneCameraControl->SetViewRect(0, 0, objList.back()->Position().x, 0);
}

void TestUI::AddUnit(const std::string& res, std::string name)
{
    const Ref<Node> object = objList.emplace_back(item.Make(tranRoot));
    object->SetName(std::move(name));
    // The object is already in the list here, so the first stands at 0.5 and the tenth at 5.
    object->SetLocalPosition({static_cast<float>(objList.size()) * kLineUpSpacing, 0});
    object->Child(0)->Get<SpriteRenderer>()->SetSprite(ResMgr::LoadSprite(Global::strSoldiersPath + res + "/idel_00"));
    object->Child(1)->Get<SpriteRenderer>()->SetSprite(ResMgr::LoadSprite("Textures/UI/Soldiers/" + res));
    // Art without role properties has no known head position and gets no mark.
    if (const auto anchors = ResMgr::GetRoleProp(res))
        EffectManager::ShowEffect(EffectType::Dizzy, object->Position() + anchors->headPos, object, kMarkSeconds);
}

void TestUI::OnClickPrint()
{
    for (const Ref<Node>& object : objList)
        Log::Debug(object->Name() + "   =   " + ToText(object->Child(1)->LocalPosition().y));
}

void TestFPS::Bind(Binder& bind)
{
    BIND_REQUIRED(fpsFormat);
    BIND_FIELDS(_updateInterval);
}

// Averages the rates of the single frames, not frames over time: frames of 0.01 and 0.1 seconds
// count as 100 and 10 and show 55. The frame is counted before the division, so the divisor is at
// least 1.
void TestFPS::Update()
{
    _timeLeft -= Time::Delta();
    _accum += Math::Fraction(1, Time::RealDelta());
    ++_frames;
    if (_timeLeft > 0)
        return;
    fpsFormat->SetText(fmt::format("{:.2f}FPS", _accum / static_cast<float>(_frames)));
    _accum = 0;
    _frames = 0;
    _timeLeft = _updateInterval;
}

void TestCloudLoad::Bind(Binder& bind)
{
    BIND_REQUIRED(text);
}

void TestCloudLoad::OnStart()
{
    Scenes::KeepAlive(node);
    Load().Start(this);
}

// Each step waits for the one before: the delay, Init, the login, and then the load, which needs
// the player id that the login hands over.
Routine TestCloudLoad::Load()
{
    co_await Wait::Seconds(kSignInDelay);
    NetUtils::Init();
    // The callbacks hold the label and not the component. An answer that does not parse, or a
    // label that is null by then, changes nothing.
    NetUtils::Login([label = text](const std::string& playerId) {
        Log::Debug("Login=userId:" + playerId);
        NetUtils::LoadData(playerId, [label](const std::string& answer) {
            if (const std::optional<UserDataTest> record = FromJsonText<UserDataTest>(answer); record && label)
                label->SetText(record->data);
        });
    });
}

// The handler itself must not log, or it would set itself off again.
void TestLogLine::OnCreate()
{
    Log::OnMessage().Add(this, [this](const LogMessage& message) { Get<Text>()->SetText(message.text); });
}
