/*
 * Plays the show that follows a unit's upgrade: the old card flies in, its chip bar drains, it
 * bursts into the new card and slides aside for the list of gains. Show loads the two config rows,
 * collects the gains in infoDatas and starts FlyCardIn; from there each stage starts the next when
 * its tween is done. The tweens are handed to Track, and KillTweens breaks the chain. A tap before
 * isAnimaFinish is set jumps to the final picture, a later one closes the page.
 */
#include "game/army/pages/SoldiersUpdradeFinishPage.h"

#include "engine/core/Log.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersCardItem.h"
#include "game/army/pages/SoldiersInfoItem.h"
#include "game/config/ConfigTables.h"
#include "game/data/User.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/ui/UIManager.h"
#include "game/ui/behaviours/BhvScrollNumber.h"

REGISTER_COMPONENT(SoldiersUpdradeFinishPage);

namespace {

constexpr float kBackdropAlpha = 0.9f;
constexpr float kBackdropSeconds = 0.3f;

constexpr Vec2 kCardStart{805, -553};
constexpr Vec2 kCardCentre{0, 65};
constexpr Vec2 kCardAside{-125, 65};
constexpr float kCardWidth = 216;
constexpr float kFlySeconds = 0.5f;
constexpr float kShakeSeconds = 0.3f;
constexpr float kShakeDistance = 10;

constexpr float kDrainSeconds = 1.1f;
constexpr float kFlashInSeconds = 0.87f;
constexpr float kChargedScale = 1.15f;
constexpr float kChargeSeconds = 0.9f;
constexpr float kBarFadeSeconds = 0.2f;

constexpr float kBurstScale = 1.5f;
constexpr float kBurstSeconds = 0.1f;
constexpr float kSettleSeconds = 0.05f;
constexpr float kAdmireSeconds = 1.5f;
constexpr float kSlideSeconds = 0.4f;
constexpr float kRowHeight = 70;

} // namespace

void SoldiersUpdradeFinishPage::Bind(Binder& bind)
{
    BIND_REQUIRED(cardItem, bhvScrollNumber, textName, imgExpBar, imgCardMask, tranItems, tranCard, tranEffect,
                  tranEffectBomb, tranExp, itemPrefab);
    BIND_HANDLERS(OnClickClose);
}

void SoldiersUpdradeFinishPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    // Rows and tweens of an earlier showing go first, or they would mix with the new ones.
    tranItems->DestroyChildren();
    KillTweens();
    Backdrop()->SetAlpha(0);
    Track(Tweens::ToAlpha(Backdrop(), kBackdropAlpha, kBackdropSeconds));

    id = datas.Get<int>(0);
    cfgId = Game::user->GetUnitData(id).GetCfgId();
    cfg = SoldiersCfgMgr::Instance().GetDataByID(cfgId);
    // Relies on neighbouring ids for neighbouring stages: if the unit now has row 1003, the card
    // before the upgrade was row 1002.
    lastCfg = SoldiersCfgMgr::Instance().GetDataByID(cfgId - 1);
    // With nothing to show, the first tap closes it.
    isAnimaFinish = cfg == nullptr || lastCfg == nullptr;
    if (isAnimaFinish) {
        Log::Error("SoldiersUpdradeFinishPage lacks the unit row " + ToText(cfgId) + " or the one before it");
        return;
    }
    cardItem->InitCardItem(lastCfg);
    tranEffect->SetActive(false);
    tranEffectBomb->SetActive(false);
    // The gains must be ready before the animation starts, because a tap can ask for the list at
    // any moment.
    UpgradeData();
    FlyCardIn();
}

void SoldiersUpdradeFinishPage::Hide()
{
    KillTweens();
    BasePage::Hide();
}

std::string SoldiersUpdradeFinishPage::GetShowName(int row)
{
    return Localization::Get(SoldiersInfoItem::strTitleArr.at(row));
}

