/*
 * Changes layers, sorting, animation, particles and opacity of scene objects, and makes small
 * plain pictures and file addresses. Most functions find their parts through PartsOf or
 * FirstPartOf, which give nothing for a null object, so a call on one has no effect. The sorting
 * functions use only the first part of a type, while the animation and particle functions go
 * through all that are found. SetAllLayer and SetAlpha instead descend through the children
 * themselves. ShowSpineAnim and Component_SpineChild share Restart for playing a clip from a given
 * time.
 */
#include "core/extensions/custom_extension.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "engine/values/encoding.h"

#include <climits>
#include <map>

using engine::ParticleSystem, engine::Rig, engine::Sprite;

REGISTER_COMPONENT(Component_SpineChild);

namespace {

constexpr int kSmallTextureSize = 4;

template <class T>
std::vector<Ref<T>> PartsOf(const Ref<SceneObject>& object, bool includeInactive = false) {
    return object ? object->GetComponentsInChildren<T>(includeInactive) : std::vector<Ref<T>>();
}

template <class T>
Ref<T> FirstPartOf(const Ref<SceneObject>& object) {
    return object ? object->GetComponentInChildren<T>() : nullptr;
}

// The order matters: the old clip is cleared and the pose reset before the new clip starts, and
// Advance comes last so that it moves the new clip to startTime. Without setUpPose the rig keeps
// the pose the old clip left.
void Restart(Rig& rig, std::string_view clip, bool loop, float startTime, bool setUpPose) {
    rig.ClearTrack(0);
    if (setUpPose)
        rig.SetToSetupPose();
    rig.Play(clip, loop);
    rig.Advance(startTime);
}

// Takes the first match in the order rig, sprite, label. A RigGraphic is passed over, and so is a
// label under a canvas; SetAlpha reaches those objects only through a CanvasGroup.
Ref<engine::Renderer> FadingRendererOn(const Ref<SceneObject>& object) {
    if (const auto rig = object->GetComponent<Rig>(); rig && !rig.Is<engine::RigGraphic>())
        return rig;
    if (const auto sprite = object->GetComponent<Sprite>())
        return sprite;
    const auto label = object->GetComponent<engine::Text>();
    return label && !engine::Canvas::RootOf(object) ? label : nullptr;
}

} // namespace

// The bound grows by one with each call, 1, 2, 3 and so on, and returns to 1 after INT_MAX - 1.
// Taking the remainder before adding keeps the sum from overflowing.
int CustomExtension::GetRandomInt() {
    static int bound = 0;
    bound = bound % (INT_MAX - 1) + 1;
    return engine::Random::Shared().Next(bound);
}

void CustomExtension::SetSortingLayer(const Ref<SceneObject>& object, std::string_view name) {
    if (const auto rig = FirstPartOf<Rig>(object))
        rig->SetSortingLayer(name);
    if (const auto sprite = FirstPartOf<Sprite>(object))
        sprite->SetSortingLayer(name);
}

void CustomExtension::SetSortingLayer(const Ref<Component>& component, std::string_view name) {
    if (component)
        SetSortingLayer(component->Object(), name);
}

void CustomExtension::SetSortingOrder(const Ref<SceneObject>& object, int order) {
    if (const auto rig = FirstPartOf<Rig>(object))
        rig->SetSortingOrder(order);
}

std::string CustomExtension::GetSortingLayer(const Ref<SceneObject>& object) {
    const auto rig = FirstPartOf<Rig>(object);
    return rig ? rig->GetSortingLayer().Name() : "";
}

// An inactive child is skipped together with everything below it, but the object passed in gets
// the layer even when it is inactive itself.
void CustomExtension::SetAllLayer(const Ref<SceneObject>& object, std::string_view name) {
    if (!object)
        return;
    object->SetLayer(engine::Layers::Of(name));
    for (const Ref<SceneObject>& child : object->Children()) {
        if (child->IsActive())
            SetAllLayer(child, name);
    }
}

