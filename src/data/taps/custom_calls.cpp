/*
 * Turns the hook names in object rows into functions, and holds the bodies that run when such an
 * object is created or destroyed, or when a cell beside it revives. FindHook and FindDestroyedHook
 * give the caller a plain function pointer, so a hook keeps no state of its own and works on the
 * object passed in and on shared services such as currencies, timers and bundles. The storage
 * hooks are a pair: what creation adds to a cap, destruction takes off again. Portal hooks start a
 * coroutine that outlives the call, and timed chests share one timer for each bundle id.
 */
#include "data/taps/custom_calls.h"

#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "engine/canvas/text.h"
#include "fx/components/component_progress_meter.h"
#include "game/consts.h"
#include "game/game.h"
#include "game/levels/event_map.h"
#include "garden/board/life/component_neighbor_healer.h"
#include "garden/creatures/component_monster_home.h"
#include "garden/creatures/enemy_spawn_nexus.h"
#include "garden/creatures/monster.h"
#include "garden/creatures/owned_monster_manager.h"
#include "garden/extras/qz_progression_dupe_controller.h"
#include "garden/objects/drawn_object.h"
#include "garden/objects/object_anim.h"
#include "progress/tips/tome_tip.h"
#include "services/module/bundle_service.h"
#include "services/module/qz_services.h"
#include "services/save/drawn_object_record.h"
#include "services/save/object_part_records.h"
#include "settings/text/script_localization.h"
#include "ui/hud/floating_text.h"
#include "ui/widgets/progress_meter_time_down.h"

namespace {

using Drawn = const Ref<DrawnObject>&;

constexpr int kBundleStatusExpired = 3;
constexpr float kTimerMeterHeight = 0.6f;

// Stands in for names that are known but need no work, so that FindHook returns a callable hook
// for them and null only for unknown names.
void DoNothing(Drawn) {}

// The level is fixed at compile time because a Hook is a bare pointer with no room for an
// argument: InitEnemyNexus<3> passes "Rodevor_3_Root".
template <int Level>
void InitEnemyNexus(Drawn object) {
    if (const auto nexus = object->GetComponent<EnemySpawnNexus>())
        nexus->InitRodevorType_NoPositionChange(fmt::format("Rodevor_{}_Root", Level));
}

// Brings a creature over from the home garden; any will do when none of the wanted type is free.
Task<> SummonDragonFromPortal(Ref<DrawnObject> portal, MonsterTypeID type, bool isBackupSummon) {
    // Only a portal made by a match summons; one that came about in any other way ends here.
    if (!portal->CreatedByMatch)
        co_return;
    const Shared<SaveData_DrawnObject> saved = OwnedMonsterManager::GetMonsterOfTypeFromHomeArea(type, false);
    // The fallback goes one step deep at most: a failed search for Harvester calls again with
    // RANDOM, and a failed search for RANDOM shows the message and stops.
    if (!saved) {
        if (type == MonsterTypeID::RANDOM)
            co_await FloatingText::CreateInfoText(ScriptLocalization::Get("Script/NoDragonsToSummon"),
                                                  InfoTextColorID::Red, portal);
        else
            co_await SummonDragonFromPortal(portal, MonsterTypeID::RANDOM, true);
        co_return;
    }

    // Only the prefab name and, for a monster, a non-empty first name are carried over from the
    // saved record. Creation is awaited and can yield nothing, so the visitor is checked before
    // use.
    const Ref<DrawnObject> visitor = co_await DrawnObject::CreateAsync(saved->m_prefabName);
    if (!visitor)
        co_return;
    visitor->SetRootPosition(portal->Position2D());
    if (visitor->IsAMonster() && saved->m_monsterData && !saved->m_monsterData->m_name.empty())
        visitor->AsMonster()->FirstName = saved->m_monsterData->m_name;
    ObjectAnim::PlayNewObjectAppear(visitor);
    DrawnObject::CreateMatchParticlesFor(visitor);
    if (!isBackupSummon)
        co_await FloatingText::CreateInfoText(ScriptLocalization::Get("Script/SummonedFromCamp"),
                                              InfoTextColorID::Green, visitor);
}

template <MonsterTypeID Type>
void Summon(Drawn portal) {
    // A Hook returns void, so the task isn't awaited and the caller can't tell when the creature
    // arrives. The coroutine takes the portal by value, and so keeps its own Ref after this call
    // returns.
    SummonDragonFromPortal(portal, Type, false);
}

void ShowStorageChange(Drawn storage, const std::string& text) {
    FloatingText::CreateCurrencyFloatingText(text, storage->Definition->CurrencyTypeStored, storage->RootPosition(),
                                             storage->Definition->ItemLevel);
}

// Acts on expiry alone: it records the expired status under the bundle's id, then stops the timer.
// StopTimer gets a copy of the id, so the call doesn't depend on the string that the notification
// refers to.
void OnBundleTimer(const std::string& id, double /*duration*/, double /*remaining*/, EnumTimerStatus status) {
    if (status != EnumTimerStatus::EXPIRED)
        return;
    QzServices::GetDB()->SetItem(id, kBundleStatusExpired);
    Log::Info(">>>>>>>>>>>>> StopBundleTimer > {}", id);
    QzServices::GetTimerService()->StopTimer(std::string(id));
}

// The flag is set before the meter is attached, so the chest has it even when no meter comes back.
// The callback holds the timer by shared pointer, which keeps its data alive as long as the
// callback; with a null timer it shows zero for both duration and time left.
void AttachProgressMeterTimer(Drawn chest, const Shared<TimerData>& timer) {
    chest->IsUnExChange = true;
    const auto meter = chest->AttachProgressBar("WorldUI_TimedownMeter", false, kTimerMeterHeight);
    if (!meter)
        return;
    meter->CallOnUpdatePerSec([timer](const Ref<ProgressMeter_TimeDown>& view, const Ref<engine::Text>&) {
        view->m_label_header->SetText(ScriptLocalization::Get("Script/BonusVault"));
        view->m_duration = timer ? static_cast<float>(timer->Duration) : 0;
        view->m_secondsLeft = timer ? static_cast<float>(timer->RemainingTime) : 0;
    });
}

// There are three outcomes. A started timer gets a listener and a running meter. One in another
// status ends here if its bundle was bought, leaving the chest without meter or flag; if not
// bought, it is treated as no timer. No timer gives a meter at zero.
void CreatedTimedBundle(const std::string& timerId, Drawn chest) {
    const Shared<ITimerService> timers = QzServices::GetTimerService();
    Shared<TimerData> timer = timers->GetTimer(timerId);
    if (timer && timer->Status != EnumTimerStatus::STARTED) {
        const bool isBought = timerId.starts_with("starter_pack")
                                  ? ShopSaveManager::DidPurchaseStarterPack
                                  : ShopSaveManager::HasPurchasedTimedBundleChest(timerId);
        if (isBought)
            return;
        timer = nullptr;
    }
    // Chests of the same bundle share a timer id, so a second chest must not register the expiry
    // listener again.
    if (timer && !timers->HasListener(timerId))
        timers->AddListener(timerId, &OnBundleTimer);
    AttachProgressMeterTimer(chest, timer);
}

} // namespace

