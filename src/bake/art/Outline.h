#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

// The geometry of SVG shapes, as cubic curves.
class Outline {
public:
    // Both throw on bad data. An element that is no shape has an empty outline.
    static Outline FromPathData(std::string_view data);
    static Outline Of(pugi::xml_node element);

    bool IsEmpty() const { return contours.empty(); }
    bool IsOnePiece() const { return contours.size() == 1; }
    Rect Bounds() const;
    std::string PathData() const;

    Outline Transformed(const Affine& transform) const;
    Outline Moved(Vec2 offset) const { return Transformed({.origin = offset}); }

    // Closed, and wound so that adding such outlines together gives their union under the non-zero rule.
    Outline Filled(bool evenOdd) const;
    void Add(const Outline& other);

private:
    struct Contour {
        std::vector<Vec2> points; // the start, then two handles and an end for each curve
        bool closed = false;
    };

    class Pen;

    std::vector<Contour> contours;
};

bool IsShape(pugi::xml_node element);

// All visible shapes below an element, in that element's own coordinates.
Outline ShapesIn(pugi::xml_node element);

// These throw on bad text.
std::vector<float> ParseNumbers(std::string_view text);
Affine TransformOf(pugi::xml_node element);

std::string TransformText(const Affine& transform);

// Sets an attribute, whether the element has it or not.
void Set(pugi::xml_node element, const char* name, const std::string& value);

} // namespace bake
