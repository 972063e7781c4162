/*
 * Draws small sheets in a temporary project and checks them as pixels, as records of the sprite
 * index and as generated files. Draw plans and renders a single sprite without baking and leaves
 * it in picture, where PaintAt reads it. Bake runs the whole of BakeArt and refills files and
 * sprites, which CornerOf and the tests then read, so the sources must be written before either
 * call. The cache in the project's folder is shared by the bakes of one test, which one test uses
 * to count renderings.
 */
#include "bake/art/Art.h"

#include "bake/ProjectTest.h"
#include "bake/art/SpriteRenderer.h"
#include "bake/art/Tones.h"

#include <fmt/core.h>

using namespace bake;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Googletest builds a new fixture for each test, so the palette, the outputs and the picture do
// not carry over from one test to the next.
class ArtTest : public ProjectTest {
protected:
    // The value of blue must match the member of that name below, against which pixels are
    // compared. Drawings refer to these colours as $ink, $blue and $red.
    ArtTest() { Write("assets/art/palette.txt", "ink = #000000\nblue = #3d7bf0\nred = #e5483f"); }

    // The symbols begin on line 2.
    void WriteSheet(const std::string& symbols)
    {
        Write(kSheet, "<svg data-folder='UI' data-density='1'>\n" + symbols + "</svg>");
    }

    void Bake()
    {
        // A test may bake several times, and leftovers of the previous bake would hide that a file
        // is no longer made.
        files.clear();
        sprites.clear();
        for (const Output& output : BakeArt(workshop))
            files[output.path] = output.bytes;
        for (const SpriteRecord& sprite : ReadSpriteIndex(files.at(std::string(kSpriteIndexFile))))
            sprites[sprite.path] = sprite;
    }

    // Renders a drawing on 100 by 100 pixels, for `PaintAt` to look at.
    void Draw(const std::string& shapes)
    {
        // The coordinates given to PaintAt are those of the view box, which holds only while the
        // picture keeps its full 100 by 100 pixels.
        WriteSheet("<symbol id='a' viewBox='0 0 100 100' data-border='1 1 1 1'>" + shapes + "</symbol>");
        ArtLibrary library(workshop);
        picture = RenderSprite(PlanSheet(library, kSheet).atlases.at(0).sprites.at(0)).picture;
    }

    std::string PaintAt(int x, int y) const
    {
        // Only a pixel that is zero throughout counts as "none". The mask drops the alpha, so
        // 0xff3d7bf0 and a half transparent pixel of the same colour bytes both read "#3d7bf0".
        const std::uint32_t pixel = picture.At(x, y);
        return pixel == 0 ? "none" : fmt::format("#{:06x}", pixel & 0xffffff);
    }

    // The top left corner of what a sprite shows, from its pivot.
    Vec2 CornerOf(const std::string& path) const
    {
        const SpriteRecord& sprite = sprites.at(path);
        // The stored picture has one clear pixel around what shows, and a pixel is 1 / density
        // units wide, so that much is added back. With density 2, a rectangle at 10, 0 and a pivot
        // of 0, 30 is stored from 9.5, -30.5 off the pivot, and the result is 10, -30.
        return Vec2{sprite.offsetX - sprite.pivotX, sprite.offsetY - sprite.pivotY} + Vec2::All(1 / sprite.density);
    }

    static constexpr const char* kSheet = "assets/art/sheet.svg";
    const std::string blue = "#3d7bf0";
    // Members are initialised in the order of their declaration, so shade and light have to stay
    // below blue, which they read.
    const std::string shade = PaintText(ShadeOf(*ParsePaint(blue)));
    const std::string light = PaintText(LightOf(*ParsePaint(blue)));

    std::map<std::string, std::string> files;
    std::map<std::string, SpriteRecord> sprites;
    Picture picture;
};

