#include "engine/render/gl/TexturePages.h"

#include "engine/core/Clock.h"
#include "engine/render/Picture.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int kPageSize = 4096;
constexpr int kPagePixels = kPageSize * kPageSize;
// The shared page takes the first of these sizes that holds what was drawn of late. A town needs the smallest and a
// large fight of many kinds the largest.
constexpr TexturePages::PageSize kSharedPageSizes[] = {
    {kPageSize / 2, kPageSize / 2}, {kPageSize, kPageSize / 2}, {kPageSize, kPageSize}};
// Sheets first go on pages of the smallest size, and what a picture needed is laid out on one before the next.
constexpr TexturePages::PageSize kSparePageSize = kSharedPageSizes[0];
// A larger sheet gets a texture of its own, which can be dropped by itself.
constexpr int kLargestSharedPixels = kPagePixels / 16;
// Above 64 MB, pages that have long been out of sight are dropped. Above 128 MB, so are those that merely come and go,
// such as effects, although loading them again makes the game stutter.
constexpr int kComfortablePixels = kPagePixels;
constexpr int kMostPixels = kPagePixels * 2;
constexpr int kLongAbsencePictures = 600;
// What was drawn this recently is kept on the shared page when that is laid out again.
constexpr int kRecentPictures = 150;
// Decoded pixels kept for sheets that are loaded again soon, such as those of a page that is opened again, in what the
// textures leave of their budget. A sheet of more than a quarter of this is not kept.
constexpr std::size_t kKeptSheetBytes = 24u << 20;
// A sheet loaded ahead onto a texture of its own counts as on show for so many pictures, in which the clouds close and
// the screen that it is for is built and drawn.
constexpr int kDecodedAheadPictures = 90;
// Of the small sheets sent ahead, at most so many pixels are held decoded at once, until they are written; the others
// are sent as those before them are written.
constexpr int kMostDecodedAheadPixels = 4 << 20;
// What a picture writes of the sheets sent ahead, in about 7 ms, before anything is drawn: the pictures that the wait
// for them holds stay short, and the first picture of their screen writes none of them.
constexpr int kWrittenAheadPixels = 2 << 20;
// What one picture decodes on its own thread, in about 5 ms, before it sends the rest to be decoded side by side; and
// the most that it sends, all of which is held at once until it is loaded. What is left is decoded as it is loaded.
constexpr int kDecodedAlonePixels = 1 << 20;
constexpr int kMostDeferredPixels = 6 << 20;
// Laying out again loads anew all that is drawn, a stutter. It waits until this part of what a picture draws lies off
// its fullest page: until then a few sheets, such as the effects that a fight brings in, stay on a small page.
constexpr int kDrawnPerSpilledPixel = 8;
// When the budget leaves no room to copy the sheets onto the new page, it waits until half of what is drawn lies off.
constexpr int kDrawnPerSpilledPixelToLoadAgain = 2;

// The two rules above, when `spilled` of the `drawn` pixels of shared sheets lie off the fullest page.
bool IsWorthLayingOut(int spilled, int drawn)
{
    return spilled * kDrawnPerSpilledPixel >= drawn;
}
bool MayLoadAgain(int spilled, int drawn)
{
    return spilled * kDrawnPerSpilledPixelToLoadAgain >= drawn;
}
// The texture of a page that is dropped as the shared pages are laid out again is kept as long as a page out of sight,
// or until a page of another size is made, for a new page of its size: the driver clears a new texture's memory, which
// costs it about as much as writing the texture whole, and several times that where the system gives no large pages.
// It is freed just before a page of another size is made, so that it is never held beside a new one.
constexpr int kSparePictures = kLongAbsencePictures;

// Of the sprite's sheet, as the bake wrote it beside the sprite; nothing when the index does not say.
std::optional<TexturePages::PageSize> SheetSizeOf(const SpriteRecord& record)
{
    if (record.atlasWidth <= 0 || record.atlasHeight <= 0)
        return std::nullopt;
    return TexturePages::PageSize{record.atlasWidth, record.atlasHeight};
}

} // namespace

TexturePages::TexturePages() : sheets(kKeptSheetBytes)
{
    const Pixel pixel{255, 255, 255, 255};
    white.Write(0, 0, 1, 1, &pixel);
}

// The last picture may have spilled onto several shared pages, as armies come and go. Then what was drawn of late, or
// else what the last picture drew, is laid out afresh on one page of a fitting size: copied over when the old pages
// and the new fit within the budget together, once those out of sight have made room, else loaded again as it is
// drawn. What the last picture drew is not laid out alone while the sheets that this left out before are still being
// drawn: looks shown in turn would be loaded again at every picture. When what was drawn of late would fit on a smaller
// page than it has, it is copied onto one. What is more than the largest page holds stays spread.
void TexturePages::BeginPicture()
{
    const SharedUse use = LastSharedUse();
    const bool mayLoadAgain = MayLoadAgain(use.spilledPixels, use.drawnPixels);
    const auto layOut = [&](int pictures) {
        const std::vector<std::size_t> sheets = SharedSheetsDrawnWithin(pictures);
        const std::optional<PageSize> size = SharedPageSizeFor(sheets);
        if (size)
            LayOutShared(sheets, *size, mayLoadAgain);
        return size.has_value();
    };
    if (use.pageCount > 1) {
        const bool isWorthIt = IsWorthLayingOut(use.spilledPixels, use.drawnPixels);
        if (isWorthIt && !layOut(kRecentPictures) && picture >= layOutAloneFrom)
            layOut(1);
    } else if (use.pagePixels > kSparePageSize.Pixels() && use.recentPixels * 2 <= use.pagePixels) {
        const std::vector<std::size_t> recent = SharedSheetsDrawnWithin(kRecentPictures);
        const std::optional<PageSize> size = SharedPageSizeFor(recent);
        if (size && size->Pixels() < use.pagePixels)
            GatherShared(recent, *size);
    }
    std::erase_if(spares, [&](const Spare& spare) { return picture - spare.droppedAt >= kSparePictures; });
    const bool hasSoughtRooms = MakeRoomAhead();
    KeepSheetsInWhatPagesLeave();
    ++picture;
    ++painting;
    pictureFrame = Time::FrameCount();
    LoadOneAhead(hasSoughtRooms);
}

