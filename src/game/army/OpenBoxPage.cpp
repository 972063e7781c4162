/*
 * Runs the box opening as a chain of tweens and taps. Show resets the state, fills a card for each
 * reward and drops the box, whose sequence ends by drawing the first card. From then on isCanClick
 * gates the taps: it is cleared when a card is called for and set again when that card has
 * settled. curItemIndex walks through the rewards, and once it passes the last one the taps lead
 * to the grid and then to closing. The cards are kept and reused from one show to the next.
 */
#include "game/army/OpenBoxPage.h"

#include "engine/core/Clock.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEmitter.h"
#include "game/army/BoxCardItem.h"
#include "game/frame/AudioMgr.h"
#include "game/frame/Game.h"
#include "game/rules/Tools.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(OpenBoxPage);

namespace {

constexpr Vec2 kDropFrom{900, 0};
constexpr float kDropHeight = 300;
constexpr float kDropSeconds = 0.3f;
constexpr float kBounceSeconds = 0.15f;

// The beat of the box's heave and of the card's turn.
constexpr float kStepSeconds = 0.2f;
constexpr float kCardStartY = 40;
constexpr float kCardFlySeconds = 0.3f;
constexpr float kDrawnCardScale = 1.3f;

constexpr Vec2 kGridOrigin{-166, 0};
constexpr Vec2 kGridPitch{170, 250};
constexpr int kMostCardsInOneRow = 4;
constexpr float kGridCardScale = 0.7f;
constexpr float kGridStagger = 0.06f;
constexpr float kGridFadeSeconds = 0.25f;

// Each row is centred.
Vec2 GridPlace(int index, int count)
{
    const int rows = count > kMostCardsInOneRow ? 2 : 1;
    // Rounds up, so the first row is the fuller one: 5 cards make 2 rows of 3 columns, and the
    // second row holds the remaining 2.
    const int columns = (count + rows - 1) / rows;
    const int row = index / columns;
    const int inRow = row == 0 ? columns : count - columns;
    // Offsets from the centre in steps of one place: -1, 0, 1 for three places and -0.5, 0.5 for
    // two. The last of 5 cards has row 1 and place 1 of 2, and so lands at (85, -125).
    const auto fromMiddle = [](int place, int places) { return static_cast<float>(2 * place + 1 - places) / 2; };
    return Vec2{fromMiddle(index % columns, inRow), -fromMiddle(row, rows)} * kGridPitch;
}

} // namespace

void OpenBoxPage::Bind(Binder& bind)
{
    BIND_REQUIRED(cardItems, boxGroupTf, boxShadowTf, boxImg, dustPar, boxNormalSpList, boxOpenedSpList, lightUpTf,
                  cardsGroup, showTitleGo);
    BIND_HANDLERS(OnClicked);
}

void OpenBoxPage::Init()
{
    BasePage::Init();
    // Read before DropBox and ShowAll move these nodes; later shows start from the saved places.
    boxPos = boxGroupTf->AnchoredPosition();
    rewardGroupPos = cardsGroup->LocalPosition();
}

void OpenBoxPage::Show(const Args& datas)
{
    BasePage::Show(datas);
    param = datas.Get<Param>(0);
    isCanClick = isShowAll = false;
    // Undoes the move that ShowAll made for the grid.
    cardsGroup->SetLocalPosition(rewardGroupPos);
    cardsGroup->SetScale(1);
    showTitleGo->SetActive(false);
    curItemIndex = 0;
    maxItemIndex = static_cast<int>(param.rewards.size());
    FillCards();
    DropBox();
}

void OpenBoxPage::Hide()
{
    Time::SetTargetFrameRate(Game::kNormalFrameRate);
    BasePage::Hide();
}

void OpenBoxPage::FillCards()
{
    // The list never shrinks, so cards from an earlier, larger box must be hidden here.
    for (const auto& card : cardItems)
        card->node->SetActive(false);
    const Ref<Node> pattern = cardItems.front()->node;
    while (cardItems.size() < param.rewards.size())
        cardItems.push_back(pattern->Clone(pattern->Parent())->Get<BoxCardItem>());
    for (int i = 0; i < maxItemIndex; ++i)
        cardItems[i]->InitRewardItem(param.rewards[i]);
}

void OpenBoxPage::DropBox()
{
    Tweens::KillAll(boxShadowTf);
    boxShadowTf->SetScale(0);
    Tweens::ToScale(boxShadowTf, 1, 0.5f);
    lightUpTf->SetScale(0);
    boxImg->SetSprite(boxNormalSpList.at(param.boxIndex));

    Tweens::KillAll(boxGroupTf);
    boxGroupTf->SetLocalPosition(kDropFrom);
    boxGroupTf->SetScale(0.5f);
    const auto land = [this] {
        dustPar->Play();
        Game::audioMgr->PlaySound(SoundDefine::ui_boxDrop);
    };
    // An empty box has no card to wait for.
    const auto open = [this] { maxItemIndex > 0 ? ShowItem(curItemIndex) : void(isCanClick = true); };
    // A drop left from an earlier show would otherwise still call open and draw a card a second
    // time.
    seq.Kill();
    // The hop is placed by time and runs beside the scaling: from 0.03 s to 0.33 s, while land is
    // called at 0.32 s, at the end of the squash.
    seq = Tweens::Sequence(this)
              .Then(Tweens::ToScale(boxGroupTf, 1, kDropSeconds))
              .Then(Tweens::ToScale(boxGroupTf, {1.2f, 0.8f}, 0.02f))
              .ThenCall(land)
              .ThenWait(0.1f)
              .Then(Tweens::ToScale(boxGroupTf, {0.8f, 1.2f}, kBounceSeconds))
              .Then(Tweens::ToScale(boxGroupTf, {1.1f, 0.9f}, kBounceSeconds))
              .Then(Tweens::ToScale(boxGroupTf, {0.9f, 1.1f}, kBounceSeconds))
              .ThenWait(kStepSeconds)
              .ThenCall(open)
              .At(0.03f, Tweens::HopToLocal(boxGroupTf, boxPos, kDropHeight, 1, kDropSeconds));
}

