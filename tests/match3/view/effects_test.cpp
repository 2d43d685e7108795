/*
 * Runs the flights, pooled effects, shakes, popups and scripted tweens of a level through
 * simulated time, and checks both what they do on the way and what they leave behind. Most tests
 * start the same small level with StartAny, because the controllers and cameras they ask for
 * belong to a running level; the tween and path-keyed pool tests do without. An effect is set
 * going, RunFor or Tick carries it past a known moment, and then positions, counters, callbacks or
 * the survival of objects are read. A Ref tests false once its object is destroyed, which is how
 * an ending is seen.
 */
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "fx/actions/custom_action_extension.h"
#include "match3/level/hud/level_top_bar.h"
#include "match3/level/popup/popup_panel_manager.h"
#include "match3/view/asset_utility.h"
#include "match3/view/camera/camera_shake.h"
#include "match3/view/effect_controller.h"
#include "match3/view/effects/anim_curve_manager.h"
#include "match3/view/effects/congratulation_tip.h"
#include "match3/view/effects/curve_template.h"
#include "match3/view/element.h"
#include "match3/view/goals/level_require_preview.h"
#include "match3/view/goals/require.h"
#include "match3/view/goals/target_collect_effect.h"
#include "match3/view/pools/game_object_pool.h"
#include "match3/view/pools/object_pool.h"
#include "support/match3_test.h"

namespace match3::test {
namespace {

class EffectsTest : public Match3Test {
protected:
    void StartAny() { Start("r g H; b y C", "moves 9; goal red 9"); }

    // The popup type selects the request, whose url names the template to instantiate. The panel
    // is placed under the Box holder before it is shown.
    template <class Popup>
    static void Show() {
        const auto request = PopupPanelManager::CreateDefaultPopupPanelAnimInfo<Popup>();
        const Ref<SceneObject> box = UIManager::GetInstance()->GetHolderByType(UIHolderType::Box);
        const Ref<SceneObject> popup = Instantiate("Eliminate/" + request->url, box);
        popup->GetComponent<PopupPanel>()->ShowPopupPanel(request);
    }

