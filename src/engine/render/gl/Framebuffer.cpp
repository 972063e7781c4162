/*
 * Ties a texture and a stencil buffer of the same size into a render target, which stays bound
 * once constructed. The texture is only borrowed, so it must outlive this object, while the
 * stencil is deleted with it.
 */
#include "engine/render/gl/Framebuffer.h"

#include "engine/render/Picture.h"
#include "engine/render/gl/Texture.h"

#include <GLES2/gl2.h>
#include <algorithm>

Framebuffer::Framebuffer(const Texture& texture) : texture(texture)
{
    glGenRenderbuffers(1, &stencil);
    glBindRenderbuffer(GL_RENDERBUFFER, stencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_STENCIL_INDEX8, texture.width, texture.height);

    glGenFramebuffers(1, &id);
    glBindFramebuffer(GL_FRAMEBUFFER, id);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_STENCIL_ATTACHMENT, GL_RENDERBUFFER, stencil);
}

Framebuffer::~Framebuffer()
{
    glDeleteFramebuffers(1, &id);
    glDeleteRenderbuffers(1, &stencil);
}

void Framebuffer::Bind() const
{
    glBindFramebuffer(GL_FRAMEBUFFER, id);
}

void Framebuffer::BindWindow()
{
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

void Framebuffer::Wait() const
{
    glFinish();
}

// Reads whichever framebuffer is bound, so this one must be bound first.
Picture Framebuffer::Read() const
{
    Picture picture(texture.width, texture.height);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // OpenGL hands over the bottom row first, so rows trade places from the outside in; of five,
    // the middle one stays.
    for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(&picture.At(0, top), &picture.At(0, top) + picture.width, &picture.At(0, bottom));
    return picture;
}
