/*
 * Keeps the eggs shown in a nest in step with its remaining taps, at the start and on each update.
 */
#include "garden/creatures/component_nest.h"

#include "garden/objects/drawn_object.h"

REGISTER_COMPONENT(Component_Nest);

void Component_Nest::UpdateEggVisibility(int eggsLeftInNest) {
    // With five eggs and three left, indices 0 to 2 show and 3 and 4 hide; zero hides all.
    for (int i = 0; i < engine::CountOf(m_eggs); ++i)
        m_eggs[i]->SetActive(i < eggsLeftInNest);
}

void Component_Nest::OnStarted() {
    const auto nest = GetComponent<DrawnObject>();
    if (nest && nest->Definition && nest->HasTapsAvailable())
        UpdateEggVisibility(nest->m_tapsLeft);
}
