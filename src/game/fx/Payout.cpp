/*
 * Makes callbacks that receive a reward when called, recording the debt beforehand if it is new.
 */
#include "game/fx/Payout.h"

#include "game/data/User.h"
#include "game/frame/Game.h"

Action Payout(int propType, std::int64_t amount, Credit credit)
{
    return Payout(Game::user->Owe(propType, amount, 0, credit));
}

Action Payout(int grant)
{
    return [grant] { Game::user->Receive(grant); };
}
