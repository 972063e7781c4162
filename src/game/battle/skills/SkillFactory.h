#pragma once

#include <memory>

class SkillBase;

// Makes the skill of a table row, of the class that the row's kind names.
class SkillFactory {
public:
    // Without an owner. Nothing for id 0; an unknown id or kind is logged too.
    static std::unique_ptr<SkillBase> CreateSkill(int skillId);
};
