#pragma once

#include "engine/async/wait.h"

#include <cstdint>

namespace engine {

// Long work spread over frames, so that no frame is held up by much of it. Each step costs some units, and a frame
// takes at most its share of them: `co_await budget.Spend()` goes on at once while the share lasts, and otherwise in
// the next frame. The units are counted rather than timed, so that a run repeats exactly whatever the machine.
class FrameBudget {
public:
    // A share too large to run out: the work is done in one go.
    static constexpr int kUnbounded = 0;
    // A frame of this many seconds takes one share; a budget that keeps to the clock gives a longer one more.
    static constexpr double kFrameSeconds = 1.0 / 60;
    static constexpr int kMostSharesAFrame = 4;

    enum class Pace {
        // Each frame takes one share, however long it lasts.
        PerFrame,
        // Each frame takes a share for every `kFrameSeconds` that it lasted on the clock, up to `kMostSharesAFrame`:
        // for work that nobody watches, such as a garden built behind a cover, which then takes about as long on
        // the clock where frames are slow to draw as where they are quick. Frames of `kFrameSeconds` or less, as a
        // play-test's are, take one share as the other pace does.
        WithTheClock,
    };

    // A cancelled token ends the work at its next wait for a frame.
    explicit FrameBudget(int unitsPerFrame, CancellationToken token = {}, Pace pace = Pace::PerFrame)
        : m_share(unitsPerFrame), m_token(std::move(token)), m_pace(pace) {}

    // The shares of this frame, for work kept to the clock.
    static int SharesOfThisFrame();

    Wait Spend(int units = 1);
    // Goes on in the next frame and takes all of its share: for a step that costs about a frame by itself, or whose
    // effects (such as pictures first shown) do. A budget without a share goes on at once.
    Wait SpendFrame();
    // Goes on in the next frame, spending nothing: for work that waits there for another thread's.
    Wait NextFrame() const { return WaitFrame(m_token); }
    // How many frames the work has run in so far.
    int Frames() const { return m_frames; }

private:
    int Share() const;

    int m_share;
    CancellationToken m_token;
    Pace m_pace;
    int m_spent = 0;
    int64_t m_frame = -1;
    int m_frames = 0;
};

} // namespace engine
