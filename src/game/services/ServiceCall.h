#pragma once

#include <exception>
#include <string>

#include "engine/core/Log.h"

// Runs a call to an outside service whose failure must not disturb the game: it is logged after the label.
template <class Function>
void CallService(const char* label, Function&& call)
{
    try {
        call();
    } catch (const std::exception& error) {
        Log::Debug(std::string(label) + " " + error.what());
    }
}
