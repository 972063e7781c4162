#pragma once

#include <optional>
#include <string>
#include <string_view>

// The primitives of the save format. Strings hold raw bytes.
namespace Crypto {

constexpr size_t kKeyBytes = 32;
constexpr size_t kBlockBytes = 16;

// 32 lowercase hexadecimal digits.
std::string Md5Hex(std::string_view bytes);
std::string RandomHex(size_t byteCount);

std::string ToBase64(std::string_view bytes);
std::optional<std::string> FromBase64(std::string_view text);

// AES-256 in CBC mode. Encrypt fills the last block with zero bytes, and Decrypt leaves them in; it answers none
// for what is no whole number of blocks. A key or IV of the wrong size throws std::invalid_argument.
std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv);
std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv);

} // namespace Crypto
