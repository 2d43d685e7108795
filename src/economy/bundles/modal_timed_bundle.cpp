/*
 * Shows a bundle's contents, price and remaining time, and sells it for gems or through the store.
 * Show copies the bundle's id, config and item counts into the panel, and Update and OnPurchase
 * work from those. A gem purchase either unlocks matching chests on the board or goes through
 * AwardContents, which makes a chest or saves the items for the way home. A store purchase only
 * starts here: AwardPaidBundle hands over the contents by id. Both ways end in MarkPurchased,
 * inside the same save as the charge or the award.
 */
#include "economy/bundles/modal_timed_bundle.h"

#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "data/loot/loot_bundle.h"
#include "economy/billing/billing.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "economy/shops/shop_requests.h"
#include "engine/canvas/ui.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/consts.h"
#include "game/game.h"
#include "garden/board/camera_manager.h"
#include "garden/extras/save_load.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "services/analytics/econ_types.h"
#include "services/config/app_config.h"
#include "services/module/qz_services.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/wording.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/countdown.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/hud_parts.h"

using Harrowick::Garden::EnumTimerStatus;

namespace {

constexpr auto kTimeLeft = "Script/Daily_Quest _Giver_UI_TimeLeft";
constexpr auto kBabyDragonsChest = "Chest_Baby_Dragons";

// Callers run this inside SaveTogether, so the mark is stored along with the goods. The countdown
// is stopped because its expiry would write over the purchased mark, which sits under the same
// bare id.
void MarkPurchased(const std::string& id) {
    ShopSaveManager::PurchasedTimedBundleChest(id);
    QzServices::GetDB()->SetItem(engine::ToLower(id), static_cast<int>(BundleStatus::PURCHASED));
    if (const auto bundles = QzServices::GetBundleService())
        bundles->StopBundleTimer(id);
}

// How many of each object a bundle holds, in the order of first mention.
std::vector<std::pair<std::string, int>> Quantities(const BundleData& bundle) {
    std::vector<std::pair<std::string, int>> items;
    for (const BundleItem& item : bundle.BundleItems) {
        // Four separate entries of "Garden_008_Nest" become one pair with the count 4. The search
        // is linear, which suits lists this short and keeps their order.
        const auto found = std::ranges::find(items, item.BundleItemID, &std::pair<std::string, int>::first);
        if (found == items.end())
            items.emplace_back(item.BundleItemID, 1);
        else
            ++found->second;
    }
    return items;
}

// The chest is made first; the gems, what it holds and the bundle's mark then reach the store in one commit. Nothing
// is charged for a chest that could not be made, and what was paid at the store waits for the way home instead. False
// when nothing was awarded.
Task<bool> AwardContents(std::vector<std::pair<std::string, int>> items, std::string bundleId, int gems) {
    const bool home = Game::InAHomeArea();
    Ref<DrawnObject> chest;
    if (home) {
        // Made before the save below, because creation has to be awaited and the save's callback
        // can't wait.
        chest = co_await DrawnObject::CreateInFreeCell(kBabyDragonsChest,
                                                       PrefabDB::GetPrefab(Consts::ParticleRoot_ShopBuyImpact), true,
                                                       true, true, {}, -0.5f, false);
        if (!chest && gems > 0)
            co_return false;
    }
    QzSaveLoad::SaveTogether([&] {
        if (gems > 0)
            Currencies::Charge(CurrencyID::Premium, gems, EnumEconSpendType::BUY_BUNDLE2);
        auto loot = MakeShared<LootBundle>();
        // Counts are spread out again: a count of 4 adds the object four times, to the chest if
        // there is one and otherwise to the rewards saved for the way home.
        for (const auto& [id, count] : items) {
            for (int copy = 0; copy < count; ++copy) {
                // Only objects that belong to a chain are marked as discovered; an id without a
                // definition is still awarded.
                if (const auto definition = MatchObjectDefinition::GetDefinition(id);
                    definition && definition->HasChain)
                    definition->SetDiscoveryState(DiscoveryItemStateID::JustDiscoveredAndUnlockable);
                if (chest)
                    loot->AddLoot(id);
                else
                    SaveLoad::AddItemToSavedBringHomeRewards(id);
            }
        }
        if (chest)
            chest->SetCustomLootBundle(loot);
        MarkPurchased(bundleId);
    });
    // Sound and camera follow once the purchase is saved, and only if there is a chest to look at.
    if (chest) {
        AudioManager::Instance()->Play(AudioManager::SFX_Moon_GachaHit);
        if (const auto camera = CameraManager::Instance())
            camera->SetFollowTarget(chest, true);
    }
    co_return true;
}

} // namespace

