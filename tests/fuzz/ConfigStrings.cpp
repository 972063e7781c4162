// The lists that the tables and the saves keep as text, such as "id-count;id-count". The first byte of an input
// chooses the reader, and the rest is its text.

#include "engine/core/Error.h"
#include "fuzz/support/Fuzzing.h"
#include "game/castle/LevelStar.h"
#include "game/config/SheetGenCommonFunc.h"
#include "game/data/UserData.h"
#include "game/rules/Tools.h"

#include <array>
#include <functional>

namespace {

const std::array<std::function<void(std::string_view)>, 5> kReaders{
    [](std::string_view text) { SheetGenCommonFunc::GetListInt(text, ';'); },
    [](std::string_view text) { Tools::ParseBattleUnitIds(text); },
    [](std::string_view text) { Tools::ParseBuildingUnits(text); },
    [](std::string_view text) { Tools::ParseChipDatas(text); },
    [](std::string_view text) { castle::LevelStar::FromCfg(text); },
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    try {
        kReaders[data[0] % kReaders.size()](Fuzzing::Text(data + 1, size - 1));
    } catch (const Error&) {
    }
    return 0;
}
