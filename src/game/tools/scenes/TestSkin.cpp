/*
 * Puts the figures of listInfo on a platform and makes them all play the clip of the tapped
 * button. Every action of a figure goes through Play, which cancels what the last action left
 * running; Update then moves the figure and advances its animation. Spwan calls init before Idel,
 * since init gives the animator its clips.
 */
#include "game/tools/scenes/TestSkin.h"

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/scene/Routine.h"
#include "game/config/Rows.h"
#include "game/frame/ResMgr.h"
#include "game/frame/RoleProp.h"
#include "game/fx/FrameAnimator.h"
#include "game/map/PlatformView.h"
#include "game/tools/ToolKit.h"

REGISTER_COMPONENT(TestAnimasion);
REGISTER_COMPONENT(TestSkin);

void TestAnimasion::Bind(Binder& bind)
{
    BIND_REQUIRED(soldiersAnimasion);
}

void TestAnimasion::init(int id, float pause, float speed)
{
    cd = pause;
    moveSpeed = speed;
    initPos = node->Position();
    Log::Debug("idididididididid = " + ToText(id));
    const SoldiersCfg* unit = ToolKit::FindUnit(id);
    // For an unknown id the pause, speed and position are set, but clips and shadow stay
    // untouched.
    if (unit == nullptr)
        return;
    soldiersAnimasion->SetClips(ResMgr::GetBattleUnitFrameClips(unit->res));
    if (const auto anchors = ResMgr::GetRoleProp(unit->res)) {
        node->Child(1)->SetScale(anchors->shadowScale);
        node->Child(1)->SetLocalPosition(anchors->shadowPos);
    }
}

void TestAnimasion::Play(const std::string& clip, Action onEnd)
{
    // An attack still waiting for its pause would otherwise cut into the new clip.
    nextAttack.Kill();
    isMove = false;
    soldiersAnimasion->Play(clip, std::move(onEnd));
}

void TestAnimasion::Move()
{
    Play("move");
    // Set after Play, which clears it.
    isMove = true;
}

void TestAnimasion::Attack()
{
    Play("att", [this] {
        // Idel goes through Play and kills nextAttack, so the next attack is scheduled after it.
        // The pause runs from the end of the clip: with cd 2 the figure idles for two seconds.
        Idel();
        nextAttack = Tweens::Delay(this, cd, [this] { Attack(); });
    });
}

void TestAnimasion::Update()
{
    // The speed is in units per second along x, and a negative one walks left.
    if (isMove)
        node->SetPosition(node->Position() + Vec2{moveSpeed * Time::Delta(), 0});
    soldiersAnimasion->Tick(Time::Delta());
}

void TestSkin::Bind(Binder& bind)
{
    BIND_REQUIRED(templatePlatform, objTestAnimasion, tranEnemyRoot);
    BIND_FIELDS(isAttEnemy, listInfo);
    BIND_FIELDS(bg01, bg02, bg03, bridge_left, bridge_down, bridge_wall_left, bridge_wall_down, door, wall);
    BIND_HANDLERS(OnClickIdel, OnClickMove, OnClickAttack, OnClickWin, OnClickSkill);
}

void TestSkin::OnCreate()
{
    ToolKit::LoadTables();
}

void TestSkin::OnStart()
{
    Instance = this;
    platformView = templatePlatform.Make<PlatformView>();
    // These go by position, with down before left. Most are strings, so a swapped pair would still
    // compile.
    platformView->UpdateSkin(
        {0, bg01, bg02, bg03, bridge_down, bridge_left, bridge_wall_down, bridge_wall_left, door, wall});
    for (const TestInfo& info : listInfo) {
        for (int i = 0; i < info.spwanCount; ++i)
            Spwan(info.id, info.cd, info.moveSpeed);
    }
    tranEnemyRoot->SetActive(isAttEnemy);
}

Ref<TestAnimasion> TestSkin::Spwan(int id, float cd, float moveSpeed)
{
    // A copy of the Ref, not a reference into the vector, which may reallocate as it grows.
    const auto soldier = soldiersList.emplace_back(objTestAnimasion.Make<TestAnimasion>());
    soldier->node->SetPosition(GetOneEmptyPosition());
    soldier->init(id, cd, moveSpeed);
    soldier->Idel();
    return soldier;
}

void TestSkin::TellAll(void (TestAnimasion::*action)())
{
    for (const Ref<TestAnimasion>& soldier : soldiersList)
        ((*soldier).*action)();
}

Ref<Node> TestSkin::GetRandomEnemy() const
{
    return tranEnemyRoot->Child(Random::Between(0, tranEnemyRoot->ChildCount()));
}

void TestSkin::Delay()
{
    Log::Debug("Delay");
    DelayTest().Start(this);
}

Routine TestSkin::DelayTest()
{
    // The second message comes a frame after "Delay".
    co_await Wait::NextFrame();
    Log::Debug("ssss");
}
