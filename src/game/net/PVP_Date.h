#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Fields.h"

// The current PVP season, as the remote configuration gives it. Its times are Unix seconds.
struct PVP_Date {
    int id = 0;
    std::string name;
    int64_t startTime = 0;
    int64_t endTime = 0;

    FIELDS(id, name, startTime, endTime)
};
