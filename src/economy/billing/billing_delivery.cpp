// The delivery of a paid pack: what the pack is decides what it grants, or which feature is told.

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "economy/billing/billing.h"
#include "economy/billing/daily_pass.h"
#include "economy/billing/delivery_rows.h"
#include "economy/billing/in_app_message_system.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/billing/user_layer.h"
#include "economy/bundles/modal_timed_bundle.h"
#include "economy/currencies.h"
#include "economy/gift_pack_manager.h"
#include "economy/offers/general_pack_manager.h"
#include "economy/premium_shop_system.h"
#include "economy/rewards/reward_pack_system.h"
#include "economy/shop_bookkeeping.h"
#include "engine/values/strings.h"
#include "game/facts/shop_facts.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/camera_manager.h"
#include "garden/extras/save_load.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/goal.h"
#include "progress/goals/goal_manager.h"
#include "services/analytics/econ_types.h"
#include "services/analytics/qz_analytics_helper.h"
#include "services/module/bundle_service.h"
#include "services/module/qz_services.h"
#include "services/save/player_data_record.h"
#include "services/save/qz_save_load.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/framework/material_cache_manager.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/floating_text.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/hud/ui_panel_rewards_panel.h"

namespace {

using Pack = Shared<PremiumCurrencyPackDefinition>;

// The prefab handed to each bought object that SpawnBought creates.
constexpr const char* k_impactEffect = "ParticleRoot_ShopBuyImpact";

void SavePlayer() {
    QzSaveLoad::SavePlayerData(SaveData_PlayerData::GetSaveDataObject(), true);
}

// The gem count here is what the panel is told. The callers credit the wallet themselves through
// CreditGems, so a change of one amount has to be made in both places.
void ShowRewards(int gems, const std::vector<GiftReward>& gifts) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_RewardsPanel>(
        gems, gifts, Wording::Term("Dialogs/Level_UI_Reward"), "", "", UIShowLayer::Popup));
}

void ShowRewards(int gems, const std::vector<BundleItem>& items) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_RewardsPanel>(
        gems, items, Wording::Term("Dialogs/Level_UI_Reward"), "", "", UIShowLayer::Popup));
}

// The earn type goes along with the credit: DAILY for a subscription's gems, IAP for those of gem
// and event packs.
void CreditGems(int gems, EnumEconEarnType earnType) {
    Currencies::Credit(CurrencyID::Premium, gems, earnType);
}

// Frees the chests that the pack paid for: their locks drop and their countdowns go.
void UnlockChests(CategoryID category, const std::string& assetName = {}) {
    // The loop runs over its own copy of the list, so a chest that leaves its category while being
    // unlocked cannot upset the iteration.
    const auto chests = DrawnObject::CategoryObjects[category];
    for (const Ref<DrawnObject>& chest : chests) {
        // An empty assetName takes the whole category, as the starter pack does. Otherwise the
        // prefab name is lowered before the comparison, so the caller has to pass a lower-case
        // name or nothing matches.
        if (!chest || (!assetName.empty() && engine::ToLower(chest->Definition->PrefabName) != assetName))
            continue;
        chest->TryRemoveLock(true);
        chest->DetachProgressBar();
    }
}

// Without a bundle service there is no timer to stop, and the delivery simply goes on.
void StopBundleTimer(const std::string& id) {
    if (const Shared<IBundleService> bundles = QzServices::GetBundleService())
        bundles->StopBundleTimer(id);
}

// One premium land: its flag, its goal and the fog over it.
struct PremiumLandRow {
    // Compared with the pack's save id as it stands, upper and lower case included.
    const char* saveID;
    // Points at the static flag in ShopSaveManager, so that setting it through the row changes
    // what the next save of the player writes.
    bool* purchased;
    Shared<Goal> (*goal)();
    // A member function, called on the current level's UI handler when there is one.
    void (InLevel_UIEventHandler::*unfog)();
};