// The small sheets sent ahead for a screen get their rooms at once, from the sizes that the index gives, as those that
// a picture sends off do: beside the sheets already shared when there is room, else on one page of a fitting size for
// them and for what was drawn of late. Before the picture begins, so that what the last one drew counts as on show.
// When only a few find no room beside what is shown, they go on a small page of their own, as they would when drawn;
// a sheet that still finds none is decoded as it is drawn. Gives whether it sought any, which may have made a page.
// Rooms wait, for as long as a sheet loaded ahead counts as on show, while the pages in sight leave no room for a page
// of the largest size within the budget.
bool TexturePages::MakeRoomAhead()
{
    // Pages seen in the last two pictures are kept when room is made. While a screen that is being left still shows,
    // a page for the next one beside its own would raise the most memory that the game takes.
    const bool leavesRoom = PixelsInSight() + kPagePixels <= kMostPixels;
    std::vector<NewSheet> fresh;
    for (DecodedAhead& ahead : decodedAhead) {
        if (ahead.isRoomSought || (!leavesRoom && picture - ahead.askedAt < kDecodedAheadPictures))
            continue;
        ahead.isRoomSought = true;
        // One only decoded has its place looked at too, once it is taken.
        if (ahead.sheet >= places.size())
            places.resize(ahead.sheet + 1);
        if (!ahead.isWritten)
            continue;
        if (places[ahead.sheet].page == nullptr)
            fresh.push_back({ahead.sheet, ahead.width, ahead.height});
    }
    if (fresh.empty())
        return false;
    const auto makeRoom = [&] {
        deferredShared = fresh;
        MakeRoomForDeferred();
        std::erase_if(fresh, [&](const NewSheet& sheet) { return places[sheet.sheet].page != nullptr; });
    };
    makeRoom();
    if (!fresh.empty() && ForgetEarlierScreens())
        makeRoom();
    std::vector<PackedTexture::Size> sizes;
    for (const NewSheet& sheet : fresh)
        sizes.push_back({sheet.width, sheet.height});
    if (!fresh.empty() && PackedTexture::AllFit(kSparePageSize.width, kSparePageSize.height, sizes)) {
        AddSharedPage().lastPicture = picture;
        ReserveOnSharedPages(fresh);
    }
    return true;
}

// A sheet that failed to decode, or lost its room before it was written, is left for the picture that draws it.
void TexturePages::LoadOneAhead(bool hasSoughtRooms)
{
    // Those whose rooms wait are left as they are.
    const auto hasRoom = [&](const DecodedAhead& ahead) {
        return ahead.isRoomSought && ahead.isWritten && places[ahead.sheet].page != nullptr;
    };
    std::erase_if(decodedAhead, [&](const DecodedAhead& ahead) {
        if (!ahead.isRoomSought)
            return false;
        const Place& place = places[ahead.sheet];
        if (!ahead.isWritten) {
            const bool isDone = (place.page != nullptr && place.isLoaded) ||
                                (!sheets.IsUnderWay(ahead.file) &&
                                 (picture - ahead.askedAt >= kDecodedAheadPictures || !sheets.IsKept(ahead.file)));
            if (isDone)
                sheets.Release(ahead.file);
            return isDone;
        }
        // Loaded, as it was drawn, it is among the latest decoded sheets and held no longer for its screen.
        const bool isDone = place.page == nullptr || place.isLoaded ||
                            (ahead.isSent && !sheets.IsUnderWay(ahead.file) && !sheets.IsKept(ahead.file));
        if (isDone)
            sheets.Release(ahead.file);
        return isDone;
    });
    for (DecodedAhead& ahead : decodedAhead) {
        if (hasRoom(ahead) && ahead.shownAt < 0)
            ShowAhead(ahead);
    }
    // Laid out again where they could not be copied over, their rooms are empty: they are written again.
    std::erase_if(shownAhead, [&](DecodedAhead& shown) {
        const Place& place = places[shown.sheet];
        const bool isEmptied = place.page != nullptr && !place.isLoaded && place.lastPicture == shown.shownAt;
        if (isEmptied) {
            shown.isSent = false;
            decodedAhead.push_back(shown);
        }
        return isEmptied;
    });
    std::erase_if(shownAhead, [&](const DecodedAhead& shown) {
        const Place& place = places[shown.sheet];
        return place.page == nullptr || place.lastPicture != shown.shownAt ||
               picture - shown.shownAt >= kRecentPictures;
    });
    // The pages that hold them count as seen in the picture before until they are drawn, so that making room does not
    // take them as the stalest, while they do not count as drawn on.
    for (const DecodedAhead& ahead : decodedAhead) {
        if (hasRoom(ahead))
            places[ahead.sheet].page->lastPicture = std::max(places[ahead.sheet].page->lastPicture, picture - 1);
    }
    for (const DecodedAhead& shown : shownAhead)
        places[shown.sheet].page->lastPicture = std::max(places[shown.sheet].page->lastPicture, picture - 1);

    // Until it is drawn, one loaded ahead is kept as if on show, so that making room, as a closed screen's pages are
    // dropped before its own is drawn, does not take it as the stalest.
    std::erase_if(awaited, [&](const AwaitedSheet& ahead) {
        Place& place = places[ahead.sheet];
        const bool isWaiting = place.page != nullptr && place.lastPicture == ahead.loadedAt &&
                               picture - ahead.loadedAt < kDecodedAheadPictures;
        if (isWaiting)
            place.page->lastPicture = picture;
        return !isWaiting;
    });
    std::erase_if(loadedAhead, [&](const Ahead& ahead) {
        const bool isPlaced = ahead.sheet < places.size() && places[ahead.sheet].page != nullptr;
        return isPlaced || (!sheets.IsUnderWay(ahead.record.atlas) && !sheets.IsKept(ahead.record.atlas));
    });
    // A picture that has sought rooms for them may have made a page, and has spent its time.
    if (!hasSoughtRooms) {
        int written = 0;
        const auto ready =
            std::ranges::find_if(loadedAhead, [&](const Ahead& ahead) { return sheets.IsKept(ahead.record.atlas); });
        if (ready != loadedAhead.end()) {
            const Ahead loading = *ready;
            loadedAhead.erase(ready);
            if (loading.sheet >= places.size())
                places.resize(loading.sheet + 1);
            Place& place = places[loading.sheet];
            place = Load(loading.record);
            place.lastPicture = place.page->lastPicture = picture;
            awaited.push_back({loading.sheet, picture});
            written = place.width * place.height;
        }
        WriteAhead(written);
    }
    SendAhead();
}

