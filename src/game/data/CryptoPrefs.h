#pragma once

#include <optional>
#include <string>
#include <string_view>

// Entries of the preferences store whose keys are hashed and whose values are enciphered, so that saved records can
// be neither read nor edited in the file. SavedRecords.h keeps whole records here.
class CryptoPrefs {
public:
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);

    // An entry that does not decipher to a text, such as a number, is set aside, and reads as absent.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // The same without setting anything aside: nothing when the entry is absent or does not decipher.
    static std::optional<std::string> Peek(std::string_view key);
    // A text that is no number gives 0.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    // Plain entries too.
    static void DeleteAll();
    // Writes to disk now rather than at the end of the frame.
    static void Save();

    // Moves an entry that cannot be read to a key that nothing overwrites, tells the player, and answers that key.
    static std::string SetAside(std::string_view key);
    // Moves what SetAside kept as `aside` back to `key`.
    static void PutBack(std::string_view key, std::string_view aside);
    // Copies the stored entry, as it is, to "<hash>.<why>-N", and answers that key.
    static std::string KeepCopy(std::string_view key, std::string_view why);

private:
    static std::string GetHash(std::string_view key);
    static std::string Encrypt(std::string_view plain);
    static std::optional<std::string> Decrypt(std::string_view stored);
};
