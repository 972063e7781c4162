/*
 * Checks AES encryption, MD5 and Base64 against published values, and how they treat lengths and
 * texts that do not fit. The AES vectors are written as hex and turned into raw bytes first.
 */
#include "device/Crypto.h"

#include <gtest/gtest.h>

namespace {

std::string Bytes(const std::string& hex)
{
    std::string bytes;
    // Two digits make one byte, so "6bc1" becomes 0x6b and 0xc1.
    for (size_t i = 0; i < hex.size(); i += 2)
        bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    return bytes;
}

// NIST SP 800-38A, F.2.5.
TEST(Crypto, MatchesThePublishedAesVectorAndPadsWithZeros)
{
    const std::string key = Bytes("603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4");
    const std::string iv = Bytes("000102030405060708090a0b0c0d0e0f");
    const std::string plain = Bytes("6bc1bee22e409f96e93d7e117393172aae2d8a571e03ac9c9eb76fac45af8e51");
    const std::string cipher = Bytes("f58c4c04d6e5f1ba779eabfb5f7bfbd69cfc4e967edb808d679f777bc6702c7d");

    EXPECT_EQ(Crypto::Encrypt(plain, key, iv), cipher);
    EXPECT_EQ(Crypto::Decrypt(cipher, key, iv), plain);
    // 17 bytes fill one block of 16 and start a second; decrypting gives all 32 back, the 15 zeros
    // of padding included.
    EXPECT_EQ(Crypto::Decrypt(Crypto::Encrypt(plain.substr(0, 17), key, iv), key, iv),
              plain.substr(0, 17) + std::string(15, '\0'));
    EXPECT_EQ(Crypto::Encrypt("", key, iv), "");
    // 31 bytes are no whole number of blocks, so there is no result.
    EXPECT_EQ(Crypto::Decrypt(cipher.substr(1), key, iv), std::nullopt);
}

// RFC 1321 and RFC 4648.
TEST(Crypto, MatchesThePublishedMd5AndBase64Vectors)
{
    EXPECT_EQ(Crypto::Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(Crypto::ToBase64(bytes), text);
        EXPECT_EQ(Crypto::FromBase64(text), bytes);
    }
    for (const char* broken : {"Zg=", "Z===", "====", "Z=g=", "Zm9!", " Zg="})
        EXPECT_EQ(Crypto::FromBase64(broken), std::nullopt) << broken;
}

} // namespace
