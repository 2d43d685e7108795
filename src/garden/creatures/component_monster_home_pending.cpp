#include "garden/creatures/component_monster_home.h"

#include "engine/core/pending.h"

float Component_MonsterHome::GetSleepSecondsLeftForAllOccupants() const {
    engine::Pending("garden: creature homes");
    return {};
}
