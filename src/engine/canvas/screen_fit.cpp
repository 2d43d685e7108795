#include "engine/canvas/screen_fit.h"

#include "engine/canvas/rect_transform.h"
#include "engine/render/screen.h"
#include "engine/scene/fields.h"

namespace engine {

REGISTER_COMPONENT(UprightPlacement);
REGISTER_COMPONENT(ShrinkToFit);

void UprightPlacement::Describe(Fields& fields) {
    fields.Add("pos", pos);
}

void UprightPlacement::OnEnabled() {
    if (!m_wide) {
        m_wide = RectTransform::Of(Object())->AnchoredPosition();
        Screen::Changed.Subscribe(this, &UprightPlacement::Place);
    }
    Place();
}

void UprightPlacement::Place() {
    if (IsEnabled() && m_wide)
        RectTransform::Of(Object())->SetAnchoredPosition(Screen::IsUpright() ? pos : *m_wide);
}

void ShrinkToFit::Describe(Fields& fields) {
    fields.Add("room", room);
}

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

} // namespace engine
