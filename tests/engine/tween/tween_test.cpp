/*
 * Runs tweens, sequences, components that sleep beside them and the callables that drive them, and
 * checks the values and callbacks that come out. Time passes only through World::Tick, in steps of
 * 0.05 s, so an expected position follows from counting ticks, and what a Kill or SetTarget does
 * is often checked before the next tick. Where order matters, callbacks append letters or names to
 * a string or list that is then compared whole. Those callbacks refer to locals of their test, so
 * the tweens are run out, killed or ended with their object before the test returns.
 */
#include "engine/prelude.h"
#include "engine/scene/world.h"
#include "engine/tween/driver.h"
#include "engine/tween/tweens.h"

#include <gmock/gmock.h>

#include <array>
#include <functional>
#include <string>

using engine::Ease;
using engine::LoopMode;
using engine::Placement;
using engine::Tweens;

namespace {

// Rounds to whole ticks of 0.05 s, so that float error in the product neither drops nor adds one:
// 1.5 s makes 30 ticks and 0.25 s makes 5. Less than 0.025 s makes none.
void RunFor(float seconds) {
    for (int i = 0; i < std::lround(seconds * 20); ++i)
        engine::World::Tick(0.05);
}

TEST(Tween, EveryEaseRunsFromZeroToOneWithoutAJump) {
    for (const Ease ease : engine::EnumValues<Ease>()) {
        SCOPED_TRACE(EnumName(ease));
        EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5);
        // A punch swings out and returns, so it ends at 0 where the other eases end at 1.
        EXPECT_NEAR(Evaluate(ease, 1), ease == Ease::Punch ? 0 : 1, 1e-5);
        // Samples 0.001 apart may differ by at most 0.06, which leaves room for steep eases but
        // not for a step in the curve.
        for (float t = 0; t < 1; t += 0.001f)
            ASSERT_NEAR(Evaluate(ease, t), Evaluate(ease, t + 0.001f), 0.06);
    }
}

TEST(Tween, NestedSequencesLoopAndReadStartValuesLate) {
    const auto object = SceneObject::Create();
    int calls = 0;
    // Relative to where the object stands when this part begins, not when it is built: x is 0 now
    // but 4 by then, so the move runs from 4 to 5.
    const auto inner =
        Tweens::Sequence().Append(Tweens::LocalMove(object, {1, 0, 0}, 1).SetRelative().SetEase(Ease::Linear));
    // One pass lasts 2 s: the move to 4 fills the first second, the callback comes at 1 s, and the
    // inner sequence fills the next second. The joined scale starts together with the inner
    // sequence and is done at 1.5 s. Two passes make 4 s.
    const auto outer = Tweens::Sequence(object)
                           .Append(Tweens::LocalMove(object, {4, 0, 0}, 1).SetEase(Ease::Linear))
                           .AppendCallback([&] { ++calls; })
                           .Append(inner)
                           .Join(Tweens::Scale(object, 2, 0.5f))
                           .SetLoops(2);
    const Task<> ended = outer.Ended();
    RunFor(1.5f);
    // Half a second into the inner move: 4 + 0.5. Had its start been read at creation, x would be
    // 0.5 here.
    EXPECT_NEAR(object->LocalPosition().x, 4.5f, 1e-3);
    EXPECT_EQ(object->LocalScale().x, 2);
    RunFor(1);
    // At 2.5 s the second pass is half a second in. It began again from x 0 and scale 1, so x is
    // halfway to 4 and the scale has not been reached yet.
    EXPECT_NEAR(object->LocalPosition().x, 2, 1e-3);
    EXPECT_EQ(object->LocalScale().x, 1);
    RunFor(1.5f);
    EXPECT_EQ(object->LocalPosition().x, 5);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(ended.IsDone());
    EXPECT_FALSE(outer.IsActive());
}

