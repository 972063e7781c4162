#include "engine/render/gl/TexturePages.h"

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"

#include <algorithm>

namespace {

constexpr int kPageWidth = 4096;
constexpr int kPageHeight = 2048;
constexpr int kPagePixels = kPageWidth * kPageHeight;
// A larger sheet gets a texture of its own, which can be dropped by itself.
constexpr int kLargestSharedPixels = kPagePixels / 8;
// 128 MB. It is exceeded only while one picture needs more.
constexpr int kBudgetPixels = 4 * kPagePixels;

} // namespace

TexturePages::TexturePages()
{
    const Pixel pixel{255, 255, 255, 255};
    white.Write(0, 0, 1, 1, &pixel);
}

TextureRegion TexturePages::Locate(const Sprite& sprite)
{
    const SpriteSource* source = sprite.Source();
    if (source == nullptr)
        return {&white};
    if (source->picture)
        return {source->picture.get()};

    if (source->sheet >= std::ssize(places))
        places.resize(source->sheet + 1);
    const SpriteRecord& record = source->record;
    Place& place = places[source->sheet];
    if (place.page == nullptr)
        place = Load(record);
    place.page->lastPicture = picture;

    const Texture& texture = *place.page->texture;
    return {&texture, texture.UvOf(place.corner.x + record.pixelX, place.corner.y + record.pixelY, record.pixelWidth,
                                   record.pixelHeight)};
}

TexturePages::Place TexturePages::Load(const SpriteRecord& record)
{
    const Picture sheet = Picture::LoadPng(record.atlas);
    const auto addTo = [&](Page& page) { return page.texture->Add(sheet.width, sheet.height, sheet.pixels.data()); };
    const bool isShared = !record.repeat && sheet.width <= kPageWidth && sheet.height <= kPageHeight &&
                          sheet.width * sheet.height <= kLargestSharedPixels;
    if (isShared) {
        for (const auto& page : pages) {
            if (const auto corner = addTo(*page))
                return {page.get(), *corner};
        }
    }
    Page& page = isShared ? AddPage(kPageWidth, kPageHeight, false) : AddPage(sheet.width, sheet.height, record.repeat);
    return {&page, addTo(page).value()};
}

TexturePages::Page& TexturePages::AddPage(int width, int height, bool repeats)
{
    MakeRoom(width * height);
    auto texture = std::make_unique<PackedTexture>(width, height, Texture::Format::Rgba, repeats);
    return *pages.emplace_back(std::make_unique<Page>(Page{std::move(texture)}));
}

// What the previous picture showed is kept too, since this one has probably not come to it yet.
void TexturePages::MakeRoom(int pixelCount)
{
    const auto pixelsOf = [](const auto& page) { return page->texture->width * page->texture->height; };
    for (const auto& page : pages)
        pixelCount += pixelsOf(page);

    while (pixelCount > kBudgetPixels && !pages.empty()) {
        const auto stalest = std::ranges::min_element(pages, {}, &Page::lastPicture);
        if ((*stalest)->lastPicture >= picture - 1)
            return;
        pixelCount -= pixelsOf(*stalest);
        std::ranges::replace(places, stalest->get(), Place{}, &Place::page);
        pages.erase(stalest);
    }
}