// The screen asked for last is the one that the player goes to: when its sheets find no room, what was sent ahead for
// an earlier one and has not been drawn since makes room for them. Those not written yet are left to be decoded as
// they are drawn, and those written no longer count as drawn, so that laying out the shared pages leaves them behind.
// Gives whether there were any.
bool TexturePages::ForgetEarlierScreens()
{
    bool isAny = false;
    const auto hide = [&](std::size_t sheet, int shownAt, int drawnBefore) {
        Place& place = places[sheet];
        if (place.page != nullptr && place.lastPicture == shownAt) {
            place.lastPicture = drawnBefore;
            isAny = true;
        }
    };
    std::erase_if(decodedAhead, [&](const DecodedAhead& ahead) {
        if (ahead.askedAt == askedAt)
            return false;
        if (ahead.shownAt >= 0)
            hide(ahead.sheet, ahead.shownAt, ahead.drawnBefore);
        sheets.Release(ahead.file);
        return true;
    });
    std::erase_if(shownAhead, [&](const DecodedAhead& shown) {
        if (shown.askedAt == askedAt)
            return false;
        hide(shown.sheet, shown.shownAt, shown.drawnBefore);
        return true;
    });
    return isAny;
}

// Its room counts as drawn from now on, so that laying out the shared pages does not leave it behind.
void TexturePages::ShowAhead(DecodedAhead& ahead)
{
    Place& place = places[ahead.sheet];
    ahead.drawnBefore = place.lastPicture;
    ahead.shownAt = place.lastPicture = picture;
}

// Those decoded, in the order asked, until the picture has written its share; at least one, however large.
void TexturePages::WriteAhead(int written)
{
    std::erase_if(decodedAhead, [&](const DecodedAhead& ahead) {
        if (!ahead.isRoomSought || !ahead.isWritten)
            return false;
        Place& place = places[ahead.sheet];
        // Loading a sheet of its own may have made room by dropping the page.
        if (place.page == nullptr) {
            sheets.Release(ahead.file);
            return true;
        }
        if (written >= kWrittenAheadPixels || !sheets.IsKept(ahead.file))
            return false;
        const std::shared_ptr<const Picture> sheet = sheets.Get(ahead.file);
        // One of another size than its room is loaded where there is room for it as it is drawn.
        if (sheet->width == place.width && sheet->height == place.height) {
            WriteSheet(place, *sheet);
            written += place.width * place.height;
            shownAhead.push_back(ahead);
        }
        return true;
    });
}

// Those decoded or on their way stay within what may be held at once. One that was kept among the latest decoded
// sheets when it was asked for, and has been dropped since, is sent too.
void TexturePages::SendAhead()
{
    int held = 0;
    for (const DecodedAhead& ahead : decodedAhead) {
        if (ahead.isSent)
            held += ahead.Pixels();
    }
    for (DecodedAhead& ahead : decodedAhead) {
        if (ahead.isSent || sheets.IsKept(ahead.file))
            continue;
        if (held + ahead.Pixels() > kMostDecodedAheadPixels)
            continue;
        held += ahead.Pixels();
        ahead.isSent = true;
        sheets.Request(ahead.file);
    }
}

