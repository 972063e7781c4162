#pragma once

#include "engine/scene/Component.h"
#include "game/rules/Dir.h"

class Image;
class Platform;
class PlatformClick;
class Text;
struct StageCfg;

// The map editor's overlay on one island: what its stage row says, its gates' hit points, the numbers of its stand
// points, and the zones by which it is edited.
class PlatformEdtorInfo : public Component {
public:
    void Bind(Binder& bind) override;

    // The island must have been given before a row with buildings.
    void UpdatePlatformInfo(Ref<Platform> island);
    // Null for none.
    void SetStageCfg(const StageCfg* stage);
    const StageCfg* Cfg() const { return cfg; }

    Ref<PlatformClick> SideZone(Dir side) const;

    Ref<PlatformClick> tranClickFlagCheck;

private:
    void Update() override;

    void ShowGarrison(const std::string& soldiers);
    void ShowBuildings(const std::string& buildings);
    void NumberStandPoints();

    Ref<Node> infoGroup;
    Ref<Text> goldText;
    Ref<Text> diamonText;
    Ref<Text> woodText;
    Ref<Text> chipText;
    Ref<Text> occupyText;
    Ref<Image> chipSp;
    Ref<Node> occupyGo;
    Ref<Node> stageTypeGo;
    // One of each for a garrison slot.
    std::vector<Ref<Image>> spriteRenderers;
    std::vector<Ref<Text>> unitCountLabels;
    // By Dir.
    std::vector<Ref<Text>> doorHpLabels;
    Ref<PlatformClick> tranClickUpCheck;
    Ref<PlatformClick> tranClickBottomCheck;
    Ref<PlatformClick> tranClickLeftCheck;
    Ref<PlatformClick> tranClickRightCheck;
    // Copied for each stand point, and then emptied.
    Ref<Text> pointText;
    Ref<Node> textParent;
    std::vector<Ref<Node>> buildTfs;

    const StageCfg* cfg = nullptr;
    Ref<Platform> plat;
};