TEST(Tween, PunchesShakesAndPingPongsComeHome) {
    const auto object = SceneObject::Create();
    Tweens::Punch(object, Placement::Scale, {1, 1, 0}, 1);
    Tweens::Shake(object, Placement::LocalPosition, {1, 0, 0}, 1);
    // Held to the y axis, so that the shake, which moves x of the same position, can run beside it
    // without either overwriting the other. Each of the two loops takes 0.5 s: up to 3, then back
    // to 0.
    Tweens::LocalMove(object, {0, 3, 0}, 0.5f, engine::Axes::Y).SetLoops(2, LoopMode::PingPong);
    RunFor(0.5f);
    EXPECT_NEAR(object->LocalPosition().y, 3, 1e-3);
    RunFor(0.5f);
    // Compared exactly, not nearly: an effect that left even a tiny remainder would shift the
    // object a little further with each use.
    EXPECT_EQ(object->LocalPosition(), Vector3(0));
    EXPECT_EQ(object->LocalScale(), Vector3(1));
}

TEST(Tween, StoppingCompletesOnlyWhenAskedAndDeathIsSilent) {
    const auto object = SceneObject::Create();
    std::vector<std::string> completed;
    for (const std::string kind : {"moveto", "moveby", "scaleto", "rotateto"}) {
        Tweens::DelayedCall(object, 1, [&, kind] { completed.push_back(kind); }).SetKind(kind).SetName(kind);
    }
    // Stopped without completing, so its callback must not run, whereas the kill by prefix below
    // passes true and runs those of moveto and moveby at once, in the order they were made.
    Tweens::Kill({.target = object, .name = "scaleto"});
    Tweens::Kill({.target = object, .kindPrefix = "move"}, true);
    // Only rotateto is left by now, so the first found is that one. Its task is taken before the
    // object dies, to show that waiting ends although the callback stays silent.
    const Task<> last = Tweens::Find({.target = object}).at(0).Ended();
    Destroy(object);
    RunFor(2);
    EXPECT_THAT(completed, testing::ElementsAre("moveto", "moveby"));
    EXPECT_TRUE(last.IsDone());
}

TEST(Tween, AnObjectsTweensAreFoundInOrderUntilTheyMoveToAnotherOrEnd) {
    const auto first = SceneObject::Create();
    const auto second = SceneObject::Create();
    std::vector<std::string> completed;
    const auto call = [&](const auto& object, float seconds, std::string name) {
        return Tweens::DelayedCall(object, seconds, [&completed, name] { completed.push_back(name); });
    };
    // Made in the order a, b, c, d, with b on the other object at first. Once moved, b must take
    // its place by age, between a and c, not at the end.
    call(first, 1, "a");
    const auto moving = call(second, 1, "b");
    call(first, 3, "c");
    call(first, 4, "d");
    moving.SetTarget(first);
    // Finds nothing, as b has moved away. If b were still listed here, it would complete now and
    // come before a.
    Tweens::Kill({.target = second}, true);
    EXPECT_FALSE(Tweens::IsTweening(second));
    // A tween in a sequence is not its object's: only the sequence stops it.
    Tweens::Sequence().Append(Tweens::Scale(first, 2, 3).SetEase(Ease::Linear));

    RunFor(1.5f);
    EXPECT_THAT(completed, testing::ElementsAre("a", "b"));
    // These are c and d; the scale inside the sequence is not counted.
    EXPECT_EQ(Tweens::Find({.target = first}).size(), 2);
    Tweens::Kill({.target = first}, true);
    EXPECT_THAT(completed, testing::ElementsAre("a", "b", "c", "d"));
    // Brings the time to 3.5 s, past the 3 s of the scale, which the kill above left running in
    // its sequence.
    RunFor(2);
    EXPECT_EQ(first->LocalScale().x, 2);
}

