#pragma once

#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "game/rules/PropType.h"
#include "game/ui/BasePage.h"

class BoxCardItem;
class Image;
class ParticleEmitter;

// Plays the opening of a box whose rewards have been granted: the box drops in, each tap draws one card from it, a
// further tap lays all the cards out, and the last one closes the page.
class OpenBoxPage : public BasePage {
public:
    struct Param {
        int boxIndex = 0;
        Vec2 worldPos;
        // In the order in which they come out.
        std::vector<RewardInfo> rewards;
    };

    void Bind(Binder& bind) override;
    // When the page is made, since its first show can come before its node has been active, under a canvas put
    // away.
    void Init() override;
    // Takes a Param.
    void Show(const Args& datas) override;
    void Hide() override;

private:
    void FillCards();
    void DropBox();
    void ShowItem(int index);
    void DrawCard(int index);
    void ShowAll();
    void OnClicked();

    // The first is the pattern for more.
    std::vector<Ref<BoxCardItem>> cardItems;
    Ref<Node> boxGroupTf;
    Ref<Node> boxShadowTf;
    Ref<Image> boxImg;
    Ref<ParticleEmitter> dustPar;
    // By box index.
    std::vector<Sprite> boxNormalSpList;
    std::vector<Sprite> boxOpenedSpList;
    Ref<Node> lightUpTf;
    Ref<Node> cardsGroup;
    Ref<Node> showTitleGo;

    Param param;
    Tween seq;
    bool isCanClick = false;
    bool isShowAll = false;
    int curItemIndex = 0;
    int maxItemIndex = 0;
    // As the template has them.
    Vec2 boxPos;
    Vec2 rewardGroupPos;
};
