#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"

#include <SDL_audio.h>
#include <array>
#include <cstdint>
#include <fstream>
#include <optional>

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
// Real files hold a handful of chunks; one with more is left to the decoder, which limits their count.
constexpr int kMostChunksBeforeSamples = 64;
// What the decoder takes at most.
constexpr std::uint32_t kMostChannels = 255;
constexpr std::uint32_t kHighestRate = 0x7fffffff;

std::uint32_t LittleEndian(const unsigned char* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count; i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

// Reckoned as the decoded samples are, so that a clip measured either way is as long: 24-bit samples decode to 32.
float Seconds(std::uint64_t bytes, std::uint64_t bytesPerSecond)
{
    return static_cast<float>(bytes) / static_cast<float>(bytesPerSecond);
}

// The length of plain samples, read from the chunks' headers alone: a piece of music runs to many megabytes, and its
// samples are read when it plays. Nothing for a file that the decoder would not take as it is, or that is cut short;
// the decoder measures those, or refuses them.
std::optional<float> LengthOfPlainSamples(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(riff.data() + 8), 4) != "WAVE")
        return std::nullopt;
    // The decoder looks for chunks only within the size that the file gives itself, unless that is 0.
    const std::uint32_t riffSize = LittleEndian(riff.data() + 4, 4);
    const std::streamoff riffEnd = 8 + static_cast<std::streamoff>(riffSize != 0 ? riffSize : 0xffffffff);

    std::uint32_t frameBytes = 0;
    std::uint32_t decodedFrameBytes = 0;
    std::uint32_t rate = 0;
    std::array<unsigned char, 16> format{};
    std::array<unsigned char, 8> chunk{};
    for (int count = 0; count < kMostChunksBeforeSamples && in.tellg() < riffEnd &&
                        in.read(reinterpret_cast<char*>(chunk.data()), chunk.size());
         ++count) {
        const std::string_view id(reinterpret_cast<const char*>(chunk.data()), 4);
        const std::uint32_t size = LittleEndian(chunk.data() + 4, 4);
        const std::streampos start = in.tellg();
        if (id == "fmt ") {
            if (frameBytes != 0 || size < format.size() ||
                !in.read(reinterpret_cast<char*>(format.data()), format.size()))
                return std::nullopt;
            const std::uint32_t tag = LittleEndian(format.data(), 2);
            const std::uint32_t channels = LittleEndian(format.data() + 2, 2);
            const std::uint32_t blockAlign = LittleEndian(format.data() + 12, 2);
            const std::uint32_t bits = LittleEndian(format.data() + 14, 2);
            rate = LittleEndian(format.data() + 4, 4);
            const bool isPlain =
                tag == kPcm ? bits == 8 || bits == 16 || bits == 24 || bits == 32 : tag == kFloat && bits == 32;
            if (!isPlain || channels == 0 || channels > kMostChannels || rate == 0 || rate > kHighestRate ||
                blockAlign != channels * bits / 8)
                return std::nullopt;
            frameBytes = blockAlign;
            decodedFrameBytes = channels * (bits == 24 ? 32 : bits) / 8;
        } else if (id == "data") {
            in.seekg(0, std::ios::end);
            if (frameBytes == 0 || in.tellg() - start < static_cast<std::streamoff>(size))
                return std::nullopt;
            const std::uint64_t frames = size / frameBytes;
            return Seconds(frames * decodedFrameBytes, std::uint64_t{rate} * decodedFrameBytes);
        }
        // Chunks are padded to an even size.
        const std::streamoff padded = static_cast<std::streamoff>(size) + size % 2;
        in.seekg(start + padded);
    }
    return std::nullopt;
}

} // namespace

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path)
{
    const std::optional<std::string> file = Resources::FindFile(path, ".wav");
    if (!file)
        return nullptr;
    if (const std::optional<float> length = LengthOfPlainSamples(*file))
        return std::make_shared<AudioClip>(Resources::NameOf(path), *file, *length);

    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file->c_str(), &format, &samples, &bytes))
        throw Error(*file + ": " + SDL_GetError());
    SDL_FreeWAV(samples);

    const std::uint64_t bytesPerSecond =
        std::uint64_t{static_cast<std::uint32_t>(format.freq)} * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return std::make_shared<AudioClip>(Resources::NameOf(path), *file, Seconds(bytes, bytesPerSecond));
}
