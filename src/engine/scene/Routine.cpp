/*
 * Keeps the started coroutines in one list and resumes them phase by phase. Awaiting a Wait writes
 * the phase, the earliest frame and the seconds into the promise, and ResumeAll reads them to
 * decide which routines are due.
 */
#include "engine/scene/Routine.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Statics.h"

#include <list>
#include <utility>

namespace {

struct Running {
    Owner owner;
    Routine routine;
};

std::list<Running> running;
const StaticReset reset(Lifetime::Run, [] { running.clear(); });

bool HasWaited(Routine::promise_type& wait, Routine::Phase phase)
{
    constexpr float kRoundingSlack = 1e-5f;
    if (wait.phase != phase || Time::FrameCount() < wait.notBeforeFrame)
        return false;
    // Time counts only in passes of the awaited phase. With frames of 0.02, a wait of 0.05 ends on
    // the third.
    wait.secondsLeft -= Time::Delta();
    return wait.secondsLeft <= kRoundingSlack;
}

} // namespace

void Routine::promise_type::unhandled_exception()
{
    ReportCurrentException();
}

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

void Routine::Start(Owner owner) &&
{
    handle.resume();
    if (!handle.done())
        running.push_back({owner, std::move(*this)});
}

void Routine::ResumeAll(Phase phase)
{
    // Routines that are started on the way wait for the next pass.
    auto entry = running.begin();
    for (std::size_t left = running.size(); left > 0; --left) {
        const Handle handle = entry->routine.handle;
        if (entry->owner && HasWaited(handle.promise(), phase))
            handle.resume();
        // Erasing the entry destroys the coroutine, whether it has finished or lost its owner.
        entry = entry->owner && !handle.done() ? std::next(entry) : running.erase(entry);
    }
}

void Wait::await_suspend(Routine::Handle handle) const
{
    handle.promise() = {phase, Time::FrameCount() + (phase == Routine::Phase::Update ? 1 : 0), seconds};
}
