#include "bench/Bench.h"
#include "bench/Fight.h"
#include "engine/assets/Resources.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/Clock.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/render/Mesh.h"
#include "engine/render/Painter.h"
#include "engine/render/Picture.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/Gpu.h"
#include "play/Script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fcntl.h>
#include <filesystem>
#include <fmt/core.h>
#include <fmt/ranges.h>
#include <fstream>
#include <map>
#include <spawn.h>
#include <sstream>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

// The peer is a small program of another 2D engine, which draws what one of our frames held, sprite by sprite from
// the same sheets, in the same process conditions. Without it installed, its figures are skipped.
constexpr const char* kPeer = "love";
constexpr int kRounds = 3;
constexpr int kFramesPerRound = 30;
constexpr float kMarchSeconds = 4;
constexpr double kIdleSeconds = 4;

std::string PeerProgram()
{
    return std::filesystem::path(Files::ProgramFolder() + "/../../tests/bench/peer").lexically_normal();
}

bool HasPeer()
{
    const char* path = std::getenv("PATH");
    std::istringstream folders(path != nullptr ? path : "");
    for (std::string folder; std::getline(folders, folder, ':');) {
        if (!folder.empty() && access((folder + "/" + kPeer).c_str(), X_OK) == 0)
            return true;
    }
    return false;
}