void SoldiersUpdradeFinishPage::UpgradeData()
{
    // The old row holds the chips this upgrade took. With 20 of them the counter runs from 20/20
    // down to 0/20.
    bhvScrollNumber->SetSuffix("/" + ToText(lastCfg->upgradeChip));
    infoDatas.clear();
    // A figure that stayed the same or fell gets no row; hp going from 100 to 120 gets one with a
    // gain of 20.
    const auto addIfGrown = [this](int row, int from, int to) {
        if (to > from)
            AddGain(row, static_cast<float>(from), static_cast<float>(to), static_cast<float>(to - from));
    };
    const int level = Game::user->GetSoldiersOrHeroLevel(id);
    addIfGrown(SoldiersInfoItem::Level, level - 1, level);
    addIfGrown(SoldiersInfoItem::Hp, lastCfg->hp, cfg->hp);
    addIfGrown(SoldiersInfoItem::Defence, lastCfg->def, cfg->def);
    addIfGrown(SoldiersInfoItem::Attack, lastCfg->att, cfg->att);
    if (cfg->attDistance > lastCfg->attDistance) {
        const float from = lastCfg->attDistance * SoldiersInfoItem::kRangeScale;
        const float to = cfg->attDistance * SoldiersInfoItem::kRangeScale;
        // The gain is taken between the rounded-up ends. Going from 1.5 to 1.75 gives 15 and 17.5,
        // so the gain is 18 - 15 = 3 and not 2.5.
        AddGain(SoldiersInfoItem::Range, from, to, static_cast<float>(Math::CeilInt(to) - Math::CeilInt(from)));
    }
    addIfGrown(SoldiersInfoItem::KnockBack, lastCfg->attBack, cfg->attBack);
}

void SoldiersUpdradeFinishPage::AddGain(int row, float from, float to, float gain)
{
    // The new value comes before the gain and the old value last, unlike the order of the
    // parameters.
    infoDatas.push_back({SoldiersInfoItem::strIconArr.at(row), GetShowName(row), to, gain, from});
}

void SoldiersUpdradeFinishPage::ShowItem(bool isAnimated)
{
    for (int i = 0; i < std::ssize(infoDatas); ++i) {
        const auto row = itemPrefab.Make<SoldiersUpdradeInfoItem>(tranItems);
        // Rows are stacked downwards: the first at 0, the second at -70, the third at -140.
        row->node->SetLocalPosition({0, -kRowHeight * static_cast<float>(i)});
        row->isShowAnima = isAnimated;
        row->UpdateItem(infoDatas[i], i);
    }
}

void SoldiersUpdradeFinishPage::FlyCardIn()
{
    // Puts back what the last run changed: it ended with an empty bar, the bar's group visible and
    // the card set aside.
    imgCardMask->SetColor(Color::White().WithAlpha(0));
    imgExpBar->SetFillAmount(1);
    tranCard->SetLocalPosition(kCardStart);
    tranExp->Get<CanvasGroup>()->SetAlpha(0);
    CardFrame()->SetScale(1);
    textName->SetText(Localization::Get(cfg->name));
    textName->node->SetLocalPosition({0, textName->node->LocalPosition().y});

    Track(Tweens::Sequence(this)
              .Then(Tweens::ToLocalPosition(tranCard, kCardCentre, kFlySeconds))
              .Then(Tweens::TremblePosition(tranCard, kShakeSeconds, {.strength = kShakeDistance}))
              .Alongside(Tweens::TrembleRotation(tranCard, kShakeSeconds, {}))
              .OnDone([this] { ChargeCard(); }));
}

