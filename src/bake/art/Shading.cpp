/*
 * Rewrites marked elements of an SVG tree in place. Shade walks the tree with a Shader, passing
 * down the inherited Style, and each marked element gets its ink beneath it and, if solid, layers
 * of shade and highlight. Outlines are computed in the coordinates of the whole drawing, so every
 * layer sits in a canvas group that undoes the transform of its parent. AddSilhouette must come
 * after Shade, since it collects the ink paths by the mark that AddInk leaves on them.
 */
#include "bake/art/Shading.h"

#include "bake/art/Outline.h"
#include "bake/art/Tones.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/core.h>

namespace bake {
namespace {

// The way the light falls, with y down.
constexpr Vec2 kSun{0.5f, 0.87f};

// Marks the outlines that a silhouette is made from.
constexpr const char* kOutlineMark = "data-outline";

// The square root of the area factor: a scale of 2 by 3 gives about 2.45. A mirrored transform has
// a negative determinant, hence the abs, and the lower limit keeps the division in Paint finite.
float ScaleOf(const Affine& transform)
{
    const auto& [x, y, origin] = transform;
    return std::max(std::sqrt(std::abs(x.x * y.y - x.y * y.x)), 0.001f);
}

// What an element inherits. Widths are in the units of the whole drawing, so they are even however a part is scaled.
struct Style {
    Affine toDrawing;
    std::string fill = "#000000";
    std::string stroke = "none";
    float strokeWidth = 1;
    bool evenOdd = false;
    std::string ink;
    float line = 0;
    float depth = -1; // below 0: from the shape's size
    // Multiplies how far the highlight reaches in from the edge; 0 or less leaves the highlight
    // out.
    float shine = 1;

    Style Inside(pugi::xml_node element) const
    {
        const auto get = [&](const char* name) { return element.attribute(name); };
        // The element's own transform applies first and then that of its parents. An attribute
        // that is absent falls back to the inherited value.
        return {.toDrawing = toDrawing * TransformOf(element),
                .fill = get("fill").as_string(fill.c_str()),
                .stroke = get("stroke").as_string(stroke.c_str()),
                .strokeWidth = get("stroke-width").as_float(strokeWidth),
                .evenOdd = get("fill-rule") ? get("fill-rule").value() == std::string_view("evenodd") : evenOdd,
                .ink = get("data-ink").as_string(ink.c_str()),
                .line = get("data-line").as_float(line),
                .depth = get("data-depth").as_float(depth),
                .shine = get("data-shine").as_float(shine)};
    }
};

// A plain shape inside a solid, with its outline in the coordinates of the drawing.
struct Piece {
    pugi::xml_node node;
    Outline outline;
    Style style;
    // Leaves out the shape's own transform, because a canvas is put beside the shape and not
    // inside it.
    Affine parentToDrawing;
};

using Pieces = std::vector<Piece>;

// What does not take part keeps its own look: anything with a class, and anything see-through.
void CollectPieces(pugi::xml_node parent, const Style& outer, Pieces& pieces)
{
    for (const pugi::xml_node node : parent.children()) {
        // Presence counts, whatever the value. A skipped element takes its whole subtree along; a
        // nested solid is painted on its own when Visit reaches it. The group that ClipDetails
        // makes is skipped here too, for its clip-path.
        const auto has = [&](const char* name) { return !node.attribute(name).empty(); };
        if (std::ranges::any_of(std::array{"class", "opacity", "fill-opacity", "clip-path", "mask", "filter"}, has))
            continue;
        const Style style = outer.Inside(node);
        if (!IsShape(node)) {
            CollectPieces(node, style, pieces);
            continue;
        }
        const Outline outline = Outline::Of(node).Transformed(style.toDrawing);
        // A line without a fill keeps its bare outline for PaintRopes, while the others have their
        // fill rule worked into the outline, as the canvas paints with nonzero.
        pieces.push_back(
            {node, style.fill == "none" ? outline : outline.Filled(style.evenOdd), style, outer.toDrawing});
    }
}

bool IsUnfilled(const Piece& piece)
{
    return piece.style.fill == "none";
}

// Makes a fresh group one that is drawn in the coordinates of the drawing, and inherits no paint.
pugi::xml_node AsCanvas(pugi::xml_node group, const Affine& parentToDrawing)
{
    // Cancels the transforms above the group, so that paths in drawing coordinates land where they
    // belong. The paint attributes stop an inherited stroke or fill rule from reaching the layers.
    Set(group, "transform", TransformText(parentToDrawing.Inverse()));
    Set(group, "stroke", "none");
    Set(group, "fill-rule", "nonzero");
    return group;
}

pugi::xml_node AddFill(pugi::xml_node parent, const Outline& outline, const std::string& paint)
{
    const pugi::xml_node path = parent.append_child("path");
    Set(path, "d", outline.PathData());
    Set(path, "fill", paint);
    return path;
}

void SetStroke(pugi::xml_node element, const std::string& paint, float width)
{
    Set(element, "stroke", paint);
    Set(element, "stroke-width", fmt::format("{}", width));
}

pugi::xml_node AddStroke(pugi::xml_node parent, const Outline& outline, const std::string& paint, float width)
{
    const pugi::xml_node path = AddFill(parent, outline, "none");
    SetStroke(path, paint, width);
    return path;
}

void AddInk(pugi::xml_node canvas, const Outline& outline, const Style& style, float innerWidth)
{
    // A stroke is centred on its outline, so twice the line is needed to show one line outside.
    // For a rope 4 wide and a line of 3 the stroke is 10 wide, which leaves 3 on either side.
    if (style.line > 0)
        Set(AddStroke(canvas, outline, style.ink, innerWidth + 2 * style.line), kOutlineMark, "");
}

class Shader {
public:
    explicit Shader(pugi::xml_node definitions) : definitions(definitions) {}

