/*
 * Plays a script against the game and turns the outcome into the exit code. Run reads the options
 * and the script, then PlayThrough forks a child process for each life of the game and starts
 * another whenever a life ends by asking for a restart. The parent never plays itself; it learns
 * how far the script came, how it ended and what the frames cost from one Progress in memory
 * shared with the children. That memory must therefore exist, with its screen size and clock
 * filled in, before the first fork.
 */
#include "engine/assets/content.h"
#include "engine/async/aside.h"
#include "engine/async/waits.h"
#include "engine/system/application.h"
#include "playtest/driver.h"

#include <CLI/CLI.hpp>
#include <csignal>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace playtest;

namespace {

// Works for each kind of word whose All() yields pairs of a name and an entry with a usage and a
// summary. Usages are padded to 46 columns; a longer one is printed whole and pushes its summary
// to the right.
template <class Kind>
void PrintVocabulary(std::string_view heading) {
    fmt::print("{}\n", heading);
    for (const auto& [word, entry] : Kind::All())
        fmt::print("  {:<46} {}\n", entry->usage, entry->summary);
}

Progress& MakeSharedProgress() {
    // A shared mapping survives fork as the same memory, so the parent and the next child see what
    // a child wrote. Ordinary memory would be copied at the first write and the child's progress
    // lost with it. A pointer to something that a child allocated would mean nothing in the
    // parent, so what Progress reports has to lie inside it.
    void* memory = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED)
        Fail("out of memory");
    return *new (memory) Progress;
}

// Runs one life of the game in a child process. False unless that process ended well.
bool PlayInChild(const Settings& settings, const std::vector<Line>& script, Progress& progress) {
    // Set before the fork, so that a child which stops without recording an ending leaves this one
    // behind.
    progress.ending = Progress::Ending::Crashed;
    // Text still in the buffers would be copied into the child and printed by both processes.
    std::fflush(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        // The kernel kills the child when its parent dies, so breaking off the driver leaves no
        // game running behind it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // An exception that leaves this call unwinds in the child up to main, whose failing exit
        // status makes the parent report a crash.
        Driver::Play(settings, script, progress);
        // Before anything static goes, which the work still at it may use.
        engine::FinishWorkAside();
        // Ends the child here; returning would let it go on through the parent's code.
        std::exit(EXIT_SUCCESS);
    }
    int status = 0;
    // The status is zero only for a normal exit with code 0, so a signal and a failing exit both
    // count as a bad end. A fork that failed gives -1 and is false without a wait.
    return child > 0 && waitpid(child, &status, 0) == child && status == 0;
}

// Each turn of the loop is one life of the game, and the same Progress is handed on to the next. A
// child that exits well may still have recorded a failure, so only the ending Passed gives true.
bool PlayThrough(const Settings& settings, const std::vector<Line>& script, Progress& progress) {
    do {
        if (!PlayInChild(settings, script, progress)) {
            const Line line = progress.line < script.size() ? script[progress.line] : Line{"end"};
            fmt::print(stderr, "{}: {}\nFAILED: the game crashed\n", line.place, line.text);
            return false;
        }
    } while (progress.ending == Progress::Ending::Restarting);
    return progress.ending == Progress::Ending::Passed;
}

