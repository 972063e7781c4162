/*
 * Runs playtest scripts: the first word of a line picks a member function from a table, and that
 * function takes the other words in order from one shared Words. Verbs that play or look act
 * through the driver's game, while those that change what a game starts with stop it first. A
 * failing line throws, and Run wraps the error with the source, number and text of the line, once
 * for each level of include. Between lines a script keeps the folder of the running file, the
 * depth of includes and the full disk.
 */
#include "play/Script.h"

#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "engine/scene/World.h"
#include "game/frame/Game.h"
#include "game/frame/Localization.h"
#include "game/ui/UIManager.h"
#include "play/Bot.h"
#include "play/Condition.h"
#include "play/Driver.h"
#include "play/Saves.h"
#include "play/Sight.h"
#include "play/Words.h"

#include <filesystem>
#include <fstream>
#include <map>

namespace {

// The limit of an until without "within", and of the wait for a turn of the wheel to end.
constexpr float kUntilSeconds = 30;
constexpr float kPopInSeconds = 0.5f;
constexpr int kDeepestInclude = 20;

// The window's shapes that a gallery shows each page in, all of one height.
struct Shape {
    const char* name;
    Vec2 pixels;
};
constexpr Shape kShapes[]{{"16x9", {1334, 750}}, {"4x3", {1000, 750}}, {"21x9", {1750, 750}}};

// A place, or "by:dx,dy" from where the finger is.
Vec2 Destination(Driver& driver, const std::string& place)
{
    // The rest after "by:" is read by Locate and added to the finger's position: with the finger
    // at 100,200, "by:10,-5" leads to 110,195.
    constexpr std::string_view kBy = "by:";
    return place.starts_with(kBy) ? driver.Finger() + driver.Locate(place.substr(kBy.size())) : driver.Locate(place);
}

Vec2 TakePlaceOrCentre(Driver& driver, Words& words)
{
    driver.Game();
    return words.IsEmpty() ? Screen::Size() / 2 : driver.Locate(words.Take("the place"));
}

} // namespace

Script::Script(Driver& driver, std::ostream& out, std::string shotFolder)
    : driver(driver), out(out), shotFolder(std::move(shotFolder))
{
}

std::string Script::Folder()
{
    // Normalizing works on the text alone, so the path need not exist: from /p/build/bin it gives
    // /p/tests/play.
    return std::filesystem::path(Files::ProgramFolder() + "/../../tests/play").lexically_normal();
}

void Script::RunFile(const std::string& path)
{
    std::ifstream file(path);
    // On some platforms a directory opens as a stream without an error and would then pass for an
    // empty script.
    if (!file || std::filesystem::is_directory(path))
        throw Error(path + ": cannot be read");
    // Names inside the file are looked up beside it, so the folder changes for the run and the
    // includer's is put back afterwards. The path is made absolute first because a bare file name
    // has an empty parent.
    const std::string outerFolder = std::exchange(folder, std::filesystem::absolute(path).parent_path());
    Run(file, path);
    folder = outerFolder;
}

void Script::Run(std::istream& lines, const std::string& source)
{
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        try {
            // Inside the try, so that what the callback throws is reported with the line too. It
            // is called for empty lines as well.
            if (beforeLine)
                beforeLine();
            RunLine(line);
        } catch (const std::exception& failure) {
            // An error from an included file arrives here as the failure of the include line, so
            // the message reads from the outermost script inwards, with the cause last.
            throw Error(source, number, std::string(Trim(line)) + "\n  " + failure.what());
        }
    }
}

void Script::ShowLastMoment()
{
    // RunLine is called directly: no beforeLine, and no source or number added to an error.
    if (driver.IsRunning())
        Guarded([this] { RunLine("shot failure"); });
}

