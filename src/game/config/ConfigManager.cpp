/*
 * Reads the whole configuration file, takes the payload's length from its first bytes, and lets
 * each table of ConfigBlocks read its block from one shared packet, so the blocks must lie in that
 * very order.
 */
#include "game/config/ConfigManager.h"

#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "engine/core/Strings.h"
#include "game/config/ConfigTables.h"
#include "game/config/DynamicPacket.h"

namespace {

constexpr std::size_t kPrefixSize = 4;

template <class... Rows>
void ReadBlocks(DynamicPacket& packet, std::type_identity<std::tuple<Rows...>>)
{
    (ConfigTable<Rows>::Instance().Deserialize(packet), ...);
}

} // namespace

void ConfigManager::LoadConfig(const std::string& path)
{
    const std::optional<std::string> bytes = Files::Read(path);
    if (!bytes)
        throw Error(Format("cannot read the configuration file {0}", path));
    try {
        // A negative length becomes 0, which gives an empty payload, and the first table's
        // ReadCount then throws.
        const int length = DynamicPacket(*bytes, 0, kPrefixSize).PackReadInt32();
        DynamicPacket packet(*bytes, kPrefixSize, std::max(length, 0));
        Deserialize(packet);
    } catch (const Error& error) {
        throw Error(Format("the configuration file {0} is cut off or damaged: {1}", path, error.what()));
    }
}

void ConfigManager::Deserialize(DynamicPacket& packet)
{
    ReadBlocks(packet, std::type_identity<ConfigBlocks>());
}
