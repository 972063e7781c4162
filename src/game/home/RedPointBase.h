#pragma once

#include "engine/core/Args.h"
#include "engine/scene/Component.h"

// A badge: the red dot on a button that has something for the player. Each kind knows its own rule (RedPoints.h).
class RedPointBase : public Component {
public:
    void Bind(Binder& bind) override;

    virtual void RefeshRedPoint(const Args& /*datas*/) {}

    bool IsShow() const { return objRedPoint->IsActiveItself(); }
    void SetIsShow(bool isShow) { objRedPoint->SetActive(isShow); }

protected:
    // Registers for the kind's messages.
    void OnStart() override;
    // The messages after which the rule is asked again.
    virtual std::vector<const char*> Messages() const { return {}; }
    virtual void OnMessage() { RefeshRedPoint({}); }

private:
    Ref<Node> objRedPoint;
};
