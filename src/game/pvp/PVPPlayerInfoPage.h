#pragma once

#include "game/pvp/PVPRankData.h"
#include "game/ui/BasePage.h"
#include "game/ui/CommonGroupItem.h"

class Image;
class RecyclingScrollView;
class SoldiersIconItem;
class Text;

// The dialog about one row of the ladder: its figures and its heroes.
class PVPPlayerInfoPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    // datas: PVPRankData.
    void Show(const Args& datas) override;

protected:
    PVPRankData rankData;

private:
    void OnClickClose();

    // For rivals only; it may be absent.
    Ref<Node> tranItemRoot;
    Ref<RecyclingScrollView> superView;
    Ref<Image> imgIcon;
    Ref<Image> imgGlory;
    Ref<Text> textName;
    Ref<Text> textRank;
    Ref<Text> textTrophyCount;
    Ref<Text> textSolidersCount;
    Ref<Image> imgArmy;
};

// The same about a challenger, with the soldiers too.
class PVPPlayerMoreInfoPage : public PVPPlayerInfoPage {
public:
    void Bind(Binder& bind) override;
    void Show(const Args& datas) override;

private:
    Ref<RecyclingScrollView> soldiersView;
};

// A row of four kinds of soldier.
class PVPPlayerInfoGroupItem : public CommonGroupItem {};

// One kind of soldier, and how many there are of it.
class PVPPlayerInfoItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: CommonPram{unit id, count}.
    void UpdateItem(const std::any& data, int index) override;

private:
    Ref<SoldiersIconItem> item;
    Ref<Text> textCount;
};
