/*
 * Makes one job for each score or recipe source and has the workshop run them, each job turning
 * text into finished WAV bytes. A recipe source can give several clips, named by recipe, while a
 * score gives one, named after its file.
 */
#include "bake/sound/Sounds.h"

#include "bake/sound/Orchestra.h"
#include "bake/sound/Synthesiser.h"

namespace bake {
namespace {

Output Clip(const std::string& name, const Waveform& sound)
{
    return {"Sounds/" + name + ".wav", EncodeWav(sound)};
}

Outputs RenderRecipes(const std::string& source, const std::string& text)
{
    Outputs clips;
    for (const Recipe& recipe : ParseRecipes(source, text))
        clips.push_back(Clip(recipe.name, Synthesise(recipe)));
    return clips;
}

Outputs RenderScore(const std::string& source, const std::string& text)
{
    return {Clip(std::filesystem::path(source).stem(), Perform(ParseScore(source, text)))};
}

} // namespace

Outputs BakeSounds(const Workshop& workshop)
{
    std::vector<Job> jobs;
    for (const auto& [suffix, render] : {std::pair{".score", &RenderScore}, std::pair{".sfx", &RenderRecipes}}) {
        for (const std::string& source : workshop.Sources("assets/sound", suffix)) {
            // The source and renderer are copied because the job outlives this pass of the loop.
            jobs.push_back([&workshop, source, render = render] {
                const std::string text = workshop.Read(source);
                // The path is part of the key because a score's clip takes its name from it.
                return workshop.Cached(source + text, [&] { return render(source, text); });
            });
        }
    }
    return workshop.Run(jobs);
}

} // namespace bake
