#pragma once

#include "app/app.h"
#include "app/screen_size.h"
#include "engine/render/atlas.h"
#include "playtest/vocabulary.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <memory>
#include <optional>
#include <set>
#include <span>

namespace engine {
class DrawList;
class Texture;
class Window;
} // namespace engine

namespace playtest {

struct Settings {
    std::filesystem::path dataFolder;
    std::filesystem::path cloudFolder;
    // A fernhollow-cloud server to play on, serving the cloud folder; empty for the cloud in the game's own process.
    std::string cloudServer;
    std::filesystem::path screenshotFolder;
    app::ScreenSize screen; // the size that the run begins with, and that `resize back` returns to
    uint64_t seed = 1;
    bool timesFrames = false;         // keeps the longest frames of the game's own time, drawn on a window
    bool drawsOnWindow = false;       // opens a window from the start, as a screen is there, even untimed
    bool listsUnreadPictures = false; // names each picture that the frame showing it read, having never read it ahead
    // Frames go on without other threads' late results, as on a screen, and so each takes at least its own time.
    bool takesLateResultsLater = false;
    // Under callgrind started with --collect-atstart=no, the one frame whose instructions are counted: the script's
    // line (an index into it) and that line's frame, counted from 1; or, with frame 0, each of the line's frames in a
    // file of its own; every line's with kEveryLine.
    static constexpr size_t kEveryLine = SIZE_MAX - 1;
    size_t collectedLine = SIZE_MAX;
    int collectedFrame = 0;
};

// A place's name as shared memory can hold it.
using PlaceName = std::array<char, 64>;

// Work of one kind that the game's thread did itself in a frame where a worker does it for it (`engine::OwnWork`).
struct OwnWorkDone {
    PlaceName what{};
    int count = 0;
    double milliseconds = 0;
    double processorMilliseconds = 0;
};

// The pictures first shown in a frame being read for the graphics card: how long it took, how many there were, and
// how many of them the frame read itself because they were never read ahead, or were not read yet.
struct PictureTimes {
    double wallMilliseconds = 0;
    double processorMilliseconds = 0;
    int count = 0;
    int neverReadAhead = 0;
    int notReadYet = 0;

    PictureTimes& operator+=(const PictureTimes& other);
};

// A frame that took long, and the line of the script that ran it.
struct TimedFrame {
    double milliseconds = 0;
    size_t line = 0;
    int frameOfLine = 0; // counted from 1
    // Of the same frame, by other clocks: the wall's, the processor's in the kernel, and the waits of the game's
    // thread on others (`engine::Waits`), with the place of the longest; and the time that the game's thread stood
    // ready while the processor ran other programs, which the pictures' reading by the wall's clock leaves out.
    double wallMilliseconds = 0;
    double kernelMilliseconds = 0;
    double waitedMilliseconds = 0;
    double readyMilliseconds = 0;
    PlaceName waitedFor{};
    // The game's thread's own share of workers' work, the longest kind first; and, by the kernel's count for that
    // thread across the whole frame: its time on the processor, the time that it stood ready to run while its
    // processor ran other threads (the scheduler's run-queue delay) and so the rest of the wall's time, which it
    // spent asleep, blocked in the kernel or waiting for a lock or another thread; the pages that it touched first
    // (minor faults) and those it had to wait for the disk for (major faults), the bytes that it had read from the
    // disk, and the times that it gave up its processor or had it taken away (voluntary and involuntary context
    // switches).
    std::array<OwnWorkDone, 4> ownWork{};
    double processorMilliseconds = 0;
    double queuedMilliseconds = 0;
    long minorFaults = 0;
    long majorFaults = 0;
    long diskReadBytes = 0;
    long voluntarySwitches = 0;
    long involuntarySwitches = 0;

    double AsleepMilliseconds() const {
        return std::max(wallMilliseconds - processorMilliseconds - queuedMilliseconds, 0.0);
    }
    PictureTimes pictures;
};

// The longest wait of the game's thread on another, with its place in the game and in the script.
struct TimedWait {
    double milliseconds = 0;
    PlaceName what{};
    size_t line = 0;
    int frameOfLine = 0;
};

// How far the script has come. The game's single instances can only be reset by a new process, so a restart is one,
// and this lives in memory that the processes share.
struct Progress {
    enum class Ending { Crashed, Passed, Failed, Restarting };

    size_t line = 0;
    int starts = 0;
    int device = 0;      // each after the first has a folder of its own inside the data folder
    char note[128] = {}; // a text that the player read off the screen, to tell another player
    int64_t clockTicks = 0;
    app::ScreenSize size;
    Ending ending = Ending::Crashed;
    std::array<TimedFrame, 5> longestFrames{}; // the longest first
    std::array<TimedWait, 5> longestWaits{};   // the longest first, one for each place
    // Where late results are not waited for: how often each place left one for a later frame.
    std::array<std::pair<PlaceName, int>, 12> lateResults{};
    PictureTimes pictures; // of every frame
    bool headless = false; // no frame is drawn, as on a device without a screen, from then on
};

// Plays the real game from a script, with no window and as fast as the frames can be run.
class Driver {
public:
    static constexpr double kFrameSeconds = 1.0 / 60;

    // Starts the game and plays from `progress.line` to the end, a failure or a restart.
    static void Play(const Settings& settings, const std::vector<Line>& script, Progress& progress);

    // Each of these fails the script if the game logs an error that was not expected.
    void RunFrames(int count);
    // Runs a frame of the game and draws nothing, so that what the next drawing takes of its changes can be timed.
    void RunUndrawnFrame();
    void RunFor(double seconds);
    // False when `seconds` pass first.
    [[nodiscard]] bool RunUntil(const std::function<bool()>& condition, double seconds);

