/*
 * Sets coroutines and event listeners going and then destroys the objects that they belong to, to
 * pin down what is kept alive, what is dropped and where errors end up. Time moves only through
 * Tick, a sixtieth of a second at a time. Counters held in shared pointers tell two things: their
 * value shows how far a coroutine got, and their use count shows whether its frame, which holds a
 * copy, has been freed.
 */
#include "engine/prelude.h"
#include "engine/scene/world.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i)
        engine::World::Tick(1.0 / 60);
}

class Worker : public Component {
public:
    Task<std::string> ReadLater(Ref<Worker> other) {
        co_await WaitSeconds(0.5f);
        co_return name + other->name;
    }
    Routine Count(Shared<int> count) {
        for (;;)
            co_await CountOnce(count);
    }
    Routine CountOnce(Shared<int> count) {
        ++*count;
        co_await WaitFrame();
    }
    Routine Vanish(Shared<int> count) {
        // After this the routine touches only its parameter, which lives in the coroutine's frame
        // and not in the destroyed object.
        engine::DestroyNow(Object());
        ++*count;
        co_await WaitFrame();
        ++*count;
    }
    void Hear(int value) { heard.push_back(value); }

    // These 43 characters lie on the heap, so a read through a freed object would reach freed
    // storage too.
    std::string name = "a name too long for the small string buffer";
    std::vector<int> heard;
};

class Plain : public engine::Tracked {
public:
    Task<> SetLater(Shared<int> flag) {
        co_await WaitFrame();
        *flag = value;
    }
    int value = 1;
};

Ref<Worker> MakeWorker() {
    return SceneObject::Create()->AddComponent<Worker>();
}

Task<> FailLater() {
    co_await WaitFrame();
    throw std::runtime_error("spilt");
}

Task<bool> Catches(Task<> task) {
    try {
        co_await task;
    } catch (const std::runtime_error&) {
        co_return true;
    }
    // Reached only when the task ends without an error; an exception of another type passes on to
    // whoever awaits this one.
    co_return false;
}

Task<> Nap(engine::CancellationToken token) {
    co_await WaitSeconds(100, token);
}

TEST(Lifetime, ATaskOutlivesItsOwnerAndItsArguments) {
    const auto worker = MakeWorker();
    const auto other = MakeWorker();
    const auto task = worker->ReadLater(other);
    Destroy(worker->Object());
    Destroy(other->Object());
    // Half a second is 30 ticks, so after 29 the task still waits although both objects are
    // destroyed. The next tick resumes it, and it reads both names: 43 + 43 = 86.
    Tick(29);
    EXPECT_FALSE(worker);
    EXPECT_FALSE(task.IsDone());
    Tick();
    EXPECT_EQ(task.Result().size(), 86u);
    EXPECT_THROW(worker->name.clear(), engine::MissingObject) << "the pins go with the task";
}

TEST(Lifetime, ATaskOfAFreedPlainObjectIsDropped) {
    const auto flag = MakeShared<int>(0);
    // The object dies at the end of this statement, when its coroutine has already suspended. The
    // use count of 1 below shows that the coroutine's frame went as well, and did not just stay
    // asleep.
    std::make_unique<Plain>()->SetLater(flag);
    Tick(2);
    EXPECT_EQ(*flag, 0);
    EXPECT_EQ(flag.Pointer().use_count(), 1);
}

TEST(Lifetime, RoutinesStopWithTheirObject) {
    const auto worker = MakeWorker();
    const auto count = MakeShared<int>(0);
    const RoutineHandle counting = worker->StartRoutine(worker->Count(count));
    const Task<> ended = counting.Ended();
    Tick(2);
    worker->Object()->SetActive(false);
    worker->Object()->SetActive(true);
    Tick(2);
    // The routine counts once as it starts and once in each of the first two ticks. Switching the
    // object off ends it for good: switching it on again does not resume it, and the later ticks
    // add nothing.
    EXPECT_EQ(*count, 3);
    EXPECT_FALSE(counting.IsRunning());
    EXPECT_TRUE(ended.IsDone());

    worker->StartRoutine(worker->Vanish(count));
    Tick(2);
    // Only the first increment in Vanish runs, taking 3 to 4, as the routine is never resumed
    // after its object is gone.
    EXPECT_EQ(*count, 4);
    EXPECT_EQ(count.Pointer().use_count(), 1);
}

TEST(Lifetime, ErrorsReachTheWaiterOrTheLog) {
    std::vector<std::string> errors;
    Log::SetObserver([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            errors.emplace_back(message);
    });
    engine::CancellationSource cancellation;
    const auto caught = Catches(engine::WhenAll({FailLater(), Task<>()}));
    const auto cancelled = Catches(Nap(cancellation.Token()));
    // Nobody waits for this task or the next. A cancelled one ends silently, while a failed one is
    // logged with its name; the failure that Catches receives is not logged, so one error is
    // expected.
    Nap(cancellation.Token());
    FailLater();
    cancellation.Cancel();
    Tick();
    // The observer refers to the local list of errors, so it must be removed before the test
    // returns.
    Log::SetObserver({});
    EXPECT_TRUE(caught.Result());
    EXPECT_TRUE(cancelled.Result());
    EXPECT_THAT(errors, ElementsAre(testing::ContainsRegex("FailLater.*spilt")));
}

TEST(Lifetime, AListenerMayDieOrLeaveInMidRaise) {
    auto event = std::make_unique<Event<int>>();
    const auto first = MakeWorker();
    const auto victim = MakeWorker();
    const auto last = MakeWorker();
    event->Subscribe(first, &Worker::Hear);
    event->Subscribe(last, &Worker::Hear);
    event->Unsubscribe(last, &Worker::Hear);
    // Runs second of the four listeners left, and destroys both a later listener and the event
    // being raised. The raise must still reach the last one, and without touching the freed event.
    event->Subscribe(first, [&](int) {
        engine::DestroyNow(victim);
        event.reset();
    });
    event->Subscribe(victim, &Worker::Hear);
    event->Subscribe(last, &Worker::Hear);
    event->Raise(5);
    EXPECT_THAT(first->heard, ElementsAre(5));
    EXPECT_THAT(victim->heard, ElementsAre());
    EXPECT_THAT(last->heard, ElementsAre(5));
}

} // namespace
