#pragma once

#include <array>
#include <string_view>

namespace engine {

// Work that a worker does for the game's thread, done on the game's thread itself: a picture or a letter made again
// rather than waited for, a large picture's bands that no worker had begun, a template read or worked out before the
// read-ahead came to it. Each such piece is timed on the game's thread by its kind, so that a frame that took long can
// tell how much of it was work taken over (the play-test driver lists it with its frame times).
class OwnWork {
public:
    // Times its own life, when it is on the game's thread.
    class Timed {
    public:
        // `what` names the kind; it must outlive the run, as a literal does.
        explicit Timed(const char* what);
        ~Timed();
        Timed(const Timed&) = delete;
        Timed& operator=(const Timed&) = delete;

    private:
        const char* m_what;
        double m_began; // milliseconds; negative off the game's thread, or within another of these
        double m_processorBegan = 0;
    };

    struct Kind {
        std::string_view what;
        int count = 0;
        double ms = 0;          // by the clock on the wall
        double processorMs = 0; // of it, on the thread's processor
    };
    // Up to this many kinds are told apart in one frame; the others are added to the last.
    static constexpr std::size_t kKinds = 6;
    // What has been done since the last call, by kind, the longest first: for timing a frame.
    static std::array<Kind, kKinds> TakeSince();
};

} // namespace engine
