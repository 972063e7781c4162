#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

class BattleUnit;
class ButtonExpand;
class GuideTypeRegister;
class Image;
class SkillBase;
class Text;

// The button of one fighting hero: its health and cool-down, lit when a tap would make it cast.
class BattleSkillItem : public Component {
public:
    void Bind(Binder& bind) override;

    void SetSkill(Ref<SkillBase> heroSkill);
    void Tick();

    bool IsActive() const { return node->IsActiveItself(); }
    void SetIsActive(bool isActive) { node->SetActive(isActive); }
    bool IsDeath() const { return isDeath; }
    void SetIsDeath(bool isDead);
    int SkillId() const { return skillId; }
    bool IsCanRelease() const;

private:
    void OnClicked();

    Ref<GuideTypeRegister> guideTypeRegister;
    Ref<Image> headImg;
    Ref<Image> headShadowImg;
    Ref<Image> hpProgessImg;
    Ref<Image> timerProgressImg;
    Ref<Node> timerMaskGo;
    Ref<Node> deathGo;
    Ref<Node> selectedGo;
    Ref<Node> lightGo;
    Ref<ButtonExpand> pressBtn;

    // Both go when a fallen hero has faded.
    Ref<SkillBase> skill;
    Ref<BattleUnit> unit;
    int skillId = 0;
    bool isDeath = false;
    std::vector<Ref<Image>> allImgs;
};

// Gathers summon charges, and spends them at the summon flag once the player has planted it.
class BattleSummonItem : public Component {
public:
    void Bind(Binder& bind) override;

    void Reset();
    void Tick(float dt);
    int Count() const { return count; }
    void SetCount(int charges);

private:
    void Summon();
    void OnClicked();

    Ref<Text> countText;
    Ref<Node> lightGo;
    Ref<Image> timerProgressImg;

    // Seconds for each charge, and gathered toward the next.
    float interval = 3;
    float accTime = 0;
    int count = 0;
    int soldierId = 0;
    Tween seq;
    // Seconds between two summons, and until the next.
    float bornInterval = 1;
    float bornLeftTime = 0;
    bool isMapHandShowed = false;
};
