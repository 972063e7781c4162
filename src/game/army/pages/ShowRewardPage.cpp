/*
 * Lays out reward cards in a centred grid and deals them one after another. Show grows a pool of
 * cards that is kept between showings, hides them all, and brings back as many as there are
 * rewards. maxItemIndex holds the number of rewards and must be set before CentreCards or PlaceOf,
 * which derive the columns from it.
 */
#include "game/army/pages/ShowRewardPage.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/army/BoxCardItem.h"
#include "game/frame/Game.h"
#include "game/frame/Utils.h"
#include "game/rules/Tools.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(ShowRewardPage);

namespace {

constexpr float kTitleFadeSeconds = 0.5f;
constexpr int kMostInOneRow = 4;
constexpr Vec2 kPitch{170, 250};
constexpr float kDealIntervalSeconds = 0.06f;
constexpr float kLandSeconds = 0.25f;
constexpr float kLandedScale = 0.7f;

// Resets what an earlier deal left on a reused card. It is active but transparent until its delay
// is over, then fades in while shrinking from 1 to 0.7.
void Deal(Ref<BoxCardItem> card, float delay)
{
    const auto group = card->Get<CanvasGroup>();
    card->SetIsShowCardBack(false);
    card->SetEffectShow(false);
    card->node->SetActive(true);
    card->node->SetScale(1);
    group->SetAlpha(0);
    Tools::DelayTime(card, delay, [card, group] {
        Tweens::ToAlpha(group, 1, kLandSeconds);
        card->ShowWhileAnim();
        Tweens::ToScale(card->node, kLandedScale, kLandSeconds);
    });
}

} // namespace

void ShowRewardPage::Bind(Binder& bind)
{
    BIND_REQUIRED(cardTemplate, cardsGroup, textTitleGo);
    BIND_HANDLERS(OnClickClose);
}

void ShowRewardPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    const auto& rewards = datas.Get<std::vector<RewardInfo>>(0);
    maxItemIndex = static_cast<int>(rewards.size());
    while (cardItems.size() < rewards.size())
        cardItems.push_back(cardTemplate.Make<BoxCardItem>(cardsGroup));
    Utils::HideChildren(cardsGroup);
    // With no rewards Columns() is 0, and PlaceOf would divide by it.
    if (maxItemIndex > 0)
        CentreCards();

    textTitleGo->SetColor(Color::White().WithAlpha(0));
    Tweens::ToAlpha(textTitleGo, 1, kTitleFadeSeconds);
    for (int i = 0; i < maxItemIndex; ++i) {
        cardItems[i]->InitRewardItem(rewards[i]);
        cardItems[i]->node->SetLocalPosition(PlaceOf(i));
        Deal(cardItems[i], static_cast<float>(i) * kDealIntervalSeconds);
    }
}

// Up to four cards lie to the left of their group and below it, where they would cover the button.
void ShowRewardPage::CentreCards()
{
    // Three cards stand at (-255, 0), (-85, 0) and (-170, -250). The corners (-255, 0) and (-85,
    // -250) add up to (-340, -250), so the group moves by (170, 125). For five or six cards the
    // sum is zero.
    const Vec2 farCorner{PlaceOf(Columns() - 1).x, PlaceOf(maxItemIndex - 1).y};
    cardsGroup->SetLocalPosition((PlaceOf(0) + farCorner) * -0.5f);
}

// A shorter second row is centred under the first.
Vec2 ShowRewardPage::PlaceOf(int index) const
{
    // Five cards make 3 columns: the first row has x = -1, 0, 1, and the second gets an indent of
    // 0.5, giving -0.5 and 0.5. In pixels, card 3 lies at (-85, -125).
    const int columns = Columns();
    const float rows = maxItemIndex > kMostInOneRow ? 2 : 1;
    const int row = index / columns;
    const float indent = row > 0 ? static_cast<float>(2 * columns - maxItemIndex) / 2 : 0;
    const float x = static_cast<float>(index % columns) - static_cast<float>(columns) / rows + 0.5f + indent;
    return Vec2{x, (rows - 1) / 2 - static_cast<float>(row)} * kPitch;
}

void ShowRewardPage::OnClickClose()
{
    Game::uiMgr->Popup();
}
