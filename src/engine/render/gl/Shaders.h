#pragma once

#include <array>

// Plain only tints, and serves wherever it can: on a software renderer every instruction shows in the frame time.
enum class Shader { Plain, Effects, CircleHole, Dissolve, Mask };

// The compiled programs. They share one vertex layout, whose attributes are numbered in the order of GpuVertex.
class Shaders {
public:
    // CircleHole: the centre and the radius, in pixels. Dissolve: the progress, and the pixels to a canvas pixel.
    using Settings = std::array<float, 3>;

    Shaders();

    // `isMixed`, for Plain and Effects: it samples a second texture, from unit 1, where the vertex's slot is 1.
    void Use(Shader shader, const Settings& settings, bool isMixed = false) const;

private:
    struct Program {
        unsigned id;
        int settings;
    };
    std::array<Program, 5> programs;
    // Of Plain and Effects.
    std::array<Program, 2> mixed;
};
