/*
 * Checks the point, ray and area queries of physics in two ways: on a small fixed scene whose hits
 * can be worked out by hand, and on a random one, where each answer must equal that of a plain
 * loop over the colliders. The random test makes a few changes, picks points near what changed,
 * and compares ids in order. Both fixtures first set the existing world aside, then note its
 * roots, and only then build their own objects, so that the clean-up takes away just what the test
 * made.
 */
#include "engine/physics/collider.h"

#include "support/engine_test.h"
#include "support/world_aside.h"

#include <random>

namespace engine {
namespace {

// Takes away, with the test, the objects that it made, whose shapes would stand in the way of the next test in this
// process.
class Shapes {
public:
    Shapes() : m_before(World::Roots()) {}
    ~Shapes() {
        for (const Ref<SceneObject>& root : World::Roots()) {
            if (!engine::Contains(m_before, root))
                DestroyNow(root);
        }
    }
    Shapes(const Shapes&) = delete;
    Shapes& operator=(const Shapes&) = delete;

private:
    // The roots that stood before the test, which the destructor spares.
    std::vector<Ref<SceneObject>> m_before;
};

class ColliderTest : public EngineTest {
protected:
    // The colliders of what an earlier test in this process left up, such as a game, are not among these.
    const WorldAside m_aside;
    // A template's address is taken for the rest of the process, so an earlier test here may have added it already.
    ColliderTest() {
        if (!Templates::Exists("collider_test"))
            Templates::AddText("collider_test", R"(<Template>
          <Object name="B" position="0,0,1" rotation="90"><BoxCollider size="4,1"/></Object>
          <Object name="C" scale="2" layer="UI"><CircleCollider radius="0.5" offset="0,1"/></Object>
          <Object name="P" position="5,0"><PolygonCollider points="0,0; 2,0; 2,1; 1,1; 1,2; 0,2"/></Object>
          <Object name="Flat" scale="0"><BoxCollider/></Object>
        </Template>)");
        scene = Instantiate("collider_test");
    }

    // Joins the names in the order of the result, so that "CB" checks both what was hit and that C
    // came first.
    static std::string Names(const Physics::Colliders& colliders) {
        std::string names;
        for (const Ref<Collider>& collider : colliders)
            names += collider->Object()->Name();
        return names;
    }

    // Members are made in order, before the constructor's body: this notes the roots once the
    // world is aside and before the scene exists, so the scene counts as the test's own.
    Shapes shapes;
    Ref<SceneObject> scene;
};

TEST_F(ColliderTest, PointsHitShapesAsPlacedAndFrontFirst) {
    // Turned by 90 degrees, B spans 0.5 either side of x = 0 and 2 up and down, so it misses
    // 1.5,0. C's offset and radius double with its scale, which makes a circle of radius 1 about
    // 0,2. At 0,1.5 both are hit, and C comes first with z 0 against B's 1. The point 6.5,1.5
    // falls in the notch of the L-shaped P.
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
    // At this height P ends at x = 6, so the distance is 10 - 6 = 4: it is in world units, and not
    // in lengths of the direction, which is 2 long.
    const RayHit hit = Physics::Raycast({10, 1.5f}, {-2, 0});
    EXPECT_EQ(hit.collider->Object()->Name(), "P");
    EXPECT_FLOAT_EQ(hit.distance, 4);
    EXPECT_FALSE(Physics::Raycast({10, 1.5f}, {-1, 0}, 3.9f));
    // With no direction to go in, the ray still hits B, in which it starts.
    EXPECT_TRUE(Physics::Raycast({0, -1}, {0, 0}));
    // P's nearest point is 5,1, at a distance of 1.
    EXPECT_EQ(Names(Physics::OverlapCircleAll({4, 1}, 1.1f)), "P");
    // The strip crosses B between its ends: neither shape holds a corner of the other.
    EXPECT_EQ(Names(Physics::OverlapRectAll({-3, -1.2f, 6, 0.1f})), "B");
}

// The queries look only near the point; whatever happens to the colliders, they must find what a look at every one of
// them finds, in the same order.
class ColliderChangesTest : public EngineTest {
protected:
    // The colliders of what an earlier test in this process left up, such as a game, are not among these.
    const WorldAside m_aside;
    Shapes shapes;
    // A fixed seed, so that a step that fails comes again in the next run.
    std::mt19937 random{7};

