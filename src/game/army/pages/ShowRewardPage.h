#pragma once

#include "engine/scene/Prefab.h"
#include "game/ui/BasePage.h"

class BoxCardItem;
class Text;

// The dialog that deals out, as cards, the rewards of a gift or of the season pass. They have been granted already.
class ShowRewardPage : public BasePage {
public:
    void Bind(Binder& bind) override;
    // datas: std::vector<RewardInfo>.
    void Show(const Args& datas) override;

private:
    int Columns() const { return (maxItemIndex + 1) / 2; }
    void CentreCards();
    Vec2 PlaceOf(int index) const;
    void OnClickClose();

    Prefab cardTemplate;
    Ref<Node> cardsGroup;
    Ref<Text> textTitleGo;

    std::vector<Ref<BoxCardItem>> cardItems;
    int maxItemIndex = 0;
};
