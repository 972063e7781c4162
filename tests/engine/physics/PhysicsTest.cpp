/*
 * Builds small scenes from XML and checks what points, lines and sensors meet in them. Point and
 * line queries are asked right after building, while overlaps are found as frames run and reach a
 * Sentry, whose log of "+name" and "-name" gives their order.
 */
#include "engine/physics/Physics.h"

#include "engine/core/Error.h"
#include "engine/scene/Prefab.h"
#include "support/SceneTest.h"

namespace {

class PhysicsTest : public SceneTest {
protected:
    // The wrapping node lets the content hold several nodes side by side; they become children of
    // root, counted from 0.
    void Build(const std::string& nodes) { root = Prefab::Parse("<node>" + nodes + "</node>").Make(); }

    // Each name is followed by a space, in the order in which the query gives the hits; no hit
    // gives an empty string.
    static std::string NamesAt(Vec2 point, LayerSet layers = {})
    {
        std::string names;
        for (const Ref<Collider>& hit : Physics::AllAt(point, layers))
            names += hit->node->Name() + " ";
        return names;
    }

    Ref<Node> root;
};

struct Sentry : Component, OverlapListener {
    void OnOverlapBegin(Collider& other) override
    {
        log += "+" + other.node->Name();
        // Deactivates the node from within the callback, while other contacts of the same frame
        // may still be due.
        if (hidesOnContact)
            node->SetActive(false);
    }
    void OnOverlapEnd(Collider& other) override { log += "-" + other.node->Name(); }

