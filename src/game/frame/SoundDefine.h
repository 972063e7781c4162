/*
 * Gives code a constant for a sound clip's name, so that a misspelt constant fails to compile,
 * while a wrong string shows only when the clip is loaded. ResMgr::GetAudioClip puts "Sounds/"
 * before the name it gets, so "click" is looked for at "Sounds/click". The three getters draw from
 * families in the source file, whose names have no constants here.
 */
#pragma once

// The names of the sound clips.
class SoundDefine {
public:
    static constexpr const char* ui_boxDrop = "ui_boxDrop";
    // Not the same clip as soundOpenBox, which names "boxOpen".
    static constexpr const char* ui_boxOpen = "ui_boxOpen";
    static constexpr const char* musicHomeBackground = "home_background";
    static constexpr const char* musicBattleBackground = "battle_background";
    static constexpr const char* soundBattleMelee = "common_melee_attack";
    static constexpr const char* soundClick = "click";
    static constexpr const char* soundClickTab = "click_tab";
    static constexpr const char* soundWin = "game_win";
    static constexpr const char* soundLose = "game_lose";
    // The constant speaks of soldiers and the clip of a hero, so a search for one wording misses
    // the other.
    static constexpr const char* soundSoldiersLevelUp = "heroLevelUp";
    // A clip of its own: nothing here picks between it and the one above, so the caller has to
    // choose.
    static constexpr const char* soundSoldiersLevelUp1 = "heroLevelUp1";
    static constexpr const char* soundCheer = "cheer";
    static constexpr const char* soundCollectGold = "coin_collect";
    static constexpr const char* soundCollectWood = "wood_collect";
    // Names the gem clip alone; wood has the constant above.
    static constexpr const char* soundCollectWoodDiamond = "gem_collect";
    static constexpr const char* soundOpenBox = "boxOpen";
    static constexpr const char* soundClickShayu = "shayu_reward";
    static constexpr const char* soundStageGroupFinish = "stageGroup_finish";
    // From here on a clip's name is the constant's without "sound" and with a small first letter.
    static constexpr const char* soundSkill_heroArcher = "skill_heroArcher";
    // The number is part of one fixed clip's name, not a member of a family drawn at random.
    static constexpr const char* soundSkill_heroArcher_1 = "skill_heroArcher_1";
    static constexpr const char* soundSkill_heroDeer = "skill_heroDeer";
    static constexpr const char* soundSkill_heroBlade = "skill_heroBlade";
    static constexpr const char* soundSkill_heroTauren = "skill_heroTauren";
    static constexpr const char* soundSkill_heroSavage = "skill_heroSavage";
    static constexpr const char* soundSkill_heroDwarf = "skill_heroDwarf";
    static constexpr const char* soundSkill_heroCaptain = "skill_heroCaptain";
    static constexpr const char* soundSkill_heroFlyAxe = "skill_heroFlyAxe";
    static constexpr const char* soundSkill_heroGhoul = "skill_heroGhoul";
    static constexpr const char* soundSkill_heroHulk = "skill_heroHulk";
    static constexpr const char* soundSkill_heroMagicIce = "skill_heroMagicIce";
    static constexpr const char* soundSkill_bossFishWarrior = "skill_bossFishWarrior";
    static constexpr const char* soundSkill_bossGoblinWomen = "skill_bossGoblinWomen";
    static constexpr const char* soundSkill_bossFish = "skill_bossFish";
    static constexpr const char* soundSkill_bossGoblin = "skill_bossGoblin";
    static constexpr const char* soundSkill_bossManHorses = "skill_bossManHorses";
    static constexpr const char* soundSkill_bossTidehunter = "skill_bossTidehunter";
    static constexpr const char* soundSkill_bossHuskar = "skill_bossHuskar";
    static constexpr const char* soundSkill_haojiao = "skill_haojiao";

    // One of a family, at random.
    static const char* GetArrowSound();
    // The family mixes three armour clips with three body clips, so either kind may come.
    static const char* GetArmorSound();
    // Fire and frost clips share one family, so a caller cannot ask for one of the two.
    static const char* GetMagicSound();
};
