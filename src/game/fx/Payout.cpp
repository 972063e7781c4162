#include "game/fx/Payout.h"

#include "game/data/User.h"
#include "game/frame/Game.h"
#include "game/rules/PropType.h"

Action Payout(int propType, std::int64_t amount, Credit credit)
{
    return [propType, amount, credit] {
        if (propType == PropType::Gold)
            Game::user->AddGlod(amount, true, credit);
        else if (propType == PropType::Wood)
            Game::user->AddWood(amount, true, credit);
        else if (propType == PropType::Diamond)
            Game::user->AddDiamond(amount);
        else if (propType == PropType::Medal)
            Game::user->AddMedal(amount);
    };
}
