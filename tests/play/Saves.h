#pragma once

#include <string>

// Writes a prepared save, a JSON file, into a data folder that no running game uses. See docs/playtest.md.
void ApplySave(const std::string& file, const std::string& dataFolder);
