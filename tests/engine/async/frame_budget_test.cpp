/*
 * Runs coroutines that spend from a frame budget, ticks the world by hand and records the frame
 * number at each step, so that the recorded list shows how many steps each frame let through. A
 * coroutine runs at once up to its first wait, so the first frame's shares are spent before any
 * tick, and each tick then moves the frame number on by one. The expected lists are counted from
 * the frame in which the work was started. The last test leaves budgets aside and holds back the
 * starts of new components for as long as a guard object lives.
 */
#include "engine/async/frame_budget.h"
#include "engine/prelude.h"
#include "engine/scene/update_loop.h"
#include "engine/scene/world.h"
#include "support/world_aside.h"

#include <gmock/gmock.h>

#include <algorithm>

using testing::ElementsAre;

namespace {

void Tick(int frames = 1) {
    for (int i = 0; i < frames; ++i)
        engine::World::Tick(1.0 / 60);
}

// Notes the frame in which each step ran.
Task<> Steps(Shared<engine::FrameBudget> budget, int count, Shared<std::vector<int64_t>> frames) {
    for (int i = 0; i < count; ++i) {
        co_await budget->Spend();
        frames->push_back(engine::Time::Frame());
    }
}

class Starter : public Component {
public:
    void OnStarted() override { ++started; }
    void Update() override { ++updates; }
    int started = 0;
    int updates = 0;
};

Ref<Starter> MakeStarter() {
    return SceneObject::Create()->AddComponent<Starter>();
}

TEST(FrameBudget, AFrameTakesItsShareAndTheRestWaitsForTheNext) {
    const auto frames = MakeShared<std::vector<int64_t>>();
    // Three steps a frame split the seven into 3, 3 and 1. The first three run inside the call to
    // Steps, and the second tick ends the work, so the third tick adds nothing to what Frames
    // counts.
    const auto budget = MakeShared<engine::FrameBudget>(3);
    const int64_t first = engine::Time::Frame();
    const Task<> work = Steps(budget, 7, frames);
    Tick(3);
    ASSERT_TRUE(work.IsDone());
    EXPECT_THAT(*frames, ElementsAre(first, first, first, first + 1, first + 1, first + 1, first + 2));
    EXPECT_EQ(budget->Frames(), 3);

    frames->clear();
    // With no bound, all 500 steps run inside the call, and the task is done with no tick at all.
    const Task<> atOnce = Steps(MakeShared<engine::FrameBudget>(engine::FrameBudget::kUnbounded), 500, frames);
    EXPECT_TRUE(atOnce.IsDone());
    EXPECT_EQ(frames->back(), frames->front());
}

// The parameters are held by value in the coroutine's own frame, so a budget made in the caller's
// argument list lives on while the work is suspended.
Task<> SpendFrameBetween(Shared<engine::FrameBudget> budget, Shared<std::vector<int64_t>> frames) {
    co_await budget->Spend();
    frames->push_back(engine::Time::Frame());
    co_await budget->SpendFrame();
    frames->push_back(engine::Time::Frame());
    co_await budget->Spend();
    frames->push_back(engine::Time::Frame());
}

TEST(FrameBudget, AStepThatTakesAFrameHasItToItself) {
    const auto frames = MakeShared<std::vector<int64_t>>();
    const int64_t first = engine::Time::Frame();
    const Task<> work = SpendFrameBetween(MakeShared<engine::FrameBudget>(3), frames);
    Tick(3);
    ASSERT_TRUE(work.IsDone());
    // The first step uses one share of three. The step that takes a frame moves on to the next one
    // although two shares are left, and leaves nothing there for the step after it.
    EXPECT_THAT(*frames, ElementsAre(first, first + 1, first + 2)) << "what follows it waits for the frame after";

    frames->clear();
    const Task<> atOnce = SpendFrameBetween(MakeShared<engine::FrameBudget>(engine::FrameBudget::kUnbounded), frames);
    ASSERT_TRUE(atOnce.IsDone());
    // Without a bound, even the step that takes a frame does not wait for one.
    EXPECT_EQ(frames->back(), frames->front());
}

TEST(FrameBudget, KeptToTheClockALongFrameTakesTheSharesOfTheFramesItSpans) {
    const auto frames = MakeShared<std::vector<int64_t>>();
    const auto budget =
        MakeShared<engine::FrameBudget>(2, engine::CancellationToken{}, engine::FrameBudget::Pace::WithTheClock);
    const auto perFrame = MakeShared<std::vector<int64_t>>();
    Tick(); // a frame of sixty a second, in which the work begins
    const int64_t first = engine::Time::Frame();
    // The terms are the steps expected in each frame: 2 where the work begins, 3 shares of 2, the
    // most shares of 2, and one share of 2. The 8 holds for kMostSharesAFrame of 4, so a change of
    // that limit must change this sum too.
    const Task<> work = Steps(budget, 2 + 6 + 8 + 2, frames);
    const Task<> plain = Steps(MakeShared<engine::FrameBudget>(2), 6, perFrame);
    engine::World::Tick(3.0 / 60); // three frames' time: three shares
    engine::World::Tick(1.0);      // far more than the most shares a frame takes
    Tick();                        // its own time again: one share
    ASSERT_TRUE(work.IsDone());
    EXPECT_EQ(std::ranges::count(*frames, first), 2);
    EXPECT_EQ(std::ranges::count(*frames, first + 1), 6);
    EXPECT_EQ(std::ranges::count(*frames, first + 2), 2 * engine::FrameBudget::kMostSharesAFrame);
    EXPECT_EQ(std::ranges::count(*frames, first + 3), 2);
    EXPECT_THAT(*perFrame, ElementsAre(first, first, first + 1, first + 1, first + 2, first + 2))
        << "a budget per frame takes one share however long the frame";

    frames->clear();
    const Task<> spent = SpendFrameBetween(
        MakeShared<engine::FrameBudget>(2, engine::CancellationToken{}, engine::FrameBudget::Pace::WithTheClock),
        frames);
    engine::World::Tick(3.0 / 60);
    engine::World::Tick(3.0 / 60);
    ASSERT_TRUE(spent.IsDone());
    // The three ticks above left the frame at first + 3, where this work begins. Each tick here is
    // worth three shares of two steps, yet only one step is recorded in each.
    EXPECT_THAT(*frames, ElementsAre(first + 3, first + 4, first + 5))
        << "a step that takes a frame takes all its shares";
}

TEST(FrameBudget, ACancelledTokenEndsTheWorkAtItsNextFrame) {
    engine::CancellationSource cancellation;
    const auto frames = MakeShared<std::vector<int64_t>>();
    const Task<> work = Steps(MakeShared<engine::FrameBudget>(2, cancellation.Token()), 10, frames);
    // Two steps have run by now and the third waits for its share. Cancelling makes that wait
    // throw when the next frame comes, so the list stays at two entries and the task counts as
    // done, with the exception as its result.
    cancellation.Cancel();
    Tick(2);
    ASSERT_TRUE(work.IsDone());
    EXPECT_THROW(work.Result(), engine::OperationCanceled);
    EXPECT_EQ(frames->size(), 2u);
}

TEST(HeldStarts, WhatComesMeanwhileStartsOnlyWhenLetGo) {
    // Only what this test makes is held, where a game left up by an earlier test in this process would make its own.
    const WorldAside aside;
    const auto before = MakeStarter();
    std::vector<Ref<Starter>> held;
    {
        engine::UpdateLoop::HeldStarts starts;
        for (int i = 0; i < 5; ++i)
            held.push_back(MakeStarter());
        Tick(2);
        EXPECT_EQ(before->started, 1) << "what came before is not held";
        EXPECT_EQ(held[0]->started + held[0]->updates, 0);
        EXPECT_EQ(starts.Held(), 5);

        // Held components go in the order they were made: this lets the first two go, and the
        // third stays held.
        EXPECT_TRUE(starts.Release(2));
        Tick();
        EXPECT_EQ(held[1]->started, 1);
        EXPECT_EQ(held[2]->started, 0);
        // One that is destroyed while still held must not upset the release of those after it when
        // the guard ends.
        Destroy(held[2]->Object());
    }
    // The end of the guard's scope has let the rest go, and they start and get their updates in
    // this tick.
    Tick();
    EXPECT_EQ(held[3]->started, 1);
    EXPECT_EQ(held[4]->started, 1);
    EXPECT_GT(held[4]->updates, 0);

    // The first guard has ended, so this one can be made. It is still alive below, which is why a
    // second one throws.
    engine::UpdateLoop::HeldStarts again;
    EXPECT_THROW(engine::UpdateLoop::HeldStarts(), std::logic_error) << "there is one at a time";
}

} // namespace
