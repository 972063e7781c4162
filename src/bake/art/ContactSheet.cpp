/*
 * Draws a labelled overview picture of chosen sprites. DrawContactSheet plans the sources, keeps
 * the sprites that match, renders them, and passes the cells through SizeStrips, Flow and Draw in
 * that order, since each step uses the sizes or corners set before it. Plans and cells run in
 * parallel: the same index means the same sprite in both, so neither may be reordered alone.
 */
#include "bake/art/ContactSheet.h"

#include "bake/art/Canvas.h"
#include "bake/art/SpriteRenderer.h"
#include "bake/art/Tones.h"

#include <algorithm>
#include <cmath>

namespace bake {
namespace {

constexpr float kSheetWidth = 1600;
constexpr float kGap = 10;
constexpr float kLabelHeight = 16;
constexpr float kLetterWidth = 7;

// A sprite's place on the sheet. The frames of a clip have equal cells, so that their pivots line up.
struct Cell {
    RenderedSprite sprite;
    std::string label;
    Rect room;            // around the pivot, in pixels
    float stripWidth = 0; // on the first cell of a strip
    Vec2 corner;
};

// The picture's rectangle with the pivot as origin. An offset of 10 and a pivot of 30 at a density
// of 1.5 put its left edge at -30 pixels.
Rect PictureAroundPivot(const SpriteRecord& record)
{
    return {Vec2{record.offsetX - record.pivotX, record.offsetY - record.pivotY} * record.density,
            {static_cast<float>(record.pixelWidth), static_cast<float>(record.pixelHeight)}};
}

std::vector<SpritePlan> ChooseSprites(ArtLibrary& library, const std::vector<std::string>& sources,
                                      const ContactOptions& options)
{
    std::vector<SpritePlan> chosen;
    for (const std::string& source : sources) {
        for (AtlasPlan& atlas : PlanSheet(library, source).atlases) {
            for (SpritePlan& sprite : atlas.sprites) {
                // Looks for the text anywhere in the first path of the sprite; its other paths do
                // not count.
                const auto matches = [&](const std::string& text) { return sprite.paths[0].find(text) != text.npos; };
                // The zoom replaces the planned density, so that all sprites appear at one scale.
                if (options.only.empty() || std::ranges::any_of(options.only, matches))
                    chosen.emplace_back(std::move(sprite)).density = options.zoom;
            }
        }
    }
    return chosen;
}

void SizeStrips(const std::vector<SpritePlan>& plans, std::vector<Cell>& cells)
{
    // Each round takes one run of neighbours with the same strip. `end` starts at `first`, which
    // matches itself, so a run has at least one cell and the loop moves on.
    for (size_t first = 0, end = 0; first < cells.size(); first = end) {
        Rect room = PictureAroundPivot(cells[first].sprite.record);
        for (; end < cells.size() && plans[end].strip == plans[first].strip; ++end) {
            const Rect picture = PictureAroundPivot(cells[end].sprite.record);
            // Including both corners makes the room hold every picture of the strip about the
            // common pivot.
            room = room.Including(picture.min).Including(picture.Max());
        }
        const std::filesystem::path strip = plans[first].strip;
        // Keeps the last two parts of the path, so "Units/Wolf/Run" is labelled "Wolf/Run".
        cells[first].label = strip.parent_path().filename() / strip.filename();
        const float labelWidth = kLetterWidth * static_cast<float>(cells[first].label.size());
        // A label may run over the whole strip, so each cell bears its share: 20 letters take 140
        // pixels, which is at least 35 for each of 4 frames.
        room.size.x = std::max(room.size.x, labelWidth / static_cast<float>(end - first));
        cells[first].stripWidth = (room.size.x + kGap) * static_cast<float>(end - first);
        for (size_t index = first; index < end; ++index)
            cells[index].room = room;
    }
}

// Sets the cells in lines like words, and gives the size of the sheet.
Vec2 Flow(std::vector<Cell>& cells)
{
    Vec2 pen = Vec2::All(kGap);
    Vec2 size;
    for (Cell& cell : cells) {
        // The first cell of a strip asks for the width of all, so a strip that fits on a line is
        // not split. Later cells have a strip width of 0 and ask only for themselves, so a strip
        // wider than the sheet breaks between cells. The test against the gap keeps a wide cell at
        // the start of a line from leaving that line empty.
        if (pen.x + std::max(cell.room.size.x, cell.stripWidth) > kSheetWidth && pen.x > kGap)
            pen = {kGap, size.y};
        cell.corner = pen;
        pen.x += cell.room.size.x + kGap;
        size = {std::max(size.x, pen.x), std::max(size.y, pen.y + kLabelHeight + cell.room.size.y + kGap)};
    }
    return size;
}

void UseColor(cairo_t* context, Color color)
{
    cairo_set_source_rgb(context, color.r, color.g, color.b);
}

void Draw(Picture& sheet, std::vector<Cell>& cells, Color backdrop)
{
    const Canvas canvas(sheet);
    cairo_t* context = canvas.context;
    UseColor(context, backdrop);
    cairo_paint(context);
    cairo_select_font_face(context, "Quicksand", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(context, 13);
    for (Cell& cell : cells) {
        UseColor(context, Color::Black());
        cairo_move_to(context, cell.corner.x, cell.corner.y + kLabelHeight - 4);
        cairo_show_text(context, cell.label.c_str());

        // Subtracting the corner of the room puts the pivot at the same spot in each cell of a
        // strip: with a room from -40 and a picture from -30, the picture starts 10 pixels in.
        const Vec2 place =
            cell.corner + Vec2{0, kLabelHeight} + PictureAroundPivot(cell.sprite.record).min - cell.room.min;
        const Canvas sprite(cell.sprite.picture);
        // Whole pixels keep cairo from blending neighbouring ones, which would blur the sprite.
        cairo_set_source_surface(context, sprite.surface, std::round(place.x), std::round(place.y));
        cairo_paint(context);
    }
}

} // namespace

std::string DrawContactSheet(const Workshop& workshop, const std::vector<std::string>& sources,
                             const ContactOptions& options)
{
    ArtLibrary library(workshop);
    // A palette entry that does not parse as a paint gives a white backdrop.
    const Color backdrop = ParsePaint(library.Palette().Substitute("$" + options.backdrop)).value_or(Color::White());
    const std::vector<SpritePlan> plans = ChooseSprites(library, sources, options);
    if (plans.empty())
        return "";

    std::vector<Cell> cells(plans.size());
    // The cells exist beforehand and each job writes only the one at its index, so the jobs may
    // finish in any order.
    workshop.ForEach(plans.size(), [&](size_t index) { cells[index].sprite = RenderSprite(plans[index]); });
    SizeStrips(plans, cells);
    const Vec2 size = Flow(cells);
    Picture sheet(Math::CeilInt(size.x), Math::CeilInt(size.y));
    Draw(sheet, cells, backdrop);
    return sheet.ToPng();
}

} // namespace bake
