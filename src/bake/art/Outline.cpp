/*
 * Reduces SVG shapes to contours of cubic curves, so that measuring, transforming and writing deal
 * with one kind of segment. Outline::Of writes the simple shapes as path data, which Pen follows
 * command by command while Scanner reads the numbers. A contour holds its start and three more
 * points for each curve, and the loops that step by three depend on this. ShapesIn gathers the
 * outlines of a whole tree, taking them through the transforms on the way up.
 */
#include "bake/art/Outline.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fmt/core.h>

namespace bake {
namespace {

// Reads the terse lists of SVG, where "1.5.5-2" is three numbers.
class Scanner {
public:
    explicit Scanner(std::string_view text) : text(text) {}

    // Also skips the separators before the next item, which is why the other methods call it
    // first. If nothing but separators is left, the search gives npos and the smaller size empties
    // the text.
    bool AtEnd()
    {
        text.remove_prefix(std::min(text.find_first_not_of(" ,\t\r\n"), text.size()));
        return text.empty();
    }

    bool AtLetter() { return !AtEnd() && std::isalpha(static_cast<unsigned char>(text.front())); }

    char Character()
    {
        if (AtEnd())
            throw Error("a number is missing at the end");
        const char character = text.front();
        text.remove_prefix(1);
        return character;
    }

    float Number()
    {
        // from_chars accepts a minus sign but no plus, so that is skipped by hand.
        if (!AtEnd() && text.front() == '+')
            text.remove_prefix(1);
        float number = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
        // from_chars also reads "inf" and "nan", which the second test turns away. A number too
        // large for a float is an error as well.
        if (error != std::errc() || !std::isfinite(number))
            throw Error(fmt::format("expected a number at \"{}\"", text.substr(0, 20)));
        text.remove_prefix(end - text.data());
        return number;
    }