    float Between(float low, float high) { return std::uniform_real_distribution<float>(low, high)(random); }
    // From 0 to count - 1; count must be at least 1.
    int Below(int count) { return std::uniform_int_distribution<int>(0, count - 1)(random); }
    Vector2 Somewhere(float reach) { return {Between(-reach, reach), Between(-reach, reach)}; }

    void AddShape(const Ref<SceneObject>& object) {
        switch (Below(3)) {
        case 0: object->AddComponent<BoxCollider>()->SetSize({Between(0.2f, 5), Between(0.2f, 5)}); break;
        case 1: object->AddComponent<CircleCollider>()->SetRadius(Between(0.1f, 2)); break;
        default: {
            std::vector<Vector2> points;
            // The bound is drawn again before each corner, which gives 3 to 7 corners, and seldom
            // 7.
            for (int corner = 0; corner < 3 + Below(5); ++corner)
                points.push_back(Somewhere(2));
            object->AddComponent<PolygonCollider>()->SetPoints(points);
        }
        }
    }

    Ref<SceneObject> AddObject() {
        const Ref<SceneObject> parent = objects.empty() || Below(3) == 0 ? nullptr : objects[Below(objects.size())];
        const Ref<SceneObject> object = SceneObject::Create("O" + std::to_string(made++), parent);
        // Depths differ so that the order of the hits is tested too.
        object->SetLocalPosition(Vector3(Somewhere(30), Between(-2, 2)));
        AddShape(object);
        if (Below(4) == 0) // each of an object's colliders follows it
            AddShape(object);
        objects.push_back(object);
        return object;
    }

    // Destroyed objects stay in the list until this drops them, so what it returns is alive.
    Ref<SceneObject> AnyObject() {
        std::erase_if(objects, [](const Ref<SceneObject>& object) { return !object; });
        return objects.empty() ? AddObject() : objects[Below(objects.size())];
    }

    // One change of the kinds that move a collider, reshape it, or take it out of or back into the queries.
    void Change() {
        // Half the time the object changed last is changed again, so that several changes pile up
        // on it before a query. The last change may have destroyed it, hence the check.
        const Ref<SceneObject> object =
            Below(2) == 0 && !changed.empty() && changed.back() ? changed.back() : AnyObject();
        changed.push_back(object);
        const Ref<Collider> collider = object->GetComponent<Collider>();
        // Both 14 and 15 reach the default, so an object is added twice as often as one is picked
        // to be destroyed.
        switch (Below(16)) {
        case 0: object->SetLocalPosition(Vector3(Somewhere(30), Between(-2, 2))); break;
        case 1: object->Translate(Vector3(Somewhere(0.5f), 0)); break;
        // Turns about z alone, from any rotation, and now and then a tilt.
        case 2: object->SetLocalEulerAngles({Below(6) == 0 ? Between(0, 60) : 0, 0, Between(0, 360)}); break;
        case 3:
        case 4: object->Rotate({0, 0, Between(-10, 10)}); break;
        case 5:
            // One time in five the width is scaled to nothing; a negative scale mirrors the shape.
            object->SetLocalScale(Below(5) == 0 ? Vector3(0, 1, 1) : Vector3(Between(-3, 3), Between(0.2f, 3), 1));
            break;
        case 6: {
            const Ref<SceneObject> parent = Below(4) == 0 ? nullptr : AnyObject();
            // An object cannot go beneath its own descendant, so such a pick changes nothing.
            if (!parent || !parent->IsChildOf(object))
                object->SetParent(parent, Below(2) == 0);
            break;
        }
        case 7: object->SetActive(!object->IsActive()); break;
        case 8:
            if (collider)
                collider->SetEnabled(!collider->IsEnabled());
            break;
        case 9:
            if (collider)
                collider->SetOffset(Somewhere(1));
            break;
        case 10:
            // A box 400 wide reaches far beyond the 30 units within which objects are placed.
            if (const Ref<BoxCollider> box = object->GetComponent<BoxCollider>())
                box->SetSize(Below(6) == 0 ? Vector2(400, 1) : Vector2(Between(0.2f, 8), Between(0.2f, 8)));
            else if (const Ref<CircleCollider> circle = object->GetComponent<CircleCollider>())
                circle->SetRadius(Between(0.1f, 4));
            else if (const Ref<PolygonCollider> polygon = object->GetComponent<PolygonCollider>())
                polygon->SetPoints({Somewhere(3), Somewhere(3), Somewhere(3)});
            break;
        case 11: object->SetLayer(Below(2) == 0 ? Layers::kDefault : Layers::kUI); break;
        case 12: DestroyNow(object); break;
        case 13:
            // An object can lose its last collider here; one without a collider gets a new shape
            // instead.
            if (collider && Below(2) == 0)
                DestroyNow(collider);
            else
                AddShape(object);
            break;
        default: AddObject();
        }
    }

