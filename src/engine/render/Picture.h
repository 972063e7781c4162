#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

// Leaves what it makes without a value as the memory holds it, so that pixels about to be written whole are not
// cleared first, one thread after another.
template <typename T>
struct UnclearedAllocator : std::allocator<T> {
    template <typename U>
    struct rebind {
        using other = UnclearedAllocator<U>;
    };

    UnclearedAllocator() = default;
    template <typename U>
    UnclearedAllocator(const UnclearedAllocator<U>&) noexcept
    {
    }

    template <typename U>
    void construct(U*) noexcept
    {
    }
    template <typename U, typename... Arguments>
    void construct(U* at, Arguments&&... arguments)
    {
        std::construct_at(at, std::forward<Arguments>(arguments)...);
    }
};

// Pixels in memory, row by row from the top.
struct Picture {
    struct Unwritten {};

    Picture(int width, int height, Pixel fill = {});
    // Its pixels hold anything until they are written.
    Picture(int width, int height, Unwritten);

    // A file in the game's read-only data. All three throw when they cannot.
    static Picture LoadPng(const std::string& dataFile);
    // The same at a path of the file system; it may be called on any thread.
    static Picture ReadPng(const std::string& path);
    // The bytes of a PNG file, which the error names so.
    static Picture FromPng(std::string_view bytes, const std::string& name);
    void SavePng(const std::string& path) const;
    // The bytes of a PNG or JPEG file from outside; none when they are neither.
    static std::optional<Picture> Decode(std::string_view bytes);

    Pixel& At(int x, int y) { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    const Pixel& At(int x, int y) const { return pixels.at(static_cast<std::size_t>(y) * width + x); }
    // The bytes of one row.
    int Pitch() const { return width * static_cast<int>(sizeof(Pixel)); }

    void Premultiply();
    void Unpremultiply();

    int width;
    int height;
    std::vector<Pixel, UnclearedAllocator<Pixel>> pixels;
};

// A PNG file that the bake wrote in bands of rows that inflate independently, so that the bands of a large sheet are
// decoded on several threads side by side: the deflate stream is flushed whole where each band begins, each band's
// first row is filtered without the row above, and an ancillary chunk gives where the bands begin. The file stays a
// plain PNG to any other reader.
class BandedPng {
public:
    // None unless the file is such a PNG of 8-bit RGBA, not interlaced, whose chunks are whole and as expected; it is
    // then read as any other PNG. It keeps a copy of the compressed rows.
    static std::optional<BandedPng> Find(std::string_view bytes);

    int Width() const { return width; }
    int Height() const { return height; }
    int BandCount() const { return static_cast<int>(starts.size()); }
    // Into its rows of a picture of the file's size; any thread may decode any band at the same time. False when the
    // band is damaged, when the picture's rows may hold anything.
    bool DecodeBand(int band, Picture& picture) const;

    // The chunk's name, as the bake writes it.
    static constexpr std::string_view kChunk = "bnDS";

private:
    BandedPng() = default;

    int width = 0;
    int height = 0;
    int bandRows = 0;
    // The deflate stream of the IDAT chunks, whole, and where each band begins in it.
    std::string stream;
    std::vector<std::size_t> starts;
};
