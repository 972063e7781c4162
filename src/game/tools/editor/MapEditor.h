#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Prefab.h"
#include "game/rules/Dir.h"
#include "game/ui/BaseItem.h"

class InputField;
class Platform;
class PlatformEdtorInfo;
class RecyclingScrollView;
class TestEditorPage;
class Text;
struct StageCfg;

// The map editor's scene: shows a stage group with an overlay on each island, switches bridges, and exports the map
// string and the stage rows to the clipboard. Nothing is saved to disk.
class MapEditor : public Component {
public:
    void Bind(Binder& bind) override;

    // The row's fields in their stored order, parted by tabs.
    static std::string GetStageCfgStr(const StageCfg& stage);

    static inline Ref<Platform> curEditorPlatform;

private:
    void OnCreate() override;
    void OnStart() override;
    void Update() override;

    void SelectStageGroup(int id);
    Ref<PlatformEdtorInfo> CreateOverlay(Ref<Platform> island);
    void OnPlatformClick(Ref<Platform> island, Ref<PlatformEdtorInfo> overlay);
    static void OnBridgeClicked(Ref<Platform> island, Dir side);

    void OnClickSelect();
    void OnStageGroupEdtorEnd();
    void ChangeInfoVisible();
    void ChangeSoldiersVisible();
    void OnBuildingClicked();
    void ExportStagesInfo();
    void OnClickPrintRewardInfo();

    int curStageGroupId = 1;
    bool isShowInfo = true;
    Ref<Node> soliderRoot;
    Ref<RecyclingScrollView> superScrollView;
    Ref<Text> stageText;
    Prefab infoTemplate;
    Ref<TestEditorPage> editorPage;
    Ref<InputField> inputStageGroup;
    Ref<Node> buildingGo;

    std::vector<int> stageList;
};

// A row of the editor's list of stage groups.
class TestSelectStageGroupItem : public BaseItem {
public:
    void Bind(Binder& bind) override;
    void Init(int stage, Callback<int> onClick);

private:
    void OnClick() { _clickCallBack(_stage); }

    Ref<Text> textStage;
    int _stage = 0;
    Callback<int> _clickCallBack;
};
