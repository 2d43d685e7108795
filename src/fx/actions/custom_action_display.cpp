/*
 * Reads and writes the opacity, colour, visibility and particle size of scene objects. For opacity
 * a canvas group comes before an image, and an image before the world renderer that RendererOf
 * picks out. Writes of opacity and particle size reach down the tree, while visibility and colour
 * concern the object alone.
 */
#include "engine/canvas/canvas.h"
#include "engine/canvas/ui.h"
#include "engine/particles/particle_system.h"
#include "fx/actions/custom_action_extension.h"

namespace WqKit::Actions {
namespace {

using engine::ParticleSystem;
using engine::Renderer;

// The renderer of a world object. Canvases and their images are not that, and a text is only outside a canvas.
Ref<Renderer> RendererOf(const Ref<SceneObject>& target) {
    if (!target)
        return nullptr;
    for (const Ref<Renderer>& renderer : target->GetComponents<Renderer>()) {
        const bool isUi = renderer.Is<engine::Canvas>() || renderer.Is<engine::Image>() ||
                          (renderer.Is<engine::Text>() && target->GetComponentInParent<engine::Canvas>());
        // A UI component is skipped and the search goes on, so a world renderer later in the list
        // is still found.
        if (!isUi)
            return renderer;
    }
    return nullptr;
}

} // namespace

bool CustomActionExtension::getVisible(Target target) {
    const Ref<Renderer> renderer = RendererOf(target);
    return renderer && renderer->IsEnabled();
}

void CustomActionExtension::setVisible(Target target, bool visible) {
    if (const Ref<Renderer> renderer = RendererOf(target))
        renderer->SetEnabled(visible);
}

float CustomActionExtension::getOpacity(Target target) {
    if (!target)
        return 0;
    if (const auto group = target->GetComponent<engine::CanvasGroup>())
        return group->alpha;
    if (const auto image = target->GetComponent<engine::Image>())
        return image->GetColor().a;
    // An object with no group, image or renderer of its own reads 0, even when its children are
    // opaque.
    const Ref<Renderer> renderer = RendererOf(target);
    return renderer ? renderer->GetColor().a : 0;
}

float CustomActionExtension::getOpacity(const Ref<engine::Text>& text) {
    return text ? text->GetColor().a : 0;
}

void CustomActionExtension::setOpacity(Target target, float alpha) {
    if (!target)
        return;
    if (const auto group = target->GetComponent<engine::CanvasGroup>()) {
        group->alpha = alpha;
    } else if (const auto image = target->GetComponent<engine::Image>()) {
        image->SetColor(image->GetColor().WithAlpha(alpha));
    } else {
        if (const Ref<Renderer> renderer = RendererOf(target))
            renderer->SetColor(renderer->GetColor().WithAlpha(alpha));
        // Only a plain object passes the alpha down. A group or an image ends the descent, so
        // alphas beneath it stay as they were.
        for (const Ref<SceneObject>& child : target->Children())
            setOpacity(child, alpha);
    }
}

// Goes to the text component directly, because RendererOf passes over a text inside a canvas.
void CustomActionExtension::setTextOpacity(Target target, float alpha) {
    if (const auto text = target ? target->GetComponent<engine::Text>() : nullptr)
        text->SetColor(text->GetColor().WithAlpha(alpha));
}

void CustomActionExtension::Hide(Target target) {
    if (!target)
        return;
    if (const Ref<Renderer> renderer = RendererOf(target))
        renderer->SetColor(renderer->GetColor().WithAlpha(0));
    // Unlike setOpacity, this walk goes on below groups and images.
    for (const Ref<SceneObject>& child : target->Children())
        Hide(child);
}

Color CustomActionExtension::getColor(Target target) {
    const Ref<Renderer> renderer = RendererOf(target);
    return renderer && renderer->GetMaterial() ? renderer->GetMaterial()->color : Color::Clear();
}

void CustomActionExtension::setColor(Target target, Color color) {
    if (const Ref<Renderer> renderer = RendererOf(target); renderer && renderer->GetMaterial())
        renderer->OwnMaterial()->color = color;
}

float CustomActionExtension::GetParticleStartSize(Target target) {
    if (!target)
        return -1;
    if (const auto particles = target->GetComponent<ParticleSystem>())
        return particles->startSize.high;
    for (const Ref<SceneObject>& child : target->Children()) {
        // A child whose own system has size 0 answers 0 without looking below itself; the next
        // sibling is then tried.
        if (const float size = GetParticleStartSize(child); size > 0)
            return size;
    }
    return -1;
}

void CustomActionExtension::SetParticleSize(Target target, float size) {
    if (!target)
        return;
    for (const Ref<ParticleSystem>& particles : target->GetComponentsInChildren<ParticleSystem>(true)) {
        engine::Spread& sizes = particles->startSize;
        // Keeps the proportion of low to high: 2 to 4, set to 6, gives 6 * 2 / 4 = 3, so 3 to 6.
        // With a high of 0 or less, both ends become the size.
        sizes = {sizes.high > 0 ? size * sizes.low / sizes.high : size, size};
    }
}

} // namespace WqKit::Actions
