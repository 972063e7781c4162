#pragma once

#include "engine/scene/Component.h"

struct LogMessage;

// Reports each distinct exception of a run to the makers, once. It sits on a debug text that it hides.
class ErrorCatch : public Component {
public:
    void Bind(Binder& bind) override;

private:
    void OnStart() override;
    void OnEnabled() override { counter = 0; }
    void OnClicked();
    static void OnLogMessage(const LogMessage& message);

    // Of the whole run, which a reload of the scene does not end.
    static inline std::vector<std::string> errors;
    static const class StaticReset reset;

    int counter = 0;
};
