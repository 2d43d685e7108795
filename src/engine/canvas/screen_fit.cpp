/*
 * Adjusts where objects stand, or how large they are drawn, to suit the screen and their
 * neighbours. One component acts when it is enabled and when the screen changes, while the others
 * measure again in each LateUpdate and write only when the result differs. The static functions
 * work on plain rectangles, and the components turn their answers into scales and anchored
 * positions. The two that keep clear of other controls remember the layout's position once and
 * take their own earlier adjustment out of what they measure, so that it does not feed back into
 * the next result.
 */
#include "engine/canvas/screen_fit.h"

#include "engine/canvas/canvas_group.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

REGISTER_COMPONENT(UprightPlacement);
REGISTER_COMPONENT(ShrinkToFit);
REGISTER_COMPONENT(ShrinkClearOf);
REGISTER_COMPONENT(ShiftClearOf);

void UprightPlacement::Describe(Fields& fields) {
    fields.Add("pos", pos);
    fields.Add("rotation", rotation);
}

void UprightPlacement::OnEnabled() {
    // Only the first enabling records the layout's position and rotation and subscribes. Recording
    // again later could take `pos` for the layout's own place.
    if (!m_wide) {
        m_wide = RectTransform::Of(Object())->AnchoredPosition();
        m_wideRotation = Object()->LocalRotation();
        Screen::Changed.Subscribe(this, &UprightPlacement::Place);
    }
    // Needed at each enabling, because Place ignores screen changes that come while the component
    // is disabled.
    Place();
}

void UprightPlacement::Place() {
    if (!IsEnabled() || !m_wide)
        return;
    const bool upright = Screen::IsUpright();
    RectTransform::Of(Object())->SetAnchoredPosition(upright ? pos : *m_wide);
    // Without a given rotation the object's turn is left alone in both directions.
    if (rotation && upright)
        Object()->SetLocalEulerAngles(Vector3(0, 0, *rotation));
    else if (rotation)
        Object()->SetLocalRotation(m_wideRotation);
}

void ShrinkToFit::Describe(Fields& fields) {
    fields.Add("room", room);
}

// The room counts twice in the width and not at all in the height. A size of 1000 by 400 in a
// space of 800 by 600 with room 48 needs 1096 across, so the scale is min(1, 800 / 1096, 600 /
// 400), about 0.73. An empty size or space gives 1, which also avoids dividing by zero.
float ShrinkToFit::ScaleToFit(Vector2 size, Vector2 space, float room) {
    const Vector2 needed = size + Vector2(2 * room, 0);
    if (space.x <= 0 || space.y <= 0 || needed.x <= 0 || needed.y <= 0)
        return 1;
    return std::min({1.0f, space.x / needed.x, space.y / needed.y});
}

void ShrinkToFit::LateUpdate() {
    const Ref<SceneObject> parent = Object()->Parent();
    if (!parent)
        return;
    const float scale = ScaleToFit(RectTransform::Of(Object())->Size(), RectTransform::Of(parent)->Size(), room);
    if (Object()->LocalScale() != Vector3(scale, scale, 1))
        Object()->SetLocalScale(Vector3(scale, scale, 1));
}

void ShrinkClearOf::Describe(Fields& fields) {
    fields.Add("beside", beside);
    fields.Add("room", room);
    fields.Add("least", least);
}

float ShrinkClearOf::ScaleToClear(const Rect& shown, std::span<const Rect> others, float room) {
    const float middle = shown.Center().x, halfWidth = shown.width / 2;
    float scale = 1;
    for (const Rect& other : others) {
        // Only what overlaps in height counts as beside it, and `room` is not added there.
        const bool beside = other.YMax() > shown.y && other.y < shown.YMax();
        if (!beside || halfWidth <= 0 || other.x >= shown.XMax() + room || other.XMax() <= shown.x - room)
            continue;
        // The space from the middle to the near edge of the other, less the room. With `shown`
        // from 0 to 200, another at 160 and room 8, it is 160 - 8 - 100 = 52, and 52 / 100 gives a
        // scale of 0.52. The -1 marks one that spans the middle, which the test below skips.
        const float clear = other.x >= middle        ? other.x - room - middle
                            : other.XMax() <= middle ? middle - room - other.XMax()
                                                     : -1;
        if (clear > 0)
            scale = std::min(scale, clear / halfWidth);
    }
    return scale;
}

ShrinkClearOf::Placement ShrinkClearOf::PlaceClear(const Rect& shown, std::span<const Rect> others, float room,
                                                   float least) {
    const auto at = [&](float drop) {
        const Rect lowered{shown.x, shown.y - drop, shown.width, shown.height};
        return Placement{drop, ScaleToClear(lowered, others, room)};
    };
    // With `least` at 0 this first placement is always taken, so nothing moves down.
    Placement placement = at(0);
    if (placement.scale >= least)
        return placement;
    // Each drop that puts its top `room` below the foot of one in its way, from the least.
    std::vector<float> drops;
    for (const Rect& other : others) {
        // Upwards is positive: with its top at 500, the other's foot at 450 and room 8, the drop
        // is 58, which brings the top to 442.
        const float drop = shown.YMax() - (other.y - room);
        if (drop > 0 && other.XMax() > shown.x - room && other.x < shown.XMax() + room)
            drops.push_back(drop);
    }
    // Sorted so that the first drop that reaches `least` is also the smallest. If none does, the
    // loop ends with the deepest one.
    std::ranges::sort(drops);
    for (const float drop : drops) {
        placement = at(drop);
        if (placement.scale >= least)
            return placement;
    }
    return placement;
}

