#include "engine/render/Picture.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"

#include <SDL_image.h>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <png.h>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

std::optional<Picture> PixelsOf(Surface surface)
{
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!surface)
        return std::nullopt;

    Picture picture(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.Pitch());
    return picture;
}

} // namespace

Picture::Picture(int width, int height, Pixel fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
{
}

// Straight into the picture: sheets are decoded while the game waits for them, and a surface in between would cost
// 40% more.
Picture Picture::LoadPng(const std::string& dataFile)
{
    return ReadPng(Resources::Folder() + "/" + dataFile);
}

Picture Picture::ReadPng(const std::string& path)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (png_image_begin_read_from_file(&image, path.c_str()) != 0) {
        image.format = PNG_FORMAT_RGBA;
        Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
        if (png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr) != 0)
            return picture;
    }
    png_image_free(&image);
    throw Error(path + ": the picture cannot be read (" + image.message + ")");
}

std::optional<Picture> Picture::Decode(std::string_view bytes)
{
    const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> file(
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_RWclose);
    if (!file || !(IMG_isPNG(file.get()) || IMG_isJPG(file.get())))
        return std::nullopt;
    return PixelsOf({IMG_Load_RW(file.get(), 0), SDL_FreeSurface});
}

void Picture::SavePng(const std::string& path) const
{
    std::error_code reportedBySaving;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), reportedBySaving);
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                             Pitch(), SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), path.c_str()) != 0)
        throw Error(path + ": the picture cannot be written (" + SDL_GetError() + ")");
}

void Picture::Premultiply()
{
    for (Pixel& pixel : pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = *channel * pixel.a / 255;
    }
}

void Picture::Unpremultiply()
{
    for (Pixel& pixel : pixels) {
        for (std::uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b})
            *channel = pixel.a == 0 ? 0 : std::min(*channel * 255 / pixel.a, 255);
    }
}
