/*
 * Runs the camera's glides, its opening zoom and a parallax layer through simulated frames and
 * checks where each comes to rest. The glide test uses the camera that comes with the board, while
 * the other two build camera objects of their own. Callbacks count the arrivals, so that an end
 * reported twice fails as surely as one never reported.
 */
#include "board_fixture.h"
#include "engine/render/camera.h"
#include "garden/board/camera/main_camera.h"
#include "garden/board/layers/parallax_layer.h"
#include "support/world_aside.h"

using CameraTest = BoardFixture;
// The cameras of a game that an earlier test in this process left up sleep through these, which make their own.
class CameraServices : public EngineTest {
private:
    const WorldAside m_aside;
};
using namespace Qelm::CameraSystem;

TEST_F(CameraTest, AGlideBeyondTheLimitsEndsAtTheNearestPointAndReportsOnce) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    int arrivals = 0;
    camera->SwoopTo(-500, 20, [&] { ++arrivals; });
    RunFor(4);
    EXPECT_EQ(arrivals, 1);
    EXPECT_EQ(camera->CurrentState(), CameraStateID::Idle);
    EXPECT_NEAR(CameraManager::Camera()->VisibleRect().x, camera->HomePlayableBounds().Min().x, 0.01);

    // Away from home the limits are a spring, which the glide starts outside of.
    camera->isHomeArea = false;
    camera->bounds = Bounds::FromMinMax({0, 0, -1}, {10, 10, 1});
    // The first arrival starts the second glide from inside its own callback and counts nothing
    // itself, so the count reaches 2 only if both glides finish.
    camera->SwoopTo(50, 5, [&] { camera->SwoopTo(2, 2, [&] { ++arrivals; }); });
    RunFor(6);
    EXPECT_EQ(arrivals, 2);
    EXPECT_EQ(CameraManager::Position2D(), Vector2(2, 2));

    camera->PlaceAt({13, 2});
    Tick();
    // x starts 3 past the limit of 10, and one frame takes back 0.33 of that excess: 13 - 0.99 =
    // 12.01.
    EXPECT_NEAR(CameraManager::X(), 13 - 3 * 0.33, 1e-4);
}

TEST_F(CameraServices, TheOpeningZoomWaitsRunsAndReportsOnce) {
    const auto object = SceneObject::Create();
    object->AddComponent<engine::Camera>();
    const auto camera = object->AddComponent<MainCamera>();
    EXPECT_EQ(CameraService::MainCamera(), camera);

    int completed = 0;
    MainCamera::InitialAnimationCompleted.Subscribe(this, [&] { ++completed; });
    camera->SetIsHandlingInput(true);
    camera->CreateInitialZoom();
    int frames = 0;
    // The zoom clears this handle when it is done, which ends the loop; until then the test calls
    // the update by hand.
    for (; camera->initialUpdateZoomIn; ++frames) {
        Tick();
        camera->initialUpdateZoomIn->UpdateCall();
    }
    EXPECT_NEAR(frames, 240, 3);
    EXPECT_EQ(CameraModel::ZoomLevel, 15);
    EXPECT_EQ(completed, 1);

    Destroy(object);
    Tick();
    EXPECT_FALSE(CameraService::MainCamera().WasSet());
}

TEST_F(CameraServices, AParallaxLayerShiftsAndWraps) {
    const auto camera = SceneObject::Create();
    camera->SetTag("MainCamera");
    camera->AddComponent<engine::Camera>();
    const auto layer = SceneObject::Create()->AddComponent<ParallaxLayer>();
    const auto left = SceneObject::Create("Left", layer->Object());
    SceneObject::Create("Right", layer->Object())->SetPosition({20, 0, 0});
    layer->m_cameraOriginPoint = SceneObject::Create();
    layer->m_parallaxType = ParallaxTypeID::Foreground;
    layer->m_movementFactor = 0.5f;
    layer->m_wrapX = true;

    camera->SetPosition({12, 0, 0});
    Tick();
    // The foreground moves against the camera: 12 from the origin times 0.5 gives -6.
    EXPECT_EQ(layer->Object()->Position().x, -6);
    // Left would follow its parent to -6, but the wrap carries it on by 32 to 26.
    EXPECT_EQ(left->Position().x, -6 + 32);
}
