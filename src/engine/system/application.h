#pragma once

#include <filesystem>
#include <string>

namespace engine {

// What game code may ask of the running program. The main loop itself is `Runner`'s.
class Application {
public:
    static std::string Version();

    // Where saves and caches go. It is a fresh temporary folder until one is set, so that a
    // test can never touch a player's saves.
    static const std::filesystem::path& DataFolder();
    static void SetDataFolder(std::filesystem::path folder);

    // Ends the program once this frame is over, by the same path as closing the window.
    static void Quit();
    static bool IsQuitRequested();

    // The loop never runs faster than kMaxFrameRate, whatever is asked for: some effects count frames.
    static constexpr int kMaxFrameRate = 60;
    static int TargetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    // The user's language as a tag such as "pt-BR", or "en" when the environment names none.
    static std::string SystemLanguage();

    // Has the allocator hand large blocks back to the system once they are freed, where it would keep the largest
    // for reuse by the thread that made them. Called once at start-up, before the game is built.
    static void HandBackLargeBlocks();
    // Has the threads share a few heaps, where the allocator gives each new thread a heap of its own up to eight for
    // each processor: some forty threads of the game and of the graphics driver each kept the blocks that it had freed,
    // and the pages that its live blocks lay scattered on, megabytes in all in the crowded garden. Called first thing
    // in main, before any thread is started; the game's own thread keeps the heap that it has.
    static void ShareThreadHeaps();
    // Has the allocator make room in the calling thread's heap for some megabytes at once, for a thread that will make
    // megabytes of small blocks, such as one that reads templates, glyphs or pictures: a thread's own heap otherwise
    // grows a page at a time, each step a change of the process's address space, under the lock that every thread's
    // page faults and mappings take too; a paused thread that holds it stops them all. The room is made once for the
    // heap, which the threads that come after this one may reuse; its pages go back to the system as before.
    static void MakeRoomInThreadHeap();
    // Has the allocator merge the small blocks freed lately with their free neighbours now, in the calling frame. It
    // keeps them aside unmerged and merges them all at the next large request, in whatever frame makes that: after a
    // garden's share of objects was freed, the frame after paid up to a million instructions for it.
    static void MergeFreedSmallBlocks();
    // Moves the game's heap onto the system's large pages from a thread of its own, once its pages are made: a
    // crowded garden's frame reads thousands of objects, each on a small page of its own, and on small pages most of
    // them miss the processor's table of pages, which costs the most where the machine is itself a virtual one. The
    // heap itself stays on small pages, so that a frame that grows it makes a few small pages, never a large one,
    // which the system would clear whole in that frame, and for which it might first move memory about. Each stretch
    // of a large page that the heap has mostly filled is copied onto one once the heap's end has stood still for a
    // moment, as once a scene is loaded or a garden filled: one at a time, with a pause between, since a copy holds up
    // the page faults in the heap of every thread while it runs. The copies are not the game's thread's to make: there
    // each would wait for the lock on the address space, which a busy machine's other threads may hold for many
    // milliseconds. Where the system cannot copy them, it is asked to as its own time allows. The heaps grow by a large
    // page at a time. Called as the game starts, in each process that runs it; where the program runs under a tool
    // that replaces the allocator, it does nothing.
    static void GatherHeapOnLargePages();
};

} // namespace engine
