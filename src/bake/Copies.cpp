/*
 * Passes assets through the bake with their bytes unchanged, under the names that the two tables
 * give them.
 */
#include "bake/Copies.h"

#include "bake/XmlSource.h"

namespace bake {
namespace {

struct Copy {
    std::string from;
    std::string to;
};

const Copy kFolders[] = {
    {"assets/prefabs", "Prefabs"}, {"assets/scenes", "Scenes"},     {"assets/guides", "Guides"},
    {"assets/styles", "Styles"},   {"assets/settings", "Settings"}, {"tests/fixtures", "Fixtures"},
};

const Copy kFonts[] = {
    {"/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf", "Fonts/Main.ttf"},
    {"/usr/share/fonts/truetype/wqy/wqy-microhei.ttc", "Fonts/Fallback.ttc"},
};

} // namespace

std::vector<std::string> CopiedFolders()
{
    std::vector<std::string> folders;
    for (const Copy& folder : kFolders)
        folders.push_back(folder.from);
    return folders;
}

Outputs CopyFolders(const Workshop& workshop)
{
    std::vector<Job> jobs;
    for (const Copy& folder : kFolders) {
        for (const std::string& source : workshop.Sources(folder.from)) {
            // The table lives as long as the program, so its rows can be captured by reference;
            // the source's name belongs to a passing list and is copied.
            jobs.emplace_back([&workshop, &folder, source] {
                const std::string bytes = workshop.Read(source);
                // Only the parse matters here: the constructor throws on a broken file, and the
                // tree is dropped.
                if (source.ends_with(".xml"))
                    XmlSource(source, bytes).Root();
                // "assets/prefabs/shop/Item.xml" loses "assets/prefabs" and becomes
                // "Prefabs/shop/Item.xml".
                return Outputs{{folder.to + source.substr(folder.from.size()), bytes}};
            });
        }
    }
    return workshop.Run(jobs);
}

Outputs CopyFonts(const Workshop& workshop)
{
    Outputs outputs;
    // Joining an absolute path to the root gives that path alone, so Read can reach these files
    // outside the project.
    for (const Copy& font : kFonts)
        outputs.push_back({font.to, workshop.Read(font.from)});
    return outputs;
}

} // namespace bake
