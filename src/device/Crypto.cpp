/*
 * Wraps OpenSSL's digest, random, base64 and AES functions so that they take and return strings of
 * raw bytes. A failure inside the library becomes an exception through Require, while malformed
 * input to FromBase64 or Decrypt is answered with an empty optional. Both cipher directions share
 * RunCipher.
 */
#include "device/Crypto.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include <fmt/core.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

namespace Crypto {
namespace {

// The values are those that EVP_CipherInit_ex takes for its direction.
enum class Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* In(std::string_view bytes)
{
    return reinterpret_cast<const unsigned char*>(bytes.data());
}

unsigned char* Out(std::string& bytes)
{
    return reinterpret_cast<unsigned char*>(bytes.data());
}

void Require(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::runtime_error(fmt::format("{} is not available", what));
}

std::string ToHex(std::string_view bytes)
{
    std::string hex;
    // Unsigned, so that a byte from 0x80 up is not formatted as a negative number.
    for (unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

bool IsBase64Digit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

// `blocks` must be a whole number of blocks, which both callers see to. With padding off,
// EVP_CipherUpdate then puts out everything and no final step is needed.
std::string RunCipher(Direction direction, std::string_view blocks, std::string_view key, std::string_view iv)
{
    if (key.size() != kKeyBytes || iv.size() != kBlockBytes)
        throw std::invalid_argument("AES-256 takes a key of 32 bytes and an IV of 16");

    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    // The extra block is room that EVP_CipherUpdate may ask for beyond its input; the resize below
    // cuts it off.
    std::string result(blocks.size() + kBlockBytes, '\0');
    int length = 0;
    // The order matters: a null context ends the chain before it is used, and the padding is set
    // on an initialised context.
    Require(context &&
                EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, In(key), In(iv),
                                  static_cast<int>(direction)) &&
                EVP_CIPHER_CTX_set_padding(context.get(), 0) &&
                EVP_CipherUpdate(context.get(), Out(result), &length, In(blocks), static_cast<int>(blocks.size())),
            "AES");
    result.resize(length);
    return result;
}

} // namespace

std::string Md5Hex(std::string_view bytes)
{
    std::string digest(EVP_MAX_MD_SIZE, '\0');
    unsigned length = 0;
    Require(EVP_Digest(bytes.data(), bytes.size(), Out(digest), &length, EVP_md5(), nullptr), "MD5");
    // The buffer fits the largest digest; MD5 fills 16 bytes of it.
    digest.resize(length);
    return ToHex(digest);
}

std::string RandomHex(size_t byteCount)
{
    std::string bytes(byteCount, '\0');
    // Compared with 1 because RAND_bytes can also fail with -1, which would count as true.
    Require(RAND_bytes(Out(bytes), static_cast<int>(byteCount)) == 1, "the system's random source");
    return ToHex(bytes);
}

std::string ToBase64(std::string_view bytes)
{
    // Four digits for every three bytes begun, and one for the zero that EVP_EncodeBlock appends:
    // 4 bytes take 8 + 1. The resize drops that zero.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(Out(text), In(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::optional<std::string> FromBase64(std::string_view text)
{
    // When nothing but "=" is found, npos + 1 wraps to 0 and no digits remain.
    const std::string_view digits = text.substr(0, text.find_last_not_of('=') + 1);
    const size_t padding = text.size() - digits.size();
    // The digits are checked here because EVP_DecodeBlock lets white space at the ends pass.
    if (text.size() % 4 != 0 || padding > 2 || !std::ranges::all_of(digits, IsBase64Digit))
        return std::nullopt;

    std::string bytes(text.size() / 4 * 3, '\0');
    if (!text.empty() && EVP_DecodeBlock(Out(bytes), In(text), static_cast<int>(text.size())) < 0)
        return std::nullopt;
    // EVP_DecodeBlock counts padding as zero bytes: "QQ==" decodes to 3 bytes, of which 1 is kept.
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Encrypt(std::string_view plain, std::string_view key, std::string_view iv)
{
    std::string padded(plain);
    // Rounds up to whole blocks: 20 bytes become 32, while 16 stay 16 and none stay none. The true
    // length is not recorded.
    padded.resize((plain.size() + kBlockBytes - 1) / kBlockBytes * kBlockBytes, '\0');
    return RunCipher(Direction::Encrypt, padded, key, iv);
}

std::optional<std::string> Decrypt(std::string_view cipher, std::string_view key, std::string_view iv)
{
    if (cipher.size() % kBlockBytes != 0)
        return std::nullopt;
    return RunCipher(Direction::Decrypt, cipher, key, iv);
}

} // namespace Crypto
