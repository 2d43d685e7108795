#include "core/wq/camera_adapter.h"
#include "core/wq/effect_util.h"
#include "core/wq/input_module.h"
#include "core/wq/laser_ray.h"
#include "core/wq/modal_overlay.h"
#include "core/wq/model_binder.h"
#include "engine/canvas/ui.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "game/game.h"
#include "support/engine_test.h"
#include "support/world_aside.h"

namespace {

using engine::InputFeed;

class WqComponents : public EngineTest {
public:
    void Hear(const std::any& value) { heard += std::any_cast<char>(value); }

protected:
    // What a test built goes with it: its handlers hold the test's own variables, which a later test in this process
    // would otherwise find written by a touch meant for its own objects.
    ~WqComponents() override {
        for (const Ref<SceneObject>& object : m_built)
            DestroyNow(object);
    }

    // Each under an address of its own: an address is taken for the rest of the process.
    Ref<SceneObject> Build(const std::string& content) {
        static int count = 0;
        const std::string address = "Fixture" + std::to_string(++count);
        engine::Templates::AddText(address, "<Template>" + content + "</Template>");
        return m_built.emplace_back(Instantiate(address));
    }
    // What an earlier test in this process left up, such as a game with a camera, boards and an input module of its
    // own, sleeps while the test lives, once such a game is through any change of level, which would otherwise go on
    // without its own interface.
    WorldAside GameAside() {
        (void)RunUntil([] { return !Game::Instance() || Game::IsLevelUp(); }, 5);
        return {};
    }
    void Press(Vector2 at) {
        InputFeed::FingerDown(0, at);
        Tick();
    }
    void Drag(Vector2 to) {
        InputFeed::FingerMoved(0, to);
        Tick();
    }
    void Release(Vector2 at) {
        InputFeed::FingerUp(0, at);
        Tick();
    }

