#pragma once

#include "engine/scene/Prefab.h"
#include "game/pvp/PVPRankData.h"
#include "game/ui/BaseItem.h"
#include "game/ui/BasePage.h"
#include "game/ui/PageOpener.h"

#include <optional>

class BhvCountDown;
class Image;
class RecyclingScrollView;
class Text;

// One row of the ladder. A tap tells more about it.
class PVPRankItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // list: the rows.
    void UpdateItem(const std::any& list, int index) override;
    void RefreshItem(const PVPRankData& row);

    const PVPRankData& RankData() const { return _rankData; }
    void SetIsSelf(bool isSelf) { tranSelfBg->SetActive(isSelf); }

private:
    void OnClickItem();

    Ref<Node> tranBg;
    Ref<Node> tranSelfBg;
    // Its children are the medals, the best first.
    Ref<Node> tranTops;
    Ref<Image> imgFace;
    Ref<Image> imgGlory;
    Ref<Text> textRank;
    Ref<Text> textName;
    Ref<Text> textTrophyCount;
    Ref<Text> textSoldiersCount;
    Ref<Image> imgArmy;

    PVPRankData _rankData;
};

// The hub of PVP: the ladder with the player's own row under it, the season, and the ways to a challenge and to the
// pass.
class PVPPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    // When the page is made, since its first show can come before its node has been active, under a canvas put
    // away.
    void Init() override;
    void Show(const Args& datas) override;
    void Hide() override;
    void OnNotification(const Args&) override { Refresh(); }
    void Tick(float dt) override;

    static void SetGloryIcon(Ref<Image> image, int gloryLevel);
    // False, after a tip, when there is no network.
    static bool CheckNetwork();

private:
    void Refresh();
    void LoadNewData();
    void OnClickChallenge();
    void OnClickWarToken();
    void OnClickHistory();
    void OnClickEditorArmy();
    void OnClickClose();

    Ref<RecyclingScrollView> superView;
    // The rank's title, and the season's name.
    Ref<Text> textTitle;
    Ref<Text> textTitle1;
    Ref<Text> textSelfRank;
    Ref<Text> textTime;
    Ref<Text> textProgress;
    Ref<Text> textNum;
    Ref<Image> imgProgress;
    Ref<BhvCountDown> bhvCountDown;
    Ref<Node> tranItemRoot;
    // The second takes the first's place while a reward waits.
    Ref<Node> tranBtnWarToken;
    Ref<Node> tranBtnWarToken1;
    Prefab objTemplateItem;

    Ref<PVPRankItem> selfRanItem;
    int showCount = 0;
    // Kept while the page is away for a fight.
    std::optional<PageOpener> opener;
};