TEST_F(ArtTest, ASolidIsLitAndOutlinedAlikeHoweverItIsPlaced)
{
    // The three placements cover the same square from 10 to 90: plain, mirrored and enlarged eight
    // times, and turned by half a circle. Light taken from the shape's own axes would land on the
    // wrong side in the last two.
    for (const char* square :
         {"x='10' y='10' width='80' height='80'", "transform='translate(90 10) scale(-8 8)' width='10' height='10'",
          "transform='rotate(180 50 50)' x='10' y='10' width='80' height='80'"}) {
        SCOPED_TRACE(square);
        Draw(fmt::format("<rect class='solid' fill='$blue' {}/>", square));
        // The square starts at y = 10 and its outline reaches three pixels out, so pixel 7 is ink
        // and pixel 6 is clear. The scale of 8 must not widen it.
        EXPECT_EQ(PaintAt(50, 6), "none");
        EXPECT_EQ(PaintAt(50, 7), "#000000");
        EXPECT_EQ(PaintAt(40, 15), light);
        EXPECT_EQ(PaintAt(50, 50), blue);
        // The right and the bottom edge are in shade, while the check above finds light near the
        // top.
        EXPECT_EQ(PaintAt(87, 50), shade);
        EXPECT_EQ(PaintAt(50, 87), shade);
    }
}

TEST_F(ArtTest, ASolidGroupIsOneShapeWhicheverWayItsPiecesWind)
{
    // The pieces span x from 10 to 60 and from 40 to 90 and wind in opposite directions. Adding up
    // their windings would cancel out between 40 and 60 and leave a hole there.
    Draw("<g class='solid' fill='$blue'><path d='M10 10h50v80h-50z'/><path d='M40 10v80h50v-80z'/></g>");
    // The scan crosses both inner edges, at 40 and 60, where an outline or shade of a single piece
    // would show.
    for (int x = 30; x < 70; ++x)
        EXPECT_EQ(PaintAt(x, 50), blue) << x;
}

TEST_F(ArtTest, MarkingsAreCutToTheirShape)
{
    // Both bands are 100 wide and the red one starts at y = 0, so they reach past the square on
    // purpose.
    Draw(R"(<rect class='solid' fill='$red' x='10' y='10' width='80' height='80'>
              <rect fill='$red' width='100' height='20'/><rect fill='$blue' y='40' width='100' height='20'/></rect>)");
    // These two points lie inside a band but outside the square and its outline, so a marking that
    // was not cut would paint them.
    EXPECT_EQ(PaintAt(50, 2), "none");
    EXPECT_EQ(PaintAt(97, 50), "none");
    EXPECT_EQ(PaintAt(50, 50), blue);
    // The blue band takes a shade of its own colour near the right edge, not that of the red below
    // it.
    EXPECT_EQ(PaintAt(87, 50), shade);
}

TEST_F(ArtTest, EachUseOfAPartHasItsOwnVariablesEvenInItsGradient)
{
    // Both uses go through the one gradient named wash, so its $paint has to be looked up for each
    // use and not once for the file.
    Write("assets/art/parts/tile.svg", R"(<svg><linearGradient id='wash'><stop stop-color='$paint'/></linearGradient>
        <symbol id='tile' data-set='paint=$blue'><rect width='20' height='20' fill='url(#wash)'/></symbol></svg>)");
    // The loop runs over 1, 2 and 3 and skips 2, so the red tiles start at x = 20 and 60. Hence
    // red at 30 and 70 and nothing at 50, while the first use keeps the part's default blue.
    Draw(R"(<use href='parts/tile.svg#tile'/>
            <use href='parts/tile.svg#tile' data-for='i=1..3' data-if='i != 2' x='${i * 20}' data-set='paint=$red'/>)");
    EXPECT_EQ(PaintAt(10, 10), blue);
    EXPECT_EQ(PaintAt(30, 10), "#e5483f");
    EXPECT_EQ(PaintAt(50, 10), "none");
    EXPECT_EQ(PaintAt(70, 10), "#e5483f");
}

