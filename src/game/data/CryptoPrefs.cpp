/*
 * Turns each key into its MD5 hash and each value into enciphered Base64 text before the
 * preferences store sees them, and reverses the value on reading. Numbers are stored as text, so
 * they too pass through SetString and GetString. When GetString cannot decipher an entry it calls
 * SetAside, which frees the key but keeps the stored text under another, from where PutBack can
 * restore it.
 */
#include "game/data/CryptoPrefs.h"

#include <fmt/core.h>

#include "device/Crypto.h"
#include "device/Preferences.h"
#include "device/SaveCipher.h"
#include "device/Services.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace {

// A decoded U+FFFD marks broken bytes, unless the text holds that very character at this place,
// which is why it is looked for before TakeCodePoint moves on.
bool IsUtf8(std::string_view text)
{
    while (!text.empty()) {
        const bool isReplacementItself = text.starts_with("\uFFFD");
        if (TakeCodePoint(text) == U'\uFFFD' && !isReplacementItself)
            return false;
    }
    return true;
}

} // namespace

void CryptoPrefs::SetString(std::string_view key, std::string_view value)
{
    Services::Prefs().SetString(GetHash(key), Encrypt(value));
}

void CryptoPrefs::SetInt(std::string_view key, int value)
{
    SetString(key, ToText(value));
}

void CryptoPrefs::SetFloat(std::string_view key, float value)
{
    SetString(key, ToText(value));
}

std::string CryptoPrefs::GetString(std::string_view key, std::string_view defaultValue)
{
    if (!HasKey(key))
        return std::string(defaultValue);
    if (std::optional<std::string> plain = Peek(key))
        return std::move(*plain);
    SetAside(key);
    return std::string(defaultValue);
}

std::optional<std::string> CryptoPrefs::Peek(std::string_view key)
{
    const Preferences& prefs = Services::Prefs();
    const std::string hash = GetHash(key);
    if (!prefs.HasKey(hash))
        return std::nullopt;
    // A number reads as this, which deciphers to nothing.
    constexpr std::string_view kNoText = "*";
    return Decrypt(prefs.GetString(hash, kNoText));
}

int CryptoPrefs::GetInt(std::string_view key, int defaultValue)
{
    // The default travels as text: an absent entry gives it back, but a stored text that is no
    // number gives 0, not the default.
    return ParseInt(GetString(key, ToText(defaultValue))).value_or(0);
}

float CryptoPrefs::GetFloat(std::string_view key, float defaultValue)
{
    return ParseFloat(GetString(key, ToText(defaultValue))).value_or(0);
}

bool CryptoPrefs::HasKey(std::string_view key)
{
    return Services::Prefs().HasKey(GetHash(key));
}

void CryptoPrefs::DeleteKey(std::string_view key)
{
    Services::Prefs().DeleteKey(GetHash(key));
}

void CryptoPrefs::DeleteAll()
{
    Services::Prefs().DeleteAll();
}

void CryptoPrefs::Save()
{
    Services::Prefs().Save();
}

std::string CryptoPrefs::SetAside(std::string_view key)
{
    Preferences& prefs = Services::Prefs();
    const std::string hash = GetHash(key);
    // The copy comes before the deletion, so the stored text is never without a key.
    const std::string aside = prefs.KeepCopy(hash, "unreadable");
    prefs.DeleteKey(hash);
    Log::Notice(fmt::format(
        "A saved record cannot be read and starts afresh. Its text is kept in the preferences as {}", aside));
    return aside;
}

void CryptoPrefs::PutBack(std::string_view key, std::string_view aside)
{
    Preferences& prefs = Services::Prefs();
    // Overwrites whatever the key has gathered since, and removes the copy only after it is
    // written back.
    prefs.SetString(GetHash(key), prefs.GetString(aside));
    prefs.DeleteKey(aside);
}

std::string CryptoPrefs::KeepCopy(std::string_view key, std::string_view why)
{
    return Services::Prefs().KeepCopy(GetHash(key), why);
}

std::string CryptoPrefs::GetHash(std::string_view key)
{
    return Crypto::Md5Hex(key);
}

std::string CryptoPrefs::Encrypt(std::string_view plain)
{
    const SaveCipher& cipher = Services::Cipher();
    return Crypto::ToBase64(Crypto::Encrypt(plain, cipher.sKEY, cipher.sIV));
}

std::optional<std::string> CryptoPrefs::Decrypt(std::string_view stored)
{
    const SaveCipher& cipher = Services::Cipher();
    const std::optional<std::string> blocks = Crypto::FromBase64(stored);
    std::optional<std::string> plain = blocks ? Crypto::Decrypt(*blocks, cipher.sKEY, cipher.sIV) : std::nullopt;
    // Under another key anything deciphers, but to bytes that are no text.
    if (!plain || !IsUtf8(*plain))
        return std::nullopt;
    // Removes zero bytes from the end, so a value that ended in such bytes does not get them back.
    // A text of zeros alone becomes empty, as npos + 1 is 0.
    plain->erase(plain->find_last_not_of('\0') + 1);
    return plain;
}
