#pragma once

#include <string>

class Json;

// Writes a prepared save, a JSON file, into a data folder that no running game uses. See docs/playtest.md.
void ApplySave(const std::string& file, const std::string& dataFolder);
// The same for a save that is made in code; `source` names it in messages.
void ApplySave(const Json& save, const std::string& source, const std::string& dataFolder);
