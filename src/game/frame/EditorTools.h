#pragma once

#include <any>
#include <string>

// Hooks for pausing and looking into objects while debugging. In the game they do nothing.
class EditorTools {
public:
    static void PausePlay() {}
    static void LogObject(const std::any& /*object*/, const std::string& /*tag*/, int /*depth*/) {}
};
