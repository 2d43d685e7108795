#include "camp/world/qz_wanderer.h"
#include "support/engine_test.h"

namespace {

class Wanderer : public EngineTest {
protected:
    Wanderer() {
        walker = SceneObject::Create("Picture")->AddComponent<QzWanderer>();
        walker->Init(2, 0.65f, RangeF(0.5f, 0.5f), [this] {
            ++asked;
            return MakeShared<QzDestination>(target);
        });
    }
    // Its walker asks this fixture where to go, so it goes with it, before a next test in this process runs frames.
    ~Wanderer() override { Destroy(walker->Object()); }

    Ref<QzWanderer> walker;
    Vector3 target{0.78f, 1.04f, 0}; // one second's walk
    int asked = 0;
};

TEST_F(Wanderer, IsIdleUntilStartedThenIdlesAndWalksOntoItsDestination) {
    EXPECT_FALSE(walker->IsEnabled());
    RunFor(2);
    EXPECT_EQ(asked, 0);

    walker->StartWandering();
    RunFor(0.45);
    EXPECT_EQ(asked, 0); // still idling
    RunFor(0.6);
    EXPECT_EQ(asked, 1);
    const float halfway = engine::Length(walker->Object()->Position());
    EXPECT_NEAR(halfway, 0.55f * 1.3f, 0.05f);
    RunFor(0.6);
    EXPECT_EQ(walker->Object()->Position(), target); // set exactly on the point
}

TEST_F(Wanderer, AWalkToWhereItStandsEndsAtOnceAndEachWalkAsksOnce) {
    target = Vector3(0);
    walker->StartWandering();
    RunFor(0.5 + 3 * kFrameSeconds);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(walker->Object()->Position(), Vector3(0));
    RunFor(0.55);
    EXPECT_EQ(asked, 2); // the next idle began straight after
}

TEST_F(Wanderer, StoppingLeavesItWhereItIs) {
    walker->StartWandering();
    RunFor(1);
    walker->StopWandering();
    const Vector3 stopped = walker->Object()->Position();
    RunFor(3);
    EXPECT_EQ(walker->Object()->Position(), stopped);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(walker->IsEnabled());
}

} // namespace
