// The custom tap calls of chests that pour out their contents or open an offer.

#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "data/taps/component_on_tap_behavior.h"
#include "data/taps/custom_calls.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/ui_panel_general_pack.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "fx/components/flasher.h"
#include "garden/board/camera_manager.h"
#include "garden/board/fog_group_id.h"
#include "garden/extras/fog_chest_system.h"
#include "garden/objects/drawn_object.h"
#include "services/module/bundle_service.h"
#include "services/module/qz_services.h"
#include "services/module/time_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/floating_text.h"
#include "ui/hud/in_level_ui_event_handler.h"

namespace {

// Credits the currencies among a bundle's items and passes over all other types. A bundle with 500
// COIN and 20 GEM adds 500 Emblems and 20 Premium.
void CreditCurrencyItems(const BundleData& bundle) {
    // The map both picks the items that are currencies and says which one each of them pays. A new
    // currency type needs a line here or it is skipped.
    static const std::map<BundleItemType, CurrencyID> currencies{{BundleItemType::COIN, CurrencyID::Emblems},
                                                                 {BundleItemType::STONE, CurrencyID::Stone},
                                                                 {BundleItemType::GEM, CurrencyID::Premium}};
    for (const BundleItem& item : bundle.BundleItems) {
        // The test must come first, because at() throws for a type that is not in the map.
        if (currencies.contains(item.Type))
            Currencies::Credit(currencies.at(item.Type), item.Amount, "OpenDialogForTimedBundleOrStarterPack");
    }
}

// Purchases are counted by fog group. A chest whose group was never recorded counts as a group of its own.
Wording FogChestLimitText(const FogChestConfigData& config, const std::string& guid) {
    // A limit of zero means that there is nothing to count, so no text is shown and no record is
    // made.
    if (config.Limit == 0)
        return {};
    auto& chests = FogChestSystem::Instance();
    // A chest with GUID "ab12" gets the group "ab12_oldgroup".
    const std::string ownGroup = guid + "_oldgroup";
    // True only the first time this chest is seen. It is then recorded under its own group with
    // nothing bought, saved, and shown with its whole limit left.
    if (chests.fogChestIDDataDic.TryAdd(guid, ownGroup)) {
        chests.fogChestLimitDataDic.Set(ownGroup, 0);
        chests.SaveLimitData();
        return Wording::Format("Script/Smart_Timed_Shop_Quantity_Left", config.Limit);
    }

    const std::string group = chests.fogChestIDDataDic.At(guid);
    const std::optional<FogGroupID> fog = ParseEnum<FogGroupID>(group);
    // The recorded group must be a known fog group or the chest's own. With any other text there
    // is no count to look up.
    if (!fog && group != ownGroup)
        return {};
    // A fog group's count also carries the chest's config ID, so two configs in the same group are
    // counted apart.
    const std::string key = fog ? config.FogChestID + EnumName(*fog) : ownGroup;
    // Makes sure the key exists before it is read below, and saves only when that added something.
    if (chests.fogChestLimitDataDic.TryAdd(key, 0))
        chests.SaveLimitData();
    // With a limit of 5 and 2 bought, the text reads "3/5".
    const int left = config.Limit - chests.fogChestLimitDataDic.At(key);
    // The numbers are fixed now, but the localized sentence is fetched when the function runs.
    return Wording::Made([counted = fmt::format("{}/{}", left, config.Limit)] {
        return engine::Replace(ScriptLocalization::Get("FogChest/Tips3"), "{0}", counted);
    });
}

} // namespace

void Component_OnTapBehavior::Drop_Loot_CustomLootOnly() {
    const Shared<LootBundle> bundle = m_owner->CustomLootBundle();
    // The loop ends only because each drop takes something out of the bundle. A drop that yields
    // no object must do so too, since it goes straight back to this test.
    while (bundle->HasLoot()) {
        // Prefab loot is emptied first, and instance loot follows.
        const Ref<DrawnObject> item = bundle->HasPrefabLoot() ? bundle->DropPrefabLoot() : bundle->DropInstanceLoot();
        if (!item)
            continue;
        Flasher::FlashWhite(m_owner);
        PositionTapSpawn(item);
    }
    // Comes last, since the flash above still needs the owner.
    m_owner->DestroyDrawnObject();
}

