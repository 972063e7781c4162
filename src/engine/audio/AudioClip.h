#pragma once

#include <memory>
#include <string>
#include <string_view>

// A sound in the data folder. Its samples are read only when a device first plays it.
class AudioClip {
public:
    // Null when there is no such sound. Throws when its file is broken.
    static std::shared_ptr<const AudioClip> Load(std::string_view path);

    AudioClip(std::string name, std::string file, float length)
        : name(std::move(name)), file(std::move(file)), length(length)
    {
    }

    const std::string& Name() const { return name; }
    const std::string& File() const { return file; }
    // In seconds.
    float Length() const { return length; }

private:
    std::string name;
    std::string file;
    float length;
};
