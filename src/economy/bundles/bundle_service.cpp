/*
 * Builds the table of built-in bundles and runs their offers. Start fills bundleMap from code,
 * reads a saved status for each entry into bundleStatusMap, then listens for the home's stars.
 * When the star count meets a bundle's rule, statValueChangeListener drops its chest, marks the
 * offer active and starts a countdown under the bundle's id; timerListener marks it expired when
 * the time runs out. Ids are lower case in both maps, and the same id names the bundle, its timer
 * and its stored mark. CreateLootContentsFromBundle separately fills a chest with a bundle's
 * objects.
 */
#include "economy/bundles/bundle_service.h"

#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "data/definitions/prefab_names.h"
#include "data/loot/loot_bundle.h"
#include "game/facts/play_facts.h"
#include "garden/objects/drawn_object.h"
#include "platform/storage/stored_key.h"
#include "services/config/app_config.h"
#include "services/module/qz_services.h"
#include "services/module/service_rows.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/pictures_ahead.h"

using Harrowick::Garden::EnumTimerStatus;
using Harrowick::Garden::TimerData;

namespace {

// The status of a bundle as the service reads it; the bare id holds what its offer has come to.
const StoredFamily<int> kBundleStatus{"bundlestatus/"};

// Written into the timed bundles' rules and passed with each star count, so both sides have to use
// this same key or no rule matches.
constexpr auto kHomeTotalStar = "hometotalstar";

// An object listed once per copy.
std::vector<BundleItem> Objects(std::initializer_list<std::pair<const char*, int>> copies) {
    std::vector<BundleItem> items;
    for (const auto& [name, count] : copies)
        for (int i = 0; i < count; ++i)
            items.push_back({name, BundleItemType::IN_GAME_ITEM, 0});
    return items;
}

// Builds a starter bundle that no statistic enables: its rule is manual and its stat key is empty.
// The gem cost is fixed at 0, since these bundles are either bought at the store or free.
Shared<BundleData> StarterBundle(std::string id, BundlePurchaseType purchase, std::string packId, double seconds,
                                 std::string expiredId, std::vector<BundleItem> items) {
    auto bundle = MakeShared<BundleData>();
    bundle->ID = std::move(id);
    bundle->Type = BundleType::STARTER_BUNDLE;
    bundle->Config = BundleConfig(purchase, 0, std::move(packId), "", seconds, std::move(expiredId));
    bundle->EnableConfig =
        BundleEnableConfig{BundleEnableAction::STATIC_ON_MAP, BundleEnableRuleType::MANUALLY_TRIGGERED, "", 0};
    for (BundleItem& item : items)
        bundle->AddBundleItem(std::move(item));
    return bundle;
}

// Made as the framework starts, before the timers whose countdowns it reads.
[[maybe_unused]] const bool kRegistered =
    service_rows::Add(service_rows::Place::BeforeTimers, typeid(IBundleService),
                      []() -> Shared<Harrowick::Module::Services::IService> { return MakeShared<BundleService>(); });

} // namespace

void BundleService::Awake() {
    bundleMap = {};
    bundleStatusMap = {};
}

// The order matters: the statuses are read for the keys already in bundleMap, and the star
// listener walks that same map, so it is attached last.
void BundleService::Start() {
    constructBundleMap();
    constructBundleStatusMap();
    constructStatListenerData();
}

void BundleService::constructStatListenerData() {
    facts::OnHomeStarEarned.Subscribe(facts::AnyStep::Any, this, [this](const facts::HomeStarEarned& earned) {
        statValueChangeListener(kHomeTotalStar, earned.homeStars);
    });
}

// --- The bundles ---

void BundleService::AddBundle(Shared<BundleData> bundle) {
    // A bundle whose id is already known replaces the old one. The id has to be lower case on
    // arrival, because GetBundle and GetBundleStatus lower-case what they are asked for while this
    // stores it as given.
    if (!bundle || bundle->ID.empty())
        return;
    // Copied because the bundle itself is moved into the map before the status needs the id.
    const std::string id = bundle->ID;
    bundleMap.Remove(id);
    bundleMap.Set(id, std::move(bundle));
    bundleStatusMap.Remove(id);
    bundleStatusMap.Set(id, readPersistedBundleStatus(id));
}

// Any letter case finds the bundle, as the id is lower-cased first. An empty id gives null.
Shared<BundleData> BundleService::GetBundle(const std::string& id) {
    return id.empty() ? nullptr : bundleMap.Get(engine::ToLower(id));
}

// Answers from memory, not from the store. An empty or unknown id counts as expired, so a caller
// never sees an offer that has no bundle behind it.
BundleStatus BundleService::GetBundleStatus(const std::string& id) {
    const std::string key = engine::ToLower(id);
    if (key.empty() || !bundleStatusMap.Contains(key))
        return BundleStatus::EXPIRED;
    return bundleStatusMap.Get(key);
}