TexturePages::SharedUse TexturePages::LastSharedUse() const
{
    SharedUse use;
    for (const Place& place : places) {
        if (place.page != nullptr && place.page->isShared && IsRecent(place))
            use.recentPixels += place.width * place.height;
    }
    int mostOnAPage = 0;
    for (const auto& page : pages) {
        if (!page->isShared || page->lastPicture != picture)
            continue;
        ++use.pageCount;
        use.pagePixels += page->texture->width * page->texture->height;
        int drawn = 0;
        for (const Place& place : places) {
            if (place.page == page.get() && place.lastPicture == picture)
                drawn += place.width * place.height;
        }
        use.drawnPixels += drawn;
        mostOnAPage = std::max(mostOnAPage, drawn);
    }
    use.spilledPixels = use.drawnPixels - mostOnAPage;
    return use;
}

bool TexturePages::IsRecent(const Place& place) const
{
    return picture - place.lastPicture < kRecentPictures;
}

// The tallest first, which packs them closest.
std::vector<std::size_t> TexturePages::SharedSheetsDrawnWithin(int pictures) const
{
    std::vector<std::size_t> sheets;
    for (std::size_t sheet = 0; sheet < places.size(); ++sheet) {
        const Place& place = places[sheet];
        if (place.page != nullptr && place.page->isShared && picture - place.lastPicture < pictures)
            sheets.push_back(sheet);
    }
    std::ranges::stable_sort(sheets, std::ranges::greater(), [&](std::size_t sheet) { return places[sheet].height; });
    return sheets;
}

std::optional<TexturePages::PageSize> TexturePages::SharedPageSizeFor(const std::vector<std::size_t>& sheets) const
{
    std::vector<PackedTexture::Size> sizes;
    int pixels = 0;
    for (const std::size_t sheet : sheets) {
        sizes.push_back({places[sheet].width, places[sheet].height});
        pixels += places[sheet].width * places[sheet].height;
    }
    for (const PageSize size : kSharedPageSizes) {
        if (pixels <= size.Pixels() && PackedTexture::AllFit(size.width, size.height, sizes))
            return size;
    }
    return std::nullopt;
}

// Keeps the sheets' rooms in the order that was tried. While the new page fits within the budget beside the old ones,
// the sheets are copied over. Otherwise the old pages go first, and what was drawn of late is loaded again as it is
// drawn; unless that `mayLoadAgain`, the pages are then left as they are.
void TexturePages::LayOutShared(const std::vector<std::size_t>& sheets, PageSize size, bool mayLoadAgain)
{
    // Making room keeps the pages in sight: beside them, a new page that does not fit in the budget leaves nothing to
    // copy from.
    if (!mayLoadAgain && PixelsInSight() + size.Pixels() > kMostPixels)
        return;
    if (LaysOutBeside(sheets, size))
        return;
    // A sheet keeps its size when its page goes, so that it still gets a room of its own on the new one.
    std::vector<PageSize> sizes;
    for (const std::size_t sheet : sheets)
        sizes.push_back({places[sheet].width, places[sheet].height});
    // Pages out of sight since before the last picture, such as those of a screen that was closed, go first, so that
    // what is being drawn can still be copied over rather than decoded again.
    // A spare texture of the size is no new one.
    const auto newPixels = [&] { return HasSpare(size.width, size.height, false) ? 0 : size.Pixels(); };
    if (PixelsOnPages() + newPixels() > kMostPixels)
        MakeRoom(size.Pixels());
    std::vector<Place> kept;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        Place& place = kept.emplace_back(places[sheets[i]]);
        place.width = sizes[i].width;
        place.height = sizes[i].height;
    }
    std::vector<const Page*> old;
    for (const auto& page : pages) {
        if (page->isShared)
            old.push_back(page.get());
    }
    const bool copies = PixelsOnPages() + newPixels() <= kMostPixels;
    if (!copies) {
        for (const Page* page : old)
            Drop(*page, true);
    }
    Page& page = AddPage(size.width, size.height, false, nullptr, !copies);
    page.isShared = true;
    page.lastPicture = picture;
    for (std::size_t i = 0; i < sheets.size(); ++i) {
        const Place& from = kept[i];
        const PackedTexture::Corner corner = page.texture->Reserve(from.width, from.height).value();
        const bool isCopied = copies && from.page != nullptr && from.isLoaded;
        if (isCopied)
            page.texture->Copy(*from.page->texture, from.corner.x, from.corner.y, corner.x, corner.y, from.width,
                               from.height);
        places[sheets[i]] = {&page, corner, from.width, from.height, from.lastPicture, isCopied};
    }
    if (copies) {
        for (const Page* emptied : old)
            Drop(*emptied, true);
    }
}

