/*
 * Holds rewards that are promised but not yet credited in a list inside the saved record. Owe
 * appends an entry and returns its number, Reprice changes the amount under that number, and
 * Receive pays it; ReceiveOwed pays all that is left. Both paying methods take entries off the
 * list before Pay and save once afterwards, so a second Receive of one number finds nothing.
 */
#include "game/data/User.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "game/rules/PropType.h"

namespace {

bool IsOwable(int propType)
{
    return propType == PropType::Gold || propType == PropType::Wood || propType == PropType::Diamond ||
           propType == PropType::Medal || PropType::IsChip(propType);
}

} // namespace

int User::Owe(int propType, int64_t amount, int unitId, Credit credit)
{
    // A refused grant gets 0, a number that Receive ignores.
    if (amount < 1 || !IsOwable(propType) || (PropType::IsChip(propType) && unitId == 0))
        return 0;
    // Loaded entries count too, so the new number lies above them: with 3 and 7 listed and the
    // counter at 0, it is 8.
    for (const OwedGrant& owed : userData.owedGrants)
        lastGrantNumber = std::max(lastGrantNumber, owed.number);
    const int number = ++lastGrantNumber;
    userData.owedGrants.push_back(
        {.number = number, .propType = propType, .amount = amount, .unitId = unitId, .credit = credit});
    Save();
    return number;
}

void User::Reprice(int grant, int64_t amount)
{
    const auto owed = std::ranges::find(userData.owedGrants, grant, &OwedGrant::number);
    if (owed == userData.owedGrants.end())
        return;
    owed->amount = amount;
    Save();
}

void User::Receive(int grant)
{
    const auto owed = std::ranges::find(userData.owedGrants, grant, &OwedGrant::number);
    if (grant == 0 || owed == userData.owedGrants.end())
        return;
    // Copied first, since erase destroys the entry that Pay still needs.
    const OwedGrant paid = *owed;
    userData.owedGrants.erase(owed);
    Pay(paid);
    Save();
}

// By the list rather than by number: a damaged record may hold numbers that no landing would name, or twice.
void User::ReceiveOwed()
{
    if (userData.owedGrants.empty())
        return;
    for (const OwedGrant& owed : std::exchange(userData.owedGrants, {}))
        Pay(owed);
    Save();
}

void User::Pay(const OwedGrant& owed)
{
    // Reprice accepts any amount, so one below 1 can get this far.
    if (owed.amount < 1)
        Log::Warning(Format("an owed grant of {0} of kind {1} is dropped", owed.amount, owed.propType));
    else if (owed.propType == PropType::Gold)
        AddGlod(owed.amount, false, owed.credit);
    else if (owed.propType == PropType::Wood)
        AddWood(owed.amount, false, owed.credit);
    else if (owed.propType == PropType::Diamond)
        AddDiamond(owed.amount, false);
    else if (owed.propType == PropType::Medal)
        AddMedal(owed.amount, false);
    else if (PropType::IsChip(owed.propType))
        AddChip(owed.unitId, static_cast<int>(std::min<int64_t>(owed.amount, INT32_MAX)), false);
    else
        Log::Warning(Format("an owed grant of kind {0} is dropped", owed.propType));
}
