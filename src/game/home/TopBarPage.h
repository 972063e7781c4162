/*
 * Declares the page that shows the player's resources and army, along with the handlers that
 * refresh it. Message handlers update single counters or call one of the Refresh methods, while
 * four of the click handlers pass their type and icon to ShowTopBarTips. The tooltip's state lives
 * in curPropType and isCheckMoustUp, which the clicks, the routine and Update share.
 */
#pragma once

#include "game/rules/PropType.h"
#include "game/ui/BasePage.h"

class BhvScrollNumber;
class BhvTweenFadeMove;
class Image;
class Routine;
class Text;
class TopBarTips;
struct MsgEvent;

// The bar over the map and the city: the player, the army's size, and the counters to which rewards fly.
class TopBarPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Init() override;
    void Show(const Args& datas) override;

private:
    void Update() override;

    void PublishIcons() const;
    void RefreshTitles();
    void RefreshCaps();
    void RefreshSoldiersInfo();
    void ShowTopBarTips(int propType, Ref<Node> icon);
    Routine CloseOnALaterRelease();

    void MsgGoldChanged();
    void MsgDiamondChanged();
    void MsgWoodChanged();
    void MsgMedalChanged();
    void MsgShakeHomeTopBarIcon(const MsgEvent& event);
    // The main building's level is written by RefreshSoldiersInfo too, so an upgrade needs the
    // same call as a changed count.
    void MsgMainBuildingUpgradeFinished() { RefreshSoldiersInfo(); }
    void MsgSoldiersCountChange() { RefreshSoldiersInfo(); }
    void MsgOpenOrCloseDialog();
    void MsgGoldMaxOrWoodMaxChanged();

    void OnClickGold() { ShowTopBarTips(PropType::Gold, tranGold); }
    void OnClickWood() { ShowTopBarTips(PropType::Wood, tranWood); }
    void OnClickMedal() { ShowTopBarTips(PropType::Medal, tranMedal); }
    void OnClickSoldiers() { ShowTopBarTips(PropType::Soldiers, tranSoldiers); }
    void OnClickDiamond();
    void OnClickPlayerInfo();

    Ref<TopBarTips> topBarTips;
    // The counters' icons.
    Ref<Node> tranSoldiers, tranGold, tranDiamond, tranWood, tranMedal;
    Ref<Image> imgGoldProgress, imgWoodProgress, imgSoldiersProgress;
    Ref<BhvScrollNumber> scrollNumberGold, scrollNumberWood, scrollNumberDiamond, scrollNumberMedal;
    Ref<Text> textLevel, textDesc, textName, stageText, textMaxWood, textMaxGold;
    Ref<BhvTweenFadeMove> fadeMoveTopLeft, fadeMoveTopRight;
    Ref<Node> diamonAddGo;

    // Copies of the city's caps, 0 until RefreshCaps first runs.
    std::int64_t maxGold = 0;
    std::int64_t maxWood = 0;
    // The counter whose tooltip is open.
    int curPropType = PropType::None;
    // Whether a pointer release may close the tooltip; false from a click on a counter until that
    // frame ends.
    bool isCheckMoustUp = false;
};
