/*
 * Shows a reward as an icon with a count, and in the second component also with a coloured name.
 * Heroes and other types part ways in InitRewardItem; a later change of amount goes through
 * ResetCount, which can pulse the text.
 */
#include "game/army/RewardItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Localization.h"
#include "game/frame/LocalizationText.h"
#include "game/frame/Utils.h"
#include "game/rules/GlobalScreens.h"

REGISTER_COMPONENT(RewardItem);
REGISTER_COMPONENT(RewardItem1);

namespace {

constexpr float kHeroIconScale = 0.3f;
constexpr float kPulseScale = 1.3f;
constexpr float kHalfPulseSeconds = 0.3f;
// By LableColor.
constexpr std::array kNameColors{"855B12", "1e0c3d", "271051"};

} // namespace

void RewardItem::Bind(Binder& bind)
{
    BIND_REQUIRED(iconImg, textCount);
}

// For a hero the amount is the hero's id, not a quantity, and the text is a fixed "x1". The type
// is stored first because SetIconType reads it.
void RewardItem::InitRewardItem(int type, std::int64_t amount, bool isScaleEffect)
{
    rewardType = type;
    iconImg->node->SetScale(type == PropType::Hero ? kHeroIconScale : 1);
    if (type == PropType::Hero) {
        ShowHero(static_cast<int>(amount));
    } else {
        SetIconType(PropIconType::Normal);
        ResetCount(amount, isScaleEffect);
    }
    count = amount;
    node->SetActive(true);
}

void RewardItem::InitRewardItem(const RewardInfo& data, bool isScaleEffect)
{
    rewardId = data.RewardId;
    InitRewardItem(data.RewardType, data.RewardCount, isScaleEffect);
}

void RewardItem::ShowHero(int heroId)
{
    // Hero 12 is looked up as row 1201. Without such a row the icon stays as it was.
    if (const SoldiersCfg* hero = SoldiersCfgMgr::Instance().GetDataByID(heroId * 100 + 1))
        Global::SetSoldiersIconByRes(iconImg, hero->res);
    textCount->SetText("x1");
}

void RewardItem::ResetCount(std::int64_t amount, bool isScaleEffect)
{
    const std::string text = "x" + Utils::FormatUnit(amount);
    count = amount;
    // Compares the formatted texts, so a change that the short form hides causes no pulse. Killing
    // the old pulse and going back to scale 1 keeps a quick second change from starting at an
    // enlarged size.
    if (isScaleEffect && text != textCount->GetText()) {
        tweenScale.Kill();
        textCount->node->SetScale(1);
        tweenScale = Tweens::Sequence(this)
                         .Then(Tweens::ToScale(textCount->node, kPulseScale, kHalfPulseSeconds))
                         .Then(Tweens::ToScale(textCount->node, 1, kHalfPulseSeconds));
    }
    textCount->SetText(text);
}

void RewardItem::SetIconType(PropIconType iconType)
{
    iconImg->SetSprite(Global::GetPropIcon(rewardType, iconType));
    iconImg->SetNativeSize();
}

Vec2 RewardItem::IconPostion() const
{
    return iconImg->node->Position();
}

void RewardItem1::Bind(Binder& bind)
{
    RewardItem::Bind(bind);
    BIND_REQUIRED(textName);
    BIND_FIELDS(nameColor);
}

void RewardItem1::InitRewardItem(int type, std::int64_t amount, bool isScaleEffect)
{
    RewardItem::InitRewardItem(type, amount, isScaleEffect);
    textName->SetKey("common_prop_" + ToText(type));
    // The colour index must lie within kNameColors, or at() throws.
    textName->TextCom()->SetColor(Utils::HexToColor(kNameColors.at(static_cast<std::size_t>(nameColor))));
}