void Modal_TimedBundle::Describe(Fields& fields) {
    UIPanelBase::Describe(fields);
    fields.Add("btn_Buy", btn_Buy);
    fields.Add("btn_BuyByMoney", btn_BuyByMoney);
    fields.Add("GenericOfferContainer", GenericOfferContainer);
    fields.Add("CustomOfferContainer", CustomOfferContainer);
    fields.Add("drawnObjectIcons", drawnObjectIcons);
    fields.Add("names", names);
    fields.Add("bundleItemsGO", bundleItemsGO);
    fields.Add("timerLabel", timerLabel);
    fields.Add("t_LdftTime", t_LdftTime);
    fields.Add("timerLabelCustom", timerLabelCustom);
    fields.Add("m_drawnCurrencyIcon", m_drawnCurrencyIcon);
    fields.Add("t_BuyCost", t_BuyCost);
    fields.Add("buttonLabelCustom", buttonLabelCustom);
    fields.Add("Discount", Discount);
}

void Modal_TimedBundle::OnInitUI() {
    UIPanelBase::OnInitUI();
    // Either button may be absent from a layout. Both lead to OnPurchase, which picks gems or the
    // store from the bundle's config and not from the button pressed.
    for (const Ref<engine::Button>& buy : {btn_Buy, btn_BuyByMoney}) {
        if (buy)
            buy->Clicked.Subscribe(this, &Modal_TimedBundle::OnPurchase);
    }
}

Routine Modal_TimedBundle::OnShowUI() {
    // The HUD keeps the panel that a paid delivery awards from.
    if (const auto hud = CommonUISystem::Instance())
        hud->ModalTimedBundle = this;
    // Formatted with an empty time, so the labels show their wording before the first countdown is
    // written.
    const Wording noTime = Wording::Format(kTimeLeft, "");
    hud::Write(timerLabel, noTime);
    hud::Write(timerLabelCustom, noTime);
    if (const auto data = DataAs<UIPanelData_TimedBundle>(); data && data->bundleData)
        co_await Show(data->bundleData);
    co_await UIPanelBase::OnShowUI();
}

// --- What it offers ---

Shared<PremiumCurrencyPackDefinition> Modal_TimedBundle::GetCurrencyDefinition() const {
    // The starter pack has a definition of its own; other bundles are found by their lower-cased
    // id.
    if (bundleId == "starter_pack_bundle")
        return PremiumCurrencyPackDefinition::GetStarterPackDefinition();
    return PremiumCurrencyPackDefinition::GetTimedBundleChestDefinition(engine::ToLower(bundleId));
}

bool Modal_TimedBundle::IsBabyDragonPack() const {
    // Decides between the two layouts. A bundle without a pack definition gets the generic one.
    const auto pack = GetCurrencyDefinition();
    return pack && pack->IsBabyDragonPack2();
}

int Modal_TimedBundle::GetPremiumCostForTimedBundle() const {
    // A state of 1 leaves the bundle's own price and each step above it adds 100: a bundle at 250
    // costs 250 + 100 - 100 = 250 in state 1 and 350 in state 2.
    return bundleConfig.GemCost + 100 * MergeGameAppConfig::PREMIUM_TIMED_BUNDLE_CHESTS_STATE() - 100;
}

