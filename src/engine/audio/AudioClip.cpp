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

std::uint32_t LittleEndian(const unsigned char* bytes, int count)
{
    std::uint32_t value = 0;
    for (int i = count; i-- > 0;)
        value = value << 8 | bytes[i];
    return value;
}

// The length of plain samples, read from the chunks' headers alone: a piece of music runs to many megabytes, and its
// samples are read when it plays. Nothing for a file that SDL has to decode or that is cut short; SDL measures those.
std::optional<float> LengthOfPlainSamples(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, 12> riff{};
    if (!in.read(reinterpret_cast<char*>(riff.data()), riff.size()) ||
        std::string_view(reinterpret_cast<const char*>(riff.data()), 4) != "RIFF" ||
        std::string_view(reinterpret_cast<const char*>(riff.data() + 8), 4) != "WAVE")
        return std::nullopt;

    std::optional<std::uint32_t> bytesPerSecond;
    std::uint32_t frameBytes = 0;
    std::array<unsigned char, 16> format{};
    for (std::array<unsigned char, 8> chunk{}; in.read(reinterpret_cast<char*>(chunk.data()), chunk.size());) {
        const std::string_view id(reinterpret_cast<const char*>(chunk.data()), 4);
        const std::uint32_t size = LittleEndian(chunk.data() + 4, 4);
        const std::streampos start = in.tellg();
        if (id == "fmt ") {
            if (bytesPerSecond || size < format.size() ||
                !in.read(reinterpret_cast<char*>(format.data()), format.size()))
                return std::nullopt;
            const std::uint32_t tag = LittleEndian(format.data(), 2);
            const std::uint32_t channels = LittleEndian(format.data() + 2, 2);
            const std::uint32_t rate = LittleEndian(format.data() + 4, 4);
            const std::uint32_t bits = LittleEndian(format.data() + 14, 2);
            if ((tag != kPcm && tag != kFloat) || channels == 0 || rate == 0 || bits == 0 || bits % 8 != 0)
                return std::nullopt;
            frameBytes = channels * bits / 8;
            bytesPerSecond = rate * frameBytes;
        } else if (id == "data") {
            in.seekg(0, std::ios::end);
            if (!bytesPerSecond || in.tellg() - start < static_cast<std::streamoff>(size))
                return std::nullopt;
            return static_cast<float>(size / frameBytes * frameBytes) / static_cast<float>(*bytesPerSecond);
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

    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return std::make_shared<AudioClip>(Resources::NameOf(path), *file, static_cast<float>(bytes) / bytesPerSecond);
}
