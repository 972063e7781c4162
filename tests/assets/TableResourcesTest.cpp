/*
 * Loads the shipped tables before each test and walks through their rows, passing every asset name
 * in them to the resource loaders. For units, the name in the table is first turned into the looks
 * they take at different levels, and each look is checked for the clips, icons and anchors it
 * needs. Traces and messages carry the look or the name, because one test covers many rows.
 */
#include "game/army/SoldiersDataMgr.h"
#include "game/config/ConfigTables.h"
#include "game/frame/ResMgr.h"
#include "game/frame/RoleProp.h"
#include "game/fx/FrameAnimationClip.h"
#include "game/rules/GlobalArmy.h"
#include "support/ShippedTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

// Whether the tables' names lead to assets, through the loaders that the game uses.
class TableResources : public testing::Test {
protected:
    void SetUp() override { LoadShippedTables(); }
};

constexpr int kFirstLevelOfEachLook[] = {1, 10, 20};
constexpr int kThrowSkill = 18;

bool IsFarmer(const SoldiersCfg& unit)
{
    return unit.res == "farmer" || unit.res == "forager";
}

// The set merges levels that share a look: a unit whose name comes out the same at 1, 10 and 20 is
// checked once.
std::set<std::string> LooksOf(const SoldiersCfg& unit)
{
    std::set<std::string> looks;
    for (const int level : kFirstLevelOfEachLook)
        looks.insert(SoldiersDataMgr::GetRes(unit.res, level, unit.ID));
    return looks;
}

// A clip with an event holds its unit in a state until it ends, so it must not loop; the event must come exactly once,
// and not on the first frame, which is shown without its event.
void ExpectClip(const std::string& look, const std::string& name, FrameAnimationEvent event = FrameAnimationEvent::None)
{
    SCOPED_TRACE(look + "/" + name);
    const std::vector<FrameClip> clips = ResMgr::GetBattleUnitFrameClips(look);
    const auto found = std::ranges::find(clips, name, &FrameAnimationClip::animationName);
    // A missing clip ends only this call, before the iterator is dereferenced; the caller goes on
    // to the unit's other clips.
    ASSERT_NE(found, clips.end());
    const FrameAnimationClip& clip = **found;
    ASSERT_FALSE(clip.frames.empty());

    std::vector<FrameAnimationEvent> events;
    for (const AnimationFrameData& frame : clip.frames) {
        if (frame.eventType != FrameAnimationEvent::None)
            events.push_back(frame.eventType);
    }
    // A clip that is asked for without an event must have none at all, but it may loop.
    if (event == FrameAnimationEvent::None) {
        EXPECT_TRUE(events.empty());
        return;
    }
    // Compares the whole list, so a clip with two Attack events fails just as one with none does.
    EXPECT_EQ(events, std::vector{event});
    EXPECT_EQ(clip.frames.front().eventType, FrameAnimationEvent::None);
    EXPECT_EQ(clip.loopType, LoopType::Normal);
}

// Decides which clips a look needs. Every unit needs `idel`, and `move` if it has any speed;
// farmers need no more. The others need `win`, and all but boxes need `att` with its event. A
// skill triggered by AttackHit needs no clip of its own, since only other triggers ask for
// `skill`. A null skill means that the unit has none.
void ExpectClipsFor(const SoldiersCfg& unit, const SkillCfg* skill, const std::string& look)
{
    ExpectClip(look, "idel");
    if (unit.moveSpeed > 0)
        ExpectClip(look, "move");
    if (IsFarmer(unit))
        return;
    ExpectClip(look, "win");
    if (unit.type != SoldiersType::Box)
        ExpectClip(look, "att", FrameAnimationEvent::Attack);
    if (skill != nullptr && skill->triggerType != SkillTriggerType::AttackHit)
        ExpectClip(look, "skill", FrameAnimationEvent::Skill);
}

