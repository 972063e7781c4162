#pragma once

#include "engine/tween/Tween.h"
#include "game/army/SoldiersCampMgr.h"
#include "game/ui/BasePage.h"

class ButtonExpand;
class RecyclingScrollView;
class SoldiersCampDownItem;
class SoldiersCampUpItem;
class Text;
struct MsgEvent;

// Where soldiers are recruited and sent home, and where the army's formation is saved and loaded.
class SoldiersCampPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;
    void Hide() override;
    void OnNotification(const Args& datas) override;
    void ShowActionFinish() override;

private:
    using CampList = SoldiersCampMgr::CampList;

    // Sorted, the kinds stand in the order in which they unlock.
    static void SetBattleSoldierInfo(CampList& list, const SerializationDict<int, int>& roster, bool isSort);
    // Whether both hold the same soldiers; heroes do not count.
    static bool DictionaryCompare(const SerializationDict<int, int>& first, const SerializationDict<int, int>& second);
    static bool CheckDictionaryElement(CommonPram entry, const CampList& list);
    CommonPram* GetBattleSoldiersData(int id) { return SoldiersCampMgr::GetBattleSoldiersData(id, campInfoList); }
    // Nothing when no cell shows the kind.
    Ref<SoldiersCampUpItem> GetUpItem(int id) const;
    std::vector<Ref<SoldiersCampUpItem>> ShownUpItems() const;

    void InitUpView();
    void InitBottomView();
    void ShowFormationButtons();
    void ResetSaveBtn();
    void ShowSolidersInfoDesc();
    void ShowCounter();
    void SetDescColor();
    void BlinkCounter();
    void StopTweens();

    bool Recruit(SoldiersCampDownItem& item);
    void ShowRecruit(int id);
    void SendHome(SoldiersCampUpItem& item);
    void ReloadLastBattleCamp();

    void MsgSoldiersCampChange(const MsgEvent& event);
    void MsgUpgradeSoldiersOrHero(const MsgEvent& event);
    void OnClickClose();
    void OnClickSave();
    void OnClickLoad();

    Ref<Node> tranBtnSave;
    Ref<Node> tranBtnLoad;
    Ref<Node> rectTranUpBg;
    Ref<RecyclingScrollView> upScrollView;
    Ref<RecyclingScrollView> buttomScrollView;
    Ref<ButtonExpand> buttonExpandSave;
    Ref<ButtonExpand> buttonExpandLoad;
    Ref<Text> textSoldierInfo;
    Ref<Text> textSoldierInfoDesc;

    CampList campInfoList;
    // The saved formation.
    CampList lastCampInfoList;
    // The cell whose unit page is opening.
    Ref<SoldiersCampDownItem> campDownItem;
    const Color normalColor{0.7882353f, 0.4588235f, 0.1372549f};
    Tween tweenColor;
};