    // Braces fix the order, so x is read before y. The arguments of an ordinary call could be read
    // in either order.
    Vec2 Point() { return {Number(), Number()}; }

private:
    std::string_view text;
};

// Replaces each curve by eight straight pieces, so a contour of one curve gives nine points. The
// result is close to the curve but not exact. There must be at least a start point.
std::vector<Vec2> Flatten(const std::vector<Vec2>& points)
{
    constexpr int kSteps = 8;
    std::vector<Vec2> polygon{points.front()};
    for (size_t i = 0; i + 3 < points.size(); i += 3) {
        for (int step = 1; step <= kSteps; ++step) {
            const float t = static_cast<float>(step) / kSteps;
            const float s = 1 - t;
            polygon.push_back(points[i] * (s * s * s) + points[i + 1] * (3 * s * s * t) +
                              points[i + 2] * (3 * s * t * t) + points[i + 3] * (t * t * t));
        }
    }
    return polygon;
}

// Positive for a contour that runs clockwise on screen, where y points down: (0,0), (1,0), (1,1),
// (0,1) gives 1. Starting from the last point includes the closing edge.
float SignedArea(const std::vector<Vec2>& polygon)
{
    float twice = 0;
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        twice += from.x * to.y - from.y * to.x;
        from = to;
    }
    return twice / 2;
}

// Counts the edges that a ray from the point to the right crosses; an odd count is inside.
bool Encloses(const std::vector<Vec2>& polygon, Vec2 point)
{
    bool inside = false;
    Vec2 from = polygon.back();
    for (const Vec2 to : polygon) {
        // An edge counts when exactly one end lies below the ray. A corner at the ray's height is
        // thus not counted twice, and a level edge is passed over, which also keeps the division
        // from being by zero.
        if ((from.y > point.y) != (to.y > point.y))
            inside ^= point.x < from.x + (to.x - from.x) * (point.y - from.y) / (to.y - from.y);
        from = to;
    }
    return inside;
}

std::string RoundedRectData(Vec2 corner, Vec2 size, Vec2 radius)
{
    if (size.x <= 0 || size.y <= 0)
        return "";
    // No radius exceeds half the side. Circles rely on the limit being reached: a radius of 5
    // gives a size of 10 and straight sides of 0, which leaves four quarter arcs.
    radius = {std::min(radius.x, size.x / 2), std::min(radius.y, size.y / 2)};
    const Vec2 side = size - radius * 2;
    return fmt::format("M{0} {1}h{2}a{4} {5} 0 0 1 {4} {5}v{3}a{4} {5} 0 0 1 {6} {5}"
                       "h{8}a{4} {5} 0 0 1 {6} {7}v{9}a{4} {5} 0 0 1 {4} {7}z",
                       corner.x + radius.x, corner.y, side.x, side.y, radius.x, radius.y, -radius.x, -radius.y, -side.x,
                       -side.y);
}

Affine Rotation(float degrees)
{
    return Affine::From({}, degrees, {1, 1});
}

Affine NamedTransform(std::string_view name, const std::vector<float>& n)
{
    const size_t count = n.size();
    if (name == "translate" && (count == 1 || count == 2))
        return {.origin = {n[0], count == 2 ? n[1] : 0}};
    if (name == "scale" && (count == 1 || count == 2))
        return {{n[0], 0}, {0, n.back()}};
    // With a single number, front and back are the same, so both axes scale alike.
    if (name == "rotate" && count == 1)
        return Rotation(n[0]);
    // Moves the given centre to the origin, turns, and moves it back; the factor on the right acts
    // first.
    if (name == "rotate" && count == 3)
        return Affine::From({n[1], n[2]}, n[0], {1, 1}) * Affine{.origin = {-n[1], -n[2]}};
    if (name == "skewX" && count == 1)
        return {.yAxis = {std::tan(n[0] * Math::kDegToRad), 1}};
    if (name == "skewY" && count == 1)
        return {.xAxis = {1, std::tan(n[0] * Math::kDegToRad)}};
    if (name == "matrix" && count == 6)
        return {{n[0], n[1]}, {n[2], n[3]}, {n[4], n[5]}};
    throw Error(fmt::format("there is no transform {} of {} numbers", name, count));
}

} // namespace

// Follows the commands of path data.
class Outline::Pen {
public:
    explicit Pen(std::string_view data) : scanner(data) {}

