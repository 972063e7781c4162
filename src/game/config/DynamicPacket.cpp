/*
 * Decodes integers, floats, flags and texts from its own copy of the bytes; every read goes
 * through PackReadBytes, which checks the length before it moves the position.
 */
#include "game/config/DynamicPacket.h"

#include "engine/core/Error.h"
#include "engine/core/Strings.h"

#include <bit>
#include <cstdint>

DynamicPacket::DynamicPacket(std::string_view bytes, std::size_t offset, std::size_t length)
    : payload(offset < bytes.size() ? bytes.substr(offset, length) : "")
{
}

int DynamicPacket::PackReadInt32()
{
    std::uint32_t value = 0;
    int shift = 0;
    for (const unsigned char byte : PackReadBytes(sizeof value)) {
        // The lowest byte comes first: 2C 01 00 00 adds 44 and then 1 << 8, which gives 300.
        value |= std::uint32_t{byte} << shift;
        shift += 8;
    }
    return static_cast<int>(value);
}

float DynamicPacket::PackReadFloat()
{
    return std::bit_cast<float>(PackReadInt32());
}

bool DynamicPacket::PackReadBoolean()
{
    return PackReadBytes(1).front() != 0;
}

std::string DynamicPacket::PackReadString()
{
    return PackReadBytes(PackReadInt32());
}

std::string DynamicPacket::PackReadBytes(int count)
{
    RequireBytesLeft(count);
    std::string bytes = payload.substr(position, count);
    position += count;
    return bytes;
}

int DynamicPacket::ReadCount()
{
    const int count = PackReadInt32();
    // Each row takes at least one byte, so a larger count is refused before the caller starts its
    // loop.
    RequireBytesLeft(count);
    return count;
}

void DynamicPacket::RequireBytesLeft(int count) const
{
    // The position never passes the end, so this cannot wrap.
    const std::size_t left = payload.size() - position;
    if (count < 0 || static_cast<std::size_t>(count) > left)
        throw Error(Format("a length of {0} at byte {1} does not fit the {2} bytes left", count, position, left));
}