    void Visit(pugi::xml_node node, const Style& outer)
    {
        const Style style = outer.Inside(node);
        const std::string_view look = node.attribute("class").value();
        // Painting comes before the children are visited, because it may turn this node into a
        // group and move its children.
        if (look == "solid" || look == "inked")
            Paint(node, style, look == "solid");
        else if (IsShape(node) && node.first_child())
            ClipDetails(node, style);
        for (const pugi::xml_node child : node.children())
            Visit(child, style);
    }

private:
    void Paint(pugi::xml_node node, const Style& style, bool isSolid)
    {
        if (node.name() == std::string_view("text")) {
            // The width is set in the text's own units, so it is divided by the scale: a line of 3
            // at scale 2 gives a width of 3, which shows as 6, half of it outside the letters.
            // With paint-order the fill covers the inner half.
            SetStroke(node, style.ink, 2 * style.line / ScaleOf(style.toDrawing));
            return Set(node, "paint-order", "stroke");
        }
        // This must precede CollectPieces, which looks at children only: once the shape is a
        // group, its bare path is found there as a piece.
        const pugi::xml_node details = IsShape(node) ? ClipDetails(node, style) : pugi::xml_node();
        Pieces pieces;
        CollectPieces(node, style, pieces);
        // As the first child it is drawn beneath everything else in the element.
        const pugi::xml_node under = AsCanvas(node.prepend_child("g"), style.toDrawing);
        if (std::ranges::all_of(pieces, IsUnfilled))
            return PaintRopes(pieces, under, style, isSolid);

        // Lines in a figure that also has fills are neither inked nor shaded, and keep their own
        // stroke.
        std::erase_if(pieces, IsUnfilled);
        Outline whole;
        for (const Piece& piece : pieces)
            whole.Add(piece.outline);
        // The outlines go into one path, which lies beneath all the pieces, so no ink is drawn
        // over a neighbouring piece.
        AddInk(under, whole, style, 0);
        if (!isSolid)
            return;
        Pieces markings;
        // The details were passed over above because of their clip-path, so they are collected
        // from inside their group. They are shaded by the whole shape, so that a stripe darkens
        // along the edge of the body and not along its own.
        CollectPieces(details, style, markings);
        std::erase_if(markings, IsUnfilled);
        PaintPieces(pieces, whole, style);
        PaintPieces(markings, whole, style);
    }

