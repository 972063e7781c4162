/*
 * Takes the key as plain letters and the vector from Base64; a vector that fails to decode is
 * rejected by its length.
 */
#include "device/SaveCipher.h"

#include "device/AppSettings.h"
#include "device/Crypto.h"

SaveCipher::SaveCipher(const AppSettings& settings)
    : sKEY(settings.Text("saves.key")), sIV(Crypto::FromBase64(settings.Text("saves.iv")).value_or(""))
{
    if (sKEY.size() != Crypto::kKeyBytes)
        settings.Reject("saves.key", "32 letters");
    if (sIV.size() != Crypto::kBlockBytes)
        settings.Reject("saves.iv", "16 bytes in Base64");
}
