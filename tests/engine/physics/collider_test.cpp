#include "engine/physics/collider.h"

#include "support/engine_test.h"

namespace engine {
namespace {

class ColliderTest : public EngineTest {
protected:
    ColliderTest() {
        Templates::AddText("collider_test", R"(<Template>
          <Object name="B" position="0,0,1" rotation="90"><BoxCollider size="4,1"/></Object>
          <Object name="C" scale="2" layer="UI"><CircleCollider radius="0.5" offset="0,1"/></Object>
          <Object name="P" position="5,0"><PolygonCollider points="0,0; 2,0; 2,1; 1,1; 1,2; 0,2"/></Object>
          <Object name="Flat" scale="0"><BoxCollider/></Object>
        </Template>)");
        scene = Instantiate("collider_test");
    }

    static std::string Names(const Physics::Colliders& colliders) {
        std::string names;
        for (const Ref<Collider>& collider : colliders)
            names += collider->Object()->Name();
        return names;
    }

    Ref<SceneObject> scene;
};

TEST_F(ColliderTest, PointsHitShapesAsPlacedAndFrontFirst) {
    const std::pair<Vector2, const char*> cases[] = {
        {{0, 1.5f}, "CB"}, {{1.5f, 0}, ""}, {{0.9f, 2}, "C"}, {{5.5f, 1.5f}, "P"}, {{6.5f, 1.5f}, ""}};
    for (const auto& [point, names] : cases)
        EXPECT_EQ(Names(Physics::OverlapPointAll(point)), names) << point.x << ", " << point.y;
    EXPECT_EQ(Names(Physics::OverlapPointAll({0, 1.5f}, ~Layers::MaskOf("UI"))), "B");
    scene->Find("B")->SetActive(false);
    DestroyNow(scene->Find("C"));
    EXPECT_FALSE(Physics::OverlapPoint({0, 1.5f}));
}

TEST_F(ColliderTest, RaysAndAreas) {
    const RayHit hit = Physics::Raycast({10, 1.5f}, {-2, 0});
    EXPECT_EQ(hit.collider->Object()->Name(), "P");
    EXPECT_FLOAT_EQ(hit.distance, 4);
    EXPECT_FALSE(Physics::Raycast({10, 1.5f}, {-1, 0}, 3.9f));
    EXPECT_TRUE(Physics::Raycast({0, -1}, {0, 0}));
    EXPECT_EQ(Names(Physics::OverlapCircleAll({4, 1}, 1.1f)), "P");
    EXPECT_EQ(Names(Physics::OverlapRectAll({-3, -1.2f, 6, 0.1f})), "B");
}

} // namespace
} // namespace engine