// A further land needs one row here with all four parts. PremiumLandOf, the route row and the
// exception in Deliver's first stage then follow without a change.
const PremiumLandRow k_premiumLands[] = {
    {PremiumCurrencyPackDefinition::PremiumLand, &ShopSaveManager::DidPurchasePremiumLand,
     &GoalManager::GetPremiumLandGoal, &InLevel_UIEventHandler::CompletePremiumLandPurchase},
    {PremiumCurrencyPackDefinition::PremiumLand2, &ShopSaveManager::DidPurchasePremiumLand2,
     &GoalManager::GetPremiumLandGoal2, &InLevel_UIEventHandler::CompletePremiumLandPurchase2},
    {PremiumCurrencyPackDefinition::PremiumLand3, &ShopSaveManager::DidPurchasePremiumLand3,
     &GoalManager::GetPremiumLandGoal3, &InLevel_UIEventHandler::CompletePremiumLandPurchase3},
    {PremiumCurrencyPackDefinition::PremiumLand4, &ShopSaveManager::DidPurchasePremiumLand4,
     &GoalManager::GetPremiumLandGoal4, &InLevel_UIEventHandler::CompletePremiumLandPurchase4},
    {PremiumCurrencyPackDefinition::PremiumLand5, &ShopSaveManager::DidPurchasePremiumLand5,
     &GoalManager::GetPremiumLandGoal5, &InLevel_UIEventHandler::CompletePremiumLandPurchase5},
};

// Gives null for a pack that is no land. Deliver and the route table use that as the test, and
// DeliverLand relies on it having been made.
const PremiumLandRow* PremiumLandOf(const PremiumCurrencyPackDefinition& def) {
    for (const PremiumLandRow& land : k_premiumLands) {
        if (def.SaveID == land.saveID)
            return &land;
    }
    return nullptr;
}

void DeliverPremiumLand(const PremiumLandRow& land) {
    *land.purchased = true;
    // The flag is saved before the goal and the fog are touched, so a kill during those steps does
    // not lose the land.
    SavePlayer();
    if (const Shared<Goal> goal = land.goal())
        goal->ForceComplete();
    // The member pointer needs a plain pointer on its left, hence the explicit operator->(). With
    // no level UI present, the flag and the goal are still done and the fog step is left out.
    if (const auto handler = InLevel_UIEventHandler::Instance())
        (handler.operator->()->*land.unfog)();
}

// Spawns one bought object near the centre of the screen and names it over its head.
Task<Ref<DrawnObject>> SpawnBought(std::string name, Vector3 center, bool withText) {
    // The name is taken by value because the coroutine uses it again after it has been suspended,
    // when a caller's string might be gone.
    const Ref<SceneObject> impact = co_await PrefabDB::GetPrefabAsync(k_impactEffect);
    const Ref<DrawnObject> spawned =
        co_await DrawnObject::CreateInFreeCell(name, impact, true, true, true, center, 0.5f, false);
    // The creation can come back empty, and then there is nothing to put a label on. The empty
    // reference is still returned, so callers have to expect it.
    if (spawned && withText) {
        const auto definition = MatchObjectDefinition::GetDefinition(name);
        // A name without a definition is shown as it is: "+" and the raw name and "!".
        const std::string label = "+" + (definition ? definition->Name() : name) + "!";
        co_await FloatingText::CreateInfoText(label, InfoTextColorID::Green, spawned, TextAppearLocationID::Right);
    }
    co_return spawned;
}

// Moves the camera to the object made last and clears its centre offset. Without a camera manager
// nothing happens.
void FollowLast(const Ref<DrawnObject>& last) {
    const Ref<CameraManager> camera = CameraManager::Instance();
    if (!camera)
        return;
    camera->SetFollowTarget(last, true);
    camera->SetCameraCenterOffset(0, 0, 0, 0);
}