TEST_F(ArtTest, SpritesAreTrimmedStoredOnceAndSpreadOverPages)
{
    // The two dots differ only in where they lie, so their pixels are equal. The big ones differ
    // by one unit in height, which keeps them from being stored as one picture.
    WriteSheet(R"(
        <symbol id='dot$n' data-for='n=1..2' data-alias='Other/' viewBox='-50 -50 100 80' data-pivot='0 30' data-density='2'>
          <rect x='${n * 10}' width='10' height='5'/></symbol>
        <symbol id='big$n' data-for='n=1..2' viewBox='0 0 1100 1100'><rect width='1100' height='${1100 - n}'/></symbol>
        <symbol id='sea' viewBox='0 0 60 30' data-repeat=''><rect width='5' height='5'/></symbol>)");
    Bake();

    const SpriteRecord& dot = sprites.at("UI/dot1");
    // The size in units stays that of the view box, 100 by 80. The stored pixels are the trimmed
    // 10 by 5 units at density 2, which is 20 by 10, and a clear pixel on every side.
    EXPECT_EQ(std::tuple(dot.width, dot.height, dot.pixelWidth, dot.pixelHeight), std::tuple(100, 80, 22, 12));
    EXPECT_EQ(CornerOf("UI/dot1"), (Vec2{10, -30}));
    // The second dot starts at 20 and is found under its alias as well, which leads to the same
    // stored picture.
    EXPECT_EQ(CornerOf("Other/dot2"), (Vec2{20, -30}));
    const auto placeOf = [](const SpriteRecord& sprite) {
        return std::tuple(sprite.atlas, sprite.pixelX, sprite.pixelY);
    };
    EXPECT_EQ(placeOf(sprites.at("UI/dot2")), placeOf(dot));
    EXPECT_NE(sprites.at("UI/big1").atlas, sprites.at("UI/big2").atlas);

    const SpriteRecord& sea = sprites.at("UI/sea");
    // A repeating sprite is not trimmed to the small square in it and gets no clear rim, which
    // would show as seams. It fills its texture from the corner, with 60 by 30 enlarged to the
    // next powers of two.
    EXPECT_EQ(std::tuple(sea.pixelX, sea.pixelY, sea.pixelWidth, sea.pixelHeight), std::tuple(0, 0, 64, 32));
    // The sizes of the atlases are those in their files' headers.
    const auto headerNumber = [](const std::string& png, std::size_t at) {
        // A PNG holds its width at byte 16 and its height at byte 20, with the highest byte first:
        // 0, 0, 4, 78 is 4 * 256 + 78 = 1102. The cast matters where char is signed, as a byte
        // above 127 would otherwise turn negative and spoil the higher bits.
        int number = 0;
        for (std::size_t i = at; i < at + 4; ++i)
            number = number << 8 | static_cast<unsigned char>(png.at(i));
        return number;
    };
    for (const auto& [path, sprite] : sprites) {
        ASSERT_TRUE(files.contains(sprite.atlas)) << path;
        const std::string& png = files.at(sprite.atlas);
        EXPECT_EQ(std::pair(sprite.atlasWidth, sprite.atlasHeight),
                  std::pair(headerNumber(png, 16), headerNumber(png, 20)))
            << path;
    }
}

TEST_F(ArtTest, OnlyWhatADrawingUsesRendersItAgain)
{
    // Entries of earlier drawings stay in the folder, so the count grows only when something is
    // rendered from new inputs.
    const auto cacheEntries = [&] {
        Bake();
        return std::distance(std::filesystem::directory_iterator(workshop.cacheFolder), {});
    };
    const std::string symbol = "<symbol id='a' viewBox='0 0 9 9'><rect width='5' height='5' fill='$blue'/></symbol>";
    WriteSheet(symbol);
    EXPECT_EQ(cacheEntries(), 1);
    // The symbol moves down, and red gives way to gold in the palette. The drawing uses neither
    // its line number nor those colours, so its entry must still serve.
    WriteSheet("\n<!-- Moved down. -->\n" + symbol);
    Write("assets/art/palette.txt", "ink = #000000\nblue = #3d7bf0\ngold = #ffc531");
    EXPECT_EQ(cacheEntries(), 1);
    // Now the blue it does use changes, which adds a second entry beside the first.
    Write("assets/art/palette.txt", "ink = #000000\nblue = #0000ff");
    EXPECT_EQ(cacheEntries(), 2);
}

