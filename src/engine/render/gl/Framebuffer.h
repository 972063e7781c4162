#pragma once

struct Picture;
class Texture;

// Sends all drawing into a texture, with a stencil, for as long as it lives.
class Framebuffer {
public:
    explicit Framebuffer(const Texture& texture);
    ~Framebuffer();
    Framebuffer(const Framebuffer&) = delete;
    Framebuffer& operator=(const Framebuffer&) = delete;

    // Sends drawing into it again, after another target took it.
    void Bind() const;
    // Sends drawing to the window again.
    static void BindWindow();
    // Until all that was sent has been drawn.
    void Wait() const;
    Picture Read() const;

private:
    const Texture& texture;
    unsigned id = 0;
    unsigned stencil = 0;
};
