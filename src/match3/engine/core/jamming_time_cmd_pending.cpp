/*
 * Defines the JammingTimeCmd members with bodies that call engine::Pending; these are the same
 * symbols as in jamming_time_cmd.cpp, so a program can link just one of the two.
 */
#include "match3/engine/core/jamming_time_cmd.h"

#include "engine/core/pending.h"

namespace match3 {

JammingTimeCmd::JammingTimeCmd(Shared<ElementModel>, Shared<ElementModel>, float, Source) {
    engine::Pending("match3: engine");
}

void JammingTimeCmd::Update(float) {
    engine::Pending("match3: engine");
}

bool JammingTimeCmd::FindTarget() {
    engine::Pending("match3: engine");
    // An empty value is false here, which Update reads as no target.
    return {};
}

void JammingTimeCmd::Replace() {
    engine::Pending("match3: engine");
}

void JammingTimeCmd::ShowReplacement(const Ref<Element>&, const Ref<Element>&) {
    engine::Pending("match3: engine");
}

} // namespace match3
