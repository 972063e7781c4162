/*
 * Shows one island's stage row and lends the editor its click zones. The editor first gives it the
 * island, then the row; afterwards the editor page passes the row again after each edit, and the
 * texts are rebuilt from it. The overlay keeps a pointer to the row, not a copy. Its stand point
 * numbers follow the picked island frame by frame.
 */
#include "game/tools/editor/PlatformEdtorInfo.h"

#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/battle/Door.h"
#include "game/map/Platform.h"
#include "game/map/PlatformRaycast.h"
#include "game/rules/GlobalStandPoints.h"
#include "game/rules/SoldiersPointInfo.h"
#include "game/tools/ToolKit.h"
#include "game/tools/editor/MapEditor.h"

REGISTER_COMPONENT(PlatformEdtorInfo);

namespace {

// An empty entry is passed on as id 0, which is no unit, so the icon hides and the label is
// blanked.
void ShowEntry(Ref<Image> icon, Text& label, const std::optional<SoliderData>& entry)
{
    ToolKit::ShowUnitIcon(icon, entry ? entry->id : 0);
    label.SetText(entry ? ToText(entry->count) : "");
}

} // namespace

void PlatformEdtorInfo::Bind(Binder& bind)
{
    BIND_REQUIRED(infoGroup, goldText, diamonText, woodText, chipText, occupyText, chipSp, occupyGo, stageTypeGo);
    BIND_REQUIRED(spriteRenderers, unitCountLabels, doorHpLabels, pointText, textParent, buildTfs);
    BIND_REQUIRED(tranClickFlagCheck, tranClickUpCheck, tranClickBottomCheck, tranClickLeftCheck, tranClickRightCheck);
}

Ref<PlatformClick> PlatformEdtorInfo::SideZone(Dir side) const
{
    // Listed in the order of Dir's values, since the side is used as the index.
    const std::array zones{tranClickUpCheck, tranClickBottomCheck, tranClickLeftCheck, tranClickRightCheck};
    return zones.at(static_cast<std::size_t>(side));
}

void PlatformEdtorInfo::Update()
{
    // The check of plat matters while nothing is picked: two empty references would be equal and
    // the numbers would show.
    textParent->SetActive(plat && plat == MapEditor::curEditorPlatform);
}

void PlatformEdtorInfo::SetStageCfg(const StageCfg* stage)
{
    cfg = stage;
    const bool hasRow = cfg != nullptr && cfg->ID != 0;
    // Runs even without a row, so that the units of the stage shown before are cleared.
    ShowGarrison(hasRow ? cfg->soldiers : "");
    infoGroup->SetActive(hasRow);
    if (!hasRow)
        return;

    goldText->SetText(ToText(cfg->gold));
    diamonText->SetText(ToText(cfg->diamond));
    woodText->SetText(ToText(cfg->wood));
    // OccupyAll and OccupyZero get fixed texts instead of their enum numbers; the other kinds show
    // the number itself.
    occupyText->SetText(cfg->unlockType == UnlockType::OccupyAll    ? "4"
                        : cfg->unlockType == UnlockType::OccupyZero ? "0"
                                                                    : ToText(static_cast<int>(cfg->unlockType)));
    occupyGo->SetActive(cfg->unlockType != UnlockType::OccupyOne);
    stageTypeGo->SetActive(cfg->type == StageType::PassStageGroup);
    ShowBuildings(cfg->buidings);
    ShowEntry(chipSp, *chipText, ToolKit::ReadSlots(cfg->chips, 1).front());
}

void PlatformEdtorInfo::ShowGarrison(const std::string& soldiers)
{
    // The number of labels sets how many slots are read, and there must be at least as many icons.
    const auto entries = ToolKit::ReadSlots(soldiers, unitCountLabels.size());
    for (std::size_t i = 0; i < entries.size(); ++i)
        ShowEntry(spriteRenderers.at(i), *unitCountLabels[i], entries[i]);
}

void PlatformEdtorInfo::ShowBuildings(const std::string& buildings)
{
    const auto entries = ToolKit::ReadSlots(buildings, buildTfs.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        buildTfs[i]->SetActive(entries[i].has_value());
        // For a building the second number is no amount but the index of a point: an entry ending
        // in "-4" puts its mark at point 4 of this island.
        if (entries[i])
            buildTfs[i]->SetPosition(plat->Position() + Global::GetPointInPlatfromByIndex(entries[i]->count));
    }
}

void PlatformEdtorInfo::UpdatePlatformInfo(Ref<Platform> island)
{
    plat = island;
    for (const Dir side : kSides)
        doorHpLabels.at(static_cast<std::size_t>(side))->SetText(ToText(island->GetDoor(side)->Hp()));
    // The template's own text serves as a flag: NumberStandPoints empties it, so the labels are
    // made on the first call and not again.
    if (!pointText->GetText().empty())
        NumberStandPoints();
}

void PlatformEdtorInfo::NumberStandPoints()
{
    // Emptied before the cloning, so the template shows nothing itself and the copies get just
    // their number, from 0 up in list order.
    pointText->SetText("");
    int index = 0;
    for (const SoldiersPointInfo& point : Global::soldiersValidPointInfoList) {
        const Ref<Node> label = pointText->node->Clone(textParent);
        label->SetPosition(plat->Position() + point.pos);
        label->Get<Text>()->SetText(ToText(index++));
    }
}
