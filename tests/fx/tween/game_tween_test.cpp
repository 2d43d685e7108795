/*
 * Starts named tweens on a plain scene object, lets time pass and checks where its scale,
 * position, angle and alpha end up. What matters throughout is the resting state: overlapping or
 * stopped tweens must not shift it, and idle components must restore it when their object is
 * switched off.
 */
#include "fx/tween/game_tween.h"

#include "engine/canvas/canvas_group.h"
#include "fx/tween/tween_components.h"
#include "support/engine_test.h"

namespace {

using engine::Ease;

class GameTweenTest : public EngineTest {
protected:
    // Made after the EngineTest base is set up, and anew for each test.
    Ref<SceneObject> object = SceneObject::Create();
};

TEST_F(GameTweenTest, RepeatedPunchesAndShakesEndWhereTheFirstBegan) {
    object->SetLocalPosition({1, 2, 3});
    // Each round starts while the tweens of the one before still swing. Taking the current scale
    // or position as the new start would let the object drift a little further every time.
    for (int i = 0; i < 5; ++i) {
        GameTween::PunchScale(object, "pop");
        GameTween::ShakePosition(object, "jolt", 1, 1);
        Tick(4);
        EXPECT_NE(object->LocalScale().x, 1);
    }
    EXPECT_TRUE(GameTween::ObjectHasScaleAnimPlaying(object));
    RunFor(1.6);
    EXPECT_FALSE(GameTween::ObjectHasScaleAnimPlaying(object));
    EXPECT_TRUE(engine::Approximately(object->LocalScale(), Vector3(1)));
    EXPECT_TRUE(engine::Approximately(object->LocalPosition(), Vector3(1, 2, 3)));
}

TEST_F(GameTweenTest, LeavesZAloneLoopsAndStopsByName) {
    object->SetLocalPosition({0, 0, 3});
    GameTween::MoveBy(object, "bob", 1, 0, 2, LoopType::PingPong, Ease::Linear);
    GameTween::RotateTo(object, "lean", 1, 30, LoopType::None, Ease::Linear);
    EXPECT_FALSE(GameTween::ObjectHasScaleAnimPlaying(object));
    RunFor(1.5);
    GameTween::StopByName(object, "bob");
    RunFor(0.3);
    // The move goes up 2 in a second and comes back in the next, so at 1.5 seconds it is at 1.
    // Stopping by name leaves it there, and z keeps its 3.
    EXPECT_LT(engine::Distance(object->LocalPosition(), Vector3(0, 1, 3)), 0.05f);
    EXPECT_NEAR(object->LocalEulerAngles().z, 30, 1e-3);
}

TEST_F(GameTweenTest, IdleComponentsGoBackToRestWhenDisabled) {
    object->SetLocalScale(Vector3(2));
    const auto group = object->AddComponent<engine::CanvasGroup>();
    group->alpha = 0.6f;
    object->AddComponent<ItemBreathTween>();
    object->AddComponent<ItemFadeTween>();
    RunFor(0.5);
    // At half a second the breath has grown the scale of 2 by a fifth, and the fade has halved the
    // alpha of 0.6.
    EXPECT_NEAR(object->LocalScale().x, 2.4f, 0.01f);
    EXPECT_NEAR(group->alpha, 0.3f, 0.03f);
    object->SetActive(false);
    // Time goes on after the switch-off to show that no tween still moves the object.
    RunFor(0.3);
    EXPECT_EQ(object->LocalScale(), Vector3(2));
    EXPECT_EQ(group->alpha, 0.6f);
}

} // namespace
