/*
 * Delivering a general pack here only calls engine::Pending; nothing is granted.
 */
#include "economy/offers/general_pack_manager.h"

#include "engine/core/pending.h"

Task<> GeneralPackManager::OnPaySuccessAction(Shared<PremiumCurrencyPackDefinition>) {
    engine::Pending("economy: general packs");
    co_return;
}
