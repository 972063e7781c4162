#include "engine/render/gl/TexturePages.h"

#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"

#include <algorithm>

namespace {

struct PageSize {
    int width;
    int height;

    int Pixels() const { return width * height; }
};

constexpr int kPageSize = 4096;
constexpr int kPagePixels = kPageSize * kPageSize;
// The shared page takes the first of these sizes that holds what the last picture needed. A town needs the smallest and
// a large fight of many kinds the largest.
constexpr PageSize kSharedPageSizes[] = {
    {kPageSize / 2, kPageSize / 2}, {kPageSize, kPageSize / 2}, {kPageSize, kPageSize}};
constexpr PageSize kLargestSharedPage = kSharedPageSizes[std::size(kSharedPageSizes) - 1];
// What the shared page cannot hold goes on smaller ones for a picture, and is loaded onto one before the next.
constexpr PageSize kSparePageSize = kSharedPageSizes[0];
// A larger sheet gets a texture of its own, which can be dropped by itself.
constexpr int kLargestSharedPixels = kPagePixels / 16;
// Above 64 MB, pages that have long been out of sight are dropped. Above 128 MB, so are those that merely come and go,
// such as effects, although loading them again makes the game stutter.
constexpr int kComfortablePixels = kPagePixels;
constexpr int kMostPixels = kPagePixels * 2;
constexpr int kLongAbsencePictures = 600;
// What was drawn this recently stays on the shared page when that shrinks.
constexpr int kRecentPictures = 150;

// Sheets of this area together find room on a page, in whatever order they come.
int SureFitPixels(PageSize size)
{
    return size.Pixels() / 8 * 5;
}

PageSize SharedPageSizeFor(int neededPixels)
{
    const auto fits =
        std::ranges::find_if(kSharedPageSizes, [&](PageSize size) { return SureFitPixels(size) >= neededPixels; });
    return fits != std::end(kSharedPageSizes) ? *fits : kLargestSharedPage;
}

} // namespace

TexturePages::TexturePages()
{
    const Pixel pixel{255, 255, 255, 255};
    white.Write(0, 0, 1, 1, &pixel);
}

// The last picture may have spilled onto several shared pages, as armies come and go. Then what it needs is loaded
// afresh onto one page of a fitting size: copying it over would hold the old pages and the new at once, at the busiest
// moment. When what was drawn of late would fit on a smaller page, it is copied onto one.
void TexturePages::BeginPicture()
{
    const SharedUse use = LastSharedUse();
    if (use.pageCount > 1 && use.neededPixels <= SureFitPixels(kLargestSharedPage)) {
        firstSharedPixels = use.neededPixels;
        for (std::size_t i = pages.size(); i-- > 0;) {
            if (pages[i]->isShared)
                Drop(*pages[i]);
        }
    } else if (use.pageCount == 1 && SharedPageSizeFor(use.recentPixels).Pixels() < use.pagePixels) {
        firstSharedPixels = use.recentPixels;
        GatherShared(use.recentPixels);
    }
    ++picture;
}

TexturePages::SharedUse TexturePages::LastSharedUse() const
{
    SharedUse use;
    for (const Place& place : places) {
        if (place.page != nullptr && place.page->isShared && IsRecent(place))
            use.recentPixels += place.width * place.height;
        if (place.page != nullptr && place.page->isShared && place.lastPicture == picture)
            use.neededPixels += place.width * place.height;
    }
    for (const auto& page : pages) {
        if (page->isShared && page->lastPicture == picture) {
            ++use.pageCount;
            use.pagePixels += page->texture->width * page->texture->height;
        }
    }
    return use;
}

bool TexturePages::IsRecent(const Place& place) const
{
    return picture - place.lastPicture < kRecentPictures;
}

// The tallest first, which packs them closest. What was not drawn of late is left to be loaded again.
void TexturePages::GatherShared(int neededPixels)
{
    const PageSize size = SharedPageSizeFor(neededPixels);
    Page& page = AddPage(size.width, size.height, false);
    std::vector<const Page*> emptied;
    for (const auto& other : pages) {
        if (other->isShared)
            emptied.push_back(other.get());
    }
    page.isShared = true;
    page.lastPicture = picture;

    std::vector<Place*> gathered;
    for (Place& place : places) {
        if (place.page != nullptr && place.page->isShared && place.page != &page && IsRecent(place))
            gathered.push_back(&place);
    }
    std::ranges::stable_sort(gathered, std::ranges::greater(), &Place::height);
    for (Place* place : gathered) {
        if (const auto corner = page.texture->Add(*place->page->texture, place->corner, place->width, place->height))
            *place = {&page, *corner, place->width, place->height, place->lastPicture};
    }
    for (const Page* old : emptied)
        Drop(*old);
}

void TexturePages::DropAll()
{
    places.clear();
    pages.clear();
    firstSharedPixels = 0;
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
    const auto addTo = [&](Page& page) { return page.texture->Add(sheet.width, sheet.height, sheet.pixels.data()); };
    const bool isShared = !record.repeat && std::max(sheet.width, sheet.height) <= kSparePageSize.width &&
                          sheet.width * sheet.height <= kLargestSharedPixels;
    if (isShared) {
        for (const auto& page : pages) {
            if (const auto corner = page->isShared ? addTo(*page) : std::nullopt)
                return {page.get(), *corner, sheet.width, sheet.height};
        }
    }
    Page& page = isShared ? AddSharedPage() : AddPage(sheet.width, sheet.height, record.repeat);
    return {&page, addTo(page).value(), sheet.width, sheet.height};
}

TexturePages::Page& TexturePages::AddSharedPage()
{
    const bool isFirst = std::ranges::none_of(pages, &Page::isShared);
    const PageSize size = isFirst ? SharedPageSizeFor(firstSharedPixels) : kSparePageSize;
    Page& page = AddPage(size.width, size.height, false);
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
