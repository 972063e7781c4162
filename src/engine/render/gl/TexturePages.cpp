#include "engine/render/gl/TexturePages.h"

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"

#include <algorithm>

namespace {

constexpr int kPageSize = 4096;
constexpr int kPagePixels = kPageSize * kPageSize;
// What the first shared page cannot hold is seldom much, and goes on smaller ones.
constexpr int kSparePageSize = kPageSize / 2;
// A larger sheet gets a texture of its own, which can be dropped by itself.
constexpr int kLargestSharedPixels = kPagePixels / 16;
// Sheets of this area together find room on one page, in whatever order they come.
constexpr int kSureFitPixels = kPagePixels / 8 * 5;
// Above 128 MB, pages that have long been out of sight are dropped. Above 144 MB, so are those that merely come and go,
// such as effects, although loading them again makes the game stutter.
constexpr int kComfortablePixels = 2 * kPagePixels;
constexpr int kMostPixels = kPagePixels / 4 * 9;
constexpr int kLongAbsencePictures = 600;

} // namespace

TexturePages::TexturePages()
{
    const Pixel pixel{255, 255, 255, 255};
    white.Write(0, 0, 1, 1, &pixel);
}

void TexturePages::BeginPicture()
{
    if (IsScattered()) {
        for (std::size_t i = pages.size(); i-- > 0;) {
            if (pages[i]->isShared)
                Drop(*pages[i]);
        }
    }
    ++picture;
}

// Whether the last picture drew on several shared pages though one could hold all that it needed. That comes about as
// armies come and go, and is mended by loading afresh what is still wanted.
bool TexturePages::IsScattered() const
{
    int wantedPixels = 0;
    for (const Place& place : places) {
        if (place.page != nullptr && place.page->isShared && place.lastPicture == picture)
            wantedPixels += place.pixelCount;
    }
    const auto isInUse = [&](const auto& page) { return page->isShared && page->lastPicture == picture; };
    return wantedPixels <= kSureFitPixels && std::ranges::count_if(pages, isInUse) > 1;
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
    place.lastPicture = place.page->lastPicture = picture;

    const Texture& texture = *place.page->texture;
    return {&texture, texture.UvOf(place.corner.x + record.pixelX, place.corner.y + record.pixelY, record.pixelWidth,
                                   record.pixelHeight)};
}

TexturePages::Place TexturePages::Load(const SpriteRecord& record)
{
    const Picture sheet = Picture::LoadPng(record.atlas);
    const int pixelCount = sheet.width * sheet.height;
    const auto addTo = [&](Page& page) { return page.texture->Add(sheet.width, sheet.height, sheet.pixels.data()); };
    const bool isShared =
        !record.repeat && std::max(sheet.width, sheet.height) <= kSparePageSize && pixelCount <= kLargestSharedPixels;
    if (isShared) {
        for (const auto& page : pages) {
            if (const auto corner = addTo(*page))
                return {page.get(), *corner, pixelCount};
        }
    }
    Page& page = isShared ? AddSharedPage() : AddPage(sheet.width, sheet.height, record.repeat);
    return {&page, addTo(page).value(), pixelCount};
}

TexturePages::Page& TexturePages::AddSharedPage()
{
    const int size = std::ranges::any_of(pages, &Page::isShared) ? kSparePageSize : kPageSize;
    Page& page = AddPage(size, size, false);
    page.isShared = true;
    return page;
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

    while (pixelCount > kComfortablePixels && !pages.empty()) {
        const auto stalest = std::ranges::min_element(pages, {}, &Page::lastPicture);
        const int absence = picture - (*stalest)->lastPicture;
        if (absence <= (pixelCount > kMostPixels ? 1 : kLongAbsencePictures))
            return;
        pixelCount -= pixelsOf(*stalest);
        Drop(**stalest);
    }
}

void TexturePages::Drop(const Page& page)
{
    std::ranges::replace(places, &page, Place{}, &Place::page);
    pages.erase(std::ranges::find(pages, &page, &std::unique_ptr<Page>::get));
}
