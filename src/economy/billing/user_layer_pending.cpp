#include "economy/billing/user_layer.h"

#include "engine/core/pending.h"

int UserLayer::GetUserLayer() {
    engine::Pending("economy: billing");
    return {};
}