CustomCalls::Hook CustomCalls::FindHook(std::string_view name) {
    // Built on the first call and kept. The keys are views of string literals, which last as long
    // as the program; a key made from a temporary string would dangle. Names must match exactly,
    // case included.
    static const std::map<std::string_view, Hook> hooks{
        {"NeighborHealerActivate", &NeighborHealerActivate},
        {"NeighborHealerActivate_Tapped", &NeighborHealerActivate_Tapped},
        {"Created_CurrencyStorage", &Created_CurrencyStorage},
        {"Created_EnemyNexus_Rodevor1", &InitEnemyNexus<1>},
        {"Created_EnemyNexus_Rodevor2", &InitEnemyNexus<2>},
        {"Created_EnemyNexus_Rodevor3", &InitEnemyNexus<3>},
        {"Created_EnemyNexus_Rodevor4", &InitEnemyNexus<4>},
        {"Created_DragonPortal_Random", &Summon<MonsterTypeID::RANDOM>},
        {"Created_DragonPortal_Harvester", &Summon<MonsterTypeID::Harvester>},
        {"Created_DragonPortal_Trophy", &Summon<MonsterTypeID::Trophy>},
        {"Created_DragonPortal_Defender", &Summon<MonsterTypeID::Defender>},
        {"Created_DragonPortal_Zoomer", &Summon<MonsterTypeID::Zoomer>},
        {"Created_GoldChest_SetCustomLootContents", &Created_GoldChest_SetCustomLootContents},
        {"Created_GoldVault_SetCustomLootContents", &Created_GoldVault_SetCustomLootContents},
        {"Created_TimeBundleChest", &Created_TimeBundleChest},
        {"Created_Weekend1_Photo", &Created_Weekend1_Photo},
        {"Created_DragonGrass_1_Root", &Created_DragonGrass_1_Root},
        {"Created_ProgressionDupe_Case", &Created_ProgressionDupe_Case},
        {"Created_ProgressionDupe_Case_Purchased", &DoNothing},
        {"Created_PlayFireworks_1", &DoNothing},
        {"Created_Home", &DoNothing},
    };
    const auto found = hooks.find(name);
    return found == hooks.end() ? nullptr : found->second;
}

CustomCalls::DestroyedHook CustomCalls::FindDestroyedHook(std::string_view name) {
    if (name == "Destroyed_CurrencyStorage")
        return &Destroyed_CurrencyStorage;
    return name == "Destroyed_MonsterHome" ? &Destroyed_MonsterHome : nullptr;
}

void CustomCalls::NeighborHealerActivate(Drawn neighborHealer) {
    if (const auto healer = neighborHealer->GetComponent<Component_NeighborHealer>();
        healer && !neighborHealer->IsDying())
        healer->NeighborWasHealed();
}