// On an old shared page of the size, such as the small one that a few sheets spilled onto, what it holds stays where it
// is and the other sheets go into the room that it has left, when they all find some: no texture is made, and fewer
// sheets are copied. Those that hold more are tried first. The rooms that one gave before a sheet found none are lost,
// as it then goes with the other old pages.
bool TexturePages::LaysOutBeside(const std::vector<std::size_t>& sheets, PageSize size)
{
    const auto heldBy = [&](const Page* page) {
        int pixels = 0;
        for (const std::size_t sheet : sheets) {
            if (places[sheet].page == page)
                pixels += places[sheet].width * places[sheet].height;
        }
        return pixels;
    };
    std::vector<Page*> candidates;
    for (const auto& page : pages) {
        if (page->isShared && page->texture->width == size.width && page->texture->height == size.height)
            candidates.push_back(page.get());
    }
    std::ranges::stable_sort(candidates, std::ranges::greater(), heldBy);
    for (Page* onto : candidates) {
        std::vector<std::pair<std::size_t, PackedTexture::Corner>> rooms;
        const bool allFit = std::ranges::all_of(sheets, [&](std::size_t sheet) {
            if (places[sheet].page == onto)
                return true;
            const std::optional<PackedTexture::Corner> corner =
                onto->texture->Reserve(places[sheet].width, places[sheet].height);
            if (corner)
                rooms.emplace_back(sheet, *corner);
            return corner.has_value();
        });
        if (!allFit)
            continue;
        for (const auto& [sheet, corner] : rooms) {
            Place& place = places[sheet];
            const bool isCopied = place.page != nullptr && place.isLoaded;
            if (isCopied)
                onto->texture->Copy(*place.page->texture, place.corner.x, place.corner.y, corner.x, corner.y,
                                    place.width, place.height);
            place = {onto, corner, place.width, place.height, place.lastPicture, isCopied};
        }
        onto->lastPicture = picture;
        std::vector<const Page*> emptied;
        for (const auto& page : pages) {
            if (page->isShared && page.get() != onto)
                emptied.push_back(page.get());
        }
        for (const Page* page : emptied)
            Drop(*page, true);
        return true;
    }
    return false;
}

// Also as pages are made within a picture, such as the first of a new screen, whose own new pages would otherwise be
// held beside as many decoded sheets as the pages left room for before.
void TexturePages::KeepSheetsInWhatPagesLeave()
{
    sheets.SetKeptBytes(static_cast<std::size_t>(std::max(kMostPixels - PixelsOnPages(), 0)) * sizeof(Pixel));
}

std::size_t TexturePages::BudgetBytes()
{
    return static_cast<std::size_t>(kMostPixels) * sizeof(Pixel);
}

std::size_t TexturePages::BytesInUse() const
{
    return static_cast<std::size_t>(PixelsOnPages()) * sizeof(Pixel) + sheets.KeptBytes();
}

// Of the pages seen in the last two pictures, which making room keeps.
int TexturePages::PixelsInSight() const
{
    int pixels = 0;
    for (const auto& page : pages) {
        if (picture - page->lastPicture <= 1)
            pixels += page->texture->width * page->texture->height;
    }
    return pixels;
}

// With the spare textures.
int TexturePages::PixelsOnPages() const
{
    int pixels = 0;
    for (const auto& page : pages)
        pixels += page->texture->width * page->texture->height;
    for (const Spare& spare : spares)
        pixels += spare.texture->width * spare.texture->height;
    return pixels;
}

// Making the page may have dropped others for room; what it cannot take is left to be loaded again.
void TexturePages::GatherShared(const std::vector<std::size_t>& sheets, PageSize size)
{
    Page& page = AddPage(size.width, size.height, false);
    std::vector<const Page*> emptied;
    for (const auto& other : pages) {
        if (other->isShared)
            emptied.push_back(other.get());
    }
    page.isShared = true;
    page.lastPicture = picture;
    for (const std::size_t sheet : sheets) {
        Place& place = places[sheet];
        const auto corner = place.page != nullptr
                                ? page.texture->Add(*place.page->texture, place.corner, place.width, place.height)
                                : std::nullopt;
        if (corner)
            place = {&page, *corner, place.width, place.height, place.lastPicture, place.isLoaded};
    }
    for (const Page* old : emptied)
        Drop(*old, true);
}

void TexturePages::DropAll()
{
    sheets.Clear();
    loadedAhead.clear();
    awaited.clear();
    decodedAhead.clear();
    shownAhead.clear();
    askedAt = -1;
    pictureFrame = -2;
    places.clear();
    pages.clear();
    spares.clear();
    layOutAloneFrom = 0;
    hasPainted = false;
    hiddenAt = -1;
    sentWhileHidden.clear();
}

void TexturePages::HideWorld(bool isHidden)
{
    hiddenAt = isHidden ? picture : -1;
    sentWhileHidden.clear();
}

TextureRegion TexturePages::Locate(const Sprite& sprite, bool isOfWorld)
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
    if (isOfWorld && hiddenAt >= 0 && (place.page == nullptr || !place.isLoaded)) {
        const auto sheet = static_cast<std::size_t>(source->sheet);
        if (std::ranges::find(sentWhileHidden, sheet) == sentWhileHidden.end()) {
            sentWhileHidden.push_back(sheet);
            Prefetch(sprite);
        }
        if (IsOnItsWay(sheet))
            return {nullptr};
    }
    if ((place.page == nullptr || !place.isLoaded) && Defers(source->sheet, record))
        return {&white};
    if (place.page == nullptr) {
        // It lost its page while still being drawn, which laying out what one picture drew would do again.
        if (place.lastPicture > 0 && IsRecent(place))
            layOutAloneFrom = picture + kRecentPictures;
        place = Load(record);
    } else if (!place.isLoaded)
        LoadInto(place, record);
    place.lastPicture = place.page->lastPicture = picture;
    place.page->paintedIn = painting;

    const Texture& texture = *place.page->texture;
    return {&texture, texture.UvOf(place.corner.x + record.pixelX, place.corner.y + record.pixelY, record.pixelWidth,
                                   record.pixelHeight)};
}

