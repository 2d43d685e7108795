/*
 * Works out the rectangle and position of a UI object from its anchors, pivot, anchored position
 * and size, and passes a changed rectangle down the tree. Setters store their value and end in
 * `Apply`, which moves the object, keeps the new rectangle and goes on to the nearest rectangles
 * below. `CatchUp` first turns a move made on the object itself into an anchored position. `Apply`
 * does nothing until `OnLoaded` has folded the insets, so values read from a template may arrive
 * in pieces.
 */
#include "engine/canvas/rect_transform.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/layout.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

struct AnchorPreset {
    std::string_view name;
    Vector2 min;
    Vector2 max;
};

const AnchorPreset kAnchorPresets[] = {
    {"top-left", {0, 1}, {0, 1}},      {"top", {0.5f, 1}, {0.5f, 1}},          {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}}, {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},   {"bottom", {0.5f, 0}, {0.5f, 0}},       {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},       {"stretch-x", {0, 0.5f}, {1, 0.5f}},    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"stretch-top", {0, 1}, {1, 1}},   {"stretch-bottom", {0, 0}, {1, 0}},     {"stretch-left", {0, 0}, {0, 1}},
    {"stretch-right", {1, 0}, {1, 1}},
};

const AnchorPreset* FindPreset(std::string_view name) {
    const auto* found = std::ranges::find(kAnchorPresets, name, &AnchorPreset::name);
    return found == std::end(kAnchorPresets) ? nullptr : found;
}

// A point of the unit square, by its name or as "x,y".
Vector2 ParsePoint(std::string_view text) {
    // A preset that spans a band gives its middle, so "stretch-top" as a pivot is (0.5, 1).
    if (const AnchorPreset* preset = FindPreset(text))
        return (preset->min + preset->max) / 2.0f;
    Vector2 point{0};
    ParseField(text, point);
    return point;
}

template <class Convert>
Rect Enclose(const std::array<Vector3, 4>& corners, Convert convert) {
    // Starts from a corner and not from zero, which would stretch the result to the origin.
    Vector2 min = convert(corners[0]);
    Vector2 max = min;
    for (size_t i = 1; i < corners.size(); ++i) {
        const Vector2 point = convert(corners[i]);
        min = glm::min(min, point);
        max = glm::max(max, point);
    }
    return Rect::FromMinMax(min, max);
}

} // namespace

REGISTER_COMPONENT(RectTransform);

Insets Insets::FromField(std::string_view text) {
    // One or two values serve opposite sides alike: "10,4" gives 10 at left and right, 4 at bottom
    // and top.
    if (SplitField(text, ',').size() <= 2) {
        Vector2 sides{0};
        ParseField(text, sides);
        return {sides.x, sides.y, sides.x, sides.y};
    }
    Vector4 sides{0};
    ParseField(text, sides);
    return {sides.x, sides.y, sides.z, sides.w};
}

void RectTransform::Describe(Fields& fields) {
    fields.Add("anchorMin", m_anchorMin);
    fields.Add("anchorMax", m_anchorMax);
    fields.Add("pos", m_anchoredPosition);
    fields.Add("size", m_sizeDelta);
    fields.Shorthand("anchor", [this](std::string_view text) { ReadAnchor(text); });
    fields.Shorthand("pivot", [this](std::string_view text) { m_pivot = ParsePoint(text); });
    fields.Shorthand("inset", [this](std::string_view text) { ReadInsets(text); });
}

void RectTransform::ReadAnchor(std::string_view text) {
    const AnchorPreset* preset = FindPreset(text);
    // Text that names no preset is a single point, on which both anchors fall.
    m_anchorMin = preset ? preset->min : ParsePoint(text);
    m_anchorMax = preset ? preset->max : m_anchorMin;
    // A band along an edge grows away from that edge.
    if (m_anchorMin != m_anchorMax)
        m_pivot = (m_anchorMin + m_anchorMax) / 2.0f;
    // Along a stretched axis the size is added to the span of the anchors, so an earlier one would
    // make the rectangle overshoot; 0 matches the span exactly. The other axis keeps its size.
    for (int axis = 0; axis < 2; ++axis) {
        if (m_anchorMin[axis] != m_anchorMax[axis])
            m_sizeDelta[axis] = 0;
    }
}

