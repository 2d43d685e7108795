/*
 * Passes both calls to engine::Pending and touches no camera event.
 */
#include "ui/widgets/close_with_tip.h"

#include "engine/core/pending.h"

void Componet_CloseWithTip::Show() {
    engine::Pending("ui: framework");
}

void Componet_CloseWithTip::OnDisabled() {
    engine::Pending("ui: framework");
}