// What a pack puts on the board one object after another, `times` over, as rewards that wait until it is saved there.
std::vector<RewardPackItem> BoughtObjects(const std::vector<BundleItem>& items, int times) {
    std::vector<RewardPackItem> objects;
    // A negative amount counts as 0, just as the spawning loop makes nothing for it. An amount of
    // 3 for a doubled pack gives 3 * 2 = 6, the number of objects the loop in
    // DropBonusItemsFromGemPack makes of that item.
    for (const BundleItem& item : items)
        objects.emplace_back(item.BundleItemID, std::max(item.Amount, 0) * times);
    return objects;
}

std::vector<GiftReward> Doubled(const std::vector<GiftReward>& gifts) {
    // Works on a copy, since the pack is shared: doubling its own gifts would double them again at
    // the next delivery. A gift of 5 comes back as 10, and the pack still says 5.
    std::vector<GiftReward> twice = gifts;
    for (GiftReward& gift : twice)
        gift.num *= 2;
    return twice;
}

// --- The rows of the game's own packs; each feature adds its own ---

Task<> DeliverSubscription(Pack def) {
    // The pass is registered before its daily gems are read in the next step, so that the amount
    // is asked of the pass as it stands after the purchase.
    DailyPass::NewDailyPassPurchased(*def);
    // The gems come from the pass and not from the pack's own NumberOfGems. Without a pass
    // instance the credit is 0.
    CreditGems(DailyPass::Instance() ? DailyPass::Instance()->GemsPerDay() : 0, EnumEconEarnType::DAILY);
    Billing::Instance().DropBonusItemsFromGemPack(def);
    SavePlayer();
    // A row of the catalogue keeps a bundle item for each of its columns, also one left empty, which names nothing: the
    // card shows its rewards only where an item names something, so that one that comes with its gems alone, as the
    // monthly card does, opens no panel of rewards that shows none.
    if (std::ranges::any_of(def->BundleItems, [](const BundleItem& item) { return !item.BundleItemID.empty(); }))
        ShowRewards(0, def->BundleItems);
    PremiumShopSystem::Instance().RefreshShowMainPanelTip();
    co_return;
}

Task<> DeliverLand(Pack def) {
    // The dereference holds because the row's condition has already found a land for this pack.
    DeliverPremiumLand(*PremiumLandOf(*def));
    co_return;
}

Task<> DeliverStarterPack(Pack) {
    // Set here because Deliver leaves the starter pack out of its general shop bookkeeping. The
    // save at the end of postProcessPurchase writes it.
    ShopSaveManager::DidPurchaseStarterPack = true;
    StopBundleTimer("starter_pack_bundle");
    UnlockChests(CategoryID::StarterBundle_1);
    co_return;
}

// The panel that sold the pack awards what it showed. Without it, as at the next start after a kill, or once it has
// shown another offer, such as after the pack's days, the bundle itself is awarded, where nothing was.
Task<> DeliverBabyDragons(Pack def) {
    if (const auto hud = CommonUISystem::Instance()) {
        if (const Ref<Modal_TimedBundle> modal = hud->ModalTimedBundle.As<Modal_TimedBundle>();
            modal && modal->BundleId() == engine::ToLower(def->SaveID)) {
            // The return keeps the two ways apart: once the panel has awarded its contents, the
            // bundle must not be awarded a second time below.
            modal->AwardBundleContents();
            co_return;
        }
    }
    Modal_TimedBundle::AwardPaidBundle(engine::ToLower(def->SaveID));
}

// Only the common ending.
Task<> DeliverNothing(Pack) {
    co_return;
}

Task<> DeliverGeneralPack(Pack def) {
    GeneralPackManager::Instance().OnPaySuccessAction(def);
    co_return;
}

