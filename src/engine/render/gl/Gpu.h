#pragma once

#include "engine/render/gl/Batcher.h"
#include "engine/render/gl/Framebuffer.h"
#include "engine/render/gl/GlyphAtlas.h"
#include "engine/render/gl/TexturePages.h"

#include <memory>

// All that lives in the OpenGL context.
struct Gpu {
    Batcher batcher;
    TexturePages pages;
    GlyphAtlas glyphs;
    // Takes the window's place when there is none, and holds screenshots.
    std::shared_ptr<Texture> offscreen;
    // Draws into it, kept while the window keeps its size.
    std::unique_ptr<Framebuffer> offscreenTarget;
};