TEST(Tween, TurnsKeepWhateverTiltTheyDoNotTurn) {
    const auto upright = SceneObject::Create();
    const auto tilted = SceneObject::Create();
    tilted->SetLocalEulerAngles({20, 0, 10});
    Tweens::Turn(upright, 90, 1).SetEase(Ease::Linear);
    Tweens::Turn(tilted, 100, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // A linear turn is halfway after 0.5 s: from 0 to 90 gives 45, and from 10 to 100 gives 55,
    // while the tilt of 20 about x stays.
    EXPECT_NEAR(upright->LocalEulerAngles().z, 45, 1e-3);
    EXPECT_NEAR(tilted->LocalEulerAngles().x, 20, 1e-3);
    EXPECT_NEAR(tilted->LocalEulerAngles().z, 55, 1e-3);
    RunFor(0.5f);
    const auto reference = SceneObject::Create();
    reference->SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(upright->LocalRotation(), reference->LocalRotation());
    EXPECT_NEAR(tilted->LocalEulerAngles().x, 20, 1e-3);
    EXPECT_NEAR(tilted->LocalEulerAngles().z, 100, 1e-3);
}

// Whether an object is tweening is kept as tweens start and end; a search of its tweens must always agree.
TEST(Tween, WhetherAnObjectIsTweeningFollowsEveryWayATweenStartsAndEnds) {
    std::vector<Ref<SceneObject>> objects;
    for (int i = 0; i < 5; ++i)
        objects.push_back(SceneObject::Create());
    // Compares the quick answer with a full search for each object, and names the step and the
    // object when they differ.
    const auto agree = [&](const std::string& step) {
        for (size_t i = 0; i < objects.size(); ++i) {
            SCOPED_TRACE(step + ", object " + std::to_string(i));
            EXPECT_EQ(Tweens::IsTweening(objects[i]), !Tweens::Find({.target = objects[i]}).empty());
        }
    };
    // These names refer to the elements of the vector, which therefore must not grow from here on.
    const auto& [a, b, c, d, e] = std::tie(objects[0], objects[1], objects[2], objects[3], objects[4]);
    // Completes after 0.2 s but stays listed until it is killed, so its object still counts as
    // tweening at 0.25 s.
    const auto kept = Tweens::Scale(a, 2, 0.2f).KeepWhenComplete();
    const auto moving = Tweens::DelayedCall(b, 5, [] {});
    Tweens::Turn(c, 90, 0.3f).OnComplete([&] { Tweens::Turn(c, 0, 0.3f); });
    // The sequence belongs to d though it moves e, so d counts as tweening and e does not.
    const auto sequence = Tweens::Sequence(d).Append(Tweens::LocalMove(e, {1, 0, 0}, 1));
    const auto killsItself = Tweens::DelayedCall(d, 0.1f, [] {});
    // Ends the tween from inside its own update, while the tweens are being run. The callback
    // holds its own copy of the handle.
    killsItself.OnUpdate([killsItself] { killsItself.Kill(); });
    agree("started");
    EXPECT_TRUE(Tweens::IsTweening(a));
    RunFor(0.25f);
    agree("the scale is complete and kept, the turn is complete and has started another");
    EXPECT_TRUE(Tweens::IsTweening(a));
    moving.SetTarget(a);
    agree("a tween has moved to another object");
    EXPECT_FALSE(Tweens::IsTweening(b));
    kept.Kill();
    agree("the kept tween is killed");
    // Brings the time to 0.75 s, enough for both turns of 0.3 s each, one after the other.
    RunFor(0.5f);
    agree("the second turn is complete");
    EXPECT_FALSE(Tweens::IsTweening(c));
    // The vector still holds the destroyed object, so it can be asked about afterwards. The
    // delayed call moved here from b must end with it.
    Destroy(a);
    agree("a tweening object is destroyed");
    // Started and killed before any tick, so the record must be right without a frame in between.
    Tweens::Scale(b, 2, 1);
    Tweens::Kill({.target = b}, true);
    sequence.Kill();
    agree("the rest are killed");
    RunFor(0.1f);
    agree("the killed are gone");
    for (const auto& object : objects)
        EXPECT_FALSE(Tweens::IsTweening(object));
}

// A frame, and then the drawing of it, in which only these objects are in view.
void RunSeeing(std::initializer_list<SceneObject*> seen) {
    // The tick comes before the marks, so what is seen here decides which idle tweens move in the
    // next call, not in this one.
    engine::World::Tick(0.05);
    SceneObject::BeginSighting();
    for (SceneObject* object : seen)
        object->MarkSeen();
}

// Idle motion out of view holds still, and all else about it stays as for a tween that moves: it is found, it is
// stopped and heard stopping, it ends with its object, stopped by a callback that comes before it it ends in that
// frame, and once its object is seen again it moves in its place among the others.
TEST(Tween, IdleMotionOutOfViewIsFoundStoppedAndEndedAndComesBackInItsPlace) {
    const auto shared = SceneObject::Create();
    const auto stopped = SceneObject::Create();
    const auto going = SceneObject::Create();
    std::string heard;
    bool stop = false;
    const auto idle = [&](const Ref<SceneObject>& object, char name) {
        Tweens::LocalMove(object, {10, 0, 0}, 1)
            .SetEase(Ease::Linear)
            .SetLoops(engine::Tween::kForever, LoopMode::PingPong)
            .SetName(std::string(1, name))
            .OnUpdate([&heard, name] { heard += name; })
            .OnKill([&heard, name] { heard += std::string("~") + name; })
            .OnlyWhileSeen();
    };
    idle(shared, 'a');
    // Made after the first, on the same object, and always moving: it comes after it in each frame.
    Tweens::DelayedCall(shared, 1000, [] {}).OnUpdate([&] {
        heard += 'b';
        // The exchange clears the flag, so the kill happens once. It comes from b's place in the
        // frame, after a and before c, so c must end without moving: "b~c", not "bc~c".
        if (std::exchange(stop, false))
            Tweens::Kill({.target = stopped});
    });
    idle(stopped, 'c');
    idle(going, 'g');
    const auto frame = [&](std::initializer_list<SceneObject*> seen) {
        heard.clear();
        RunSeeing(seen);
        return heard;
    };

    RunFor(0.1f);
    EXPECT_EQ(frame({}), "abcg") << "after frames that nothing drew, everything counts as seen";
    // The frame before was drawn with nothing in view, so the three idle tweens hold still and
    // only the delayed call goes on.
    EXPECT_EQ(frame({}), "b");
    const float x = shared->LocalPosition().x;
    EXPECT_EQ(frame({}), "b");
    EXPECT_EQ(shared->LocalPosition().x, x);
    EXPECT_EQ(Tweens::Find({.target = stopped}).size(), 1);
    EXPECT_EQ(Tweens::Find({.name = "c"}).size(), 1);
    EXPECT_TRUE(Tweens::IsTweening(going));

    const Task<> stoppedEnds = Tweens::Find({.target = stopped}).at(0).Ended();
    const Task<> goingEnds = Tweens::Find({.target = going}).at(0).Ended();
    stop = true;
    Destroy(going);
    EXPECT_EQ(frame({}), "b~c");
    EXPECT_TRUE(stoppedEnds.IsDone());
    EXPECT_EQ(frame({}), "b") << "the end of its object is silent";
    EXPECT_TRUE(goingEnds.IsDone());
    EXPECT_TRUE(Tweens::Find({.name = "g"}).empty());

    EXPECT_EQ(frame({shared.Get()}), "b") << "seen in the drawing of this frame, it moves in the next";
    // Back in its place before b, although b kept running while it was held still.
    EXPECT_EQ(frame({shared.Get()}), "ab");
    EXPECT_NE(shared->LocalPosition().x, x);
    // Both tweens would otherwise run on into later tests, with callbacks that refer to locals of
    // this one.
    Tweens::Kill({.target = shared});
}

std::string g_updates;

// Says its letter in each update, and sleeps while its object tweens when asked to.
class Speaker : public engine::Component {
public:
    char letter = '?';
    bool sleeps = false;
    std::function<void()> also;

private:
    // Speaks first and decides about sleep last, so a component is still heard in the frame in
    // which it falls asleep. The extra callback runs before that decision and may end the tweens
    // it depends on.
    void Update() override {
        g_updates += letter;
        if (also)
            also();
        if (sleeps && Tweens::IsTweening(Object()))
            SleepWhileTweening(Object());
    }
};
REGISTER_COMPONENT_AS(Speaker, "TweenTestSpeaker");

TEST(Tween, AComponentAsleepWhileItsObjectTweensWakesInItsPlaceWhenTheLastEnds) {
    const auto object = SceneObject::Create();
    const auto first = object->AddComponent<Speaker>();
    const auto sleeper = object->AddComponent<Speaker>();
    const auto last = object->AddComponent<Speaker>();
    first->letter = '1';
    sleeper->letter = 's';
    sleeper->sleeps = true;
    last->letter = '2';
    const auto frame = [] {
        g_updates.clear();
        engine::World::Tick(0.05);
        return g_updates;
    };
    // Endless, so that only a kill ends it and each wake comes at a known moment.
    const auto forever = [&](const std::string& name) {
        Tweens::Scale(object, 2, 1).SetLoops(engine::Tween::kForever, LoopMode::PingPong).SetName(name);
    };
    EXPECT_EQ(frame(), "1s2") << "it has nothing to sleep for";
    forever("a");
    forever("b");
    EXPECT_EQ(frame(), "1s2");
    EXPECT_EQ(frame(), "12");
    Tweens::Kill({.target = object, .name = "a"});
    EXPECT_EQ(frame(), "12") << "another tween still runs";
    // Runs in the update of the first component, ahead of the sleeper's place, so the sleeper can
    // still take its turn in that frame.
    first->also = [&] { Tweens::Kill({.target = object, .name = "b"}); };
    EXPECT_EQ(frame(), "1s2") << "woken before its place in the same frame, it updates there";
    first->also = nullptr;
    EXPECT_EQ(frame(), "1s2");

    forever("c");
    EXPECT_EQ(frame(), "1s2");
    last->also = [&] { Tweens::Kill({.target = object}); };
    EXPECT_EQ(frame(), "12") << "woken after its place, it updates in the next frame";
    last->also = nullptr;
    EXPECT_EQ(frame(), "1s2");

    forever("d");
    EXPECT_EQ(frame(), "1s2");
    sleeper->SetEnabled(false);
    sleeper->SetEnabled(true);
    // Enabling puts it behind the others in the order, and it speaks once before falling asleep
    // again, since d still runs.
    EXPECT_EQ(frame(), "12s") << "turned off and on, it comes last and awake";
    EXPECT_EQ(frame(), "12");
    Destroy(object);
    // The two that are awake update once more after Destroy and are gone the frame after. The end
    // of the tween does not bring the sleeper back.
    EXPECT_EQ(frame(), "12");
    EXPECT_EQ(frame(), "");
}

TEST(Tween, ADriverRunsMovesAndLetsGoOfWhatItHoldsWhateverItsSize) {
    const auto held = std::make_shared<float>(0);
    // Makes the second callable at least 128 bytes large, against a single shared pointer in the
    // first.
    const std::array<float, 32> large{};
    {
        engine::Driver small = [held](float share) { *held += share; };
        engine::Driver big = [held, large](float share) { *held += share + large[0] * 2; };
        // The use count tells how many callables are alive: the local pointer and one copy in each
        // driver.
        EXPECT_EQ(held.use_count(), 3);
        engine::Driver moved = std::move(small);
        // Assigning must destroy the large callable that big held, which brings the count from 3
        // to 2, and must leave the source empty.
        big = std::move(moved);
        EXPECT_EQ(held.use_count(), 2);
        EXPECT_FALSE(moved);
        big(0.5f);
        // Moves the callable into a temporary, runs it and destroys it with the statement. The two
        // calls add 0.5 and 0.25, hence 0.75 below.
        engine::Driver(std::move(big))(0.25f);
        EXPECT_FALSE(big);
    }
    EXPECT_EQ(*held, 0.75f);
    EXPECT_EQ(held.use_count(), 1);
}

} // namespace