Task<> DeliverTimedBundle(Pack def) {
    // The lower-case form is both the key of the stored state and the name that UnlockChests
    // compares with, so the two depend on this conversion.
    const std::string id = engine::ToLower(def->SaveID);
    QzServices::GetDB()->SetInt(id, 2, false); // the bundle's state: bought
    StopBundleTimer(def->SaveID);
    UnlockChests(CategoryID::TreasureChests, id);
    co_return;
}

Task<> DeliverEventPack(Pack def) {
    // Clears the screen first, so that the rewards panel shown further down is not closed again by
    // this call.
    UISystem::Instance().HideAllUI();
    CreditGems(def->NumberOfGems, EnumEconEarnType::IAP);
    if (def->NumberOfGems >= 1)
        EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Premium);
    // A pack that has items but no gems still gets its panel. One with neither gets none.
    if (def->NumberOfGems >= 1 || !def->BundleItems.empty())
        ShowRewards(def->NumberOfGems, def->BundleItems);
    // Started without waiting for it: the objects appear one by one while the common ending and
    // the save go ahead.
    Billing::Instance().DropBounsItemsFromEventPack(def);
    co_return;
}

Task<> DeliverInAppMessage(Pack def) {
    UISystem::Instance().HideAllUI();
    // The cost is passed on with the gifts. By then MakePurchase may have replaced the catalogue's
    // figure by the store's dollar price.
    InAppMessageSystem::Instance().GiveInAppMessageReward(def->Gifts(), def->Cost);
    co_return;
}

Task<> DeliverPermanentCard(Pack def) {
    PremiumShopSystem::Instance().GivePayPermanentCardReward(*def);
    co_return;
}

Task<> DeliverPushPack(Pack def) {
    InAppMessageSystem::Instance().PushPack_PaySuccessCB(def->Gifts(), def->SaveID, def->SorrelID, def->Cost);
    co_return;
}

Task<> DeliverGiftPack(Pack def) {
    UISystem::Instance().HideAllUI();
    GiftPackManager::Instance().PaySuccess(def);
    co_return;
}

Task<> DeliverGems(Pack def) {
    co_await Billing::Instance().DeliverGemPack(def);
}

using delivery::AddRow;

// The array exists for its initialisers, which register the rows before the first delivery can
// look for them. Deliver stops at the first route row that takes the pack, so order matters: the
// gem pack takes everything and has the highest number, 29. A pack with reward packs but no items
// or gifts goes to 28; give it a single gift and it falls through to 29.
[[maybe_unused]] const bool kRows[] = {
    AddRow({1, delivery::Stage::Route, "subscription", [](const Pack& def) { return def->IsSubscription(); },
            DeliverSubscription}),
    AddRow({2, delivery::Stage::Route, "premium lands", [](const Pack& def) { return PremiumLandOf(*def) != nullptr; },
            DeliverLand}),
    AddRow({7, delivery::Stage::Route, "starter pack", [](const Pack& def) { return def->IsStarterPack(); },
            DeliverStarterPack}),
    AddRow({15, delivery::Stage::Route, "baby dragons", [](const Pack& def) { return def->IsBabyDragonPack2(); },
            DeliverBabyDragons}),
    AddRow(
        {16, delivery::Stage::Route, "fog chest", [](const Pack& def) { return def->IsFogChest(); }, DeliverNothing}),
    AddRow({18, delivery::Stage::Route, "general pack", [](const Pack& def) { return def->IsGeneralPack(); },
            DeliverGeneralPack}),
    AddRow({19, delivery::Stage::Route, "timed bundle", [](const Pack& def) { return def->IsTimedBundle(); },
            DeliverTimedBundle}),
    AddRow({20, delivery::Stage::Route, "event packs",
            [](const Pack& def) {
                // Three kinds of event pack share one delivery, so a change in DeliverEventPack
                // reaches all of them.
                return def->IsInEventPack() || def->IsInElvesTowerPack() || def->IsInLeagueEventPack();
            },
            DeliverEventPack}),
    AddRow({21, delivery::Stage::Route, "in-app message", [](const Pack& def) { return def->IsInAppMessagePack(); },
            DeliverInAppMessage}),
    AddRow({22, delivery::Stage::Route, "permanent card", [](const Pack& def) { return def->IsPernamentPack(); },
            DeliverPermanentCard}),
    AddRow({23, delivery::Stage::Route, "pushed pack", [](const Pack& def) { return def->IsInAppMessage_PushUIPack(); },
            DeliverPushPack}),
    AddRow({24, delivery::Stage::Route, "gift pack", [](const Pack& def) { return GiftPackManager::IsGiftPack(def); },
            DeliverGiftPack}),
    AddRow(
        {28, delivery::Stage::Route, "reward packs",
         [](const Pack& def) { return def->BundleItems.empty() && !def->HasGifts() && !def->RewardPackList.empty(); },
         delivery::GiveRewardPacks}),
    AddRow({29, delivery::Stage::Route, "gem pack", [](const Pack&) { return true; }, DeliverGems}),
};

} // namespace

