#pragma once

#include "engine/tween/Tween.h"
#include "game/rules/PropType.h"
#include "game/ui/BaseItem.h"

class Image;
class LocalizationText;
class Text;

// One reward: the icon of its kind, at its native size, and its count. To size the icon, scale a node around it.
class RewardItem : public BaseItem {
public:
    void Bind(Binder& bind) override;

    // For a hero, `amount` is its unit id.
    virtual void InitRewardItem(int type, std::int64_t amount, bool isScaleEffect);
    virtual void InitRewardItem(const RewardInfo& data, bool isScaleEffect);
    // With the effect, a count that reads differently pulses.
    void ResetCount(std::int64_t amount, bool isScaleEffect);
    void SetIconType(PropIconType iconType);

    Vec2 IconPostion() const;
    Ref<Text> TextCount() const { return textCount; }
    int RewardType() const { return rewardType; }
    void SetRewardType(int type) { rewardType = type; }
    std::int64_t RewardCount() const { return count; }
    void SetRewardCount(std::int64_t amount) { count = amount; }
    int RewardId() const { return rewardId; }
    void SetRewardId(int id) { rewardId = id; }

private:
    void ShowHero(int heroId);

    Ref<Image> iconImg;
    Ref<Text> textCount;

    Tween tweenScale;
    int rewardType = PropType::None;
    int rewardId = 0;
    std::int64_t count = 0;
};

NAMED_ENUM(LableColor, Yellow, Purple, Blue);

// A reward that also names its kind.
class RewardItem1 : public RewardItem {
public:
    void Bind(Binder& bind) override;

    using RewardItem::InitRewardItem;
    void InitRewardItem(int type, std::int64_t amount, bool isScaleEffect) override;

private:
    Ref<LocalizationText> textName;
    LableColor nameColor = LableColor::Yellow;
};
