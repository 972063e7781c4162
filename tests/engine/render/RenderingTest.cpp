#include "engine/render/Rendering.h"

#include "engine/assets/Resources.h"
#include "engine/core/Clock.h"
#include "engine/core/Strings.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Painter.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSource.h"
#include "engine/render/gl/Batcher.h"
#include "engine/render/gl/GlWindow.h"
#include "engine/render/gl/Gpu.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Capture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/SceneTest.h"
#include "support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fmt/core.h>
#include <functional>
#include <optional>
#include <thread>

namespace {

// The camera shows a hundred canvas pixels to the unit. Probes count canvas pixels from the middle of the screen.
class RenderingTest : public SceneTest {
protected:
    void ShowWorld(const std::string& content)
    {
        Show(R"(<node><Camera orthographicSize="3.75"/>)" + content + "</node>");
    }

    void ShowUi(const std::string& content) { Show("<node><Canvas/>" + content + "</node>"); }
    // The same through the camera, on a canvas in the world, where each draw call samples one texture.
    void ShowUiInWorld(const std::string& content)
    {
        ShowWorld(R"(<node scale="0.01"><Canvas mode="World"/>)" + content + "</node>");
    }

    // The first grounds of the maps, each a large sheet of its own.
    static std::vector<Sprite> Grounds(int count)
    {
        std::vector<Sprite> grounds;
        for (int style = 0; style < count; ++style)
            grounds.push_back(Sprite::Load(Format("maps/style{0}/bg01", style)));
        return grounds;
    }

