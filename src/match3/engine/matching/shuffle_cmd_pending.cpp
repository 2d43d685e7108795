/*
 * Defines ShuffleCmd's methods as calls to engine::Pending; a program can link only one
 * definition.
 */
#include "match3/engine/matching/shuffle_cmd.h"

#include "engine/core/pending.h"

namespace match3 {

void ShuffleCmd::Start() {
    engine::Pending("match3: engine");
}

float ShuffleCmd::ShuffleAnim(Vector3) const {
    engine::Pending("match3: engine");
    return {};
}

} // namespace match3
