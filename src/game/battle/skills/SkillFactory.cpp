/*
 * Turns a skill id into an initialised skill: the id finds a table row, the row's type picks the
 * class, and Init hands the row over. When either lookup comes up empty the caller gets a null
 * pointer, so the result needs a check before use.
 */
#include "game/battle/skills/SkillFactory.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/battle/skills/AreaSkills.h"
#include "game/battle/skills/MissileSkills.h"
#include "game/battle/skills/ReinforcementSkills.h"
#include "game/battle/skills/StrikeSkills.h"
#include "game/battle/skills/SummonSkills.h"
#include "game/battle/skills/SupportSkills.h"
#include "game/config/ConfigTables.h"

namespace {

std::unique_ptr<SkillBase> MakeKind(int kind)
{
// The number is pasted onto SkillType, so type 7 makes a SkillType7. A new kind needs its header
// included above and its number in one of the lists below; a number listed twice is a duplicate
// case and does not compile.
#define KIND(number)                                                                                                   \
    case number:                                                                                                       \
        return std::make_unique<SkillType##number>();

    switch (kind) {
        FOR_EACH(KIND, 1, 2, 4, 5, 9, 14, 16)
        FOR_EACH(KIND, 7, 8, 10, 12, 13, 15, 17, 19)
        FOR_EACH(KIND, 3, 6, 11, 18, 20)
        FOR_EACH(KIND, 21, 22, 24, 25, 28, 30, 32)
        FOR_EACH(KIND, 23, 29, 31)
        FOR_EACH(KIND, 26, 27, 33, 100, 101)
    default:
        return nullptr;
    }
#undef KIND
}

} // namespace

std::unique_ptr<SkillBase> SkillFactory::CreateSkill(int skillId)
{
    if (skillId == 0)
        return nullptr;
    const SkillCfg* cfg = SkillCfgMgr::Instance().GetDataByID(skillId);
    if (cfg == nullptr) {
        Log::Error("Skill Cfg Not Find:===" + ToText(skillId));
        return nullptr;
    }
    std::unique_ptr<SkillBase> skill = MakeKind(cfg->type);
    if (skill)
        skill->Init(*cfg);
    else
        Log::Error("Skill Type Not Find:===" + ToText(cfg->type));
    return skill;
}
