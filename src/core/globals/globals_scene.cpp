// The functions of Globals that measure, change and create scene objects.

#include "core/globals/globals.h"
#include "engine/assets/assets.h"
#include "engine/canvas/image.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "garden/board/camera_manager.h"

#include <cmath>
#include <optional>

using engine::Camera, engine::Material, engine::Renderer, engine::Rig, engine::Screen, engine::Sprite;

namespace {

constexpr float kParticlesOverUiDegrees = 66;

Bounds UnitBounds() {
    return {Vector3(0), Vector3(1)};
}

// The first part becomes the total instead of being added to an empty box at the origin. Parts
// from x 5 to 6 and from 8 to 9 thus give 5 to 9, not 0 to 9.
void Include(std::optional<Bounds>& total, const Bounds& part) {
    if (total)
        total->Encapsulate(part);
    else
        total = part;
}

// Around the active parts of these kinds.
template <class... Kinds>
Bounds BoundsOfParts(const Ref<SceneObject>& obj) {
    // The two fallbacks differ: an inactive object gives the unit box, an active one without
    // matching parts gives a box of size zero at the origin.
    if (!obj->IsActive())
        return UnitBounds();
    std::optional<Bounds> total;
    const auto include = [&total](const auto& parts) {
        for (const auto& part : parts)
            Include(total, part->WorldBounds());
    };
    (include(obj->GetComponentsInChildren<Kinds>()), ...);
    return total.value_or(Bounds{Vector3(0), Vector3(0)});
}

// Takes the four corners of the renderer's rectangle through world space into the local space of
// the given object and boxes them there. For a rotated renderer the box is therefore larger than
// the rectangle itself. The loops run four times whatever the rectangle, so the total is set at
// the end.
Bounds BoundsIn(const Ref<SceneObject>& space, const Renderer& renderer) {
    const Rect rect = renderer.LocalRect();
    std::optional<Bounds> total;
    for (const float x : {rect.x, rect.XMax()}) {
        for (const float y : {rect.y, rect.YMax()})
            Include(total, {space->InverseTransformPoint(renderer.Object()->TransformPoint({x, y, 0})), Vector3(0)});
    }
    return *total;
}

} // namespace

Vector3 Globals::GetScreenCenterInScreenSpace() {
    return Vec3(Screen::Size() / 2.0f);
}

// Falls back to the world origin when there is no camera.
Vector3 Globals::GetScreenCenterInWorldSpace() {
    const Ref<Camera> camera = CameraManager::Camera();
    return camera ? camera->ScreenToWorldPoint(GetScreenCenterInScreenSpace()) : Vector3(0);
}

Rect Globals::GetScreenSpaceRectByRatio(float ratioStartX, float ratioStartY, float ratioEndX, float ratioEndY) {
    // A hair is added so that 0.9 - 0.1 of 1080 pixels, which comes to 863.99994, still counts as 864.
    const auto pixels = [](float ratio, int length) {
        const float exact = ratio * static_cast<float>(length);
        return std::trunc(exact + std::copysign(1e-3f, exact));
    };
    // The size comes from the difference of the ratios, not from two rounded edges. From 0.1 to
    // 0.9 of 1080 pixels the start is 108 and the length 864.
    return {pixels(ratioStartX, Screen::Width()), pixels(ratioStartY, Screen::Height()),
            pixels(ratioEndX - ratioStartX, Screen::Width()), pixels(ratioEndY - ratioStartY, Screen::Height())};
}

// Requires a camera, unlike GetScreenCenterInWorldSpace.
Rect Globals::GetWorldSpaceRectOfScreenByRatio(float ratioStartX, float ratioStartY, float ratioEndX, float ratioEndY) {
    const Rect screen = GetScreenSpaceRectByRatio(ratioStartX, ratioStartY, ratioEndX, ratioEndY);
    const Ref<Camera> camera = CameraManager::Camera();
    // The minimum corner takes the screen rectangle's largest y and the maximum corner its
    // smallest, so the vertical direction is swapped between the two spaces.
    return Rect::FromMinMax(camera->ScreenToWorldPoint(Vector2(screen.x, screen.YMax())),
                            camera->ScreenToWorldPoint(Vector2(screen.XMax(), screen.y)));
}

// Measured in the plane, ignoring depth: (0, 0, 5) and (3, 4, -5) are 5 apart.
float Globals::DistanceBetween(const Ref<SceneObject>& obj1, const Ref<SceneObject>& obj2) {
    return engine::Distance(Vec2(obj1->Position()), Vec2(obj2->Position()));
}