    // Turns a shape into a group of the bare shape and then its children, which are cut to it. Gives their group.
    pugi::xml_node ClipDetails(pugi::xml_node shape, const Style& style)
    {
        // In the shape's own coordinates, since both the clip and the bare path stay inside the
        // shape, whose transform remains on the group.
        const Outline outline = Outline::Of(shape);
        pugi::xml_node details;
        if (shape.first_child()) {
            details = AddClipped(shape, outline.Filled(style.evenOdd));
            // The new group was appended last, so moving the first child until the group itself is
            // first keeps the children in order.
            while (shape.first_child() != details)
                details.append_move(shape.first_child());
        }
        shape.set_name("g");
        shape.remove_attribute("d");
        // Fill, stroke and class stay on the group, and the bare path inherits its paint from
        // there.
        Set(shape.prepend_child("path"), "d", outline.PathData());
        return details;
    }

    pugi::xml_node AddClipped(pugi::xml_node parent, const Outline& outline)
    {
        // The number runs on through one Shader, and so through one call of Shade; ids start again
        // at clip0 in the next call.
        const std::string id = fmt::format("clip{}", clipCount++);
        const pugi::xml_node clipPath = definitions.append_child("clipPath");
        Set(clipPath, "id", id);
        AddFill(clipPath, outline, "#000");
        const pugi::xml_node group = parent.append_child("g");
        Set(group, "clip-path", "url(#" + id + ")");
        return group;
    }

    // Lines without a fill: staffs, bows, branches.
    static void PaintRopes(const Pieces& ropes, pugi::xml_node canvas, const Style& style, bool isSolid)
    {
        const auto widthOf = [](const Piece& rope) { return rope.style.strokeWidth * ScaleOf(rope.style.toDrawing); };
        // All the ink is laid down before any colour, so that one rope's ink does not cut across
        // another where they meet.
        for (const Piece& rope : ropes)
            AddInk(canvas, rope.outline, style, widthOf(rope));
        for (const Piece& rope : ropes) {
            const std::optional<Color> color = ParsePaint(rope.style.stroke);
            // A rope that is only inked, or whose stroke is not a plain colour, stays in place
            // above its ink.
            if (!isSolid || !color)
                continue;
            const float width = widthOf(rope);
            AddStroke(canvas, rope.outline, PaintText(ShadeOf(*color)), width);
            // A rope 10 wide gets a lit stroke of 6.4, moved 1.8 towards the sun. Across the light
            // it reaches the sunward edge, 3.2 + 1.8 = 5, and leaves 3.6 of shade on the other
            // side.
            AddStroke(canvas, rope.outline.Moved(kSun * (-0.18f * width)), rope.style.stroke, 0.64f * width);
            // The original comes after the canvas and would cover the new strokes.
            rope.node.parent().remove_child(rope.node);
        }
    }

    // Neighbours of one colour are painted together, or seams would show between them.
    void PaintPieces(const Pieces& pieces, const Outline& whole, const Style& style)
    {
        for (auto first = pieces.begin(); first != pieces.end();) {
            // Only pieces in a row are joined, to keep the drawing order: red, red, blue, red
            // makes three runs.
            const auto end = std::find_if(first, pieces.end(),
                                          [&](const Piece& piece) { return piece.style.fill != first->style.fill; });
            const pugi::xml_node canvas = first->node.parent().insert_child_before("g", first->node);
            AsCanvas(canvas, first->parentToDrawing);
            const std::optional<Color> color = ParsePaint(first->style.fill);
            Outline run;
            for (; first != end; ++first) {
                run.Add(first->outline);
                // The canvas now paints the fill, so the original gives its own up but keeps any
                // stroke, which is drawn above. A gradient stays on the original.
                if (color)
                    Set(first->node, "fill", "none");
            }
            if (color)
                PaintTones(canvas, run, whole, *color, style);
            else
                PaintShadeOver(canvas, end[-1], run, whole, style);
        }
    }

    static float DepthOf(const Outline& whole, const Style& style)
    {
        // A shape of 40 by 60 gets 0.17 * 40 = 6.8, and one of 100 by 100 is held to 12. A depth
        // of 0 set in the drawing turns the shading off.
        const Vec2 size = whole.Bounds().size;
        return style.depth >= 0 ? style.depth : std::clamp(0.17f * std::min(size.x, size.y), 1.5f, 12.0f);
    }

