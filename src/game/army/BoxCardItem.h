#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "game/rules/PropType.h"

class Image;
class ParticleEmitter;
class RollNumber;
class SoldiersCardItem;
class Text;

// One reward as a card: a currency, or a hero or its chips. Beside it stand its name and the player's total, which
// rolls up from what it was before the reward.
class BoxCardItem : public Component {
public:
    void Bind(Binder& bind) override;

    // The player's record holds the reward already.
    void InitRewardItem(const RewardInfo& reward);
    // The texts beside the card, and the sparks of a unit's.
    void SetEffectShow(bool isShow);
    bool IsShowCardBack() const { return tranBack->IsActiveItself(); }
    void SetIsShowCardBack(bool isShow) { tranBack->SetActive(isShow); }

    void ShowTitleAnimation();
    void ShowResInfoAnimation();
    // A white flash.
    void ShowWhileAnim();

private:
    enum class Picture { Gold, Diamond, Wood, DoubleGoldCard };
    enum class Frame { Plain, Gold, Diamond };

    bool IsUnit() const { return info.RewardType == PropType::Hero || info.RewardType == PropType::Chip; }
    void ShowTexts();
    void ShowFace();
    void ShowCurrency(Picture picture, Frame frame, std::int64_t total);
    void ShowUnit();
    void RollUpTo(std::int64_t total);

    Ref<Image> tranQualityImg;
    // By unit quality, by Frame and by Picture.
    std::vector<Color> qualityColors;
    std::vector<Sprite> qualityFrames;
    std::vector<Sprite> typeFrames;
    Ref<Node> tranBack;
    Ref<Image> whileLightImg;

    Ref<Node> resGo;
    Ref<Image> imgIcon;
    Ref<Text> textInfo;

    Ref<SoldiersCardItem> soldiersCardItem;
    Ref<Node> chipGo;
    Ref<Node> newTagGO;
    Ref<Text> chipCountText;
    Ref<Node> effectGo;
    Ref<ParticleEmitter> parSystem;
    Ref<Image> bgLightImg;

    Ref<Node> resInfoGroup;
    Ref<Text> resNameText;
    Ref<Text> cardTypeText;
    Ref<Text> resDesText;
    Ref<RollNumber> rollNumber;
    Ref<Text> resRewardCountText;
    // Its parent is the counter, with a CanvasGroup.
    Ref<Image> resIconImg;

    RewardInfo info;
};