void BundleService::SetBundleStatus(const std::string& id, BundleStatus status) {
    if (id.empty())
        return;
    const std::string key = engine::ToLower(id);
    if (bundleMap.Contains(key) && bundleStatusMap.Contains(key))
        kBundleStatus(key).Set(static_cast<int>(status));
}

// A bundle with nothing saved counts as active. The id has to be in lower case, since
// SetBundleStatus writes under the lower-cased key.
BundleStatus BundleService::readPersistedBundleStatus(const std::string& id) {
    return static_cast<BundleStatus>(kBundleStatus(id).Get(static_cast<int>(BundleStatus::ACTIVE)));
}

// Starts again from the built-in list, so a bundle that was added through AddBundle from elsewhere
// is gone afterwards and has to be added again.
void BundleService::RefreshBundleData() {
    constructBundleMap();
    constructBundleStatusMap();
}

void BundleService::constructBundleStatusMap() {
    bundleStatusMap = {};
    for (const std::string& id : bundleMap.Keys())
        bundleStatusMap.Set(id, readPersistedBundleStatus(id));
}

// Adds a chest that falls once the home has exactly starsToSpawn stars. The bundle is filed under
// the lower-cased id, while its config also receives the id as spelled, because the object that
// falls is looked up by that name.
void BundleService::AddTimedBundle(const std::string& id, double durationSeconds, int starsToSpawn,
                                   std::vector<BundleItem> items, BundlePurchaseType purchaseType, int gemCost) {
    auto bundle = MakeShared<BundleData>();
    bundle->ID = engine::ToLower(id);
    bundle->Type = BundleType::ENABLE_BY_RULE;
    bundle->Config = BundleConfig(purchaseType, gemCost, engine::ToLower(id), id, durationSeconds, "");
    bundle->EnableConfig = BundleEnableConfig{BundleEnableAction::FALL_FROM_SKY, BundleEnableRuleType::CAMP_STARS,
                                              kHomeTotalStar, starsToSpawn};
    for (BundleItem& item : items)
        bundle->AddBundleItem(std::move(item));
    AddBundle(std::move(bundle));
}

// Differs from AddTimedBundle in its rule: the stat key is empty, so statValueChangeListener
// passes the bundle by and its offer has to be started by a call to StartBundleTimer.
void BundleService::AddManuallyTriggeredBundle(const std::string& id, double durationSeconds,
                                               std::vector<BundleItem> items, BundlePurchaseType purchaseType,
                                               int gemCost) {
    auto bundle = MakeShared<BundleData>();
    bundle->ID = engine::ToLower(id);
    bundle->Type = BundleType::ENABLE_BY_RULE;
    bundle->Config = BundleConfig(purchaseType, gemCost, engine::ToLower(id), id, durationSeconds, "");
    bundle->EnableConfig =
        BundleEnableConfig{BundleEnableAction::STATIC_ON_MAP, BundleEnableRuleType::MANUALLY_TRIGGERED, "", 0};
    for (BundleItem& item : items)
        bundle->AddBundleItem(std::move(item));
    AddBundle(std::move(bundle));
}

