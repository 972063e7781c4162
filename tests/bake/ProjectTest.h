#pragma once

#include "bake/Workshop.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

// A small project of a test's own, for the bake to work on.
class ProjectTest : public testing::Test {
protected:
    void Write(const std::string& source, std::string_view text) { Files::Write(folder / source, text); }

    // The text of the error that `work` throws.
    static std::string FaultOf(const std::function<void()>& work)
    {
        try {
            work();
        } catch (const Error& fault) {
            return fault.what();
        }
        return "no fault";
    }

    TempFolder folder;
    bake::Workshop workshop{.root = folder.Path(), .cacheFolder = folder / "cache", .cores = 2};
};
