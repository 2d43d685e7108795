/*
 * Gives fly mobs two perches just outside the view, and their flight a trail of particles. Init
 * creates the perches, AddMob fills a free one with a new view, and GetMobByIndex hands out the
 * perch, not the mob. The trail is separate and removes itself after the flight.
 */
#include "match3/view/elements/fly_mob_platform.h"

#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "fx/actions/actions.h"
#include "match3/view/asset_utility.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"

namespace match3 {

REGISTER_COMPONENT(AlternateFlyMobPlatform);
REGISTER_COMPONENT(FlyMobAnimParticleController);

void AlternateFlyMobPlatform::Describe(Fields& fields) {
    fields.Add("platform", platform);
    fields.Add("mobs", mobs);
}

// Without perches, a fly mob that comes from beside the board would have no view to fly in with.
void AlternateFlyMobPlatform::OnStarted() {
    if (mobs.empty())
        Init(true);
}

void AlternateFlyMobPlatform::Init(bool active) {
    Object()->SetActive(active);
    if (!active)
        return;
    if (platform)
        platform->SetActive(false);

    mobs.clear();
    for (int i = 0; i < 2; ++i)
        mobs.push_back(SceneObject::Create(fmt::format("flyMobHolder_{}", i), Object()));
    PlacePerches();
}

// Just beyond the sides of what the camera shows now: upright, the view is widened as the level is set up.
void AlternateFlyMobPlatform::PlacePerches() {
    const Ref<engine::Camera> camera = engine::Camera::Main();
    // Half the view's height times the aspect is half its width; dividing by the world scale turns
    // it into local units. Size 8, aspect 0.5 and scale 2 give 2 + 0.7 = 2.7. The first perch goes
    // right, the second left.
    const float x = camera->orthographicSize * engine::Screen::Aspect() / Object()->WorldScale().x + 0.7f;
    for (size_t i = 0; i < mobs.size() && i < 2; ++i)
        mobs[i]->SetLocalPosition({i == 0 ? x : -x, 5, 0});
}

void AlternateFlyMobPlatform::AddMob(const Shared<ElementModel>& model) {
    // A perch is free while it has no children. With none free, no view is created.
    const auto perch = std::ranges::find_if(mobs, [](const Ref<SceneObject>& mob) { return mob->ChildCount() == 0; });
    if (perch == mobs.end())
        return;
    // The camera may have changed since the perches were made.
    PlacePerches();
    const Ref<Element> view = AssetUtility::CreateElement(model, false);
    Grid::Current()->AddItem(view);
    view->StopAnim();
    // Follows AddItem, so the view ends up under the perch, which also marks that perch as taken.
    view->Object()->SetParent(*perch);
    view->Object()->SetLocalPosition({0, 0.385f * view->Object()->LocalScale().y, 0});
}

// An index out of range gives null.
Ref<SceneObject> AlternateFlyMobPlatform::GetMobByIndex(int index) const {
    return index >= 0 && index < engine::CountOf(mobs) ? mobs[index] : nullptr;
}

void FlyMobAnimParticleController::Describe(Fields& fields) {
    fields.Add("flyParticleHolder", flyParticleHolder);
    fields.Add("landDestoryDelay", landDestoryDelay);
}

void FlyMobAnimParticleController::OnShowFlyAnim(ElementColor color, float flyTimeLength) {
    const Ref<SceneObject> trail =
        AssetUtility::InstantiatePrefab(fmt::format("Effects/Particle/fly_mob/FlyMob_bubble_{}", ToInt(color)));
    if (!trail)
        return;
    trail->SetParent(flyParticleHolder, false);
    trail->SetLocalPosition(Vector3(0));
    // The trail outlives the flight by landDestoryDelay and then destroys itself, so nobody has to
    // keep it.
    CustomActionExtension::RunActions(trail, KDelayTime(landDestoryDelay + flyTimeLength), KDestroy());
}

} // namespace match3
