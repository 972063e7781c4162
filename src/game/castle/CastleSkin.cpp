/*
 * Shows a castle's state with sprites, labels and short tweens. Owner and level are kept here,
 * since the plates and the building depend on both, and a change of either dresses the castle
 * anew. Loss labels are pooled: ShowTip takes one, and the end of its rise puts it back.
 */
#include "game/castle/CastleSkin.h"

#include "engine/core/Strings.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/castle/Castle.h"
#include "game/frame/Localization.h"

REGISTER_COMPONENT(castle::CastleSkin);

namespace castle {
namespace {

constexpr float kTipRise = 50;
constexpr float kTipSeconds = 0.6f;
constexpr float kSquashedScale = 0.9f;
constexpr float kSquashSeconds = 0.1f;

} // namespace

void CastleSkin::Bind(Binder& bind)
{
    BIND_REQUIRED(lvbg, countbg, lvOurSp, lvNoneSp, lvEnermySp, countOurSp, countNoneSp, countEnermySp);
    BIND_REQUIRED(buildingSp, ourBuildings, noneBuildings, enermyBuildings);
    BIND_REQUIRED(tipText, lvLabel, countLabel, progressImg, selectedGo);
}

void CastleSkin::OnCreate()
{
    // Hides the template label and makes it the pool's first entry, so that clones are made only
    // when several tips float at once.
    PutBack(tipText);
    SetIsSelected(false);
}

void CastleSkin::updateOwnerAndLevel(OwnState owner, int level)
{
    ownState = owner;
    lv = level;
    lvLabel->SetText(lv == Castle::MaxLevel ? Localization::Get("castle_max") : "Lv." + ToText(lv));
    switch (ownState) {
    case OwnState::None:
        return Dress(lvNoneSp, countNoneSp, noneBuildings);
    case OwnState::Our:
        return Dress(lvOurSp, countOurSp, ourBuildings);
    case OwnState::Enermy:
        return Dress(lvEnermySp, countEnermySp, enermyBuildings);
    }
}

void CastleSkin::Dress(const Sprite& levelPlate, const Sprite& countPlate, const std::vector<Sprite>& buildings)
{
    lvbg->SetSprite(levelPlate);
    countbg->SetSprite(countPlate);
    // Level 1 uses the first picture. Each owner's list needs one for every level in use, or at()
    // throws.
    buildingSp->SetSprite(buildings.at(lv - 1));
}

void CastleSkin::SetTankCount(int count)
{
    countLabel->SetText(ToText(count));
    // Uses the level stored here, so after a level change the count must be set again. 15 units at
    // level 2 fill 15 / 20 = 0.75, and a count over the capacity gives more than 1.
    progressImg->SetFillAmount(static_cast<float>(count) / static_cast<float>(Castle::CapacityAt(lv)));
}

void CastleSkin::ShowTip(int lostUnits)
{
    const Ref<Text> tip = TakeTip();
    tip->node->SetActive(true);
    // A reused label still stands where its last rise ended.
    tip->node->SetLocalPosition({});
    tip->SetText("-" + ToText(lostUnits));
    Tweens::ToLocalY(tip->node, kTipRise, kTipSeconds).SetOwner(this).OnDone([this, tip] { PutBack(tip); });
}

Ref<Text> CastleSkin::TakeTip()
{
    if (tipPool.empty())
        return tipText->node->Clone(tipText->node->Parent())->Get<Text>();
    const Ref<Text> tip = tipPool.back();
    tipPool.pop_back();
    return tip;
}

void CastleSkin::PutBack(Ref<Text> tip)
{
    tip->node->SetActive(false);
    tipPool.push_back(tip);
}

void CastleSkin::ShowAttackAnim()
{
    const Ref<Node> building = buildingSp->node;
    // A hit may come in the middle of the last squash. Stopping that and restoring the full scale
    // lets each squash start from the same height.
    attackAnim.Kill();
    building->SetScale(1);
    attackAnim = Tweens::Sequence(this)
                     .Then(Tweens::ToScaleY(building, kSquashedScale, kSquashSeconds))
                     .Then(Tweens::ToScaleY(building, 1, kSquashSeconds));
}

} // namespace castle
