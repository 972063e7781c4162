#include "engine/core/LargePages.h"

#include <cstdlib>
#include <fstream>
#include <sys/auxv.h>
#include <unistd.h>

namespace {

constexpr const char* kVariable = "GLIBC_TUNABLES";
constexpr const char* kTunable = "glibc.malloc.hugetlb";
// Large blocks are advised to be backed by large pages; the kernel gives them where it is set to give them on advice.
constexpr const char* kSetting = "glibc.malloc.hugetlb=1";
constexpr const char* kKernelSetting = "/sys/kernel/mm/transparent_hugepage/enabled";

bool KernelGivesLargePages()
{
    std::ifstream setting(kKernelSetting);
    std::string line;
    return std::getline(setting, line) && line.find("[never]") == std::string::npos;
}

} // namespace

namespace LargePages {

bool MayStartAgain(bool isSecure, std::string_view preloaded)
{
    return !isSecure && preloaded.find("vgpreload") == std::string_view::npos;
}

std::string TunablesWith(const std::string& tunables)
{
    if (tunables.find(kTunable) != std::string::npos)
        return {};
    return tunables.empty() ? kSetting : tunables + ":" + kSetting;
}

void UseForLargeBlocks(char** argv)
{
    const char* now = std::getenv(kVariable);
    const std::string tunables = TunablesWith(now == nullptr ? "" : now);
    const char* preloaded = std::getenv("LD_PRELOAD");
    if (tunables.empty() || !MayStartAgain(getauxval(AT_SECURE) != 0, preloaded == nullptr ? "" : preloaded) ||
        !KernelGivesLargePages())
        return;
    // Kept when starting again fails: what this program starts then starts so told.
    setenv(kVariable, tunables.c_str(), 1);
    execv("/proc/self/exe", argv);
}

} // namespace LargePages
