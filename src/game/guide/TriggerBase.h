#pragma once

#include "engine/scene/Component.h"
#include "game/guide/GuideStepData.h"

// When a trigger looks at its condition; a custom one only when code asks.
NAMED_ENUM(TriggerType, OnEnabled, OnStart, OnUpdate, Custom);

// Owns one guide, and starts it when its condition holds.
class TriggerBase : public Component {
public:
    void Bind(Binder& bind) override;

    // Whether the guide has started.
    bool CheckAndTrigger();

protected:
    // Asked only while the guide is not done and none is running.
    virtual bool IsShowGuide() = 0;
    virtual void OnGuideStarted() {}
    virtual std::string GetKey() const { return cfg->name; }

private:
    void OnEnabled() override { CheckAt(TriggerType::OnEnabled); }
    void OnStart() override { CheckAt(TriggerType::OnStart); }
    void Update() override { CheckAt(TriggerType::OnUpdate); }
    void CheckAt(TriggerType moment);

    TriggerType triggerType = TriggerType::OnEnabled;
    GuideScript cfg;
    // A guide that is done never starts again.
    bool isOnce = true;
};
