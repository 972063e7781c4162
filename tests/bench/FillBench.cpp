/*
 * Measures how many pixels one frame of a fight of 100 against 100 fills, as multiples of the
 * screen's area. MeasureFightFill hangs callbacks on the Painter for a single frame: the mesh
 * callback notes the name of a layer, and the triangle callback adds to it the area that
 * AreaOnScreen finds. Pixels that are drawn over several times count each time.
 */
#include "bench/Bench.h"
#include "bench/Fight.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/gl/Batcher.h"

#include <algorithm>
#include <fmt/core.h>
#include <map>

namespace {

constexpr float kMarchSeconds = 4;
constexpr std::size_t kLargestShown = 12;

// The area of a triangle's part that lies on the screen, in pixels.
double AreaOnScreen(std::vector<Vec2> polygon, Vec2 screen)
{
    // Cut by each edge of the screen in turn.
    const auto cut = [&](auto inside, auto crossing) {
        // Walks the edges in order: a corner inside is kept, and an edge that passes the border
        // adds its crossing point, so the result still runs around the shape. A polygon wholly
        // outside becomes empty.
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            const Vec2 from = polygon[i];
            const Vec2 to = polygon[(i + 1) % polygon.size()];
            if (inside(from))
                kept.push_back(from);
            if (inside(from) != inside(to))
                kept.push_back(crossing(from, to));
        }
        polygon = std::move(kept);
    };
    const auto along = [](Vec2 from, Vec2 to, float share) { return from + (to - from) * share; };
    // A crossing is asked for only when one end is inside and the other is not, so a.x - b.x is
    // not 0. The triangle (-10,0), (30,0), (30,40) has its first edge cut at -10 / -40 = 0.25 of
    // its length, and becomes (0,0), (30,0), (30,40), (0,10).
    cut([](Vec2 p) { return p.x >= 0; }, [&](Vec2 a, Vec2 b) { return along(a, b, a.x / (a.x - b.x)); });
    cut([&](Vec2 p) { return p.x <= screen.x; },
        [&](Vec2 a, Vec2 b) { return along(a, b, (a.x - screen.x) / (a.x - b.x)); });
    cut([](Vec2 p) { return p.y >= 0; }, [&](Vec2 a, Vec2 b) { return along(a, b, a.y / (a.y - b.y)); });
    cut([&](Vec2 p) { return p.y <= screen.y; },
        [&](Vec2 a, Vec2 b) { return along(a, b, (a.y - screen.y) / (a.y - b.y)); });
    double twice = 0;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i];
        const Vec2 b = polygon[(i + 1) % polygon.size()];
        twice += static_cast<double>(a.x) * b.y - static_cast<double>(b.x) * a.y;
    }
    // The shoelace sum is twice the area, with a sign that depends on the direction of the
    // corners. The four corners (0,0), (30,0), (30,40), (0,10) give 1500, an area of 750.
    return std::abs(twice) / 2;
}

// The pixels that one frame of a large fight fills, by what fills them and whether they are blended: counted from the
// triangles that go to be drawn, each cut to the screen. Masks count too.
void MeasureFightFill()
{
    Fight fight;
    fight.driver.SetWindowSize(Screen::kDesignSize);
    fight.Open(100);
    Fight::LookAtTheFront();
    fight.driver.RunSeconds(kMarchSeconds);

    struct Fill {
        double blended = 0;
        double opaque = 0;
    };
    std::map<std::string, Fill> byLayer;
    // Shared by the callbacks: triangles count towards the layer of the mesh seen last.
    std::string layer;
    Painter::Watch({.onPicture = [&] { byLayer.clear(); },
                    .onMesh =
                        [&](const Mesh&, const Sprite* sprite, const Affine&, const Paint&) {
                            layer = "texts";
                            if (sprite != nullptr) {
                                layer = sprite->Path();
                                layer = layer.substr(0, layer.rfind('/'));
                                // Pictures under maps/ are listed one by one, the others by
                                // folder.
                                if (layer.starts_with("maps/"))
                                    layer = sprite->Path();
                            }
                        },
                    .onTriangles =
                        [&](std::span<const GpuVertex> corners, bool blended) {
                            const Vec2 screen = Screen::PixelSize();
                            double area = 0;
                            for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                                // The corners run from -1 to 1 across the screen, so adding 1 and
                                // taking half of the screen's size turns them into pixels.
                                std::vector<Vec2> triangle;
                                for (std::size_t k = 0; k < 3; ++k)
                                    triangle.push_back((corners[i + k].position + Vec2{1, 1}) * screen / 2);
                                area += AreaOnScreen(triangle, screen);
                            }
                            (blended ? byLayer[layer].blended : byLayer[layer].opaque) += area;
                        }});
    fight.driver.Game().Frame(Game::kBattleStep, true);
    // The callbacks refer to locals of this function, so they must be gone before it returns.
    Painter::Watch({});

    std::vector<std::pair<std::string, Fill>> layers(byLayer.begin(), byLayer.end());
    std::ranges::sort(layers, [](const auto& a, const auto& b) {
        return a.second.blended + a.second.opaque > b.second.blended + b.second.opaque;
    });
    Fill all;
    // The totals take in every layer, including those beyond the twelve largest that are printed.
    for (const auto& [layer, fill] : layers) {
        all.blended += fill.blended;
        all.opaque += fill.opaque;
    }
    for (std::size_t i = 0; i < std::min(layers.size(), kLargestShown); ++i) {
        const auto& [layer, fill] = layers[i];
        fmt::print("fight fill of {}: {:.3f} Mpx blended, {:.3f} opaque\n", layer, fill.blended / 1e6,
                   fill.opaque / 1e6);
    }
    const Vec2 screen = Screen::PixelSize();
    // A figure of 2 means as many blended pixels as would cover the screen twice.
    Bench::Report("fight fill, screens of blended pixels", all.blended / (screen.x * screen.y));
    Bench::Report("fight fill, screens of opaque pixels", all.opaque / (screen.x * screen.y));
}

const Bench fightFill("fight_fill", MeasureFightFill);

} // namespace
