#pragma once

#include <pugixml.hpp>

// The house look: an ink outline, one shade and one highlight, all made of plain fills and clips so that they stay
// crisp and render quickly.
namespace bake {

// Rewrites every element of class "solid" or "inked" as plain SVG.
void Shade(pugi::xml_node svg);

// Thickens the outline around the whole of a shaded and posed figure, so that it stands out from the ground.
void AddSilhouette(pugi::xml_node svg, float width);

} // namespace bake
