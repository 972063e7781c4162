#pragma once

#include "bake/art/Drawing.h"

namespace bake {

// All that decides one sprite. Lengths are in the units of its drawing.
struct SpritePlan {
    std::vector<std::string> paths; // its resource path, then its aliases
    std::shared_ptr<const std::string> svg;
    Pose pose;
    float silhouette = 0;
    Rect view;
    Vec2 pivot;
    Insets border;
    float scale = 1;   // the game's units for each of the drawing's
    float density = 1; // pixels for each of the game's units
    bool repeat = false;
    // Its opaque parts are blended like the rest, so that they share the draw calls of what overlaps them: it lies
    // beneath another picture that hides its middle, or many of it are drawn over each other.
    bool isBlended = false;
    bool boxIsTrimmed = false; // the native box is what is drawn, not the whole view

    std::string place; // for errors
    std::string strip; // sprites that share it stand side by side on a contact sheet
};

struct AtlasPlan {
    std::string name;
    std::vector<SpritePlan> sprites;
};

// What one source file comes to, before anything is rendered.
struct SheetPlan {
    std::vector<AtlasPlan> atlases;
    Outputs files; // clips and anchor points
};

// Plans a sheet or a unit. A file of parts gives an empty plan.
SheetPlan PlanSheet(ArtLibrary& library, const std::string& source);

} // namespace bake