void TexturePages::Prefetch(const Sprite& sprite, bool isHeld)
{
    const SpriteSource* source = sprite.Source();
    if (source == nullptr || source->picture)
        return;
    // All that a hidden world sends ahead is of one screen.
    askedAt = hiddenAt >= 0 ? hiddenAt : picture;
    const auto sheet = static_cast<std::size_t>(source->sheet);
    const bool isLoaded = sheet < places.size() && places[sheet].page != nullptr && places[sheet].isLoaded;
    // One already loaded counts as drawn, so that loading the others of its screen ahead does not drop it for room as
    // the stalest, nor laying them out leave it behind.
    if (isLoaded) {
        Place& place = places[sheet];
        if (!place.page->isShared)
            place.lastPicture = place.page->lastPicture = picture;
        else if (const auto shown = std::ranges::find(shownAhead, sheet, &DecodedAhead::sheet);
                 shown != shownAhead.end())
            shown->askedAt = askedAt;
        else if (const std::optional<PageSize> size = SheetSizeOf(source->record)) {
            shownAhead.push_back({sheet, source->record.atlas, size->width, size->height, askedAt, false, true, picture,
                                  place.lastPicture});
            place.lastPicture = picture;
        }
        return;
    }
    const std::optional<PageSize> size = SheetSizeOf(source->record);
    if (!size)
        return;
    const std::string& file = source->record.atlas;
    if (IsShared(source->record, size->width, size->height)) {
        if (const auto asked = std::ranges::find(decodedAhead, sheet, &DecodedAhead::sheet);
            asked != decodedAhead.end()) {
            asked->askedAt = askedAt;
            // Only decoded so far, as for a screen that nothing held, it now gets its room.
            if (isHeld && !asked->isWritten) {
                asked->isWritten = true;
                asked->isRoomSought = false;
            }
        } else if (isHeld || !sheets.IsKept(file)) {
            decodedAhead.push_back({sheet, file, size->width, size->height, askedAt});
            decodedAhead.back().isWritten = isHeld;
            SendAhead();
        }
        return;
    }
    if (std::ranges::find(loadedAhead, sheet, &Ahead::sheet) != loadedAhead.end())
        return;
    loadedAhead.push_back({sheet, source->record});
    sheets.RequestAhead(file);
}

// Frames that are not drawn show nothing that could wait, nor load anything, and are not kept waiting.
// Sent ahead to be loaded, or to be written into its room once it is decoded.
bool TexturePages::IsOnItsWay(std::size_t sheet) const
{
    if (std::ranges::find(loadedAhead, sheet, &Ahead::sheet) != loadedAhead.end())
        return true;
    const auto ahead = std::ranges::find(decodedAhead, sheet, &DecodedAhead::sheet);
    if (ahead == decodedAhead.end() || !ahead->isWritten)
        return false;
    return !ahead->isRoomSought || (places[sheet].page != nullptr && !places[sheet].isLoaded);
}

bool TexturePages::IsPrefetching() const
{
    const int framesSince = Time::FrameCount() - pictureFrame;
    const bool isDrawing = framesSince >= 0 && framesSince <= 1;
    // One whose room is still to be sought gets one, or is let go, at the next picture.
    const auto isPending = [&](const DecodedAhead& ahead) {
        if (!ahead.isWritten)
            return sheets.IsUnderWay(ahead.file);
        if (!ahead.isRoomSought)
            return true;
        const Place& place = places[ahead.sheet];
        return place.page != nullptr && !place.isLoaded &&
               (!ahead.isSent || sheets.IsUnderWay(ahead.file) || sheets.IsKept(ahead.file));
    };
    return isDrawing && (!loadedAhead.empty() || std::ranges::any_of(decodedAhead, isPending));
}

void TexturePages::BeginDeferring()
{
    isDeferring = true;
    hasDeferred = false;
    decodedPixels = 0;
    deferredPixels = 0;
    deferredShared.clear();
    deferredWrites.clear();
}

// The rooms of the sheets sent off are known now: they are written before the picture is painted again. Written while
// it is painted, each one would wait for the driver to finish drawing all that the picture drew before it.
// The first picture of a game, which waits for its screen's sheets and is painted again, also makes the first shared
// page when it has none: every screen soon draws a small sheet, and the driver takes far longer to make a page than
// to write into one.
bool TexturePages::EndDeferring()
{
    isDeferring = false;
    ++painting;
    if (hasDeferred) {
        MakeRoomForDeferred();
        WriteDeferred();
    }
    deferredWrites.clear();
    if (!hasPainted && hasDeferred && std::ranges::none_of(pages, &Page::isShared))
        AddSharedPage().lastPicture = picture;
    hasPainted = true;
    return std::exchange(hasDeferred, false);
}

