#pragma once

#include "game/city/BuildingType.h"
#include "game/guide/StepCustom.h"

#include <optional>

class BuildingInfo;

// A step whose node is a marker in the UI that keeps over a point of the map.
class MapMarkerStep : public StepCustom {
protected:
    // Nothing while there is nothing to mark.
    virtual std::optional<Vec2> MarkedPoint() const = 0;

private:
    void Update() override;
};

// Has the player tap the flag of the island to the right of the camp.
class ClickPlatform : public MapMarkerStep {
public:
    void Bind(Binder& bind) override;
    bool IsStepCanEnd(const GuideStepData&) override;
    void OnStepWillStart(const GuideStepData&) override { isCameraSent = false; }
    void OnOutOfView(const GuideStepData&) override;
    void OnBeforeStepShow(const GuideStepData&) override;

private:
    std::optional<Vec2> MarkedPoint() const override;
    void LookAtIsland() const;

    // From an island's centre.
    Vec2 flagOffset;
    bool isCameraSent = false;
};

// Has the player tap a building of the city.
class ClickBuilding : public StepCustom {
public:
    void Bind(Binder& bind) override;
    int GetSubId() override { return subId; }
    bool IsStepCanEnd(const GuideStepData&) override;
    void OnStepWillStart(const GuideStepData&) override { isCameraSent = false; }
    void OnOutOfView(const GuideStepData&) override;
    void OnBeforeStepShow(const GuideStepData&) override;
    void OnStepEnd(const GuideStepData&) override;

private:
    bool isCameraSent = false;
    int subId = 0;
    Ref<BuildingInfo> buildingInfo;
    BuildingType buildingType = BuildingType::None;
};