void ShrinkClearOf::LateUpdate() {
    if (!beside)
        return;
    const Ref<RectTransform> rect = RectTransform::Of(Object());
    const float now = Object()->LocalScale().x;
    if (!rect || now <= 0 || rect->Height() <= 0)
        return;
    // Taken once, before this component first moves the object, and the base of each later
    // position.
    if (!m_laid)
        m_laid = rect->AnchoredPosition();
    // Where it would be drawn at full size in the layout's place, from where it is drawn now.
    const Rect drawn = rect->ScreenRect();
    // The drawn height already includes the present scale, so that is divided out: 60 pixels for a
    // height of 80 at scale 0.5 makes 1.5 pixels a unit.
    const float pixelsPerUnit = drawn.height / (now * rect->Height());
    const float droppedBy = (m_laid->y - rect->AnchoredPosition().y) * pixelsPerUnit;
    // Undoes the present drop and scale. Measured as drawn, a shrunken object would seem clear,
    // grow back and overlap again.
    const Rect whole = Rect::FromCenter(drawn.Center() + Vector2(0, droppedBy), drawn.Size() / now);
    std::vector<Rect> others;
    for (const Ref<SceneObject>& child : beside->Children()) {
        if (child->IsActiveInHierarchy())
            if (const Ref<RectTransform> childRect = RectTransform::Of(child))
                others.push_back(childRect->ScreenRect());
    }
    const Placement placement = PlaceClear(whole, others, room, least);
    if (now != placement.scale)
        Object()->SetLocalScale(Vector3(placement.scale, placement.scale, 1));
    // The drop comes in pixels and goes back to units here. A drop of 0 returns the object to the
    // layout's place.
    const Vector2 position = *m_laid - Vector2(0, pixelsPerUnit > 0 ? placement.drop / pixelsPerUnit : 0);
    if (std::abs(position.y - rect->AnchoredPosition().y) > 0.01f)
        rect->SetAnchoredPosition(position);
}

void ShiftClearOf::Describe(Fields& fields) {
    fields.Add("beside", beside);
    fields.Add("room", room);
}

float ShiftClearOf::ShiftToClear(const Rect& shown, std::span<const Rect> others, float room) {
    // Each move to the right may bring it beside another control further on: it goes on until none is in its way.
    float shift = 0;
    for (bool moved = true; moved;) {
        moved = false;
        for (const Rect& other : others) {
            const float left = shown.x + shift;
            // Unlike in ScaleToClear, the room counts above and below as well.
            const bool beside = other.YMax() > shown.y - room && other.y < shown.YMax() + room;
            if (beside && other.x < left + shown.width + room && other.XMax() + room > left) {
                // Puts the left edge `room` past the other's right edge. From 0 to 100 with room
                // 8, a control at 90 to 150 moves it to 158, and one at 155 to 200 then moves it
                // on to 208. Repeating the pass makes the order of `others` irrelevant.
                shift = other.XMax() + room - shown.x;
                moved = true;
            }
        }
    }
    return shift;
}

void ShiftClearOf::LateUpdate() {
    const Ref<RectTransform> rect = RectTransform::Of(Object());
    if (!beside || !rect || rect->Width() <= 0)
        return;
    if (!m_laid)
        m_laid = rect->AnchoredPosition();
    const Ref<CanvasGroup> group = GetComponent<CanvasGroup>();
    // Stays 0 while the group is faded out, so the object returns to the layout's place.
    float shift = 0;
    if (!group || group->alpha > 0) {
        // Where it would be drawn in the layout's place, from where it is drawn now.
        const Rect drawn = rect->ScreenRect();
        const float pixelsPerUnit = drawn.width / rect->Width();
        // Its own earlier shift is taken out before measuring, or it would find itself clear and
        // jump back.
        const float shiftedBy = (rect->AnchoredPosition().x - m_laid->x) * pixelsPerUnit;
        const Rect laid{drawn.x - shiftedBy, drawn.y, drawn.width, drawn.height};
        std::vector<Rect> others;
        for (const Ref<SceneObject>& child : beside->Children()) {
            if (child->IsActiveInHierarchy())
                if (const Ref<RectTransform> childRect = RectTransform::Of(child))
                    others.push_back(childRect->ScreenRect());
        }
        shift = pixelsPerUnit > 0 ? ShiftToClear(laid, others, room) / pixelsPerUnit : 0;
    }
    const Vector2 position = *m_laid + Vector2(shift, 0);
    if (std::abs(position.x - rect->AnchoredPosition().x) > 0.01f)
        rect->SetAnchoredPosition(position);
}

} // namespace engine
