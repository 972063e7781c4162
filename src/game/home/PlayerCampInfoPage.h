#pragma once

#include "game/army/pages/BattleInfoItem.h"
#include "game/ui/BasePage.h"

class LocalizationText;
class RecyclingScrollView;

// The dialog that lists the soldiers and the heroes on the player's own island.
class PlayerCampInfoPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    // datas: Ref<Platform>. Without one, both lists are empty.
    void Show(const Args& datas) override;

private:
    void SortUnitsIntoLists();
    void OnClickClose();
    void OnClickConfirm() { OnClickClose(); }

    Ref<RecyclingScrollView> heroScroll;
    Ref<RecyclingScrollView> soldiersScroll;

    std::vector<BattleInfo> soldiersDdataList;
    std::vector<BattleInfo> heroDdataList;
    Ref<Platform> plat;
};

// One hero of that dialog, by name.
class CampHeroItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: the list of BattleInfo.
    void UpdateItem(const std::any& data, int index) override;

private:
    Ref<SoldiersIconItem> iconItem;
    Ref<LocalizationText> textName;
};
