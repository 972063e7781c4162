/*
 * Edits one island and its stage row. SetPlatform takes the island and its overlay and fills the
 * fields. After that each handler changes the island or a field and calls WriteRow, which gathers
 * everything into the row and has the overlay redraw it. The row belongs to the loaded table, so
 * an edit shows wherever that stage is used, while islands without a stage write to a spare row.
 * Skin and walls are kept on the island alone and do not enter the row.
 */
#include "game/tools/editor/TestEditorPage.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/battle/Door.h"
#include "game/config/ConfigTables.h"
#include "game/frame/Game.h"
#include "game/frame/ResMgr.h"
#include "game/map/Platform.h"
#include "game/rules/GlobalArmy.h"
#include "game/rules/GlobalStandPoints.h"
#include "game/rules/Tools.h"
#include "game/tools/ToolKit.h"
#include "game/tools/editor/MapEditor.h"
#include "game/tools/editor/PlatformEdtorInfo.h"
#include "game/ui/RecyclingScrollView.h"
#include "game/ui/UIManager.h"

REGISTER_COMPONENT(TestEditorPage);
REGISTER_COMPONENT(TestEditorItem);

namespace {

using Fields = std::vector<Ref<InputField>>;

constexpr int kNoWall = 0;

// A garrison takes units that are not the player's own, from 1 to kMaxUnitsOfAPiece in a slot.
bool IsGarrisonEntry(SoliderData entry)
{
    return entry.count > 0 && entry.count <= Tools::kMaxUnitsOfAPiece && !Global::IsMySoldiers(entry.id);
}

// Here the count is the index of a point in centerRankPoints, so 0 is valid and the list's size is
// the first value refused.
bool IsBuildingEntry(SoliderData entry)
{
    return BattleUnitTypeOf(entry.id) == BattleUnitType::Building && entry.count >= 0 &&
           entry.count < std::ssize(Global::centerRankPoints);
}

// The reverse of a garrison: chips are for the player's own units, and their number has no upper
// limit here.
bool IsChipEntry(SoliderData entry)
{
    return entry.count > 0 && Global::IsMySoldiers(entry.id);
}

void FillSlots(const std::string& text, const std::vector<Ref<Image>>& icons, const Fields& ids, const Fields& counts)
{
    // The id fields set the number of slots; icons and counts must be at least as many. Slots past
    // the end of the text are blanked, so nothing of the last stage remains.
    const auto entries = ToolKit::ReadSlots(text, ids.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const std::optional<SoliderData>& entry = entries[i];
        ToolKit::ShowUnitIcon(icons.at(i), entry ? entry->id : 0);
        ids[i]->SetText(entry ? ToText(entry->id) : "");
        counts.at(i)->SetText(entry ? ToText(entry->count) : "");
    }
}

// Half-filled slots, unknown units and entries that do not belong in this list are left out. False, with `text` as it
// was, when a count is no number.
bool JoinSlots(const Fields& ids, const Fields& counts, bool (*belongs)(SoliderData), std::string& text)
{
    std::string joined;
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (ids[i]->GetText().empty() || counts.at(i)->GetText().empty())
            continue;
        const std::optional<int> count = ParseInt(counts[i]->GetText());
        if (!count)
            return false;
        // An id that is no number becomes 0, which FindUnit refuses, so the slot is left out. A
        // bad count, by contrast, stops the whole list.
        const int id = ParseInt(ids[i]->GetText()).value_or(0);
        if (ToolKit::FindUnit(id) && belongs({id, *count}))
            joined += Format("{0}{1}-{2}", i == 0 ? "" : ";", id, *count);
    }
    // Assigned at the very end, so an early return leaves the row's list untouched.
    text = joined;
    return true;
}

// False when the field holds something that is no unit's id.
bool ShowTypedUnit(Ref<Image> icon, const InputField& field)
{
    // An empty field also gives 0: the icon hides, but the result is true, since an empty slot is
    // no mistake.
    const int id = ParseInt(field.GetText()).value_or(0);
    ToolKit::ShowUnitIcon(icon, id);
    return field.GetText().empty() || ToolKit::FindUnit(id);
}

} // namespace

void TestEditorPage::Bind(Binder& bind)
{
    BIND_REQUIRED(superScrollView, inputStageGroup, coinInput, diamonInput, woodInput, medalInput, doorsInputs);
    BIND_REQUIRED(chipImg, chipIdInput, chipCountInput, iconImages, idInputs, countInputs, buidingIconImages,
                  buidingIdInputs, buidingCountInputs);
    BIND_REQUIRED(unlockTypeDropdown, stageTypeDropdown, wallTypeDropdown, topWallTypeDropdown, bottomWallTypeDropdown,
                  leftWallTypeDropdown, rightWallTypeDropdown);
    BIND_HANDLERS(InputStageGroupEditEnd, onSoliderIdEditEnd, onBuildingIdEditEnd, onDoorHpEditEnd,
                  onSoliderCountEditEnd, onChipIdEditEnd, onEditEnd, OnClickClose, OnClickPrint);
    BIND_HANDLERS(OnWallTypeChange, OnTopWallTypeChange, OnBottomWallTypeChange, OnLeftWallTypeChange,
                  OnRightWallTypeChange, OnClickClearWalls, OnUnlockTypeChange, OnStageTypeChange);
}

