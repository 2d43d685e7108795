#pragma once

#include "engine/prelude.h"
#include "match3/model/types.h"

namespace match3 {

class ElementModel;

// Two perches just outside the screen, on which new fly mobs wait for their flight to the board.
class AlternateFlyMobPlatform : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> platform;
    std::vector<Ref<SceneObject>> mobs; // The perches.

    void Init(bool active);
    // Does nothing when every perch is taken.
    void AddMob(const Shared<ElementModel>& model);
    Ref<SceneObject> GetMobByIndex(int index) const;

private:
    void OnStarted() override;
    void PlacePerches();
};

// The bubbles behind a fly mob in flight.
class FlyMobAnimParticleController : public Component {
public:
    void Describe(Fields& fields) override;

    Ref<SceneObject> flyParticleHolder;
    float landDestoryDelay = 0.5f;

    void OnShowFlyAnim(ElementColor color, float flyTimeLength);
};

} // namespace match3
