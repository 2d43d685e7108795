/*
 * Checks the polygon test, the trail switch and the polygon handling of the finger guides. The
 * point test is a static function run without an engine, while the trail and the guide are
 * components placed on a fresh scene object.
 */
#include "engine/render/line.h"
#include "progress/tutorial/finger_guides.h"
#include "support/engine_test.h"

namespace {

TEST(FingerGuide, APointIsInsideByTheEvenOddRule) {
    const Component_FingelGuide::Corners square{{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const struct {
        Vector2 point;
        bool inside;
    } cases[] = {{{0.5f, 0.5f}, true}, {{1.5f, 0.5f}, false}, {{0.5f, 0}, true}, {{0.5f, 1}, false}};
    // On the edges, the side at y 0 counts as inside and the one at y 1 as outside, so a point
    // shared by two stacked squares would belong to one of them.
    for (const auto& [point, inside] : cases)
        EXPECT_EQ(Component_FingelGuide::IsPointInPolygon(point.x, point.y, square), inside)
            << point.x << "," << point.y;
    EXPECT_FALSE(Component_FingelGuide::IsPointInPolygon(0.5f, 0.5f, {}));
}

class Guides : public EngineTest {};

TEST_F(Guides, ATrailIsSwitchedOnlyOnAChangeAndClearedEachTime) {
    const Ref<SceneObject> hand = SceneObject::Create("Hand");
    const Ref<engine::Trail> trail = hand->AddComponent<engine::Trail>();
    const Ref<TrailEffect> effect = hand->AddComponent<TrailEffect>();
    effect->SetEffectActive(true);
    EXPECT_TRUE(trail->IsEnabled());
    trail->SetEnabled(false); // someone else switched it off: a second "on" is no change
    effect->SetEffectActive(true);
    EXPECT_FALSE(trail->IsEnabled());
    effect->SetEffectActive(false);
    EXPECT_FALSE(trail->IsEnabled());
}

TEST_F(Guides, APolygonOfOtherThanFourCornersLeavesThePreviousOne) {
    const Ref<SceneObject> object = SceneObject::Create("Guide");
    const Ref<Component_FingelGuide> guide = object->AddComponent<Component_FingelGuide>();
    const Component_FingelGuide::Corners square{{0, 0}, {2, 0}, {2, 2}, {0, 2}};
    guide->StartPlay(1, 0, square, Vector3(0), 1.5f);
    guide->StartPlay(1, 1, {{0, 0}, {1, 1}, {0, 1}}, Vector3(0), 1.5f);
    // The three corners of the second call were not taken over: the square and its four material
    // vectors stay.
    EXPECT_EQ(guide->Polygon(), square);
    EXPECT_EQ(guide->MaterialVectors().size(), 4u);
    EXPECT_FALSE(guide->TimeEnd());
    guide->OnPlayEnd();
}

} // namespace
