/*
 * Passes a label to engine::Pending and ignores the forceHide argument.
 */
#include "economy/shops/component_monthly_card_gems.h"

#include "engine/core/pending.h"

void Component_MonthlyCardGems::UpdateMonthlyGemsInCampFountain(bool) {
    engine::Pending("economy: component monthly card gems");
}
