#pragma once

#include <any>
#include <string>

// Debugging hooks for an editor. In the game they do nothing.
class EditorTools {
public:
    static void PausePlay() {}
    static void LogObject(const std::any& /*object*/, const std::string& /*tag*/, int /*depth*/) {}
};
