#include "engine/render/gl/Batcher.h"

#include "engine/render/gl/Texture.h"

#include <GLES2/gl2.h>
#include <algorithm>
#include <array>
#include <cstring>
#include <utility>

namespace {

void DescribeAttribute(GLuint index, GLint size, GLenum type, std::size_t offset)
{
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, type == GL_UNSIGNED_BYTE, sizeof(GpuVertex),
                          reinterpret_cast<const void*>(offset));
}

void UseStencil(Stencil stencil)
{
    if (stencil == Stencil::Ignore)
        return glDisable(GL_STENCIL_TEST);
    glEnable(GL_STENCIL_TEST);
    glStencilFunc(stencil == Stencil::Write ? GL_ALWAYS : GL_EQUAL, 1, 1);
    glStencilOp(GL_KEEP, GL_KEEP, stencil == Stencil::Write ? GL_REPLACE : GL_KEEP);
}

// The whole pixels that a clip keeps.
struct Scissor {
    int left;
    int bottom;
    int right;
    int top;
};

Scissor ScissorOf(const Rect& clip)
{
    return {Math::RoundInt(clip.min.x), Math::RoundInt(clip.min.y), Math::RoundInt(clip.Max().x),
            Math::RoundInt(clip.Max().y)};
}

void UseClip(const Rect& clip)
{
    const Scissor scissor = ScissorOf(clip);
    glScissor(scissor.left, scissor.bottom, scissor.right - scissor.left, scissor.top - scissor.bottom);
}

int CellOf(float pixel, float pixelCount, int cellCount)
{
    return static_cast<int>(Math::Clamp(pixel / pixelCount * cellCount, 0.0f, cellCount - 1.0f));
}

} // namespace

Batcher::Batcher()
{
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(GpuVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(GpuVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, tint));
    DescribeAttribute(3, 4, GL_UNSIGNED_BYTE, offsetof(GpuVertex, effect));
    DescribeAttribute(4, 1, GL_FLOAT, offsetof(GpuVertex, slot));
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);
}

Rect Batcher::KeptBy(const Rect& clip)
{
    const Scissor scissor = ScissorOf(clip);
    return Rect::FromCorners({static_cast<float>(scissor.left), static_cast<float>(scissor.bottom)},
                             {static_cast<float>(scissor.right), static_cast<float>(scissor.top)});
}

bool Batcher::Keeps(const Rect& clip, const Rect& bounds)
{
    const Scissor scissor = ScissorOf(clip);
    return bounds.min.x >= static_cast<float>(scissor.left) && bounds.min.y >= static_cast<float>(scissor.bottom) &&
           bounds.Max().x <= static_cast<float>(scissor.right) && bounds.Max().y <= static_cast<float>(scissor.top);
}

void Batcher::BeginPicture(Vec2 targetPixels)
{
    Reset();
    target = targetPixels;
    drawCallCount = 0;
    glViewport(0, 0, Math::RoundInt(target.x), Math::RoundInt(target.y));
}

std::span<GpuVertex> Batcher::Add(const DrawState& state, const Rect& bounds, std::size_t vertexCount, bool hasEffects,
                                  bool isWhole)
{
    const int batch = ChooseBatch({state, bounds, isWhole});
    Batch& chosen = batches[batch];
    chosen.vertexCount += vertexCount;
    chosen.hasEffects |= hasEffects;
    if (state.texture != chosen.state.texture)
        chosen.second = state.texture;
    shapes.push_back({batch, vertexCount, bounds, state.texture != chosen.state.texture});
    vertices.resize(vertices.size() + vertexCount);
    return std::span(vertices).last(vertexCount);
}

bool Batcher::TakesTexture(const Batch& batch, const Texture* texture)
{
    return texture == batch.state.texture || texture == batch.second ||
           (batch.mixes && batch.second == nullptr && batch.state.shader == Shader::Plain);
}

bool Batcher::Takes(const Batch& batch, const Wanted& shape)
{
    DrawState clipped = shape.state;
    clipped.clip = batch.state.clip;
    clipped.texture = batch.state.texture;
    if (batch.state != clipped || !TakesTexture(batch, shape.state.texture))
        return false;
    if (batch.isClipFree)
        return shape.isWhole || Keeps(shape.state.clip, batch.extent);
    return shape.isWhole ? Keeps(batch.state.clip, shape.bounds) : batch.state.clip == shape.state.clip;
}

int Batcher::ChooseBatch(const Wanted& shape)
{
    const Rect& bounds = shape.bounds;
    const int left = CellOf(bounds.min.x, target.x, kColumns);
    const int right = CellOf(bounds.Max().x, target.x, kColumns);
    const int bottom = CellOf(bounds.min.y, target.y, kRows);
    const int top = CellOf(bounds.Max().y, target.y, kRows);

    int batch = 0;
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column)
            batch = std::max(batch, lastBatchIn[row][column]);
    }
    // Even where the latest batch in its cells would take it, an earlier one may: then what is drawn over it later
    // can join earlier batches too.
    if (batch < std::ssize(batches))
        batch = EarlierBatch(shape, batch);
    while (batch < std::ssize(batches) && !Takes(batches[batch], shape))
        ++batch;
    if (batch == std::ssize(batches))
        batches.push_back(
            {.state = shape.state, .mixes = mixesTextures, .isClipFree = shape.isWhole, .extent = bounds});
    Batch& chosen = batches[batch];
    if (chosen.isClipFree && !shape.isWhole) {
        chosen.state.clip = shape.state.clip;
        chosen.isClipFree = false;
    } else if (chosen.isClipFree) {
        chosen.extent = chosen.extent.Including(bounds.min).Including(bounds.Max());
    }

    // A cell keeps the latest batch that touches it, which may be later than this one.
    for (int row = bottom; row <= top; ++row) {
        for (int column = left; column <= right; ++column)
            lastBatchIn[row][column] = std::max(lastBatchIn[row][column], batch);
    }
    return batch;
}

