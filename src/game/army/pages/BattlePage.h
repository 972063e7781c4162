#pragma once

#include "engine/tween/Tween.h"
#include "game/battle/BattleTypes.h"
#include "game/ui/BasePage.h"

class BattleSkillItem;
class BattleSummonItem;
class Image;
class SpriteRenderer;
class Text;
struct MsgEvent;

// What lies over the map while the army marches or fights: the health of both sides, the heroes' skills, the summons,
// speed and flight. It must hide at once, since a fight hides it and shows it again in one step.
class BattlePage : public BasePage {
public:
    void Bind(Binder& bind) override;
    // datas: BattleType.
    void Show(const Args& datas) override;
    void Hide() override;
    void OnNotification(const Args& datas) override;
    void Tick(float dt) override;

private:
    void LayOutFor(BattleType type);
    void ShowRivals(bool isPvp);
    void ShowSpeed(int ratio);
    void TickFight(float dt);
    void CheckShowSkillIcons();

    void OnClickSpeed();
    void OnClickMoveSpeed();
    void OnClickFlee();
    void MsgBattleUnitBoxDeath(const MsgEvent& event);
    void ClickInvalidZone(Vec2 point);

    Ref<Node> tranBottom;
    Ref<Node> tranSkillRoot;
    Ref<BattleSummonItem> summonItem;
    std::vector<Ref<BattleSkillItem>> skillItems;
    Ref<Node> topTf;
    Ref<Text> myNameText, otherNameText;
    Ref<Image> myIcon, otherIcon;
    // The health bars, and the paler ones that trail behind them.
    Ref<Image> myProgressImg, otherProgressImg, myProgressAnimImg, otherProgressAnimImg;
    Ref<Node> topGo, bottomGo;
    // The button that quickens a march.
    Ref<Node> speedGo;
    Ref<Image> speedImg;
    // The switch that doubles a fight's speed.
    Ref<Node> speedBattleGo;
    Ref<Text> speedText;
    Ref<Node> x2Go;
    Ref<Node> fleeBattleGo;
    Ref<Text> fleeCostText;

    int fleeDiamonCost = 20;
    int moveClickCount = 0;
    Tween tweenInvalidZone;
    Ref<SpriteRenderer> sprInvalidZone;
};
