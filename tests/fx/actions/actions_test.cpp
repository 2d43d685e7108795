/*
 * Runs actions on a scene object and compares its position, its colours and a string of notes with
 * worked-out values. Some tests hand actions to CustomActionExtension and move time on with Step,
 * which ticks the world a quarter of a second at a time; others start an action themselves and
 * drive its run with Step or Update, with no frames between. Callbacks add letters to one string,
 * so its text shows the order and the number of calls. Tests that change currentAccelerate put it
 * back to 1.
 */
#include "fx/actions/actions.h"

#include "engine/canvas/ui.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "fx/actions/kk_math.h"
#include "fx/actions/kk_random.h"
#include "support/engine_test.h"

namespace {

using Actions = CustomActionExtension;

class ActionsTest : public EngineTest {
protected:
    // Frames of a quarter of a second.
    static void Step(int frames = 1) {
        while (frames-- > 0)
            engine::World::Tick(0.25);
    }

    // The letter is captured by value because the callback runs in a later step, after Note has
    // returned.
    FiniteAction Note(char letter) {
        return WqCallFunc(this, [this, letter] { notes += letter; });
    }
    float X() const { return object->LocalPosition().x; }
    int Runs() const { return CustomActionManager::GetInstance()->NumberOfRunningActionsInTarget(object); }

