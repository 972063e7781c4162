#pragma once

#include <string>

// A value of the running game that scripts ask for by name: "gold", or with a whole number, "unitLevel:3".
// Throws when there is no such name, or when what it reads is not in the scene.
std::string ReadProbe(const std::string& word);
