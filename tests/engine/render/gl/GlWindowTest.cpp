#include "engine/render/gl/GlWindow.h"

#include "engine/render/gl/Texture.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

// How the system gives huge pages: "always", "madvise" (on request) or "never".
std::string HugePageMode()
{
    std::ifstream setting("/sys/kernel/mm/transparent_hugepage/enabled");
    std::string word;
    while (setting >> word) {
        if (word.starts_with('[') && word.ends_with(']'))
            return word.substr(1, word.size() - 2);
    }
    return "never";
}

long long HugePagedKilobytes()
{
    std::ifstream rollup("/proc/self/smaps_rollup");
    for (std::string line; std::getline(rollup, line);) {
        if (line.starts_with("AnonHugePages:")) {
            long long kilobytes = 0;
            std::istringstream(line.substr(line.find(':') + 1)) >> kilobytes;
            return kilobytes;
        }
    }
    return 0;
}

// Faulted in 4 KB at a time as the driver clears it, a texture as large as a page of sheets takes tens of milliseconds
// in the frame that makes it. Where the system gives huge pages on request, it lies in them.
TEST(GlWindowTest, ATextureAsLargeAsAPageOfSheetsLiesInHugePages)
{
    if (HugePageMode() != "madvise")
        GTEST_SKIP() << "this system does not give huge pages on request";
    ASSERT_TRUE(GlWindow::Current().HasGpu());
    const long long before = HugePagedKilobytes();
    const Texture page(4096, 2048);
    EXPECT_GE(HugePagedKilobytes() - before, 16 << 10);
}

} // namespace
