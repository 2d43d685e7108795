// The libFuzzer entry points. FUZZ_TARGET names the reader, and FUZZ_SEEDS a folder to fill with its seeds.

#include "support/fuzz_targets.h"

#include <fstream>

namespace {

// Set in LLVMFuzzerInitialize, which exits if no target matches, so later uses need no null check.
const FuzzTarget* g_target = nullptr;

// Calls makeSeeds unchecked, so the caller tests it first. The folder must exist, since ofstream
// creates no folders.
void WriteSeeds(const std::filesystem::path& folder) {
    int number = 0;
    for (const std::string& seed : g_target->makeSeeds()) {
        std::ofstream(folder / fmt::format("seed-{}", ++number), std::ios::binary) << seed;
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    const char* name = std::getenv("FUZZ_TARGET");
    for (const FuzzTarget& target : FuzzTargets()) {
        if (!name)
            fmt::print("{}\n", target.name);
        if (name && target.name == name)
            g_target = &target;
    }
    // Without a name, printing the list was the whole job, which is a success; an unknown name is
    // a failure.
    if (!g_target)
        std::exit(name ? EXIT_FAILURE : EXIT_SUCCESS);
    if (const char* folder = std::getenv("FUZZ_SEEDS"); folder && g_target->makeSeeds)
        WriteSeeds(folder);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size) {
    g_target->Accepts({data, size});
    return 0;
}
