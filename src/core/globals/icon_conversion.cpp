/*
 * Turns a board object's rigs and sprites into parts that a canvas can draw, and removes the
 * originals. ConvertAll runs its steps in a fixed order: sprites take their sibling positions
 * under the animated child, and the label is moved after them so that it ends in front. The steps
 * share one root and one animated child, and each works on the hierarchy that the step before has
 * left. The new graphics and the visible images are gathered in two lists for the caller.
 */
#include "core/globals/icon_conversion.h"

#include "core/globals/globals.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "game/consts.h"
#include "ui/framework/material_cache_manager.h"

#include <algorithm>

using engine::Image, engine::Material, engine::Rig, engine::RigGraphic, engine::Sprite;

namespace {

bool IsNeutral(Color color) {
    const Color d = color - Globals::normalColor;
    // Compares the squared distance over all four channels, so a colour still counts as neutral
    // when it is off by less than 0.00001. One step of an 8-bit channel, about 0.004, is already
    // far beyond that.
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < 1e-10f;
}

bool IsDrawnBefore(const Ref<Sprite>& a, const Ref<Sprite>& b) {
    // The lower sorting order comes first, and within the same order the greater z. Sprites equal
    // in both compare as neither before the other, so the stable sort leaves them in the order in
    // which they were found.
    if (a->GetSortingOrder() != b->GetSortingOrder())
        return a->GetSortingOrder() < b->GetSortingOrder();
    return a->Object()->LocalPosition().z > b->Object()->LocalPosition().z;
}

// The materials of content/materials that icons use, each taken from the cache once the level's load has preloaded
// it, and kept. Until then the built-in materials stand in.
const Shared<Material>& Cached(Shared<Material>& kept, const std::string& address) {
    if (!kept && MaterialCacheManager::IsLoaded(address))
        kept = MaterialCacheManager::Get(address);
    return kept;
}

// One elf's rig is drawn in a panel with a material of its own.
Shared<Material> RigMaterialFor(std::string_view templateName) {
    if (templateName.starts_with("BPElf_012_") || templateName.starts_with("BPElf_T012_"))
        return Cached(Consts::spineMaterial_BPElf_012, "SkeletonGraphic_BPElf_012");
    return Cached(Consts::spineDefaultMaterial, "SkeletonGraphicDefault");
}

Shared<Material> ColorVaryMaterial() {
    const Shared<Material>& cached = Cached(Globals::ui_color_vary, "UI_Color_vary");
    return cached ? cached : Material::Get("color_vary");
}

Ref<SceneObject> CreateChild(const Ref<SceneObject>& parent, std::string name) {
    const Ref<SceneObject> child = SceneObject::Create(std::move(name), parent);
    child->SetLayer(parent->Layer());
    return child;
}

} // namespace

void IconConversion::ConvertAll() {
    if (!m_root)
        return;
    ConvertRigs();
    ConvertSprites();
    ConvertText();
}

void IconConversion::ConvertRigs() {
    int index = 0;
    for (const Ref<Rig>& rig : m_root->GetComponentsInChildren<Rig>()) {
        // Counts rigs without data too, so the sibling indices may have gaps.
        ++index;
        if (rig->Data()) {
            if (m_isNest && MoveUnderAnimatedChild(rig->Object()))
                rig->Object()->SetSiblingIndex(index);
            // The graphic gets a child object of its own, so that the scale set below affects the
            // graphic alone and not the rig's object or its other children.
            const auto graphic = CreateChild(rig->Object(), "RigGraphic")->AddComponent<RigGraphic>();
            graphic->CopyFrom(*rig);
            if (const Shared<Material> material = RigMaterialFor(m_templateName))
                graphic->SetMaterial(material);
            // The ratio makes up for the different units of the two: with 1 for the rig and 100
            // for the graphic, the scale is 0.01.
            graphic->Object()->SetLocalScale(Vector3(rig->unit / graphic->unit));
            rigs.push_back(graphic);
        }
        // Comes after CopyFrom, which still reads the rig. A rig without data is removed with
        // nothing in its place.
        Destroy(rig);
    }
}

void IconConversion::ConvertSprites() {
    auto sprites = m_root->GetComponentsInChildren<Sprite>(true);
    std::ranges::stable_sort(sprites, IsDrawnBefore);

    int index = 0;
    for (const Ref<Sprite>& sprite : sprites) {
        const Ref<SceneObject> object = sprite->Object();
        // The sprites come in drawing order, so rising indices turn that order into hierarchy
        // order. The index also advances for an object that stays where it is.
        if (MoveUnderAnimatedChild(object))
            object->SetSiblingIndex(index);
        ++index;
        if (sprite->Picture()) {
            AddImageFor(*sprite);
            // The last sibling is drawn in front and the first behind, which overrides the sorted
            // place for these two layers of a nest.
            if (m_isNest && engine::Contains(sprite->Picture()->name, "Bottom"))
                object->SetAsLastSibling();
            else if (m_isNest && engine::Contains(sprite->Picture()->name, "Top"))
                object->SetAsFirstSibling();
        }
        Destroy(sprite);
    }
}

void IconConversion::AddImageFor(const Sprite& sprite) {
    const Ref<SceneObject>& object = sprite.Object();
    // Remembered before the image is added and written back once pivot and size are set, so that
    // those changes cannot leave the object shifted.
    const Vector3 position = object->LocalPosition();
    const Ref<Image> image = object->AddComponent<Image>();
    image->picture = sprite.Picture();
    image->mode = Image::Mode::Stretch;
    image->SetEnabled(sprite.IsEnabled());
    image->GetRectTransform()->SetPivot(sprite.Picture()->pivot);
    image->GetRectTransform()->SetSize(sprite.Size().value_or(sprite.Picture()->Size()));
    object->SetLocalPosition(position);
    // A flip becomes a negative scale: a scale of (2, 2, 1) flipped in x becomes (-2, 2, 1).
    object->SetLocalScale(object->LocalScale() * Vector3(sprite.FlipX() ? -1 : 1, sprite.FlipY() ? -1 : 1, 1));

    // A plain material passes its colour straight to the image. With a colour-varying one, the
    // special material is set only if the colour differs from neutral; otherwise the image keeps
    // the material and colour it was made with.
    if (!sprite.GetMaterial() || !sprite.GetMaterial()->colorVary) {
        image->SetColor(sprite.GetColor());
    } else if (!IsNeutral(sprite.GetColor())) {
        image->SetMaterial(ColorVaryMaterial());
        image->SetColor(sprite.GetColor());
    }
    // Hidden sprites are converted as well, but are left out of the list.
    if (sprite.IsEnabled() && object->IsActive())
        images.push_back(image);
}

// A label draws in the world and in a canvas alike, so it only has to come in front of the pictures.
void IconConversion::ConvertText() const {
    // The root is checked here too, because this can be called without ConvertAll.
    const Ref<engine::Text> label = m_root ? m_root->GetComponentInChildren<engine::Text>() : nullptr;
    if (label && MoveUnderAnimatedChild(label->Object()))
        label->Object()->SetAsLastSibling();
}

// False for the animated child itself and for what lies above it.
bool IconConversion::MoveUnderAnimatedChild(const Ref<SceneObject>& object) const {
    // Moving an object under its own descendant would close a loop in the hierarchy.
    if (!m_animatedChild || m_animatedChild->IsChildOf(object))
        return false;
    object->SetParent(m_animatedChild);
    return true;
}
