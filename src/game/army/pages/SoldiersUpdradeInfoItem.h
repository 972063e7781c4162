#pragma once

#include "game/ui/BaseItem.h"

class BhvScrollNumber;
class Image;
class Text;

// One figure that a level-up has raised.
struct SoldiersUpgradeInfoData {
    std::string strIcon;
    std::string strName;
    float toValue = 0;
    float addValue = 0;
    float fromValue = 0;
};

// The row that shows such a gain. It slides in, wobbles, and rolls its number up.
class SoldiersUpdradeInfoItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    // data: a SoldiersUpgradeInfoData.
    void UpdateItem(const std::any& data, int index) override;

    bool isShowAnima = true;

private:
    static void JellyEffect(Ref<Node> target);
    void SlideIn();
    void Bump();
    void ShowGain(float rollSeconds);

    Ref<Image> imgIcon;
    Ref<Text> textType;
    Ref<BhvScrollNumber> bhvScrollNumberValue;
    Ref<Text> textAddValue;
    Ref<Node> tranInfo;

    SoldiersUpgradeInfoData gain;
};
