#pragma once

#include "engine/core/Enum.h"
#include "game/home/RedPointBase.h"

class Platform;

// A dead hero can be revived for free.
class HeroReviveRedPoint : public RedPointBase {
public:
    void RefeshRedPoint(const Args& datas) override;

private:
    void OnStart() override;
    std::vector<const char*> Messages() const override;
};

// The island in datas[0] holds an enemy that the player has not met.
class HomeBattleInfoRedPoint : public RedPointBase {
public:
    void RefeshRedPoint(const Args& datas) override;

private:
    std::vector<const char*> Messages() const override;
    void OnMessage() override;

    Ref<Platform> clickPlatform;
};

// The unit id in datas[0] is of an enemy that the player has not met.
class BattleInfoItemRedPoint : public RedPointBase {
public:
    void RefeshRedPoint(const Args& datas) override;

private:
    std::vector<const char*> Messages() const override;

    int id = 0;
};

// There is a new kind of soldier or, later in the campaign, room in the camp.
class HomeCampRedPoint : public RedPointBase {
public:
    void RefeshRedPoint(const Args& datas) override;

private:
    std::vector<const char*> Messages() const override;
};

NAMED_ENUM(DailyPageType, Diamond, Gold, Wood);

// A player who is short of diamonds can watch a video for some.
class HomeDailyRewardRedPoint : public RedPointBase {
public:
    void Bind(Binder& bind) override;
    void RefeshRedPoint(const Args& datas) override;

private:
    void OnStart() override;
    std::vector<const char*> Messages() const override;

    DailyPageType dailyPageType = DailyPageType::Diamond;
};

// Today's free good is still in the shop.
class HomeRechargeRedPoint : public RedPointBase {
public:
    void RefeshRedPoint(const Args& datas) override;
};

// A stage group's idle income is full.
class HomeResRedPoint : public RedPointBase {
public:
    void RefeshRedPoint(const Args&) override { CheckShow(); }

private:
    void OnStart() override;
    void Update() override;
    std::vector<const char*> Messages() const override;
    void CheckShow();

    float totalTime = 0;
};

// A unit can be levelled up, or a hero is new.
class HomeUpgradeRedPoint : public RedPointBase {
public:
    void RefeshRedPoint(const Args& datas) override;

private:
    void OnStart() override;
    std::vector<const char*> Messages() const override;
};

// A dot without a rule.
class CommonRedPoint : public Component {};
