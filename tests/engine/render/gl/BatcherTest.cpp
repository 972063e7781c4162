#include "engine/render/gl/Batcher.h"

#include "engine/render/Picture.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/Gpu.h"
#include "engine/render/gl/Texture.h"

#include <array>
#include <cmath>
#include <gtest/gtest.h>
#include <random>

namespace {

// A target whose cells are five pixels wide, so that shapes side by side often share a cell but not a pixel.
constexpr int kWidth = 640;
constexpr int kHeight = 360;

struct Shape {
    DrawState state;
    Rect bounds;
    bool isWhole = false;
    std::vector<GpuVertex> vertices;
};

// Shapes of three textures, which the batcher may draw two at a time, three clips and the stencil's three uses, blended
// over each other: quads, some turned, and triangles, whose rectangles are only bounds. Corners lie on half pixels, so
// that many edges meet exactly.
class Scene {
public:
    Scene(unsigned seed, int count) : random(seed)
    {
        // Two that overlap, as the cells of a list and the list do, which leave many shapes whole.
        const std::array<Rect, 3> clips{Rect{{0, 0}, {kWidth, kHeight}}, Rect{{100.4f, 50.6f}, {300, 200}},
                                        Rect{{250.5f, 20}, {200.2f, 150}}};
        for (int i = 0; i < count; ++i) {
            Shape shape;
            const int clipIndex = Pick(6);
            shape.state = {.texture = textures[Pick(3)].get(), .clip = clips[clipIndex < 3 ? clipIndex : 0]};
            const int stencil = Pick(12);
            shape.state.stencil = stencil == 0 ? Stencil::Write : stencil == 1 ? Stencil::Inside : Stencil::Ignore;
            if (shape.state.stencil == Stencil::Write)
                shape.state.shader = Shader::Mask;

            const Vec2 center{HalfPixels(0, kWidth), HalfPixels(0, kHeight)};
            const Vec2 half{HalfPixels(1, 30), HalfPixels(1, 30)};
            const float turn = Pick(3) == 0 ? static_cast<float>(Pick(628)) / 100 : 0;
            const Vec2 xAxis{std::cos(turn) * half.x, std::sin(turn) * half.x};
            const Vec2 yAxis{-std::sin(turn) * half.y, std::cos(turn) * half.y};
            std::vector<Vec2> corners{center - xAxis - yAxis, center + xAxis - yAxis, center + xAxis + yAxis,
                                      center - xAxis - yAxis, center + xAxis + yAxis, center - xAxis + yAxis};
            if (Pick(4) == 0)
                corners.resize(3);

            const Pixel tint{Channel(), Channel(), Channel(), 0};
            const auto alpha = static_cast<std::uint8_t>(64 + Pick(192));
            Rect bounds{corners[0], {}};
            for (const Vec2 corner : corners) {
                bounds = bounds.Including(corner);
                shape.vertices.push_back(
                    {{corner.x * 2 / kWidth - 1, corner.y * 2 / kHeight - 1},
                     {0.5f, 0.5f},
                     {static_cast<std::uint8_t>(tint.r * alpha / 255), static_cast<std::uint8_t>(tint.g * alpha / 255),
                      static_cast<std::uint8_t>(tint.b * alpha / 255), alpha},
                     {}});
            }
            const Rect& clip = shape.state.clip;
            shape.isWhole = Batcher::Keeps(clip, bounds);
            shape.bounds =
                Rect::FromCorners({std::max(bounds.min.x, clip.min.x), std::max(bounds.min.y, clip.min.y)},
                                  {std::min(bounds.Max().x, clip.Max().x), std::min(bounds.Max().y, clip.Max().y)});
            if (shape.bounds.size.x > 0 && shape.bounds.size.y > 0)
                shapes.push_back(std::move(shape));
        }
    }

    // With a flush after every shape, the order in which they were added is the order in which they are drawn.
    Picture Draw(bool isFlushedEachTime, int* drawCalls = nullptr) const
    {
        const Texture target(kWidth, kHeight);
        const Framebuffer framebuffer(target);
        batcher.BeginPicture({kWidth, kHeight});
        const Color background = Color::Black();
        batcher.Clear(&background);
        int calls = 0;
        for (const Shape& shape : shapes) {
            const std::span<GpuVertex> room =
                batcher.Add(shape.state, shape.bounds, shape.vertices.size(), false, shape.isWhole);
            std::ranges::copy(shape.vertices, room.begin());
            if (isFlushedEachTime) {
                batcher.Flush();
                calls += batcher.DrawCallCount();
                batcher.BeginPicture({kWidth, kHeight});
            }
        }
        batcher.Flush();
        calls += batcher.DrawCallCount();
        if (drawCalls != nullptr)
            *drawCalls = calls;
        return framebuffer.Read();
    }

    std::size_t Count() const { return shapes.size(); }

private:
    int Pick(int count) { return std::uniform_int_distribution(0, count - 1)(random); }
    float HalfPixels(int least, int most) { return static_cast<float>(least * 2 + Pick((most - least) * 2 + 1)) / 2; }
    std::uint8_t Channel() { return static_cast<std::uint8_t>(Pick(4) * 85); }

    // Of one colour each, so that a shape that samples another texture than its own shows it.
    static std::shared_ptr<Texture> Plain(Pixel color)
    {
        const std::array<Pixel, 4> pixels{color, color, color, color};
        return std::make_shared<Texture>(2, 2, Texture::Format::Rgba, false, pixels.data());
    }

    // The context comes first, for the textures.
    Batcher& batcher = GlWindow::Current().GetGpu().batcher;
    std::mt19937 random;
    std::array<std::shared_ptr<Texture>, 3> textures{Plain({255, 255, 255, 255}), Plain({255, 170, 0, 255}),
                                                     Plain({0, 170, 255, 255})};
    std::vector<Shape> shapes;
};

// However the shapes are gathered into draw calls, each pixel sees them in the order in which they were added. Past
// 1024 shapes a picture is batched by its cells alone.
TEST(BatcherTest, DrawsTheSamePictureAsShapesDrawnOneByOne)
{
    for (const auto& [seed, count] : {std::pair{1u, 300}, {2u, 300}, {3u, 1200}, {4u, 5000}}) {
        const Scene scene(seed, count);
        int batchedCalls = 0;
        const Picture batched = scene.Draw(false, &batchedCalls);
        const Picture inOrder = scene.Draw(true);
        EXPECT_TRUE(batched.pixels == inOrder.pixels) << "seed " << seed;
        EXPECT_LT(batchedCalls, static_cast<int>(scene.Count()) / 2) << "seed " << seed;
    }
}

} // namespace
