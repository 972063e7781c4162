#pragma once

#include "engine/render/Paint.h"
#include "engine/render/Picture.h"
#include "engine/render/gl/Shaders.h"

#include <span>

class Texture;

struct GpuVertex {
    // From -1 to 1 across the target.
    Vec2 position;
    Vec2 uv;
    // Premultiplied; with no alpha it adds light.
    Pixel tint;
    // A colour that is added, and in alpha how grey the texture turns. Materials are vertex data so that a flashing
    // unit stays in its batch.
    Pixel effect;
    // Which of its draw call's two textures it samples, 0 or 1; the batcher sets it.
    float slot = 0;
};

// What the triangles of one draw call have in common. A draw call of the plain shader may sample a second texture
// besides this one, so that texts and sprites drawn in turn, or sprites of two sheets, share it.
struct DrawState {
    const Texture* texture = nullptr;
    Shader shader = Shader::Plain;
    Shaders::Settings settings{};
    Stencil stencil = Stencil::Ignore;
    // In pixels.
    Rect clip;
    // Shapes that cover what is behind them with opaque pixels leave it unread.
    bool blended = true;

    bool operator==(const DrawState&) const = default;
};

// Gathers triangles into few draw calls. A shape joins the earliest batch of its state that does not put it behind
// anything that it overlaps, so the picture is the same as if all were drawn in order. A batch of the plain shader
// may take the shapes of any two textures. Cells find what may overlap at once; the shapes themselves then tell
// whether an earlier batch of its own state is free to take it, so that shapes side by side with a gap narrower than a
// cell still share their draw calls, and so does what is drawn over them. A shape that its clip leaves whole goes with
// any clip that holds it, or with none.
class Batcher {
public:
    Batcher();

    // Drops whatever has not been flushed.
    void BeginPicture(Vec2 targetPixels);
    // Gives room for a shape's vertices, three to a triangle, to be filled at once. `bounds` are in pixels, within the
    // clip. A shape that the clip leaves whole may be drawn with any clip that holds it, so that the cells of a list,
    // each in a clip of its own, share their draw calls.
    std::span<GpuVertex> Add(const DrawState& state, const Rect& bounds, std::size_t vertexCount, bool hasEffects,
                             bool isWhole = false);
    void Flush();
    // Whether the batches begun from now on may take shapes of two textures. Where that joins sprites over large areas,
    // as in the world, sampling twice at each of their pixels costs more than the draw calls that it saves.
    void MixTextures(bool mixes) { mixesTextures = mixes; }
    // After drawing what waits. The stencil is always cleared, the colour unless it is null.
    void Clear(const Color* color);

    int DrawCallCount() const { return drawCallCount; }

    // Once, before the first picture: see the definition.
    void BuildProgramsAhead();

    // Whether a shape within `bounds`, in pixels, loses nothing to the clip: then it can be drawn with any clip that
    // holds it, and join the draw calls of other clips.
    static bool Keeps(const Rect& clip, const Rect& bounds);
    // The whole pixels that a clip keeps.
    static Rect KeptBy(const Rect& clip);

private:
    // The target is divided into cells, each of which knows the last batch that touches it.
    static constexpr int kColumns = 128;
    static constexpr int kRows = 72;

    struct Batch {
        // Its clip is that of the shapes that it cuts, or else any that holds `extent`.
        DrawState state;
        // Sampled where the vertices' slot is 1; none until a shape of another texture joins, which only one begun
        // while textures were mixed lets in.
        const Texture* second = nullptr;
        bool mixes = false;
        bool isClipFree = false;
        Rect extent;
        bool hasEffects = false;
        std::size_t vertexCount = 0;
        std::size_t end = 0;
    };

    struct Shape {
        int batch;
        std::size_t vertexCount;
        Rect bounds;
        bool isSecond;
    };

    // Past so many shapes in a picture, a shape goes by the cells alone. Looking through all the shapes before it costs
    // each shape its own time again: a picture of 4000 shapes would take 20 ms more to gather.
    static constexpr std::size_t kMostShapesLookedThrough = 1024;

    // What one shape asks of its batch.
    struct Wanted {
        const DrawState& state;
        const Rect& bounds;
        bool isWhole;
    };

    static bool Takes(const Batch& batch, const Wanted& shape);
    static bool TakesTexture(const Batch& batch, const Texture* texture);
    int ChooseBatch(const Wanted& shape);
    // The earliest batch before `limit` that takes the shape and that nothing drawn since overlaps; `limit` when there
    // is none.
    int EarlierBatch(const Wanted& shape, int limit) const;
    void Upload();
    // Into the start of the buffer, which only grows.
    void Write(const std::vector<GpuVertex>& written);
    void Use(Shader shader, const Shaders::Settings& settings, const Texture& texture, const Texture* second,
             Stencil stencil) const;
    void Draw(const Batch& batch);
    void Reset();

    Shaders shaders;
    unsigned buffer = 0;
    std::size_t bufferBytes = 0;
    Vec2 target;
    std::vector<Batch> batches;
    std::vector<Shape> shapes;
    std::vector<GpuVertex> vertices;
    std::vector<GpuVertex> verticesByBatch;
    int lastBatchIn[kRows][kColumns] = {};
    int drawCallCount = 0;
    bool mixesTextures = true;
    bool hasBuiltAhead = false;
};
