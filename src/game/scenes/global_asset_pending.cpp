/*
 * Both methods here only report to engine::Pending and load nothing.
 */
#include "game/scenes/global_asset.h"

#include "engine/core/pending.h"

void GlobalAsset::Describe(Fields&) {
    engine::Pending("game: start-up and scenes");
}

void GlobalAsset::OnStarted() {
    engine::Pending("game: start-up and scenes");
}
