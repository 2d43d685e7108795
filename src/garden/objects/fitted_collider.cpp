#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "engine/render/renderer.h"

// The touchable shape of a board object: an oval within its picture, so that the empty corners of a tall object do not
// hide the cells behind it.
class FittedCollider : public engine::PolygonCollider {
private:
    static constexpr int kCorners = 12;
    // Pictures have a clear margin.
    static constexpr float kShareOfPicture = 0.9f;

    void OnCreated() override {
        const Rect picture = GetComponent<engine::Renderer>()->LocalRect();
        const Vector2 radii = picture.Size() * (kShareOfPicture / 2);
        std::vector<Vector2> points;
        for (int corner = 0; corner < kCorners; ++corner)
            points.push_back(picture.Center() + radii * engine::Rotated({1, 0}, 360.0f * float(corner) / kCorners));
        SetPoints(std::move(points));
    }
};

REGISTER_COMPONENT(FittedCollider);