    // Returns a tween that has not started: the caller finishes its settings and then calls
    // SetIsExecute. With a linear curve and a distance of 10, x is ten times the progress. The
    // callbacks write into `calls` by reference, so that string must outlive the tween.
    static Ref<CurveTemplate> Slide(const Ref<SceneObject>& target, std::string& calls) {
        const auto tween = SceneObject::Create()->AddComponent<CurveTemplate>();
        tween->animX = engine::Curve::Linear(0, 0, 1, 1);
        tween->target = target;
        tween->info.distanceX = 10;
        tween->endCallBack = [&calls] { calls += "end "; };
        tween->interruptCallBack = [&calls] { calls += "interrupt "; };
        return tween;
    }
};

// A flight without its curve would never call back, and its round would never end.
TEST_F(EffectsTest, EveryKindOfFlightArrives) {
    StartAny();
    const Ref<AnimCurveManager> curves = AnimCurveManager::Current();
    ASSERT_EQ(curves->animCurves.Count(), 25);
    int arrivals = 0;
    for (const std::string& name : curves->animCurves.Keys()) {
        const Ref<SceneObject> object = SceneObject::Create();
        AnimCurveInfo flight(object, 3, 4, 1, 1, 2);
        // The callback runs after the loop has moved on, so it keeps its own copies of the object
        // and the name; only the counter is shared. The tolerance lets a curve end slightly off
        // its target.
        flight.endCallBack = [&arrivals, object, name] {
            ++arrivals;
            EXPECT_LT(engine::Distance(object->LocalPosition(), Vector3(3, 4, 0)), 0.25f) << name;
        };
        curves->CurveFlyTo(flight, name);
    }
    RunFor(2.1);
    EXPECT_EQ(arrivals, 25);
}

TEST_F(EffectsTest, ACollectedPieceStaysPutOnScreenAndCountsWhenItLands) {
    StartAny();
    const Ref<match3::Require> icon = LevelTopBar::Current()->requires_.at(0);
    const Ref<SceneObject> piece =
        AssetUtility::CreateElement(ElementModel::CreateJelly(ElementColor::Red), false)->Object();
    // This must be measured before the flight starts, since from then on the piece is seen by the
    // UI camera and its world position may change to suit.
    const Vector2 seen = engine::Camera::Main()->WorldToScreenPoint(piece->Position());

    EffectController::Current()->ExitElementFlyToTargetByCurve(piece, 0, 0, true);
    const Ref<engine::Camera> uiCamera = engine::Camera::All().back();
    // The child is asked because it carries the visual, and a camera draws by the layer of what is
    // rendered.
    EXPECT_TRUE(uiCamera->SeesLayer(piece->Child(0)->Layer()));
    EXPECT_LT(engine::Distance(Vector2(uiCamera->WorldToScreenPoint(piece->Position())), seen), 1);

    RunFor(0.9);
    // The goal starts at 9 and must not drop while the piece is in the air. By 1.6 s in all the
    // piece has landed, the count is 8 and the piece is gone.
    EXPECT_EQ(icon->num(), 9);
    RunFor(0.7);
    EXPECT_EQ(icon->num(), 8);
    EXPECT_FALSE(piece);
}

// Upright, the board's view is wider than the UI's.
TEST_F(EffectsTest, APieceKeepsItsSizeOnScreenAsItSetsOff) {
    StartAny();
    for (const auto [width, height] : {std::pair(1920, 1080), std::pair(1080, 1920)}) {
        engine::Screen::SetSize(width, height);
        // Gives the cameras a few frames to adapt to the new screen shape before anything is
        // measured.
        RunFor(0.1);
        const Ref<SceneObject> piece =
            AssetUtility::CreateElement(ElementModel::CreateJelly(ElementColor::Red), false)->Object();
        // Measures one unit of the piece's own x axis in pixels, so the piece's scale and the
        // camera's zoom both count.
        const auto sizeOnScreen = [&piece](const Ref<engine::Camera>& camera) {
            return engine::Distance(Vector2(camera->WorldToScreenPoint(piece->TransformPoint({1, 0, 0}))),
                                    Vector2(camera->WorldToScreenPoint(piece->Position())));
        };
        const float seen = sizeOnScreen(engine::Camera::Main());

        EffectController::Current()->ExitElementFlyToTargetByCurve(piece, 0, 0, true);
        EXPECT_NEAR(sizeOnScreen(engine::Camera::All().back()), seen, 0.5f) << width << "x" << height;
    }
    // The screen size is set globally, so it is put back for the tests that follow. The checks
    // above are EXPECTs, which do not leave the test early and skip this.
    engine::Screen::SetSize(1920, 1080);
}

TEST_F(EffectsTest, APooledEffectComesBackAsNewAndOutlivesALateReturn) {
    StartAny();
    constexpr auto kBurst = "Effects/Particle/brick_eliminate/brick1_eliminate";
    const Ref<SceneObject> effect =
        EffectController::Current()->DoShowEffectAndDestroy(kBurst, {1, 1, 0}, 0.5f, 2, nullptr, {}, 90);
    // Asks for a second, later return at 1 s, although the effect already goes back by itself at
    // 0.5 s.
    AssetUtility::PoolDestroy(effect, 1);
    RunFor(0.6);
    EXPECT_TRUE(effect->GetComponent<PooledObj>()->isInPool);

    // Taken again at 0.6 s, the same object must have lost the scale of 2 and the turn of 90
    // degrees from its first use.
    ASSERT_EQ(AssetUtility::InstantiatePrefab(kBurst), effect);
    EXPECT_EQ(effect->LocalScale(), Vector3(1));
    EXPECT_EQ(effect->LocalEulerAngles().z, 0);
    RunFor(0.6);
    // It is now 1.2 s, past the late return due at 1 s. That return belonged to the first use and
    // must not take the effect from its second.
    EXPECT_TRUE(effect->IsActive());
}

TEST_F(EffectsTest, AShakeLeavesTheCameraAsItWas) {
    StartAny();
    const Ref<engine::Camera> camera = engine::Camera::Main();
    const Vector3 position = camera->Object()->LocalPosition();
    const float size = camera->orthographicSize;
    CameraShake::Current()->StartShake(1);
    RunFor(0.1);
    EXPECT_NE(camera->Object()->LocalPosition(), position);
    // The second shake starts while the camera is displaced. If it took that spot as the resting
    // place, the camera would end up shifted, so the position is compared exactly.
    CameraShake::Current()->StartShake(0);
    RunFor(0.5);
    EXPECT_EQ(camera->Object()->LocalPosition(), position);
    EXPECT_EQ(camera->orthographicSize, size);
}

TEST_F(EffectsTest, TheGoalPreviewShowsTheGoalsAndLeavesByItself) {
    StartAny();
    Show<LevelRequirePreview>();
    RunFor(0.8);
    const auto preview = engine::World::FindComponent<LevelRequirePreview>();
    ASSERT_TRUE(preview);
    EXPECT_EQ(preview->Requires.at(0)->num(), 9);
    // The level has a single goal, so the second slot of the preview must stay hidden.
    EXPECT_FALSE(preview->Requires.at(1)->Object()->IsActive());
    RunFor(2);
    EXPECT_FALSE(engine::World::FindComponent<LevelRequirePreview>());
}

TEST_F(EffectsTest, ATouchSendsThePraiseOffEarly) {
    StartAny();
    Show<CongratulationTip>();
    RunFor(0.2);
    const auto tip = engine::World::FindComponent<CongratulationTip>();
    ASSERT_TRUE(tip);
    tip->OnPanelClick();
    // This brings the total to 1.8 s after showing, by which time the clicked tip must have
    // destroyed itself.
    RunFor(1.6);
    EXPECT_FALSE(engine::World::FindComponent<CongratulationTip>());
}

TEST_F(EffectsTest, AScriptedTweenWaitsStretchesAndEnds) {
    std::string calls;
    const Ref<SceneObject> target = SceneObject::Create();
    const Ref<CurveTemplate> tween = Slide(target, calls);
    tween->info.delay = 0.5f;
    tween->info.duration = 2;
    // With the delay of 0.5 s and a duration of 2 s, a progress of 0.45 falls at 0.5 + 0.9 = 1.4
    // s, just before the first look at the target.
    tween->progressCallBacks.push_back({[&calls] { calls += "half "; }, 0.45f});
    tween->SetIsExecute(true);
    RunFor(1.5);
    // At 1.5 s the progress is (1.5 - 0.5) / 2 = 0.5, so x is about 5; the tolerance allows for
    // whole frames. The end comes at 2.5 s, and the next check is at 2.6 s.
    EXPECT_NEAR(target->LocalPosition().x, 5, 0.15f);
    RunFor(1.1);
    EXPECT_EQ(target->LocalPosition().x, 10);
    EXPECT_EQ(calls, "half end ");
    EXPECT_FALSE(tween);
}

TEST_F(EffectsTest, ALoopingTweenEndsOnlyByInterruption) {
    std::string calls;
    const Ref<SceneObject> target = SceneObject::Create();
    const Ref<CurveTemplate> tween = Slide(target, calls);
    tween->info.loop = true;
    tween->progressCallBacks.push_back({[&calls] { calls += "half "; }, 0.5f});
    tween->SetIsExecute(true);
    RunFor(2.2);
    // Destroying the target is what stops the loop, and the tween must then report an interruption
    // and not an end. Two "half" calls in 2.2 s fit a cycle of one second, with marks at 0.5 and
    // 1.5 s.
    Destroy(target);
    Tick(3);
    EXPECT_EQ(calls, "half half interrupt ");
}

// An icon that has an arrival clip of its own plays it, or nothing; any other bounces, once however fast items come.
TEST_F(EffectsTest, AGoalIconGreetsAnArrivalWithItsClipOrOneBounce) {
    StartAny();
    // Gives nullopt if no bounce was started, and true if the second arrival, 0.03 s later, finds
    // the same action still running and does not start another.
    const auto bounces = [this](TargetType kind) {
        const Ref<SceneObject> view = SceneObject::Create();
        TargetCollectEffect effect;
        effect.SetView(view, kind);
        effect.ShowAnimCollected();
        const auto first = CustomActionExtension::GetActionState(view, TargetCollectEffect::tag);
        RunFor(0.03);
        effect.ShowAnimCollected();
        const auto second = CustomActionExtension::GetActionState(view, TargetCollectEffect::tag);
        return first ? std::optional(first == second) : std::nullopt;
    };
    EXPECT_EQ(bounces(TargetType::CupCake), std::nullopt);
    EXPECT_EQ(bounces(TargetType::Umbrella), std::nullopt);
    EXPECT_EQ(bounces(TargetType::Waffle), std::optional(true));
}

TEST_F(EffectsTest, ThePathKeyedPoolRefillsWhatWasTaken) {
    const std::string path = "Eliminate/level/grid/arrow_down";
    ObjectPool::Preload(path, 2);
    // A second preload of the same path adds nothing: the pool stays at 2, as the third request
    // below shows by coming back empty.
    ObjectPool::Preload(path, 9);
    const Ref<SceneObject> first = ObjectPool::GetSceneObject(path, true);
    EXPECT_TRUE(ObjectPool::GetSceneObject(path, true));
    EXPECT_FALSE(ObjectPool::GetSceneObject(path, true));

    ObjectPool::PoolObject(first);
    Tick(2);
    EXPECT_EQ(ObjectPool::GetSceneObject(path, true), first);
    // Both objects are out at this point and neither has been returned, so the next request can
    // succeed only if the refill made a new one.
    ObjectPool::RefillPool();
    EXPECT_TRUE(ObjectPool::GetSceneObject(path, true));
}

} // namespace
} // namespace match3::test