    // The shade is what the shape leaves bare when it is moved towards the sun, and the highlight what it leaves when
    // moved away. The highlight is kept off the edge and cut short, which makes it a glint.
    void PaintTones(pugi::xml_node canvas, const Outline& run, const Outline& whole, Color color, const Style& style)
    {
        const float depth = DepthOf(whole, style);
        const std::string base = PaintText(color);
        // The darkest layer covers the whole run, and the later ones are laid over it, clipped to
        // the run.
        AddFill(canvas, run, depth > 0 ? PaintText(ShadeOf(color)) : base);
        if (depth <= 0)
            return;
        // Moved from the whole and not from the run, so that the shade continues across
        // neighbouring colours.
        const Outline lit = whole.Moved(kSun * -depth);
        const pugi::xml_node inside = AddClipped(canvas, run);
        AddFill(inside, lit, base);
        if (style.shine <= 0)
            return;

        constexpr float kDepthForInset = 3;
        // In a union the inner edges would chop the glint up, so there it stays on the rim.
        const float inset = depth < kDepthForInset || !whole.IsOnePiece() ? 0 : std::min(0.35f * depth, 3.0f);
        // Clipped to the lit part as well, so the highlight cannot spill into the shade.
        const pugi::xml_node sunny = AddClipped(inside, lit);
        // Light goes on first and the base colour then covers most of it. At depth 10 the light
        // reaches 24 towards the sun, which ends it before the far side.
        AddFill(sunny, whole.Moved(kSun * (-2.4f * depth)), PaintText(LightOf(color)));
        AddFill(sunny, whole.Moved(Vec2::All(inset) + kSun * (0.55f * depth * style.shine)), base);
        // Half of this stroke falls inside the outline and paints the rim back to the base colour,
        // which parts the glint from the edge by the inset.
        if (inset > 0)
            AddStroke(sunny, whole, base, 2 * inset);
    }

    // A gradient or pattern has no tones, so a veil is laid over its shaded edge.
    void PaintShadeOver(pugi::xml_node canvas, const Piece& last, const Outline& run, const Outline& whole,
                        const Style& style)
    {
        // These pieces keep their paint, so the veil has to come after the last of them, and take
        // that one's parent, which may differ from the first one's.
        last.node.parent().insert_move_after(AsCanvas(canvas, last.parentToDrawing), last.node);
        Outline edge = whole.Moved(kSun * -DepthOf(whole, style));
        edge.Add(whole);
        const pugi::xml_node veil = AddFill(AddClipped(canvas, run), edge, style.ink);
        // Where an outline and its moved copy overlap, evenodd counts two and leaves a hole. What
        // the copy covers outside the run is clipped away, so just the shaded strip remains.
        Set(veil, "fill-rule", "evenodd");
        Set(veil, "fill-opacity", "0.22");
    }

    pugi::xml_node definitions;
    int clipCount = 0;
};

void CopyOutlines(pugi::xml_node parent, const Affine& toDrawing, float width, pugi::xml_node silhouette)
{
    for (const pugi::xml_node node : parent.children()) {
        // Skips whole subtrees that are see-through, clipped or masked.
        if (node.attribute("opacity").as_float(1) < 1 || node.attribute("clip-path") || node.attribute("mask"))
            continue;
        const Affine placement = toDrawing * TransformOf(node);
        if (node.attribute(kOutlineMark)) {
            const pugi::xml_node copy = silhouette.append_copy(node);
            // The copy moves to the top of the drawing, so the transforms it leaves behind, poses
            // included, are gathered into its own.
            Set(copy, "transform", TransformText(placement));
            // An ink stroke of 6 and a width of 2 give 10, so 2 more show on each side.
            SetStroke(copy, node.attribute("stroke").value(), node.attribute("stroke-width").as_float() + 2 * width);
        }
        if (node.name() == std::string_view("g"))
            CopyOutlines(node, placement, width, silhouette);
    }
}

} // namespace

void Shade(pugi::xml_node svg)
{
    // Set once on the root, from where the strokes inherit round joins and ends.
    Set(svg, "stroke-linejoin", "round");
    Set(svg, "stroke-linecap", "round");
    Shader(svg.append_child("defs")).Visit(svg, {});
}

void AddSilhouette(pugi::xml_node svg, float width)
{
    if (width <= 0)
        return;
    // The copies are gathered in a document of their own, so the walk does not meet them. They
    // keep the mark, so a second call on the same figure would copy them again.
    pugi::xml_document outlines;
    const pugi::xml_node silhouette = outlines.append_child("g");
    CopyOutlines(svg, {}, width, silhouette);
    // Goes in front of all other children, and so beneath the figure.
    svg.prepend_copy(silhouette);
}

} // namespace bake