std::vector<delivery::DeliveryRow> delivery::RowsOf(Stage stage) {
    // A list of its own, from which the rows of other stages are dropped. The remaining ones keep
    // the registry's order, on which the choice of the first matching route depends.
    std::vector<DeliveryRow> rows = Registry<DeliveryRow>::All();
    std::erase_if(rows, [stage](const DeliveryRow& row) { return row.stage != stage; });
    return rows;
}

// Gives the member function the plain signature that a row's deliver field takes.
Task<> delivery::GiveRewardPacks(Pack def) {
    co_await Billing::Instance().GiveRewardPacks(def);
}

// --- The road ---

// Every delivery ends with a save of the player's record, so that what it granted outlives a kill as surely as the
// order's consumption does.
Task<> Billing::postProcessPurchase(Pack def) {
    try {
        // Awaited, so that an exception thrown after a suspension also lands in the handler below,
        // and the save waits for the steps that the delivery itself awaits.
        co_await Deliver(def);
    } catch (const std::exception& error) {
        QzAnalyticsHelper::ExceptionEventTrack("pay_exception", error, "11111111");
    }
    // Stands after the handler and not inside the try block, so what was granted before a failure
    // is saved too.
    SavePlayer();
}

Task<> Billing::Deliver(Pack def) {
    // Stage 1: what the shops remember.
    if (def->IsTimedBundle()) {
        // A timed bundle is remembered by its save id alone and skips the general bookkeeping
        // below.
        ShopSaveManager::PurchasedTimedBundleChest(def->SaveID);
    } else if (!PremiumLandOf(*def) && !def->IsStarterPack()) {
        // Lands and the starter pack are left out here because their route rows set purchase flags
        // of their own. Every other pack that is no timed bundle gets both entries.
        ShopSaveManager::HardCoinPurchaseMade(*def);
        ShopSaveManager::PurchaseNow(*def);
    }

    // Stage 2: the offers that look at every pack, such as the battle pass's last cards.
    for (const delivery::DeliveryRow& row : delivery::RowsOf(delivery::Stage::Offer)) {
        // There is no break in this loop: each offer that takes the pack gets it, one after
        // another, before the pack's own delivery starts.
        if (row.takes(def))
            co_await row.deliver(def);
    }

    // Stage 3: the pack's own delivery, by the first row that takes it.
    for (const delivery::DeliveryRow& row : delivery::RowsOf(delivery::Stage::Route)) {
        if (row.takes(def)) {
            co_await row.deliver(def);
            // One route per pack. Without the break the gem pack row, which accepts everything,
            // would deliver a second time after any other row.
            break;
        }
    }

    // Stage 4: the common ending.
    if (AudioManager::Exists())
        AudioManager::Instance()->Play(AudioManager::SFX_PremiumPurchased, 1.0f);
    // Reached when no awaited step above has thrown. The two calls tell the player's layer and the
    // premium shop of the purchase, whichever route it took.
    UserLayer::OnPaySuccess(*def);
    PremiumShopSystem::Instance().OnPaySuccessBilling(def->SorrelID);
}

