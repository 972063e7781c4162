#pragma once

#include <functional>
#include <vector>

// What the engine handed to OpenGL to draw while it was recorded: the vertex buffers with their data, the programs
// and their settings, the textures bound, blending, stencil, scissor, viewport, clears and the draw calls. Texture
// uploads, the making of objects and waits are left out. This program defines those OpenGL functions itself, and
// each passes its call on to the driver.
class GlRecording {
public:
    // Records from now on.
    GlRecording();
    ~GlRecording();
    GlRecording(const GlRecording&) = delete;
    GlRecording& operator=(const GlRecording&) = delete;

    // Ends the recording.
    void Stop();
    // Issues the recorded calls again, in their order, into whatever target is bound.
    void Replay() const;

private:
    std::vector<std::function<void()>> calls;
};
