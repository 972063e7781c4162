#pragma once

#include "engine/core/Math.h"

#include <optional>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace bake {

// How some named groups of a drawing stand in one frame.
struct Move {
    std::vector<std::string> parts;
    std::vector<std::string> carried; // other groups, which follow the first part as if they were inside it
    Affine transform;                 // about the part's joint
    std::optional<float> opacity;
};

using Pose = std::vector<Move>;

struct Frame {
    float seconds = 0;
    std::string event;
    Pose pose;
};

// A flipbook, as the frames that its keys work out to.
struct Clip {
    std::string name;
    std::string loopType = "Normal";
    std::vector<Frame> frames;

    // From 0 to 1; in a loop, 1 would be the first frame again.
    float Progress(size_t frame) const;
};

// Reads a <clip>, which may build on an earlier one.
Clip ReadClip(pugi::xml_node element, const std::vector<Clip>& earlier);

// Moves the groups of a drawing, and drops those that are then invisible.
void ApplyPose(pugi::xml_node svg, const Pose& pose);

// Differs for poses that differ.
std::string PoseText(const Pose& pose);

} // namespace bake