// Runs the peer on those arguments and gives what it printed.
std::string RunPeer(const std::vector<std::string>& arguments)
{
    std::vector<std::string> words{kPeer, PeerProgram()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    std::array<int, 2> pipe{};
    if (::pipe(pipe.data()) != 0)
        throw Error("no pipe for the peer");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    // Drawn offscreen, whether or not there is a display.
    std::vector<std::string> variables{"SDL_VIDEODRIVER=offscreen"};
    for (char** variable = environ; *variable != nullptr; ++variable) {
        if (!std::string_view(*variable).starts_with("SDL_VIDEODRIVER="))
            variables.emplace_back(*variable);
    }
    std::vector<char*> envp;
    for (std::string& variable : variables)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t child = 0;
    const int failure = posix_spawnp(&child, kPeer, &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipe[1]);
    std::string output;
    std::array<char, 4096> chunk{};
    for (ssize_t count = 0; failure == 0 && (count = read(pipe[0], chunk.data(), chunk.size())) > 0;)
        output.append(chunk.data(), static_cast<std::size_t>(count));
    close(pipe[0]);
    int status = 0;
    if (failure != 0 || waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw Error("the peer failed to draw the frame's content");
    return output;
}

// The numbers after a word that the peer printed.
std::vector<double> Figures(const std::string& output, const std::string& word)
{
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream values(line);
        std::string first;
        values >> first;
        if (first != word)
            continue;
        std::vector<double> figures;
        for (double value = 0; values >> value;)
            figures.push_back(value);
        return figures;
    }
    throw Error("the peer did not print " + word);
}

double Median(std::vector<double> values)
{
    std::ranges::nth_element(values, values.begin() + values.size() / 2);
    return values.at(values.size() / 2);
}

// What one frame drew, written out for the peer: each sheet once, then each shape in order, a sprite's quad as a
// rectangle of its sheet with the transform that places it, any other shape as its triangles.
class Content {
public:
    // Keeps the last picture that begins from now on: the frame's own, painted after any that it takes of its nodes,
    // and, where it is painted again, only the painting that shows.
    void Watch()
    {
        Painter::Watch({.onPicture = [this] { Clear(); },
                        .onMesh = [this](const Mesh& mesh, const Sprite* sprite, const Affine& toPixels,
                                         const Paint& paint) { Add(mesh, sprite, toPixels, paint); }});
    }

    // The letters' texture has one channel, which cannot be read back: the peer draws the letters' quads from a clear
    // texture of the same size, which costs it the same and shows nothing.
    void Write(const std::string& folder)
    {
        Painter::Watch({});
        const Texture& glyphs = GlWindow::Current().GetGpu().glyphs.CurrentTexture();
        const std::string glyphFile = folder + "/glyphs.png";
        Picture(glyphs.width, glyphs.height).SavePng(glyphFile);

        std::ofstream out(folder + "/content.txt");
        const Vec2 size = Screen::PixelSize();
        out << fmt::format("size {} {}\n", Math::RoundInt(size.x), Math::RoundInt(size.y));
        for (const auto& [file, index] : images)
            out << fmt::format("image {} {}\n", index, file == kGlyphs ? glyphFile : Resources::Folder() + "/" + file);
        out << shapes.str();
        path = folder + "/content.txt";
    }

    const std::string& Path() const { return path; }
    int Sprites() const { return sprites; }
    int Texts() const { return texts; }

private:
    static constexpr const char* kGlyphs = "";

    struct Corner {
        // In pixels from the top left, of the target and of the sheet.
        Vec2 screen;
        Vec2 sheet;
        Color color;
    };

    void Clear()
    {
        images.clear();
        shapes.str("");
        sprites = 0;
        texts = 0;
    }

    void Add(const Mesh& mesh, const Sprite* sprite, const Affine& toPixels, const Paint& paint)
    {
        // Masks only mark the stencil, and pictures taken in play have no sheet.
        if (paint.stencil == Stencil::Write || (sprite != nullptr && sprite->Source()->picture != nullptr))
            return;
        const std::string file = sprite != nullptr ? sprite->Source()->record.atlas : kGlyphs;
        const int image = images.emplace(file, static_cast<int>(images.size())).first->second;
        (sprite != nullptr ? sprites : texts) += 1;

        const float height = Screen::PixelSize().y;
        const Texture& glyphs = GlWindow::Current().GetGpu().glyphs.CurrentTexture();
        const Vec2 glyphSize{static_cast<float>(glyphs.width), static_cast<float>(glyphs.height)};
        std::vector<Corner> corners;
        for (const Vertex& vertex : mesh.vertices) {
            const Vec2 screen = toPixels.Apply(vertex.position);
            Vec2 sheet{vertex.uv.x * glyphSize.x, (1 - vertex.uv.y) * glyphSize.y};
            if (sprite != nullptr) {
                const SpriteRecord& record = sprite->Source()->record;
                sheet = {record.pixelX + vertex.uv.x * record.pixelWidth,
                         record.pixelY + (1 - vertex.uv.y) * record.pixelHeight};
            }
            const Color color = vertex.color * paint.color;
            const float alpha = Math::ClampUnit(color.a);
            corners.push_back({{screen.x, height - screen.y},
                               sheet,
                               {Math::ClampUnit(color.r) * alpha, Math::ClampUnit(color.g) * alpha,
                                Math::ClampUnit(color.b) * alpha, alpha}});
        }
        if (!AddQuads(mesh, corners, image))
            AddTriangles(mesh, corners, image);
    }

    // A mesh of separate quads, each of one colour, goes as quads; false when it is not one.
    bool AddQuads(const Mesh& mesh, const std::vector<Corner>& corners, int image)
    {
        const std::size_t count = corners.size() / 4;
        if (corners.size() != 4 * count || mesh.triangles.size() != 6 * count)
            return false;
        for (std::size_t i = 0; i < mesh.triangles.size(); ++i) {
            if (static_cast<std::size_t>(mesh.triangles[i]) / 4 != i / 6)
                return false;
        }
        std::ostringstream quads;
        for (std::size_t quad = 0; quad < count; ++quad) {
            const Corner* corner = &corners[4 * quad];
            if (std::any_of(corner, corner + 4, [&](const Corner& c) { return c.color != corner->color; }))
                return false;
            // The affine map from the sheet to the target, through three corners.
            const Vec2 sheet1 = corner[1].sheet - corner[0].sheet;
            const Vec2 sheet2 = corner[2].sheet - corner[0].sheet;
            const Vec2 screen1 = corner[1].screen - corner[0].screen;
            const Vec2 screen2 = corner[2].screen - corner[0].screen;
            const float determinant = sheet1.x * sheet2.y - sheet2.x * sheet1.y;
            if (std::abs(determinant) < 1e-6f)
                return false;
            const Vec2 xAxis = (screen1 * sheet2.y - screen2 * sheet1.y) / determinant;
            const Vec2 yAxis = (screen2 * sheet1.x - screen1 * sheet2.x) / determinant;
            Vec2 least = corner[0].sheet;
            Vec2 most = least;
            for (int i = 1; i < 4; ++i) {
                least = {std::min(least.x, corner[i].sheet.x), std::min(least.y, corner[i].sheet.y)};
                most = {std::max(most.x, corner[i].sheet.x), std::max(most.y, corner[i].sheet.y)};
            }
            const Vec2 origin =
                corner[0].screen + xAxis * (least.x - corner[0].sheet.x) + yAxis * (least.y - corner[0].sheet.y);
            const Color& c = corner->color;
            quads << fmt::format("quad {} {} {} {} {} {} {} {} {} {} {} {} {} {} {}\n", image, c.r, c.g, c.b, c.a,
                                 least.x, least.y, most.x - least.x, most.y - least.y, xAxis.x, yAxis.x, origin.x,
                                 xAxis.y, yAxis.y, origin.y);
        }
        shapes << quads.str();
        return true;
    }

    void AddTriangles(const Mesh& mesh, const std::vector<Corner>& corners, int image)
    {
        shapes << fmt::format("mesh {}\n", image);
        for (const int index : mesh.triangles) {
            const Corner& c = corners.at(static_cast<std::size_t>(index));
            shapes << fmt::format("vertex {} {} {} {} {} {} {} {}\n", c.screen.x, c.screen.y, c.sheet.x, c.sheet.y,
                                  c.color.r, c.color.g, c.color.b, c.color.a);
        }
    }

    std::map<std::string, int> images;
    std::ostringstream shapes;
    std::string path;
    int sprites = 0;
    int texts = 0;
};

double ProcessorSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

void ReportRatios(const std::string& name, std::vector<double> ratios, const std::string& goal)
{
    if (ratios.empty())
        throw Error("no round of " + name + " was measured");
    std::ranges::sort(ratios);
    fmt::print("{} in each round: {:.3g}\n", name, fmt::join(ratios, ", "));
    Bench::Report(name, Median(ratios), "", goal);
}

void Skip(const std::string& name)
{
    fmt::print("{}: skipped, {} is not installed\n", name, kPeer);
    std::fflush(stdout);
}

// A fight of 100 against 100 at the game's window size: the busy time of its whole frames (input, the world's step,
// layout and drawing until the picture is done) against the peer's drawing of one of the same round's frames, sprites
// and texts, in alternate rounds.
void MeasureFightOverPeer()
{
    if (!HasPeer())
        return Skip("fight_over_peer");
    Fight fight;
    fight.driver.SetWindowSize(Screen::kDesignSize);
    fight.Open(100);
    Fight::LookAtTheFront();
    fight.driver.RunSeconds(kMarchSeconds);
    const auto frame = [&] { fight.driver.Game().Frame(Game::kBattleStep, true); };
    frame();

    // The peer draws the frame in the middle of each round, which is not timed: the fight goes on, and its content
    // with it.
    std::vector<double> ours;
    std::vector<double> peers;
    std::vector<double> ratios;
    for (int round = 0; round < kRounds && Fight::IsOn(); ++round) {
        std::vector<double> frames;
        Content content;
        for (int i = 0; i < kFramesPerRound; ++i) {
            if (i == kFramesPerRound / 2) {
                content.Watch();
                frame();
                content.Write(fight.folder.Path());
            }
            frames.push_back(Bench::Milliseconds(1, frame));
        }
        Bench::Report(fmt::format("sprites of the fight's frame, round {}", round + 1), content.Sprites());
        Bench::Report(fmt::format("texts' shapes of the fight's frame, round {}", round + 1), content.Texts());
        ours.push_back(Median(frames));
        peers.push_back(
            Median(Figures(RunPeer({content.Path(), "fight", std::to_string(kFramesPerRound)}), "frame_ms")));
        ratios.push_back(ours.back() / peers.back());
    }
    Bench::Report("fight frame, busy", Median(ours), "ms");
    Bench::Report("the peer's drawing of it", Median(peers), "ms");
    ReportRatios("fight_over_peer", ratios, "at most 1");
}

// The title screen left alone, frames paced at the game's rate as the loop paces them: the processor time of all our
// threads against the peer's drawing the same content at the same rate.
void MeasureIdleOverPeer()
{
    if (!HasPeer())
        return Skip("idle_cpu_over_peer");
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    const AudioDevice audio;
    TempFolder folder;
    Driver driver{{.dataFolder = folder.Path()}, 1};
    driver.drawsOneFrameIn = 1;
    driver.SetWindowSize(Screen::kDesignSize);
    std::ostringstream discarded;
    Script script{driver, discarded, folder.Path()};
    std::istringstream lines("until page HomePage within 10\nwait 2\n");
    script.Run(lines, "the title");

    const int rate = Time::TargetFrameRate();
    const auto frame = [&] { driver.Game().Frame(1.0f / static_cast<float>(rate), true); };
    Content content;
    content.Watch();
    frame();
    content.Write(folder.Path());

    std::vector<double> ratios;
    for (int round = 0; round < kRounds; ++round) {
        const double start = ProcessorSeconds();
        const auto began = std::chrono::steady_clock::now();
        auto due = began;
        const auto period =
            std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(1.0 / rate));
        int frames = 0;
        while (std::chrono::steady_clock::now() - began < std::chrono::duration<double>(kIdleSeconds)) {
            frame();
            ++frames;
            due += period;
            if (std::chrono::steady_clock::now() - due > period)
                due = std::chrono::steady_clock::now();
            std::this_thread::sleep_until(due);
        }
        const double ours = ProcessorSeconds() - start;
        const std::string output =
            RunPeer({content.Path(), "idle", fmt::format("{}", kIdleSeconds), std::to_string(rate)});
        const double peer = Figures(output, "cpu_seconds").at(0);
        Bench::Report(fmt::format("title idle, round {}: cores busy, ours and the peer's", round + 1),
                      ours / kIdleSeconds, fmt::format("against {:.3g}", peer / kIdleSeconds));
        Bench::Report(fmt::format("title idle, round {}: frames drawn, ours and the peer's", round + 1), frames,
                      fmt::format("against {}", Figures(output, "frames").at(0)));
        ratios.push_back(ours / peer);
    }
    ReportRatios("idle_cpu_over_peer", ratios, "at most 2");
}

const Bench fightOverPeer("fight_over_peer", MeasureFightOverPeer);
const Bench idleOverPeer("idle_cpu_over_peer", MeasureIdleOverPeer);

} // namespace