void TestEditorPage::Init()
{
    const int skinCount = PlatformSkinCfgMgr::Instance().GetDataCount();
    Log::Debug("PlatformSkinCfgMgr.Instance.GetDataCount(): " + ToText(skinCount));
    // A tapped cell reports its skin id, and the skin goes to whichever island is picked at that
    // time.
    superScrollView->Init(skinCount, [this](Ref<Node> cell, int index) {
        cell->SetName("ResItemGroup" + ToText(index));
        cell->Get<TestEditorItem>()->Init(index, [this](int skinId) { OnClickItemCall(skinId); });
    });
}

void TestEditorPage::OnClickItemCall(int skinId)
{
    Log::Debug("OnClickItemCall + " + ToText(skinId));
    // Needs a picked island. The map editor keeps the page hidden until SetPlatform has given it
    // one.
    curEditorPlatform->SetSkinId(skinId);
}

void TestEditorPage::SetPlatform(Ref<Platform> island, Ref<PlatformEdtorInfo> overlay)
{
    // Island and overlay are set first, because LoadStage uses both.
    curEditorPlatform = island;
    curEditorInfo = overlay;
    // Also drops the row of the island edited before. If this island's stage is unknown, LoadStage
    // returns early and stageCfg stays null, so WriteRow cannot write this island's values into
    // the old row.
    stageCfg = StageCfgMgr::Instance().Dict().Find(island->StageId());
    LoadStage(island->StageId());

    inputStageGroup->SetText(ToText(island->StageId()));
    unlockTypeDropdown->SetValue(static_cast<int>(island->GetUnlockType()));
    stageTypeDropdown->SetValue(static_cast<int>(island->Type()));
    wallTypeDropdown->SetValue(island->WallId());
    ShowSideWalls();
    for (const Dir side : kSides)
        doorsInputs.at(static_cast<std::size_t>(side))->SetText(ToText(island->GetDoor(side)->Hp()));
    // Comes last, when all fields hold this island's values; earlier it would mix in those of the
    // one before.
    WriteRow();
}

void TestEditorPage::InputStageGroupEditEnd()
{
    // The field holds the id of a stage, not of a stage group.
    if (const std::optional<int> stageId = ParseInt(inputStageGroup->GetText()))
        LoadStage(*stageId);
}

void TestEditorPage::LoadStage(int stageId)
{
    StageCfg* row = StageCfgMgr::Instance().Dict().Find(stageId);
    curEditorInfo->SetStageCfg(row);
    // Stage 0 means no stage. The spare row is emptied each time, so edits made for an earlier
    // island without a stage do not carry over.
    if (stageId == 0)
        row = &(blankRow = {});
    // An unknown number leaves stageCfg and the island's stage as they were, so further edits
    // still go to the old row.
    if (row == nullptr) {
        Game::uiMgr->ShowTips("TestEditorPage 关卡输入错误!");
        return;
    }
    stageCfg = row;
    curEditorPlatform->SetStageId(stageId);

    coinInput->SetText(ToText(row->gold));
    diamonInput->SetText(ToText(row->diamond));
    woodInput->SetText(ToText(row->wood));
    medalInput->SetText(ToText(row->medal));
    FillSlots(row->soldiers, iconImages, idInputs, countInputs);
    FillSlots(row->buidings, buidingIconImages, buidingIdInputs, buidingCountInputs);
    FillSlots(row->chips, {chipImg}, {chipIdInput}, {chipCountInput});
}

void TestEditorPage::WriteRow()
{
    // Does nothing before an island is picked or while its stage has no row. If a field cannot be
    // read, the overlay is not redrawn.
    if (stageCfg != nullptr && curEditorPlatform && ReadFieldsIntoRow())
        curEditorInfo->SetStageCfg(stageCfg);
}

// Ends at the first field that should hold a number and does not.
bool TestEditorPage::ReadFieldsIntoRow()
{
    StageCfg& row = *stageCfg;
    // Read in this order straight into the row: if the wood is no number, gold and diamonds are
    // already stored, while medals and lists keep their old values.
    if (!ToolKit::ReadNumber(*coinInput, row.gold) || !ToolKit::ReadNumber(*diamonInput, row.diamond) ||
        !ToolKit::ReadNumber(*woodInput, row.wood) || !ToolKit::ReadNumber(*medalInput, row.medal) ||
        !JoinSlots(idInputs, countInputs, IsGarrisonEntry, row.soldiers) ||
        !JoinSlots(buidingIdInputs, buidingCountInputs, IsBuildingEntry, row.buidings))
        return false;

    std::vector<std::string> gates;
    for (const Dir side : kSides)
        gates.push_back(ToText(Math::ToInt(curEditorPlatform->GetDoor(side)->Hp())));
    row.doorsHp = Join(gates, "-");
    row.unlockType = curEditorPlatform->GetUnlockType();
    row.type = curEditorPlatform->Type();
    return JoinSlots({chipIdInput}, {chipCountInput}, IsChipEntry, row.chips);
}

