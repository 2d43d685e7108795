#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Hands `job` to one of the threads that work run aside is done on; false where none can be had. Those threads last
// for the rest of the run and run the jobs in the order that they were handed out, several at a time: a job may wait
// for one handed out before it, never for one handed out after it. The first job starts the first of them, which
// starts the others, so that the game's thread starts one thread in a run, and a frame that hands out work neither
// starts a thread nor maps its stack. At FinishWorkAside, or failing that at the program's exit, the jobs handed out
// are done before those threads end. A process forked from this one starts threads of its own.
bool PostAside(std::function<void()> job);

// Does the jobs handed out, those at work included, and ends the threads that they are done on; work handed out from
// then on is done when its result is asked for, on the thread that asks. A program calls it as its own work ends,
// before anything static is destroyed: the threads' handler at the program's exit runs only after the statics first
// made after the first job are gone, which a job still at work could be using.
void FinishWorkAside();

// Starts `work` on another thread. Where no thread can be had, it is done when its result is first asked for.
//
// Unlike a future of std::async, the one given here does not wait for the work as it is let go of: work that refers to
// what its caller holds must be waited for before that goes. What `work` holds is let go of with the last of the
// future and the work done, as the future of std::async lets go of it.
template <class Work>
std::future<std::invoke_result_t<Work&>> RunAside(Work work) {
    using Result = std::invoke_result_t<Work&>;
    // Shared, so that a job that could not be handed out leaves the work whole for the fallback.
    const auto shared = std::make_shared<Work>(std::move(work));
    auto task = std::make_shared<std::packaged_task<Result()>>([shared] { return (*shared)(); });
    std::future<Result> result = task->get_future();
    if (PostAside([task] { (*task)(); }))
        return result;
    return std::async(std::launch::deferred, [shared] { return (*shared)(); });
}

} // namespace engine