Task<> Billing::GiveRewardPacks(Pack def) {
    co_await RewardPackSystem::Instance().GiveReward(def->RewardPackList, true, "", false);
}

// Gems, and the items or gifts that come with them, all twice over for a doubled pack.
Task<> Billing::DeliverGemPack(Pack def) {
    // The screen that sold the pack is cleared before the rewards panel opens: everything for a
    // home pack, one panel of the stack for a treasure pack.
    if (def->IsHomePack())
        UISystem::Instance().HideAllUI();
    else if (def->IsFindTreasure())
        UISystem::Instance().CloseUIPanel_StackFirst();
    // Gems, panel and items have to agree on the doubling. A doubled pack of 500 gems credits 500
    // * 2 = 1000 and shows 1000, while DropBonusItemsFromGemPack reads the same flag for the
    // items.
    const int factor = def->isDoubleReward ? 2 : 1;
    const int gems = def->NumberOfGems * factor;
    CreditGems(gems, EnumEconEarnType::IAP);
    if (def->NumberOfGems >= 1)
        EffectManager::CreateMainFaceFlyingEffect(CurrencyID::Premium);
    // The gems are saved before the panel and the slow spawning begin, so a kill in between does
    // not take them back.
    SavePlayer();
    if (!def->BundleItems.empty()) {
        if (def->isDoubleReward) {
            // The doubled amounts go into a list of gifts because the pack's own items must keep
            // theirs: an item of 3 is shown as 6 and remains 3 in the pack, from which the
            // granting below doubles it once.
            std::vector<GiftReward> twice;
            for (const BundleItem& item : def->BundleItems)
                twice.push_back({item.BundleItemID, item.Amount * 2});
            ShowRewards(gems, twice);
        } else {
            ShowRewards(gems, def->BundleItems);
        }
    } else if (def->HasGifts()) {
        // Reached when the pack has no bundle items. A pack with both shows its items, and
        // DropBonusItemsFromGemPack chooses in the same order.
        ShowRewards(gems, def->isDoubleReward ? Doubled(def->Gifts()) : def->Gifts());
    } else if (def->NumberOfGems >= 1) {
        // Gems alone open the panel with an empty list. Its type is written out because a bare
        // pair of braces would fit both overloads of ShowRewards.
        ShowRewards(gems, std::vector<GiftReward>());
    }
    // Not awaited, so the purchase is announced and the delivery ends while objects are still
    // being placed.
    DropBonusItemsFromGemPack(def);
    facts::OnPurchased.Raise({def->SaveID, true});
    co_return;
}

// --- Bonus items ---

Task<> Billing::DropBonusItemsFromGemPack(Pack def) {
    if (!def->BundleItems.empty()) {
        // Objects are made at once on the home level, outside the match-3 area. Anywhere else they
        // are stored as rewards to bring home.
        if (!Game::InMatch3Area() && Game::CurrentLevelID() == Level::LevelHomeID) {
            const Vector3 center = Globals::GetScreenCenterInWorldSpace();
            const int times = def->isDoubleReward ? 2 : 1;
            // Built with the full list before the first object is made, so the ones still to come
            // are accounted for from the start.
            RewardPackSystem::Placing placing(BoughtObjects(def->BundleItems, times));
            Ref<DrawnObject> last;
            for (const BundleItem& item : def->BundleItems) {
                for (int i = 0; i < item.Amount; ++i) {
                    // The label is for the last copy of each unit. An amount of 2 in a doubled
                    // pack makes 4 objects and shows 2 labels.
                    for (int copy = 1; copy <= times; ++copy) {
                        // Asked again before each object, since the player can leave the level
                        // while the previous one is being created.
                        if (!placing.LevelOnScreen())
                            co_return;
                        last = co_await SpawnBought(item.BundleItemID, center, copy == times);
                        // Reported one by one, directly after each creation, so that the placing's
                        // count keeps step with the board.
                        placing.Made(last);
                    }
                }
            }
            FollowLast(last);
        } else {
            for (const BundleItem& item : def->BundleItems) {
                // One call stores one object, so an amount of 3 in a doubled pack makes 6 calls.
                // An amount of 0 or less makes none.
                for (int i = 0; i < item.Amount * (def->isDoubleReward ? 2 : 1); ++i)
                    SaveLoad::AddItemToSavedBringHomeRewards(item.BundleItemID);
            }
        }
    } else if (def->HasGifts()) {
        // The amounts are doubled before the call, as the gifts are all that this function is
        // given to know the pack by.
        UIGlobal::GiveReward_WithTip("", def->isDoubleReward ? Doubled(def->Gifts()) : def->Gifts(),
                                     EnumEconEarnType::BILLING, false, false);
    }
}

