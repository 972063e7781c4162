#pragma once

#include "engine/render/gl/PackedTexture.h"

#include <vector>

struct Picture;
class Sprite;
struct SpriteRecord;

// Brings baked sheets into textures as they are first drawn. Small sheets share large pages, so that a crowd of units
// of many looks needs few changes of texture. Over its budget it drops the pages that have been out of sight longest.
class TexturePages {
public:
    TexturePages();

    // What was located for earlier pictures may be dropped from now on.
    void BeginPicture();
    // None gives plain white. Throws when the sheet cannot be read.
    TextureRegion Locate(const Sprite& sprite);

private:
    struct Page {
        std::unique_ptr<PackedTexture> texture;
        bool isShared = false;
        int lastPicture = 0;
    };

    struct Place {
        Page* page = nullptr;
        PackedTexture::Corner corner;
        int pixelCount = 0;
        int lastPicture = 0;
    };

    Place Load(const SpriteRecord& record);
    Page& AddSharedPage();
    Page& AddPage(int width, int height, bool repeats);
    bool IsScattered() const;
    void Drop(const Page& page);
    void MakeRoom(int pixelCount);

    Texture white{1, 1};
    std::vector<std::unique_ptr<Page>> pages;
    // By sheet.
    std::vector<Place> places;
    int picture = 0;
};
