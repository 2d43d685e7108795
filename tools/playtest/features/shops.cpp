// The shops' offers that only the board's goals lead to, and the purchases that a test makes in bulk.

#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/piggy_bank/piggy_bank_system.h"
#include "economy/shop_bookkeeping.h"
#include "economy/shops/shop_requests.h"
#include "economy/shops/ui_panel_premium_land_info.h"
#include "host/host.h"
#include "host/services/store_service.h"
#include "playtest/driver.h"
#include "services/module/bundle_service.h"
#include "services/module/qz_services.h"
#include "ui/framework/ui_system.h"

namespace playtest {
namespace {

const Arrangement kPremiumLand("premium-land ID [ready]",
                               "Offers a premium land, as a tap on its fog does; with \"ready\" its goal is reached",
                               [](Driver& driver, Words& words) {
                                   // The id and then the optional word are read into locals, in
                                   // the order they are typed. Read inside the MakeShared call,
                                   // they could be taken in either order, since C++ leaves the
                                   // order of a call's arguments open.
                                   const std::string land = words.Text();
                                   const bool ready = words.Accept("ready");
                                   UISystem::Instance().ShowUI(MakeShared<UIPanelData_PremiumLand>(land, ready));
                                   driver.RunFrames(1);
                               });

const Arrangement kBundleOffer("bundle-offer ID",
                               "Offers a bundle, as a tap on the chest that carries it does while its offer runs",
                               [](Driver& driver, Words& words) {
                                   const auto bundles = QzServices::GetBundleService();
                                   // The service pointer is tested before it is used, so a missing
                                   // service and an unknown id both leave a null bundle and end in
                                   // the same error, before a panel is asked for.
                                   const auto bundle = bundles ? bundles->GetBundle(words.Text()) : nullptr;
                                   if (!bundle)
                                       throw std::invalid_argument("no such bundle");
                                   UISystem::Instance().ShowUI(MakeShared<UIPanelData_TimedBundle>(bundle));
                                   driver.RunFrames(1);
                               });

const Arrangement kPiggyBankRestart("piggy-bank-restart",
                                    "Reads the piggy bank's configuration and records again, as the game's start does",
                                    [](Driver& driver, Words&) {
                                        PiggyBankSystem& piggy = PiggyBankSystem::Instance();
                                        // The name is a reference, so this assigns a newly made
                                        // system over the shared instance itself and drops the
                                        // state it held. It has to come before InitSystem, which
                                        // then starts from a fresh object; the other way round,
                                        // the assignment would discard what was just read.
                                        piggy = PiggyBankSystem();
                                        piggy.InitSystem();
                                        driver.RunFrames(1);
                                    });

// A pack that a feature would build on the spot: its kind follows from its save id, as the delivery reads it.
Shared<PremiumCurrencyPackDefinition> BuiltPack(const std::string& id, int gems) {
    constexpr const char* kEventPackProduct = "184";
    // The prefix decides how the gems are carried. With 50 gems, an id that starts with "iam_"
    // gets a gift list holding "gems" 50, besides the count and a price; another id gets the count
    // of 50 and an empty list of bundle items. Both use the same product.
    if (id.starts_with("iam_")) // granted as gifts
        return PremiumCurrencyPackDefinition::Register(id, kEventPackProduct, std::vector<GiftReward>{{"gems", gems}},
                                                       gems, 4.99f);
    return PremiumCurrencyPackDefinition::Register(id, kEventPackProduct, gems, std::vector<BundleItem>());
}

const Arrangement kBuy("buy SAVE_ID [GEMS]",
                       "Starts the store purchase of a pack of the catalogue, as its shop's button does; a save id "
                       "that the catalogue lacks is built as its feature would, with GEMS gems",
                       [](Driver& driver, Words& words) {
                           const std::string id = words.Text();
                           // The catalogue is asked first, so GEMS never changes a pack that it
                           // already has: the number is read only when the lookup finds nothing
                           // and a word is left.
                           auto pack = PremiumCurrencyPackDefinition::Get(id);
                           if (!pack && !words.AtEnd())
                               pack = BuiltPack(id, words.Int());
                           // An id that the catalogue lacks, typed without GEMS, stops here,
                           // before a purchase is started.
                           if (!pack)
                               Fail("the catalogue has no pack {}", id);
                           // Nothing here waits for an outcome: the command starts the purchase,
                           // runs one frame and returns. The store state shows how far the order
                           // has come.
                           Billing::Instance().TryMakePurchase(pack);
                           driver.RunFrames(1);
                       });

// Sets the two sides of a purchase next to each other, the store's orders and the game's own
// records, both by purchase token, so that a test can tell an order that was made from one that
// the game has recorded.
Json DescribeStore() {
    // Read once into a local, so that the count below and the orders in the result come from the
    // same reading and agree.
    const Json orders = host::Host::Current()->Store().Orders();
    int unconsumed = 0;
    // Counts the orders whose "consumed" is false: three orders of which one is consumed give 2,
    // and no orders give 0.
    for (const auto& [token, order] : orders.Members())
        unconsumed += order["consumed"].AsBool() ? 0 : 1;
    // Made as an array from the start, so that it is an empty list, not null, when there are no
    // records.
    Json delivered = Json::Array();
    // Only the keys, the tokens, are reported; the record behind each is left out.
    for (const auto& [token, record] : Billing::ConsumePurchaseOrders())
        delivered.Add(token);
    return Json::Object({{"orders", orders}, {"unconsumed", unconsumed}, {"delivered", delivered}});
}

Json DescribePurchases() {
    return Json::Object({{"premium_land", ShopSaveManager::DidPurchasePremiumLand},
                         {"premium_land_2", ShopSaveManager::DidPurchasePremiumLand2},
                         {"premium_land_3", ShopSaveManager::DidPurchasePremiumLand3},
                         {"premium_land_4", ShopSaveManager::DidPurchasePremiumLand4},
                         {"premium_land_5", ShopSaveManager::DidPurchasePremiumLand5},
                         {"starter_pack", ShopSaveManager::DidPurchaseStarterPack}});
}

const State kPurchases("purchases", "Whether each premium land and the starter pack was bought", DescribePurchases);

Json DescribePack(const std::string& id) {
    const auto pack = PremiumCurrencyPackDefinition::Get(id);
    // An unknown id gives null here, where buy fails, so a test can also ask whether a pack is
    // there at all.
    if (!pack)
        return {};
    Json gifts = Json::Array();
    for (const GiftReward& gift : pack->Gifts())
        gifts.Add(gift.name + "," + std::to_string(gift.num));
    return Json::Object({{"gems", pack->NumberOfGems}, {"gifts", gifts}});
}

const Query kPack("pack[SAVE_ID]",
                  "A pack of the catalogue, or one that a panel offers: gems, and gifts such as \"Coin,50\"",
                  DescribePack);

const State kStore("store",
                   "orders, the sandbox store's by purchase token; unconsumed, how many it would report again; "
                   "delivered, the tokens that the game has recorded",
                   DescribeStore);

} // namespace
} // namespace playtest