    // Mostly by what has just changed.
    Vector2 PointToTry() {
        const Ref<SceneObject> recent = changed.empty() ? nullptr : changed[Below(changed.size())];
        // What changed may since have been destroyed, and then any living object serves.
        const Ref<SceneObject> object = recent && Below(4) != 0 ? recent : AnyObject();
        const Ref<Collider> collider = object->GetComponent<Collider>();
        if (!collider || Below(5) == 0)
            return Somewhere(35);
        // On or just by the outline, where rounding decides, or within it.
        const std::vector<Vector2> outline = collider->WorldOutline();
        const Vector2 corner = outline[Below(outline.size())];
        switch (Below(3)) {
        case 0: return corner;
        case 1: return corner + Somewhere(0.05f);
        default: return Lerp(corner, Vector2(collider->WorldBounds().center), Between(0, 1));
        }
    }

    static std::vector<uint64_t> Ids(const Physics::Colliders& colliders) {
        std::vector<uint64_t> ids;
        for (const Ref<Collider>& collider : colliders)
            ids.push_back(collider.Id());
        return ids;
    }

    // The answer to compare with: it asks each collider itself and uses no query. It sees only
    // what is in the objects list, so a collider made elsewhere would be missed.
    std::vector<uint64_t> LookingAtEach(Vector2 point, uint32_t layers) const {
        Physics::Colliders hits;
        for (const Ref<SceneObject>& object : objects) {
            if (!object)
                continue;
            for (const Ref<Collider>& collider : object->GetComponents<Collider>()) {
                // Shifts the mask down by the object's layer and tests the lowest bit: a mask of
                // UI alone passes only objects on that layer.
                if (collider->IsActiveAndEnabled() && (layers >> object->Layer() & 1) != 0 && collider->Contains(point))
                    hits.push_back(collider);
            }
        }
        // Smaller z first; at equal z the complement puts the larger id first, so 9 comes before
        // 5. As ids differ, no tie is left, even between two colliders of one object.
        std::ranges::sort(hits, {}, [](const Ref<Collider>& collider) {
            return std::pair(collider->Object()->Position().z, ~collider.Id());
        });
        return Ids(hits);
    }