Task<> Billing::DropBounsItemsFromEventPack(Pack def) {
    if (def->BundleItems.empty())
        co_return;
    // Centre, home and event area are read once, before the first suspension, so all items are
    // sorted by the same situation.
    const Vector3 center = Globals::GetScreenCenterInWorldSpace();
    const bool atHome = Game::CurrentLevelID() == Level::LevelHomeID;
    const bool inEventArea = Game::InAnEventArea();
    // What needs no board here is granted at once, with the order that paid for it, and the objects to be made here
    // are stored as on their way, so that a kill while they come finds each of them once.
    std::vector<RewardPackItem> toMake;
    for (const BundleItem& item : def->BundleItems) {
        // Gems go straight to the wallet and skip the sorting by target, because there is no
        // object to make of them.
        if (UIGlobal::JustifyRewardType(item.BundleItemID) == RewardNameType::Gems) {
            if (item.Amount > 0)
                Currencies::Credit(CurrencyID::Premium, item.Amount, "DropBounsItemsFromEventPack");
            continue;
        }
        // Event goes to the event, GardenAndEvent to both, and any other target to the garden.
        // With GardenAndEvent and an amount of 2, a player in an event area away from home gets 2
        // objects made here and 2 stored for home.
        const bool toEvent = item.RewardTarget == BundleItem::RewardTargetType::Event ||
                             item.RewardTarget == BundleItem::RewardTargetType::GardenAndEvent;
        const bool toGarden = item.RewardTarget != BundleItem::RewardTargetType::Event;
        const int count = std::max(item.Amount, 0);
        if (toEvent && inEventArea)
            toMake.emplace_back(item.BundleItemID, count);
        // Away from an event area the event's share is stored, one call for each object. The
        // garden's share below is handled the same way when the player is not at home.
        for (int i = 0; toEvent && !inEventArea && i < count; ++i)
            SaveLoad::AddItemToSavedRewards_InEvent(item.BundleItemID);
        if (toGarden && atHome)
            toMake.emplace_back(item.BundleItemID, count);
        for (int i = 0; toGarden && !atHome && i < count; ++i)
            SaveLoad::AddItemToSavedBringHomeRewards(item.BundleItemID);
    }
    // Created after the sorting loop, when the list is complete. An item added to toMake later
    // would be unknown to it.
    RewardPackSystem::Placing placing(toMake);
    Ref<DrawnObject> last;
    for (const RewardPackItem& item : toMake) {
        for (int i = 0; i < item.Num; ++i) {
            // The level can change during each creation, so the loop stops as soon as it is no
            // longer on screen.
            if (!placing.LevelOnScreen())
                co_return;
            last = co_await SpawnBought(item.Name, center, true);
            placing.Made(last);
        }
    }
    // When everything was credited or stored, no object was made and the camera stays where it is.
    if (last)
        FollowLast(last);
}
