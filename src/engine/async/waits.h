#pragma once

#include <chrono>
#include <future>
#include <string_view>
#include <vector>

namespace engine {

// The game's thread held up by another: a join, a future's result, a condition, a lock that a worker holds. Each such
// wait that runs on the game's thread is timed by the clock on the wall and kept by its place, so that the longest can
// be listed (the play-test driver does, with its frame times); a dev build also logs one of `kLoggedFromMs` or more.
// Only the wait is timed: a place checks that the result is not ready before it opens a `Timed`.
class Waits {
public:
    static constexpr double kLoggedFromMs = 4;

    // Times its own life, when it is on the game's thread.
    class Timed {
    public:
        // `what` names the place; it must outlive the run, as a literal does.
        explicit Timed(const char* what);
        ~Timed();
        Timed(const Timed&) = delete;
        Timed& operator=(const Timed&) = delete;

    private:
        const char* m_what;
        double m_began; // milliseconds; negative off the game's thread
    };

    struct Place {
        std::string_view what;
        int count = 0;
        double longestMs = 0;
        double totalMs = 0;
        int late = 0; // results left for a later frame, where late results are not waited for
    };

    // Waits for `future` unless it is ready, timed as `what`, and gives its result.
    template <class Future>
    static decltype(auto) Get(const char* what, Future& future) {
        Await(what, future);
        return future.get();
    }
    template <class Future>
    static void Await(const char* what, const Future& future) {
        if (future.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
            return;
        const Timed timed(what);
        future.wait();
    }

    // Whether a frame that comes to another thread's result before it is ready waits for it, so that a run repeats
    // exactly on any machine, as tests and play scripts need, or leaves it for a later frame that finds it ready, as a
    // game on a screen does, whose frames are the player's. Late results are waited for unless the game's own program
    // says otherwise.
    static void SetLateResultsWaited(bool waited);
    static bool AreLateResultsWaited();
    // Whether `future` may be taken now: it is ready, or a late result is waited for. A result left for a later frame
    // is counted among the place's `late`.
    template <class Future>
    static bool MayTake(const char* what, const Future& future) {
        if (AreLateResultsWaited() || future.wait_for(std::chrono::seconds(0)) != std::future_status::timeout)
            return true;
        CountLate(what);
        return false;
    }
    // A result of `what` that a frame found late and left for a later one.
    static void CountLate(const char* what);

    // The thread that runs the frames: the one that started the program.
    static bool IsGameThread();

    // Every place that has waited since the last `Forget`, the longest wait first.
    static std::vector<Place> Places();
    static void Forget();

    // What has been waited for since the last call, all told, and the place of the longest of those waits: for timing
    // a frame.
    struct Since {
        double totalMs = 0;
        double longestMs = 0;
        std::string_view longest;
    };
    static Since TakeSince();
};

} // namespace engine
