#pragma once

#include "engine/core/Callback.h"
#include "game/config/Rows.h"
#include "game/ui/BaseItem.h"

class Dropdown;
class Image;
class InputField;
class Platform;
class PlatformEdtorInfo;
class RecyclingScrollView;
class Text;

// The map editor's side page for one island. Every edit goes at once into the island and into its row of the loaded
// stage table, and only what the game can read back gets there.
class TestEditorPage : public Component {
public:
    void Bind(Binder& bind) override;

    void Init();
    void SetPlatform(Ref<Platform> island, Ref<PlatformEdtorInfo> overlay);

private:
    using Fields = std::vector<Ref<InputField>>;

    void LoadStage(int stageId);
    void ShowSideWalls();
    void WriteRow();
    bool ReadFieldsIntoRow();
    void SetWall(void (Platform::*set)(int), int id);

    void OnClickItemCall(int skinId);
    void InputStageGroupEditEnd();
    void onSoliderIdEditEnd(int slot);
    void onBuildingIdEditEnd(int slot);
    void onDoorHpEditEnd(int side);
    void onChipIdEditEnd();
    void onSoliderCountEditEnd() { WriteRow(); }
    void onEditEnd() { WriteRow(); }
    void OnWallTypeChange(int id);
    void OnTopWallTypeChange(int id);
    void OnBottomWallTypeChange(int id);
    void OnLeftWallTypeChange(int id);
    void OnRightWallTypeChange(int id);
    void OnClickClearWalls();
    void OnUnlockTypeChange(int index);
    void OnStageTypeChange(int index);
    void OnClickPrint();
    void OnClickClose() { node->SetActive(false); }

    // The skins.
    Ref<RecyclingScrollView> superScrollView;
    // It holds the island's stage id.
    Ref<InputField> inputStageGroup;
    Ref<InputField> coinInput, diamonInput, woodInput, medalInput;
    Ref<Image> chipImg;
    Ref<InputField> chipIdInput, chipCountInput;
    std::vector<Ref<Image>> iconImages;
    Fields idInputs, countInputs;
    // A building's count is its stand point.
    std::vector<Ref<Image>> buidingIconImages;
    Fields buidingIdInputs, buidingCountInputs;
    Ref<Dropdown> unlockTypeDropdown, stageTypeDropdown;
    Ref<Dropdown> wallTypeDropdown;
    Ref<Dropdown> topWallTypeDropdown, bottomWallTypeDropdown, leftWallTypeDropdown, rightWallTypeDropdown;
    // By Dir.
    Fields doorsInputs;

    // Stands in for the row that a home island does not have.
    StageCfg blankRow;
    // Null for an island whose stage the table lacks.
    StageCfg* stageCfg = &blankRow;
    Ref<Platform> curEditorPlatform;
    Ref<PlatformEdtorInfo> curEditorInfo;
};

// A cell of the page's list of skins.
class TestEditorItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    void Init(int index, Callback<int> onPick);

private:
    int SkinId() const { return _index + 1; }
    void OnClick() { _callBack(SkinId()); }

    Ref<Image> imgBg01, imgBg02, imgBg03;
    Ref<Text> textId;
    Callback<int> _callBack;
    int _index = 0;
};
