#pragma once

#include "engine/prelude.h"

// Shows one egg for each tap that a nest has left.
class Component_Nest : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("eggs", m_eggs); }
    void Tapped(int eggsLeftInNest) { UpdateEggVisibility(eggsLeftInNest); }
    void UpdateEggVisibility(int eggsLeftInNest);

private:
    void OnStarted() override;

    std::vector<Ref<SceneObject>> m_eggs;
};
