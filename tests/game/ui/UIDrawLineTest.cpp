#include "game/ui/UIDrawLine.h"

#include "support/UiTest.h"

namespace {

using UIDrawLineTest = UiTest;

TEST_F(UIDrawLineTest, TheBandStopsAStepShortAndRepeatsItsTextureByLength)
{
    Build(R"(<node name="line"><UIDrawLine curve="0 0; 90 0" segments="3" perSegDist="20"/></node>)");
    Mesh mesh;
    At<UIDrawLine>("line")->BuildMesh(mesh);

    EXPECT_EQ(mesh.triangles, (std::vector{0, 1, 2, 1, 2, 3, 2, 3, 4, 3, 4, 5}));
    EXPECT_EQ(mesh.vertices.front().position, (Vec2{0, 5}));
    EXPECT_EQ(mesh.vertices.back().position, (Vec2{60, -5}));
    EXPECT_EQ(mesh.vertices.back().uv, (Vec2{1, 3}));
}

} // namespace
