/*
 * Writes a manifest for a folder of its own, spoils the listed file and expects the error to name
 * it, then verifies the resource folder as it stands.
 */
#include "engine/core/Manifest.h"

#include "engine/assets/Resources.h"
#include "engine/core/Error.h"
#include "engine/core/Files.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

TEST(Manifest, NamesAFileThatIsCutOffOrMissing)
{
    const TempFolder folder;
    const auto verify = [&] { Manifest::Verify(folder.Path()); };
    const auto failsWith = [](const char* text) { return testing::ThrowsMessage<Error>(testing::EndsWith(text)); };
    // No manifest has been written into the folder yet.
    EXPECT_THAT(verify, failsWith("cannot be read"));

    Files::Write(folder / "a/b c.txt", "whole");
    Manifest::Write(folder.Path(), {"a/b c.txt"});
    verify();
    // Three bytes are left of five.
    Files::Write(folder / "a/b c.txt", "who");
    EXPECT_THAT(verify, failsWith("a/b c.txt: is damaged"));
    std::filesystem::remove(folder / "a/b c.txt");
    EXPECT_THAT(verify, failsWith("a/b c.txt: is missing"));
}

TEST(Manifest, MatchesTheBakedData)
{
    Manifest::Verify(Resources::Folder());
}

} // namespace
