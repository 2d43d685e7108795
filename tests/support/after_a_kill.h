#pragma once

#include "support/test_host.h"

#include <functional>
#include <string>

// What a launch after a kill would find in the game's store.
struct StoredAfterAKill {
    // The text under a key, "" for none.
    std::function<std::string(const std::string& key)> text;
    // The number under a key, -1 for none.
    std::function<int(const std::string& key)> number;
};

// After a kill now: the file as it is.
StoredAfterAKill InTheFile(const TestHost& device);
// After a kill in the next frame: what the store holds now, which this frame's end commits.
StoredAfterAKill OnceThisFrameCommits();
