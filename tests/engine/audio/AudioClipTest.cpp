#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

#include <cstdint>

#include <gtest/gtest.h>

namespace {

void Append(std::string& bytes, std::uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes += static_cast<char>(value >> (8 * i) & 0xff);
}

std::string Chunk(std::string_view id, const std::string& body)
{
    std::string bytes(id);
    Append(bytes, static_cast<std::uint32_t>(body.size()), 4);
    return bytes + body + (body.size() % 2 == 1 ? std::string(1, '\0') : "");
}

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
    Append(bytes, static_cast<std::uint32_t>(chunks.size() + 4), 4);
    return bytes + "WAVE" + chunks;
}

} // namespace

// A clip's length comes from the file's headers, as long as decoding all of its samples would make; a file laid out
// otherwise than plainly is measured by decoding, and a broken one still fails.
TEST(AudioClip, MeasuresItsLengthAsDecodingWould)
{
    const TempFolder folder;
    const std::string shipped = Resources::Folder();
    Resources::SetFolder(folder.Path());
    const std::string second(44100 * 4, '\1');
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
