#pragma once

#include "engine/core/Ref.h"

#include <coroutine>

// A function that waits between its steps. Take its parameters by value: it outlives its caller.
//
//     Routine Game::EntryGame(std::string playerId)
//     {
//         co_await Wait::EndOfFrame();
//         ...
//     }
//     EntryGame(id).Start(this);
class [[nodiscard]] Routine {
public:
    enum class Phase { FixedStep, Update, EndOfFrame };

    struct promise_type {
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Phase phase = Phase::Update;
        int notBeforeFrame = 0;
        float secondsLeft = 0;
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    ~Routine();

    // Runs it up to its first wait. It goes on while the owner lives, active or not.
    void Start(Owner owner) &&;

    // For the frame loop.
    static void ResumeAll(Phase phase);

private:
    explicit Routine(Handle handle) : handle(handle) {}

    Handle handle;
};

// What a routine can co_await.
class [[nodiscard]] Wait {
public:
    static Wait NextFrame() { return Seconds(0); }
    static Wait Seconds(float seconds) { return {Routine::Phase::Update, seconds}; }
    static Wait EndOfFrame() { return {Routine::Phase::EndOfFrame, 0}; }
    static Wait FixedStep() { return {Routine::Phase::FixedStep, 0}; }

    bool await_ready() const { return false; }
    void await_suspend(Routine::Handle handle) const;
    void await_resume() const {}

private:
    Wait(Routine::Phase phase, float seconds) : phase(phase), seconds(seconds) {}

    Routine::Phase phase;
    float seconds;
};
