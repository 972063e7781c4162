#include "engine/audio/AudioClip.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"

#include <SDL_audio.h>

std::shared_ptr<const AudioClip> AudioClip::Load(std::string_view path)
{
    const std::optional<std::string> file = Resources::FindFile(path, ".wav");
    if (!file)
        return nullptr;

    SDL_AudioSpec format;
    Uint8* samples = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file->c_str(), &format, &samples, &bytes))
        throw Error(*file + ": " + SDL_GetError());
    SDL_FreeWAV(samples);

    const int bytesPerSecond = format.freq * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
    return std::make_shared<AudioClip>(Resources::NameOf(path), *file, static_cast<float>(bytes) / bytesPerSecond);
}