    std::string heard;

private:
    std::vector<Ref<SceneObject>> m_built;
};

TEST_F(WqComponents, DelayedChangesArriveByDelayAndThenNewestFirst) {
    ModelBinder::BindProp("moves", this, &WqComponents::Hear);
    ModelBinder::BindProp("moves", this, &WqComponents::Hear);
    ModelBinder::UnbindProp("moves", this, &WqComponents::Hear);
    for (const auto& [value, delay] : {std::pair{'d', 0.5f}, {'c', 0.5f}, {'b', 0.2f}, {'a', 0}})
        ModelBinder::OnPropChanged("moves", value, delay);
    EXPECT_EQ(heard, "a");
    RunFor(0.6);
    EXPECT_EQ(heard, "abcd");
}

TEST_F(WqComponents, TheBoardHearsTouchesOnItsColliderInItsOwnSpace) {
    const WorldAside aside = GameAside();
    const auto board = Build(R"(<Object name="Eye" tag="MainCamera"><Camera/></Object>
        <Object name="Board" position="1,0"><BoxCollider size="30"/><TouchSimulator/></Object>)")
                           ->GetComponentInChildren<TouchSimulator>();
    Vector2 began;
    board->RegisterEventHandler([&](Vector2 at) { began = at; }, [&](Vector2) { heard += "moved "; },
                                [&](Vector2) { heard += "ended "; }, [&](Vector2) { heard += "held "; });
    Vector2 finger = engine::Screen::Size() / 2.0f;
    Press(finger);
    EXPECT_NEAR(began.x, -1, 1e-4f);
    Drag(finger += Vector2(40, 0));
    // A finger that trembles where it rests is held, once, however long.
    for (int i = 0; i < 80; ++i)
        Drag(finger + Vector2(i % 2 ? 3 : -1, 0));
    Release(finger);
    EXPECT_EQ(heard, "moved held ended ");

    // A finger that rests sends no drag events, and is held all the same; a shorter rest is no hold.
    for (const auto& [seconds, expected] : {std::pair{0.4, "ended "}, {0.7, "held ended "}, {3.0, "held ended "}}) {
        heard.clear();
        Press(finger);
        RunFor(seconds);
        Release(finger);
        EXPECT_EQ(heard, expected) << seconds;
    }

    // A slow drag, a few pixels an event, moves all the same.
    heard.clear();
    Press(finger);
    Drag(finger += Vector2(0, 20));
    for (int i = 0; i < 60; ++i)
        Drag(finger += Vector2(0, 2));
    Release(finger);
    std::string moves;
    for (int i = 0; i < 21; ++i)
        moves += "moved ";
    EXPECT_EQ(heard, moves + "ended ");
}

TEST_F(WqComponents, AnOverlayHearsClicksExceptHastyRepeats) {
    const WorldAside aside = GameAside();
    const auto overlay = Build(R"(<Canvas/><WqStandaloneInputModule multiTouchEnabled="false"/>
        <Object name="Shade"><ModalOverlay/></Object>)")
                             ->GetComponentInChildren<ModalOverlay>();
    int clicks = 0;
    overlay->clickHandler = [&clicks] { ++clicks; };
    const auto tapAfter = [&](double seconds) {
        RunFor(seconds);
        Press({10, 10});
        Release({10, 10});
        return clicks;
    };
    EXPECT_EQ(tapAfter(0.1), 1);
    EXPECT_EQ(tapAfter(0.1), 1);
    EXPECT_EQ(tapAfter(0.1), 2);
    overlay->SetOverlayEnabled(false);
    EXPECT_EQ(tapAfter(1), 2);
}

TEST_F(WqComponents, WithoutMultiTouchASecondFingerPressesNothingUntilTheFirstHasLifted) {
    const WorldAside aside = GameAside();
    const auto scene = Build(R"(<Canvas/><WqStandaloneInputModule multiTouchEnabled="false"/>
        <Object name="A" pos="-300,0" size="200"><Image/><Button/></Object>
        <Object name="B" pos="300,0" size="200"><Image/><Button/></Object>)");
    std::string clicked;
    for (const char* name : {"A", "B"})
        scene->Find(name)->GetComponent<engine::Button>()->Clicked.Subscribe(this,
                                                                             [&clicked, name] { clicked += name; });
    const Vector2 a = engine::Screen::Size() / 2.0f - Vector2(300, 0);
    const Vector2 b = engine::Screen::Size() / 2.0f + Vector2(300, 0);
    InputFeed::FingerDown(1, a);
    Tick();
    InputFeed::FingerDown(2, b);
    Tick();
    InputFeed::FingerUp(1, a);
    Tick();
    InputFeed::FingerUp(2, b);
    Tick();
    EXPECT_EQ(clicked, "A");
    InputFeed::FingerDown(3, b);
    Tick();
    InputFeed::FingerUp(3, b);
    Tick();
    EXPECT_EQ(clicked, "AB");
}

TEST_F(WqComponents, TheCameraKeepsTheDesignsWidthOnNarrowScreens) {
    const auto camera =
        Build(R"(<Camera/><CameraAdapter designWidth="1080" designHeight="1920"/>)")->GetComponent<engine::Camera>();
    const Vector2 screen = engine::Screen::Size();
    for (const auto& [width, height, size] :
         {std::tuple{1920, 1080, 5.4f}, {2400, 1080, 5.4f}, {1200, 900, 7.2f}, {1080, 1920, 17.0667f}}) {
        engine::Screen::SetSize(width, height);
        EXPECT_NEAR(camera->orthographicSize, size, 1e-4f) << width;
    }
    // As it was, for the tests that follow in this process, whose fingers move by pixels.
    engine::Screen::SetSize(engine::RoundToInt(screen.x), engine::RoundToInt(screen.y));
}

TEST_F(WqComponents, ALaserTurnsAndGrowsTowardsItsTarget) {
    const auto target = SceneObject::Create();
    target->SetPosition({3, 0, 0});
    const auto beam = LaserRay::CreateRender(SceneObject::Create(), {}, {0, 1, 0}, 0.5f, Build("<Sprite/>"), target);
    Tick(15);
    EXPECT_NEAR(beam->LocalEulerAngles().z, 270, 1e-3f);
    EXPECT_NEAR(beam->LocalScale().y, 2.8f, 0.2f);
    RunFor(1);
    EXPECT_NEAR(beam->LocalScale().y, 5.6f, 1e-3f);
}

TEST_F(WqComponents, AJellyPopsUpFromNothingAndCurvesMayStartBackwards) {
    const auto piece = SceneObject::Create();
    piece->SetLocalScale(Vector3(2));
    CustomActionExtension::RunAction(piece, EffectUtil::CreateJellyPopAction(piece, 0.1f));
    EXPECT_EQ(piece->LocalScale(), Vector3(0));
    RunFor(0.9);
    EXPECT_LT(engine::Distance(piece->LocalScale(), Vector3(2, 2, 1)), 1e-4f);

    const Vector3 control = EffectUtil::BesizeControlPos({}, {10, 0, 0}, {90, 90, -3, -3}, true);
    EXPECT_LT(engine::Distance(control, Vector3(0, -10, 0)), 1e-4f);
}

} // namespace
