/*
 * Turns a sprite plan into a picture and the record that describes it. The plan's SVG is finished
 * as text, drawn by librsvg at a pixel size worked out from the plan, trimmed where that is
 * allowed, and then measured. The order matters, since the record's pixel size and cover have to
 * describe the picture as it is after trimming. A second path draws nothing and writes all that
 * goes into a batch of plans as one text, for comparison.
 */
#include "bake/art/SpriteRenderer.h"

#include "bake/art/Cover.h"

#include "bake/art/Canvas.h"
#include "bake/art/Outline.h"
#include "bake/art/Shading.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <cmath>
#include <fmt/core.h>
#include <librsvg/rsvg.h>
#include <sstream>

namespace bake {
namespace {

constexpr int kMaxPixels = 4090;

std::string FinishedSvg(const SpritePlan& plan)
{
    // The text is parsed afresh for each sprite, because plans can share one drawing and the steps
    // below change the tree.
    pugi::xml_document document;
    document.load_string(plan.svg->c_str());
    const pugi::xml_node svg = document.document_element();
    Shade(svg);
    ApplyPose(svg, plan.pose);
    AddSilhouette(svg, plan.silhouette);

    const auto& [corner, size] = plan.view;
    Set(svg, "xmlns", "http://www.w3.org/2000/svg");
    Set(svg, "viewBox", fmt::format("{} {} {} {}", corner.x, corner.y, size.x, size.y));
    // Width and height are rounded separately, so the picture's proportions can differ a little
    // from the view's. Without "none" the drawing would keep its own and leave empty strips at two
    // sides.
    Set(svg, "preserveAspectRatio", "none");
    Set(svg, "font-family", "Quicksand");
    Set(svg, "font-weight", "bold");
    std::ostringstream text;
    svg.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

Picture Rasterise(const std::string& svg, int width, int height)
{
    if (std::min(width, height) < 1 || std::max(width, height) > kMaxPixels)
        throw Error(fmt::format("a sprite cannot be {} by {} pixels", width, height));
    Picture picture(width, height);
    g_autoptr(GError) error = nullptr;
    const std::unique_ptr<RsvgHandle, void (*)(gpointer)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error), g_object_unref);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    // The canvas is a temporary that is gone once this condition has been evaluated, so it no
    // longer exists when the picture is returned.
    if (!handle || !rsvg_handle_render_document(handle.get(), Canvas(picture).context, &viewport, &error))
        throw Error(error ? error->message : "cannot be rendered");
    return picture;
}

// Keeps one clear pixel around the drawing, so that its edge stays soft when the sprite is turned or scaled.
void Trim(RenderedSprite& sprite)
{
    const Picture& whole = sprite.picture;
    // The box is half open and starts inside out, so the first pixel that is not clear sets all
    // four sides. One such pixel at x = 5 gives left 4 and right 7, three columns with a clear one
    // on each side.
    int left = whole.width, top = whole.height, right = 0, bottom = 0;
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.At(x, y) == 0)
                continue;
            left = std::min(left, x - 1);
            top = std::min(top, y - 1);
            right = std::max(right, x + 2);
            bottom = std::max(bottom, y + 2);
        }
    }
    // A pixel that is not clear makes this at least 2, so 0 means an empty drawing. It keeps one
    // clear pixel, as a picture without any would have no size.
    if (right == 0) {
        sprite.picture = Picture(1, 1);
        return;
    }
    // A drawing that touches the edge of the picture has no clear pixel to keep there: one at x =
    // 0 gives left -1, which becomes 0.
    left = std::max(left, 0);
    top = std::max(top, 0);
    Picture trimmed(std::min(right, whole.width) - left, std::min(bottom, whole.height) - top);
    for (int y = 0; y < trimmed.height; ++y) {
        for (int x = 0; x < trimmed.width; ++x)
            trimmed.At(x, y) = whole.At(left + x, top + y);
    }
    // "whole" refers to this same picture, so it may be replaced only after the copying is done.
    sprite.picture = std::move(trimmed);
    sprite.record.offsetX = static_cast<float>(left) / sprite.record.density;
    sprite.record.offsetY = static_cast<float>(top) / sprite.record.density;
}