// Those that were not sent off with the others, since no more are held at once, are sent off as those before them are
// written: the threads decode them side by side while this one writes, rather than this one decoding them one after
// another. A sheet that fails to decode, or turns out to have another size than its room, is left for the picture to
// load where it draws it.
void TexturePages::WriteDeferred()
{
    std::erase_if(deferredWrites, [&](const Ahead& deferred) {
        const Place& place = places[deferred.sheet];
        return place.page == nullptr || place.isLoaded;
    });
    const auto pixelsOf = [&](const Ahead& deferred) {
        return places[deferred.sheet].width * places[deferred.sheet].height;
    };
    std::size_t sent = 0;
    int heldPixels = 0;
    for (const Ahead& deferred : deferredWrites) {
        for (; sent < deferredWrites.size(); ++sent) {
            const int pixels = pixelsOf(deferredWrites[sent]);
            if (heldPixels > 0 && heldPixels + pixels > kMostDeferredPixels)
                break;
            sheets.Request(deferredWrites[sent].record.atlas);
            heldPixels += pixels;
        }
        heldPixels -= pixelsOf(deferred);
        std::shared_ptr<const Picture> sheet;
        try {
            sheet = sheets.Get(deferred.record.atlas);
        } catch (...) {
            // Read again as it is drawn, it is reported there.
            continue;
        }
        Place& place = places[deferred.sheet];
        if (sheet->width == place.width && sheet->height == place.height)
            WriteSheet(place, *sheet);
    }
}

bool TexturePages::IsShared(const SpriteRecord& record, int width, int height)
{
    return !record.repeat && std::max(width, height) <= kSparePageSize.width && width * height <= kLargestSharedPixels;
}

// The sheets that a new screen brings are known, with their sizes, before any is loaded. Rather than going onto small
// pages one after another, to be laid out again on a larger one at the next picture, they get their rooms at once:
// beside the sheets already shared when there is room, else on one page of a fitting size for them and for what was
// drawn of late.
void TexturePages::MakeRoomForDeferred()
{
    std::vector<NewSheet> fresh = std::exchange(deferredShared, {});
    std::erase_if(fresh, [&](const NewSheet& sheet) { return places[sheet.sheet].page != nullptr; });
    if (fresh.empty())
        return;
    // In the order in which they are drawn, as they would be loaded.
    const int left = ReserveOnSharedPages(fresh);
    if (left == 0)
        return;
    // Spilling a few onto small pages is what the next picture would leave as it is.
    int drawn = 0;
    std::vector<std::size_t> sheets;
    for (std::size_t sheet = 0; sheet < places.size(); ++sheet) {
        const Place& place = places[sheet];
        if (place.page != nullptr && place.page->isShared && place.lastPicture == picture)
            drawn += place.width * place.height;
        if (place.page != nullptr && place.page->isShared && picture - place.lastPicture < kRecentPictures)
            sheets.push_back(sheet);
    }
    for (const NewSheet& sheet : fresh) {
        drawn += sheet.width * sheet.height;
        if (places[sheet.sheet].page == nullptr) {
            places[sheet.sheet].width = sheet.width;
            places[sheet.sheet].height = sheet.height;
            sheets.push_back(sheet.sheet);
        } else if (std::ranges::find(sheets, sheet.sheet) == sheets.end())
            sheets.push_back(sheet.sheet);
    }
    const int mostOnAPage = std::max(drawn - left, std::min(left, kSparePageSize.Pixels()));
    const int spilled = drawn - mostOnAPage;
    if (!IsWorthLayingOut(spilled, drawn))
        return;
    // The tallest first, and among those of a height, by sheet: as the next picture would lay them out.
    std::ranges::sort(sheets);
    std::ranges::stable_sort(sheets, std::ranges::greater(), [&](std::size_t sheet) { return places[sheet].height; });
    // Nor are the sheets already drawn loaded again for them, unless the next picture would do that too.
    const bool mayLoadAgain = MayLoadAgain(spilled, drawn);
    const std::optional<PageSize> size = SharedPageSizeFor(sheets);
    if (size)
        LayOutShared(sheets, *size, mayLoadAgain);
}

// Keeps what it could reserve, which a new page takes over when not all fit. Gives the pixels of those that found no
// room.
int TexturePages::ReserveOnSharedPages(const std::vector<NewSheet>& sheets)
{
    int left = 0;
    for (const NewSheet& sheet : sheets) {
        Place& place = places[sheet.sheet];
        for (const auto& page : pages) {
            const auto corner = page->isShared ? page->texture->Reserve(sheet.width, sheet.height) : std::nullopt;
            if (corner) {
                place = {page.get(), *corner, sheet.width, sheet.height, place.lastPicture, false};
                break;
            }
        }
        if (place.page == nullptr)
            left += sheet.width * sheet.height;
    }
    return left;
}

// Once one sheet has been sent off, so is every other that the picture still needs, so that all are decoded at once
// and all are loaded in the order in which they are drawn, as they would be without deferring.
bool TexturePages::Defers(std::size_t sheet, const SpriteRecord& record)
{
    if (!isDeferring)
        return false;
    const std::optional<PageSize> size = SheetSizeOf(record);
    const int pixels = size && !sheets.IsKept(record.atlas) ? size->width * size->height : 0;
    const bool isNewShared = size && places[sheet].page == nullptr && IsShared(record, size->width, size->height);
    // One that is to share a page and finds no room on those there are is sent off too, so that it gets its room
    // with the others.
    if (!hasDeferred && decodedPixels + pixels <= kDecodedAlonePixels &&
        (!isNewShared || ReserveOnSharedPages({{sheet, size->width, size->height}}) == 0)) {
        decodedPixels += pixels;
        return false;
    }
    if (isNewShared && std::ranges::find(deferredShared, sheet, &NewSheet::sheet) == deferredShared.end())
        deferredShared.push_back({sheet, size->width, size->height});
    if (size && IsShared(record, size->width, size->height) &&
        std::ranges::find(deferredWrites, sheet, &Ahead::sheet) == deferredWrites.end())
        deferredWrites.push_back({sheet, record});
    if (deferredPixels + pixels <= kMostDeferredPixels) {
        deferredPixels += pixels;
        sheets.Request(record.atlas);
    }
    hasDeferred = true;
    return true;
}

