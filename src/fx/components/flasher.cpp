/*
 * Flashes the sprites and rigs of an object by sweeping the hue, saturation and value of their
 * materials. FlashWhite and NudgeHue read the object's own colour, derive a starting colour from
 * it and hand both to Flash, which adds a Flasher. Init dresses each picture in a copy of its
 * material, Update drives the copies from start to end and back, and OnDestroyed gives the
 * originals back.
 */
#include "fx/components/flasher.h"

#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "garden/objects/drawn_object.h"

using engine::Material, engine::Renderer;

namespace {

// The order of the renderers is kept, so the front one is the object's first sprite or rig.
std::vector<Ref<Renderer>> PicturesOf(const Ref<SceneObject>& obj) {
    std::vector<Ref<Renderer>> renderers = obj->GetComponentsInChildren<Renderer>(true);
    std::erase_if(renderers,
                  [](const Ref<Renderer>& one) { return !one.Is<engine::Sprite>() && !one.Is<engine::Rig>(); });
    return renderers;
}

// While a flash runs, the pictures wear copies whose colour lies somewhere between start and end.
// Reading that as the object's own colour would be wrong, so a flashing object gives none, as does
// a null one.
std::optional<HSV> ColorToFlashFrom(const Ref<SceneObject>& target) {
    return target && !Flasher::IsFlashing(target) ? HSV::ExtractFrom(target) : std::nullopt;
}

} // namespace

const HSV HSV::BrightWhite{0, 1, V_WHITE};
const HSV HSV::Blackout{0, 0, V_BLACKOUT};

// Every material has the three settings.
const Shared<Material>& HSV::HSV_Material() {
    return Material::Default();
}

// Hue is mixed as a plain number and not the short way round: halfway from 350 to 10 is 180.
HSV HSV::GetLerpSnapshot(HSV start, HSV end, float percentComplete) {
    using engine::LerpUnclamped;
    return {LerpUnclamped(start.H, end.H, percentComplete), LerpUnclamped(start.S, end.S, percentComplete),
            LerpUnclamped(start.V, end.V, percentComplete)};
}

// The first picture speaks for all. If it has no material the result is none, even when later
// pictures have one.
std::optional<HSV> HSV::ExtractFrom(const Ref<SceneObject>& obj) {
    const std::vector<Ref<Renderer>> pictures = PicturesOf(obj);
    if (pictures.empty() || !pictures.front()->GetMaterial())
        return std::nullopt;
    return ExtractFrom(*pictures.front()->GetMaterial());
}

HSV HSV::ExtractFrom(const Material& material) {
    return {material.hue, material.saturation, material.value};
}

float HSV::ExtractFrom(const Material& material, HSVChannelID channel) {
    return material.GetFloat(GetMaterialPropertyName(channel));
}

// The names stand in the order of HSVChannelID, which serves as the index. A value outside the
// enum makes at() throw.
std::string_view HSV::GetMaterialPropertyName(HSVChannelID channel) {
    constexpr std::array kNames{"_Hue", "_Saturation", "_Value"};
    return kNames.at(static_cast<size_t>(channel));
}

void HSV::ApplyTo(Material& material) const {
    material.hue = H;
    material.saturation = S;
    material.value = V;
}

void Flasher::FlashWhite(const Ref<DrawnObject>& target) {
    if (target)
        FlashWhite(target->Object());
}

// With an own V of 1, the copies go from 10 down to 1 in 0.15 seconds and back up in another 0.15,
// after which the original material returns.
void Flasher::FlashWhite(const Ref<SceneObject>& target) {
    if (const auto own = ColorToFlashFrom(target))
        Flash(target, {own->H, own->S, HSV::V_WHITE}, *own, k_FLASH_FAST);
}

void Flasher::NudgeHue(const Ref<DrawnObject>& target, bool flashAlso) {
    if (target)
        NudgeHue(target->Object(), flashAlso);
}

// The hue starts on the opposite side and is not wrapped: 200 starts at 380. With flashAlso, a V
// of 1 starts at 1.5.
void Flasher::NudgeHue(const Ref<SceneObject>& target, bool flashAlso) {
    if (const auto own = ColorToFlashFrom(target))
        Flash(target, {own->H + 180, own->S, own->V + (flashAlso ? 0.5f : 0)}, *own, k_FLASH_FAST);
}

void Flasher::Flash(const Ref<SceneObject>& target, HSV startingHSV, HSV targetHSV, float seconds) {
    if (target)
        target->AddComponent<Flasher>()->Init(startingHSV, targetHSV, seconds);
}

// Each picture flashes in a copy of its own material, so that it keeps its blending, tint and mask.
void Flasher::Init(HSV startingHSV, HSV targetHSV, float seconds) {
    m_start = startingHSV;
    m_end = targetHSV;
    m_totalTargetDuration = seconds;
    for (const Ref<Renderer>& renderer : PicturesOf(Object())) {
        // A picture without a material is given the shared default one, and also keeps that after
        // the flash.
        const Shared<Material> original = renderer->GetMaterial() ? renderer->GetMaterial() : HSV::HSV_Material();
        renderer->SetMaterial(original->Copy());
        // The copy is read back from the renderer, because OnDestroyed compares this very pointer
        // with what the renderer wears then.
        m_swaps.push_back({renderer, original, renderer->GetMaterial()});
    }
    // Shows the starting colour at once, without waiting for the first Update.
    Show(m_start);
}

// The end is noted in one Update and acted on in the next, so the last colour still gets its
// frame.
void Flasher::Update() {
    if (m_done)
        return Destroy(this);
    m_secondsElapsed += Time::Delta();
    // A cosine ease, slow at both ends: a quarter of the time gives about 0.15, half gives 0.5.
    // The clamp keeps a late frame from running past the end.
    const float eased = (1 - std::cos(engine::kPi * engine::Clamp01(m_secondsElapsed / m_totalTargetDuration))) / 2;
    Show(HSV::GetLerpSnapshot(m_start, m_end, m_reverse ? 1 - eased : eased));
    if (m_secondsElapsed >= m_totalTargetDuration) {
        // exchange gives the old m_reverse: false after the way out, which starts the way back,
        // and true after the way back, which ends the flash.
        m_done = std::exchange(m_reverse, true);
        m_secondsElapsed = 0;
    }
}

void Flasher::Show(HSV color) const {
    for (const Swap& swap : m_swaps)
        color.ApplyTo(*swap.flashing);
}

void Flasher::OnDestroyed() {
    for (const Swap& swap : m_swaps) {
        // Dead land may have taken the picture over meanwhile, and kept the copy to put back later.
        *swap.flashing = *swap.original;
        // A picture that has been given another material since then keeps it.
        if (swap.renderer && swap.renderer->GetMaterial() == swap.flashing)
            swap.renderer->SetMaterial(swap.original);
    }
}
