#pragma once

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

class FrameAnimator;
class PlatformView;
class Routine;

// So many figures of one unit.
struct TestInfo {
    int spwanCount = 10;
    int id = 0;
    // Seconds between attacks.
    float cd = 0;
    float moveSpeed = 0.5f;

    FIELDS(spwanCount, id, cd, moveSpeed)
};

// A figure that plays a unit's clips on demand. Its second child is its shadow.
class TestAnimasion : public Component {
public:
    void Bind(Binder& bind) override;
    void init(int id, float pause, float speed);

    void Idel() { Play("idel"); }
    void Move();
    // Again and again, until another action.
    void Attack();
    void Win() { Play("win"); }
    void Skill() { Play("skill"); }

private:
    void Update() override;
    void Play(const std::string& clip, Action onEnd = {});

    Ref<FrameAnimator> soldiersAnimasion;
    float cd = 0;
    float moveSpeed = 0;
    Vec2 initPos;
    bool isMove = false;
    Tween nextAttack;
};

// The scene for looking at new unit art: figures on an island, and a button for each clip.
class TestSkin : public Component {
public:
    static inline Ref<TestSkin> Instance;

    void Bind(Binder& bind) override;

    Ref<TestAnimasion> Spwan(int id, float cd, float moveSpeed);
    Ref<Node> GetRandomEnemy() const;
    void Delay();

private:
    void OnCreate() override;
    void OnStart() override;

    Vec2 GetOneEmptyPosition() const { return node->Position(); }
    static Routine DelayTest();
    void TellAll(void (TestAnimasion::*action)());

    void OnClickIdel() { TellAll(&TestAnimasion::Idel); }
    void OnClickMove() { TellAll(&TestAnimasion::Move); }
    void OnClickAttack() { TellAll(&TestAnimasion::Attack); }
    void OnClickWin() { TellAll(&TestAnimasion::Win); }
    void OnClickSkill() { TellAll(&TestAnimasion::Skill); }

    Prefab templatePlatform;
    Prefab objTestAnimasion;
    Ref<Node> tranEnemyRoot;
    bool isAttEnemy = false;
    std::vector<TestInfo> listInfo;
    // The island's art.
    std::string bg01 = "style0/bg01";
    std::string bg02 = "style1/bg02";
    std::string bg03 = "style2/bg03";
    std::string bridge_left = "style0/bridge_left";
    std::string bridge_down = "style0/bridge_down";
    std::string bridge_wall_left = "style0/bridge_wall_left";
    std::string bridge_wall_down = "style0/bridge_wall_down";
    int door = 0;
    int wall = 0;

    Ref<PlatformView> platformView;
    std::vector<Ref<TestAnimasion>> soldiersList;
};