void BundleService::constructBundleMap() {
    bundleMap = {};
    using enum BundlePurchaseType;

    // Objects makes 2 + 1 + 3 = 6 entries here and the gems add a seventh.
    // CreateLootContentsFromBundle would put the six objects in a chest and leave the gem entry
    // out.
    std::vector<BundleItem> starter =
        Objects({{"GardenElf_009_Nest", 2}, {"GoldStorage_5", 1}, {"GardenElf_018_Nest", 3}});
    starter.push_back({"Premium_2_Root", BundleItemType::GEM, 250});
    AddBundle(StarterBundle("starter_pack_bundle", IAP, "starter_pack", 600, "starter_pack_expired_bundle",
                            std::move(starter)));
    AddBundle(StarterBundle("starter_pack_expired_bundle", FREE, "", -1, "",
                            Objects({{"Bones 1", 4}, {"NullSkull1", 1}, {"NullSkull2", 1}})));
    std::vector<BundleItem> goldChest =
        Objects({{"Magic_Coin_4_Root", 1}, {"GardenElf_018_Egg", 1}, {"GardenElf_008_Chest", 1}});
    if (MergeGameAppConfig::STARTER_PACK_ENABLED())
        goldChest.push_back({"Gold_Vault_1", BundleItemType::IN_GAME_ITEM, 0});
    AddBundle(StarterBundle("starter_pack_goldchest_bundle", FREE, "", -1, "", std::move(goldChest)));

    // The arguments are seconds, then stars: this chest falls at 10 stars, its offer lasts 1200
    // seconds (20 minutes), it holds 1 + 4 + 1 + 1 = 7 objects and its base price is 100 gems.
    AddTimedBundle(
        "TimedBundleChest_1", 1200, 10,
        Objects({{"Dreamflower_5", 1}, {"Garden_008_Nest", 4}, {"GardenElf_016_Lv1", 1}, {"MonsterHouse_4", 1}}), GEM,
        100);
    AddTimedBundle(
        "TimedBundleChest_2", 3600, 25,
        Objects({{"Green_Tree_4", 1}, {"GardenElf_006_Nest", 6}, {"GardenElf_018_Lv1", 1}, {"ChestOfStones_1", 1}}),
        GEM, 250);
    AddTimedBundle(
        "TimedBundleChest_3", 900, 40,
        Objects({{"PileOfRiches_2", 1}, {"GardenElf_009_Nest", 4}, {"GardenElf_016_Lv1", 1}, {"GoldStorage_5", 1}}),
        GEM, 150);
    AddTimedBundle(
        "TimedBundleChest_4", 540, 62,
        Objects({{"GardenElf_006_Egg", 3}, {"GardenElf_007_Nest", 4}, {"GardenElf_018_Lv1", 1}, {"StoneStorage_5", 1}}),
        GEM, 150);
    AddTimedBundle("TimedBundleChest_5", 2700, 95,
                   Objects({{"GardenElf_Ladybug_Egg", 3},
                            {"GardenElf_005_Nest", 4},
                            {"GardenElf_016_Lv2", 1},
                            {"CloudyMountain_1", 1}}),
                   GEM, 250);
    AddTimedBundle(
        "TimedBundleChest_6", 7200, 130,
        Objects({{"GardenElf_005_Egg", 3}, {"GardenElf_004_Nest", 4}, {"GardenElf_018_Lv1", 1}, {"Idol_Kattryx", 4}}),
        GEM, 150);
    AddTimedBundle(
        "TimedBundleChest_7", 660, 148,
        Objects({{"GardenElf_010_Egg", 5}, {"GardenElf_012_Nest", 4}, {"GardenElf_017_Lv2", 1}, {"Idol_Gromblin", 4}}),
        GEM, 300);
    AddTimedBundle(
        "TimedBundleChest_8", 1500, 176,
        Objects(
            {{"GardenElf_007_Egg", 3}, {"GardenElf_013_Nest", 5}, {"GardenElf_017_Lv2", 1}, {"Mystery_Egg_1_Nest", 3}}),
        GEM, 250);
    // Kept in a const so that two bundles can share it; each call below takes its own copy of the
    // list.
    const auto ninth =
        Objects({{"GardenElf_009_Egg", 3}, {"GardenElf_014_Lv2", 1}, {"GardenElf_015_Lv2", 1}, {"Fallen_Star_4", 1}});
    AddTimedBundle("TimedBundleChest_9", 12000, 201, ninth, GEM, 400);
    AddManuallyTriggeredBundle("remotetimedbundle_test", 120000, ninth, GEM, 150);
    // Sold at the store, hence the gem cost of 0. The offer lasts 259200 seconds, which is three
    // days.
    AddManuallyTriggeredBundle("baby_dragons_2", 259200,
                               Objects({{"GardenElf_003_Lv1", 1},
                                        {"GardenElf_004_Lv1", 1},
                                        {"GardenElf_005_Lv1", 1},
                                        {"GardenElf_006_Lv1", 1},
                                        {"GardenElf_007_Lv1", 1},
                                        {"GardenElf_003_Nest", 1},
                                        {"GardenElf_004_Nest", 1},
                                        {"GardenElf_005_Nest", 1},
                                        {"GardenElf_006_Nest", 1},
                                        {"GardenElf_007_Nest", 1}}),
                               IAP, 0);
}

// --- The offers' countdowns ---

void BundleService::StartBundleTimer(const std::string& bundleID, bool listen) {
    // The id is looked up as given, without lower-casing, so it has to be spelled as the map holds
    // it. An unknown id starts nothing.
    if (bundleID.empty() || !bundleMap.Contains(bundleID))
        return;
    const Shared<BundleData> bundle = bundleMap.Get(bundleID);
    const auto timers = QzServices::GetTimerService();
    // The inner cast drops any fraction of a second, so 90.5 would run as 90.
    auto record =
        MakeShared<TimerData>(bundle->ID, engine::DateTime::UtcNow(),
                              static_cast<double>(static_cast<long long>(bundle->Config.ExpireSeconds)), false);
    record->Status = EnumTimerStatus::STOPPED;
    timers->AddTimer(record, true);
    // The timer carries the bundle's id, which is how timerListener knows which offer has ended.
    if (listen)
        timers->AddListener(bundleID, Bind(this, &BundleService::timerListener));
}

