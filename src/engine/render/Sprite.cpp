/*
 * Looks sprites up in a catalogue that is built from the sprite index at the first lookup and kept
 * from then on. Handles from the catalogue share one source per entry, and the getters read their
 * measures from its record, or from an empty one when the handle has none.
 */
#include "engine/render/Sprite.h"

#include "engine/assets/Field.h"
#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteSource.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace {

// By their paths in lower case.
using Catalogue = std::map<std::string, Sprite>;

std::vector<SpriteRecord> ReadRecords()
{
    try {
        const std::optional<std::string> index = Resources::Read(kSpriteIndexFile, "");
        // Without an index the catalogue is empty and every lookup gives none, while a damaged
        // index throws with its path.
        return index ? ReadSpriteIndex(*index) : std::vector<SpriteRecord>();
    } catch (const std::exception& error) {
        throw Error(Resources::Folder() + "/" + std::string(kSpriteIndexFile) + ": " + error.what());
    }
}

Catalogue ReadCatalogue()
{
    Catalogue sprites;
    std::map<std::string, int> sheets;
    for (const SpriteRecord& record : ReadRecords()) {
        // The size is taken before the insertion, so a new atlas gets the next number and a known
        // one keeps its own: atlases A, B, A give 0, 1, 0.
        const int sheet = sheets.emplace(record.atlas, sheets.size()).first->second;
        sprites[ToLower(record.path)] =
            Sprite(std::make_shared<SpriteSource>(SpriteSource{record, Resources::NameOf(record.path), sheet}));
    }
    return sprites;
}

const Catalogue& AllSprites()
{
    static const Catalogue sprites = ReadCatalogue();
    return sprites;
}

const SpriteSource& OrEmpty(const SpriteSource* source)
{
    // Static because Name and Path return references into it, which must outlive the call.
    static const SpriteSource empty;
    return source != nullptr ? *source : empty;
}

} // namespace

Sprite Sprite::Load(std::string_view path)
{
    const auto found = AllSprites().find(ToLower(path));
    return found != AllSprites().end() ? found->second : Sprite();
}

std::vector<Sprite> Sprite::LoadAll(std::string_view folder)
{
    // The closing slash keeps "ui/run" from also taking in "ui/runner/a".
    const std::string prefix = ToLower(folder) + (folder.ends_with('/') ? "" : "/");
    const Catalogue& all = AllSprites();
    std::vector<Sprite> sprites;
    // The map is sorted, so the paths with this prefix lie side by side and the first without it
    // ends the search.
    for (auto entry = all.lower_bound(prefix); entry != all.end() && entry->first.starts_with(prefix); ++entry)
        sprites.push_back(entry->second);
    std::ranges::stable_sort(
        sprites, [](const Sprite& a, const Sprite& b) { return strverscmp(a.Path().c_str(), b.Path().c_str()) < 0; });
    return sprites;
}

const std::string& Sprite::Name() const
{
    return OrEmpty(Source()).name;
}

const std::string& Sprite::Path() const
{
    return OrEmpty(Source()).record.path;
}

Vec2 Sprite::Size() const
{
    const SpriteRecord& record = OrEmpty(Source()).record;
    return {record.width, record.height};
}

Vec2 Sprite::Pivot() const
{
    const SpriteRecord& record = OrEmpty(Source()).record;
    // The record measures the pivot from the top: height 100 and pivotY 30 give 70 from the
    // bottom.
    return {record.pivotX, record.height - record.pivotY};
}

Insets Sprite::Border() const
{
    const SpriteRecord& record = OrEmpty(Source()).record;
    return {record.borderLeft, record.borderTop, record.borderRight, record.borderBottom};
}

void ParseField(Sprite& field, const FieldText& text)
{
    field = Sprite::Load(text.value);
    if (!field && text.value != "none")
        text.Fail("is no sprite");
}