void PrintLongestFrames(const std::vector<Line>& script, const Progress& progress) {
    for (const TimedFrame& frame : progress.longestFrames) {
        // Unused places hold 0 milliseconds and come after the used ones, so the first of them
        // ends the list.
        if (frame.milliseconds == 0)
            break;
        const Line line = frame.line < script.size() ? script[frame.line] : Line{"end", ""};
        fmt::print("longest frame {:.2f} ms at {}, frame {} of: {}\n", frame.milliseconds, line.place,
                   frame.frameOfLine, line.text);
        fmt::print("  on the wall {:.2f} ms, in the kernel {:.2f} ms, waiting {:.2f} ms, standing ready {:.2f} ms{}\n",
                   frame.wallMilliseconds, frame.kernelMilliseconds, frame.waitedMilliseconds, frame.readyMilliseconds,
                   frame.waitedFor[0] ? fmt::format(", the longest for {}", frame.waitedFor.data()) : "");
        // Wall time and processor time are listed apart because a read that waits for the disk
        // takes long on the wall but costs the processor little.
        fmt::print("  the pictures read for the graphics card {:.2f} ms on the wall, {:.2f} ms on the processor: {}, "
                   "{} never read ahead and {} not read yet\n",
                   frame.pictures.wallMilliseconds, frame.pictures.processorMilliseconds, frame.pictures.count,
                   frame.pictures.neverReadAhead, frame.pictures.notReadYet);
        fmt::print("  the game's thread on the processor {:.2f} ms, waiting to run {:.2f} ms, asleep {:.2f} ms\n",
                   frame.processorMilliseconds, frame.queuedMilliseconds, frame.AsleepMilliseconds());
        fmt::print("  first touches of pages {}, pages waited for from the disk {}, bytes read from the disk {}, "
                   "switches away {} given and {} taken\n",
                   frame.minorFaults, frame.majorFaults, frame.diskReadBytes, frame.voluntarySwitches,
                   frame.involuntarySwitches);
        // An empty entry is skipped and does not end the loop, since later kinds of work may still
        // have a count.
        for (const OwnWorkDone& work : frame.ownWork) {
            if (work.count > 0)
                fmt::print("  done itself {:.2f} ms, {:.2f} of it on the processor, {} of {}\n", work.milliseconds,
                           work.processorMilliseconds, work.count, work.what.data());
        }
    }
    const PictureTimes& pictures = progress.pictures;
    fmt::print("pictures first shown {}, read in {:.1f} ms on the wall: {} never read ahead and {} not read yet\n",
               pictures.count, pictures.wallMilliseconds, pictures.neverReadAhead, pictures.notReadYet);
    for (const auto& [what, count] : progress.lateResults) {
        if (count > 0)
            fmt::print("left for a later frame {} times: {}\n", count, what.data());
    }
    for (const TimedWait& wait : progress.longestWaits) {
        if (wait.milliseconds == 0)
            break;
        const Line line = wait.line < script.size() ? script[wait.line] : Line{"end", ""};
        fmt::print("longest wait {:.2f} ms for {} at {}, frame {} of: {}\n", wait.milliseconds, wait.what.data(),
                   line.place, wait.frameOfLine, line.text);
    }
}

std::filesystem::path MakeTemporaryFolder() {
    // mkdtemp writes the chosen name over the six X's in this buffer, so the string must be
    // writable and is itself the result.
    std::string pattern = std::filesystem::temp_directory_path() / "playtest-XXXXXX";
    if (!mkdtemp(pattern.data()))
        Fail("cannot make a temporary folder");
    return pattern;
}

