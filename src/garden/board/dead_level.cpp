/*
 * Gives pictures the look of dead land and brings their living look back. DeadLook records colour
 * and material when a renderer is collected, and each Paint starts again from that record, so
 * tints do not build up. Collecting therefore has to come before the first painting. PaintOnce
 * does the tinting itself and keeps no record.
 */
#include "garden/board/dead_level.h"

#include "engine/render/sprite.h"
#include "engine/rig/rig.h"

using engine::Material;
using engine::Renderer;

namespace {

constexpr float kSoftening = 0.1f;
constexpr float kDarkestSoftened = 0.8f;

// A tint can only darken, and never makes grass violet, so the colour is drained first.
constexpr float kDrainedSaturation = 0.15f;
constexpr Color kAsh{0.73f, 1, 0.9f, 1};

Color TintFactors(const DeadLevel& level, DeadLook::Tint tint, float hue) {
    if (tint == DeadLook::Tint::Plain)
        return {1 - hue, level.DeadSaturation, level.DeadBrightness, 1};
    const Color factors{1 - hue, level.DeadSaturation, engine::Clamp(level.DeadBrightness, kDarkestSoftened, 1), 1};
    return engine::Lerp(factors, Color::White(), kSoftening);
}

Shared<Material> Drained(const Shared<Material>& alive, const DeadLevel& level) {
    // Works on a copy, because the living material is the one that Restore hands back and other
    // renderers may share it.
    const Shared<Material> drained = (alive ? alive : Material::Default())->Copy();
    drained->saturation = std::min(drained->saturation, kDrainedSaturation);
    // Shallow levels are pale ash, and deep ones dark plum.
    drained->value *= 0.55f + 1.35f * level.DeadSaturation;
    drained->color = drained->color * kAsh;
    return drained;
}

} // namespace

DeadLevel::DeadLevel(int level, int deadHP, float saturation, float brightness, int revivalScore)
    : Level(level), HP(deadHP), DeadSaturation(saturation), DeadBrightness(brightness), RevivalScore(revivalScore) {
    s_MaxDeadLevel = std::max(s_MaxDeadLevel, level);
}

// Known renderers are skipped, since they may be painted by now and their dead look would be
// recorded as the living one. Inactive children are included.
void DeadLook::Collect(const Ref<SceneObject>& root) {
    std::erase_if(m_parts, [](const AliveLook& part) { return !part.renderer; });
    if (!root)
        return;
    for (const Ref<Renderer>& renderer : root->GetComponentsInChildren<Renderer>(true)) {
        const bool isPicture = renderer.Is<engine::Sprite>() || renderer.Is<engine::Rig>();
        if (isPicture && std::ranges::find(m_parts, renderer, &AliveLook::renderer) == m_parts.end())
            m_parts.push_back({renderer, renderer->GetColor(), renderer->GetMaterial()});
    }
}

void DeadLook::Paint(const DeadLevel& level, Tint tint) const {
    for (const AliveLook& part : m_parts) {
        part.Restore();
        if (part.renderer)
            PaintOnce(*part.renderer, level, tint);
    }
}

void DeadLook::Restore() const {
    for (const AliveLook& part : m_parts)
        part.Restore();
}

void DeadLook::Release(const Ref<Renderer>& renderer) {
    const auto part = std::ranges::find(m_parts, renderer, &AliveLook::renderer);
    if (part == m_parts.end())
        return;
    part->Restore();
    m_parts.erase(part);
}

void DeadLook::PaintOnce(Renderer& renderer, const DeadLevel& level, Tint tint) {
    // A colour-varying material reads the tint as shifts of hue, saturation and brightness, and needs no draining.
    const bool varies = renderer.GetMaterial() && renderer.GetMaterial()->colorVary;
    // Brings the hue from degrees into the range from 0 to 1, so 450 degrees becomes 0.25 and the
    // first factor 0.75.
    const float hue = varies ? engine::Repeat(renderer.GetMaterial()->hue / 360, 1) : 0;
    renderer.SetColor(renderer.GetColor() * TintFactors(level, tint, hue));
    if (!varies)
        renderer.SetMaterial(Drained(renderer.GetMaterial(), level));
}

void DeadLook::AliveLook::Restore() const {
    // A renderer can be destroyed while its record is still held.
    if (!renderer)
        return;
    renderer->SetColor(color);
    renderer->SetMaterial(material);
}
