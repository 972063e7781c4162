/*
 * Fills one reward card and runs its animations. InitRewardItem resets the card, writes the
 * general texts and then picks a face by reward type: currencies use the picture and frame lists,
 * units the nested soldier card. Filling also prepares the rolling total, but the roll starts
 * later, when SetEffectShow(true) has slid the counter in. The title slide and the white flash are
 * started separately by the owner of the card.
 */
#include "game/army/BoxCardItem.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersCardItem.h"
#include "game/config/Rows.h"
#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/frame/Utils.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalScreens.h"
#include "game/ui/behaviours/RollNumber.h"

REGISTER_COMPONENT(BoxCardItem);

namespace {

constexpr float kRollSeconds = 0.5f;
constexpr float kCounterSlideSeconds = 0.3f;
constexpr float kFlashSeconds = 0.25f;

// Fades a title in while it slides to its place. OutBack carries it a little past the target
// before it settles.
void SlideIn(Ref<Text> title, Vec2 from, Vec2 to)
{
    constexpr float kSeconds = 0.5f;
    title->SetAlpha(0);
    title->node->SetLocalPosition(from);
    Tweens::ToAlpha(title, 1, kSeconds);
    Tweens::ToLocalPosition(title->node, to, kSeconds).SetEasing(Ease::OutBack);
}

} // namespace

void BoxCardItem::Bind(Binder& bind)
{
    BIND_REQUIRED(tranQualityImg, qualityColors, qualityFrames, typeFrames, tranBack, whileLightImg);
    BIND_REQUIRED(resGo, imgIcon, textInfo);
    BIND_REQUIRED(soldiersCardItem, chipGo, newTagGO, chipCountText, effectGo, parSystem, bgLightImg);
    BIND_REQUIRED(resInfoGroup, resNameText, cardTypeText, resDesText, rollNumber, resRewardCountText, resIconImg);
}

void BoxCardItem::InitRewardItem(const RewardInfo& reward)
{
    info = reward;
    soldiersCardItem->node->SetActive(false);
    resGo->SetActive(false);
    // Goes before ShowFace, because ShowUnit replaces the name and type written here with those of
    // the unit.
    ShowTexts();
    ShowFace();
    SetEffectShow(false);
    // A flash still running from an earlier use of the card would go on changing the alpha set
    // below.
    Tweens::KillAll(whileLightImg);
    whileLightImg->SetAlpha(0);
}

void BoxCardItem::ShowTexts()
{
    const std::string name = Localization::Get("common_prop_" + ToText(info.RewardType));
    resNameText->SetText(name);
    cardTypeText->SetText(Localization::Get("OpenBoxPage_2"));
    resDesText->SetText(Localization::Format("OpenBoxPage_3", name));
    resRewardCountText->SetText("+" + Utils::FormatUnit(info.RewardCount));
    resIconImg->SetSprite(Global::GetPropIcon(info.RewardType));
    resIconImg->SetNativeSize();
    rollNumber->preFix.clear();
}

void BoxCardItem::ShowFace()
{
    const Ref<User> user = Game::user;
    // Clears what the last reward left on a reused card. Units keep this plain frame, as ShowUnit
    // sets none.
    tranQualityImg->SetSprite(qualityFrames.at(static_cast<int>(Frame::Plain)));
    imgIcon->SetSprite({});
    switch (info.RewardType) {
    case PropType::Gold:
        return ShowCurrency(Picture::Gold, Frame::Gold, user->Gold());
    case PropType::Diamond:
        return ShowCurrency(Picture::Diamond, Frame::Diamond, user->Diamond());
    case PropType::Wood:
        return ShowCurrency(Picture::Wood, Frame::Plain, user->Wood());
    case PropType::DoubleGoldCard:
        return ShowCurrency(Picture::DoubleGoldCard, Frame::Plain, user->DoubleGoldCardCount());
    case PropType::Hero:
    case PropType::Chip:
        return ShowUnit();
    default:
        Log::Debug(
            Format("No card for reward {0}, id {1}, count {2}", info.RewardType, info.RewardId, info.RewardCount));
    }
}

void BoxCardItem::ShowCurrency(Picture picture, Frame frame, std::int64_t total)
{
    resGo->SetActive(true);
    textInfo->SetText("X" + Utils::FormatUnit(info.RewardCount));
    imgIcon->SetSprite(typeFrames.at(static_cast<int>(picture)));
    imgIcon->SetNativeSize();
    tranQualityImg->SetSprite(qualityFrames.at(static_cast<int>(frame)));
    RollUpTo(total);
}

void BoxCardItem::ShowUnit()
{
    // Stands before the lookup, so the total is prepared even when the unit has no config row. In
    // that case the soldier card stays hidden and the general texts remain.
    RollUpTo(Game::user->GetChipCount(info.RewardId));
    const SoldiersCfg* cfg = Global::GetSoldiersCfg(info.RewardId);
    if (cfg == nullptr)
        return;
    const bool isChip = info.RewardType == PropType::Chip;
    resNameText->SetText(Localization::Get(cfg->name));
    // A chip is labelled with the unit's type, a hero with its quality.
    cardTypeText->SetText(Localization::Get(isChip ? "SoldiersType" + ToText(static_cast<int>(cfg->type))
                                                   : "card_quality_" + ToText(cfg->quality)));
    soldiersCardItem->node->SetActive(true);
    soldiersCardItem->InitCardItem(cfg);
    chipGo->SetActive(isChip);
    newTagGO->SetActive(!isChip);
    chipCountText->SetText("x" + ToText(info.RewardCount));
    // Quality counts from 1, so quality 3 takes element 2. A quality outside the list makes at()
    // throw.
    const Color color = qualityColors.at(cfg->quality - 1);
    bgLightImg->SetColor(color);
    parSystem->SetColor(color);
}

// A full store takes less than the reward, so the total may be the smaller of the two.
void BoxCardItem::RollUpTo(std::int64_t total)
{
    // A total of 1000 after a reward of 200 rolls from 800. With a total of 150 the start would be
    // -50, and is held at 0.
    rollNumber->SetValue(std::max<std::int64_t>(total - info.RewardCount, 0), total, kRollSeconds);
}

void BoxCardItem::SetEffectShow(bool isShow)
{
    resInfoGroup->SetActive(isShow);
    effectGo->SetActive(isShow && IsUnit());
    if (isShow)
        ShowResInfoAnimation();
}

void BoxCardItem::ShowTitleAnimation()
{
    SlideIn(resNameText, {-50, 55}, {4.4f, 55});
    SlideIn(cardTypeText, {50, 30}, {5, 30});
}

void BoxCardItem::ShowResInfoAnimation()
{
    const Ref<Node> counter = resIconImg->node->Parent();
    counter->SetAnchoredPosition({50, -25});
    // The number begins to roll once the counter has arrived, not while it slides.
    Tweens::ToAnchoredPosition(counter, {0, -25}, kCounterSlideSeconds).OnDone([this] { rollNumber->StartRoll(); });
    const auto group = counter->Get<CanvasGroup>();
    group->SetAlpha(0);
    // A hero's counter stays at alpha 0: it slides and rolls unseen.
    if (info.RewardType != PropType::Hero)
        Tweens::ToAlpha(group, 1, kCounterSlideSeconds);
}

void BoxCardItem::ShowWhileAnim()
{
    // InitRewardItem leaves the light at alpha 0, so its colour is set afresh before it fades out.
    whileLightImg->SetColor(Color::White());
    Tweens::ToAlpha(whileLightImg, 0, kFlashSeconds);
}