// These tweens run side by side, and the scaling, at 0.9 seconds, leads on to RevealCard while the
// bar drains for another 0.2. The white flash takes 0.87 seconds and must end before the scaling
// does, because RevealCard fades the same mask out again.
void SoldiersUpdradeFinishPage::ChargeCard()
{
    bhvScrollNumber->SetInfo(lastCfg->upgradeChip, true);
    bhvScrollNumber->ScrollTo(0, kDrainSeconds, true);
    tranEffect->SetActive(true);
    Game::audioMgr->PlaySound(SoundDefine::soundSoldiersLevelUp);
    Track(Tweens::ToFill(imgExpBar, 0, kDrainSeconds));
    Track(Tweens::ToAlpha(imgCardMask, 1, kFlashInSeconds));
    Track(Tweens::ToAlpha(tranExp->Get<CanvasGroup>(), 1, kBarFadeSeconds));
    Track(Tweens::ToScale(CardFrame(), kChargedScale, kChargeSeconds).OnDone([this] { RevealCard(); }));
}

void SoldiersUpdradeFinishPage::RevealCard()
{
    Track(Tweens::ToAlpha(imgCardMask, 0, kBurstSeconds));
    Track(Tweens::Sequence(this)
              .Then(Tweens::ToScale(CardFrame(), kBurstScale, kBurstSeconds).SetEasing(Ease::Linear))
              .Then(Tweens::ToScale(CardFrame(), 1, kSettleSeconds).SetEasing(Ease::Linear))
              .ThenCall([this] {
                  // Reached after 0.15 seconds, when the mask has already cleared at 0.1, so the
                  // new card appears at its normal size and in full view.
                  Game::audioMgr->PlaySound(SoundDefine::soundSoldiersLevelUp1);
                  cardItem->InitCardItem(cfg);
                  tranEffectBomb->SetActive(true);
              })
              .ThenWait(kAdmireSeconds)
              .OnDone([this] { MakeRoomForGains(); }));
}

void SoldiersUpdradeFinishPage::MakeRoomForGains()
{
    // The name moves right by half the width it leaves free: at 120 wide that is (216 - 120) / 2 =
    // 48. A name as wide as the card or wider stays put.
    if (const float spareWidth = kCardWidth - textName->PreferredWidth(); spareWidth > 0)
        Track(Tweens::ToLocalX(textName->node, spareWidth / 2, kSlideSeconds).SetEasing(Ease::Linear));
    Track(Tweens::ToLocalX(tranCard, kCardAside.x, kSlideSeconds).SetEasing(Ease::Linear).OnDone([this] {
        // Set only now, so that a tap during the animation skips it instead of closing the page.
        isAnimaFinish = true;
        ShowItem(true);
    }));
}

void SoldiersUpdradeFinishPage::ShowAnimaFinish()
{
    isAnimaFinish = true;
    // Stopped before the final values are written; a running tween would overwrite them, and the
    // chain would add the rows a second time.
    KillTweens();
    Backdrop()->SetAlpha(kBackdropAlpha);
    cardItem->InitCardItem(cfg);
    tranCard->SetLocalPosition(kCardAside);
    // The shake may have been cut off at an angle.
    tranCard->SetLocalRotation(0);
    bhvScrollNumber->ScrollTo(0, 0, true);
    imgCardMask->SetAlpha(0);
    CardFrame()->SetScale(1);
    imgExpBar->SetFillAmount(0);
    tranExp->Get<CanvasGroup>()->SetAlpha(1);
    ShowItem(false);
}

void SoldiersUpdradeFinishPage::KillTweens()
{
    // The list is moved out first, so tweenList is already empty while the old tweens are being
    // stopped.
    for (const Tween& tween : std::exchange(tweenList, {}))
        tween.Kill();
}

Ref<Image> SoldiersUpdradeFinishPage::Backdrop() const
{
    // Depends on the layout: the backdrop has to be the page's first child.
    return node->Child(0)->Get<Image>();
}

Ref<Node> SoldiersUpdradeFinishPage::CardFrame() const
{
    // The frame around the mask is what gets scaled, while tranCard carries the movement, so the
    // two do not disturb each other.
    return imgCardMask->node->Parent();
}

void SoldiersUpdradeFinishPage::OnClickClose()
{
    if (isAnimaFinish)
        Game::uiMgr->HidePage(PageType::SoldiersUpdradeFinishPage);
    else
        ShowAnimaFinish();
}
