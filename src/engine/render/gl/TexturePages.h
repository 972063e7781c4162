#pragma once

#include "engine/core/SpriteIndex.h"
#include "engine/render/gl/PackedTexture.h"
#include "engine/render/gl/SheetStore.h"

#include <cstdint>
#include <optional>
#include <vector>

struct Picture;
class Sprite;

// Brings baked sheets into textures as they are first drawn. Small sheets share a page, so that a crowd of units of
// many looks needs few changes of texture; that page grows and shrinks with what the pictures need. Over its budget it
// drops the pages that have been out of sight longest. The sheets last decoded are kept for a while, so that one that
// is loaded again soon is not decoded again.
class TexturePages {
public:
    struct PageSize {
        int width;
        int height;

        int Pixels() const { return width * height; }
    };

    TexturePages();

    // What was located for earlier pictures may be moved or dropped from now on.
    void BeginPicture();
    // None gives plain white. Throws when the sheet cannot be read. While the world is hidden, a sprite of the world
    // whose sheet is not at hand gives no texture, and is not to be drawn: see HideWorld.
    TextureRegion Locate(const Sprite& sprite, bool isOfWorld = false);
    // While a screen is built behind a cover, as behind the clouds, what the world's pictures draw is what its first
    // picture in sight will draw: a sheet that one lacks is sent ahead as if prefetched for a screen that a wait holds,
    // once each while it lasts, and is left out of the picture. One whose room or decoding fails is loaded as it is
    // drawn.
    void HideWorld(bool isHidden);
    // Between pictures.
    void DropAll();
    // When its sheet is not loaded yet: has it decoded on the threads. A sheet with a texture of its own is then
    // loaded at the start of a picture, one a picture, before it is drawn. A small one gets its room on a shared page
    // at the start of the next picture, beside the others of its screen, and is written into it at the start of a
    // picture once it is decoded, a few a picture; as long as it finds no room, it is kept decoded for three seconds or
    // until it is loaded, and then among the latest decoded sheets. Those sent ahead for an earlier screen make room
    // for a later one's. A sheet that has its texture or room already is kept as if just drawn.
    // Unless a wait holds the screen until they are at hand, its small sheets are only decoded.
    void Prefetch(const Sprite& sprite, bool isHeld = true);
    // While every frame is drawn: whether sheets sent ahead are still being decoded or waiting to be loaded or
    // written.
    bool IsPrefetching() const;

    // From now on, a picture that needs more sheets than are quickly decoded one after another sends them to be decoded
    // side by side, and gets nothing for them.
    void BeginDeferring();
    // Whether a sheet has been sent off since then, so that the picture need not be drawn.
    bool HasDeferred() const { return hasDeferred; }
    // Ends that. When it sent sheets off, the picture is to be painted again: it then waits for them.
    bool EndDeferring();

    // Of the sheets written so far, those that went into a page that the painting under way had already drawn from,
    // which makes the driver finish all that it was given to draw before it takes them.
    int SheetsWrittenMidPainting() const { return writtenMidPainting; }
    // Of the textures made for pages so far; a spare one that a new page takes over is not made anew.
    int TexturesMade() const { return texturesMade; }

    // Of the pages and of the decoded sheets kept beside them, which stay within the budget of the pages.
    std::size_t BytesInUse() const;
    static std::size_t BudgetBytes();

private:
    struct Page {
        std::unique_ptr<PackedTexture> texture;
        bool repeats = false;
        bool isShared = false;
        int lastPicture = 0;
        // The last painting that drew from it; a picture that is painted again is painted twice.
        int paintedIn = 0;
    };

    // The texture of a page dropped of late, kept for a new page of its size.
    struct Spare {
        std::unique_ptr<PackedTexture> texture;
        bool repeats;
        int droppedAt;
    };

    struct Place {
        Page* page = nullptr;
        PackedTexture::Corner corner;
        int width = 0;
        int height = 0;
        // Kept when the page is dropped, so that a sheet that comes back soon is known.
        int lastPicture = 0;
        // False while the room is kept but the pixels are not yet written.
        bool isLoaded = true;
    };

    // Of the shared pages that the last picture drew on.
    struct SharedUse {
        int pageCount = 0;
        int pagePixels = 0;
        // Of the sheets that it drew, and of those not on the page that it drew the most from.
        int drawnPixels = 0;
        int spilledPixels = 0;
        // Of all the sheets on shared pages that were drawn of late.
        int recentPixels = 0;
    };

    struct Ahead {
        std::size_t sheet;
        SpriteRecord record;
    };

