/*
 * Drives the editing of a stage group's islands. SelectStageGroup is the centre: the list, the
 * number field and the start of the scene all lead to it, and it loads the map and gives each
 * island an overlay. Taps on an overlay then either open the editor page for that island or switch
 * a bridge. The exports read the islands and their stage rows as they stand at that moment. The
 * picked island is kept in the static curEditorPlatform, which the overlays read too.
 */
#include "game/tools/editor/MapEditor.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Game.h"
#include "game/map/IslandManager.h"
#include "game/map/Platform.h"
#include "game/map/PlatformRaycast.h"
#include "game/rules/Tools.h"
#include "game/tools/ToolKit.h"
#include "game/tools/editor/PlatformEdtorInfo.h"
#include "game/tools/editor/TestEditorPage.h"
#include "game/ui/RecyclingScrollView.h"

#include <algorithm>

REGISTER_COMPONENT(MapEditor);
REGISTER_COMPONENT(TestSelectStageGroupItem);

namespace {

// Empty for an island that has had no overlay yet, which is how SelectStageGroup knows to make
// one.
Ref<PlatformEdtorInfo> OverlayOf(const Platform& island)
{
    return island.node->GetInSubtree<PlatformEdtorInfo>();
}

// Leaves all taps to the overlay.
void Disarm(Platform& island)
{
    island.SetIsCanClickSummonSoldiers(false);
    island.SetIsCanClickFlag(false);
    island.SetFlagColor(false);
}

// Describes one island: index, skin, stage and bridges parted by dashes, then the top, bottom,
// left and right walls parted by bars. Index 5, skin 2, stage 101 and no walls give "5-2-101-",
// four bridge marks, then "-0|0|0|0". The marks follow the order of kSides.
std::string MapItemOf(const Platform& island)
{
    std::string bridges;
    for (const Dir side : kSides)
        bridges += island.IsBridgeShow(side) ? PlatformData::kBridge : PlatformData::kNoBridge;
    return Format("{0}-{1}-{2}-{3}-{4}|{5}|{6}|{7}", island.Index(), island.SkinId(), island.StageId(), bridges,
                  island.TopWallId(), island.BottomWallId(), island.LeftWallId(), island.RightWallId());
}

} // namespace

void MapEditor::Bind(Binder& bind)
{
    BIND_REQUIRED(soliderRoot, superScrollView, stageText, infoTemplate, editorPage, inputStageGroup, buildingGo);
    BIND_FIELDS(curStageGroupId, isShowInfo);
    BIND_HANDLERS(OnClickSelect, OnStageGroupEdtorEnd, ChangeInfoVisible, ChangeSoldiersVisible, ExportStagesInfo,
                  OnClickPrintRewardInfo, OnBuildingClicked);
}

void MapEditor::OnCreate()
{
    stageList = StageGroupCfgMgr::Instance().Dict().Keys();
    superScrollView->Init(static_cast<int>(stageList.size()), [this](Ref<Node> row, int index) {
        row->SetName("ResItemGroup" + ToText(index));
        row->Get<TestSelectStageGroupItem>()->Init(stageList.at(index), [this](int id) { SelectStageGroup(id); });
    });
    // The page's skin list is filled once here; the page stays hidden until an island is tapped,
    // since its handlers need one.
    editorPage->Init();
    editorPage->node->SetActive(false);
}

void MapEditor::OnStart()
{
    SelectStageGroup(curStageGroupId);
}

void MapEditor::Update()
{
    // Set on every island each frame, so the one picked before loses its shade without further
    // code. With none picked, no island matches.
    for (const auto& [key, island] : Game::islandMgr->platforms)
        island->SetShowColorShade(island == curEditorPlatform);
}

void MapEditor::SelectStageGroup(int id)
{
    // Islands are pooled: on a new map the page would write another island's values into the row that it holds.
    if (Game::islandMgr->SetStageGroupId(id)) {
        curEditorPlatform = nullptr;
        editorPage->node->SetActive(false);
    }
    stageText->SetText(ToText(id));
    // Leaving the field selects what it holds, so an old number there would throw this map's edits away.
    inputStageGroup->SetText(ToText(id));
    superScrollView->node->SetActive(false);
    curStageGroupId = id;

    for (const auto& [key, island] : Game::islandMgr->platforms) {
        Disarm(*island);
        // A pooled island may still carry the overlay of an earlier map. It is reused, as a second
        // one would lie on top of it with its own click zones.
        Ref<PlatformEdtorInfo> overlay = OverlayOf(*island);
        if (!overlay)
            overlay = CreateOverlay(island);
        // Must come before SetStageCfg, which places the building marks relative to the island
        // given here.
        overlay->UpdatePlatformInfo(island);
        overlay->SetStageCfg(StageCfgMgr::Instance().GetDataByID(island->StageId()));
        // Islands without a stage keep their overlay hidden here whatever isShowInfo says.
        overlay->node->SetActive(isShowInfo && island->StageId() != 0);
    }
}

