#pragma once

// The makers' one-purpose scenes.

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "engine/scene/Prefab.h"
#include "engine/tween/Tween.h"

class Routine;
class Text;

// Tries an easing curve on a bar and a scroll content.
class Test : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnStart() override { Run(); }
    void OnClick();
    void Run();

    Ref<Node> ractBg;
    Ref<Node> ractscroll;
    Ease easeType = Ease::InExpo;
    float myFloat = 0;
};

// Lines up the units with their large pictures and the mark over their heads, for tuning offsets.
class TestUI : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnStart() override;
    void AddUnit(const std::string& res, std::string name);
    void OnClickPrint();

    // Every row, and not only each unit's first level.
    bool isTestEnemy = false;
    Ref<Node> tranRoot;
    // Its children are the figure and the picture.
    Prefab item;
    std::vector<Ref<Node>> objList;
};

// Shows the mean frame rate of each second.
class TestFPS : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnStart() override { _timeLeft = _updateInterval; }
    void Update() override;

    Ref<Text> fpsFormat;
    float _updateInterval = 1;
    float _accum = 0;
    int _frames = 0;
    float _timeLeft = 0;
};

// What the cloud answers for a player.
struct UserDataTest {
    std::string id;
    int score = 0;
    std::string data;

    FIELDS(id, score, data)
};

// Signs in and shows the cloud copy of the player's record.
class TestCloudLoad : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnStart() override;
    Routine Load();

    Ref<Text> text;
};

// Shows the last line of the log on its node's text, for scenes whose answer is a log line.
class TestLogLine : public Component {
    void OnCreate() override;
};