int Batcher::EarlierBatch(const Wanted& shape, int limit) const
{
    if (shapes.size() > kMostShapesLookedThrough)
        return limit;
    const Rect& bounds = shape.bounds;
    const auto first =
        std::find_if(batches.begin(), batches.begin() + limit, [&](const Batch& batch) { return Takes(batch, shape); });
    if (first == batches.begin() + limit)
        return limit;
    // The latest batch after the first of this state whose shapes share a pixel with this one.
    int least = static_cast<int>(first - batches.begin());
    for (const Shape& shape : shapes) {
        if (shape.batch > least && shape.bounds.min.x < bounds.Max().x && bounds.min.x < shape.bounds.Max().x &&
            shape.bounds.min.y < bounds.Max().y && bounds.min.y < shape.bounds.Max().y)
            least = shape.batch;
    }
    for (int batch = least; batch < limit; ++batch) {
        if (Takes(batches[batch], shape))
            return batch;
    }
    return limit;
}

void Batcher::Flush()
{
    if (batches.empty())
        return;
    Upload();
    glEnable(GL_SCISSOR_TEST);
    for (const Batch& batch : batches)
        Draw(batch);
    glDisable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    Reset();
}

void Batcher::Clear(const Color* color)
{
    Flush();
    if (color != nullptr)
        glClearColor(color->r * color->a, color->g * color->a, color->b * color->a, color->a);
    glClear(GL_STENCIL_BUFFER_BIT | (color != nullptr ? GL_COLOR_BUFFER_BIT : 0));
}

void Batcher::Upload()
{
    std::size_t start = 0;
    for (Batch& batch : batches) {
        batch.end = start;
        start += batch.vertexCount;
    }
    verticesByBatch.resize(vertices.size());
    const GpuVertex* next = vertices.data();
    for (const Shape& shape : shapes) {
        GpuVertex* const placed = verticesByBatch.data() + batches[shape.batch].end;
        std::copy_n(next, shape.vertexCount, placed);
        for (std::size_t i = 0; i < shape.vertexCount; ++i)
            placed[i].slot = shape.isSecond ? 1.0f : 0.0f;
        batches[shape.batch].end += shape.vertexCount;
        next += shape.vertexCount;
    }
    // The buffer keeps its storage from one flush to the next and only grows: making it anew for each flush costs the
    // driver a fresh block of memory every time.
    Write(verticesByBatch);
}

void Batcher::Write(const std::vector<GpuVertex>& written)
{
    const std::size_t bytes = written.size() * sizeof(GpuVertex);
    if (bytes > bufferBytes) {
        bufferBytes = std::max(bytes, 2 * bufferBytes);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(bufferBytes), nullptr, GL_DYNAMIC_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), written.data());
}

void Batcher::Use(Shader shader, const Shaders::Settings& settings, const Texture& texture, const Texture* second,
                  Stencil stencil) const
{
    shaders.Use(shader, settings, second != nullptr);
    if (second != nullptr) {
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, second->Id());
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    UseStencil(stencil);
}

void Batcher::Draw(const Batch& batch)
{
    const DrawState& state = batch.state;
    Use(batch.hasEffects ? Shader::Effects : state.shader, state.settings, *state.texture, batch.second, state.stencil);
    UseClip(batch.isClipFree ? Rect{{}, target} : state.clip);
    if (state.blended)
        glEnable(GL_BLEND);
    else
        glDisable(GL_BLEND);
    glDrawArrays(GL_TRIANGLES, batch.end - batch.vertexCount, batch.vertexCount);
    ++drawCallCount;
}

// A software driver builds the code of a draw call anew for each new combination of program, textures (by whether their
// sides are powers of two), blending and stencil, as it is first drawn: 5 to 30 ms on this thread, in the frame that
// first shows it, such as a page's first opening. Drawn once each with nothing to fill, those that a page's first
// opening was seen to need are built before the first picture, which waits for its screen's sheets anyway. Each takes
// the driver one to two megabytes: the plain program's and the texts', most of which the first picture draws itself,
// are left to the picture that first draws them.
void Batcher::BuildProgramsAhead()
{
    if (std::exchange(hasBuiltAhead, true))
        return;
    const Texture even(2, 2);
    const Texture odd(3, 3);
    const std::array<const Texture*, 2> sides{&even, &odd};
    // One triangle with all its corners in one place.
    const std::vector<GpuVertex> nothing(3);
    Write(nothing);
    const auto build = [&](Shader shader, const Texture& texture, const Texture* second, Stencil stencil) {
        Use(shader, {}, texture, second, stencil);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(nothing.size()));
    };
    for (const Texture* texture : sides)
        build(Shader::Effects, *texture, nullptr, Stencil::Ignore);
    build(Shader::Effects, even, &odd, Stencil::Ignore);
    // The masks of scrolled lists.
    build(Shader::Mask, odd, nullptr, Stencil::Write);
    UseStencil(Stencil::Ignore);
    glEnable(GL_BLEND);
}

void Batcher::Reset()
{
    batches.clear();
    shapes.clear();
    vertices.clear();
    std::memset(lastBatchIn, 0, sizeof lastBatchIn);
}