TEST_F(ArtTest, AClipPosesPartsAboutTheirJoints)
{
    WriteSheet(R"(<symbol id='a' viewBox='-100 -100 200 200'>
        <g id='arm' data-joint='10 0'/><rect id='hand' x='40' width='10' height='10'/>
        <clip name='wave' loop='Loop' frames='4' seconds='0.4' event='EffectEvent 2'><pose part='hand' x='0 20'/></clip>
        <clip name='lift' like='wave' loop='Normal'><pose part='arm' with='hand' rotate='0:0 2:90:step'/></clip>
        <clip name='grow' durations='0.1 0.1'/><rect data-if='clip == grow' x='${-30 * t}' width='1' height='1'/>
        </symbol>)");
    Bake();

    // In wave the hand moves by 0, 10, 20 and 10, as the loop leads back to the start: frame 2
    // puts it at 60 and frame 3 at 50. In lift it moves alike, and the step holds the arm's turn
    // at 0 until frame 2. Then the hand, at 60 to 70 by 0 to 10, turns by 90 degrees about 10, 0
    // and its corner is at 0, 50. In grow, t is 1 on the last frame.
    const std::pair<const char*, Vec2> corners[] = {
        {"UI/a", {40, 0}},         {"UI/a/wave_02", {60, 0}}, {"UI/a/wave_03", {50, 0}},
        {"UI/a/lift_01", {50, 0}}, {"UI/a/lift_02", {0, 50}}, {"UI/a/grow_01", {-30, 0}},
    };
    for (const auto& [path, corner] : corners)
        EXPECT_EQ(CornerOf(path), corner) << path;
    EXPECT_THAT(files.at("UI/a/wave.xml"), StartsWith("<FrameAnimationClip loopType=\"Loop\">"));
    // The event belongs to frame 2, counted from 0, and 0.4 seconds over 4 frames give 0.1 each.
    EXPECT_THAT(files.at("UI/a/wave.xml"),
                HasSubstr(R"(<frames sprite="UI/a/wave_02" duration="0.1000" eventType="EffectEvent"/>)"));
}

TEST_F(ArtTest, AUnitGetsItsLooksIconsAndAnchors)
{
    Write("assets/art/rigs/hop.xml", R"(<rig><clip name='idel' durations='1'/><clip name='win' durations='1'/>
        <clip name='att' durations='0.1 0.1'/></rig>)");
    const auto writeUnit = [&](const std::string& clips) {
        Write(
            "assets/art/units/frog.svg",
            R"(<svg data-unit='frog' data-rig='hop' data-clips='idel att' data-looks='2' data-alternate='' data-size='2'
                      data-head='0 -100' data-emit='30 -40' data-shadow='60 20' data-shadow-at='10 0' data-icon='0 -20 30'>
                   <rect x='-20' y='-40' width='40' height='40'/><rect data-look='2' y='-80' width='4' height='4'/>)" +
                clips + "</svg>");
    };
    // The rig's att clip has no event, and without a clip of the unit's own to add one the bake
    // must refuse.
    writeUnit("");
    EXPECT_EQ(FaultOf([&] { Bake(); }), "assets/art/units/frog.svg:1: the clip att needs exactly one Attack event");

    // The clip builds on the rig's clip of the same name, so it keeps the two durations and adds
    // only the event.
    writeUnit("<clip name='att' like='att' event='Attack 1'/>");
    Bake();
    // A hundred units of the drawing become 1 and y points up, so the emit point 30, -40 is
    // written as 0.3 0.4. The x of the shadow's place changes its sign, which that of the emit
    // point does not.
    EXPECT_EQ(files.at("BattleUnit/frog/RoleProp.xml"),
              "<RoleProp headPos=\"0.0000 1.0000\" emitPos=\"0.3000 0.4000\" shadowPos=\"-0.1000 0.0000\" "
              "shadowScale=\"0.6000 0.2000\"/>\n");
    EXPECT_TRUE(files.contains("BattleUnit/frog_l2_1/att.xml"));
    // The rig has a win clip, but data-clips of the unit names only idel and att.
    EXPECT_FALSE(files.contains("BattleUnit/frog/win.xml"));
    EXPECT_LT(Distance(CornerOf("Textures/Animasions/BattleUnit/frog/idel_00"), {-20, -40}), 0.01f);
    // The small rectangle for look 2 starts at y = -80, so the top of that look is higher than the
    // -40 of the first, while the left edge stays.
    EXPECT_LT(Distance(CornerOf("BattleUnit/frog_l2/idel_00"), {-20, -80}), 0.01f);
    EXPECT_FLOAT_EQ(sprites.at("Textures/UI/Soldiers/frog_l2").width, 128);
}

