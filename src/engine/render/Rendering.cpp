#include "engine/render/Rendering.h"

// TODO(#2): draw.
void Rendering::DrawFrame() {}
Picture Rendering::Screenshot() { return Picture(1, 1); }