    std::vector<Contour> Draw()
    {
        char command = 0;
        while (!scanner.AtEnd()) {
            // Without a new letter the last command repeats, except that further points after M
            // are lines: "M0 0 5 5" draws one. Z reads no numbers, so repeating it would never get
            // past one; the 0 makes Follow throw instead.
            if (scanner.AtLetter())
                command = scanner.Character();
            else if (command == 'M' || command == 'm')
                command = command == 'M' ? 'L' : 'l';
            else if (command == 'Z' || command == 'z')
                command = 0;
            Follow(command);
        }
        // A lone start point draws nothing. Z leaves one behind when no further command follows
        // it, and so does an M directly followed by another.
        std::erase_if(contours, [](const Contour& contour) { return contour.points.size() == 1; });
        // Gives the contours away, so a Pen draws once.
        return std::move(contours);
    }

private:
    void Follow(char command)
    {
        // Small letters count from the current position, capitals from the origin.
        const Vec2 base = std::islower(command) ? position : Vec2{};
        const char kind = static_cast<char>(std::toupper(command));
        const auto point = [&] { return base + scanner.Point(); };
        // The handle of a smooth curve continues the last one through the current position: at
        // (10,0) after a handle at (8,-2) it is (12,2). If the previous command was of another
        // family, it is the position itself.
        const auto mirrored = [&](std::string_view after) {
            return after.find(lastKind) != after.npos ? position * 2 - lastHandle : position;
        };
        if (contours.empty() && kind != 'M')
            throw Error("path data must begin with M");

        if (kind == 'M') {
            position = point();
            contours.push_back({{position}});
        } else if (kind == 'Z') {
            // Drawing may go on after Z without an M, so a new contour is begun at the start of
            // the closed one.
            contours.back().closed = true;
            position = contours.back().points.front();
            contours.push_back({{position}});
        } else if (kind == 'L') {
            Line(point());
        } else if (kind == 'H') {
            Line({base.x + scanner.Number(), position.y});
        } else if (kind == 'V') {
            Line({position.x, base.y + scanner.Number()});
        } else if (kind == 'C' || kind == 'S') {
            // The mirrored handle has to be worked out before lastHandle is overwritten.
            const Vec2 first = kind == 'C' ? point() : mirrored("CS");
            lastHandle = point();
            Curve(first, lastHandle, point());
        } else if (kind == 'Q' || kind == 'T') {
            lastHandle = kind == 'Q' ? point() : mirrored("QT");
            const Vec2 end = point();
            // A quadratic curve becomes a cubic one with handles two thirds of the way to its
            // single handle: from (0,0) by (3,3) to (6,0) gives (2,2) and (4,2). lastHandle keeps
            // the original, as T mirrors that one.
            Curve((position + lastHandle * 2) / 3, (end + lastHandle * 2) / 3, end);
        } else if (kind == 'A') {
            const Vec2 radius = scanner.Point();
            const float tilt = scanner.Number();
            // The flags are read as single characters because they may be written without
            // separators: in "0 0110 10" the tilt is 0, the flags are 0 and 1, and the end is
            // (10,10).
            const bool large = scanner.Character() == '1';
            const bool sweep = scanner.Character() == '1';
            Arc(radius, tilt, large, sweep, point());
        } else {
            throw Error("path data has an unknown command, or a number too many");
        }
        // Set last, since mirrored needs the kind of the command before.
        lastKind = kind;
    }

    void Curve(Vec2 first, Vec2 second, Vec2 end)
    {
        contours.back().points.insert(contours.back().points.end(), {first, second, end});
        position = end;
    }

    // A line is a curve whose handles lie on its ends. PathData recognises lines by that.
    void Line(Vec2 end) { Curve(position, end, end); }

    // Worked out on the unit circle, which `toEllipse` maps to the arc's ellipse.
    void Arc(Vec2 radius, float tilt, bool large, bool sweep, Vec2 end)
    {
        if (radius.x == 0 || radius.y == 0 || end == position)
            return Line(end);
        // Centred for now on the middle of the chord, so that on the unit circle the arc runs from
        // start to its opposite, -start.
        Affine toEllipse = Affine::From((position + end) / 2, tilt, {std::abs(radius.x), std::abs(radius.y)});
        Vec2 start = toEllipse.Inverse().Apply(position);
        // The radii are too small to reach both ends, so they grow until the chord is a diameter.
        // With a radius of 5 and ends 20 apart, reach is 2 and the radius becomes 10.
        if (const float reach = start.Length(); reach > 1) {
            toEllipse = toEllipse * Affine{{reach, 0}, {0, reach}};
            start = start / reach;
        }
        // The distance from the chord's middle to the circle's centre, by Pythagoras. Two circles
        // fit, one on each side of the chord, and the flags choose by the sign. The maximum keeps
        // a rounding error from giving the root a negative number.
        const float rise = std::sqrt(std::max(0.0f, 1 - start.SqrLength())) * (large != sweep ? 1 : -1);
        const Vec2 centre = Vec2{start.y, -start.x}.Normalized() * rise;
        // Half the chord is the sine of half the angle, so a chord through the centre gives 180
        // degrees.
        const float minorTurn = 2 * std::asin(std::min(1.0f, start.Length())) * Math::kRadToDeg;
        const float turn = (large ? 360 - minorTurn : minorTurn) * (sweep ? 1 : -1);

        // One curve follows about a quarter turn well. Dividing by 91 and not 90 keeps a quarter
        // that rounding has made slightly larger in one piece; a half turn takes two.
        const int pieces = std::max(1, Math::CeilInt(std::abs(turn) / 91));
        // The usual handle length for a circular arc, about 0.552 for a quarter turn. It is
        // negative when the arc turns the other way, which flips the handles with it.
        const float handle = 4.0f / 3 * std::tan(turn / pieces / 4 * Math::kDegToRad);
        Vec2 from = start - centre;
        for (int piece = 1; piece <= pieces; ++piece) {
            const Vec2 to = Rotation(turn / pieces).Apply(from);
            // Handles lie along the tangents at both ends of the piece. The last piece ends on the
            // given point itself, so no rounding error is passed on to the next command.
            Curve(toEllipse.Apply(centre + from + Vec2{-from.y, from.x} * handle),
                  toEllipse.Apply(centre + to - Vec2{-to.y, to.x} * handle),
                  piece == pieces ? end : toEllipse.Apply(centre + to));
            from = to;
        }
    }

