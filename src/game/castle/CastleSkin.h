/*
 * Declares the view that a castle pushes its state into; it reads nothing back from the castle.
 * The setters for owner and level each pass on the other's stored value, so that both meet in one
 * update.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"
#include "game/castle/CastleTypes.h"

class Image;
class SpriteRenderer;
class Text;

namespace castle {

// What is seen of a castle: the building and its plates in the owner's colours, the ring, and the losses floating up.
class CastleSkin : public Component {
public:
    void Bind(Binder& bind) override;

    void SetOwnState(OwnState owner) { updateOwnerAndLevel(owner, lv); }
    void SetLevel(int level) { updateOwnerAndLevel(ownState, level); }
    void SetTankCount(int count);
    void SetIsSelected(bool isSelected) { selectedGo->SetActive(isSelected); }
    void ShowTip(int lostUnits);
    void ShowAttackAnim();

private:
    void OnCreate() override;
    void updateOwnerAndLevel(OwnState owner, int level);
    void Dress(const Sprite& levelPlate, const Sprite& countPlate, const std::vector<Sprite>& buildings);
    Ref<Text> TakeTip();
    void PutBack(Ref<Text> tip);

    Ref<Image> lvbg;
    Ref<Image> countbg;
    Sprite lvOurSp;
    Sprite lvNoneSp;
    Sprite lvEnermySp;
    Sprite countOurSp;
    Sprite countNoneSp;
    Sprite countEnermySp;
    Ref<SpriteRenderer> buildingSp;
    // By level.
    std::vector<Sprite> ourBuildings;
    std::vector<Sprite> noneBuildings;
    std::vector<Sprite> enermyBuildings;
    Ref<Text> tipText;
    Ref<Text> lvLabel;
    Ref<Text> countLabel;
    Ref<Image> progressImg;
    Ref<Node> selectedGo;

    // Hidden labels ready for use. One that is floating is not in here until its tween ends.
    std::vector<Ref<Text>> tipPool;
    // Kept so that the next hit can stop it.
    Tween attackAnim;
    OwnState ownState = OwnState::None;
    // Starts at 1 because it picks the building by lv - 1 and divides the count by that level's
    // capacity.
    int lv = 1;
};

} // namespace castle
