/*
 * Listens to the log from its start on, passes exceptions to the network once each, and hides its
 * node again after repeated taps.
 */
#include "game/frame/ErrorCatch.h"

#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"
#include "game/net/NetUtils.h"

#include <algorithm>

REGISTER_COMPONENT(ErrorCatch);

const StaticReset ErrorCatch::reset(Lifetime::Run, errors);

void ErrorCatch::Bind(Binder& bind)
{
    BIND_HANDLERS(OnClicked);
}

void ErrorCatch::OnStart()
{
    Log::OnMessage().Add(this, OnLogMessage);
    node->SetActive(false);
}

void ErrorCatch::OnLogMessage(const LogMessage& message)
{
    if (message.type != LogType::Exception)
        return;
    // The stack trace is part of the comparison, so one message thrown from two places gives two
    // reports.
    const std::string report = message.text + "\n" + message.stackTrace;
    if (std::ranges::count(errors, report) > 0)
        return;
    // Stored before sending, so that an identical exception logged during the send finds itself
    // here and stops.
    errors.push_back(report);
    NetUtils::SendErrorLog(report);
}

void ErrorCatch::OnClicked()
{
    constexpr int kTapsToDismiss = 5;
    if (++counter < kTapsToDismiss)
        return;
    Get<Text>()->SetText("");
    node->SetActive(false);
}
