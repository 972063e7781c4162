#pragma once

#include "engine/render/Sprite.h"
#include "game/ui/BaseItem.h"

class Image;
class Text;
struct SoldiersCfg;

// A unit's icon in the frame of its quality, with optional badges. A tap opens the unit's page or its unlock tip.
class SoldiersIconItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: the list of unit ids.
    void UpdateItem(const std::any& data, int index) override;
    void InitSoldiersIconItem(int soldiersId, int chips = 0, bool isNew = false);
    // For the units of a ladder rival, or of whoever fights the player with the player's kinds.
    void SetIsRival(bool isShown) { isRival = isShown; }

    // These two share one label.
    void SetIsShowLevel(bool isShow);
    void SetText(const std::string& text);
    void SetTextOtherInfo(const std::string& text);

    bool IsShowUnlockTips() const { return isShowUnlockTips; }
    void SetIsShowUnlockTips(bool isShow) { isShowUnlockTips = isShow; }

private:
    void ShowNewMarks(bool isShow);
    void OnClickSoldiersIconItem();
    void MsgUpgradeSoldiers();

    Ref<Image> imgIcon;
    Ref<Image> imgIconShadow;
    Ref<Image> imgBg;
    Ref<Image> imgEdging;
    Ref<Text> textLevel;
    Ref<Text> textOtherInfo;
    // By quality.
    std::vector<Sprite> bgArr;
    std::vector<Sprite> edgingArr;
    // The badges and the tag may be absent.
    Ref<Node> newGo;
    Ref<Node> newEffectGo;
    Ref<Node> chipGo;
    Ref<Text> chipCountText;
    Ref<Node> tranBossTag;
    bool isShowBossTag = false;

    int id = 0;
    int chipCount = 0;
    bool isShowUnlockTips = false;
    bool isRival = false;
    const SoldiersCfg* cfg = nullptr;
};

// The same icon, standing for a number of the unit's chips.
class SoldiersChipItem : public SoldiersIconItem {
public:
    void Bind(Binder& bind) override;
    void InitChipItem(int soldiersId, int count);

private:
    Ref<Text> textChipCount;
};
