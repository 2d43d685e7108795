// What the shops forget and read again as the game reloads after a restored save.

#include "data/catalogues/shop_menus.h"
#include "economy/premium_shop_system.h"
#include "game/load_rows.h"

namespace {

using load_rows::Sequence;

[[maybe_unused]] const bool kRows[] = {
    // The day's stock is forgotten, to be read again with the restored quest.
    load_rows::Add({Sequence::Reload, load_rows::kDailyQuestStep, 10,
                    [] { Component_NGUI_TimedShopMenu::smartTimedShopIds.clear(); }}),
    // The lifetime cards, before the storehouse and the match-3 stock.
    load_rows::Add({Sequence::Reload, load_rows::kFeaturesStep, 15,
                    [] { PremiumShopSystem::Instance().ForceReloadPermanentCardData(); }}),
};

} // namespace
