#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"
#include "game/city/Building.h"
#include "game/city/BuildingInfo.h"
#include "game/city/CityTest.h"
#include "game/city/MainCityPlatformHelper.h"
#include "play/Sight.h"

#include <fmt/format.h>

namespace {

// Every building that the city shows, by its name in scripts.
constexpr const char* kBuildings[] = {"keep",   "goldStore", "woodStore", "bank",      "tower1",   "tower2",
                                      "tower3", "tower4",    "northWall", "southWall", "westWall", "eastWall"};
// One level of each look that a building's picture has.
constexpr int kLooks[] = {1, 3, 5, 7, 9};
constexpr int kHighestLevel = 10;

struct Obstacle {
    std::string name;
    Rect onScreen;
};

bool Overlap(const Rect& a, const Rect& b)
{
    return a.min.x < b.Max().x && b.min.x < a.Max().x && a.min.y < b.Max().y && b.min.y < a.Max().y;
}

class BuildingLabelTest : public CityTest {
protected:
    static Ref<Node> InCity(const char* name) { return Find<MainCityPlatformHelper>()->node->Find(name); }
    static Ref<Building> BuildingNamed(const char* name) { return InCity(name)->Get<Building>(); }

    static std::vector<Obstacle> PicturesOf(const Node& holder)
    {
        std::vector<Obstacle> pictures;
        for (const Ref<SpriteRenderer>& sprite : holder.GetAllInSubtree<SpriteRenderer>()) {
            if (Sight::IsVisible(*sprite->node) && sprite->GetSprite())
                pictures.push_back({sprite->GetSprite().Path(), Sight::ScreenRect(*sprite->node)});
        }
        return pictures;
    }

    // The pictures of the buildings, of the farm and of the fountain, but those of `own`. A tower stands where two
    // walls meet, and has no room beside them: its label may lie over them.
    static std::vector<Obstacle> PicturesBeside(const Node& own)
    {
        const bool isTower = own.Name().starts_with("tower");
        std::vector<Ref<Node>> holders;
        for (const char* other : kBuildings) {
            if (!(isTower && std::string_view(other).ends_with("Wall")))
                holders.push_back(InCity(other));
        }
        for (const char* scenery : {"house", "tree1", "tree2", "fountain"})
            holders.push_back(Sight::Find(scenery).at(0));
        std::vector<Obstacle> pictures;
        for (const Ref<Node>& holder : holders) {
            if (holder.Get() != &own) {
                const std::vector<Obstacle> more = PicturesOf(*holder);
                pictures.insert(pictures.end(), more.begin(), more.end());
            }
        }
        return pictures;
    }

    // The buttons and bars of the screen, and the panel that opens under the selected building.
    static std::vector<Obstacle> Controls()
    {
        std::vector<Obstacle> controls;
        std::vector<Ref<Node>> roots = Sight::Find("TopBarPage");
        const std::vector<Ref<Node>> page = Sight::Find("MainCityPage");
        roots.insert(roots.end(), page.begin(), page.end());
        roots.push_back(Find<BuildingInfo>()->node);
        for (const Ref<Node>& root : roots) {
            for (const Ref<Graphic>& graphic : root->GetAllInSubtree<Graphic>()) {
                if (Sight::IsVisible(*graphic->node) && graphic->node->LocalRect().size != Vec2{})
                    controls.push_back({Sight::NameOf(graphic->node), Sight::ScreenRect(*graphic->node)});
            }
        }
        return controls;
    }

    // What the label that a tap shows covers of the rest of the city and the controls, or leaves off the screen; or
    // that it stands away from its own pictures, or lies mostly on the upper half of its building's, where a tall one
    // has its roofs, towers and spires.
    std::vector<std::string> Covered(const std::string& tap, const std::string& label, Node& own)
    {
        constexpr float kNear = 8;
        Play(fmt::format("tap {}\n wait 0.5", tap));
        const Rect covers = Sight::ScreenRect(*Sight::Find(label).at(0));
        std::vector<std::string> covered;
        std::vector<Obstacle> obstacles = PicturesBeside(own);
        const std::vector<Obstacle> controls = Controls();
        obstacles.insert(obstacles.end(), controls.begin(), controls.end());
        for (const Obstacle& obstacle : obstacles) {
            if (Overlap(covers, obstacle.onScreen))
                covered.push_back(obstacle.name);
        }
        if (!Screen::SafeArea().Contains(covers.min) || !Screen::SafeArea().Contains(covers.Max()))
            covered.emplace_back("the edge of the screen");
        // The arrow that tells that the building can be upgraded, as it shows. The walls' labels stay where the scene
        // puts them, the north wall's on its gate.
        if (const Ref<Node> mark = own.Find("signs/canUpgrade"); mark && !own.Name().ends_with("Wall")) {
            mark->SetActive(true);
            for (const Ref<Graphic>& arrow : mark->GetAllInSubtree<Graphic>()) {
                if (Overlap(covers, Sight::ScreenRect(*arrow->node)))
                    covered.emplace_back("its own upgrade mark");
            }
        }
        if (const Ref<Node> icon = own.Find("icon")) {
            const Rect picture = Sight::ScreenRect(*icon);
            const float roofBottom = picture.min.y + picture.size.y / 2;
            const float onRoof = std::min(covers.Max().y, picture.Max().y) - std::max(covers.min.y, roofBottom);
            if (Overlap(covers, picture) && onRoof > covers.size.y / 2)
                covered.emplace_back("the roof of its own building");
        }
        const Rect near{covers.min - Vec2::All(kNear), covers.size + Vec2::All(2 * kNear)};
        const std::vector<Obstacle> pictures = PicturesOf(own);
        if (std::none_of(pictures.begin(), pictures.end(),
                         [&](const Obstacle& picture) { return Overlap(near, picture.onScreen); }))
            covered.emplace_back("nothing of its own: it stands apart");
        Play(fmt::format("tap {}\n wait 0.5", tap));
        return covered;
    }
};

// A label stands on its building's picture, whose look follows the level, and covers nothing else, with the other
// buildings at their largest. So does the farmhouse's name.
TEST_F(BuildingLabelTest, EachLabelStandsOnItsBuildingAndCoversNothingElse)
{
    for (const char* shape : {"1334 750", "1000 750", "1750 750"}) {
        Play(std::string("size ") + shape + "\n wait 0.5");
        for (const char* name : kBuildings)
            BuildingNamed(name)->Init(kHighestLevel);
        for (const char* name : kBuildings) {
            for (const int level : kLooks) {
                BuildingNamed(name)->Init(level);
                for (const std::string& covered :
                     Covered(name + std::string("/zone"), name + std::string("/label"), *InCity(name)))
                    ADD_FAILURE() << name << " at level " << level << " in " << shape << " covers " << covered;
            }
            BuildingNamed(name)->Init(kHighestLevel);
        }
        // The farmhouse stands between the wall, a tower and the keep: the rectangles of their largest pictures leave
        // no room for its name, though the pictures themselves do.
        for (const char* name : kBuildings)
            BuildingNamed(name)->Init(1);
        for (const std::string& covered : Covered("farmhouse", "farmBubble/farmName", *Sight::Find("house").at(0)))
            ADD_FAILURE() << "the farmhouse in " << shape << " covers " << covered;
    }
}

} // namespace
