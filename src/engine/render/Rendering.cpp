#include "engine/render/Rendering.h"

#include "engine/render/Camera.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/World.h"

namespace Rendering {
namespace {

void Paint(Gpu& gpu, bool isAgain)
{
    gpu.batcher.BuildProgramsAhead();
    Painter painter(gpu, Color::Black(), isAgain);
    for (const Camera* camera : Camera::Active()) {
        painter.LookThrough(camera);
        painter.DrawSorted(World::Root());
    }
    painter.LookThrough(nullptr);
    painter.DrawSorted(World::Root());
    painter.Finish();
}

// A picture that needs many sheets which are not at hand, such as the first of a new screen, has them decoded side by
// side while it goes on to find the others, and is painted again once it has found them all.
void PaintScene(Gpu& gpu)
{
    gpu.pages.BeginDeferring();
    try {
        Paint(gpu, false);
    } catch (...) {
        gpu.pages.EndDeferring();
        throw;
    }
    if (gpu.pages.EndDeferring())
        Paint(gpu, true);
}

// The same texture if it has the window's size, else a new one.
std::shared_ptr<Texture> FitWindow(const std::shared_ptr<Texture>& texture)
{
    const int width = Math::RoundInt(Screen::PixelSize().x);
    const int height = Math::RoundInt(Screen::PixelSize().y);
    const bool fits = texture && texture->width == width && texture->height == height;
    return fits ? texture : std::make_shared<Texture>(width, height);
}

// Takes the drawing while it lives, into the offscreen target. The target is kept from one frame to the next: a
// framebuffer and its stencil made anew every frame cost the driver as much as drawing a busy page.
class Offscreen {
public:
    explicit Offscreen(Gpu& gpu)
    {
        const std::shared_ptr<Texture> fitted = FitWindow(gpu.offscreen);
        if (fitted != gpu.offscreen || !gpu.offscreenTarget) {
            gpu.offscreenTarget.reset();
            gpu.offscreen = fitted;
            gpu.offscreenTarget = std::make_unique<Framebuffer>(*gpu.offscreen);
        }
        target = gpu.offscreenTarget.get();
        target->Bind();
    }
    ~Offscreen() { Framebuffer::BindWindow(); }
    Offscreen(const Offscreen&) = delete;
    Offscreen& operator=(const Offscreen&) = delete;

    const Framebuffer& Target() const { return *target; }

private:
    const Framebuffer* target = nullptr;
};

} // namespace

void DrawFrame()
{
    GlWindow& window = GlWindow::Current();
    if (window.IsOnDesktop())
        return PaintScene(window.GetGpu());
    const Offscreen offscreen(window.GetGpu());
    PaintScene(window.GetGpu());
    offscreen.Target().Wait();
}

Picture Screenshot()
{
    Gpu& gpu = GlWindow::Current().GetGpu();
    const Offscreen offscreen(gpu);
    PaintScene(gpu);
    return offscreen.Target().Read();
}

Sprite DrawSprite(const std::function<void(Painter&)>& paint, const Sprite& reused)
{
    Gpu& gpu = GlWindow::Current().GetGpu();
    const std::shared_ptr<Texture> texture = FitWindow(reused ? reused.Source()->picture : nullptr);
    const Framebuffer target(*texture);
    Painter painter(gpu, Color::Clear());
    paint(painter);
    painter.Finish();
    if (reused && reused.Source()->picture == texture)
        return reused;

    const SpriteRecord record{.pixelWidth = texture->width,
                              .pixelHeight = texture->height,
                              .density = Screen::PixelScale(),
                              .width = Screen::Width(),
                              .height = Screen::Height(),
                              .pivotX = Screen::Width() / 2,
                              .pivotY = Screen::Height() / 2};
    return Sprite(std::make_shared<SpriteSource>(SpriteSource{.record = record, .picture = texture}));
}

Sprite MakeSprite(Picture picture)
{
    picture.Premultiply();
    GlWindow::Current(); // Opens OpenGL.
    const auto texture = std::make_shared<Texture>(picture.width, picture.height);
    // A texture that is one sprite has its bottom row first.
    for (int row = 0; row < picture.height; ++row)
        texture->Write(0, picture.height - 1 - row, picture.width, 1, &picture.At(0, row));

    const Vec2 size{static_cast<float>(picture.width), static_cast<float>(picture.height)};
    const SpriteRecord record{.pixelWidth = picture.width,
                              .pixelHeight = picture.height,
                              .width = size.x,
                              .height = size.y,
                              .pivotX = size.x / 2,
                              .pivotY = size.y / 2};
    return Sprite(std::make_shared<SpriteSource>(SpriteSource{.record = record, .picture = texture}));
}

void Prefetch(const std::vector<Sprite>& sprites, bool isHeld)
{
    if (!GlWindow::IsOpen())
        return;
    TexturePages& pages = GlWindow::Current().GetGpu().pages;
    for (const Sprite& sprite : sprites)
        pages.Prefetch(sprite, isHeld);
}

bool IsPrefetching()
{
    return GlWindow::IsOpen() && GlWindow::Current().GetGpu().pages.IsPrefetching();
}

void HideWorld(bool isHidden)
{
    if (GlWindow::IsOpen())
        GlWindow::Current().GetGpu().pages.HideWorld(isHidden);
}

int DrawCallCount()
{
    return GlWindow::Current().GetGpu().batcher.DrawCallCount();
}

} // namespace Rendering