    std::string log;
    bool hidesOnContact = false;
};

TEST_F(PhysicsTest, APointMeetsActiveCollidersByPriorityWhereverTheyArePlaced)
{
    // The ground's box of 4 by 2 is scaled to 8 by 2 and turned upright, so it reaches from -1 to
    // 1 across: 0.9 is inside, 1.1 outside. The flag's centre lands at (0, 2), and its radius of
    // 0.5 must grow with the larger scale, to 1, to take in a point 0.9 away.
    Build(R"(<node name="ground" scale="-2 1" rotation="90"><BoxCollider boxSize="4 2"/></node>
             <node name="flag" layer="3" scale="1 2"><CircleCollider radius="0.5" offset="0 1" priority="1"/></node>
             <node name="sail" pos="10 0"><PolygonCollider points="0 0; 0 2; 2 0"/></node>
             <node name="flat" scale="0"><BoxCollider/></node>
             <node name="hidden" active="false"><BoxCollider/></node>)");
    EXPECT_EQ(NamesAt({0, 0}), "ground ");
    EXPECT_EQ(NamesAt({0.9f, 2}), "flag ground ");
    EXPECT_EQ(NamesAt({0.9f, 2}, LayerSet::Only(0)), "ground ");
    EXPECT_EQ(Physics::FirstAt({0.9f, 2})->node->Name(), "flag");
    EXPECT_EQ(NamesAt({1.1f, 0}), "");
    // The sail's slanted edge runs where x and y, from its corner, add up to 2: 1.8 is inside, 2.2
    // outside.
    EXPECT_EQ(NamesAt({10.9f, 0.9f}), "sail ");
    EXPECT_EQ(NamesAt({11.1f, 1.1f}), "");

    // The corner at (1, 1) dents the outline inwards, and a polygon that is not convex is refused.
    EXPECT_THROW(Build(R"(<PolygonCollider points="0 0; 4 0; 1 1; 0 4"/>)"), Error);
}

TEST_F(PhysicsTest, CollidersOfEqualPriorityMeetAPointInTheOrderInWhichTheyWereEnabled)
{
    Build(R"(<node name="older"><BoxCollider/></node><node name="newer"><BoxCollider/></node>)");
    EXPECT_EQ(NamesAt({0, 0}), "older newer ");
    EXPECT_EQ(Physics::FirstAt({0, 0})->node->Name(), "older");

    // Enabling again puts a collider behind those that stayed enabled.
    root->Child(0)->SetActive(false);
    root->Child(0)->SetActive(true);
    EXPECT_EQ(NamesAt({0, 0}), "newer older ");
    EXPECT_EQ(Physics::FirstAt({0, 0})->node->Name(), "newer");
}

// Enough of them that a sort which does not keep the order of equals would show it.
TEST_F(PhysicsTest, ManyCollidersOfTwoPrioritiesMeetAPointEachInTheOrderInWhichTheyWereEnabled)
{
    std::string nodes;
    std::string high;
    std::string low;
    for (int i = 0; i < 40; ++i) {
        const std::string name = std::to_string(i) + " ";
        // The priority runs 0, 1, 0 over and over, so 1, 4, 7 and so on are high.
        nodes += "<node name=\"" + std::to_string(i) + "\"><BoxCollider priority=\"" + std::to_string(i % 3 % 2) +
                 "\"/></node>";
        (i % 3 % 2 == 1 ? high : low) += name;
    }
    Build(nodes);
    EXPECT_EQ(NamesAt({0, 0}), high + low);
}

TEST_F(PhysicsTest, ALineStopsAtTheNearestEdge)
{
    Build(R"(<node name="far"><BoxCollider boxSize="2"/></node>
             <node name="near" pos="5 0" scale="-1 1"><BoxCollider boxSize="2"/></node>)");
    const std::optional<LineHit> hit = Physics::FirstHitOnLine({10, 0}, {0, 0});
    EXPECT_EQ(hit.value().collider->node->Name(), "near");
    // The near box reaches from 4 to 6, and the line comes from the right.
    EXPECT_FLOAT_EQ(hit->point.x, 6);
    // A line that starts inside a collider hits it at its start.
    EXPECT_EQ(Physics::FirstHitOnLine({5.5f, 0}, {9, 0}).value().point.x, 5.5f);
    EXPECT_FALSE(Physics::FirstHitOnLine({10, 0}, {6.5f, 0}));
    // A line without length, outside both boxes, hits nothing.
    EXPECT_FALSE(Physics::FirstHitOnLine({10, 0}, {10, 0}));
}

TEST_F(PhysicsTest, ASensorHearsOfItsLayersEnteringAndLeavingHoweverTheyGo)
{
    Build(R"(<node name="tower"><CircleCollider radius="1" isSensor="true" meets="4"/></node>
             <node name="tank" layer="4" pos="2 0"><CircleCollider/></node>
             <node name="tree"><CircleCollider/></node>)");
    const Ref<Sentry> sentry = root->Find("tower")->Add<Sentry>();
    const Ref<Node> tank = root->Find("tank");
    // Empties the log as it reads it, so that each check sees only what came since the last.
    const auto heard = [&] { return std::exchange(sentry->log, ""); };

    RunFrames(2);
    EXPECT_EQ(heard(), "");
    sentry->node->SetScale(1.6f);
    RunFrames(3);
    EXPECT_EQ(heard(), "+tank");
    tank->SetActive(false);
    // The end is heard at once, without a frame in between.
    EXPECT_EQ(heard(), "-tank");
    tank->SetActive(true);
    RunFrames();
    tank->SetPosition({3, 0});
    RunFrames();
    EXPECT_EQ(heard(), "+tank-tank");
    tank->SetPosition({});
    // Destroyed before a frame has run at the new place, the tank is still heard both entering and
    // leaving.
    tank->Destroy();
    RunFrames(2);
    EXPECT_EQ(heard(), "+tank-tank");
}

TEST_F(PhysicsTest, ABulletThatGoesAtItsFirstContactMakesNoSecond)
{
    // The offset brings b's box back to the origin, so the bullet touches both a and b there.
    Build(R"(<node name="bullet"><CircleCollider isSensor="true"/></node>
             <node name="a"><BoxCollider isSensor="true"/></node>
             <node name="b" pos="0 5"><BoxCollider offset="0 -5"/></node>)");
    const Ref<Sentry> bullet = root->Find("bullet")->Add<Sentry>();
    bullet->hidesOnContact = true;
    RunFrames(2);
    EXPECT_EQ(bullet->log, "+a-a");
}

} // namespace