void Script::RunLine(const std::string& line)
{
    static const std::map<std::string, void (Script::*)(Words&)> kVerbs{
        {"tap", &Script::Tap},
        {"hold", &Script::Hold},
        {"drag", &Script::Drag},
        {"down", &Script::Down},
        {"move", &Script::Move},
        {"up", &Script::Up},
        {"pinch", &Script::Pinch},
        {"wheel", &Script::Wheel},
        {"type", &Script::Type},
        {"key", &Script::PressKey},
        {"monkey", &Script::Monkey},
        {"open", &Script::Open},
        {"wait", &Script::Wait},
        {"until", &Script::Until},
        {"expect", &Script::Expect},
        {"print", &Script::Print},
        {"shot", &Script::Shot},
        {"shots", &Script::Shots},
        {"dump", &Script::Dump},
        {"skip", &Script::Skip},
        {"background", &Script::Background},
        {"foreground", &Script::Foreground},
        {"restart", &Script::Restart},
        {"fresh", &Script::Fresh},
        {"size", &Script::Size},
        {"scene", &Script::Scene},
        {"language", &Script::Language},
        {"setting", &Script::Setting},
        {"tutorial", &Script::Tutorial},
        {"save", &Script::Save},
        {"include", &Script::Include},
        {"campaign", &Script::Campaign},
        {"kill", &Script::Kill},
        {"disk", &Script::Disk},
    };
    Words words(line);
    if (words.IsEmpty())
        return;
    const auto verb = kVerbs.find(words.Take("the verb"));
    if (verb == kVerbs.end())
        throw Error("there is no such verb");
    (this->*verb->second)(words);
    // Only the verb knows how many words it needs, so words left over are noticed after it has
    // acted.
    words.RequireEnd();
}

// Beside the running script, else among the project's.
std::string Script::FindFile(const std::string& name) const
{
    // Joining an absolute name yields that name itself, so absolute paths work too. The second
    // place is not checked for existence: a file missing there fails when it is opened.
    const std::filesystem::path beside = std::filesystem::path(folder) / name;
    return std::filesystem::exists(beside) ? beside : std::filesystem::path(Folder()) / name;
}

void Script::Tap(Words& words)
{
    driver.Tap(driver.Reach(words.Take("the place")));
}

void Script::Hold(Words& words)
{
    // Both steps read on from the same words: in "hold PLACE 30 frames" Down takes the place and
    // Wait the rest.
    Down(words);
    Wait(words);
    driver.Up();
}

void Script::Drag(Words& words)
{
    Down(words);
    Move(words);
    driver.Up();
}

void Script::Down(Words& words)
{
    driver.Down(driver.Reach(words.Take("the place")));
}

void Script::Move(Words& words)
{
    // The first stop is taken outside the loop, so a move without a place fails. The seconds are
    // for each leg, not for the whole way, and since moving starts after all words are read, an
    // "in" applies to the stops before it as well.
    std::vector<std::string> stops{words.Take("the place to move to")};
    float seconds = Driver::kDragLegSeconds;
    while (!words.IsEmpty()) {
        if (words.TakeIf("in"))
            seconds = words.TakeNumber("the seconds");
        else
            stops.push_back(words.Take("the place"));
    }
    // Each stop is resolved only when its turn comes, so a "by:" counts from where the finger is
    // by then.
    for (const std::string& stop : stops)
        driver.MoveTo(Destination(driver, stop), seconds);
}

void Script::Up(Words&)
{
    driver.Up();
}

void Script::Pinch(Words& words)
{
    // Taken in a statement of its own: as arguments of one call, the factor and the place could be
    // read in either order.
    const float factor = words.TakeNumber("the factor");
    driver.Pinch(TakePlaceOrCentre(driver, words), factor);
}

void Script::Wheel(Words& words)
{
    const float notches = words.TakeNumber("the notches");
    driver.MoveTo(TakePlaceOrCentre(driver, words), 0);
    Input::TurnWheel(notches);
    // The wait below ends as soon as there are no touches, which would hold at once if the turn
    // had not yet brought any.
    driver.RunFrames(2);
    driver.RunUntil([] { return Input::Touches().empty(); }, kUntilSeconds);
}

void Script::Type(Words& words)
{
    driver.Game();
    Input::Type(words.Take("the text"));
    driver.RunFrames();
}

void Script::PressKey(Words& words)
{
    // Parsed before the game is asked for, so a misspelt key fails without touching it.
    const std::optional<Key> key = ParseEnum<Key>(words.Take("the key"));
    if (!key)
        throw Error("the key is not one of " + std::string(EnumeratorList(Key{})));
    driver.Game();
    Input::PressKey(*key);
    driver.RunFrames();
}

void Script::Monkey(Words& words)
{
    driver.Monkey(Math::ToInt(words.TakeNumber("the count")));
}

