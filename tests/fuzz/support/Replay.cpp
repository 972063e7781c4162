// Runs a fuzz target once over each input that it is given: files, or folders of them. This is the short form of
// fuzzing that the tests keep, over the seeds and the inputs that once found a fault.

#include "engine/core/Files.h"
#include "fuzz/support/Fuzzing.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

std::vector<std::string> InputsOf(const std::filesystem::path& path)
{
    std::vector<std::string> inputs;
    if (std::filesystem::is_directory(path)) {
        for (const auto& entry : std::filesystem::directory_iterator(path)) {
            if (entry.is_regular_file())
                inputs.push_back(entry.path());
        }
        std::ranges::sort(inputs);
    } else {
        inputs.push_back(path);
    }
    return inputs;
}

} // namespace

int main(int argc, char** argv)
{
    LLVMFuzzerInitialize(&argc, &argv);
    int count = 0;
    for (int i = 1; i < argc; ++i) {
        for (const std::string& input : InputsOf(argv[i])) {
            const std::optional<std::string> bytes = Files::Read(input);
            if (!bytes) {
                std::fprintf(stderr, "%s cannot be read\n", input.c_str());
                return 1;
            }
            std::printf("%s\n", input.c_str());
            std::fflush(stdout);
            LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size());
            ++count;
        }
    }
    std::printf("%d inputs\n", count);
    return count > 0 ? 0 : 1;
}
