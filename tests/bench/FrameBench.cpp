#include "bench/Bench.h"
#include "bench/Fight.h"
#include "bench/GlRecording.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/Gpu.h"

#include <algorithm>

namespace {

// Until the armies are at each other's throats.
constexpr float kMarchSeconds = 4;
constexpr int kMeasuredFrames = 90;

// What a frame's drawing costs the graphics driver alone: its calls issued again into the same target, with nothing
// of the game's work, the painter's or the batcher's in between.
double ReplayMilliseconds(const GlRecording& recording)
{
    return Bench::Milliseconds(1, [&] {
        const Framebuffer& target = *GlWindow::Current().GetGpu().offscreenTarget;
        target.Bind();
        recording.Replay();
        target.Wait();
        Framebuffer::BindWindow();
    });
}

// Whole frames of a fight of 100 against 100 (input, services, the world's step, layout and drawing until the picture
// is done), each against its own draw calls replayed at once after it. The median of the frames' ratios.
void MeasureFrameOverDraw()
{
    Fight fight;
    fight.Open(100);
    Fight::LookAtTheFront();
    fight.driver.RunSeconds(kMarchSeconds);
    std::vector<double> frames;
    std::vector<double> replays;
    std::vector<double> ratios;
    for (int i = 0; i < kMeasuredFrames && Fight::IsOn(); ++i) {
        GlRecording recording;
        frames.push_back(Bench::Milliseconds(1, [&] { fight.driver.Game().Frame(Game::kBattleStep, true); }));
        recording.Stop();
        replays.push_back(ReplayMilliseconds(recording));
        ratios.push_back(frames.back() / replays.back());
    }
    const auto median = [](std::vector<double>& values) {
        std::ranges::nth_element(values, values.begin() + values.size() / 2);
        return values[values.size() / 2];
    };
    Bench::Report("frame of 100 against 100", median(frames), "ms");
    Bench::Report("its draw calls replayed", median(replays), "ms");
    Bench::Report("frame_over_draw", median(ratios));
}

const Bench frameOverDraw("frame_over_draw", MeasureFrameOverDraw);

} // namespace