Task<> Modal_TimedBundle::Show(Shared<BundleData> bundleData) {
    // Leaves before bundleId is set, and with an empty id both Update and OnPurchase do nothing.
    if (!bundleData || bundleData->BundleItems.empty())
        co_return;
    // Has to be set before IsBabyDragonPack is asked, since that looks the pack up by this id.
    bundleId = bundleData->ID;
    bundleConfig = bundleData->Config;
    isGenericOffer = !IsBabyDragonPack();
    hud::Show(GenericOfferContainer, isGenericOffer);
    hud::Show(CustomOfferContainer, !isGenericOffer);
    hud::Write(Discount, Wording::Format("Script/Discount_Off", "85%"));

    // Kept whole for AwardBundleContents, so kinds that find no slot below are still handed over.
    itemsAndQuantity = Quantities(*bundleData);

    std::size_t slot = 0;
    std::vector<Task<Ref<DrawnObject>>> icons;
    for (const auto& [id, count] : itemsAndQuantity) {
        // The number of name labels limits what is shown: with four labels, a bundle of ten kinds
        // lists its first four.
        if (slot >= names.size())
            break;
        const auto definition = MatchObjectDefinition::GetDefinition(id);
        // The function keeps copies, because the loop's variables are gone if it is called later.
        // A count of 4 is written as the name and " x4", a single copy as the name alone, and an
        // object without a definition shows its id.
        hud::WriteLocalized(names[slot], [definition, id, count] {
            const std::string name = definition ? definition->Name() : id;
            return count > 1 ? name + " x" + std::to_string(count) : name;
        });
        if (slot < drawnObjectIcons.size())
            icons.push_back(DrawnObject::CreateIcon_ForUIAsync(id, drawnObjectIcons[slot], false, true));
        if (slot < bundleItemsGO.size())
            hud::Show(bundleItemsGO[slot], true);
        ++slot;
    }
    // Awaited after the loop, so names and slots are filled in without waiting for each icon in
    // turn.
    for (Task<Ref<DrawnObject>>& icon : icons)
        co_await icon;
    // Hides the leftover slots among the first four; a bundle of three kinds hides the one at
    // index 3.
    for (std::size_t unused = slot; unused < 4 && unused < bundleItemsGO.size(); ++unused)
        hud::Show(bundleItemsGO[unused], false);

    if (bundleConfig.PurchaseType != BundlePurchaseType::GEM) {
        hud::Show(m_drawnCurrencyIcon, false);
        // The store's price arrives later through the callback, so both labels hold a placeholder
        // until then. It stays if the pack is missing or its SorrelID isn't a number.
        hud::Write(t_BuyCost, "???");
        hud::Write(buttonLabelCustom, "???");
        const auto pack = GetCurrencyDefinition();
        if (const auto payId = pack ? engine::TryParseInt(pack->SorrelID) : std::nullopt)
            Billing::AddToPriceInfoWaitSearchList(*payId,
                                                  Guard(this,
                                                        [this](const Qelm::Purchase::BillingPriceInfo& reply) {
                                                            hud::Write(t_BuyCost, reply.Price);
                                                            hud::Write(buttonLabelCustom, reply.Price);
                                                        }),
                                                  true);
    } else {
        hud::Show(m_drawnCurrencyIcon, true);
        const std::string cost = std::to_string(GetPremiumCostForTimedBundle());
        hud::Write(t_BuyCost, cost);
        hud::Write(buttonLabelCustom, cost);
    }
}