void Script::Open(Words& words)
{
    const std::string name = words.Take("the page");
    const std::optional<PageType> page = ParseEnum<PageType>(name);
    if (!page)
        throw Error(name + " is no page");
    std::optional<int> datum;
    if (!words.IsEmpty())
        datum = Math::ToInt(words.TakeNumber("the page's datum"));
    driver.Game();
    // The page is shown directly, with no button tapped. "open PAGE 3" passes the number 3 as its
    // argument, "open PAGE" passes none.
    Game::uiMgr->ShowPage(*page, datum ? Args{*datum} : Args{});
    driver.RunSeconds(kPopInSeconds);
}

void Script::Wait(Words& words)
{
    // One number with two meanings: "wait 2" is two seconds, "wait 2 frames" is two frames.
    const float length = words.TakeNumber("the seconds");
    if (words.TakeIf("frames"))
        driver.RunFrames(Math::ToInt(length));
    else
        driver.RunSeconds(length);
}

void Script::Until(Words& words)
{
    const Condition condition(words);
    const float seconds = words.TakeIf("within") ? words.TakeNumber("the seconds") : kUntilSeconds;
    // Explain is called after the time has run out, so it tells of the state at the end and not at
    // the start.
    if (!driver.RunUntil([&] { return condition.Holds(); }, seconds))
        throw Error(Format("after {0} s, {1}", seconds, condition.Explain()));
}

void Script::Expect(Words& words)
{
    const Condition condition(words);
    driver.Game();
    // Checked once, with no waiting here; Until is the verb that gives a condition time.
    if (!condition.Holds())
        throw Error(condition.Explain());
}

void Script::Print(Words& words)
{
    const Reading reading(words);
    driver.Game();
    out << reading.Explain() << std::endl;
}

void Script::Shot(Words& words)
{
    // The count of findings is dropped: they are listed in the output but do not fail the line, as
    // they do in Shots.
    TakePicture(words.Take("the picture's name"));
}

// In the three shapes of the window, named by the language too, and back to the shape it had. No text may overflow,
// and nothing may cover what it should not.
void Script::Shots(Words& words)
{
    const std::string name = words.Take("the pictures' name");
    const Vec2 size = Screen::PixelSize();
    driver.Game();
    std::size_t overflows = 0;
    for (const Shape& shape : kShapes) {
        driver.SetWindowSize(shape.pixels);
        // "shots shop" in a language called en gives shop-en-16x9, shop-en-4x3 and shop-en-21x9.
        overflows += TakePicture(Format("{0}-{1}-{2}", name, Localization::Language(), shape.name));
    }
    driver.SetWindowSize(size);
    // Thrown only after the loop, so that all three pictures are taken and the window has its old
    // size again.
    if (overflows > 0)
        throw Error(Format("{0} texts overflow their rectangles or things cover what they should not", overflows));
}

std::size_t Script::TakePicture(const std::string& name)
{
    const std::string path = shotFolder + "/" + name + ".png";
    // A picture is a file too, so the full disk is lifted while it is written and then set up
    // anew.
    const bool isDiskFull = fullDisk.has_value();
    fullDisk.reset();
    std::filesystem::create_directories(shotFolder);
    driver.Game().Screenshot(path);
    if (isDiskFull)
        fullDisk.emplace();
    out << path << "\n";
    const std::vector<Ref<Node>> overflowing = Sight::OverflowingTexts();
    for (const Ref<Node>& text : overflowing)
        out << "  overflows: " << Sight::NameOf(text) << " \"" << Sight::TextOf(*text) << "\"\n";
    const std::vector<std::string> coverings = Sight::Coverings();
    for (const std::string& covering : coverings)
        out << "  covers: " << covering << "\n";
    out.flush();
    driver.RunFrames(0);
    return overflowing.size() + coverings.size();
}

void Script::Dump(Words& words)
{
    driver.Game();
    out << "dump at " << ToText(Time::SinceStart()) << " s\n";
    if (words.IsEmpty()) {
        Sight::Dump(out, &World::Root(), false);
    } else {
        const std::string name = words.Take("the name");
        // The point is not used. Find returns an empty list for a name that matches nothing, which
        // alone would print nothing; Locate has to come up with a point for it.
        driver.Locate(name);
        for (const Ref<Node>& node : Sight::Find(name))
            Sight::Dump(out, node, true);
    }
    out.flush();
}