int Run(int argc, char** argv) {
    // The default is worked out from the content root as it is before --content is applied, so
    // that option does not move the screenshots.
    Settings settings{.screenshotFolder = engine::content::Root().parent_path() / "screenshots"};
    std::filesystem::path file;
    std::string size = "1920x1080";
    std::string date = "2026-03-04T12:00:00Z";
    std::filesystem::path content;
    bool verbose = false;
    bool listsVocabulary = false;

    CLI::App parser("Plays Fernhollow from a script. docs/playtest.md explains the language.", "playtest");
    parser.add_option("file", file, "The script; - reads it from the standard input");
    parser.add_option("--data", settings.dataFolder, "Data folder to play on and keep (default: a fresh one)");
    parser.add_option("--cloud", settings.cloudFolder, "Cloud folder, to share between data folders");
    parser.add_option("--cloud-server", settings.cloudServer,
                      "URL of a fernhollow-cloud server that serves the cloud folder, to play through it");
    parser.add_flag("--late-results-later", settings.takesLateResultsLater,
                    "Frames go on without the late results of other threads, as on a screen, and take them in a "
                    "later frame; each frame then takes at least its own time, and a run may differ from one machine "
                    "to the next");
    parser.add_option("--seed", settings.seed, "Seed of every random source")->capture_default_str();
    parser.add_option("--size", size, "Size of the screen")->capture_default_str();
    parser.add_option("--date", date, "What the clock says at the start")->capture_default_str();
    parser.add_option("--out", settings.screenshotFolder, "Folder for screenshots")->capture_default_str();
    parser.add_option("--content", content, "Content folder to play with (default: the one beside the driver)");
    parser.add_flag("--verbose", verbose, "Show the whole log");
    parser.add_flag("--frame-times", settings.timesFrames,
                    "Time each frame of the game, with its draw list, and list the longest with their lines");
    parser.add_flag("--window", settings.drawsOnWindow,
                    "Draw on a window that nobody sees from the start, as on a screen, as --frame-times does; a run "
                    "opens one otherwise for its first screenshot or `arrange window`, which starts the atlas afresh");
    parser.add_flag("--unread-pictures", settings.listsUnreadPictures,
                    "Name each picture that the frame showing it reads, never having read it ahead, with its line");
    std::string collected;
    parser.add_option("--collect-frame", collected,
                      "Under callgrind --collect-atstart=no, count only one frame, as in tests/play/x.play:4#2: the "
                      "second frame of that line, the first line of the script at that place; or, without #, each "
                      "frame of the line in a file of its own; * for every line");
    parser.add_flag("--vocabulary", listsVocabulary, "List what scripts can say");
    CLI11_PARSE(parser, argc, argv);

    // Comes before the check for a script, so the vocabulary can be listed without one.
    if (listsVocabulary) {
        PrintVocabulary<Command>("Commands");
        PrintVocabulary<Arrangement>("Arrangements (after \"arrange\")");
        PrintVocabulary<Target>("Targets (or the name of a control)");
        PrintVocabulary<State>("State");
        PrintVocabulary<Query>("Queries");
        return EXIT_SUCCESS;
    }
    if (!content.empty())
        engine::content::SetRoot(std::filesystem::absolute(content));
    const auto start = engine::DateTimeOffset::TryParse(date);
    if (file.empty() || !start)
        Fail("a script, and a date that can be read, are needed; see --help");
    if (verbose)
        Log::SetTerminalLevel(Log::Level::Debug);
    // Output to a pipe or file would otherwise be held back in large blocks. By lines, it appears
    // as the game goes, and a child that is killed loses at most its unfinished line.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);

    const std::vector<Line> script = ReadScript(file);
    if (!collected.empty()) {
        // The last # divides place and frame: tests/play/x.play:4#2 gives the place
        // tests/play/x.play:4 and frame 2. Without one, rfind gives npos, substr keeps the whole
        // text, and the frame becomes 0, which stands for each frame of the line.
        const size_t hash = collected.rfind('#');
        const std::string place = collected.substr(0, hash);
        const auto line = std::ranges::find(script, place, &Line::place);
        if (place != "*" && line == script.end())
            Fail("no line of the script is at {}", place);
        settings.collectedLine = place == "*" ? Settings::kEveryLine : static_cast<size_t>(line - script.begin());
        settings.collectedFrame = hash == std::string::npos ? 0 : std::stoi(collected.substr(hash + 1));
    }
    // Set in the parent before the fork, so that every life of the game inherits it.
    engine::Waits::SetLateResultsWaited(!settings.takesLateResultsLater);
    Progress& progress = MakeSharedProgress();
    settings.screen = app::ScreenSize::Parse(size);
    progress.size = settings.screen;
    progress.clockTicks = start->UtcDateTime().Ticks();

    // Noted before the folder is filled in, since afterwards a temporary folder looks like one the
    // user gave. The temporary one is made once, outside the children, so a restarted game finds
    // its saved data again; only that one is removed at the end.
    const bool keepsData = !settings.dataFolder.empty();
    if (!keepsData)
        settings.dataFolder = MakeTemporaryFolder();
    const bool passed = PlayThrough(settings, script, progress);
    if (!keepsData)
        std::filesystem::remove_all(settings.dataFolder);
    if (settings.timesFrames)
        PrintLongestFrames(script, progress);
    if (passed)
        fmt::print("passed\n");
    return passed ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    engine::Application::ShareThreadHeaps();
    // An exception from the set-up, such as the one std::stoi throws for a frame that is no
    // number, ends as one line on the error stream and a failing exit code.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        fmt::print(stderr, "playtest: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
