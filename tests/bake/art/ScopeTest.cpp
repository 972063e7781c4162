/*
 * Fills in texts from a scope on top of a palette and checks names, tones and arithmetic, and that
 * faulty texts throw.
 */
#include "bake/art/Scope.h"

#include "bake/art/Tones.h"
#include "engine/core/Error.h"

#include <gtest/gtest.h>

using namespace bake;

TEST(ScopeTest, FillsInNamesTonesAndExpressions)
{
    const Scope palette({{"red", "#ff0000"}, {"blue", "#0000ff"}});
    Scope scope(palette, {});
    // The expression is worked out with the level set just before it, so at becomes "8 -3". The
    // defaults below leave level at 4 but do set blue, as only the palette had it.
    scope.Assign("level=4; team=red at=${level * 2} -3");
    scope.AssignDefaults("level=1; blue=$red");

    // Here $$team goes through red to its colour, angles are in degrees, -1 % 3 is 2, and pick
    // counts from 0 and wraps round: 4 leaves 1, which is b.
    const std::pair<const char*, std::string> cases[] = {
        {"keep$level.png", "keep4.png"},
        {"$at", "8 -3"},
        {"$$team $blue", "#ff0000 #ff0000"},
        {"$red.shade", PaintText(ShadeOf(Color::Red()))},
        {"${1 + 2 * (level - 1) - -1}", "8"},
        {"${10 - 4 - 3} ${-1 % 3} ${cos(90)} ${1 / 3}", "3 2 0 0.3333"},
        {"${level >= 4 and team == red} ${not level == 4.0 or 3 > level}", "1 0"},
        {"${pick(level, a, b, c)} ${if(level < 4, low, high)}", "b high"},
        {"${mix($red, #000, 0.6)}", "#660000"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(scope.Substitute(text), expected) << text;

    for (const char* text :
         {"$green", "$red.drak", "${levle + 1}", "${1 / 0}", "${(1}", "${1 2}", "${sin(1, 2)}", "${1"})
        EXPECT_THROW(scope.Substitute(text), Error) << text;
    EXPECT_THROW(scope.IsTrue("levle"), Error);
}