TexturePages::Place TexturePages::Load(const SpriteRecord& record)
{
    const std::shared_ptr<const Picture> decoded = sheets.Get(record.atlas);
    const Picture& sheet = *decoded;
    const auto addTo = [&](Page& page) { return page.texture->Add(sheet.width, sheet.height, sheet.pixels.data()); };
    if (IsShared(record, sheet.width, sheet.height)) {
        for (const auto& page : pages) {
            if (const auto corner = page->isShared ? addTo(*page) : std::nullopt)
                return {page.get(), *corner, sheet.width, sheet.height};
        }
        Page& page = AddSharedPage();
        return {&page, addTo(page).value(), sheet.width, sheet.height};
    }
    // Made with its pixels, it is not cleared first.
    Page& page = AddPage(sheet.width, sheet.height, record.repeat, sheet.pixels.data());
    return {&page, page.texture->Reserve(sheet.width, sheet.height).value(), sheet.width, sheet.height};
}

// Its room was made from the size that the index gives. A sheet that does not have that size is loaded as if it had no
// room yet, so that it spills over nothing laid out beside it; the room is left empty.
void TexturePages::LoadInto(Place& place, const SpriteRecord& record)
{
    const std::shared_ptr<const Picture> sheet = sheets.Get(record.atlas);
    if (sheet->width != place.width || sheet->height != place.height)
        place = Load(record);
    else
        WriteSheet(place, *sheet);
}

void TexturePages::WriteSheet(Place& place, const Picture& sheet)
{
    if (place.page->paintedIn == painting)
        ++writtenMidPainting;
    place.page->texture->Write(place.corner.x, place.corner.y, sheet.width, sheet.height, sheet.pixels.data());
    place.isLoaded = true;
}

TexturePages::Page& TexturePages::AddSharedPage()
{
    Page& page = AddPage(kSparePageSize.width, kSparePageSize.height, false);
    page.isShared = true;
    return page;
}

// A spare texture of the size is emptied, or written whole, rather than a new one made. What its old pages left in it
// is not cleared: the bake borders each sprite of a sheet with its own edge pixels, so that drawing never samples
// beyond a sheet's room, and a room is written before anything is drawn from it.
TexturePages::Page& TexturePages::AddPage(int width, int height, bool repeats, const void* pixels, bool makesRoom)
{
    std::unique_ptr<PackedTexture> texture;
    const auto spare = std::ranges::find_if(spares, [&](const Spare& kept) {
        return kept.texture->width == width && kept.texture->height == height && kept.repeats == repeats;
    });
    // Held beside a new texture, a spare would raise the most memory that the game takes.
    if (spare != spares.end()) {
        texture = std::move(spare->texture);
        spares.erase(spare);
    } else
        spares.clear();
    if (makesRoom)
        MakeRoom(width * height);
    if (!texture) {
        texture = std::make_unique<PackedTexture>(width, height, Texture::Format::Rgba, repeats, pixels);
        ++texturesMade;
    } else {
        texture->Empty();
        if (pixels != nullptr)
            texture->Write(0, 0, width, height, pixels);
    }
    Page& page = *pages.emplace_back(std::make_unique<Page>(Page{std::move(texture), repeats}));
    KeepSheetsInWhatPagesLeave();
    return page;
}

bool TexturePages::HasSpare(int width, int height, bool repeats) const
{
    return std::ranges::any_of(spares, [&](const Spare& spare) {
        return spare.texture->width == width && spare.texture->height == height && spare.repeats == repeats;
    });
}

// What the previous picture showed is kept too, since this one has probably not come to it yet.
// Spare textures, which hold no sheet, go first, the oldest first: above the budget, and before any page is dropped.
void TexturePages::MakeRoom(int pixelCount)
{
    const auto pixelsOf = [](const auto& page) { return page->texture->width * page->texture->height; };
    const auto dropOldestSpare = [&] {
        pixelCount -= pixelsOf(&spares.front());
        spares.erase(spares.begin());
    };
    pixelCount += PixelsOnPages();
    while (pixelCount > kMostPixels && !spares.empty())
        dropOldestSpare();

    while (pixelCount > kComfortablePixels && !pages.empty()) {
        const auto stalest = std::ranges::min_element(pages, {}, &Page::lastPicture);
        const int absence = picture - (*stalest)->lastPicture;
        if (absence <= (pixelCount > kMostPixels ? 1 : kLongAbsencePictures))
            return;
        if (!spares.empty()) {
            dropOldestSpare();
            continue;
        }
        pixelCount -= pixelsOf(*stalest);
        Drop(**stalest);
    }
}

void TexturePages::Drop(const Page& page, bool keepsTexture)
{
    for (Place& place : places) {
        if (place.page == &page)
            place = {.lastPicture = place.lastPicture};
    }
    const auto dropped = std::ranges::find(pages, &page, &std::unique_ptr<Page>::get);
    if (keepsTexture)
        spares.push_back({std::move((*dropped)->texture), (*dropped)->repeats, picture});
    pages.erase(dropped);
}
