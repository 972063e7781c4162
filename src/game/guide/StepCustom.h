#pragma once

#include "engine/scene/Component.h"

struct GuideStepData;

// Beside a GuideTypeRegister, for a step that must prepare the scene or that ends on something other than a tap.
class StepCustom : public Component {
public:
    void Bind(Binder& bind) override;

    // For one of several targets of its type.
    virtual int GetSubId() { return 0; }
    // Asked in every frame while the step is bound.
    virtual bool IsStepCanStart(const GuideStepData&) { return true; }
    virtual bool IsStepCanEnd(const GuideStepData&) = 0;

    // In order: bound; its show delay begins; it ends; the step is fully shown; the step ends.
    virtual void OnStepWillStart(const GuideStepData&) {}
    virtual void OnStepStart(const GuideStepData&) {}
    virtual void OnBeforeStepShow(const GuideStepData&) {}
    virtual void OnAfterStepShow(const GuideStepData&) {}
    virtual void OnStepEnd(const GuideStepData&) {}
    // In each frame in which its step could be shown but the target is out of sight, even after its lists were
    // scrolled: the place to move a camera to it.
    virtual void OnOutOfView(const GuideStepData&) {}

    bool isClickButtonCanEnd = false;
};
