#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Color.h"
#include "engine/core/Fields.h"
#include "engine/scene/Component.h"
#include "game/battle/BattleTypes.h"

class InputField;
class MeshRenderer;
class Platform;
class Text;

// One row of a simulated army. A building's count is its stand point.
struct TestBattleUnit {
    int id = 0;
    int count = 0;

    FIELDS(id, count)
};

// The battle simulator: lets two typed armies fight on two islands, once or in a series.
class TestBattleData : public Component {
public:
    void Bind(Binder& bind) override;

private:
    // Whether the player won, the player's island and the enemy's.
    using OnOver = Callback<bool, Ref<Platform>, Ref<Platform>>;

    void OnStart() override;
    void Update() override;

    void StartTestBattle(OnOver onOver);
    void BuildArena() const;
    void AutoStartBattle(int counter, int winCount);
    void ShowSeriesTexts(bool isShown);
    void DrawLine(const UnitList& units, Color color);

    void OnResetClick();
    void OnAutoBattle();
    void OnEditClicked();
    void OnMyIdChange(int index);
    void OnMyCountChange(int index);
    void OnOtherIdChange(int index);
    void OnOtherCountChange(int index);

    std::vector<Ref<InputField>> myIds, myCounts, otherIds, otherCounts;
    Ref<Node> editorGo;
    Ref<Text> resultText;
    Ref<Text> winText;
    Ref<MeshRenderer> targetLines;

    std::vector<TestBattleUnit> myUnits;
    std::vector<TestBattleUnit> enermyUnits;
    bool isMyHandSkillAutoRelease = false;
    bool isOtherHandSkillAutoRelease = false;
    float delayTimeBeforeBattle = 0;
    int battleSpeedRatial = 1;
    int battleCounter = 10;
    // Above 0 the islands are walled.
    float doorHp = 0;
    bool isDrawSelfLine = false;
    bool isDrawOtherLine = false;
    bool isDrawNearToNear = true;
    bool isDrawRemoteToNear = true;
};