    Scanner scanner;
    std::vector<Contour> contours;
    Vec2 position;
    // The last handle in absolute coordinates, meaningful only together with lastKind.
    Vec2 lastHandle;
    char lastKind = 'M';
};

Outline Outline::FromPathData(std::string_view data)
{
    Outline outline;
    outline.contours = Pen(data).Draw();
    return outline;
}

Outline Outline::Of(pugi::xml_node element)
{
    const std::string_view tag = element.name();
    const auto number = [&](const char* name, float fallback = 0) {
        return element.attribute(name).as_float(fallback);
    };
    // A missing radius takes the value of the other one, and then that of r, so one expression
    // serves rects, circles and ellipses.
    const Vec2 radius{number("rx", number("ry", number("r"))), number("ry", number("rx", number("r")))};
    if (tag == "path")
        return FromPathData(element.attribute("d").value());
    if (tag == "rect")
        return FromPathData(RoundedRectData({number("x"), number("y")}, {number("width"), number("height")}, radius));
    if (tag == "circle" || tag == "ellipse")
        return FromPathData(RoundedRectData(Vec2{number("cx"), number("cy")} - radius, radius * 2, radius));
    if (tag == "line")
        return FromPathData(fmt::format("M{} {} {} {}", number("x1"), number("y1"), number("x2"), number("y2")));
    // The points follow a single M, and Pen reads those after the first as lines.
    if (tag == "polygon" || tag == "polyline")
        return FromPathData(fmt::format("M{}{}", element.attribute("points").value(), tag == "polygon" ? "z" : ""));
    return {};
}

Rect Outline::Bounds() const
{
    if (IsEmpty())
        return {};
    // Starts at a real point, as an empty rectangle at the origin would stretch the bounds to
    // there.
    Rect bounds{contours.front().points.front(), {}};
    for (const Contour& contour : contours) {
        for (const Vec2 point : Flatten(contour.points))
            bounds = bounds.Including(point);
    }
    return bounds;
}

std::string Outline::PathData() const
{
    std::string data;
    const auto write = [&](char before, Vec2 point) {
        data += fmt::format("{}{:.2f} {:.2f}", before, point.x, point.y);
    };
    for (const auto& [points, closed] : contours) {
        write('M', points.front());
        for (size_t i = 1; i < points.size(); i += 3) {
            // A curve with both handles on its ends is written as a line, and left out if that
            // line has no length. Coordinates are rounded to two decimals.
            if (points[i] != points[i - 1] || points[i + 1] != points[i + 2]) {
                write('C', points[i]);
                write(' ', points[i + 1]);
                write(' ', points[i + 2]);
            } else if (points[i + 2] != points[i - 1]) {
                write('L', points[i + 2]);
            }
        }
        data += closed ? "z" : "";
    }
    return data;
}