void Script::Skip(Words& words)
{
    static const std::map<char, double> kSecondsPerUnit{{'s', 1}, {'m', 60}, {'h', 3600}, {'d', 86400}};
    const std::string span = words.Take("the span of time");
    const std::optional<float> count = ParseFloat(span.substr(0, span.size() - 1));
    if (!count || !kSecondsPerUnit.contains(span.back()))
        throw Error("a span of time is written 90s, 5m, 2h or 1d");
    // In milliseconds: "90s" gives 90000, "1.5h" gives 1.5 * 3600 * 1000 = 5400000. No frame is
    // run here.
    WallClock::Skip(Math::RoundLong(*count * kSecondsPerUnit.at(span.back()) * 1000));
}

void Script::Background(Words&)
{
    driver.Game().SetInBackground(true);
    driver.RunFrames();
}

void Script::Foreground(Words&)
{
    driver.Game().SetInBackground(false);
    driver.RunFrames();
}

void Script::Restart(Words&)
{
    // Nothing is started here. Fresh, Scene, Language and others stop the game likewise, so
    // several such lines can follow each other before it is needed again.
    driver.Stop();
}

void Script::Fresh(Words&)
{
    driver.Stop();
    // Empties the folder but keeps the folder itself.
    for (const auto& entry : std::filesystem::directory_iterator(driver.options.dataFolder))
        std::filesystem::remove_all(entry.path());
}

void Script::Size(Words& words)
{
    const float width = words.TakeNumber("the width");
    driver.SetWindowSize({width, words.TakeNumber("the height")});
}

void Script::Scene(Words& words)
{
    driver.Stop();
    driver.options.scene = words.Take("the scene");
}

void Script::Language(Words& words)
{
    driver.Stop();
    driver.options.language = words.Take("the language");
}

void Script::Setting(Words& words)
{
    driver.Stop();
    const std::string file = driver.options.dataFolder + "/settings.ini";
    const std::string name = words.Take("the setting");
    const std::size_t dot = name.find('.');
    // Appends instead of editing: "setting sound.volume 0.5" adds a section [sound] with "volume =
    // 0.5" after what the file holds, so a section can occur more than once. A missing file counts
    // as empty.
    Files::Write(file, Format("{0}[{1}]\n{2} = {3}\n", Files::Read(file).value_or(""), name.substr(0, dot),
                              name.substr(dot + 1), words.Take("its value")));
}

void Script::Disk(Words& words)
{
    if (words.TakeIf("full"))
        fullDisk.emplace();
    else if (words.TakeIf("free"))
        fullDisk.reset();
    else
        throw Error("the disk is full or free");
}

void Script::Tutorial(Words& words)
{
    driver.Stop();
    // Only "off" is taken: "tutorial" alone turns it on, and any other word is left for RunLine's
    // check.
    driver.playsTutorial = !words.TakeIf("off");
}

void Script::Save(Words& words)
{
    driver.Stop();
    ApplySave(FindFile("saves/" + words.Take("the save's name") + ".json"), driver.options.dataFolder);
}

void Script::Include(Words& words)
{
    // Counts nesting, not files: the depth falls again when a file ends, so a script may include
    // any number one after another. Twenty levels run, the next one throws.
    if (++includeDepth > kDeepestInclude)
        throw Error("scripts include each other without end");
    RunFile(FindFile(words.Take("the file")));
    --includeDepth;
}

void Script::Kill(Words& words)
{
    // "kill" alone means after 0 frames; the long form must be complete, as in "kill after 90
    // frames".
    int frames = 0;
    if (words.TakeIf("after")) {
        frames = Math::ToInt(words.TakeNumber("the frames"));
        if (!words.TakeIf("frames"))
            throw Error("a kill comes after so many frames");
    }
    driver.KillAfter(frames);
}

void Script::Campaign(Words& words)
{
    CampaignBot::Options options;
    // The words are tried in this order only, so "campaign frozen idle" is understood, while
    // "campaign idle frozen" leaves "frozen" over.
    options.levelsUp = !words.TakeIf("frozen");
    options.fightsActively = !words.TakeIf("idle");
    options.triesLadder = words.TakeIf("ladder");
    if (words.TakeIf("to"))
        options.lastGroup = Math::ToInt(words.TakeNumber("the last group"));
    CampaignBot bot(driver, options);
    CampaignBot::Print(out, bot.Play());
}
