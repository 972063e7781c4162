#pragma once

// What the makers' editors and test scenes share.

#include "engine/core/Ref.h"
#include "game/rules/BattleUnitType.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Image;
class InputField;
struct SoldiersCfg;

namespace ToolKit {

// For scenes that may run without the game's root object.
void LoadTables();
// To the log and the clipboard.
void Publish(const std::string& text);
// False, with the number as it was, when the field holds none.
bool ReadNumber(const InputField& field, int& number);

// Null for any number that is no unit's id.
const SoldiersCfg* FindUnit(int id);
// Hides the image when there is no such unit.
void ShowUnitIcon(Ref<Image> image, int id);

// The first `slots` entries of "id-count;id-count", each at its own place; nothing for one of another shape.
std::vector<std::optional<SoliderData>> ReadSlots(std::string_view text, std::size_t slots);

} // namespace ToolKit
