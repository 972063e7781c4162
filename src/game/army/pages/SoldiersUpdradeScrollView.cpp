/*
 * Lays out unit cards in blocks stacked from the top: the owned units first, then the rest under a
 * title. The view computes each block's offset from the content height that the previous block
 * left, so the blocks must be filled in order. Blocks and cards are kept and reused between calls;
 * surplus ones are hidden, not destroyed.
 */
#include "game/army/pages/SoldiersUpdradeScrollView.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/army/pages/SoldiersUpdradeItem.h"
#include "game/frame/Localization.h"

REGISTER_COMPONENT(SoldiersUpdradeGroupItem);
REGISTER_COMPONENT(SoldiersUpdradeScrollView);

namespace {

constexpr std::size_t kCardsPerRow = 4;
constexpr float kRowHeight = 175;
constexpr float kTitleHeight = 50;

} // namespace

void SoldiersUpdradeGroupItem::Bind(Binder& bind)
{
    BIND_REQUIRED(itemPrefab, tranLine, tranItems, testDesc);
}

void SoldiersUpdradeGroupItem::InitUpdradeGroupItem(const std::vector<int>& unitIds, const std::string& title)
{
    ids = unitIds;
    // Cards are added until there are enough. Going from 6 ids to 4 makes none and hides the last
    // two.
    while (itemList.size() < ids.size())
        itemList.push_back(itemPrefab.Make<SoldiersUpdradeItem>(tranItems));
    for (std::size_t i = 0; i < itemList.size(); ++i) {
        itemList[i]->node->SetActive(i < ids.size());
        if (i < ids.size())
            itemList[i]->InitSoldiersUpdradeItem(ids[i]);
    }
    testDesc->SetText(title);
    tranLine->SetActive(!title.empty());
    // Has to follow the switching of the separator, because TitleHeight reads whether that is
    // active.
    SetItemRootOffset();
}

void SoldiersUpdradeGroupItem::SetItemRootOffset()
{
    tranItems->SetLocalPosition({0, -TitleHeight()});
}

float SoldiersUpdradeGroupItem::TitleHeight() const
{
    return tranLine->IsActiveItself() ? kTitleHeight : 0;
}

float SoldiersUpdradeGroupItem::GetHeight() const
{
    // Rounds up to whole rows: 5 cards give (5 + 3) / 4 = 2 rows, so 350 high, or 400 with a
    // title.
    const std::size_t rows = (ids.size() + kCardsPerRow - 1) / kCardsPerRow;
    return TitleHeight() + static_cast<float>(rows) * kRowHeight;
}

void SoldiersUpdradeGroupItem::RefreshItemUpgradeArrow()
{
    for (const auto& item : itemList)
        item->RefreshUpgradeArrow();
}

void SoldiersUpdradeScrollView::Bind(Binder& bind)
{
    BIND_REQUIRED(tranContent, groupPrefab);
}

void SoldiersUpdradeScrollView::Init(const std::vector<int>& ownedIds, const std::vector<int>& otherIds)
{
    // Starts from zero, so that with no owned units the second block moves up to the top.
    tranContent->SetHeight(0);
    UpdateItems(ownedIds, 0, "", 0);
    UpdateItems(otherIds, tranContent->Size().y, Localization::Get("common_subtitle_7"), 1);
}

void SoldiersUpdradeScrollView::UpdateItems(const std::vector<int>& ids, float topOffset, const std::string& title,
                                            int groupIndex)
{
    // Adds at most one block, which suffices because Init asks for index 0 before index 1, and a
    // block is made even for an empty list.
    if (groupIndex >= std::ssize(groupItemList))
        groupItemList.push_back(groupPrefab.Make<SoldiersUpdradeGroupItem>(tranContent));
    SoldiersUpdradeGroupItem& group = *groupItemList.at(groupIndex);
    group.node->SetActive(!ids.empty());
    if (ids.empty())
        return;
    group.node->SetLocalPosition({0, -topOffset});
    group.InitUpdradeGroupItem(ids, title);
    tranContent->SetHeight(topOffset + group.GetHeight());
}

void SoldiersUpdradeScrollView::RefreshItemUpgradeArrow()
{
    for (const auto& group : groupItemList)
        group->RefreshItemUpgradeArrow();
}
