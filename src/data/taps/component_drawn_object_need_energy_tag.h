#pragma once

#include "engine/prelude.h"

// The marker on an object whose taps cost event energy. Its board object shows it while there are taps left.
class Component_DrawnObjectNeedEnergyTag : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowEnergyTag() { SetShown(true); }
    void HideEnergyTag() { SetShown(false); }

protected:
    void OnStarted() override { StartRoutine(HideOnDeadLand()); }

private:
    void SetShown(bool shown);
    Routine HideOnDeadLand();

    Ref<SceneObject> energyTag;
};
