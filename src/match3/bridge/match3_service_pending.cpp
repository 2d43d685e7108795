/*
 * Initialize does no set-up of its own and reports its subject to engine::Pending.
 */
#include "match3/bridge/match3_service.h"

#include "engine/core/pending.h"

void Match3Service::Initialize() {
    engine::Pending("match3: lives, boosters and rewards");
}