    // Until a sheet asked for ahead has been decoded on the threads and loaded, or ten seconds.
    static void WaitWhileBytesInUseAre(std::size_t bytes)
    {
        const TexturePages& pages = GlWindow::Current().GetGpu().pages;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (pages.BytesInUse() == bytes && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    // As behind the clouds, pictures are drawn until what was sent ahead is at hand, or ten seconds. Gives how many
    // were drawn, and the most pixels that one of them wrote.
    static std::pair<int, std::int64_t> DrawWhilePrefetching()
    {
        int pictures = 0;
        std::int64_t most = 0;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (Rendering::IsPrefetching() && std::chrono::steady_clock::now() < deadline) {
            const std::int64_t before = Texture::PixelsWritten();
            Rendering::DrawFrame();
            ++pictures;
            most = std::max<std::int64_t>(most, Texture::PixelsWritten() - before);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        EXPECT_FALSE(Rendering::IsPrefetching());
        return {pictures, most};
    }

    // Into a data folder of their own.
    static void CopySheetsOf(const std::vector<Sprite>& sprites, const TempFolder& folder)
    {
        for (const Sprite& sprite : sprites) {
            const std::string& sheet = sprite.Source()->record.atlas;
            std::filesystem::create_directories(std::filesystem::path(folder / sheet).parent_path());
            std::filesystem::copy_file(Resources::Folder() + "/" + sheet, folder / sheet,
                                       std::filesystem::copy_options::skip_existing);
        }
    }

    // The sprite, put on the world's renderer of that name, is drawn with its sheet's file gone, and looks as it does
    // when drawn from the file in a world of its own.
    void ExpectDrawnWithoutItsFile(const char* renderer, const Sprite& sprite)
    {
        const std::string shipped = Resources::Folder();
        const TempFolder empty;
        Resources::SetFolder(empty.Path());
        Get<SpriteRenderer>(renderer)->SetSprite(sprite);
        EXPECT_NO_THROW(Redraw());
        Resources::SetFolder(shipped);
        const Picture drawn = shot;
        World::Quit();
        ShowWorld(Format(R"(<sprite sprite="{0}"/>)", sprite.Source()->record.path));
        EXPECT_TRUE(shot.pixels == drawn.pixels);
    }

    void Show(const std::string& xml)
    {
        if (root)
            root->SetActive(false);
        root = Prefab::Parse(xml).Make();
        Redraw();
    }

    void Redraw() { shot = Rendering::Screenshot(); }

    template <class T>
    Ref<T> Get(const char* name) const
    {
        return root->Find(name)->Get<T>();
    }

    // The colour as three hex digits: "f00" is red.
    std::string At(float x, float y) const
    {
        const Vec2 place = (Screen::Size() / 2 + Vec2{x, -y}) * Screen::PixelScale();
        const Pixel pixel = shot.At(static_cast<int>(place.x), static_cast<int>(place.y));
        return fmt::format("{:x}{:x}{:x}", (pixel.r + 9) / 17, (pixel.g + 9) / 17, (pixel.b + 9) / 17);
    }

    int CountOf(Pixel color) const { return static_cast<int>(std::ranges::count(shot.pixels, color)); }

    // A frame of each sheet of the units, the bosses' aside, after skipping so many sheets, until they hold this many
    // pixels.
    static std::vector<Sprite> UnitLooks(int pixels, std::size_t skippedSheets = 0)
    {
        std::vector<std::string> sheets;
        std::vector<Sprite> looks;
        for (const Sprite& frame : Sprite::LoadAll("BattleUnit")) {
            if (pixels <= 0)
                break;
            const std::string& sheet = frame.Source()->record.atlas;
            if (frame.Path().starts_with("BattleUnit/boss_") || std::ranges::find(sheets, sheet) != sheets.end())
                continue;
            sheets.push_back(sheet);
            if (sheets.size() <= skippedSheets)
                continue;
            const Picture whole = Picture::LoadPng(sheet);
            pixels -= whole.width * whole.height;
            looks.push_back(frame);
        }
        return looks;
    }

    void Add(const std::vector<Sprite>& looks, const char* parent) const
    {
        for (const Sprite& look : looks)
            Node::Create("look", root->Find(parent))->Add<SpriteRenderer>()->SetSprite(look);
    }

    // Of those that spill beside a large page.
    static constexpr int kNewcomerPixels = 3'000'000;

    // A crowd fills the largest page, on the nodes "leavers" and "stayers", and the leavers go. Gives the crowd.
    std::vector<Sprite> FillALargePageAndLetHalfLeave()
    {
        constexpr int kCrowdPixels = 12'800'000;
        const std::vector<Sprite> crowd = UnitLooks(kCrowdPixels);
        const std::vector<Sprite> leavers(crowd.begin(), crowd.begin() + std::ssize(crowd) / 2);
        Add(leavers, "leavers");
        Add({crowd.begin() + std::ssize(leavers), crowd.end()}, "stayers");
        Redraw();
        Redraw();
        root->Find("leavers")->SetActive(false);
        return crowd;
    }

    // A screen's grounds fill most of the budget and close, a crowd shows, and a second crowd comes, which finds no
    // room beside the first: the shared page is laid out again, with only the second crowd's sheets in the folder.
    // `meanwhile` runs while the grounds still show; `then`, still with only the second crowd's sheets.
    void BringASecondCrowdAfterAClosedScreen(const std::function<void()>& meanwhile, const std::function<void()>& then)
    {
        constexpr int kGrounds = 10;
        Add(Grounds(kGrounds), "closed");
        Redraw();
        meanwhile();
        root->Find("closed")->SetActive(false);
        BringASecondCrowd(2, then);
    }

    // A crowd shows, drawn in `pictures`, and a second one comes, drawn with only its own sheets in the folder, as is
    // whatever `then` draws.
    void BringASecondCrowd(int pictures, const std::function<void()>& then)
    {
        constexpr int kCrowdPixels = 3'000'000;
        const std::vector<Sprite> first = UnitLooks(kCrowdPixels);
        const std::vector<Sprite> second = UnitLooks(kCrowdPixels, first.size());
        Add(first, "first");
        for (int picture = 0; picture < pictures; ++picture)
            Redraw();
        const TempFolder onlyTheSecond;
        CopySheetsOf(second, onlyTheSecond);
        const std::string shipped = Resources::Folder();
        Add(second, "second");
        Resources::SetFolder(onlyTheSecond.Path());
        EXPECT_NO_THROW(Redraw());
        then();
        Resources::SetFolder(shipped);
    }

    static std::string Square(const std::string& attributes)
    {
        return R"(<sprite sprite="ui/kit/WHITE" drawMode="Sliced" size="1" )" + attributes + "/>";
    }

    Ref<Node> root;
    Picture shot{1, 1};
};

TEST_F(RenderingTest, SortsByLayerThenOrderThenHeightThenTree)
{
    const std::pair<const char*, const char*> frontThenBack[] = {
        {R"(sortingLayer="Foreground" order="-5")", R"(order="5")"},
        {R"(order="1" pos="0 0.2")", R"(order="0")"},
        {R"(pos="0 -0.0001")", ""},
    };
    for (const auto& [front, back] : frontThenBack) {
        ShowWorld(Square(R"(color="#ff0000" )" + std::string(front)) + Square(back));
        EXPECT_EQ(At(0, 0), "f00") << front;
    }
    ShowWorld(Square("") + Square(R"(color="#ff0000")"));
    EXPECT_EQ(At(0, 0), "f00");
}

TEST_F(RenderingTest, AGroupSortsAsOneThing)
{
    ShowWorld(R"(<node pos="0 0.2"><SortedTogether/>)" + Square(R"(color="#00ff00" order="9")") + Square("") +
              "</node>" + Square(R"(color="#ff0000")"));
    EXPECT_EQ(At(0, 0), "f00");
    EXPECT_EQ(At(0, 60), "0f0");
}

TEST_F(RenderingTest, MaterialsRecolourWithoutBreakingTheBatch)
{
    ShowWorld(Square(R"(color="#0000ff" scale="20" order="-1")") +
              Square(R"(pos="-2 0" color="#ff0000" material="Gray")") +
              Square(R"(pos="0 0" color="#000000" material="White")") +
              Square(R"(pos="2 0" color="#ff0000" material="Additive")") + Square(R"(pos="4 0" color="#ff000088")"));
    EXPECT_EQ(At(-200, 0), "555");
    EXPECT_EQ(At(0, 0), "ccc");
    EXPECT_EQ(At(200, 0), "f0f");
    EXPECT_EQ(At(400, 0), "807");
    EXPECT_EQ(Rendering::DrawCallCount(), 1);
}

TEST_F(RenderingTest, BatchesAcrossTexturesButKeepsTheOrderOfWhatOverlaps)
{
    ShowUiInWorld(R"(<repeat count="5">
                <image color="#ff0000" pos="{i}20 0" size="60"/>
                <image sprite="UI/Kit/white" color="#00ff00" pos="{i}20 0" size="40"/>
                <image color="#0000ff" pos="{i}20 0" size="20"/>
              </repeat>
              <image sprite="UI/Kit/circle" material="Dissolve" pos="5000 0"/>)");
    EXPECT_EQ(At(420, 25) + At(420, 15) + At(420, 0), "f000f000f");
    EXPECT_EQ(Rendering::DrawCallCount(), 3);
}

// The blue square lies in a cell that the green one touches, but shares no pixel with it.
TEST_F(RenderingTest, ShapesThatOnlyShareACellShareTheirBatch)
{
    ShowUiInWorld(R"(<image color="#ff0000" size="20"/>
              <image sprite="UI/Kit/white" color="#00ff00" size="10"/>
              <image color="#0000ff" pos="8.5 0" size="6"/>)");
    EXPECT_EQ(At(-8, 0) + At(0, 0) + At(9, 0), "f000f000f");
    EXPECT_EQ(Rendering::DrawCallCount(), 2);
}

// As the cards of a grid: each lies on its own row, and a badge at its edge reaches into the cell of the next row
// without touching it. The rows share one draw call, the cards another and the badges a third.
TEST_F(RenderingTest, WhatOnlySharesACellWithALaterBatchStillJoinsAnEarlierOne)
{
    ShowUiInWorld(R"(<repeat count="5">
                <image sprite="UI/Kit/white" color="#0000ff" pos="{i}10 0" size="90"/>
                <image color="#ff0000" pos="{i}10 0" size="70"/>
                <image sprite="UI/Kit/white" color="#00ff00" pos="{i}52 0" size="16"/>
              </repeat>)");
    EXPECT_EQ(At(452, 0) + At(390, 0) + At(452, 30), "0f0f0000f");
    EXPECT_EQ(Rendering::DrawCallCount(), 3);
}

// Cells of a list, each in a clip of its own: what a clip leaves whole shares its draw calls with the other cells, and
// so does an upright image that the clip cuts, which is cut before it is drawn. A turned one keeps its clip.
TEST_F(RenderingTest, ShapesThatTheirClipsLeaveWholeShareTheirDrawCalls)
{
    ShowUiInWorld(R"(<repeat count="5">
                <node pos="{i}20 0" size="60"><RectMask/>
                  <image color="#ff0000" size="40"/>
                  <image sprite="UI/Kit/white" color="#00ff00" size="20"/>
                </node>
              </repeat>
              <node pos="0 200" size="60"><RectMask/><image color="#0000ff" size="100"/></node>
              <node pos="0 -200" size="60"><RectMask/><image color="#ffff00" size="100" rotation="45"/></node>)");
    EXPECT_EQ(At(420, 15) + At(420, 0) + At(0, 200) + At(0, 245) + At(45, 200), "f000f000f000000");
    EXPECT_EQ(At(0, -200) + At(25, -225) + At(0, -245) + At(45, -200), "ff0ff0000000");
    EXPECT_EQ(Rendering::DrawCallCount(), 3);
}

// On the screen a draw call samples two textures, so that a label and the sprites around it share one; a third
// texture begins another. Through the camera each texture keeps draw calls of its own.
TEST_F(RenderingTest, TextsAndSpritesOnTheScreenShareTheirDrawCalls)
{
    const char* stack = R"(<image sprite="UI/Kit/white" color="#0000ff" size="120"/>
                           <text text="I" fontSize="100" color="#ff0000"/>
                           <image sprite="UI/Kit/white" color="#00ff00" size="20"/>
                           <image color="#ffff00" pos="0 -200" size="10"/>)";
    for (const bool isInWorld : {false, true}) {
        isInWorld ? ShowUiInWorld(stack) : ShowUi(stack);
        EXPECT_EQ(At(50, 50) + At(0, 25) + At(0, 0) + At(0, -200), "00ff000f0ff0") << isInWorld;
        EXPECT_EQ(Rendering::DrawCallCount(), isInWorld ? 4 : 2);
    }
}

// A material recolours a sprite on the screen in either texture of its draw call.
TEST_F(RenderingTest, MaterialsRecolourEitherTextureOfADrawCallOnTheScreen)
{
    const std::string text = R"(<text text="I" fontSize="100" color="#0000ff"/>)";
    const std::string lit = R"(<image color="#000000" material="White" pos="200 0" size="40"/>)";
    for (const std::string& stack : {text + lit, lit + text}) {
        ShowUi(stack);
        EXPECT_EQ(At(0, 25) + At(200, 0), "00fccc") << stack;
        EXPECT_EQ(Rendering::DrawCallCount(), 1) << stack;
    }
}

TEST_F(RenderingTest, MaskedSpritesShowOnlyInsideActiveMasks)
{
    ShowWorld(R"(<node name="mask" pos="0.6 0"><SpriteMask sprite="UI/Kit/circle"/></node>)" +
              Square(R"(masked="true")"));
    EXPECT_EQ(At(30, 0), "fff");
    EXPECT_EQ(At(-30, 0), "000");
    EXPECT_EQ(At(2, 48), "000") << "inside the mask's quad, outside its shape";
    EXPECT_EQ(At(80, 0), "000") << "the mask itself is unseen";

    root->Find("mask")->SetActive(false);
    Redraw();
    EXPECT_EQ(At(30, 0), "000");
}

TEST_F(RenderingTest, DrawsLinesAndWorldCanvasesThroughTheCamera)
{
    ShowWorld(R"(<node name="line"><MeshRenderer color="#00ff00"/></node>
                 <node pos="-2 1" scale="0.01"><Canvas mode="World"/><image color="#ff0000" size="40"/></node>)");
    Get<MeshRenderer>("line")->SetLine({{0, 0}, {1, 1}, {3, 1}}, 0.2f);
    Camera::Main()->orthographicSize *= 2;
    Redraw();
    EXPECT_EQ(At(25, 25) + At(100, 53) + At(100, 57), "0f00f0000");
    EXPECT_EQ(At(-108, 50) + At(-112, 50), "f00000");
    EXPECT_LT(Distance(Camera::Main()->ScreenToWorld(Screen::Size() / 2 + Vec2{-100, 50}), {-2, 1}), 0.001f);
}

// The bake trims a building's picture to what it shows: its native box, and each of its tiles, keep empty margins.
TEST_F(RenderingTest, ASpritesDrawnBoundsAreWhatItLights)
{
    const std::vector<Sprite> all = Sprite::LoadAll("MainCity");
    const auto trimmed = std::ranges::find_if(all, [](const Sprite& each) {
        const SpriteRecord& r = each.Source()->record;
        return r.offsetX > 4 && r.offsetY > 4 && r.width - r.offsetX - r.pixelWidth / r.density > 4 &&
               r.height - r.offsetY - r.pixelHeight / r.density > 4;
    });
    ASSERT_NE(trimmed, all.end());
    const Sprite picture = *trimmed;
    const Vec2 twoTiles = picture.Size() * 2 / Sprite::kPerWorldUnit;
    const std::string tiled = fmt::format(R"(drawMode="Tiled" size="{} {}")", twoTiles.x, twoTiles.y);
    for (const std::string& attributes : {std::string(), std::string(R"(flipX="true" flipY="true")"), tiled}) {
        ShowWorld(fmt::format(R"(<sprite name="figure" pos="0.3 -0.2" {}/>)", attributes));
        const Ref<SpriteRenderer> sprite = Get<SpriteRenderer>("figure");
        sprite->SetSprite(picture);
        Redraw();

        const Pixel background = shot.At(0, 0);
        Vec2 litMin{1e9f, 1e9f};
        Vec2 litMax{-1e9f, -1e9f};
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                if (shot.At(x, y) == background)
                    continue;
                const Vec2 place = Vec2{x + 0.5f, shot.height - y - 0.5f} / Screen::PixelScale();
                litMin = {std::min(litMin.x, place.x), std::min(litMin.y, place.y)};
                litMax = {std::max(litMax.x, place.x), std::max(litMax.y, place.y)};
            }
        }
        const Rect drawn = sprite->DrawnBounds();
        const Vec2 low = Camera::Main()->WorldToScreen(sprite->node->LocalToWorld(drawn.min));
        const Vec2 high = Camera::Main()->WorldToScreen(sprite->node->LocalToWorld(drawn.Max()));
        for (const auto& [expected, actual] :
             {std::pair{low.x, litMin.x}, {low.y, litMin.y}, {high.x, litMax.x}, {high.y, litMax.y}})
            EXPECT_NEAR(actual, expected, 2) << attributes;
    }
}

// A large island picture is drawn as the parts that show, its opaque middle without blending, and looks as it does
// drawn whole, however it is placed and tinted; turned, it is drawn whole, and faded or adding light, all blended.
TEST_F(RenderingTest, ASpriteDrawnByItsPartsLooksAsDrawnWhole)
{
    const Sprite island = Sprite::Load("maps/style0/bg03");
    ASSERT_FALSE(island.Source()->record.cover.parts.empty());
    SpriteSource plain = *island.Source();
    plain.record.cover = {};
    const Sprite whole(std::make_shared<const SpriteSource>(plain));

    enum class Drawn { ByParts, Whole, Blended };
    const std::vector<std::pair<std::string, Drawn>> placements{
        {"", Drawn::ByParts},
        {R"(pos="0.37 0.21" scale="1.3" flipX="true")", Drawn::ByParts},
        {R"(color="#80c0ff")", Drawn::ByParts},
        {R"(rotation="17")", Drawn::Whole},
        {R"(color="#ffffffc0")", Drawn::Blended},
        {R"(material="Additive")", Drawn::Blended},
    };
    for (const auto& [placement, drawn] : placements) {
        ShowWorld(R"(<sprite sprite="maps/sea/sea" drawMode="Tiled" size="20 20"/><sprite name="figure" )" + placement +
                  "/>");
        const auto draw = [&](const Sprite& sprite, double& blended, double& opaque) {
            Painter::Watch({.onPicture = [&] { blended = opaque = 0; },
                            .onTriangles =
                                [&](std::span<const GpuVertex> corners, bool isBlended) {
                                    for (std::size_t i = 0; i + 2 < corners.size(); i += 3) {
                                        const Vec2 a = corners[i + 1].position - corners[i].position;
                                        const Vec2 b = corners[i + 2].position - corners[i].position;
                                        (isBlended ? blended : opaque) += std::abs(a.x * b.y - a.y * b.x) / 2;
                                    }
                                }});
            Get<SpriteRenderer>("figure")->SetSprite(sprite);
            Redraw();
            Painter::Watch({});
            return shot;
        };
        double wholeBlended = 0;
        double wholeOpaque = 0;
        const Picture expected = draw(whole, wholeBlended, wholeOpaque);
        double blended = 0;
        double opaque = 0;
        const Picture actual = draw(island, blended, opaque);

        int largest = 0;
        for (std::size_t i = 0; i < expected.pixels.size(); ++i) {
            const Pixel& e = expected.pixels[i];
            const Pixel& a = actual.pixels[i];
            largest = std::max({largest, std::abs(e.r - a.r), std::abs(e.g - a.g), std::abs(e.b - a.b)});
        }
        EXPECT_LE(largest, 2) << placement;
        // The sea beneath is opaque throughout either way.
        EXPECT_GT(wholeOpaque, 0) << placement;
        if (drawn == Drawn::Whole) {
            EXPECT_EQ(blended, wholeBlended) << placement;
        } else if (drawn == Drawn::Blended) {
            EXPECT_EQ(opaque, wholeOpaque) << placement;
        } else {
            EXPECT_GT(opaque, wholeOpaque) << placement;
            EXPECT_LT(blended + opaque, wholeBlended + wholeOpaque) << placement;
        }
    }
}

TEST_F(RenderingTest, FillsImages)
{
    // Whether the quarters are drawn: upper right, lower right, lower left, upper left.
    const std::pair<const char*, const char*> cases[] = {
        {R"(fill="Horizontal" fillAmount="0.5")", "00ff"},
        {R"(fill="Horizontal" fillAmount="0.5" fillOrigin="Right")", "ff00"},
        {R"(fill="Vertical" fillAmount="0.5" sprite="UI/Kit/rounded")", "0ff0"},
        {R"(fill="Radial" fillAmount="0.25")", "f000"},
        {R"(fill="Radial" fillAmount="0.5")", "ff00"},
        {R"(fill="Radial" fillAmount="0.75" fillClockwise="false")", "0fff"},
        {R"(fill="Radial" fillAmount="0")", "0000"},
    };
    for (const auto& [attributes, quarters] : cases) {
        ShowUi(fmt::format(R"(<image size="200" {}/>)", attributes));
        EXPECT_EQ((std::string{At(50, 50)[0], At(50, -50)[0], At(-50, -50)[0], At(-50, 50)[0]}), quarters)
            << attributes;
    }
}

TEST_F(RenderingTest, GroupsFadeAndRectMasksClipTheirSubtrees)
{
    ShowUi(R"(<node size="200"><RectMask/><CanvasGroup alpha="0.8"/>
                <node size="200" pos="100 0"><RectMask/><CanvasGroup alpha="0.5"/><image size="900"/></node>
              </node>
              <image color="#ff0000" pos="300 0" size="20"/>)");
    EXPECT_EQ(At(50, 0), "666");
    EXPECT_EQ(At(-50, 0) + At(150, 0) + At(50, 150), "000000000");
    EXPECT_EQ(At(300, 0), "f00");
}

TEST_F(RenderingTest, TheCanvasFollowsTheWindow)
{
    ShowUi(R"(<image name="corner" anchor="top-right" pivot="top-right" size="100"/>)");
    for (const auto& [pixels, canvas] : {std::pair(Vec2{667, 500}, Vec2{1334, 1000}), {{2625, 1125}, {1750, 750}}}) {
        Screen::SetPixelSize(pixels);
        Redraw();
        EXPECT_EQ(root->Find("corner")->Position(), canvas);
        EXPECT_EQ(CountOf({255, 255, 255, 255}), Math::RoundInt(10000 * Screen::PixelScale() * Screen::PixelScale()));
    }
}

// Without a window, frames are drawn into one target for as long as the window keeps its size, and a sprite drawn in
// between does not take the next frame's drawing.
TEST_F(RenderingTest, FramesWithoutAWindowShareTheirTargetUntilTheSizeChanges)
{
    ShowUi(R"(<image name="corner" anchor="top-right" pivot="top-right" size="100"/>)");
    const Gpu& gpu = GlWindow::Current().GetGpu();
    Redraw();
    const Framebuffer* first = gpu.offscreenTarget.get();
    ASSERT_NE(first, nullptr);
    Rendering::DrawSprite([](Painter&) {}, Sprite());
    Redraw();
    EXPECT_EQ(gpu.offscreenTarget.get(), first);
    EXPECT_EQ(CountOf({255, 255, 255, 255}), Math::RoundInt(10000 * Screen::PixelScale() * Screen::PixelScale()));

    Screen::SetPixelSize(Screen::kDesignSize / 2);
    Redraw();
    EXPECT_EQ(Rendering::Screenshot().width, Math::RoundInt(Screen::kDesignSize.x / 2));
    EXPECT_EQ(CountOf({255, 255, 255, 255}), Math::RoundInt(10000 * Screen::PixelScale() * Screen::PixelScale()));
}

TEST_F(RenderingTest, CutsACircleHoleInTheGraphicsOwnSpace)
{
    Screen::SetPixelSize(Screen::kDesignSize / 2);
    ShowUi(R"(<image name="dim" stretch="all" material="CircleHole"/>)");
    Get<Image>("dim")->materialSettings = {.holeCenter = {200, 100}, .holeRadius = 80};
    Redraw();
    EXPECT_EQ(At(200, 170) + At(200, 195) + At(270, 170), "000ffffff");
}

TEST_F(RenderingTest, ACapturedSubtreeStandsInForItAndDissolves)
{
    ShowUi(R"(<image name="page" color="#00ff00" pos="100 200" size="300"/>
              <image name="copy" stretch="all" material="Dissolve" active="false"/>)");
    const Pixel green{0, 255, 0, 255};
    const Ref<Image> copy = Get<Image>("copy");
    copy->SetSprite(Capture::Subtree(*root->Find("page")));
    EXPECT_EQ(Capture::Subtree(*root->Find("page"), copy->GetSprite()), copy->GetSprite());
    root->Find("page")->SetActive(false);
    copy->node->SetActive(true);

    Redraw();
    EXPECT_EQ(At(100, 200) + At(100, -200), "0f0000");
    EXPECT_EQ(CountOf(green), 300 * 300);
    copy->materialSettings.dissolve = 0.5f;
    Redraw();
    EXPECT_NEAR(CountOf(green), 300 * 150, 300 * 100);
    copy->materialSettings.dissolve = 1;
    Redraw();
    EXPECT_EQ(CountOf({0, 0, 0, 255}), shot.width * shot.height);
}

TEST_F(RenderingTest, TextHasItsColoursAndFollowsChanges)
{
    ShowUi(R"(<text name="label" fontSize="60" color="#ff0000" outline="4" outlineColor="#0000ff"
                    text="A&lt;color=#00ff00&gt;国&lt;/color&gt;"/>)");
    for (const Pixel color : {Pixel{255, 0, 0, 255}, Pixel{0, 255, 0, 255}, Pixel{0, 0, 255, 255}})
        EXPECT_GT(CountOf(color), 200);

    Get<Text>("label")->SetText("A");
    Get<Text>("label")->SetColor(Color::White());
    Redraw();
    EXPECT_EQ(CountOf({0, 255, 0, 255}) + CountOf({255, 0, 0, 255}), 0);
    EXPECT_GT(CountOf({255, 255, 255, 255}), 200);
}

// Half white over black is grey. A letter that showed its outline through itself was bluish, and the white label of a
// button that faded in looked greyed out.
TEST_F(RenderingTest, AFadedTextShowsNoOutlineOrShadowThroughItsLetters)
{
    for (const char* below : {R"(outline="6")", R"(outline="6" shadow="0 -8" shadowColor="#ff0000")"}) {
        ShowUi(fmt::format(R"(<node><CanvasGroup alpha="0.5"/>
                                <text fontSize="160" color="#ffffff" outlineColor="#0000ff" text="I" {}/>
                              </node>)",
                           below));
        EXPECT_EQ(At(0, 0), "888") << below;

        root->GetInSubtree<CanvasGroup>()->SetAlpha(1);
        Redraw();
        EXPECT_EQ(At(0, 0), "fff") << below;
    }
}

TEST_F(RenderingTest, TextSurvivesTheGlyphAtlasFillingUp)
{
    ShowUi(R"(<text text="Steady" pos="0 300"/><text name="huge" text="ABCD"/>)");
    const auto topRows = [&] { return std::vector(&shot.At(0, 0), &shot.At(0, 100)); };
    const std::vector<Pixel> first = topRows();
    for (float size = 400; size < 412; ++size) {
        Get<Text>("huge")->fontSize = size;
        Redraw();
        ASSERT_TRUE(topRows() == first);
        EXPECT_GT(CountOf({255, 255, 255, 255}), 100'000);
    }
}

TEST_F(RenderingTest, TheUnitsInSightEndUpOnOnePage)
{
    ShowWorld(R"(<sprite name="first" sprite="BattleUnit/swordsman/idel_00"/><sprite name="second"/>)");
    std::vector<Sprite> moreThanAPage = Sprite::LoadAll("IconsUI/Portraits");
    std::ranges::copy(Sprite::LoadAll("BattleUnit"), std::back_inserter(moreThanAPage));
    std::string lastSheet;
    for (const Sprite& frame : moreThanAPage) {
        if (std::exchange(lastSheet, frame.Source()->record.atlas) == frame.Source()->record.atlas)
            continue;
        Get<SpriteRenderer>("second")->SetSprite(frame);
        Rendering::DrawFrame();
        Rendering::DrawFrame();
        // A boss is too large to share a page, and comes alone.
        const bool isBoss = frame.Path().starts_with("BattleUnit/boss_");
        ASSERT_LE(Rendering::DrawCallCount(), isBoss ? 2 : 1) << frame.Path();
    }
}

// A crowd of many looks needs a larger page than one unit, which is moved onto a smaller page once the crowd is long
// gone.
TEST_F(RenderingTest, SheetsLookTheSameAfterMovingToAPageOfAnotherSize)
{
    constexpr std::size_t kCrowdSheets = 16;
    constexpr int kLongAfter = 200;
    ShowWorld(R"(<sprite name="alone" sprite="BattleUnit/swordsman/idel_00" order="1"/><node name="crowd"/>)");
    const Picture alone = shot;
    std::vector<std::string> sheets{Sprite::Load("BattleUnit/swordsman/idel_00").Source()->record.atlas};
    for (const Sprite& frame : Sprite::LoadAll("BattleUnit")) {
        const std::string& sheet = frame.Source()->record.atlas;
        if (sheets.size() < kCrowdSheets && std::ranges::find(sheets, sheet) == sheets.end() &&
            !frame.Path().starts_with("BattleUnit/boss_")) {
            sheets.push_back(sheet);
            Node::Create("look", root->Find("crowd"))->Add<SpriteRenderer>()->SetSprite(frame);
        }
    }
    Redraw();
    root->Find("crowd")->SetActive(false);
    Redraw();
    EXPECT_TRUE(shot.pixels == alone.pixels);
    for (int i = 0; i < kLongAfter; ++i)
        Rendering::DrawFrame();
    Redraw();
    EXPECT_TRUE(shot.pixels == alone.pixels);
}

// The looks of a large fight come in one picture, more than the first shared pages hold. Their sizes are known before
// they are loaded, so that they stand on one page from that first picture on, not on small pages one after another.
TEST_F(RenderingTest, ALargeCrowdStandsOnOnePageFromItsFirstPicture)
{
    constexpr int kCrowdPixels = 12'000'000;
    ShowWorld(R"(<node name="crowd"/>)");
    Add(UnitLooks(kCrowdPixels), "crowd");
    Redraw();
    const Picture first = shot;
    EXPECT_EQ(Rendering::DrawCallCount(), 1);
    Redraw();
    EXPECT_EQ(Rendering::DrawCallCount(), 1);
    EXPECT_TRUE(shot.pixels == first.pixels);
}

// The sheets that the first picture of a crowd sent to be decoded are written into their rooms before it is painted
// again, whether the rooms are beside sheets that it had already drawn or on a page laid out for it: a sheet written
// into a page after the painting drew from it makes the driver finish all that it drew first.
TEST_F(RenderingTest, SheetsSentOffAreWrittenBeforeThePictureIsPaintedAgain)
{
    const TexturePages& pages = GlWindow::Current().GetGpu().pages;
    ShowWorld(R"(<node name="first"/><node name="second"/>)");
    const int before = pages.SheetsWrittenMidPainting();
    Add(UnitLooks(6'000'000), "first");
    Redraw();
    EXPECT_EQ(pages.SheetsWrittenMidPainting(), before);
    World::Quit();
    ShowWorld(R"(<node name="first"/><node name="second"/>)");
    BringASecondCrowd(1, [] {});
    EXPECT_EQ(pages.SheetsWrittenMidPainting(), before);
}

// A sheet that cannot be read, among those that a crowd's first picture sent to be decoded, is reported by the picture
// that draws it, as often as it is drawn; once it can be read, the crowd looks as it does when nothing was wrong.
TEST_F(RenderingTest, ASheetSentOffThatCannotBeReadIsReportedByThePictureThatDrawsIt)
{
    ShowWorld(R"(<node name="crowd"/>)");
    const std::vector<Sprite> looks = UnitLooks(6'000'000);
    Add(looks, "crowd");
    Redraw();
    const Picture whole = shot;
    World::Quit();

    const TempFolder broken;
    CopySheetsOf(looks, broken);
    std::filesystem::resize_file(broken / looks.back().Source()->record.atlas, 100);
    const std::string shipped = Resources::Folder();
    Resources::SetFolder(broken.Path());
    ShowWorld(R"(<node name="crowd"/>)");
    Add(looks, "crowd");
    EXPECT_ANY_THROW(Redraw());
    EXPECT_ANY_THROW(Redraw());
    Resources::SetFolder(shipped);
    EXPECT_NO_THROW(Redraw());
    EXPECT_TRUE(shot.pixels == whole.pixels);
}

// While a crowd fills the largest page, half of it leaves and newcomers come, which spill onto a small page. Once the
// leavers are no longer drawn of late, what is drawn would fit on one largest page; but a new one beside the two would
// not fit in the budget, so that laying them out again would read all of the crowd's sheets again. That waits until
// half of what is drawn lies off the crowd's page; here only the newcomers' sheets are in the folder.
TEST_F(RenderingTest, SheetsThatSpillBesideALargeCrowdLeaveItWhereItIsWhileItCannotBeCopied)
{
    // Longer than what was drawn counts as drawn of late.
    constexpr int kPictures = 200;
    ShowWorld(R"(<node name="leavers"/><node name="stayers"/><node name="newcomers"/>)");
    const std::vector<Sprite> crowd = FillALargePageAndLetHalfLeave();
    const std::vector<Sprite> newcomers = UnitLooks(kNewcomerPixels, crowd.size());
    const TempFolder onlyTheNewcomers;
    CopySheetsOf(newcomers, onlyTheNewcomers);
    const std::string shipped = Resources::Folder();
    Resources::SetFolder(onlyTheNewcomers.Path());
    Add(newcomers, "newcomers");
    for (int picture = 0; picture < kPictures; ++picture)
        ASSERT_NO_THROW(Rendering::DrawFrame()) << "picture " << picture;
    Resources::SetFolder(shipped);
}

// The same when more newcomers then come in one picture, sent to be decoded side by side: they too find rooms on small
// pages rather than on a new largest one for which the crowd would be read again.
TEST_F(RenderingTest, SheetsSentOffThatSpillBesideALargeCrowdLeaveItWhereItIsWhileItCannotBeCopied)
{
    constexpr int kLaterPixels = 3'000'000;
    constexpr int kPictures = 200;
    ShowWorld(R"(<node name="leavers"/><node name="stayers"/><node name="newcomers"/><node name="later"/>)");
    const std::vector<Sprite> crowd = FillALargePageAndLetHalfLeave();
    const std::vector<Sprite> newcomers = UnitLooks(kNewcomerPixels, crowd.size());
    Add(newcomers, "newcomers");
    for (int picture = 0; picture < kPictures; ++picture)
        Rendering::DrawFrame();
    const std::vector<Sprite> later = UnitLooks(kLaterPixels, crowd.size() + newcomers.size());
    const TempFolder onlyTheLater;
    CopySheetsOf(later, onlyTheLater);
    const std::string shipped = Resources::Folder();
    Resources::SetFolder(onlyTheLater.Path());
    Add(later, "later");
    for (int picture = 0; picture < 3; ++picture)
        EXPECT_NO_THROW(Rendering::DrawFrame()) << "picture " << picture;
    Resources::SetFolder(shipped);
}

// While a crowd fills the largest page, a fight keeps bringing in effects. One that finds no room beside the crowd goes
// on a page of its own; laying the crowd out again for it would read all its sheets again, a stutter in the fight.
TEST_F(RenderingTest, AnEffectWithNoRoomBesideALargeCrowdLeavesTheCrowdWhereItIs)
{
    constexpr int kCrowdPixels = 12'800'000;
    ShowWorld(R"(<node name="crowd"/><sprite name="effect" order="1"/>)");
    Add(UnitLooks(kCrowdPixels), "crowd");
    Redraw();
    Redraw();
    const Sprite effect = Sprite::Load("Effects/frozen/play_00");
    const TempFolder onlyTheEffect;
    CopySheetsOf({effect}, onlyTheEffect);
    const std::string shipped = Resources::Folder();
    Resources::SetFolder(onlyTheEffect.Path());
    Get<SpriteRenderer>("effect")->SetSprite(effect);
    for (int picture = 0; picture < 3; ++picture) {
        EXPECT_NO_THROW(Redraw());
        EXPECT_EQ(Rendering::DrawCallCount(), 2);
    }
    Resources::SetFolder(shipped);
}

// The first small sheet that a game draws, after a first picture that waited for large ones, finds a shared page made
// with that picture: the driver makes a texture far more slowly than it writes into one.
TEST_F(RenderingTest, TheFirstPictureOfAGameMakesTheFirstSharedPage)
{
    const TexturePages& pages = GlWindow::Current().GetGpu().pages;
    GlWindow::Current().GetGpu().pages.DropAll();
    ShowWorld(R"(<sprite sprite="maps/style0/bg01"/><sprite name="unit" order="1"/>)");
    const Picture ground = shot;
    const int made = pages.TexturesMade();
    Get<SpriteRenderer>("unit")->SetSprite(Sprite::Load("BattleUnit/swordsman/idel_00"));
    Redraw();
    EXPECT_EQ(pages.TexturesMade(), made);
    EXPECT_FALSE(shot.pixels == ground.pixels);
}

// A crowd comes beside a unit and is laid out with it on the largest page; an effect that then finds no room beside
// them goes on a small page, which takes over the texture of the unit's old page rather than having one made, nor
// cleared: the driver makes a texture far more slowly than it writes into one. The effect looks as on a new texture.
TEST_F(RenderingTest, APageTakesOverTheTextureOfAPageOfItsSizeDroppedJustBefore)
{
    const TexturePages& pages = GlWindow::Current().GetGpu().pages;
    const Sprite effect = Sprite::Load("Effects/frozen/play_00");
    ShowWorld(Format(R"(<sprite sprite="{0}"/>)", effect.Path()));
    const Picture alone = shot;
    World::Quit();
    ShowWorld(R"(<sprite name="unit" sprite="BattleUnit/swordsman/idel_00"/>)"
              R"(<node name="crowd"/><sprite name="effect"/>)");
    Add(UnitLooks(12'800'000), "crowd");
    Redraw();
    Redraw();
    const int made = pages.TexturesMade();
    const long long written = Texture::PixelsWritten();
    Get<SpriteRenderer>("effect")->SetSprite(effect);
    Redraw();
    EXPECT_EQ(Rendering::DrawCallCount(), 2);
    EXPECT_EQ(pages.TexturesMade(), made);
    // Nor is it written whole: only the effect's sheet is.
    const Picture sheet = Picture::LoadPng(effect.Source()->record.atlas);
    EXPECT_EQ(Texture::PixelsWritten() - written, sheet.width * sheet.height);
    root->Find("unit")->SetActive(false);
    root->Find("crowd")->SetActive(false);
    Redraw();
    EXPECT_TRUE(shot.pixels == alone.pixels);
}

// A spare texture holds no sheet: when a new page needs room, it goes before a page that has long been out of sight,
// here a ground that comes back without being loaded again.
TEST_F(RenderingTest, ASpareTextureMakesRoomBeforeAPageLongOutOfSight)
{
    // Longer than a page out of sight is kept above the comfortable size, but not since the spare was left.
    constexpr int kLongAfter = 650;
    const TexturePages& pages = GlWindow::Current().GetGpu().pages;
    const std::vector<Sprite> grounds = Grounds(2);
    ShowWorld(Format(R"(<sprite name="old" sprite="{0}"/><sprite name="new"/>)", grounds[0].Path()) +
              R"(<sprite name="unit" sprite="BattleUnit/swordsman/idel_00" order="1"/><node name="crowd"/>)");
    root->Find("old")->SetActive(false);
    Add(UnitLooks(12'800'000), "crowd");
    Redraw();
    Redraw();
    root->Find("crowd")->SetActive(false);
    for (int picture = 0; picture < kLongAfter; ++picture)
        Rendering::DrawFrame();
    Get<SpriteRenderer>("new")->SetSprite(grounds[1]);
    Redraw();
    const int made = pages.TexturesMade();
    root->Find("old")->SetActive(true);
    Redraw();
    EXPECT_EQ(pages.TexturesMade(), made);
}

// Once the crowd has gone, the unit that stays is laid out beside the effect on the small page that the effect spilled
// onto, rather than with it on a new page: no texture is made, and they look as on a new one.
TEST_F(RenderingTest, SheetsLaidOutAgainGoBesideThoseOnAnOldPageOfTheSize)
{
    const TexturePages& pages = GlWindow::Current().GetGpu().pages;
    const Sprite unit = Sprite::Load("BattleUnit/swordsman/idel_00");
    const Sprite effect = Sprite::Load("Effects/frozen/play_00");
    ShowWorld(R"(<sprite name="unit"/><node name="crowd"/><sprite name="effect" order="1"/>)");
    Get<SpriteRenderer>("unit")->SetSprite(unit);
    Add(UnitLooks(12'800'000), "crowd");
    Redraw();
    Redraw();
    Get<SpriteRenderer>("effect")->SetSprite(effect);
    Redraw();
    ASSERT_EQ(Rendering::DrawCallCount(), 2);
    root->Find("crowd")->SetActive(false);
    const int made = pages.TexturesMade();
    const long long written = Texture::PixelsWritten();
    Redraw();
    Redraw();
    EXPECT_EQ(Rendering::DrawCallCount(), 1);
    EXPECT_EQ(pages.TexturesMade(), made);
    // Only the unit's sheet is copied.
    const Picture sheet = Picture::LoadPng(unit.Source()->record.atlas);
    EXPECT_EQ(Texture::PixelsWritten() - written, sheet.width * sheet.height);
    const Picture laidOut = shot;
    World::Quit();
    ShowWorld(Format(R"(<sprite sprite="{0}"/><sprite sprite="{1}" order="1"/>)", unit.Path(), effect.Path()));
    EXPECT_TRUE(shot.pixels == laidOut.pixels);
}

// A crowd shares a small page with a group that then leaves; newcomers find no room beside the crowd and spill onto a
// second small page. Once enough have come, all that is drawn is laid out again on the page where it all finds room:
// the newcomers' page, though the crowd's holds more of it. No texture is made, only the crowd is copied, and all looks
// as on a new page.
TEST_F(RenderingTest, SheetsLaidOutAgainGoBesideThoseOnTheOldPageWhereAllFindRoom)
{
    constexpr int kSmallPage = 2048;
    constexpr int kPicturesToBeForgotten = 150;
    constexpr int kCrowdPixels = 2'000'000;
    const TexturePages& pages = GlWindow::Current().GetGpu().pages;
    const auto sizeOf = [](const Sprite& look) {
        return PackedTexture::Size{look.Source()->record.atlasWidth, look.Source()->record.atlasHeight};
    };
    const auto pixelsOf = [&](const std::vector<Sprite>& looks) {
        int pixels = 0;
        for (const Sprite& look : looks)
            pixels += sizeOf(look).columns * sizeOf(look).rows;
        return pixels;
    };
    const auto sizesOf = [&](const std::vector<Sprite>& looks) {
        std::vector<PackedTexture::Size> sizes;
        for (const Sprite& look : looks)
            sizes.push_back(sizeOf(look));
        return sizes;
    };
    const auto fitOnASmallPage = [&](const std::vector<PackedTexture::Size>& sizes) {
        return PackedTexture::AllFit(kSmallPage, kSmallPage, sizes);
    };
    // The crowd, then the looks that fit beside it in the order in which they are drawn; of the others, newcomers, the
    // first few enough to be left where they spill, all of them enough to be laid out again for.
    const std::vector<Sprite> looks = UnitLooks(16'000'000);
    std::vector<Sprite> crowd;
    std::size_t next = 0;
    for (; next < looks.size() && pixelsOf(crowd) < kCrowdPixels; ++next)
        crowd.push_back(looks[next]);
    std::vector<Sprite> gone;
    std::vector<Sprite> fewNewcomers;
    std::vector<Sprite> moreNewcomers;
    std::vector<PackedTexture::Size> first = sizesOf(crowd);
    for (; next < looks.size() && pixelsOf(fewNewcomers) + pixelsOf(moreNewcomers) <= pixelsOf(crowd) / 6; ++next) {
        std::vector<PackedTexture::Size> beside = first;
        beside.push_back(sizeOf(looks[next]));
        if (fitOnASmallPage(beside)) {
            gone.push_back(looks[next]);
            first = beside;
        } else if (fewNewcomers.empty() && pixelsOf({looks[next]}) * 8 < pixelsOf(crowd))
            fewNewcomers.push_back(looks[next]);
        else if (!fewNewcomers.empty())
            moreNewcomers.push_back(looks[next]);
    }
    std::vector<Sprite> newcomers = fewNewcomers;
    std::ranges::copy(moreNewcomers, std::back_inserter(newcomers));
    // As the sheets drawn of late are laid out again.
    const auto tallestFirst = [&](std::vector<Sprite> looks) {
        std::ranges::stable_sort(looks, std::ranges::greater(), [&](const Sprite& look) { return sizeOf(look).rows; });
        return sizesOf(looks);
    };
    std::vector<Sprite> drawn = crowd;
    std::ranges::copy(newcomers, std::back_inserter(drawn));
    std::vector<PackedTexture::Size> besideNewcomers = sizesOf(newcomers);
    std::ranges::copy(tallestFirst(crowd), std::back_inserter(besideNewcomers));
    ASSERT_FALSE(moreNewcomers.empty());
    ASSERT_TRUE(fitOnASmallPage(tallestFirst(drawn)));
    ASSERT_TRUE(fitOnASmallPage(besideNewcomers));

    GlWindow::Current().GetGpu().pages.DropAll();
    ShowWorld(R"(<node name="crowd"/><node name="gone"/><node name="few"/><node name="more"/>)");
    Add(crowd, "crowd");
    Add(gone, "gone");
    Redraw();
    ASSERT_EQ(Rendering::DrawCallCount(), 1);
    root->Find("gone")->SetActive(false);
    for (int picture = 0; picture < kPicturesToBeForgotten; ++picture)
        Rendering::DrawFrame();
    Add(fewNewcomers, "few");
    Redraw();
    Redraw();
    ASSERT_EQ(Rendering::DrawCallCount(), 2);
    const int made = pages.TexturesMade();
    Add(moreNewcomers, "more");
    Redraw();
    const long long written = Texture::PixelsWritten();
    Redraw();
    EXPECT_EQ(Rendering::DrawCallCount(), 1);
    EXPECT_EQ(pages.TexturesMade(), made);
    EXPECT_EQ(Texture::PixelsWritten() - written, pixelsOf(crowd));
    const Picture laidOut = shot;
    World::Quit();
    ShowWorld(R"(<node name="crowd"/><node name="few"/><node name="more"/>)");
    Add(crowd, "crowd");
    Add(fewNewcomers, "few");
    Add(moreNewcomers, "more");
    Redraw();
    EXPECT_TRUE(shot.pixels == laidOut.pixels);
}

// Nor are two crowds shown in turn, more than a page holds together, laid out again at each turn: once their sheets are
// in, none is read again, and each crowd looks as it did.
TEST_F(RenderingTest, CrowdsShownInTurnKeepTheirSheets)
{
    constexpr int kCrowdPixels = 9'500'000;
    constexpr int kSettlingPictures = 4;
    ShowWorld(R"(<node name="first"/><node name="second"/>)");
    const std::vector<Sprite> first = UnitLooks(kCrowdPixels);
    Add(first, "first");
    Add(UnitLooks(kCrowdPixels, first.size()), "second");
    const std::string shipped = Resources::Folder();
    const TempFolder empty;
    Picture firstShot{1, 1};
    for (int picture = 0; picture < 2 * kSettlingPictures; ++picture) {
        if (picture == kSettlingPictures)
            Resources::SetFolder(empty.Path());
        root->Find("first")->SetActive(picture % 2 == 0);
        root->Find("second")->SetActive(picture % 2 == 1);
        EXPECT_NO_THROW(Redraw()) << picture;
        if (picture == 0)
            firstShot = shot;
        EXPECT_TRUE(picture % 2 == 1 || shot.pixels == firstShot.pixels) << picture;
    }
    Resources::SetFolder(shipped);
}

// A second crowd that finds no room beside the first has all of its sheets decoded side by side, and the picture is
// whole. Both then stand on one page, the first crowd copied over, not read again; nor is anything read later.
TEST_F(RenderingTest, ACrowdLaidOutAgainIsNotReadAgain)
{
    ShowWorld(R"(<node name="first"/><node name="second"/>)");
    std::optional<Picture> both;
    BringASecondCrowd(1, [&] {
        both = shot;
        EXPECT_EQ(Rendering::DrawCallCount(), 1);
        const TempFolder empty;
        Resources::SetFolder(empty.Path());
        EXPECT_NO_THROW(Redraw());
    });
    EXPECT_EQ(Rendering::DrawCallCount(), 1);
    EXPECT_TRUE(shot.pixels == both->pixels);
}

// The same when the textures of a screen that has just been closed fill most of the budget: they make room, rather than
// the crowd on show being read again.
TEST_F(RenderingTest, ACrowdLaidOutAgainBesideAClosedScreenIsNotReadAgain)
{
    ShowWorld(R"(<node name="closed"/><node name="first"/><node name="second"/>)");
    BringASecondCrowdAfterAClosedScreen([] {}, [] { EXPECT_EQ(Rendering::DrawCallCount(), 1); });
}

// The same while a sheet of the next screen, loaded ahead as the closed one still showed, waits to be drawn: room is
// made from what is out of sight, but the sheet asked for ahead is drawn without being read again.
TEST_F(RenderingTest, ASheetLoadedAheadOutlastsACrowdLaidOutAgainBesideAClosedScreen)
{
    ShowWorld(R"(<node name="closed"/><node name="first"/><node name="second"/><sprite name="next"/>)");
    const Sprite ahead = Sprite::Load("maps/style10/bg01");
    BringASecondCrowdAfterAClosedScreen(
        [&] {
            const std::size_t before = GlWindow::Current().GetGpu().pages.BytesInUse();
            Rendering::Prefetch({ahead});
            WaitWhileBytesInUseAre(before);
            Redraw();
            Redraw();
        },
        [&] {
            root->Find("next")->Get<SpriteRenderer>()->SetSprite(ahead);
            EXPECT_NO_THROW(Redraw());
        });
}

// A crowd that has just left keeps its rooms when the shared page is laid out again, even as its page, the stalest
// while the grounds still show, is dropped to make room: when it comes back, it is drawn as it was, and over none of
// the others that had found room beside it.
TEST_F(RenderingTest, ACrowdThatLeftJustBeforeTheSharedPageIsLaidOutAgainComesBackWhole)
{
    constexpr int kGrounds = 4;
    const auto spread = [](const std::vector<Sprite>& looks, float y) {
        std::string xml;
        for (std::size_t i = 0; i < looks.size(); ++i)
            xml += Format(R"(<sprite sprite="{0}" pos="{1} {2}"/>)", looks[i].Path(), -6.0f + 0.8f * i, y);
        return xml;
    };
    const std::vector<Sprite> gone = UnitLooks(7'500'000);
    std::vector<Sprite> first = UnitLooks(3'000'000, gone.size());
    // The largest first, which finds no room beside the crowd that left, while the others do.
    std::ranges::stable_sort(first, std::ranges::greater(), [](const Sprite& look) {
        return look.Source()->record.atlasWidth * look.Source()->record.atlasHeight;
    });
    const std::string both = spread(gone, 1.5f) + spread(first, -1.5f);
    ShowWorld(R"(<node name="closed"/>)" + both);
    const Picture whole = shot;
    World::Quit();

    ShowWorld(R"(<node name="gone">)" + spread(gone, 1.5f) + R"(</node><node name="closed"/>)");
    const std::vector<Sprite> grounds = Grounds(kGrounds);
    Add(grounds, "closed");
    Redraw();
    root->Find("gone")->SetActive(false);
    Redraw();
    Redraw();
    Prefab::Parse("<node>" + spread(first, -1.5f) + "</node>").Make(root);
    Redraw();
    Redraw();
    root->Find("closed")->SetActive(false);
    root->Find("gone")->SetActive(true);
    Redraw();
    Redraw();
    EXPECT_TRUE(shot.pixels == whole.pixels);
}

// The first picture of a crowd is painted again once the sheets that it sent to be decoded are in. What a watcher
// keeps of the picture is what it shows: each sprite once.
TEST_F(RenderingTest, AWatcherKeepsEachSpriteOfAPicturePaintedAgainOnce)
{
    constexpr int kCrowdPixels = 6'000'000;
    ShowWorld(R"(<node name="crowd"/>)");
    const std::vector<Sprite> looks = UnitLooks(kCrowdPixels);
    Add(looks, "crowd");
    std::vector<std::string> kept;
    Painter::Watch({.onPicture = [&] { kept.clear(); },
                    .onMesh = [&](const Mesh&, const Sprite* sprite, const Affine&,
                                  const Paint&) { kept.push_back(sprite->Path()); }});
    Redraw();
    Painter::Watch({});
    std::vector<std::string> shown;
    for (const Sprite& look : looks)
        shown.push_back(look.Path());
    std::ranges::sort(kept);
    std::ranges::sort(shown);
    EXPECT_EQ(kept, shown);
}

// A new screen's own pages fill what a crowd's page left: the decoded sheets kept beside them shrink as they are made,
// so that together they stay within the budget.
TEST_F(RenderingTest, DecodedSheetsKeptStayInWhatNewPagesLeave)
{
    constexpr int kCrowdPixels = 12'800'000;
    constexpr int kStyles = 5;
    ShowWorld(R"(<node name="crowd"/><node name="maps"/>)");
    Add(UnitLooks(kCrowdPixels), "crowd");
    Redraw();
    const TexturePages& pages = GlWindow::Current().GetGpu().pages;
    EXPECT_LE(pages.BytesInUse(), TexturePages::BudgetBytes());
    std::vector<Sprite> maps;
    for (int style = 0; style < kStyles; ++style)
        maps.push_back(Sprite::Load(Format("maps/style{0}/bg01", style)));
    Add(maps, "maps");
    Redraw();
    EXPECT_LE(pages.BytesInUse(), TexturePages::BudgetBytes());
}

// A screen about to be built has its grounds decoded and loaded beforehand: its first picture does not read them.
TEST_F(RenderingTest, APrefetchedSheetIsNotReadWhenItIsFirstDrawn)
{
    const Sprite ground = Sprite::Load("maps/style3/bg01");
    ShowWorld(R"(<sprite name="ground"/>)");
    const TexturePages& pages = GlWindow::Current().GetGpu().pages;
    const std::size_t before = pages.BytesInUse();
    Rendering::Prefetch({ground});
    // Until it is decoded, on the threads, from the folder that it was asked from.
    WaitWhileBytesInUseAre(before);
    // The next picture loads it, before anything draws it; as large as it is, it is not kept decoded beside.
    Redraw();
    const SpriteRecord& record = ground.Source()->record;
    const Picture sheet = Picture::LoadPng(record.atlas);
    EXPECT_EQ(pages.BytesInUse(), before + sheet.pixels.size() * sizeof(Pixel));
    ExpectDrawnWithoutItsFile("ground", ground);
}

// A small sheet that a screen about to be built will draw is decoded beforehand too, and kept until it is drawn: its
// first picture does not read it. So too when no wait holds that screen and the sheet is only decoded, though no
// sheet has been drawn yet.
TEST_F(RenderingTest, APrefetchedSmallSheetIsDecodedBeforeItIsDrawn)
{
    const Sprite look = Sprite::Load("BattleUnit/swordsman/idel_00");
    for (const bool isHeld : {true, false}) {
        SCOPED_TRACE(isHeld ? "held" : "only decoded");
        World::Quit();
        GlWindow::Current().GetGpu().pages.DropAll();
        ShowWorld(R"(<sprite name="unit"/>)");
        EXPECT_FALSE(Rendering::IsPrefetching());
        Rendering::Prefetch({look}, isHeld);
        DrawWhilePrefetching();
        ExpectDrawnWithoutItsFile("unit", look);
    }
}

// The small sheets of a screen about to be built, more than are held decoded at once, are written into their rooms
// while the wait for them holds, a few a picture, so that none of those pictures takes long, and the screen's first
// picture writes none of them. It looks as it does when nothing was sent ahead. So too when the screen is built behind
// a cover and what its pictures draw meanwhile is sent ahead; those pictures leave out what is not at hand yet.
TEST_F(RenderingTest, TheSmallSheetsOfAScreenSentAheadAreWrittenWhileTheWaitHolds)
{
    constexpr int kScreenPixels = 6'000'000;
    // About two megapixels a picture, and one sheet more.
    constexpr std::int64_t kMostPixelsAPicture = 3 << 20;
    const std::vector<Sprite> looks = UnitLooks(kScreenPixels);
    ShowWorld(R"(<node name="screen"/>)");
    const Picture empty = shot;
    Add(looks, "screen");
    Redraw();
    const Picture whole = shot;

    for (const bool isHidden : {false, true}) {
        SCOPED_TRACE(isHidden ? "drawn hidden" : "prefetched");
        World::Quit();
        GlWindow::Current().GetGpu().pages.DropAll();
        ShowWorld(R"(<node name="screen"/>)");
        if (isHidden) {
            Rendering::HideWorld(true);
            Add(looks, "screen");
            Redraw();
            EXPECT_TRUE(shot.pixels == empty.pixels);
        } else
            Rendering::Prefetch(looks);
        const auto [pictures, most] = DrawWhilePrefetching();
        EXPECT_GT(pictures, 1);
        EXPECT_LE(most, kMostPixelsAPicture);
        Rendering::HideWorld(false);
        const long long written = Texture::PixelsWritten();
        if (!isHidden)
            Add(looks, "screen");
        Redraw();
        EXPECT_EQ(Texture::PixelsWritten(), written);
        EXPECT_TRUE(shot.pixels == whole.pixels);
    }
}

// A sheet that cannot be read, among those that a hidden world draws, holds its wait back no longer than it takes to
// find that out: the picture that draws it then reports it, as one in sight would.
TEST_F(RenderingTest, ASheetThatCannotBeReadEndsTheWaitOfAHiddenWorld)
{
    const std::vector<Sprite> looks = UnitLooks(2'000'000);
    const TempFolder broken;
    CopySheetsOf(looks, broken);
    std::filesystem::resize_file(broken / looks.back().Source()->record.atlas, 100);
    const std::string shipped = Resources::Folder();
    Resources::SetFolder(broken.Path());
    ShowWorld(R"(<node name="screen"/>)");
    Rendering::HideWorld(true);
    Add(looks, "screen");
    bool isReported = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    do {
        try {
            Rendering::DrawFrame();
        } catch (const std::exception&) {
            isReported = true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    } while ((Rendering::IsPrefetching() || !isReported) && std::chrono::steady_clock::now() < deadline);
    EXPECT_TRUE(isReported);
    EXPECT_FALSE(Rendering::IsPrefetching());
    Rendering::HideWorld(false);
    Resources::SetFolder(shipped);
    EXPECT_NO_THROW(Redraw());
}

// Sheets written ahead count as drawn: a crowd that comes meanwhile on the screen that still shows, and finds no room
// beside what is shared, has the shared pages laid out again with them, and the next screen still writes nothing.
TEST_F(RenderingTest, SheetsWrittenAheadAreKeptWhenTheSharedPagesAreLaidOutAgain)
{
    // Long enough into the game that what was never drawn is not taken as drawn of late.
    constexpr int kLongAfter = 200;
    const TexturePages& pages = GlWindow::Current().GetGpu().pages;
    ShowWorld(R"(<node name="shown"/><node name="next"/>)");
    for (int picture = 0; picture < kLongAfter; ++picture)
        Rendering::DrawFrame();
    const std::vector<Sprite> next = UnitLooks(2'000'000);
    const std::vector<Sprite> crowd = UnitLooks(6'000'000, next.size());
    Rendering::Prefetch(next);
    DrawWhilePrefetching();
    const int made = pages.TexturesMade();
    Add(crowd, "shown");
    Redraw();
    Redraw();
    ASSERT_GT(pages.TexturesMade(), made);
    const long long written = Texture::PixelsWritten();
    Add(next, "next");
    Redraw();
    EXPECT_EQ(Texture::PixelsWritten(), written);
}

// Room for a sheet is made from the size that the index gives: a sheet that turns out larger is given room of its
// own, and neither spoils nor is spoiled by what is laid out beside it. So too when it comes behind a crowd, among the
// sheets sent off to be decoded, which are written into their rooms before the picture is painted again.
TEST_F(RenderingTest, ASheetOfAnotherSizeThanItsIndexSaysKeepsItsLook)
{
    const Sprite first = Sprite::Load("BattleUnit/swordsman/idel_00");
    const Sprite second = Sprite::Load("BattleUnit/archer/idel_00");
    ASSERT_NE(first.Source()->record.atlas, second.Source()->record.atlas);
    // A sheet on a shared page already, beside which the others find room.
    const std::string placed = R"(<sprite sprite="BattleUnit/badger/idel_00" pos="0 -2"/>)";
    for (const bool isBehindACrowd : {false, true}) {
        World::Quit();
        ShowWorld(placed + R"(<node name="crowd"/>)" +
                  R"(<sprite name="first" sprite="BattleUnit/swordsman/idel_00" pos="-1 0"/>)" +
                  R"(<sprite name="second" sprite="BattleUnit/archer/idel_00" pos="1 0"/>)");
        const std::vector<Sprite> crowd = isBehindACrowd ? UnitLooks(3'000'000, 3) : std::vector<Sprite>{};
        Add(crowd, "crowd");
        Redraw();
        const Picture right = shot;

        World::Quit();
        // As sheets that no page holds yet.
        constexpr int kUnusedSheet = 100'000;
        SpriteSource wrong = *first.Source();
        wrong.sheet = kUnusedSheet;
        wrong.record.atlasWidth = 1;
        wrong.record.atlasHeight = 1;
        SpriteSource beside = *second.Source();
        beside.sheet = kUnusedSheet + 1;
        ShowWorld(placed + R"(<node name="crowd"/><sprite name="first" pos="-1 0"/><sprite name="second" pos="1 0"/>)");
        Add(crowd, "crowd");
        Get<SpriteRenderer>("first")->SetSprite(Sprite(std::make_shared<SpriteSource>(wrong)));
        Get<SpriteRenderer>("second")->SetSprite(Sprite(std::make_shared<SpriteSource>(beside)));
        Redraw();
        EXPECT_TRUE(!isBehindACrowd || shot.pixels == right.pixels);
        Redraw();
        EXPECT_TRUE(shot.pixels == right.pixels) << isBehindACrowd;
    }
}

// Small sheets sent ahead are held only until they are loaded, and those of a screen that was not shown after all
// make room for the next one's: whatever was sent ahead before, the screen shown last finds its sheets at hand.
TEST_F(RenderingTest, SmallSheetsPrefetchedForTheLatestScreenAreAtHandWhateverWasPrefetchedBefore)
{
    constexpr int kScreenPixels = 3'000'000;
    std::size_t used = 0;
    for (const bool isEarlierShown : {true, false}) {
        ShowWorld(R"(<node name="earlier"/><node name="later"/>)");
        const std::vector<Sprite> earlier = UnitLooks(kScreenPixels, used);
        const std::vector<Sprite> later = UnitLooks(kScreenPixels, used + earlier.size());
        used += earlier.size() + later.size();
        const auto prefetch = [&](const std::vector<Sprite>& looks) {
            Rendering::Prefetch(looks);
            DrawWhilePrefetching();
        };
        prefetch(earlier);
        if (isEarlierShown)
            Add(earlier, "earlier");
        Redraw();
        prefetch(later);
        const std::string shipped = Resources::Folder();
        const TempFolder empty;
        Resources::SetFolder(empty.Path());
        Add(later, "later");
        EXPECT_NO_THROW(Redraw()) << isEarlierShown;
        Resources::SetFolder(shipped);
    }
}

// A large sheet waits for a picture to be loaded in; frames that are not drawn are not kept waiting.
TEST_F(RenderingTest, APrefetchedSheetIsAwaitedOnlyWhileFramesAreDrawn)
{
    ShowWorld("");
    const TexturePages& pages = GlWindow::Current().GetGpu().pages;
    const std::size_t before = pages.BytesInUse();
    Rendering::Prefetch({Sprite::Load("maps/style5/bg01")});
    WaitWhileBytesInUseAre(before);
    Time::BeginFrame(1.0f / 30);
    EXPECT_TRUE(Rendering::IsPrefetching());
    Time::BeginFrame(1.0f / 30);
    EXPECT_FALSE(Rendering::IsPrefetching());
    Redraw();
    EXPECT_FALSE(Rendering::IsPrefetching());
}

// A screen about to be built may find one of its sheets loaded long ago and not drawn since: loading the others ahead
// does not drop it for room, as the stalest of all.
TEST_F(RenderingTest, ASheetPrefetchedWhileLoadedIsNotDroppedForThoseLoadedAheadWithIt)
{
    const auto ground = [](int style) { return Sprite::Load(Format("maps/style{0}/bg01", style)); };
    ShowUi(R"(<image name="picture" size="300"/>)");
    // Until the pages are nearly full.
    constexpr int kShownStyles = 11;
    for (int style = 0; style < kShownStyles; ++style) {
        Get<Image>("picture")->SetSprite(ground(style));
        Redraw();
    }
    Rendering::Prefetch({ground(0), ground(kShownStyles), ground(kShownStyles + 1)});
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (std::chrono::steady_clock::now() < deadline) {
        Redraw();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    const std::string shipped = Resources::Folder();
    const TempFolder empty;
    Resources::SetFolder(empty.Path());
    for (const int style : {0, kShownStyles, kShownStyles + 1}) {
        Get<Image>("picture")->SetSprite(ground(style));
        EXPECT_NO_THROW(Redraw()) << style;
    }
    Resources::SetFolder(shipped);
}

TEST_F(RenderingTest, AGameStartedAfreshLoadsItsSheetsAgain)
{
    ShowWorld(R"(<sprite sprite="BattleUnit/swordsman/idel_00"/>)");
    const Picture before = shot;
    World::Quit();
    ShowWorld(R"(<sprite sprite="BattleUnit/swordsman/idel_00"/>)");
    EXPECT_TRUE(shot.pixels == before.pixels);
}

TEST_F(RenderingTest, SheetsThatWereDroppedForRoomComeBack)
{
    ShowUi(R"(<image name="picture" sprite="UI/Kit/panel" size="300"/>)");
    const Picture first = shot;
    for (int style = 0; style < 14; ++style) {
        Get<Image>("picture")->SetSprite(Sprite::Load(Format("maps/style{0}/bg01", style)));
        Redraw();
    }
    Get<Image>("picture")->SetSprite(Sprite::Load("UI/Kit/panel"));
    Redraw();
    EXPECT_TRUE(shot.pixels == first.pixels);
}

} // namespace
