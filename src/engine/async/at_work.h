#pragma once

namespace engine {

// The game's own threads other than the game's, while they do a piece of work: a worker between the jobs that it waits
// for holds none of the allocator's locks, and one at work may hold its heap's at any moment, for as long as a busy
// processor keeps it from running. What must not wait on those locks, as handing freed memory back does, waits until
// none is at work.
class AtWork {
public:
    AtWork();
    ~AtWork();
    AtWork(const AtWork&) = delete;
    AtWork& operator=(const AtWork&) = delete;

    // Whether any thread is within an AtWork now.
    static bool Anyone();
};

} // namespace engine
