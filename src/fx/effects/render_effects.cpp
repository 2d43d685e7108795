/*
 * Changes how objects are drawn, through materials, sorting layers, sprite scale and extra passes
 * over a camera's image. The queue and clip components act once, when they start, while the
 * sorting layer is copied again in each update. The blur listens to its camera between enabling
 * and disabling, and builds its passes from the static settings, not from its own.
 */
#include "fx/effects/render_effects.h"

#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/sprite.h"

using engine::Camera, engine::ImagePass, engine::Sprite;

REGISTER_COMPONENT(Component_SetRenderQueue);
REGISTER_COMPONENT(Component_SetRenderValue);
REGISTER_COMPONENT(GaussianBlurEffect);
REGISTER_COMPONENT(FullscreenSprite);
REGISTER_COMPONENT(EffectAreaClip);

void Component_SetRenderQueue::OnStarted() {
    if (const auto renderer = GetComponent<engine::Renderer>())
        renderer->OwnMaterial()->renderQueue = m_renderQueue;
}

void Component_SetRenderValue::Describe(Fields& fields) {
    fields.Add("render", render);
    fields.Add("value", value);
}

void Component_SetRenderValue::Update() {
    if (render && value)
        render->SetSortingLayer(value->GetSortingLayer());
}

void GaussianBlurEffect::Describe(Fields& fields) {
    fields.Add("DownSampleNum", m_settings.DownSampleNum);
    fields.Add("BlurSpreadSize", m_settings.BlurSpreadSize);
    fields.Add("BlurIterations", m_settings.BlurIterations);
}

void GaussianBlurEffect::SetBlurValue(bool openBlur) {
    SetEnabled(openBlur);
    // Both copies are written because AddPasses reads the shared one, and a later OnStarted would
    // copy this component's own over it.
    s_shared = m_settings = openBlur ? Settings{0, 5, 4} : Settings{};
}

void GaussianBlurEffect::OnEnabled() {
    if (const auto camera = GetComponent<Camera>())
        camera->ImageRendered.Subscribe(this, &GaussianBlurEffect::AddPasses);
}

void GaussianBlurEffect::OnDisabled() {
    if (const auto camera = GetComponent<Camera>())
        camera->ImageRendered.Unsubscribe(this, &GaussianBlurEffect::AddPasses);
}

void GaussianBlurEffect::AddPasses(std::vector<ImagePass>& passes) {
    const int halvings = s_shared.DownSampleNum;
    // The spread shrinks with the image: 3 after two halvings becomes 0.75. The loop adds 1 a
    // round, so three iterations blur at 0.75, 1.75 and 2.75, seven passes with the softening.
    const float spread = std::ldexp(s_shared.BlurSpreadSize, -halvings);
    passes.push_back({ImagePass::Kind::Soften, halvings, spread});
    for (int i = 0; i < s_shared.BlurIterations; ++i) {
        for (const auto kind : {ImagePass::Kind::BlurVertically, ImagePass::Kind::BlurHorizontally})
            passes.push_back({kind, halvings, spread + static_cast<float>(i)});
    }
}

void FullscreenSprite::SetSprite(const Shared<engine::Picture>& newSprite) {
    const Ref<Sprite> sprite = GetComponent<Sprite>();
    if (sprite->Picture() != newSprite) {
        sprite->SetPicture(newSprite);
        RefreshSize();
    }
}

// Each axis is scaled by itself: a view of 20 by 10 and a picture of 10 by 10 give 2 by 1. A later
// change of view needs another call.
void FullscreenSprite::RefreshSize() {
    const auto sprite = GetComponent<Sprite>();
    if (sprite && sprite->Picture() && Camera::Main())
        Object()->SetLocalScale(
            {Camera::Main()->VisibleRect().Size() / sprite->Picture()->Size(), Object()->LocalScale().z});
}

void EffectAreaClip::Describe(Fields& fields) {
    fields.Add("m_halfWidth", m_halfSize.x);
    fields.Add("m_halfHeight", m_halfSize.y);
}

// The clip circle is the parent's position and its radius in world units: 50 at a world scale of
// 0.01 becomes 0.5. It is worked out once, so the parent's later movement is not followed.
void EffectAreaClip::OnStarted() {
    const Ref<SceneObject> parent = Object()->Parent();
    const auto circle = parent ? parent->GetComponent<engine::CircleCollider>() : nullptr;
    if (!circle)
        return;
    // In a canvas, the radius is in its pixels.
    const Vector3 area{Vector2(parent->Position()), circle->Radius() * parent->WorldScale().x};
    for (const Ref<Sprite>& sprite : GetComponentsInChildren<Sprite>())
        sprite->OwnMaterial()->circle = area;
}
