#pragma once

#include "core/time/timer.h"
#include "engine/prelude.h"

// Lets a bottle drift by the home for as long as there are adverts to watch. It also dresses the home's decorations.
class LevelRefreshManager : public Component {
public:
    static constexpr auto AD_bottle_prefab = "SceneWorld_Driftingbottle";

    void Describe(Fields& fields) override;

    // Fades the bottle out, and removes it.
    void HideBottle();
    void HideBottleCB();

    // Asks for a check in the next frame.
    static inline bool isForceResetTimer = false;

private:
    void Update() override;
    void ShowDecorations(bool isHome);
    void CheckBottle();
    // Reads the bottle's pictures a beat before the check that may let it drift in, so that the frame that makes it
    // need not read them itself.
    void ReadBottleAhead();
    void SpawnBottle();

    Ref<SceneObject> BottlePoint;
    Ref<SceneObject> m_decorations;
    Ref<SceneObject> spawnBottle;
    Timer timerBottle{3};
    bool m_isBottleReadAhead = false; // for the next check
};
