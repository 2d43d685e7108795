// Replays the fuzzers' kept inputs. Those named "fault-*" once crashed or hung a reader.

#include "support/fuzz_targets.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

// Given an error code, a folder that can't be opened yields an empty range instead of a throw, so
// a target without one runs on its seeds alone.
std::vector<std::string> InputsOf(const FuzzTarget& target) {
    std::vector<std::string> inputs = target.makeSeeds ? target.makeSeeds() : std::vector<std::string>();
    std::error_code none;
    for (const auto& file : std::filesystem::directory_iterator("tests/fuzz/corpus/" + target.name, none)) {
        std::ostringstream bytes;
        bytes << std::ifstream(file.path(), std::ios::binary).rdbuf();
        inputs.push_back(bytes.str());
    }
    return inputs;
}

TEST(FuzzCorpus, EveryReaderSurvivesItsInputsAndAcceptsSome) {
    for (const FuzzTarget& target : FuzzTargets()) {
        // Counting calls Accepts on every input, rejected ones included, and that is the replay;
        // one acceptance is then enough to pass.
        const auto accepted = std::ranges::count_if(InputsOf(target), std::bind_front(&FuzzTarget::Accepts, &target));
        EXPECT_GT(accepted, 0) << target.name << " has no good input to start from";
    }
}

} // namespace
