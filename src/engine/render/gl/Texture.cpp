/*
 * Owns one OpenGL texture from construction to destruction, and fills it whole, in part, or from
 * another texture. The constructor, Write and Copy leave it bound to the active unit, so a caller
 * that needs another texture there must bind that again. All textures add to one count of pixels
 * written.
 */
#include "engine/render/gl/Texture.h"

#include <GLES2/gl2.h>
#include <initializer_list>

namespace {

long long pixelsWritten = 0;

} // namespace

Texture::Texture(int width, int height, Format kind, bool repeats, const void* pixels)
    : width(width), height(height), format(kind == Format::Rgba ? GL_RGBA : GL_LUMINANCE_ALPHA)
{
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE);
    // Rows come tightly packed: at OpenGL's default alignment of 4, a row of 5 two-byte texels
    // would be read as 12 bytes, not 10.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    if (pixels != nullptr)
        pixelsWritten += static_cast<long long>(width) * height;
}

Texture::~Texture()
{
    glDeleteTextures(1, &id);
}

void Texture::Write(int x, int y, int columns, int rows, const void* pixels)
{
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, columns, rows, format, GL_UNSIGNED_BYTE, pixels);
    pixelsWritten += static_cast<long long>(columns) * rows;
}

void Texture::Copy(const Texture& source, int sourceX, int sourceY, int x, int y, int columns, int rows)
{
    // The source is read through a framebuffer made for the purpose, so the one being drawn into
    // is remembered and bound again afterwards.
    GLint target = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &target);
    GLuint reader = 0;
    glGenFramebuffers(1, &reader);
    glBindFramebuffer(GL_FRAMEBUFFER, reader);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, source.id, 0);
    glBindTexture(GL_TEXTURE_2D, id);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, x, y, sourceX, sourceY, columns, rows);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(target));
    glDeleteFramebuffers(1, &reader);
    pixelsWritten += static_cast<long long>(columns) * rows;
}

long long Texture::PixelsWritten()
{
    return pixelsWritten;
}

Rect Texture::UvOf(int x, int y, int columns, int rows) const
{
    const Vec2 texel{1.0f / width, 1.0f / height};
    // Starts at the last row and runs back, for boxes whose y goes up: 20 rows from y 0 in a
    // texture 100 high give 0.2 and a height of -0.2.
    return {{x * texel.x, (y + rows) * texel.y}, {columns * texel.x, -rows * texel.y}};
}
