/*
 * Runs the tests, each from the same virtual time and random seed, and turns logged messages of
 * type Exception or Missing into test failures unless LogSpy expects them.
 */
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "support/LogSpy.h"

#include <gtest/gtest.h>

namespace {

// Milliseconds since 1970, UTC: 1,773,144,000 s is 20,522 whole days and 43,200 s, or twelve
// hours.
constexpr std::int64_t kNoonOfMarch10th2026 = 1'773'144'000'000;

// Every test starts on the same clock and seed, and leaves no static behind.
class FreshStart : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        WallClock::UseVirtual(kNoonOfMarch10th2026);
        Random::Seed(1);
    }

    void OnTestEnd(const testing::TestInfo&) override { StaticReset::End(Lifetime::Run); }
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // GoogleTest takes ownership of the listener and deletes it.
    testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);

    const Object listener;
    Log::SetOutput(Log::Output::Never);
    Log::OnMessage().Add(&listener, [](const LogMessage& message) {
        if ((message.type == LogType::Exception || message.type == LogType::Missing) &&
            !LogSpy::IsExpected(message.type))
            ADD_FAILURE() << message.text << "\n" << message.stackTrace;
    });
    return RUN_ALL_TESTS();
}
