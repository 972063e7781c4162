/*
 * Turns typed and stored text into numbers, units and slot entries for the editors, and hands
 * their results out. Ids are judged in one place, FindUnit, and ShowUnitIcon hides the picture for
 * whatever it refuses. Callers can therefore pass 0 for an empty slot.
 */
#include "game/tools/ToolKit.h"

#include "device/Services.h"
#include "device/TextClipboard.h"
#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/config/ConfigManager.h"
#include "game/config/Rows.h"
#include "game/frame/ResMgr.h"
#include "game/rules/Global.h"
#include "game/rules/GlobalArmy.h"

void ToolKit::LoadTables()
{
    ConfigManager::LoadConfig(Resources::Folder() + ConfigManager::kConfigFile);
}

void ToolKit::Publish(const std::string& text)
{
    Log::Debug(text);
    Services::Clipboard().SetText(text);
}

bool ToolKit::ReadNumber(const InputField& field, int& number)
{
    const std::optional<int> typed = ParseInt(field.GetText());
    // A failed parse writes the old value back, so a caller may pass a row's own field.
    number = typed.value_or(number);
    return typed.has_value();
}

const SoldiersCfg* ToolKit::FindUnit(int id)
{
    constexpr int kLastId = 999'999;
    if (id <= 0 || id > kLastId)
        return nullptr;
    // Only ids from 1 to 999,999 get this far. A box passes with any level, other units need one
    // from 1 to SoldiersMaxLevel.
    const int level = Global::GetSoldiersLevel(id);
    const bool isLevelSound =
        BattleUnitTypeOf(id) == BattleUnitType::Box || (level >= 1 && level <= Global::SoldiersMaxLevel);
    return isLevelSound ? Global::GetSoldiersCfg(id) : nullptr;
}

void ToolKit::ShowUnitIcon(Ref<Image> image, int id)
{
    const SoldiersCfg* unit = FindUnit(id);
    image->SetSprite(unit ? ResMgr::GetSoliderIcon(unit->res) : Sprite());
    image->SetEnabled(unit != nullptr);
}

std::vector<std::optional<SoliderData>> ToolKit::ReadSlots(std::string_view text, std::size_t slots)
{
    std::vector<std::optional<SoliderData>> entries;
    for (const std::string& entry : Split(text, ';')) {
        const std::vector<std::string> parts = Split(entry, '-');
        const std::optional<int> id = ParseInt(parts.front());
        const std::optional<int> count = ParseInt(parts.back());
        // A lone part is both front and back, so without the size check "7" would count as id and
        // count. Read into 4 slots, "101-5;7;102-3" gives 101 with 5, nothing, 102 with 3,
        // nothing.
        entries.push_back(parts.size() == 2 && id && count ? std::optional(SoliderData{*id, *count}) : std::nullopt);
    }
    // Drops surplus entries or adds empty ones, so callers can index the result by slot.
    entries.resize(slots);
    return entries;
}
