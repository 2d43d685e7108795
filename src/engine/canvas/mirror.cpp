/*
 * Flips a tree of UI objects left for right in one walk from the root down. Below the root each
 * object first has its place reflected, then its layout groups, texts and images turned, and then
 * its children visited; the root only has its contents turned. Nothing records that a tree was
 * turned: each step reflects or toggles the present state, so a second call reverses the first.
 */
#include "engine/canvas/mirror.h"

#include "engine/canvas/image.h"
#include "engine/canvas/layout.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text.h"

namespace engine {
namespace {

Alignment Mirrored(Alignment alignment) {
    switch (alignment) {
    case Alignment::TopLeft: return Alignment::TopRight;
    case Alignment::TopRight: return Alignment::TopLeft;
    case Alignment::Left: return Alignment::Right;
    case Alignment::Right: return Alignment::Left;
    case Alignment::BottomLeft: return Alignment::BottomRight;
    case Alignment::BottomRight: return Alignment::BottomLeft;
    default: return alignment;
    }
}

Image::Fill Mirrored(Image::Fill fill) {
    switch (fill) {
    case Image::Fill::Right: return Image::Fill::Left;
    case Image::Fill::Left: return Image::Fill::Right;
    case Image::Fill::Clockwise: return Image::Fill::Anticlockwise;
    case Image::Fill::Anticlockwise: return Image::Fill::Clockwise;
    default: return fill;
    }
}

// Its place within its parent.
void SwapSides(SceneObject& object) {
    RectTransform* rect = RectTransform::Find(object);
    if (!rect) {
        const Vector3 at = object.LocalPosition();
        object.SetLocalPosition({-at.x, at.y, at.z});
        return;
    }
    const Vector2 min = rect->AnchorMin(), max = rect->AnchorMax(), pivot = rect->Pivot();
    const Vector2 position = rect->AnchoredPosition();
    // The two anchors trade roles, which keeps the smaller one first: 0 to 0.25 becomes 0.75 to 1.
    // Pivot and position must turn along with them. A width of 100 with anchor 0, pivot 0 and
    // position 10 covers 10 to 110 from the left edge; with 1, 1 and -10 it covers the same
    // stretch from the right edge.
    rect->SetAnchors({1 - max.x, min.y}, {1 - min.x, max.y});
    rect->SetPivot({1 - pivot.x, pivot.y});
    rect->SetAnchoredPosition({-position.x, position.y});
}

// What it draws or places.
void TurnContents(SceneObject& object) {
    for (const Ref<LayoutGroup>& layout : object.GetComponents<LayoutGroup>())
        layout->SetMirrored(!layout->IsMirrored());
    for (const Ref<Text>& text : object.GetComponents<Text>())
        text->SetAlignment(Mirrored(text->Format().alignment));
    for (const Ref<Image>& image : object.GetComponents<Image>())
        image->fill = Mirrored(image->fill);
}

void Walk(SceneObject& parent, const std::function<bool(const SceneObject&)>& ownMirror) {
    for (SceneObject* child : parent.ChildPointers()) {
        SwapSides(*child);
        if (ownMirror && ownMirror(*child))
            continue;
        TurnContents(*child);
        Walk(*child, ownMirror);
    }
}

} // namespace

void MirrorBelow(SceneObject& root, const std::function<bool(const SceneObject&)>& ownMirror) {
    TurnContents(root);
    Walk(root, ownMirror);
}

} // namespace engine