// Needs the pixel size and offsets already in the record. The pivot stays on the same point of the
// drawing: pivot 10 with offset 4 becomes pivot 6 with offset 0.
void ShrinkBoxToPicture(SpriteRecord& record)
{
    record.width = static_cast<float>(record.pixelWidth) / record.density;
    record.height = static_cast<float>(record.pixelHeight) / record.density;
    record.pivotX -= record.offsetX;
    record.pivotY -= record.offsetY;
    record.offsetX = record.offsetY = 0;
}

RenderedSprite Render(const SpritePlan& plan)
{
    const Vec2 size = plan.view.size * plan.scale;
    const Vec2 pivot = (plan.pivot - plan.view.min) * plan.scale;
    const float shortSide = std::min(size.x, size.y);
    // Aims at whole pixels on the short side, and at least one. A side of 10.3 units at density
    // 1.5 would be 15.45 pixels, so 15 are asked for.
    const float density = Math::Fraction(std::max(1.0f, std::round(shortSide * plan.density)), shortSide);
    // OpenGL ES 2 repeats only textures whose sides are powers of two.
    const auto pixels = [&](float length) {
        return Math::RoundInt(plan.repeat ? std::exp2(std::round(std::log2(length * density))) : length * density);
    };

    RenderedSprite sprite{.paths = plan.paths, .picture = Rasterise(FinishedSvg(plan), pixels(size.x), pixels(size.y))};
    // A repeating picture was rounded to a power of two, so its density is read back from the real
    // width: 75 pixels become 64, which over 50 units is 1.28.
    sprite.record = {.density = plan.repeat ? static_cast<float>(sprite.picture.width) / size.x : density,
                     .width = size.x,
                     .height = size.y,
                     .pivotX = pivot.x,
                     .pivotY = pivot.y,
                     .borderLeft = plan.border.left * plan.scale,
                     .borderTop = plan.border.top * plan.scale,
                     .borderRight = plan.border.right * plan.scale,
                     .borderBottom = plan.border.bottom * plan.scale,
                     .repeat = plan.repeat};
    // A tile must keep its clear margins to meet its neighbours at the right distance, and borders
    // are measured from the edges of the whole view.
    if (!plan.repeat && plan.border == Insets{})
        Trim(sprite);
    sprite.record.pixelWidth = sprite.picture.width;
    sprite.record.pixelHeight = sprite.picture.height;
    sprite.record.cover = CoverOf(sprite.picture, plan.repeat, plan.isBlended);
    if (plan.boxIsTrimmed)
        ShrinkBoxToPicture(sprite.record);
    return sprite;
}

} // namespace

RenderedSprite RenderSprite(const SpritePlan& plan)
{
    return At(plan.place, [&] { return Render(plan); });
}

std::string RenderInputs(const std::vector<SpritePlan>& plans)
{
    std::string inputs = LIBRSVG_VERSION;
    const std::string* lastSvg = nullptr;
    for (const SpritePlan& plan : plans) {
        inputs += fmt::format("\n{}\n{}\n", Join(plan.paths, " "), PoseText(plan.pose));
        // The space after each number keeps neighbours apart, so that 1 and 23 do not read like 12
        // and 3.
        const auto add = [&](auto... numbers) { ((inputs += fmt::format("{} ", numbers)), ...); };
        add(plan.silhouette, plan.view.min.x, plan.view.min.y, plan.view.size.x, plan.view.size.y, plan.pivot.x,
            plan.pivot.y, plan.border.left, plan.border.top, plan.border.right, plan.border.bottom, plan.scale,
            plan.density, plan.repeat, plan.isBlended, plan.boxIsTrimmed);
        // Pointers are compared, not texts, so a run of plans from one drawing adds its text once.
        if (plan.svg.get() != lastSvg)
            inputs += *plan.svg;
        lastSvg = plan.svg.get();
    }
    return inputs;
}

} // namespace bake