Ref<PlatformEdtorInfo> MapEditor::CreateOverlay(Ref<Platform> island)
{
    // The overlay hangs under the island's node, where OverlayOf finds it again. The handlers are
    // set just this once; they hold the island itself, so they stay right when it is reused on
    // another map.
    const auto overlay = infoTemplate.Make<PlatformEdtorInfo>(island->node);
    overlay->tranClickFlagCheck->OnClicked = [self = Ref(this), island, overlay](Vec2) {
        self->OnPlatformClick(island, overlay);
    };
    for (const Dir side : kSides)
        overlay->SideZone(side)->OnClicked = [island, side](Vec2) { OnBridgeClicked(island, side); };
    return overlay;
}

void MapEditor::OnPlatformClick(Ref<Platform> island, Ref<PlatformEdtorInfo> overlay)
{
    editorPage->SetPlatform(island, overlay);
    editorPage->node->SetActive(true);
    // The old flag is cleared before the new one is set: when the same island is tapped twice, the
    // other order would leave it unmarked.
    if (curEditorPlatform)
        curEditorPlatform->SetFlagColor(false);
    curEditorPlatform = island;
    island->SetFlagColor(true);
    buildingGo->SetActive(false);
}

void MapEditor::OnBridgeClicked(Ref<Platform> island, Dir side)
{
    // Read once before either end changes. Both ends then get the same new state, even if they
    // differed before, and the second flip does not depend on what the first did.
    const bool wasShown = island->IsBridgeShow(side);
    const auto flip = [wasShown](Ref<Platform> end, Dir endSide) {
        wasShown ? end->HideBridge(endSide) : end->ShowBrigge(endSide, true);
    };
    flip(island, side);
    // At the rim of the map there may be no neighbour, and then just this end is switched. The
    // neighbour's end lies on its opposite side.
    if (const Ref<Platform> neighbour = Game::islandMgr->GetPlatformByDir(island, side))
        flip(neighbour, Tools::Inversed(side));
}

void MapEditor::OnClickSelect()
{
    superScrollView->node->SetActive(true);
}

void MapEditor::OnStageGroupEdtorEnd()
{
    // Text that is no number is ignored and the current map stays.
    if (const std::optional<int> id = ParseInt(inputStageGroup->GetText()))
        SelectStageGroup(*id);
}

void MapEditor::ChangeInfoVisible()
{
    isShowInfo = !isShowInfo;
    for (const auto& [key, island] : Game::islandMgr->platforms) {
        Disarm(*island);
        if (const auto overlay = OverlayOf(*island))
            overlay->node->SetActive(isShowInfo);
    }
}

void MapEditor::ChangeSoldiersVisible()
{
    soliderRoot->SetActive(!soliderRoot->IsActiveItself());
}

void MapEditor::OnBuildingClicked()
{
    buildingGo->SetActive(!buildingGo->IsActiveItself());
}

void MapEditor::ExportStagesInfo()
{
    std::vector<std::string> items;
    std::vector<const StageCfg*> stages;
    for (const auto& [key, island] : Game::islandMgr->platforms) {
        items.push_back(MapItemOf(*island));
        // Islands whose stage has no row still appear in the map string but add no line below it.
        if (const StageCfg* stage = StageCfgMgr::Instance().GetDataByID(island->StageId()))
            stages.push_back(stage);
    }
    if (items.empty())
        return;
    // Rows go out in order of id, not of islands. A stage used by two islands is listed twice.
    std::ranges::stable_sort(stages, {}, &StageCfg::ID);

    // The first line holds the islands parted by semicolons, and each further line one stage row.
    std::string text = Join(items, ";");
    for (const StageCfg* stage : stages)
        text += "\n" + GetStageCfgStr(*stage);
    Log::Debug("当前StageGroup : " + ToText(curStageGroupId));
    ToolKit::Publish(text);
}

std::string MapEditor::GetStageCfgStr(const StageCfg& stage)
{
    // The two enums are written as their numbers. The gates' hit points, chips, garrison and
    // buildings are already text in the row and pass through unchanged.
    return Join({ToText(stage.ID), ToText(stage.gold), ToText(stage.wood), ToText(stage.diamond), ToText(stage.medal),
                 stage.chips, stage.soldiers, stage.doorsHp, ToText(static_cast<int>(stage.unlockType)),
                 ToText(static_cast<int>(stage.type)), stage.buidings},
                "\t");
}

void MapEditor::OnClickPrintRewardInfo()
{
    std::int64_t gold = 0;
    std::int64_t wood = 0;
    std::int64_t diamond = 0;
    for (const auto& [key, island] : Game::islandMgr->platforms) {
        Disarm(*island);
        // Relies on SelectStageGroup having given every island an overlay. The row is taken from
        // there, so the sums follow what the overlays show.
        if (const StageCfg* stage = OverlayOf(*island)->Cfg()) {
            gold += stage->gold;
            wood += stage->wood;
            diamond += stage->diamond;
        }
    }
    ToolKit::Publish(Format("{0}\t{1}\t{2}", gold, wood, diamond));
}

void TestSelectStageGroupItem::Bind(Binder& bind)
{
    BIND_REQUIRED(textStage);
    BIND_HANDLERS(OnClick);
}

void TestSelectStageGroupItem::Init(int stage, Callback<int> onClick)
{
    _stage = stage;
    _clickCallBack = std::move(onClick);
    textStage->SetText(ToText(stage));
}