TEST_F(ArtTest, ARivalWearsRedWhereThePlayersOwnWearBlue)
{
    Write("assets/art/rigs/hop.xml", "<rig><clip name='idel' durations='1'/></rig>");
    // The left half is plain $blue, which the rival's look has to swap for red by itself. The
    // right half asks for rival in an expression and is ink for the player's own.
    Write("assets/art/units/frog.svg",
          R"(<svg data-unit='frog' data-rig='hop' data-looks='2' data-alternate='' data-rival='' data-head='0 -100'
                  data-emit='30 -40' data-shadow='60 20' data-icon='0 -20 30'>
               <rect x='-30' y='-50' width='30' height='50' fill='$blue'/>
               <rect y='-50' width='30' height='50' fill='${if(rival, $red, $ink)}'/></svg>)");
    Bake();
    // Each of the two looks comes in a rival form, and each of those with its alternate.
    for (const char* look : {"frog_rival", "frog_rival_1", "frog_l2_rival", "frog_l2_rival_1"})
        EXPECT_TRUE(files.contains(fmt::format("BattleUnit/{}/idel.xml", look))) << look;
    EXPECT_TRUE(sprites.contains("IconsUI/Soldiers/frog_l2_rival"));
    // It shares the anchors, and has no page of its own to need a portrait.
    EXPECT_FALSE(files.contains("BattleUnit/frog_rival/RoleProp.xml"));
    EXPECT_FALSE(sprites.contains("IconsUI/Portraits/frog_rival"));

    // The bake leaves only packed atlases, so the icons are planned once more and rendered one by
    // one to read their pixels.
    ArtLibrary library(workshop);
    const SheetPlan plan = PlanSheet(library, "assets/art/units/frog.svg");
    // Finds the icon by its first path and leaves it in picture for PaintAt. An icon that is not
    // there gives "missing", which fails the comparison and not the test's lookup.
    const auto paint = [&](const std::string& icon, int x, int y) {
        for (const AtlasPlan& atlas : plan.atlases) {
            for (const SpritePlan& sprite : atlas.sprites) {
                if (sprite.paths.front() == icon) {
                    picture = RenderSprite(sprite).picture;
                    return PaintAt(x, y);
                }
            }
        }
        return std::string("missing");
    };
    // The icon is centred on x = 0, where the two halves meet, so a quarter and three quarters of
    // its width lie well inside the left and the right one.
    const int middle = static_cast<int>(sprites.at("IconsUI/Soldiers/frog").width / 2);
    EXPECT_EQ(paint("IconsUI/Soldiers/frog", middle / 2, middle), blue);
    EXPECT_EQ(paint("IconsUI/Soldiers/frog", middle * 3 / 2, middle), "#000000");
    EXPECT_EQ(paint("IconsUI/Soldiers/frog_rival", middle / 2, middle), "#e5483f");
    EXPECT_EQ(paint("IconsUI/Soldiers/frog_rival", middle * 3 / 2, middle), "#e5483f");
}

TEST_F(ArtTest, AFaultNamesItsLine)
{
    // Some limits show only in the numbers: 40 frames in a second are shorter than 1/30 each, and
    // names that differ only in case, a and A, count as the same drawing. Two cases close the
    // symbol and open another, so that the closing tag added below still fits.
    const std::pair<const char*, const char*> cases[] = {
        {"<rect fill='$bleu'/>", "$bleu"},
        {"<rect fill='blue'/>", "no colour"},
        {"<path d='M0 0q1 2 3'/>", "expected a number"},
        {"<g transform='rotate(1 2)'/>", "rotate"},
        {"<use href='parts/none.svg#a'/>", "no file"},
        {"<use href='#b'/>", "has no #b"},
        {"<g id='b'><use href='#b'/></g>", "uses itself"},
        {"<clip name='c' frames='40' seconds='1'/>", "1/30"},
        {"<clip name='c' durations='1 1' event='Skill 0'/>", "other than 0"},
        {"<clip name='c' durations='1 1'><pose rotation='0 9'/></clip>", "no rotation"},
        {"</symbol><symbol id='A' viewBox='0 0 9 9'>", "already drawn at assets/art/sheet.svg:2"},
        {"</symbol><symbol id='b' viewBox='0 0 9 0'>", "cannot be"},
    };
    for (const auto& [element, words] : cases) {
        WriteSheet(fmt::format("<symbol id='a' viewBox='0 0 9 9'>\n{}</symbol>", element));
        EXPECT_THAT(FaultOf([&] { Bake(); }), testing::AllOf(StartsWith("assets/art/sheet.svg:3: "), HasSubstr(words)));
    }
}

} // namespace