TEST_F(TableResources, EveryLookOfAUnitHasTheClipsAndEventsThatItsFightWaitsFor)
{
    for (const auto& [id, unit] : SoldiersCfgMgr::Instance().Dict()) {
        const SkillCfg* skill = SkillCfgMgr::Instance().GetDataByID(unit.skillId);
        for (const std::string& look : LooksOf(unit))
            ExpectClipsFor(unit, skill, look);
        // Units with this type of skill need a second full set of clips under the plain table name
        // with `_1` added, whatever the level.
        if (skill != nullptr && skill->type == kThrowSkill)
            ExpectClipsFor(unit, skill, unit.res + "_1");
    }
}

TEST_F(TableResources, ThePlayersKindsHaveTheRivalsLooksToo)
{
    for (const auto& [id, unit] : SoldiersCfgMgr::Instance().Dict()) {
        if (!Global::HasRivalLook(id))
            continue;
        const SkillCfg* skill = SkillCfgMgr::Instance().GetDataByID(unit.skillId);
        for (const std::string& look : LooksOf(unit)) {
            // The suffix goes on after the level has been worked into the name, so each of the
            // unit's looks needs its own rival form.
            ExpectClipsFor(unit, skill, look + "_rival");
            EXPECT_TRUE(ResMgr::GetSoliderIcon(look + "_rival")) << look;
        }
    }
}

TEST_F(TableResources, EveryLookOfAUnitHasItsPicturesAndAnchors)
{
    for (const auto& [id, unit] : SoldiersCfgMgr::Instance().Dict()) {
        for (const std::string& look : LooksOf(unit)) {
            SCOPED_TRACE(look);
            EXPECT_TRUE(ResMgr::GetSoliderIcon(look));
            EXPECT_TRUE(ResMgr::LoadSprite("IconsUI/Portraits/" + look));
            const auto anchors = ResMgr::GetRoleProp(look);
            // The anchors are dereferenced next, so a missing one ends the whole test here, and
            // later units go unchecked in that run.
            ASSERT_TRUE(anchors);
            EXPECT_GT(anchors->emitPos.y, 0);
            // The two heights must be in order above the origin: 0.5 for the emit point and 1.2
            // for the head pass, equal heights do not.
            EXPECT_GT(anchors->headPos.y, anchors->emitPos.y);
        }
    }
}

TEST_F(TableResources, EveryIconBulletAndBuildingExists)
{
    for (const auto& [id, skill] : SkillCfgMgr::Instance().Dict())
        EXPECT_TRUE(ResMgr::GetSkillIcon(skill.icon)) << skill.icon;
    for (const auto& [id, info] : SoldiersInfoCfgMgr::Instance().Dict())
        EXPECT_TRUE(ResMgr::GetSkillIcon(info.icon)) << info.icon;
    for (const auto& [id, task] : TaskCfgMgr::Instance().Dict())
        EXPECT_TRUE(ResMgr::GetTaskIcon(task.icon)) << task.icon;
    for (const auto& [id, building] : BuildingCfgMgr::Instance().Dict())
        EXPECT_TRUE(ResMgr::GetMainCityBuilding(building.res)) << building.res;
    for (const auto& [id, bullet] : BulletCfgMgr::Instance().Dict()) {
        EXPECT_TRUE(ResMgr::GetBullet(bullet.resPrefab)) << bullet.resPrefab;
        EXPECT_TRUE(ResMgr::GetBulletSprite(bullet.resSprite)) << bullet.resSprite;
    }
}

TEST_F(TableResources, EveryIslandSkinHasItsSpritesAndAdornment)
{
    for (const auto& [id, skin] : PlatformSkinCfgMgr::Instance().Dict()) {
        // The folder part of the first picture names the style: `snow/bg01` gives `snow`, from
        // which `snow/bg01Shadow`, `snow/flag_bg` and `snow_adorn` are made. A name without a
        // slash would be taken whole.
        const std::string style = skin.bg01.substr(0, skin.bg01.find('/'));
        for (const std::string& name :
             {skin.bg01, skin.bg02, skin.bg03, skin.bridge_down, skin.bridge_left, skin.bridge_wall_down,
              skin.bridge_wall_left, style + "/bg01Shadow", style + "/flag_bg"})
            EXPECT_TRUE(ResMgr::GetPlatfromSprite(name)) << name;
        EXPECT_TRUE(ResMgr::GetPlatformAdorn(style + "_adorn")) << style;
    }
}

} // namespace