void TestEditorPage::onSoliderIdEditEnd(int slot)
{
    // A wrong id is reported but stays in its field; JoinSlots then leaves the slot out of the
    // row.
    if (!ShowTypedUnit(iconImages.at(slot), *idInputs.at(slot)))
        Log::Error("士兵id错误==" + idInputs[slot]->GetText());
    WriteRow();
}

void TestEditorPage::onBuildingIdEditEnd(int slot)
{
    ShowTypedUnit(buidingIconImages.at(slot), *buidingIdInputs.at(slot));
    WriteRow();
}

void TestEditorPage::onChipIdEditEnd()
{
    if (!ShowTypedUnit(chipImg, *chipIdInput))
        Log::Error("碎片id错误==" + chipIdInput->GetText());
    WriteRow();
}

void TestEditorPage::onDoorHpEditEnd(int side)
{
    const Ref<Door> gate = curEditorPlatform->GetDoor(kSides.at(side));
    const std::optional<int> hp = ParseInt(doorsInputs.at(side)->GetText());
    // Text that is no number, or one below zero, is replaced by the gate's present value. Zero is
    // accepted.
    if (!hp || *hp < 0) {
        doorsInputs[side]->SetText(ToText(gate->Hp()));
        return;
    }
    // The gate comes first: both the overlay's label and the row read the hit points back from it.
    gate->Init(static_cast<float>(*hp), curEditorPlatform);
    curEditorInfo->UpdatePlatformInfo(curEditorPlatform);
    WriteRow();
}

void TestEditorPage::SetWall(void (Platform::*set)(int), int id)
{
    // Without a picked island a wall choice is ignored.
    if (!curEditorPlatform)
        return;
    ((*curEditorPlatform).*set)(id);
    // The dropdowns are set from the island again, so they show what it holds after the setter,
    // not just what was chosen.
    ShowSideWalls();
    WriteRow();
}

void TestEditorPage::ShowSideWalls()
{
    topWallTypeDropdown->SetValue(curEditorPlatform->TopWallId());
    bottomWallTypeDropdown->SetValue(curEditorPlatform->BottomWallId());
    leftWallTypeDropdown->SetValue(curEditorPlatform->LeftWallId());
    rightWallTypeDropdown->SetValue(curEditorPlatform->RightWallId());
}

void TestEditorPage::OnWallTypeChange(int id)
{
    // The wall as a whole is set first and the four sides after it, so each side ends with this id
    // whatever it had before.
    for (const auto set : {&Platform::SetWallId, &Platform::SetTopWallId, &Platform::SetBottomWallId,
                           &Platform::SetLeftWallId, &Platform::SetRightWallId})
        SetWall(set, id);
}

void TestEditorPage::OnTopWallTypeChange(int id)
{
    SetWall(&Platform::SetTopWallId, id);
}

void TestEditorPage::OnBottomWallTypeChange(int id)
{
    SetWall(&Platform::SetBottomWallId, id);
}

void TestEditorPage::OnLeftWallTypeChange(int id)
{
    SetWall(&Platform::SetLeftWallId, id);
}

void TestEditorPage::OnRightWallTypeChange(int id)
{
    SetWall(&Platform::SetRightWallId, id);
}

void TestEditorPage::OnClickClearWalls()
{
    // Set by hand, because ShowSideWalls covers the four sides but not this dropdown.
    wallTypeDropdown->SetValue(kNoWall);
    OnWallTypeChange(kNoWall);
}

void TestEditorPage::OnUnlockTypeChange(int index)
{
    // The index is cast to the enum, so the dropdown's options must stand in the order of its
    // values. The same holds for the stage type.
    curEditorPlatform->SetUnlockType(static_cast<UnlockType>(index));
    WriteRow();
}

void TestEditorPage::OnStageTypeChange(int index)
{
    curEditorPlatform->SetType(static_cast<StageType>(index));
    WriteRow();
}

void TestEditorPage::OnClickPrint()
{
    // Publishes the row as WriteRow last left it; the fields are not read again.
    if (stageCfg != nullptr)
        ToolKit::Publish(MapEditor::GetStageCfgStr(*stageCfg));
}

void TestEditorItem::Bind(Binder& bind)
{
    BIND_REQUIRED(imgBg01, imgBg02, imgBg03, textId);
    BIND_HANDLERS(OnClick);
}

void TestEditorItem::Init(int index, Callback<int> onPick)
{
    _index = index;
    _callBack = std::move(onPick);
    const PlatformSkinCfg& skin = PlatformSkinCfgMgr::Instance().Dict().At(SkinId());
    imgBg01->SetSprite(ResMgr::GetPlatfromSprite(skin.bg01));
    imgBg02->SetSprite(ResMgr::GetPlatfromSprite(skin.bg02));
    imgBg03->SetSprite(ResMgr::GetPlatfromSprite(skin.bg03));
    // A skin may lack the third picture. The node is switched either way, so a cell filled again
    // with another skin shows it once more.
    imgBg03->node->SetActive(static_cast<bool>(imgBg03->GetSprite()));
    textId->SetText(ToText(SkinId()));
}
