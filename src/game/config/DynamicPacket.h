#pragma once

#include "game/config/SheetGenCommonFunc.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

// Reads the little-endian values of the configuration file, front to back. Reading past the end throws.
class DynamicPacket {
public:
    // Copies the range, as far as `bytes` reaches.
    DynamicPacket(std::string_view bytes, std::size_t offset, std::size_t length);

    int PackReadInt32();
    float PackReadFloat();
    bool PackReadBoolean();
    std::string PackReadString();
    std::string PackReadBytes(int count);

    // A count of bytes or rows, refused when the bytes left cannot hold it.
    int ReadCount();

    // A row's field, by its type.
    void Read(int& value) { value = PackReadInt32(); }
    void Read(float& value) { value = PackReadFloat(); }
    void Read(bool& value) { value = PackReadBoolean(); }
    void Read(std::string& value) { value = PackReadString(); }
    void Read(std::vector<std::string>& list) { list = SheetGenCommonFunc::GetListString(PackReadString(), ';'); }

    template <class E>
    requires std::is_enum_v<E>
    void Read(E& value) { value = static_cast<E>(PackReadInt32()); }

    template <class E>
    requires std::is_enum_v<E>
    void Read(std::vector<E>& list)
    {
        list.clear();
        for (const int number : SheetGenCommonFunc::GetListInt(PackReadString(), ';'))
            list.push_back(static_cast<E>(number));
    }

private:
    void RequireBytesLeft(int count) const;

    std::string payload;
    std::size_t position = 0;
};