// Replaces only the components that are not finite, so (infinity, 2, NaN) becomes (0, 2, 0).
Vector3 Globals::InfinityAndNaNCheck(Vector3 vector) {
    const auto finite = [](float value) { return std::isfinite(value) ? value : 0; };
    return {finite(vector.x), finite(vector.y), finite(vector.z)};
}

void Globals::SetLocalScaleToXOnLargestSide(const Ref<SceneObject>& obj, float largestSideTargetSize) {
    const Vector3 size = obj->GetComponent<Renderer>()->WorldBounds().size;
    // A side of zero gives no proportion to scale by, so the scale is reset to 1 and the target
    // size is ignored.
    if (size.x == 0 || size.y == 0) {
        obj->SetLocalScale(Vector3(1));
        return;
    }
    // The measured size already includes the present scale, so the factor multiplies that scale
    // and does not replace it. An object measuring 4 by 2 at scale 2 with a target of 1 gets the
    // factor 0.25 and ends at scale 0.5. Depth keeps its scale.
    const float factor = largestSideTargetSize / std::max(size.x, size.y);
    obj->SetLocalScale(InfinityAndNaNCheck(obj->LocalScale() * Vector3(factor, factor, 1)));
}

// Measures in the local space of superAnchor, so the result does not change when the anchor and
// its contents move together. Null entries, images without a picture and rigs without data are
// skipped; if nothing is left, the unit box is returned.
Bounds Globals::GetUITotalBounds(const Ref<SceneObject>& superAnchor, const std::vector<Ref<engine::Image>>& cachedImgs,
                                 const std::vector<Ref<engine::RigGraphic>>& cachedSpines) {
    std::optional<Bounds> total;
    for (const auto& image : cachedImgs) {
        if (image && image->picture)
            Include(total, BoundsIn(superAnchor, *image));
    }
    for (const auto& rig : cachedSpines) {
        if (rig && rig->Data())
            Include(total, BoundsIn(superAnchor, *rig));
    }
    return total.value_or(UnitBounds());
}

// The counterpart of GetUITotalBounds for scene objects, in world space. A sprite needs a picture
// and a mesh a material to count, and the unit box again covers the case of none.
Bounds Globals::GetSpriteTotalBounds(const std::vector<Ref<Sprite>>& sprites,
                                     const std::vector<Ref<Renderer>>& meshes) {
    std::optional<Bounds> total;
    for (const auto& sprite : sprites) {
        if (sprite && sprite->Picture())
            Include(total, sprite->WorldBounds());
    }
    for (const auto& mesh : meshes) {
        if (mesh && mesh->GetMaterial())
            Include(total, mesh->WorldBounds());
    }
    return total.value_or(UnitBounds());
}

// Searches the hierarchy itself, where GetSpriteTotalBounds relies on lists from the caller, and
// may return a box of size zero. Code that divides by the size has to allow for that.
Bounds Globals::GetTotalBounds(const Ref<SceneObject>& obj) {
    return BoundsOfParts<Sprite, Rig, engine::Mesh>(obj);
}

Bounds Globals::GetTotalColliderBounds(const Ref<SceneObject>& obj) {
    return BoundsOfParts<engine::BoxCollider, engine::CircleCollider>(obj);
}

std::vector<Ref<SceneObject>> Globals::GetChildren(const Ref<SceneObject>& parent) {
    return parent ? parent->Children() : std::vector<Ref<SceneObject>>();
}

void Globals::SetVisibility(const Ref<SceneObject>& obj, bool visibility) {
    if (!obj)
        return;
    for (const auto& sprite : obj->GetComponentsInChildren<Sprite>())
        sprite->SetEnabled(!visibility);
}

void Globals::SetSortingLayerOnAll(const Ref<SceneObject>& root, std::string_view sortingLayerName) {
    const engine::SortingLayer layer(sortingLayerName);
    for (const auto& renderer : root->GetComponentsInChildren<Renderer>(true)) {
        // Renderers of other kinds under the root keep the layer they have.
        if (renderer.Is<Sprite>() || renderer.Is<Rig>())
            renderer->SetSortingLayer(layer);
    }
}

