#include "abuse/WayBack.h"

#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "game/frame/Game.h"
#include "game/ui/UIManager.h"
#include "play/Driver.h"
#include "play/Sight.h"

#include <algorithm>
#include <array>
#include <sstream>

namespace {

// What a player taps to get out, the surest first: the pause and its exit lead out of a castle fight.
constexpr std::array kWaysOut{"exit", "close", "cancel",  "leave",    "collect", "ok",
                              "btn2", "btn1",  "confirm", "backdrop", "pause",   "screen"};
constexpr int kMostSteps = 120;
constexpr float kMostSeconds = 900;
constexpr float kSettleSeconds = 0.5f;
constexpr float kWaitSeconds = 2;

// A button of the map or the city that a finger reaches, so that nothing lies over the page.
bool IsHome()
{
    if (!Game::uiMgr || Game::uiMgr->GetDialogShowCount() > 0 || Game::uiMgr->AreCloudsOut())
        return false;
    return (Game::uiMgr->IsPageShow(PageType::HomePage) && Sight::FirstReachable("HomePage/camp")) ||
           (Game::uiMgr->IsPageShow(PageType::MainCityPage) && Sight::FirstReachable("MainCityPage/fight"));
}

// Of the things that take touches: a castle's road may have a name of the list too.
Ref<Node> WayOut()
{
    const std::vector<Ref<Node>> touchables = Sight::Touchables();
    for (const char* name : kWaysOut) {
        for (const Ref<Node>& node : Sight::Find(name)) {
            if (std::ranges::find(touchables, node) != touchables.end())
                return node;
        }
    }
    return nullptr;
}

// A place where a tap meets nothing that takes it, as a player taps the sea to put down what is picked up.
std::optional<Vec2> EmptyPlace()
{
    constexpr float kInset = 40;
    const Vec2 size = Screen::Size();
    const std::vector<Ref<Node>> touchables = Sight::Touchables();
    for (const Vec2 place : {Vec2{size.x / 2, kInset}, Vec2{kInset, kInset}, Vec2{size.x - kInset, kInset},
                             Vec2{size.x - kInset, size.y / 2}, Vec2{kInset, size.y / 2}}) {
        if (std::ranges::none_of(touchables,
                                 [&](const Ref<Node>& node) { return Sight::ScreenRect(*node).Contains(place); }))
            return place;
    }
    return std::nullopt;
}

std::string DescribeStuck()
{
    std::ostringstream where;
    where << "no way back to the map or the city: page " << ToText(Game::uiMgr->CurShowPageType()) << ", "
          << Game::uiMgr->GetDialogShowCount() << " dialogs, touchable:";
    for (const Ref<Node>& node : Sight::Touchables())
        where << " " << Sight::NameOf(node);
    if (const Ref<Node> tapped = WayOut())
        where << "; tapped in vain: " << Sight::NameOf(tapped);
    return where.str();
}

} // namespace

std::optional<std::string> FindWayBack(Driver& driver)
{
    const double start = driver.SecondsRun();
    for (int step = 0; step < kMostSteps && driver.SecondsRun() - start < kMostSeconds; ++step) {
        if (World::IsQuitRequested())
            driver.Stop();
        driver.RunSeconds(kSettleSeconds);
        if (IsHome())
            return std::nullopt;
        const std::optional<Vec2> empty = EmptyPlace();
        if (const Ref<Node> button = WayOut())
            driver.Tap(Sight::ScreenRect(*button).Center());
        else if (step % 2 == 1 && empty)
            driver.Tap(*empty);
        else
            driver.RunSeconds(kWaitSeconds);
    }
    return DescribeStuck();
}