void CustomCalls::NeighborHealerActivate_Tapped(Drawn neighborHealer) {
    if (const auto healer = neighborHealer->GetComponent<Component_NeighborHealer>();
        healer && !neighborHealer->IsDying())
        healer->Tapped();
}

void CustomCalls::Created_CurrencyStorage(Drawn storage) {
    // The saved cap counts the storages on the saved board already.
    const bool isCounted = storage->LoadedFromSave && !storage->DroppedFromInstanceLoot;
    // Without the saved-board check, each load would add the same capacity again. A loaded storage
    // that dropped from instance loot isn't exempt and still raises the cap.
    if (storage->Strength() == 0 || storage->IsIcon || isCounted)
        return;
    if (storage->CreatedByMatch || storage->m_justBuilt)
        ShowStorageChange(storage, storage->Definition->Text2());
    // The fraction is cut off, so a strength of 250.9 adds 250. Destroyed_CurrencyStorage must
    // truncate in the same way, or the cap would drift with each storage built and lost.
    Currencies::UpdateCurrencyCap(storage->Definition->CurrencyTypeStored, engine::TruncateToInt(storage->Strength()));
}

void CustomCalls::Destroyed_CurrencyStorage(Drawn storage, DeathReasonID deathReason) {
    using enum DeathReasonID;
    if (storage->IsIcon)
        return;
    const CurrencyID currency = storage->Definition->CurrencyTypeStored;
    const int capacity = engine::TruncateToInt(storage->Strength());
    // What a merged storage held goes into the larger one.
    const bool wasMerged = deathReason == MasterMatched || deathReason == SlaveMatched;
    // The last argument is false for the two merge reasons and true for every other death; the cap
    // itself drops in both cases.
    Currencies::UpdateCurrencyCap(currency, -capacity, !wasMerged);

    // The loss is shown only for a sale, trashing or running out of hit points, so a merge shows
    // no loss. A capacity of 500 gives "- 500" and the storage's name, where any currency but
    // Emblems uses the stone text.
    if (deathReason == SoldOrTrashed || deathReason == Sold || deathReason == NoHPLeft) {
        const char* kind = currency == CurrencyID::Emblems ? "Script/CoinStorage" : "Script/StoneStorage";
        ShowStorageChange(storage, fmt::format("- {} {}", capacity, ScriptLocalization::Get(kind)));
    }
}

void CustomCalls::Destroyed_MonsterHome(Drawn home, DeathReasonID) {
    if (home->Home())
        home->Home()->EjectAllMonstersWithoutRest();
}

// Clearing comes first, so the chest also ends up empty when there is no bundle service. Bundle
// items of other types are skipped: two in-game items and one of another type leave two pieces of
// loot.
void CustomCalls::FillWithBundleItems(Drawn chest, const std::string& bundleId) {
    chest->CustomLootBundle()->Clear();
    const Shared<IBundleService> bundles = QzServices::GetBundleService();
    const Shared<BundleData> bundle = bundles ? bundles->GetBundle(bundleId) : nullptr;
    if (!bundle)
        return;
    for (const BundleItem& item : bundle->BundleItems) {
        if (item.Type == BundleItemType::IN_GAME_ITEM)
            chest->CustomLootBundle()->AddLoot(item.BundleItemID);
    }
}

void CustomCalls::Created_GoldChest_SetCustomLootContents(Drawn chest) {
    FillWithBundleItems(chest, "starter_pack_goldchest_bundle");
}

// Leaves the vault's loot as it is and attaches the starter pack's countdown.
void CustomCalls::Created_GoldVault_SetCustomLootContents(Drawn vault) {
    CreatedTimedBundle(kStarterPackBundle, vault);
}

// The lower-cased prefab name serves as timer id and as the key for the purchase check, so
// renaming the prefab breaks both.
void CustomCalls::Created_TimeBundleChest(Drawn chest) {
    CreatedTimedBundle(engine::ToLower(chest->Definition->PrefabName), chest);
}

void CustomCalls::Created_ProgressionDupe_Case(Drawn dupeCase) {
    QzProgressionDupeController::OnProgressionDupeCaseCreation(dupeCase);
}

void CustomCalls::Created_Weekend1_Photo(Drawn photo) {
    EventMap::Current().OpenWeekend1Letter(photo->Definition->PrefabName);
}

// The first creature of the third level explains the double tap, once there is a flower to try it on.
void CustomCalls::Created_DragonGrass_1_Root(Drawn) {
    if (Game::GameState != GameStateID::InLevel || Game::CurrentLevelID() != Consts::LEVEL_START_3)
        return;
    // The lookup may give null or an empty list; both count as not on the board.
    const auto isOnBoard = [](const char* name) {
        const DrawnObjects* objects = DrawnObject::GetDefObject(name);
        return objects && !objects->empty();
    };
    if (isOnBoard("Dreamflower_4") || isOnBoard("Dreamflower_3"))
        TomeTip::ShowDialog(EnumName(GameTipTypeID::Tip_DoubleTap));
}