void Modal_TimedBundle::Update() {
    if (bundleId.empty())
        return;
    // Limits the timer lookup and the text to once a second instead of every frame.
    if (!countdown::SecondPassed(timer))
        return;
    const auto countdown = QzServices::GetTimerService()->GetTimer(bundleId);
    if (!countdown)
        return;
    // The countdown writers take an end time, so the remaining seconds are added to the server's
    // current time: with 90 left, the end lies 90 seconds ahead.
    const auto end = TimerSystem::ServerUtcNow() + engine::TimeSpan::FromSeconds(countdown->RemainingTime);
    // The generic layout has a separate text for the time alone, while the custom one puts the
    // time inside its wording.
    if (isGenericOffer)
        countdown::Write(t_LdftTime, end, countdown::Form::ThreeUnits);
    else
        countdown::WriteWithin(timerLabelCustom, kTimeLeft, end, countdown::Form::ThreeUnits);
}

// --- Buying ---

void Modal_TimedBundle::OnPurchase() {
    if (IsHiding || bundleId.empty())
        return;
    if (!Game::CanMakePurchase()) {
        UISystem::Instance().ShowUI(
            MakeShared<UIPanelData_CommonPopupSmall>(Wording::Term("Script/Dialog_PurchaseFail_NoPurchaseMode_Title"),
                                                     Wording::Term("Script/Dialog_PurchaseFail_NoPurchaseMode_Body")));
        return;
    }
    // Gems are settled here and the panel is hidden by that call. For a store purchase it is
    // hidden before the store is asked, as the goods arrive later.
    if (bundleConfig.PurchaseType == BundlePurchaseType::GEM) {
        PurchaseAndCreditTimedBundle(GetPremiumCostForTimedBundle());
        return;
    }
    Hide();
    if (const auto pack = GetCurrencyDefinition())
        Billing::Instance().TryMakePurchase(pack);
}

Task<> Modal_TimedBundle::PurchaseAndCreditTimedBundle(int cost) {
    const auto pack = PremiumCurrencyPackDefinition::GetTimedBundleChestDefinition(engine::ToLower(bundleId));
    // Checked before anything is made or charged; a shortfall closes the panel with nothing
    // changed.
    if (!Currencies::CanAfford(CurrencyID::Premium, cost)) {
        Currencies::ShowNotEnoughPremiumCurrency(false, false);
        Hide();
        co_return;
    }
    // A timed bundle belongs to chests already on the board, so these are unlocked and no new one
    // is made. The charge, the mark and the unlocking share one save.
    if (pack && pack->IsTimedBundle()) {
        QzSaveLoad::SaveTogether([&] {
            Currencies::Charge(CurrencyID::Premium, cost, EnumEconSpendType::BUY_BUNDLE);
            MarkPurchased(pack->SaveID);
            for (const Ref<DrawnObject>& chest : DrawnObject::GetDrawnObjectsByCategoryID(CategoryID::TreasureChests)) {
                // Only the prefab's name is lower-cased, so SaveID has to be lower case to match.
                // The loop doesn't stop at the first match and unlocks each such chest.
                if (chest && engine::ToLower(chest->Definition->PrefabName) == pack->SaveID) {
                    chest->TryRemoveLock(true);
                    chest->DetachProgressBar();
                }
            }
        });
    } else {
        // The cost is passed on and not charged here, because AwardContents charges it only once
        // it has its chest.
        co_await AwardBundleContents(cost);
    }
    Hide();
}

Task<> Modal_TimedBundle::AwardBundleContents(int gems) {
    co_await AwardContents(itemsAndQuantity, bundleId, gems);
    Hide();
}

// Works from the id it is given, not from what the panel shows, and its parameter hides the member
// of the same name. The gem cost is 0 because the store has been paid. An id without a bundle
// awards nothing.
Task<> Modal_TimedBundle::AwardPaidBundle(std::string bundleId) {
    const Shared<IBundleService> bundles = QzServices::GetBundleService();
    if (const Shared<BundleData> bundle = bundles ? bundles->GetBundle(bundleId) : nullptr)
        co_await AwardContents(Quantities(*bundle), bundle->ID, 0);
}

REGISTER_COMPONENT(Modal_TimedBundle);
