/*
 * Builds small WAV files byte by byte and holds AudioClip::Load to the length and the refusals of
 * SDL's own decoder. Append writes the numbers, the chunk helpers put them into a format or other
 * chunk, and Wave wraps the chunks in a RIFF header. Both tests point Resources at a temporary
 * folder, write each case to the same clip.wav and load it by name. They set the shipped folder
 * back at the end, because that setting is shared by the whole process.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

#include <SDL2/SDL_audio.h>
#include <cstdint>
#include <optional>

#include <gtest/gtest.h>

namespace {

// Writes the low count bytes of value, lowest first, as WAV files store numbers: 0x0102 in 2 bytes
// becomes 02 01. The count must not pass 4, as the shift would then reach the width of the type.
void Append(std::string& bytes, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

// A body of odd length gets a zero byte after it that the size field does not count: "odd" gives a
// size of 3 and 12 bytes in all.
std::string Chunk(std::string_view id, const std::string& body)
{
    std::string bytes(id);
    Append(bytes, static_cast<std::uint32_t>(body.size()), 4);
    return bytes + body + (body.size() % 2 == 1 ? std::string(1, '\0') : "");
}

// Makes a format chunk whose fields agree with each other: 2 channels of 16 bits at 44100 give
// 176400 bytes per second in blocks of 4. The extra bytes include their own 2-byte length field,
// so extra is either 0 or at least 2.
std::string Format(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits, int extra = 0)
{
    std::string body;
    Append(body, tag, 2);
    Append(body, channels, 2);
    Append(body, rate, 4);
    Append(body, rate * channels * bits / 8, 4);
    Append(body, channels * bits / 8, 2);
    Append(body, bits, 2);
    if (extra > 0) {
        Append(body, extra - 2, 2);
        body += std::string(extra - 2, '\0');
    }
    return Chunk("fmt ", body);
}

std::string Wave(const std::string& chunks)
{
    std::string bytes = "RIFF";
    // The RIFF size counts the four letters of "WAVE" and all chunks, but not the 8 bytes before
    // them.
    Append(bytes, static_cast<std::uint32_t>(chunks.size() + 4), 4);
    return bytes + "WAVE" + chunks;
}

// A format whose block size and length may disagree with the rest.
std::string OddFormat(std::uint32_t tag, std::uint32_t channels, std::uint32_t rate, std::uint32_t bits,
                      std::uint32_t blockAlign, std::size_t size = 16)
{
    std::string body;
    Append(body, tag, 2);
    Append(body, channels, 2);
    Append(body, rate, 4);
    // The product wraps at 32 bits: a rate of 0x40000000 in blocks of 8 is written as 0.
    Append(body, rate * blockAlign, 4);
    Append(body, blockAlign, 2);
    Append(body, bits, 2);
    // Cuts or pads the usual 16 bytes. A size of 14 loses the bits field, and 17 gains a zero, to
    // which Chunk adds its own padding.
    body.resize(size, '\0');
    return Chunk("fmt ", body);
}

// Makes only the start of a chunk, so that its claimed size can differ from what follows.
std::string Header(std::string_view id, std::uint32_t size)
{
    std::string bytes(id);
    Append(bytes, size, 4);
    return bytes;
}

// The length of all the samples as the decoder gives them, or nothing when it refuses the file.
std::optional<float> Decoded(const std::string& file)
{
    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (SDL_LoadWAV(file.c_str(), &format, &samples, &bytes) == nullptr)
        return std::nullopt;
    // Only the byte count matters from here on, so the samples can go before the sum is done.
    SDL_FreeWAV(samples);
    // The bytes and the format both describe the decoded samples, so the result holds even where
    // SDL widens them, as it does with 24-bit ones. The cast comes first to keep the product out
    // of int, which the highest rate would overflow.
    const double bytesPerSecond =
        static_cast<double>(format.freq) * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return static_cast<float>(bytes / bytesPerSecond);
}

} // namespace

// A clip's length comes from the file's headers, as long as decoding all of its samples would make; a file laid out
// otherwise than plainly is measured by decoding, and a broken one still fails.
TEST(AudioClip, MeasuresItsLengthAsDecodingWould)
{
    const TempFolder folder;
    const std::string shipped = Resources::Folder();
    Resources::SetFolder(folder.Path());
    // These 176400 bytes last one second as 16-bit stereo at 44100, 22.05 seconds as 8-bit mono at
    // 8000, and two seconds as 32-bit mono at 22050.
    const std::string second(44100 * 4, '\1');
    // A length below zero marks a file that must fail to load. The two bytes "12" are half a frame
    // and add nothing to the length. The case cut short claims 352800 bytes of samples, twice what
    // it holds, and counts only those present.
    const struct {
        const char* name;
        std::string bytes;
        float length;
    } cases[] = {
        {"stereo", Wave(Format(1, 2, 44100, 16) + Chunk("data", second)), 1},
        {"mono bytes after a padded chunk", Wave(Format(1, 1, 8000, 8) + Chunk("LIST", "odd") + Chunk("data", second)),
         22.05f},
        {"a long format and a part of a frame", Wave(Format(1, 2, 44100, 16, 2) + Chunk("data", second + "12")), 1},
        {"floats", Wave(Format(3, 1, 22050, 32) + Chunk("data", second)), 2},
        {"cut short", Wave(Format(1, 2, 44100, 16) + "data" + std::string("\x20\x62\x05\0", 4) + second), 1},
        {"no format before the samples", Wave(Chunk("data", second) + Format(1, 2, 44100, 16)), -1},
    };
    for (const auto& [name, bytes, length] : cases) {
        SCOPED_TRACE(name);
        // The name stays the same from case to case, so Load has to read the file anew. The clip
        // of the case before is out of scope by then.
        Files::Write(folder / "clip.wav", bytes);
        if (length < 0) {
            EXPECT_THROW(AudioClip::Load("clip"), Error);
            continue;
        }
        const auto clip = AudioClip::Load("clip");
        ASSERT_NE(clip, nullptr);
        EXPECT_FLOAT_EQ(clip->Length(), length);
    }
    Files::Write(folder / "clip.wav", "RIFF but no more");
    EXPECT_THROW(AudioClip::Load("clip"), Error);
    Resources::SetFolder(shipped);
}

// Whatever the headers say, a clip is as long as its decoded samples, and a file that the decoder refuses fails to
// load.
TEST(AudioClip, TakesOnlyWhatDecodingTakes)
{
    const TempFolder folder;
    const std::string shipped = Resources::Folder();
    Resources::SetFolder(folder.Path());
    const std::string samples(4000, '\1');
    const std::string stereo = OddFormat(1, 2, 44100, 16, 4);
    // Makes 10001 empty chunks of 8 bytes each, to stand between the format and the samples.
    std::string junk;
    for (int i = 0; i < 10001; ++i)
        junk += Chunk("junk", "");
    // In the first case the size 0x1c is 28: 4 for "WAVE" and 24 for the format chunk, so the
    // samples lie outside it. Where a format claims the largest size, substr(8) takes off the real
    // chunk's header and leaves its body behind the false one.
    const struct {
        const char* name;
        std::string bytes;
        bool decodes;
    } cases[] = {
        {"samples past the file's own size",
         "RIFF" + std::string("\x1c\0\0\0", 4) + "WAVE" + stereo + Chunk("data", samples), false},
        {"the file's own size 0", "RIFF" + std::string(4, '\0') + "WAVE" + stereo + Chunk("data", samples), true},
        {"24-bit samples", Wave(OddFormat(1, 2, 44100, 24, 6) + Chunk("data", samples)), true},
        {"40-bit samples", Wave(OddFormat(1, 1, 44100, 40, 5) + Chunk("data", samples)), false},
        {"16-bit floats", Wave(OddFormat(3, 1, 44100, 16, 2) + Chunk("data", samples)), false},
        {"64-bit floats", Wave(OddFormat(3, 1, 44100, 64, 8) + Chunk("data", samples)), false},
        {"no channels", Wave(OddFormat(1, 0, 44100, 16, 0) + Chunk("data", samples)), false},
        {"255 channels", Wave(OddFormat(1, 255, 8000, 8, 255) + Chunk("data", samples)), true},
        {"256 channels", Wave(OddFormat(1, 256, 8000, 8, 256) + Chunk("data", samples)), false},
        {"a rate past the highest", Wave(OddFormat(1, 1, 0x80000000, 16, 2) + Chunk("data", samples)), false},
        {"bytes per second past 32 bits", Wave(OddFormat(1, 2, 0x40000000, 32, 8) + Chunk("data", samples)), true},
        {"the highest rate, in blocks of half a frame",
         Wave(OddFormat(1, 2, 0x7fffffff, 16, 2) + Chunk("data", samples + "12")), true},
        {"no block size", Wave(OddFormat(1, 2, 44100, 16, 0) + Chunk("data", samples)), false},
        {"blocks of no whole frame", Wave(OddFormat(1, 2, 44100, 16, 3) + Chunk("data", samples + "1")), false},
        {"blocks of half a frame", Wave(OddFormat(1, 2, 44100, 16, 2) + Chunk("data", samples + "12")), true},
        {"a format of 14 bytes", Wave(OddFormat(1, 2, 44100, 16, 4, 14) + Chunk("data", samples)), false},
        {"a format of an odd size", Wave(OddFormat(1, 2, 44100, 16, 4, 17) + Chunk("data", samples)), true},
        {"a format cut short", Wave(Header("fmt ", 16) + std::string("\1\0\2\0", 4)), false},
        {"a format of the largest size", Wave(Header("fmt ", 0xffffffff) + stereo.substr(8) + Chunk("data", samples)),
         false},
        {"two formats", Wave(stereo + OddFormat(1, 1, 8000, 8, 1) + Chunk("data", samples)), true},
        {"a chunk of the largest size first", Wave(stereo + Header("LIST", 0xffffffff) + Chunk("data", samples)),
         false},
        {"more chunks than the decoder reads", Wave(stereo + junk + Chunk("data", samples)), false},
        {"no samples", Wave(stereo + Chunk("data", "")), true},
    };
    for (const auto& [name, bytes, decodes] : cases) {
        SCOPED_TRACE(name);
        Files::Write(folder / "clip.wav", bytes);
        const std::optional<float> decoded = Decoded(folder / "clip.wav");
        // Pins down what the decoder itself does before Load is compared with it, so a change in
        // SDL's behaviour shows up here and not as a fault of the clip.
        ASSERT_EQ(decoded.has_value(), decodes);
        if (!decoded) {
            EXPECT_THROW(AudioClip::Load("clip"), Error);
            continue;
        }
        const auto clip = AudioClip::Load("clip");
        ASSERT_NE(clip, nullptr);
        // A file without samples also comes this way: it loads as a clip of length 0, not as null
        // or an error.
        EXPECT_FLOAT_EQ(clip->Length(), *decoded);
    }
    Resources::SetFolder(shipped);
}