    std::vector<Ref<SceneObject>> objects;
    // The objects changed in the current step, latest last; some may be destroyed.
    std::vector<Ref<SceneObject>> changed;
    int made = 0;
};

TEST_F(ColliderChangesTest, PointsFindWhatEveryColliderSaysAfterAnyChange) {
    for (int i = 0; i < 80; ++i)
        AddObject();
    int hits = 0;
    for (int step = 0; step < 1500; ++step) {
        changed.clear();
        // Counts down to 0 inclusive, which makes one to four changes before the queries.
        for (int change = Below(4); change >= 0; --change)
            Change();
        for (int probe = 0; probe < 4; ++probe) {
            const Vector2 point = PointToTry();
            // The first of the four probes asks for the UI layer alone.
            const uint32_t layers = probe == 0 ? Layers::MaskOf("UI") : Physics::kAllLayers;
            const std::vector<uint64_t> expected = LookingAtEach(point, layers);
            ASSERT_EQ(Ids(Physics::OverlapPointAll(point, layers)), expected)
                << "step " << step << " at " << point.x << ", " << point.y;
            hits += !expected.empty();
        }
    }
    // The probes must mostly land on something, or they prove little.
    EXPECT_GT(hits, 600) << hits;
}

TEST_F(ColliderChangesTest, AnObjectThatTurnsInPlaceIsFoundWhereverItGoesNext) {
    const Ref<SceneObject> parent = SceneObject::Create("Parent");
    const Ref<SceneObject> turning = SceneObject::Create("Turning", parent);
    turning->AddComponent<BoxCollider>()->SetSize({4, 1});
    // The box reaches 2 units along its length and 0.5 across, so each of the two points is inside
    // at one angle and outside at the other.
    for (const float degrees : {90.0f, 0.0f, 90.0f}) {
        turning->SetLocalEulerAngles({0, 0, degrees});
        EXPECT_EQ(static_cast<bool>(Physics::OverlapPoint({0, 1.9f})), degrees == 90) << degrees;
        EXPECT_EQ(static_cast<bool>(Physics::OverlapPoint({1.9f, 0})), degrees == 0) << degrees;
    }
    // A turn, and then more before anyone looks.
    turning->SetLocalEulerAngles({0, 0, 0});
    // Only the parent moves, and the child's box goes with it, to span 8 to 12.
    parent->SetLocalPosition({10, 0, 0});
    EXPECT_FALSE(Physics::OverlapPoint({1.9f, 0}));
    EXPECT_TRUE(Physics::OverlapPoint({11.9f, 0}));
    turning->SetLocalEulerAngles({0, 0, 90});
    // The length grows to 12 and stands upright: it reaches 6 up from the centre, but still only
    // 0.5 sideways, short of x = 11.
    turning->SetLocalScale({3, 1, 1});
    EXPECT_TRUE(Physics::OverlapPoint({10, 5.9f}));
    EXPECT_FALSE(Physics::OverlapPoint({11, 0}));
    // This sets all three angles, so the turn about z is back at 0 and the box lies along x to 16,
    // with a tilt that only makes it lower.
    turning->SetLocalEulerAngles({40, 0, 0});
    EXPECT_TRUE(Physics::OverlapPoint({15.9f, 0}));
    EXPECT_FALSE(Physics::OverlapPoint({10, 5.9f}));
}

TEST_F(ColliderChangesTest, AreasFindEachColliderOnceHoweverManyCellsItCovers) {
    const Ref<SceneObject> wall = SceneObject::Create("Wall");
    wall->AddComponent<BoxCollider>()->SetSize({1000, 2});
    const Ref<SceneObject> patch = SceneObject::Create("Patch");
    patch->SetPosition({40, 0, 0});
    patch->AddComponent<BoxCollider>()->SetSize({20, 20});
    // The area takes in part of the wall and of the patch, which spans 30 to 50; a size of 2 shows
    // that neither is listed twice.
    EXPECT_EQ(Physics::OverlapRectAll({30, -5, 20, 10}).size(), 2u);
    EXPECT_EQ(Physics::OverlapCircleAll({40, 0}, 15).size(), 2u);
    // An area vastly larger than both shapes gives the same two.
    EXPECT_EQ(Physics::OverlapRectAll({-1e6f, -1e6f, 2e6f, 2e6f}).size(), 2u);
    // The patch now spans 90 to 110 in height, so the old area must find the wall alone.
    patch->Translate({0, 100, 0});
    EXPECT_EQ(Physics::OverlapRectAll({30, -5, 20, 10}).size(), 1u);
    EXPECT_EQ(Physics::OverlapCircleAll({40, 100}, 1).size(), 1u);
    // Just inside the wall's end at 500, far from its centre.
    EXPECT_EQ(Physics::OverlapPointAll({499, 0}).size(), 1u);
}

} // namespace
} // namespace engine