// Returns the first material found on a sprite, in the form asked for by materialTypeToReturn, or
// null if no sprite had one. That allows a caller to put it back later, but sprites that had
// different materials cannot all be restored from this one result.
Shared<Material> Globals::SetMaterialOnAll(const Ref<SceneObject>& replaceOn, const Shared<Material>& targetMaterial,
                                           MaterialTypeID materialTypeToReturn, MaterialTypeID materialTypeToSet) {
    Shared<Material> replaced;
    for (const auto& sprite : replaceOn->GetComponentsInChildren<Sprite>(true)) {
        // Has to be read before SetMaterial below overwrites it.
        if (!replaced && sprite->GetMaterial()) {
            const bool instanced = materialTypeToReturn == MaterialTypeID::InstancedMaterial;
            replaced = instanced ? sprite->OwnMaterial() : sprite->GetMaterial();
        }
        sprite->SetMaterial(targetMaterial);
        // OwnMaterial is called here for its effect on the sprite, as the result is unused. A null
        // target skips it, since there would be no material to work on.
        if (targetMaterial && materialTypeToSet == MaterialTypeID::InstancedMaterial)
            sprite->OwnMaterial();
    }
    return replaced;
}

void Globals::RemoveAllParticleSystemsFrom(const Ref<SceneObject>& obj) {
    // Destroys the whole scene object that carries the particle system, along with any other
    // components on it.
    for (const auto& particles : obj->GetComponentsInChildren<engine::ParticleSystem>(true))
        Destroy(particles->Object());
}

// Turns the copy to zero rotation, whatever the prefab had. The overload that takes a name leaves
// the rotation alone and renames the copy instead.
Ref<SceneObject> Globals::CreateFromPrefabAt(const Ref<SceneObject>& prefab, float x, float y, float z) {
    if (!prefab)
        return nullptr;
    const Ref<SceneObject> copy = Instantiate(prefab, Vector3(x, y, z));
    copy->SetEulerAngles(Vector3(0));
    return copy;
}

Ref<SceneObject> Globals::CreateFromSceneObject(const Ref<SceneObject>& obj) {
    return CreateFromPrefabAt(obj, 0, 0, 0);
}

Ref<SceneObject> Globals::CreateFromPrefabAt(std::string_view name, float x, float y, float z) {
    const Ref<SceneObject> prefab = engine::Assets::Get<SceneObject>(name);
    if (!prefab)
        return nullptr;
    const Ref<SceneObject> copy = Instantiate(prefab, Vector3(x, y, z));
    copy->SetName(std::string(name));
    return copy;
}

// Builds on the overload above, so the given rotation replaces the prefab's own, and a name that
// is not found gives null.
Ref<SceneObject> Globals::CreateFromPrefabAt(std::string_view name, Vector3 position, engine::Quaternion rotation) {
    const Ref<SceneObject> copy = CreateFromPrefabAt(name, position.x, position.y, position.z);
    if (copy)
        copy->SetRotation(rotation);
    return copy;
}

// The name is taken by value because the coroutine still needs it after the wait. The copy is made
// through the overload by name, so the result can be null here too.
Task<Ref<SceneObject>> Globals::CreateFromPrefabAtAsync(std::string name, Vector3 position) {
    const engine::AssetHandle handle = engine::Assets::LoadAsync<SceneObject>(name);
    co_await handle.Completion();
    handle.Release();
    co_return CreateFromPrefabAt(name, position.x, position.y, position.z);
}

// The UI object supplies only the layer; the place comes from parentParticlesTo. Without a parent
// the particles end up at the world origin.
Ref<SceneObject> Globals::CreateParticlesOverUI(std::string_view particlesPrefabName,
                                                const Ref<SceneObject>& uiToCreateParticlesOver,
                                                const Ref<SceneObject>& parentParticlesTo) {
    const Ref<SceneObject> particles =
        CreateFromPrefabAt(particlesPrefabName, Vector3(0), engine::FromEuler({0, 0, kParticlesOverUiDegrees}));
    if (!particles)
        return nullptr;
    SetLayerOnAll(particles, uiToCreateParticlesOver->Layer());
    particles->SetParent(parentParticlesTo ? parentParticlesTo : nullptr);
    // Set after the parent, so that zero means the parent's own origin.
    particles->SetLocalPosition(Vector3(0));
    return particles;
}

// Returns whatever carries the collider, with no test for a drawn object, death or fog and no
// fallback to the grid.
Ref<SceneObject> Globals::GetSceneObjectUnderScreenPoint(float screenX, float screenY) {
    const Ref<Camera> camera = CameraManager::Camera();
    if (!camera)
        return nullptr;
    const auto collider = engine::Physics::OverlapPoint(camera->ScreenToWorldPoint(Vector2(screenX, screenY)));
    return collider ? collider->Object() : nullptr;
}