    Ref<SceneObject> object = SceneObject::Create();
    std::string notes;
};

// The first step counts as time zero, so a one-second move takes five frames of 0.25: x is 0, 1,
// 2, 3, then 4. The 'b' comes in the frame that ends the move, not in one of its own.
TEST_F(ActionsTest, TheFirstStepShowsTheStartAndACallbackFollowsInTheLastOne) {
    Actions::RunActions(object, Note('a'), KKMoveBy(1, {4, 0, 0}), Note('b'));
    for (const float x : {0, 1, 2, 3}) {
        Step();
        EXPECT_EQ(X(), x);
        EXPECT_EQ(notes, "a");
    }
    Step();
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(Runs(), 0);
}

TEST_F(ActionsTest, OneLongStepFinishesEveryChildOnceAndInOrder) {
    const FiniteAction move = KKMoveBy(1, {1, 0, 0});
    // One move stands in three places, so its progress must belong to the run and not to the
    // action: 1 + 3 * 1 + 1 gives x = 5.
    const FiniteAction all = KKSequence(move, Note('a'), KKRepeat(KKSequence(move, Note('b')), 3), move, Note('c'));
    const auto run = all->StartAction(object);
    // This uses up the first step, which only shows the start, so that the 50 seconds after it
    // count in full.
    run->Step(0);
    run->Step(50);
    EXPECT_TRUE(run->IsDone());
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_EQ(notes, "abbbc");
}

TEST_F(ActionsTest, RepeatsRunExactlyTheirCount) {
    for (const unsigned times : {0, 1, 2, 3, 7, 10}) {
        notes.clear();
        object->SetLocalPosition(Vector3(0));
        Actions::Repeat(object, times, Note('i'));
        Actions::Repeat(object, times, KKMoveBy(0.3f, {1, 0, 0}));
        // Fifteen frames are 3.5 seconds after the first, enough for ten moves of 0.3. Those moves
        // end in mid-frame, and a count of 0 must neither call nor move.
        Step(15);
        EXPECT_EQ(notes.size(), times);
        EXPECT_NEAR(X(), times, 1e-4);
        EXPECT_EQ(Runs(), 0);
    }
}

TEST_F(ActionsTest, AnEndlessRepeatCarriesItsOvershootAndItsTag) {
    KKMoveBy move(0.4f, {4, 0, 0});
    move.Tag = 7;
    Actions::RepeatForever(object, move);
    Actions::RunActions(object, KDelayTime(0.25f), KKRepeatForever(KDelayTime(0.5f), Note('x')));
    // Nine frames make 2 seconds, or five moves of 0.4, so x is 20; dropping the overshoot would
    // give each move two whole frames and reach 16 at best. The notes fall at 0.75, 1.25 and 1.75.
    Step(9);
    EXPECT_NEAR(X(), 20, 1e-3);
    EXPECT_EQ(notes, "xxx");
    Actions::StopAction(object, 7);
    EXPECT_EQ(Runs(), 1);
}

TEST_F(ActionsTest, CallbacksMayStartStopAndThrowInMidUpdate) {
    // The run stops itself from its own first callback, so the '!' must never be heard.
    KKSequence selfStopping(WqCallFunc(this, [this] { Actions::StopAction(object, 1); }), KDelayTime(0.1f), Note('!'));
    selfStopping.Tag = 1;
    Actions::RunAction(object, selfStopping);
    Actions::RunAction(object, WqCallFunc([] { throw std::runtime_error("spilt"); }));
    Actions::RunAction(object, Note('a'));
    // This drops the '?' still waiting for its turn, yet the 'b' started afterwards is called
    // within the same frame.
    Actions::RunAction(object, WqCallFunc(this, [this] {
                           Actions::StopAllActions(object);
                           Actions::RunAction(object, Note('b'));
                       }));
    Actions::RunAction(object, Note('?'));
    Step();
    EXPECT_EQ(notes, "ab");
    EXPECT_EQ(TakeErrors().size(), 1u);
    EXPECT_EQ(Runs(), 0);
}

TEST_F(ActionsTest, ADestroyedTargetGetsOneMoreStep) {
    Actions::RunActions(object, KKMoveTo(0.25f, {1, 0, 0}), Note('a'), KDelayTime(0.25f), Note('b'));
    // This frame is time zero. The one step left after the destruction reaches 0.25 and calls 'a',
    // while 'b' would need 0.5. Starting 'c' on the destroyed object does nothing.
    Step();
    engine::DestroyNow(object);
    Step(3);
    Actions::RunAction(object, Note('c'));
    Step();
    EXPECT_EQ(notes, "a");
    EXPECT_EQ(Runs(), 0);
}

TEST_F(ActionsTest, PausingAllRemembersWhoWasPausedBefore) {
    const auto manager = CustomActionManager::GetInstance();
    Actions::AddAction(object, Note('a'), true);
    CustomActionManager::RunActions(Note('b'));
    // The result holds just the targets that this call paused. The object was paused already, so
    // resuming from the list wakes 'b' and leaves 'a' asleep.
    const auto paused = manager->PauseAllRunningActions();
    Step();
    EXPECT_EQ(notes, "");
    manager->ResumeTargets(paused);
    Step();
    EXPECT_EQ(notes, "b");
}

TEST_F(ActionsTest, AccelerationScalesADurationOnlyOnce) {
    currentAccelerate = 2;
    // At twice the speed the parts last 0.5 and 3 * 0.5, so the whole lasts 1.5. If the wrappers
    // or Reverse scaled again, it would come out shorter.
    const FiniteAction tree = KKSpawn(KKEaseBackIn(KKMoveBy(1, {1, 0, 0})), KKRepeat(KDelayTime(1), 3));
    EXPECT_EQ(tree->Duration(), 1.5f);
    EXPECT_EQ(tree->Reverse()->Duration(), 1.5f);
    currentAccelerate = 1;
}

// Runs at a quarter of a second a frame: where the mover stands and what has been called after each frame.
TEST_F(ActionsTest, CompositesKeepTheirTiming) {
    const FiniteAction move = KKMoveBy(1, {4, 0, 0});
    const auto halfway = [this] { return KKSequence(KDelayTime(1), Note('m'), KDelayTime(1), Note('e')); };
    struct Case {
        const char* name;
        // A function, so that each action is built in its own turn. The last case relies on this:
        // the factor counts when an action is built, so it can be reset before the run, and 'm'
        // and 'e' fall at 0.5 and 1 second.
        std::function<AnyAction()> make;
        std::vector<std::pair<float, std::string>> frames; // after each, with the run gone after the last
    };
    const Case cases[] = {
        {"twice as fast", [&] { return KKSpeed(move, 2); }, {{0, ""}, {2, ""}, {4, ""}}},
        {"a delay of nothing", [] { return KDelayTime(0); }, {{0, ""}, {0, ""}}},
        {"halves when the engine runs at two",
         [&] {
             currentAccelerate = 2;
             const AnyAction halved = halfway();
             currentAccelerate = 1;
             return halved;
         },
         {{0, ""}, {0, ""}, {0, "m"}, {0, "m"}, {0, "me"}}},
    };
    for (const Case& test : cases) {
        notes.clear();
        object->SetLocalPosition(Vector3(0));
        Actions::RunAction(object, test.make());
        for (std::size_t frame = 0; frame < test.frames.size(); ++frame) {
            // Checked before each frame, so a run that ends early fails too. Even a delay of
            // nothing lasts two frames, one to start and one to finish.
            EXPECT_EQ(Runs(), 1) << test.name << ", before frame " << frame;
            Step();
            EXPECT_FLOAT_EQ(X(), test.frames[frame].first) << test.name << ", frame " << frame;
            EXPECT_EQ(notes, test.frames[frame].second) << test.name << ", frame " << frame;
        }
        EXPECT_EQ(Runs(), 0) << test.name;
    }
}

TEST_F(ActionsTest, AParallelLengthensTheCallersListAndAStopByTagTakesOneRun) {
    std::vector<FiniteAction> list{KKMoveBy(1, {1, 0, 0}), KKMoveBy(2, {0, 1, 0})};
    const FiniteAction second = list[1];
    // The constructor writes to the caller's list: the shorter move is replaced by a sequence
    // padded to 2 seconds, and the longest entry stays the same action.
    const KKParallel parallel(list);
    EXPECT_EQ(parallel.Duration(), 2);
    ASSERT_TRUE(list[0].As<KKSequence>());
    EXPECT_EQ(list[0]->Duration(), 2);
    EXPECT_EQ(list[1], second);

    KKMoveBy tagged(1, {1, 0, 0});
    tagged.Tag = 3;
    Actions::RunAction(object, tagged);
    Actions::RunAction(object, tagged);
    Actions::StopAction(object, 3);
    EXPECT_EQ(Runs(), 1);
}

TEST_F(ActionsTest, MotionsAtAFraction) {
    // Two control points, then the end. Halfway from (1, 1), x is (1 + 3 * 1 + 3 * 9 + 9) / 8 = 5.
    const WqBezierConfig curve{{1, 9, 0}, {9, 1, 0}, {9, 9, 0}};
    const FiniteAction move = KKMoveBy(1, {4, 0, 0});
    // All start from (1, 1), and the number is a fraction of the whole length. The reversed spawn
    // lasts 4 seconds, so 0.875 is 3.5: the padding now comes first and takes 3, and half of the
    // move back gives 1 - 2 = -1. Reversing an ease also swaps its curve: quad in becomes quad
    // out, 0.75 at halfway, so x is 1 - 3 = -2. The last case turns from 90 to 90 degrees and so
    // stays at (0, 2) at any fraction.
    const std::tuple<FiniteAction, float, Vector2> cases[] = {
        {KKJumpBy(1, {2, 0, 0}, 1, 2), 0.25f, {1.5f, 2}},
        {KKJumpTo(1, {3, 1, 0}, 1, 2), 0.5f, {2, 1}},
        {WqBezierTo(1, curve), 0.5f, {5, 5}},
        {WqBezierBy(1, curve).Reverse(), 1, {-8, -8}},
        {KKSpawn(move, KKMoveBy(2, {0, 4, 0})), 0.25f, {3, 2}},
        {KKSpawn(move, KDelayTime(4)).Reverse(), 0.875f, {-1, 1}},
        {KKReverseTime(move), 0.25f, {4, 1}},
        {KKEaseQuadIn(move).Reverse(), 0.5f, {-2, 1}},
        {KKEaseIn(move, 2).Reverse(), 0.25f, {-1, 1}},
        {KKEaseElasticOut(move), 0.5f, {5.0625f, 1}},
        {KKEaseBounceIn(move), 0.25f, {1.109375f, 1}},
        {KKRotateRoundTo(1, 2, {0, 0, 0}, 90, 90), 0.7f, {0, 2}},
    };
    for (const auto& [action, t, expected] : cases) {
        object->SetLocalPosition({1, 1, 0});
        action->StartAction(object)->Update(t);
        EXPECT_LT(engine::Distance(Vector2(object->LocalPosition()), expected), 1e-4f) << &action - &get<0>(cases[0]);
    }
}

TEST_F(ActionsTest, OpacityStopsAtAGroupAndTintsLeaveSharedMaterialsAlone) {
    const auto sprite = object->AddComponent<engine::Sprite>();
    const auto group = SceneObject::Create("Group", object)->AddComponent<engine::CanvasGroup>();
    const auto inner = SceneObject::Create("Inner", group->Object())->AddComponent<engine::Sprite>();
    Actions::RunAction(sprite, KKSpawn(KKFadeTo(1, 0.5f), KKTintTo(1, 1, 0, 0), KKBlink(1, 1)));
    // Half a second in, opacity is halfway from 1 to 0.5. It reaches the group's alpha but not the
    // sprite inside, which the group fades already.
    Step(3);
    EXPECT_EQ(sprite->GetColor().a, 0.75f);
    EXPECT_EQ(group->alpha, 0.75f);
    EXPECT_EQ(inner->GetColor().a, 1);
    EXPECT_EQ(sprite->GetMaterial()->color, (Color{1, 0.5f, 0.5f}));
    EXPECT_EQ(inner->GetMaterial()->color, Color::White());
    EXPECT_FALSE(sprite->IsEnabled());
    Step(2);
    EXPECT_TRUE(sprite->IsEnabled());
}

TEST_F(ActionsTest, ParticlesScaleFromTheFirstPositiveSize) {
    EXPECT_EQ(Actions::GetParticleStartSize(object), -1);
    const auto first = SceneObject::Create("First", object)->AddComponent<engine::ParticleSystem>();
    first->startSize = 0;
    SceneObject::Create("Second", object)->AddComponent<engine::ParticleSystem>()->startSize = 0.5f;
    // The first system's size of 0 is passed over, so the base is 0.5; times the end scale of 2
    // that is 1, and the first system gets it too.
    KKScaleParticleTo(1, 1, 2).StartAction(object)->Update(1);
    EXPECT_EQ(first->startSize.high, 1);
}

TEST(ActionMathTest, FastRandomAndSplines) {
    EXPECT_EQ(KKFastRandom(0).NextUInt(), 273326509u ^ (273326509u >> 19));
    KKFastRandom words(5), bytes(5);
    std::array<uint8_t, 6> buffer{};
    bytes.NextBytes(buffer);
    // Bytes are taken from each word lowest first, so the fifth byte opens a second word. Both
    // generators share a seed and stay in step.
    EXPECT_EQ(buffer[3], words.NextUInt() >> 24);
    EXPECT_EQ(buffer[4], words.NextUInt() & 0xFF);
    // The span between these bounds doesn't fit in an int, and the upper one is excluded.
    EXPECT_LT(words.Next(INT32_MIN, INT32_MAX), INT32_MAX);
    EXPECT_THROW(words.Next(-1), std::out_of_range);
    EXPECT_EQ(KKSplineMath::WqCardinalSplineAt({0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, 0, 0.5f).x, 1.5f);
}

} // namespace
