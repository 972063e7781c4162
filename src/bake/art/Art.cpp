/*
 * Turns the SVG sources into atlases and one sprite index. The sheets are planned in parallel, and
 * their atlases are gathered and checked for clashing paths before any is rendered. Each atlas is
 * then a job of its own, whose result may come from the cache, and the parts of the index that
 * come back are joined into the first output.
 */
#include "bake/art/Art.h"

#include "bake/art/Atlas.h"
#include "engine/core/Strings.h"

#include <fmt/core.h>

namespace bake {
namespace {

void RefuseSharedPaths(const std::vector<AtlasPlan>& atlases)
{
    // Keyed by the path in lower case, across all atlases; the value is where it was first drawn.
    std::map<std::string, std::string> places;
    for (const AtlasPlan& atlas : atlases) {
        for (const SpritePlan& sprite : atlas.sprites) {
            for (const std::string& path : sprite.paths) {
                if (const auto [first, isNew] = places.emplace(ToLower(path), sprite.place); !isNew)
                    throw Error(fmt::format("{}: {} is already drawn at {}", sprite.place, path, first->second));
            }
        }
    }
}

Outputs BakeAtlas(const Workshop& workshop, const AtlasPlan& atlas)
{
    // PackAtlas gets the name too, so it has to be part of the key.
    return workshop.Cached(atlas.name + "\n" + RenderInputs(atlas.sprites), [&] {
        std::vector<RenderedSprite> sprites;
        for (const SpritePlan& plan : atlas.sprites)
            sprites.push_back(RenderSprite(plan));
        return PackAtlas(atlas.name, std::move(sprites));
    });
}

} // namespace

Outputs BakeArt(const Workshop& workshop)
{
    ArtLibrary library(workshop);
    const std::vector<std::string> sources = workshop.Sources(kArtFolder, ".svg");
    std::vector<SheetPlan> plans(sources.size());
    workshop.ForEach(sources.size(), [&](size_t index) { plans[index] = PlanSheet(library, sources[index]); });

    Outputs outputs{{std::string(kSpriteIndexFile), ""}};
    std::vector<AtlasPlan> atlases;
    for (SheetPlan& plan : plans) {
        std::ranges::move(plan.files, std::back_inserter(outputs));
        std::ranges::move(plan.atlases, std::back_inserter(atlases));
    }
    RefuseSharedPaths(atlases);

    std::vector<Job> jobs;
    // The jobs refer to elements of this vector, so it must not change until Run is done.
    for (const AtlasPlan& atlas : atlases)
        jobs.emplace_back([&] { return BakeAtlas(workshop, atlas); });
    for (Output& output : workshop.Run(jobs)) {
        // WriteOutputs refuses a path that comes twice, so the parts have to end up in one output.
        if (output.path == kSpriteIndexFile)
            outputs.front().bytes += output.bytes;
        else
            outputs.push_back(std::move(output));
    }
    return outputs;
}

} // namespace bake