    // Reads ahead the pictures of the board objects or templates of these names that an arrangement is about to make,
    // and waits for them, as the game reads what it knows that it will show before it shows it, so that the frame that
    // first shows them need not read them itself. No frame is run.
    static void ReadAhead(std::span<const std::string> names);

    // Reads a target, such as `Shop/Close` or `at 10,20`, and gives its point on the screen.
    Vector2 ReadTarget(Words& words);
    void Tap(Vector2 point, double holdSeconds = 0);
    void Drag(Vector2 from, Vector2 to, double seconds = 0.3);
    // Moves the pointer, which may be down, in a straight line.
    void Glide(Vector2 from, Vector2 to, double seconds);

    // Moves the device's clock alone, as a player can; no frame is run.
    void MoveClock(double seconds);
    // Lets that time pass within one frame, for the device and the server. Game time does not leap.
    void Skip(double seconds);
    void Pause(double seconds);
    // Ends this process, saving first unless `killed`. The next line runs in a new one.
    [[noreturn]] void Restart(bool killed, double secondsAway);

    // The same, but onto an empty device that shares the cloud.
    [[noreturn]] void ChangeDevice();
    // The same, onto device `number` as it was left (0 is the first).
    [[noreturn]] void SwitchDevice(int number);
    // A text remembered across processes.
    void Note(const std::string& text);
    std::string Noted() const;
    // The folder of the cloud that the devices share.
    std::filesystem::path CloudFolder() const;
    void Resize(app::ScreenSize size);
    app::ScreenSize StartingSize() const { return m_settings.screen; }
    uint64_t Seed() const { return m_settings.seed; }
    // Which process of the run this is, counted from 1, and which device it plays on.
    int Life() const { return m_progress.starts; }
    int Device() const { return m_progress.device; }
    // Gives the file written.
    std::filesystem::path Screenshot(const std::filesystem::path& png);
    // A window that nobody sees, with the game's renderer, opened the first time it is wanted.
    engine::Window& Window();
    // From now on, in this life and the next, the game runs as on a device without a screen: no frame is drawn, and
    // all that moves counts as seen.
    void GoHeadless();
    // The draw commands of the frame drawn last; none while headless.
    int LastDrawCommands() const;
    // The processor time of the game's thread, in all, that the work between frames took within the time left before
    // the next frame was due, where a screen's loop would have slept.
    double IdleWithinRoomMilliseconds() const { return m_idleWithinRoom; }

    // From now on an error that contains `text` is no failure, and one must come before the game ends.
    void ExpectError(std::string text);

private:
    struct ExpectedError {
        std::string text;
        bool seen = false;
    };

    Driver(const Settings& settings, const std::vector<Line>& script, Progress& progress);
    ~Driver();

    void RunFrame(double seconds);
    void KeepToRealTime();
    void RunDrawnFrame(double seconds);
    void RunHeadlessFrame(double seconds);
    // With `--frame-times`, the window is open from the start.
    void OpenWindowForTiming();
    void CountFrameOfLine();
    PictureTimes CountPictures(std::span<const engine::Texture* const> baked) const;
    // Notes the pictures that a frame sends, as a screen keeps them: forgotten once the atlas starts afresh by itself.
    void NoteShown(std::span<const engine::Atlas::Upload> uploads);
    // The wall's and the kernel's clocks, in milliseconds, and the kernel's counts for the game's thread, for timing
    // a frame besides its own time.
    struct Clocks {
        double wall = 0;
        double kernel = 0;
        double processor = 0;
        double ready = 0;
        long minorFaults = 0;
        long majorFaults = 0;
        long diskReadBytes = 0;
        long voluntarySwitches = 0;
        long involuntarySwitches = 0;
        // At the start of a frame: what the game's thread did before it is no part of it.
        static Clocks Began();
        static Clocks Now();
    };
    // The frame's own time, and its time by the other clocks since `began`.
    void KeepIfLongest(double milliseconds, const Clocks& began, double readyMilliseconds = 0,
                       PictureTimes pictures = {});
    // A frame's own time, kept until the work after it is done.
    struct TimedFrameWork {
        double took = 0;
        Clocks began;
        double ready = 0;
        PictureTimes pictures;
    };
    // The work between frames: its own time past the next frame's due, and the time it stood ready meanwhile.
    struct IdleTime {
        double late = 0;
        double ready = 0;
    };
    IdleTime RunIdleWork(std::chrono::steady_clock::time_point due);
    void KeepLongestWaits();
    void RunLine(const std::string& text);
    void OnErrorLogged(std::string_view message);
    void FailOnLoggedError() const;
    void Finish(bool killed);

    const Settings& m_settings;
    const std::vector<Line>& m_script;
    Progress& m_progress;
    std::vector<ExpectedError> m_expectedErrors;
    std::string m_unexpectedError;
    std::optional<app::App> m_game;
    std::unique_ptr<engine::Window> m_window; // only once a screenshot or a real drawing is wanted
    std::chrono::steady_clock::time_point m_nextFrame;
    double m_idleWithinRoom = 0;
    std::unique_ptr<engine::DrawList> m_drawList;
    std::optional<TimedFrameWork> m_timedFrame;
    size_t m_timedLine = SIZE_MAX;
    int m_framesOfLine = 0;
    // The pictures sent to the screen so far, which a screen keeps, where the window here is opened again at a new
    // size and starts the atlas afresh: one that shows again after that is no first showing. Kept until the atlas
    // starts afresh otherwise, as a screen's does once its pages fill, from the generation that the last window began.
    std::set<std::weak_ptr<const engine::Texture>, std::owner_less<>> m_shownOnScreen;
    std::uint32_t m_screenGeneration = 0;
};

} // namespace playtest
