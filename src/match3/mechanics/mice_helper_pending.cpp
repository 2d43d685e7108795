/*
 * These methods only pass "match3: engine" to engine::Pending; they use no arguments and touch no
 * mice.
 */
#include "match3/mechanics/mice_helper.h"

#include "engine/core/pending.h"

namespace match3 {

void MiceHelper::MouseTouched(const Shared<MouseModel>&, bool) {
    engine::Pending("match3: engine");
}

void MiceHelper::Update() {
    engine::Pending("match3: engine");
}

void MiceHelper::ClearWildMouse() {
    engine::Pending("match3: engine");
}

} // namespace match3
