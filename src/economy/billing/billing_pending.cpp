#include "economy/billing/billing.h"

#include "engine/core/pending.h"

void Billing::InitSystem() {
    engine::Pending("economy: billing");
}