void RectTransform::ReadInsets(std::string_view text) {
    // Insets need anchors that differ, so anchors on one point become a full stretch.
    if (m_anchorMin == m_anchorMax)
        ReadAnchor("stretch");
    // Only kept here, because the anchors and the pivot that `FoldInsets` needs may still change
    // while the template is read.
    m_insets = Insets::FromField(text);
}

void RectTransform::FoldInsets() {
    if (!m_insets)
        return;
    for (int axis = 0; axis < 2; ++axis) {
        if (m_anchorMin[axis] == m_anchorMax[axis])
            continue;
        // Left 10 and right 30 with pivot 0.5 give a size of -40 and a position of 10 - 20 = -10.
        // In a parent 200 wide with anchors 0 and 1 that is a width of 160 with its pivot at 90,
        // thus from 10 to 170.
        m_sizeDelta[axis] = -m_insets->Total()[axis];
        m_anchoredPosition[axis] = m_insets->Min()[axis] + m_sizeDelta[axis] * m_pivot[axis];
    }
    m_insets.reset();
}

void RectTransform::OnCopiedFrom(const Component& source) {
    const auto& other = static_cast<const RectTransform&>(source);
    m_pivot = other.m_pivot;
    m_anchoredPosition = other.AnchoredPosition();
    // If the copy stands where its source does, its first `Apply` sees no move and keeps the
    // anchored position taken over above.
    m_appliedPosition = other.Object()->LocalPosition();
}

void RectTransform::OnLoaded() {
    FoldInsets();
    m_loaded = true;
    Apply();
}

void RectTransform::OnParentChanged() {
    const SceneObject* parent = Object()->ParentPointer();
    // Under the same parent there is work only if that parent has no rectangle: the one that
    // counts then lies further up and may be another by now.
    if (parent != m_appliedParent || !parent || !Find(*parent))
        Apply();
}

RectTransform* RectTransform::Find(const SceneObject& object) {
    for (Component* component : object.ComponentPointers()) {
        // Compares the exact type, so a class derived from this one is not found.
        if (&typeid(*component) == &typeid(RectTransform))
            return static_cast<RectTransform*>(component);
    }
    return nullptr;
}

Rect RectTransform::ParentRect() const {
    for (const SceneObject* above = Object()->ParentPointer(); above; above = above->ParentPointer()) {
        if (const RectTransform* parent = Find(*above))
            return parent->LocalRect();
    }
    return {};
}

// Takes in a move or a change of parent that was made on the object itself.
void RectTransform::CatchUp() const {
    const SceneObject& object = *Object();
    if (m_appliedParent != object.ParentPointer() || m_appliedPosition != Vector2(object.LocalPosition())) {
        // Getters come through here too, hence the cast: reading a position may first have to
        // update the stored one.
        const_cast<RectTransform*>(this)->Apply();
    }
}