Outline Outline::Transformed(const Affine& transform) const
{
    Outline result = *this;
    for (Contour& contour : result.contours) {
        for (Vec2& point : contour.points)
            point = transform.Apply(point);
    }
    return result;
}

Outline Outline::Filled(bool evenOdd) const
{
    std::vector<std::vector<Vec2>> polygons;
    float totalArea = 0;
    // The areas are added with their signs, so holes wound the other way count against the shapes
    // around them.
    for (const Contour& contour : contours)
        totalArea += SignedArea(polygons.emplace_back(Flatten(contour.points)));

    Outline result = *this;
    for (size_t i = 0; i < polygons.size(); ++i) {
        bool isHole = false;
        // Under the even-odd rule a contour is a hole if an odd number of others enclose it. Its
        // first point is tested for the whole contour.
        for (size_t other = 0; evenOdd && other < polygons.size(); ++other)
            isHole ^= other != i && Encloses(polygons[other], polygons[i].front());
        // With even-odd, shapes are to have a positive area and holes a negative one: an outer
        // contour of -100 is reversed, a hole of -20 stays. Otherwise the contours are reversed
        // together or not at all, which preserves how they are wound against each other.
        if (evenOdd ? (SignedArea(polygons[i]) < 0) != isHole : totalArea < 0)
            std::ranges::reverse(result.contours[i].points);
        result.contours[i].closed = true;
    }
    return result;
}

void Outline::Add(const Outline& other)
{
    contours.insert(contours.end(), other.contours.begin(), other.contours.end());
}

bool IsShape(pugi::xml_node element)
{
    constexpr std::string_view kShapes[] = {"path", "rect", "circle", "ellipse", "line", "polygon", "polyline"};
    return std::ranges::count(kShapes, element.name()) > 0;
}

// The element's own transform is left to the caller, while those of its children are applied at
// each step up. Definitions are passed over, as is a child of no opacity with everything below it.
Outline ShapesIn(pugi::xml_node element)
{
    Outline shapes = Outline::Of(element);
    if (IsShape(element) || element.name() == std::string_view("defs"))
        return shapes;
    for (const pugi::xml_node child : element.children()) {
        if (child.attribute("opacity").as_float(1) > 0)
            shapes.Add(ShapesIn(child).Transformed(TransformOf(child)));
    }
    return shapes;
}

std::vector<float> ParseNumbers(std::string_view text)
{
    std::vector<float> numbers;
    for (Scanner scanner(text); !scanner.AtEnd();)
        numbers.push_back(scanner.Number());
    return numbers;
}

Affine TransformOf(pugi::xml_node element)
{
    Affine transform;
    // Splitting at the closing brackets leaves "translate(5" and " scale(2" of "translate(5)
    // scale(2)". They are multiplied in the order written, so the last acts first: the point (1,0)
    // goes to (2,0) and then to (7,0).
    for (const std::string& call : Split(element.attribute("transform").value(), ')')) {
        const size_t start = call.find_first_not_of(" ,");
        const size_t open = call.find('(');
        // Nothing but separators is left, as after the last bracket.
        if (start == call.npos)
            continue;
        if (open == call.npos)
            throw Error(fmt::format("\"{}\" is no transform", call));
        const std::string_view text = call;
        transform =
            transform * NamedTransform(Trim(text.substr(start, open - start)), ParseNumbers(text.substr(open + 1)));
    }
    return transform;
}

std::string TransformText(const Affine& transform)
{
    // The order matches what NamedTransform expects of a matrix, so TransformOf can read the text
    // back.
    const auto& [x, y, origin] = transform;
    return fmt::format("matrix({} {} {} {} {} {})", x.x, x.y, y.x, y.y, origin.x, origin.y);
}

void Set(pugi::xml_node element, const char* name, const std::string& value)
{
    pugi::xml_attribute attribute = element.attribute(name);
    (attribute ? attribute : element.append_attribute(name)).set_value(value.c_str());
}

} // namespace bake