void OpenBoxPage::ShowItem(int index)
{
    Game::audioMgr->PlaySound(SoundDefine::ui_boxOpen);
    if (index > 0)
        cardItems[index - 1]->node->SetActive(false);
    boxImg->SetSprite(boxNormalSpList.at(param.boxIndex));
    lightUpTf->SetScale(0);

    Tweens::Sequence(this)
        .Then(Tweens::ToScale(boxShadowTf, 1.2f, kStepSeconds))
        .Then(Tweens::ToScale(boxShadowTf, 0.9f, kStepSeconds / 2))
        .Then(Tweens::ToScale(boxShadowTf, 1, kStepSeconds));
    // The card comes out 0.3 s in, when the box is stretched tall, and the box then returns to its
    // normal shape.
    Tweens::Sequence(this)
        .Then(Tweens::ToScale(boxGroupTf, {1.2f, 0.8f}, kStepSeconds))
        .Then(Tweens::ToScale(boxGroupTf, {0.8f, 1.1f}, kStepSeconds / 2))
        .ThenCall([this, index] { DrawCard(index); })
        .Then(Tweens::ToScale(boxGroupTf, 1, kStepSeconds));
}

// The card flies out of the box with its back up, and turns over.
void OpenBoxPage::DrawCard(int index)
{
    const Ref<BoxCardItem> item = cardItems[index];
    const Ref<Node> card = item->node;
    card->SetActive(true);
    boxImg->SetSprite(boxOpenedSpList.at(param.boxIndex));
    // The light shows while more cards are to come: with 3 rewards it rises for the first two and
    // stays down for the last.
    if (index < maxItemIndex - 1)
        Tweens::ToScale(lightUpTf, 1, 0.1f);

    card->SetScale(0.5f);
    // The card is placed relative to its group, so the group's own x is taken off to start it
    // above the box.
    card->SetAnchoredPosition({boxGroupTf->AnchoredPosition().x - rewardGroupPos.x, kCardStartY});
    item->SetIsShowCardBack(true);
    Tweens::ToScale(card, kDrawnCardScale, kCardFlySeconds);
    Tweens::ToAnchoredPosition(card, {}, kCardFlySeconds);

    const auto turnOver = [item] {
        item->SetIsShowCardBack(false);
        item->ShowTitleAnimation();
    };
    const auto settle = [this, item] {
        item->SetEffectShow(true);
        isCanClick = true;
    };
    // The card narrows to no width, and its face is swapped at that moment, 0.4 s in, so the
    // change is not seen. Taps count again at 0.6 s, when it is fully open.
    Tweens::Sequence(this)
        .ThenWait(kStepSeconds)
        .Then(Tweens::ToScaleX(card, 0, kStepSeconds))
        .ThenCall(turnOver)
        .Then(Tweens::ToScaleX(card, kDrawnCardScale, kStepSeconds))
        .ThenCall(settle);
}

void OpenBoxPage::OnClicked()
{
    if (!isCanClick)
        return;
    // With 3 rewards the first two taps draw the second and third cards, the next lays out the
    // grid and the fourth closes the page. An empty box goes straight to an empty grid, then
    // closes.
    if (++curItemIndex < maxItemIndex) {
        isCanClick = false;
        ShowItem(curItemIndex);
    } else if (isShowAll) {
        Game::uiMgr->HidePage(PageType::OpenBoxPage);
    } else {
        ShowAll();
    }
}

void OpenBoxPage::ShowAll()
{
    isShowAll = true;
    showTitleGo->SetActive(true);
    Tweens::KillAll(cardsGroup);
    cardsGroup->SetLocalPosition(kGridOrigin);
    for (int i = 0; i < maxItemIndex; ++i) {
        const Ref<BoxCardItem> item = cardItems[i];
        const auto group = item->Get<CanvasGroup>();
        // The card drawn last still has its texts and sparks showing, and the grid has none.
        item->SetEffectShow(false);
        item->node->SetActive(true);
        item->node->SetLocalPosition(GridPlace(i, maxItemIndex));
        item->node->SetScale(1);
        group->SetAlpha(0);
        // Cards start one after another: the fifth waits 0.24 s, then fades in, flashes and
        // shrinks from full size to 0.7.
        Tools::DelayTime(item, static_cast<float>(i) * kGridStagger, [item, group] {
            Tweens::ToAlpha(group, 1, kGridFadeSeconds);
            item->ShowWhileAnim();
            Tweens::ToScale(item->node, kGridCardScale, kGridFadeSeconds);
        });
    }
}
