/*
 * Fills the two loss lists, own and rival, from data handed in by the caller. UpdateItems takes
 * its layout from the icons already in place, so their positions define the grid that cloned rows
 * continue. Icons are never removed: a shorter list hides the surplus.
 */
#include "game/army/pages/ResultDetailInfo.h"

#include "engine/scene/Binder.h"
#include "game/army/SoldiersIconItem.h"

REGISTER_COMPONENT(ResultDetailInfo);

void ResultDetailInfo::Bind(Binder& bind)
{
    BIND_REQUIRED(mySoldiersIconItems, otherSoliderIconItems);
}

// Puts both contents back at their start, so a scrolled list opens from its beginning.
void ResultDetailInfo::OnEnabled()
{
    for (const Items& items : {mySoldiersIconItems, otherSoliderIconItems})
        items.at(0)->node->Parent()->SetAnchoredPosition({});
}

void ResultDetailInfo::UpdateItems(Items& items, const std::vector<SoliderData>& losses)
{
    constexpr std::size_t kColumns = 2;
    const Ref<Node> content = items.at(0)->node->Parent();
    const float firstY = items[0]->node->AnchoredPosition().y;
    const float pitch = firstY - items.at(kColumns)->node->AnchoredPosition().y;
    // Rounds up to whole rows: 5 losses give 3. With firstY -60 and pitch 120 the height is 120 *
    // 2.5 + 60 = 360, half a pitch below the last row's anchor.
    const std::size_t rows = (losses.size() + 1) / kColumns;
    content->SetHeight(pitch * (static_cast<float>(rows) - 0.5f) - firstY);

    while (items.size() < rows * kColumns) {
        // With 4 icons, the fifth is a clone of icon 0 placed one pitch under icon 2, and the
        // sixth a clone of icon 1 under icon 3.
        const Ref<Node> above = items[items.size() - kColumns]->node;
        const Ref<Node> copy = items[items.size() % kColumns]->node->Clone(content);
        copy->SetAnchoredPosition(above->AnchoredPosition() - Vec2{0, pitch});
        items.push_back(copy->Get<SoldiersIconItem>());
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        items[i]->node->SetActive(i < losses.size());
        if (i < losses.size()) {
            // The side is told by address, so callers must pass the member list itself and not a
            // copy.
            items[i]->SetIsRival(&items == &otherSoliderIconItems);
            items[i]->InitSoldiersIconItem(losses[i].id);
            items[i]->SetTextOtherInfo("-" + std::to_string(losses[i].count));
            items[i]->SetIsShowLevel(true);
        }
    }
}