void RectTransform::Apply() {
    if (!m_loaded)
        return;
    SceneObject& object = *Object();
    const Rect parent = ParentRect();
    const Vector2 span = (m_anchorMax - m_anchorMin) * parent.Size();
    // The point that the anchored position counts from lies between the anchors at the pivot's
    // fraction. With a parent from -100 to 100, anchors 0 and 1 and pivot 0.25 it is -100 + 50 =
    // -50.
    const Vector2 anchorPoint = parent.Min() + m_anchorMin * parent.Size() + span * m_pivot;

    const Vector3 position = object.LocalPosition();
    if (Vector2(position) != m_appliedPosition) {
        // A move under the same parent is measured from the old anchor point, so that a resize of
        // the parent still carries the object along: moved to 130 with the point at 100, it keeps
        // 30 and lands on 180 once the point is 150. The old point means nothing under a new
        // parent, where the object stays at its local position.
        const bool sameParent = m_appliedParent == object.ParentPointer();
        m_anchoredPosition = Vector2(position) - (sameParent ? m_anchorPoint : anchorPoint);
    }
    m_anchorPoint = anchorPoint;
    m_appliedParent = object.ParentPointer();
    m_appliedPosition = anchorPoint + m_anchoredPosition;
    if (Vector2(position) != m_appliedPosition)
        object.SetLocalPosition({m_appliedPosition, position.z});

    const Vector2 size = span + m_sizeDelta;
    // The pivot is the origin: a width of 80 with pivot 0.25 runs from -20 to 60.
    const Rect rect{-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
    // Rectangles below depend on this one but not on where the object is, so a mere move ends
    // here.
    if (rect == m_rect)
        return;
    m_rect = rect;
    object.NoteChange();
    Layout::MarkDirty();
    ApplyBelow(object);
}

void RectTransform::ApplyBelow(const SceneObject& object) {
    for (const SceneObject* child : object.ChildPointers()) {
        if (RectTransform* rect = Find(*child)) {
            rect->Apply();
        } else {
            // `ParentRect` looks past objects without a rectangle, so the change must reach
            // through them as well.
            ApplyBelow(*child);
        }
    }
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    // The anchored position and size delta stay as they are, so the rectangle goes along with its
    // anchors.
    CatchUp();
    m_anchorMin = min;
    m_anchorMax = max;
    Apply();
}

void RectTransform::Stretch(Insets insets) {
    SetAnchors({0, 0}, {1, 1});
    SetOffsets(insets.Min(), {-insets.right, -insets.top});
}

void RectTransform::SetPivot(Vector2 pivot) {
    CatchUp();
    m_pivot = pivot;
    Apply();
}

Vector2 RectTransform::AnchoredPosition() const {
    CatchUp();
    return m_anchoredPosition;
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Must come before the assignment. Otherwise `Apply` would find the outside move afterwards
    // and replace the new position with one worked out from it.
    CatchUp();
    m_anchoredPosition = position;
    Apply();
}

void RectTransform::SetSizeDelta(Vector2 delta) {
    // This needs no `CatchUp`, since `Apply` takes in a move by itself and the anchors and pivot
    // are unchanged.
    m_sizeDelta = delta;
    Apply();
}

void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    m_sizeDelta = max - min;
    // Offsets of 10 and 50 with pivot 0.5 give a size of 40 and a position of 30.
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

Rect RectTransform::LocalRect() const {
    // Only the parent is compared, because a move leaves the rectangle as it is.
    if (m_appliedParent != Object()->ParentPointer())
        CatchUp();
    return m_rect;
}

void RectTransform::SetSize(Vector2 size) {
    // Takes off what the anchors already span: a width of 150 stretched over a parent of 200 is a
    // delta of -50.
    SetSizeDelta(size - (m_anchorMax - m_anchorMin) * ParentRect().Size());
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const SceneObject& object = *Object();
    return {object.TransformPoint({rect.x, rect.y, 0}), object.TransformPoint({rect.x, rect.YMax(), 0}),
            object.TransformPoint({rect.XMax(), rect.YMax(), 0}), object.TransformPoint({rect.XMax(), rect.y, 0})};
}

Vector3 RectTransform::WorldCenter() const {
    return Object()->TransformPoint({LocalRect().Center(), 0});
}

Rect RectTransform::WorldRect() const {
    return Enclose(WorldCorners(), [](Vector3 corner) { return Vector2(corner); });
}

Rect RectTransform::RectIn(const Ref<SceneObject>& space) const {
    return Enclose(WorldCorners(), [&](Vector3 corner) { return Vector2(space->InverseTransformPoint(corner)); });
}

Rect RectTransform::ScreenRect() const {
    const Ref<Canvas> canvas = Canvas::RootOf(Object());
    // Without a canvas, world units are taken as screen pixels.
    if (!canvas)
        return WorldRect();
    return RectThrough(canvas->ScreenTransform());
}

Rect RectTransform::RectThrough(const Affine& map) const {
    return Enclose(WorldCorners(), [&](Vector3 corner) { return map.Point(Vector2(corner)); });
}

Rect RectTransform::TreeRectIn(const Ref<SceneObject>& space) const {
    Rect total = RectIn(space);
    for (const Ref<RectTransform>& part : GetComponentsInChildren<RectTransform>()) {
        total = total.Union(part->RectIn(space));
    }
    return total;
}

Vector3 RectTransform::ScreenToWorld(Vector2 screenPoint) const {
    const Ref<Canvas> canvas = Canvas::RootOf(Object());
    // A screen point has no depth, so it gets that of the object.
    return {canvas ? canvas->ScreenToWorld(screenPoint) : screenPoint, Object()->Position().z};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    return Object()->InverseTransformPoint(ScreenToWorld(screenPoint));
}

} // namespace engine
