/*
 * Measures the frame time, draw calls and allocations of two scenes: a crowd of animated units,
 * and a gallery of images and texts. Each bench loads its fixture scene first, then hands
 * MeasureFrames the work that changes the scene before each frame. The static Bench objects at the
 * end tie the two functions to their names.
 */
#include "bench/Bench.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/render/Rendering.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/World.h"
#include "engine/ui/Layout.h"

#include <map>

namespace {

constexpr int kUnitCount = 200;
constexpr std::size_t kLookCount = 25;
constexpr int kFrames = 120;

constexpr const char* kUnit = R"(
<node>
  <SortedTogether/>
  <sprite sprite="BattleUnit/shadow" scale="0.4 0.16" order="-1"/>
  <sprite name="body"/>
  <sprite sprite="BattleUnit/shadow" pos="0 0.7" scale="0.3 0.06" order="1"/>
  <sprite sprite="BattleUnit/shadow" pos="0 0.7" scale="0.28 0.04" order="2"/>
</node>)";

// The frames of each of the first few looks. Bosses come one to a fight, not in crowds.
std::vector<std::vector<Sprite>> Looks()
{
    // Sorted by folder, so the same pictures give the same looks on every run.
    std::map<std::string, std::vector<Sprite>> byFolder;
    for (const Sprite& frame : Sprite::LoadAll("BattleUnit"))
        byFolder[frame.Path().substr(0, frame.Path().rfind('/'))].push_back(frame);
    std::vector<std::vector<Sprite>> looks;
    for (const auto& [folder, frames] : byFolder) {
        // A folder with a single picture has nothing to animate.
        if (frames.size() > 1 && folder.find("boss_") == folder.npos && looks.size() < kLookCount)
            looks.push_back(frames);
    }
    return looks;
}

void MeasureFrames(const std::string& name, const std::function<void()>& animate)
{
    const std::function<void()> frame = [&] {
        // The clock moves first, because animate picks its pictures by the frame count. Layout
        // follows the step, so that the drawing shows what the step changed.
        Time::BeginFrame(1.0f / 30);
        animate();
        World::Step();
        Layout::RefreshAll();
        Rendering::DrawFrame();
    };
    Bench::Report(name + " frame time", Bench::Milliseconds(kFrames, frame), "ms");
    Bench::Report(name + " draw calls", Rendering::DrawCallCount());
    // Counted after the timed frames, so that what only the first ones allocate stays out.
    Bench::Report(name + " allocations in a steady frame", Bench::Allocations(frame));
}

// An island packed with units that change their frames and flash, each with a shadow and two sprites for its bar.
void DrawCrowd()
{
    Scenes::LoadNow("Fixtures/Island");
    const std::vector<std::vector<Sprite>> looks = Looks();
    const Prefab unit = Prefab::Parse(kUnit);
    std::vector<Ref<SpriteRenderer>> bodies;
    for (int i = 0; i < kUnitCount; ++i) {
        const Ref<Node> node = unit.Make();
        node->SetPosition({Random::Between(-3.0f, 3.0f), Random::Between(-2.0f, 2.0f)});
        bodies.push_back(node->Find("body")->Get<SpriteRenderer>());
    }

    MeasureFrames("crowd of 200", [&] {
        for (std::size_t i = 0; i < bodies.size(); ++i) {
            const std::vector<Sprite>& frames = looks[i % looks.size()];
            // A step lasts three frames. In frame 30 unit 7 is at step 17, and shows picture 1 of
            // a look with 4. Neighbours are one step apart and every tenth step is white, so 20 of
            // the 200 units flash at a time.
            const std::size_t step = i + Time::FrameCount() / 3;
            bodies[i]->SetSprite(frames[step % frames.size()]);
            bodies[i]->SetMaterial(step % 10 == 0 ? Material::White : Material::Default);
        }
    });
    Bench::Report("crowd of 200 peak memory", Bench::PeakMegabytes(), "MB");
}

void DrawGallery()
{
    Scenes::LoadNow("Fixtures/Gallery");
    MeasureFrames("images and texts", [] {});
}

const Bench crowd("drawing a crowd", DrawCrowd);
const Bench gallery("drawing images and texts", DrawGallery);

} // namespace
