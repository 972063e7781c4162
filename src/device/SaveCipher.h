#pragma once

#include <string>

class AppSettings;

// The key and initialisation vector of the saved records, as the settings give them. They are checked at the
// start, since no save could be read or written with unfit ones.
class SaveCipher {
public:
    explicit SaveCipher(const AppSettings& settings);

    std::string sKEY;
    std::string sIV; // Decoded.
};