// Writes under the bare id, the key that statValueChangeListener sets to active; the value under
// "bundlestatus/" is left as it was. Changes of the timer other than its expiry are ignored.
void BundleService::timerListener(const std::string& timerId, double, double, EnumTimerStatus status) {
    if (status != EnumTimerStatus::EXPIRED)
        return;
    QzServices::GetDB()->SetItem(timerId, static_cast<int>(BundleStatus::EXPIRED));
    StopBundleTimer(timerId);
}

void BundleService::StopBundleTimer(const std::string& bundleID) {
    if (bundleID.empty())
        return;
    QzServices::GetTimerService()->StopTimer(bundleID);
    Log::Debug(">>>>>>>>>>>>> StopBundleTimer > {}", bundleID);
}

// --- The chests that carry them ---

void BundleService::CreateLootContentsFromBundle(const Shared<BundleData>& bundleData, const Ref<DrawnObject>& chest) {
    // Nothing happens unless both the bundle and the chest exist. The chest keeps the bundle's id,
    // so that it can be traced back to its offer.
    if (!bundleData || !chest)
        return;
    chest->Extras().AssignedBundleID = bundleData->ID;
    const Shared<LootBundle>& loot = chest->CustomLootBundle();
    // Emptied first, so that filling the same chest again replaces its contents rather than adding
    // to them.
    if (loot->HasLoot())
        loot->Clear();
    for (const BundleItem& item : bundleData->BundleItems) {
        // Each entry stands for one copy, so an object listed four times is added four times. Gem
        // entries are not objects and are skipped.
        if (item.Type == BundleItemType::IN_GAME_ITEM || item.Type == BundleItemType::MONSTER)
            loot->AddLoot(item.BundleItemID);
    }
}

// The key is taken by value because callers don't wait for the task: a reference could dangle once
// it is suspended at the first chest.
Task<> BundleService::statValueChangeListener(std::string statKey, int statValue) {
    const bool paidChests = MergeGameAppConfig::TIMED_BUNDLE_CHESTS_ENABLED();
    // With paid chests off and the premium state at 0, no star count enables anything.
    if (!paidChests && MergeGameAppConfig::PREMIUM_TIMED_BUNDLE_CHESTS_STATE() == 0)
        co_return;
    // One kind of payment is offered at a time; bundles of the other kind are passed over even
    // when their star count is met.
    const BundlePurchaseType wanted = paidChests ? BundlePurchaseType::IAP : BundlePurchaseType::GEM;
    // Gathered before anything is awaited. The map may be rebuilt while a chest is being made, and
    // these shared pointers keep the bundles alive without walking the map across a wait.
    std::vector<Shared<BundleData>> enabled;
    for (const Shared<BundleData>& bundle : bundleMap.Values()) {
        if (bundle->Type != BundleType::ENABLE_BY_RULE || !bundle->EnableConfig ||
            bundle->EnableConfig->StatKey.empty() || bundle->EnableConfig->StatKey != statKey ||
            bundle->Config.PurchaseType != wanted)
            continue;
        // For the chest set at 10 stars, a count of 10 enables it, and a count of 9 only has its
        // picture read ahead.
        if (bundle->EnableConfig->StatValue == statValue) {
            enabled.push_back(bundle);
        } else if (bundle->EnableConfig->StatValue == statValue + 1 &&
                   bundle->EnableConfig->EnableAction == BundleEnableAction::FALL_FROM_SKY) {
            // The next star drops this chest in the frame that earns it, as a skipped goal's does at the tap.
            if (const auto chest = MatchObjectDefinition::GetDefinition(bundle->Config.InGameItemID))
                pictures_ahead::ReadNamedBy(chest->PrefabName);
        }
    }
    for (const Shared<BundleData>& bundle : enabled) {
        if (bundle->EnableConfig->EnableAction == BundleEnableAction::FALL_FROM_SKY) {
            const Ref<DrawnObject> chest = co_await DrawnObject::CreateInFreeCell(
                bundle->Config.InGameItemID, PrefabDB::GetPrefab(PrefabNames::kPrefabName_Particles_EarthImpact), true,
                true, false, {}, -0.5f, false);
            if (chest)
                AudioManager::Instance()->PlayAt(AudioManager::SFX_StarImpact, chest->Object());
        }
        // Comes after the wait for the chest, so making it takes nothing off the offer's time. The
        // mark replaces whatever an earlier offer left under this id.
        QzServices::GetDB()->SetItem(bundle->ID, static_cast<int>(BundleStatus::ACTIVE));
        StartBundleTimer(bundle->ID, true);
    }
}
