#pragma once

#include "engine/math/rect.h"
#include "engine/render/affine.h"
#include "engine/scene/component.h"

#include <array>
#include <optional>

namespace engine {

enum class Axis { Horizontal, Vertical };

// Distances from the four edges of a rectangle, inwards. In a template: "all", "x,y" or "left,bottom,right,top".
struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;

    static Insets FromField(std::string_view text);

    Vector2 Min() const { return {left, bottom}; }
    Vector2 Total() const { return {left + right, bottom + top}; }
    bool operator==(const Insets&) const = default;
    Rect Shrink(const Rect& rect) const {
        return Rect::FromMinMax(rect.Min() + Min(), rect.Max() - Vector2(right, top));
    }
};

// The rectangle of a UI object, tied to its parent's rectangle by two anchors. The object's position is the pivot, so
// moving the object and setting the anchored position come to the same. Y grows upward.
// Objects without a rectangle hand their parent's on to their children.
class RectTransform : public Component {
public:
    void Describe(Fields& fields) override;

    // The object's rectangle, added if it has none.
    static Ref<RectTransform> Of(const Ref<SceneObject>& object) { return object->GetOrAddComponent<RectTransform>(); }
    // Null when it has none. Quicker than `GetComponent`, for walks over many objects.
    static RectTransform* Find(const SceneObject& object);

    // Fractions of the parent's rectangle. Where they differ, the rectangle stretches with the parent.
    Vector2 AnchorMin() const { return m_anchorMin; }
    Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMin(Vector2 anchor) { SetAnchors(anchor, m_anchorMax); }
    void SetAnchorMax(Vector2 anchor) { SetAnchors(m_anchorMin, anchor); }
    void SetAnchors(Vector2 min, Vector2 max);
    // Fills the parent.
    void Stretch(Insets insets = {});

    // A fraction of its own rectangle.
    Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot);

    // From the anchors to the pivot.
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(Vector2 position);
    // How much larger it is than the span of the anchors: its size, unless it stretches.
    Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 delta);
    // From each anchor to its corner.
    Vector2 OffsetMin() const { return AnchoredPosition() - m_sizeDelta * m_pivot; }
    Vector2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vector2 min, Vector2 max);

    // The rectangle around the pivot, before the object's scale and rotation.
    Rect LocalRect() const;
    Vector2 Size() const { return LocalRect().Size(); }
    float Width() const { return LocalRect().width; }
    float Height() const { return LocalRect().height; }
    // These keep the anchors.
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetSize({width, Height()}); }
    void SetHeight(float height) { SetSize({Width(), height}); }
    // Whether anything has given it a size or made it stretch.
    bool HasExtent() const { return m_sizeDelta != Vector2(0) || m_anchorMin != m_anchorMax; }

    // Lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> WorldCorners() const;
    Vector3 WorldCenter() const;
    // The upright rectangle around the corners: in the world, in another object's space, and in screen pixels.
    Rect WorldRect() const;
    Rect RectIn(const Ref<SceneObject>& space) const;
    Rect ScreenRect() const;
    // Through a given map from the world, such as a canvas's `ScreenTransform`.
    Rect RectThrough(const Affine& map) const;
    // Together with the rectangles of all active objects below.
    Rect TreeRectIn(const Ref<SceneObject>& space) const;

    // Through the camera of its canvas.
    Vector3 ScreenToWorld(Vector2 screenPoint) const;
    Vector2 ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const { return LocalRect().Contains(ScreenToLocal(screenPoint)); }

protected:
    void OnLoaded() override;
    void OnCopiedFrom(const Component& source) override;
    void OnCreated() override { Apply(); }
    void OnParentChanged() override;

private:
    void ReadAnchor(std::string_view text);
    void ReadInsets(std::string_view text);
    void FoldInsets();

    Rect ParentRect() const;
    void CatchUp() const;
    void Apply();
    static void ApplyBelow(const SceneObject& object);

    Vector2 m_anchorMin{0.5f};
    Vector2 m_anchorMax{0.5f};
    Vector2 m_pivot{0.5f};
    Vector2 m_anchoredPosition{0};
    Vector2 m_sizeDelta{0};
    std::optional<Insets> m_insets; // only while a template is read

    // What `Apply` last found and did. A different position or parent means that someone else has moved the object.
    Rect m_rect;
    Vector2 m_anchorPoint{0};
    Vector2 m_appliedPosition{0};
    const SceneObject* m_appliedParent = nullptr; // only compared
    bool m_loaded = false;
};

} // namespace engine