// An empty skin name leaves the skin alone. An empty clip name starts nothing and only changes the
// loop flag of the clip now playing, if there is one.
void CustomExtension::InitSpineAnim(const Ref<SceneObject>& object, std::string_view skinName,
                                    std::string_view animName, bool loop) {
    for (const auto& rig : PartsOf<Rig>(object)) {
        if (!skinName.empty())
            rig->SetSkin(skinName);
        if (!animName.empty())
            rig->Play(animName, loop);
        else if (rig->Current())
            rig->Current()->loop = loop;
    }
}

void CustomExtension::ShowSpineAnim(const Ref<SceneObject>& object, std::string_view animName, bool loop,
                                    float startTime) {
    for (const auto& rig : PartsOf<Rig>(object))
        Restart(*rig, animName, loop, startTime, true);
}

// Inactive objects are included. Emission is switched on again first because StopParticle leaves
// it off.
void CustomExtension::PlayParticle(const Ref<SceneObject>& object) {
    for (const auto& particles : PartsOf<ParticleSystem>(object, true)) {
        particles->emissionEnabled = true;
        particles->Play(false);
    }
}

void CustomExtension::StopParticle(const Ref<SceneObject>& object) {
    for (const auto& particles : PartsOf<ParticleSystem>(object, true)) {
        particles->emissionEnabled = false;
        particles->Stop(false);
    }
}

// Only the topmost CanvasGroup on each branch takes the alpha: once one is found, the groups below
// it are ignored. Renderers further down are still set one by one, and keep their red, green and
// blue.
void CustomExtension::SetAlpha(const Ref<SceneObject>& object, float alpha, bool ignoreCanvasGroup) {
    if (!object)
        return;
    if (const auto renderer = FadingRendererOn(object))
        renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
    const auto group = ignoreCanvasGroup ? nullptr : object->GetComponent<engine::CanvasGroup>();
    if (group)
        group->alpha = alpha;
    for (const Ref<SceneObject>& child : object->Children())
        SetAlpha(child, alpha, ignoreCanvasGroup || group);
}

Shared<engine::Material> AssetManager::SpritesDefaultMaterial() {
    return engine::Material::Default();
}

Shared<engine::Picture> AssetManager::GetSmallTexture(Color c) {
    using Pixel = std::array<uint8_t, 4>;
    // Pictures are kept for the rest of the run. The key is the colour in bytes, so nearly equal
    // colours share one picture: reds of 0.2 and 0.2001 both become 51.
    static std::map<Pixel, Shared<engine::Picture>> smallTextures;

    // Clamping comes before the cast because a larger value would wrap around in a byte; 1.2
    // becomes 1 and then 255.
    const auto byte = [](float channel) {
        return static_cast<uint8_t>(engine::RoundToInt(engine::Clamp01(channel) * 255));
    };
    const Pixel pixel{byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
    // This refers to the slot in the map, which the lookup creates empty for a new colour, so the
    // assignment below also fills the cache.
    Shared<engine::Picture>& picture = smallTextures[pixel];
    if (!picture) {
        engine::Bitmap bitmap{kSmallTextureSize, kSmallTextureSize, {}};
        for (int i = 0; i < bitmap.width * bitmap.height; ++i)
            engine::AddRange(bitmap.rgba, pixel);
        picture = engine::Picture::FromTexture(engine::Texture::Create(bitmap));
    }
    return picture;
}

std::string AssetManager::GetFileURL(std::string_view filePath) {
    const std::string escaped = engine::UrlEscape(filePath, ":/?#[]@!$&'()*+,;=");
    return filePath.starts_with("jar:file://") ? escaped : "file://" + escaped;
}

void Component_SpineChild::Describe(Fields& fields) {
    fields.Add("child", child);
}

void Component_SpineChild::SetChildVisable(bool visable) {
    for (const auto& rig : child) {
        if (rig)
            rig->Object()->SetActive(visable);
    }
}

// Does nothing for an index out of range, an empty slot or a clip the rig lacks. The bounds are
// tested first, so the list is not read outside its ends.
void Component_SpineChild::ShowAnim(int index, std::string_view animName, bool loop, float startTime, bool setUpPose) {
    if (index >= 0 && index < engine::CountOf(child) && child[index] && child[index]->HasClip(animName))
        Restart(*child[index], animName, loop, startTime, setUpPose);
}
