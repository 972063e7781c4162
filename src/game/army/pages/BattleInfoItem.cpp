/*
 * Builds the entries of an island's garrison list and draws each one as a cell. One number,
 * soldiersId, tells the kinds of cell apart: above zero is a unit, kGates the gates, kFiller a
 * gap. UpdateItem switches the cell's halves by it and hands over to the matching method.
 */
#include "game/army/pages/BattleInfoItem.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/army/SoldiersIconItem.h"
#include "game/home/RedPointBase.h"
#include "game/map/Platform.h"
#include "game/rules/BattleUnitType.h"

REGISTER_COMPONENT(BattleInfoItem);

std::vector<BattleInfo> BattleInfo::OfGarrison(const Platform& island)
{
    std::vector<BattleInfo> rows;
    for (const auto& [id, count] : island.GetSummarySoliders()) {
        if (BattleUnitTypeOf(id) != BattleUnitType::Box)
            rows.push_back({id, count});
    }
    return rows;
}

BattleInfo& BattleInfo::InitWall(float valueUp, float valueDown, float valueLeft, float valueRight)
{
    // The values are appended in the order of the labels, so call this once for each entry; a
    // second call would run past the four sides.
    hpValus.insert(hpValus.end(), {valueUp, valueDown, valueLeft, valueRight});
    return *this;
}

void BattleInfoItem::Bind(Binder& bind)
{
    BIND_REQUIRED(tranSoldiers, tranWall, texts, iconItem, textCount, redPoint);
}

void BattleInfoItem::UpdateItem(const std::any& data, int index)
{
    BaseItem::UpdateItem(data, index);
    // The pointer form of any_cast gives null on another type instead of throwing, which is how a
    // list is told from a single entry.
    const Args* list = std::any_cast<Args>(&data);
    const BattleInfo& info = list != nullptr ? list->Get<BattleInfo>(index) : Unbox<BattleInfo>(data);
    // A filler is below zero and so also takes the gates' branch, but its node is hidden and it
    // has no values to write.
    node->SetActive(info.soldiersId != BattleInfo::kFiller);
    tranWall->SetActive(info.soldiersId <= 0);
    tranSoldiers->SetActive(info.soldiersId > 0);
    if (info.soldiersId > 0)
        ShowUnit(info);
    else
        ShowGates(info);
}

void BattleInfoItem::ShowGates(const BattleInfo& info)
{
    for (std::size_t i = 0; i < info.hpValus.size(); ++i)
        texts.at(i)->SetText(info.hpValus[i] > 0 ? " " + ToText(info.hpValus[i]) : "  —");
}

void BattleInfoItem::ShowUnit(const BattleInfo& info)
{
    iconItem->InitSoldiersIconItem(info.soldiersId);
    iconItem->SetIsShowLevel(true);
    textCount->node->SetActive(BattleUnitTypeOf(info.soldiersId) != BattleUnitType::Hero);
    textCount->SetText("x" + ToText(info.count));
    redPoint->RefeshRedPoint({info.soldiersId});
}