void Component_OnTapBehavior::CustomCall_StarterPackGoldChestOpen() {
    // A chest without custom loot is simply removed. It neither sets the starter pack flag nor
    // starts the timer.
    if (m_owner->HasCustomLoot()) {
        // What the first has not taken by the time it stops goes into an orb.
        DropLoot_NotInOrbs();
        if (m_owner->HasCustomLoot())
            DropLoot_UseLootOrbs();
        QzServices::GetDB()->SetItem(CustomCalls::kStarterPackBundle, 1);
        if (const auto bundles = QzServices::GetBundleService())
            bundles->StartBundleTimer(CustomCalls::kStarterPackBundle, /*listen=*/true);
    }
    m_owner->DestroyDrawnObject();
}

void Component_OnTapBehavior::CustomCall_StarterPackDialogOpen() {
    OpenDialogForTimedBundleOrStarterPack(CustomCalls::kStarterPackBundle, ShopSaveManager::DidPurchaseStarterPack);
}

void Component_OnTapBehavior::CustomCall_TimedBundleDialogOpen() {
    // The lowercased prefab name is the key for the bundle, its timer and its purchase record
    // alike, so the three must be stored in lower case.
    const std::string id = engine::ToLower(m_owner->Definition->PrefabName);
    OpenDialogForTimedBundleOrStarterPack(id, ShopSaveManager::HasPurchasedTimedBundleChest(id));
}

// Either shows the offer, pays out a bought bundle, or gives the consolation loot of an expired
// one. The id is taken by value because the coroutine outlives its caller's local string once it
// waits.
Task<> Component_OnTapBehavior::OpenDialogForTimedBundleOrStarterPack(std::string bundleId, bool wasBundlePurchased) {
    const Shared<IBundleService> bundles = QzServices::GetBundleService();
    const Shared<BundleData> bundle = bundles ? bundles->GetBundle(bundleId) : nullptr;
    const Shared<TimerData> timer = QzServices::GetTimerService()->GetTimer(bundleId);
    // A bundle with no timer counts as no longer on offer, so an unbought chest then gives the
    // expired loot.
    const bool isOnOffer = !wasBundlePurchased && timer && timer->Status != EnumTimerStatus::EXPIRED;
    // The offer and the bought bundle both need the bundle's data, while the expired loot does
    // not. Past this line, a bought bundle also implies that the service exists.
    if (!bundle && (wasBundlePurchased || isOnOffer))
        co_return;
    if (isOnOffer) {
        // The chest stays on the board while the offer is open, so it can be tapped again.
        InLevel_UIEventHandler::Instance()->ShowTimedBundle(bundle);
        co_return;
    }

    if (wasBundlePurchased)
        bundles->CreateLootContentsFromBundle(bundle, m_owner);
    else
        CustomCalls::FillWithBundleItems(m_owner, "starter_pack_expired_bundle");
    // Crediting and removal wait until the orbs have dropped the loot.
    co_await DropLoot_UseLootOrbs();
    if (wasBundlePurchased)
        CreditCurrencyItems(*bundle);
    // The object may have gone during the wait.
    if (m_owner)
        m_owner->DestroyDrawnObject();
}

void Component_OnTapBehavior::CustomCall_FogChestTapped() {
    // Stays null for an object that is not a fog chest, which ends the tap below.
    const Shared<FogChestConfigData> config =
        m_owner->IsFogChest()
            ? FogChestSystem::Instance().fogChestConfigDataDict.Get(m_owner->ExtrasOrNone().FogChest_ID)
            : nullptr;
    const Shared<PremiumCurrencyPackDefinition> pack = config ? config->PayDefinition() : nullptr;
    // Only a pack whose SorrelID is a whole number can be offered.
    if (!pack || !engine::TryParseInt(pack->SorrelID))
        return;

    // This also records the chest's group if it was not known yet, so opening the offer can write
    // to the save.
    const Wording tip = FogChestLimitText(*config, m_owner->GUID_String());
    // The rewards are written into the shared pack itself, so this must happen before the panel
    // receives the pack.
    pack->RewardPackList = config->Rewards;
    // The offer may be paid for with money or with gems; either way, this is the chest that the payment settles.
    FogChestSystem::currentPayDrawnObject = m_owner;
    // Measured against the server's time, so changing the device's clock does not stretch the
    // offer. An end at 12:00 seen at 11:30 leaves 30 minutes.
    const engine::TimeSpan timeLeft =
        m_owner->ExtrasOrNone().FogChest_EndDateTimeOffset - TimeSystem::ServerDateTimeOffsetNow();
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_GeneralPack>(
        GeneralPackType::GeneralPack_fogChest, Wording::Term("Obj/Name/Fog_Chest"), tip, pack, timeLeft, m_owner, ""));
}