    // A sheet loaded ahead onto a texture of its own, which counts as on show until it is drawn, for as long as a small
    // sheet decoded ahead is kept.
    struct AwaitedSheet {
        std::size_t sheet;
        int loadedAt;
    };

    struct DecodedAhead {
        std::size_t sheet;
        std::string file;
        int width;
        int height;
        // The picture before which it was asked for.
        int askedAt;
        // Sent to be decoded, it is held until it is taken. One that is kept among the latest decoded sheets when it
        // is asked for is not sent.
        bool isSent = false;
        // Its room is looked for once, the picture after it was asked for.
        bool isRoomSought = false;
        // The picture from which its room counts as drawn, and when it was drawn before that.
        int shownAt = -1;
        int drawnBefore = 0;
        // For a screen that no wait holds, it is only decoded, and held for as long as a sheet loaded ahead counts as
        // on show.
        bool isWritten = true;

        int Pixels() const { return width * height; }
    };

    struct NewSheet {
        std::size_t sheet;
        int width;
        int height;
    };

    static bool IsShared(const SpriteRecord& record, int width, int height);
    bool IsOnItsWay(std::size_t sheet) const;
    bool Defers(std::size_t sheet, const SpriteRecord& record);
    void MakeRoomForDeferred();
    void LoadOneAhead(bool hasSoughtRooms);
    bool MakeRoomAhead();
    void WriteAhead(int pixels);
    void SendAhead();
    bool ForgetEarlierScreens();
    void ShowAhead(DecodedAhead& ahead);
    int ReserveOnSharedPages(const std::vector<NewSheet>& sheets);
    Place Load(const SpriteRecord& record);
    void LoadInto(Place& place, const SpriteRecord& record);
    void WriteSheet(Place& place, const Picture& sheet);
    void WriteDeferred();
    Page& AddSharedPage();
    Page& AddPage(int width, int height, bool repeats, const void* pixels = nullptr, bool makesRoom = true);
    int PixelsOnPages() const;
    int PixelsInSight() const;
    void KeepSheetsInWhatPagesLeave();
    SharedUse LastSharedUse() const;
    bool IsRecent(const Place& place) const;
    std::vector<std::size_t> SharedSheetsDrawnWithin(int pictures) const;
    std::optional<PageSize> SharedPageSizeFor(const std::vector<std::size_t>& sheets) const;
    void LayOutShared(const std::vector<std::size_t>& sheets, PageSize size, bool mayLoadAgain = true);
    bool LaysOutBeside(const std::vector<std::size_t>& sheets, PageSize size);
    void GatherShared(const std::vector<std::size_t>& sheets, PageSize size);
    // Its texture may be kept as a spare.
    void Drop(const Page& page, bool keepsTexture = false);
    bool HasSpare(int width, int height, bool repeats) const;
    void MakeRoom(int pixelCount);

    Texture white{1, 1};
    SheetStore sheets;
    std::vector<std::unique_ptr<Page>> pages;
    std::vector<Spare> spares;
    // By sheet.
    std::vector<Place> places;
    int picture = 0;
    int painting = 0;
    int writtenMidPainting = 0;
    int texturesMade = 0;
    // Whether a picture has been painted since the game started.
    bool hasPainted = false;
    // The frame of the last picture; a game started afresh counts its frames anew.
    int pictureFrame = -2;
    // What the last picture drew is laid out alone only from this picture on.
    int layOutAloneFrom = 0;
    // The picture from which the world is hidden, or -1; and the sheets sent ahead since.
    int hiddenAt = -1;
    std::vector<std::size_t> sentWhileHidden;
    bool isDeferring = false;
    bool hasDeferred = false;
    // Of the sheets decoded on this thread, and of those sent off, while deferring was on.
    int decodedPixels = 0;
    int deferredPixels = 0;
    // The sheets sent off that are to share a page, once each, so that their rooms are found before they are loaded.
    std::vector<NewSheet> deferredShared;
    // Every sheet sent off that is to share a page, to be written into its room before the picture is painted again.
    std::vector<Ahead> deferredWrites;
    // Sheets with textures of their own, to be loaded before they are drawn once they are decoded.
    std::vector<Ahead> loadedAhead;
    std::vector<AwaitedSheet> awaited;
    // Small sheets sent ahead to be decoded and written, in the order asked.
    std::vector<DecodedAhead> decodedAhead;
    // Those written ahead into their rooms, or found loaded when they were asked for: they count as drawn from then on,
    // so that laying out the shared pages keeps them, until they are drawn or a later screen makes room.
    std::vector<DecodedAhead> shownAhead;
    // The picture before which a screen was last asked for.
    int askedAt = -1;
};
