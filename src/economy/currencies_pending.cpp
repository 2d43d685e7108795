#include "economy/currencies.h"

#include "engine/core/pending.h"

int Currencies::GetEnergyToFullTime() {
    engine::Pending("economy: wallet");
    return {};
}
