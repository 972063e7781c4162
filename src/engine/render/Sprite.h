#pragma once

#include "engine/core/Math.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct FieldText;
struct SpriteSource;

// A picture to draw: a cheap handle, which tests false when there is none. Its texture loads when it is first drawn.
// Its measures are canvas pixels, a hundred of which make a world unit.
class Sprite {
public:
    static constexpr float kPerWorldUnit = 100;

    Sprite() = default;
    Sprite(std::nullptr_t) {}
    explicit Sprite(std::shared_ptr<const SpriteSource> source) : source(std::move(source)) {}

    // By resource path, in any case. None when there is no such sprite.
    static Sprite Load(std::string_view path);
    // The sprites in a folder and below it, sorted by path with numbers by their value: "run_2" before "run_10".
    static std::vector<Sprite> LoadAll(std::string_view folder);

    explicit operator bool() const { return source != nullptr; }
    bool operator==(const Sprite&) const = default;

    // All of these are empty or zero for none. The name is the last piece of the path.
    const std::string& Name() const;
    const std::string& Path() const;
    Vec2 Size() const;
    // The point that sits on the node, from the lower left corner.
    Vec2 Pivot() const;
    // The fixed edges of a nine-sliced sprite.
    Insets Border() const;

    const SpriteSource* Source() const { return source.get(); }

private:
    std::shared_ptr<const SpriteSource> source;
};

// A resource path, or "none".
void ParseField(Sprite& field, const FieldText& text);
