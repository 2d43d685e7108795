/*
 * Rolls for, times and opens a glass case that holds a copy of a merged item. CreateCase puts the
 * item's prefab name in the case's loot bundle, where GetLoot finds it for the icon, the offer and
 * the award. OnProgressionDupeCaseCreation starts or picks up the timer; then either the time runs
 * out and DestroyDupeCase removes the case, or SettlePurchase swaps it for a bought one that
 * AwardDupe breaks. GetDupeId ties together the timer, the stored state and the purchase record.
 * Coroutines test their object again after a wait, since it may have gone meanwhile.
 */
#include "garden/extras/qz_progression_dupe_controller.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "economy/ads/ad_manager.h"
#include "economy/shop_bookkeeping.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/collider.h"
#include "fx/components/component_progress_meter.h"
#include "fx/components/flasher.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/board.h"
#include "garden/board/fog_group_id.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/goal.h"
#include "services/config/app_config.h"
#include "services/config/remote_config.h"
#include "services/module/persistency_service.h"
#include "services/module/qz_services.h"
#include "services/module/timer_service.h"
#include "settings/audio/audio_manager.h"
#include "ui/hud/in_level_ui_event_handler.h"
#include "ui/widgets/progress_meter_time_down.h"

using Dupes = QzProgressionDupeController;

REGISTER_COMPONENT(ProgressionDupe);

namespace {

// The share of the case's height that the copy may take.
constexpr float kCopyHeight = 0.85f;

// A level with no goal for this group counts as not lifted, which rules out new cases at home.
bool HasLiftedFirstFogs() {
    const Shared<Goal> goal = Game::Instance()->CurrentLevel->FogGoals()[FogGroupID::C];
    return goal && goal->m_completed;
}

Shared<TimerData> TimerOf(const Ref<DrawnObject>& obj) {
    return QzServices::GetTimerService()->GetTimer(Dupes::GetDupeId(obj));
}

void StoreState(const std::string& id, EnumTimerStatus state) {
    QzServices::GetDB()->SetItem(id, static_cast<int>(state));
}

void PlayAt(const Shared<AudioClip>& clip, const Ref<DrawnObject>& obj) {
    AudioManager::Instance()->PlayAt(clip, obj->Position2D());
}

} // namespace

bool Dupes::ShouldDupe(const Ref<DrawnObject>& mainNewObject) {
    return mainNewObject && ShouldDupeDefinitonTest(mainNewObject->Definition);
}

bool Dupes::ShouldDupeDefinitonTest(const Shared<MatchObjectDefinition>& definition) {
    if (!definition)
        return false;
    const bool inEvent = Game::InAnEventArea();
    const bool forAdverts = Game::InAHomeArea() && definition->GetDupeADNumber() >= 1;
    // At home, an item with an advert number of 1 or more needs an advert to be ready. Any other
    // item, and any item in an event, needs a gem price of at least 1.
    if (forAdverts ? !AdManager::Instance().CanShowAD_Normal() : definition->GetDupeCostGems(inEvent) < 1)
        return false;
    if (Game::InAHomeArea() && !HasLiftedFirstFogs())
        return false;
    const DupeADLimit limits = RemoteConfig::Instance().GetDumpADLimit();
    // The limit comes with the advert settings but holds for gem cases too.
    if (engine::CountOf(DrawnObject::ProgressionDupeList) >= limits.limit || !definition->HasDupeChance(inEvent))
        return false;
    // With a probability of 50, an item's chance of 0.2 falls to 0.1 for an advert case, while a
    // gem case keeps the full 0.2.
    const float share = forAdverts ? static_cast<float>(limits.probability) * 0.01f : 1;
    return Globals::Chance(definition->GetDupeChance(inEvent) * share);
}

void Dupes::CreateCase(const Ref<DrawnObject>& mainNewObject) {
    if (!ShouldDupe(mainNewObject))
        return;
    const Shared<MatchObjectDefinition> item = mainNewObject->Definition;
    // The roll has already been won here, so a full board forfeits the case rather than putting it
    // off.
    if (!Board::Instance()->BoardTooFullFor(item))
        DrawnObject::CreateAndSwoopAndSetCustomLootBundle(GetPrefabForWidthAndHeight(item, false),
                                                          mainNewObject->DrawnCenter(), item->PrefabName);
}

std::string Dupes::GetDupeId(Case drawnObject) {
    return drawnObject->Definition->PrefabName + drawnObject->GUID_String();
}

std::string Dupes::GetPrefabForWidthAndHeight(const Shared<MatchObjectDefinition>& definition, bool purchased) {
    // An item 2 tiles wide and 1 high gives ProgressionDupe_Case_2x1, or
    // ProgressionDupe_Case_Purchased_2x1 once it is bought. OpenCase looks the second up as a
    // definition, so the name must match one.
    return fmt::format("ProgressionDupe_Case_{}{}x{}", purchased ? "Purchased_" : "", definition->WidthInTiles,
                       definition->HeightInTiles);
}

std::string Dupes::GetLoot(Case obj) {
    const Shared<LootBundle>& bundle = obj->m_customLootBundle;
    return bundle && bundle->HasPrefabLoot() ? bundle->PrefabLoot.front() : "";
}

Task<> Dupes::OnProgressionDupeCaseCreation(Ref<DrawnObject> obj) {
    const std::string id = GetDupeId(obj);
    const Shared<TimerData> timer = TimerOf(obj);
    PlayAt(AudioManager::SFX_DupeAppears, obj);
    // No timer means a new case. One that is running but has no listener only needs to be listened
    // to again, and keeps the time it has left.
    if (!timer) {
        StartTimer(obj);
    } else if (timer->Status != EnumTimerStatus::STARTED) {
        // The time ran out without the case being removed. A case recorded as bought is left
        // standing.
        if (timer->Status == EnumTimerStatus::EXPIRED && !ShopSaveManager::HasPurchasedProgressionDupe(id))
            DestroyDupeCase(obj, id);
        co_return;
    } else if (!QzServices::GetTimerService()->HasListener(id)) {
        AddListener(obj);
    }
    co_await CreateDupeIcon(obj);
    if (obj)
        AttachProgressMeterTimer(obj);
}

void Dupes::StartTimer(Case obj) {
    const std::string id = GetDupeId(obj);
    // An earlier case that was bought may have had this GUID.
    ShopSaveManager::RemovePurchasedProgressionDupe(id);
    StoreState(id, EnumTimerStatus::STARTED);
    const int seconds = Game::InAHomeArea() ? MergeGameAppConfig::PROGRESSION_HOME_DUPE_DURATION()
                                            : MergeGameAppConfig::PROGRESSION_EVENT_DUPE_DURATION();
    QzServices::GetTimerService()->AddTimer(MakeShared<TimerData>(id, engine::DateTime::UtcNow(), seconds, false),
                                            true);
    // The timer must be added first, because AddListener at once reads it to fill the bar, if the
    // case has one by then.
    AddListener(obj);
}

void Dupes::StopTimer(const std::string& timerId) {
    if (!timerId.empty())
        QzServices::GetTimerService()->StopTimer(timerId);
}

void Dupes::AddListener(Case obj) {
    UpdateObjectTimerBar(obj);
    const std::string id = GetDupeId(obj);
    // The listener holds its own copy of the ID, because the ID can't be worked out from a case
    // that has gone.
    QzServices::GetTimerService()->AddListener(
        id, [obj, id](const std::string&, double, double, EnumTimerStatus status) {
            // A case that was sold must leave no timer for a later one with its GUID.
            if (!obj)
                return status == EnumTimerStatus::EXPIRED ? StopTimer(id) : void();
            UpdateObjectTimerBar(obj);
            if (status == EnumTimerStatus::EXPIRED)
                DestroyDupeCase(obj, id);
        });
}

void Dupes::UpdateObjectTimerBar(Case obj) {
    // The bar is attached only after the icon has loaded, so earlier calls may find none.
    // AttachProgressMeterTimer calls again once it is there.
    if (!obj->m_meter || !obj->m_meter->timeDownUI)
        return;
    const Shared<TimerData> timer = TimerOf(obj);
    obj->m_meter->timeDownUI->m_duration = timer ? static_cast<float>(timer->Duration) : 0;
    obj->m_meter->timeDownUI->m_secondsLeft = timer ? static_cast<float>(timer->RemainingTime) : 0;
}

void Dupes::AttachProgressMeterTimer(Case obj) {
    obj->AttachProgressBar("WorldUI_TimedownMeter_Dupe");
    UpdateObjectTimerBar(obj);
}

void Dupes::DestroyDupeCase(Case obj, const std::string& id) {
    // The effect takes its place and depth from the case, so it must be made before the case is
    // destroyed.
    Globals::CreateFromPrefabAtAsync("ParticleRoot_EarthImpact",
                                     {obj->Position2D(), obj->GetProperZDepth() + DrawnObject::kParticleZPush});
    obj->DestroyDrawnObject();
    StoreState(id, EnumTimerStatus::EXPIRED);
    StopTimer(id);
}

Task<> Dupes::CreateDupeIcon(Ref<DrawnObject> jar) {
    const std::string item = GetLoot(jar);
    const Ref<DrawnObject> copy =
        item.empty() ? nullptr : co_await DrawnObject::CreateAsync(item, nullptr, DrawnObject::kParticleZPush, false);
    if (!copy)
        co_return;
    copy->InitAsDrawOnly();
    // The copy has no parent yet, so it wouldn't go with a jar that vanished during loading and
    // has to be destroyed here.
    if (!jar)
        co_return Destroy(copy->Root());

    // Measured at rest, since a new case is still popping up.
    const Rect room = jar->Renderer()->LocalRect();
    // In a jar 2 high the copy may take 1.7: one 3 high is scaled until its largest side is 1.7,
    // and one 1.5 high keeps its size.
    if (copy->Height() > room.height * kCopyHeight)
        copy->SetLocalScaleToXOnLargestSide(room.height * kCopyHeight);
    // How far the copy's lower edge lies from its own origin, taken after the scaling because that
    // moves the edge.
    const float copyBottom = copy->RendererBounds().Min().y - copy->Y();
    copy->Root()->SetParent(jar->Object(), false);
    // Lowers the copy by three quarters of the gap between its bottom and the jar's. With bottoms
    // at -0.5 and -1 the gap is 0.5, so the copy moves to -0.375.
    copy->SetLocalRootPosition(item == "Hero_DragonSkull" ? 0.35f : 0, (copyBottom - room.Min().y) * -0.75f, 0.01f);
    // With its colliders off, the icon can't catch a touch meant for the case.
    for (const auto& collider : copy->Root()->GetComponentsInChildren<engine::Collider>())
        collider->SetEnabled(false);
}

void Dupes::CustomCall_ProgressionDupeDialogOpen(Case drawnObject) {
    const Shared<TimerData> timer = TimerOf(drawnObject);
    // Without a running offer nothing opens: the timer must exist and not be expired, and the case
    // must not be bought already.
    if (timer && timer->Status != EnumTimerStatus::EXPIRED && !ShopSaveManager::HasPurchasedProgressionDupe(timer->ID))
        InLevel_UIEventHandler::Instance()->ShowProgressionDupeOffer(drawnObject, GetLoot(drawnObject));
}

Task<> Dupes::SettlePurchase(Ref<DrawnObject> obj) {
    // OpenCase finishes before the icon is awaited, so the purchase is recorded and the case
    // swapped whatever happens during loading.
    co_await OnProgressionDupeCasePurchasedCreation(OpenCase(obj));
}

Ref<DrawnObject> Dupes::OpenCase(Ref<DrawnObject> obj) {
    // The ID and the item are read before the swap destroys the case. The bought case is of
    // another prefab, so its own ID would differ and miss the timer stopped below. The case must
    // hold an item that has a definition.
    const std::string id = GetDupeId(obj);
    const Shared<MatchObjectDefinition> item = MatchObjectDefinition::GetDefinition(GetLoot(obj));
    ShopSaveManager::PurchasedProgressionDupe(id);
    obj->Deselect();
    const Ref<DrawnObject> bought =
        obj->DestroyAndReplaceWith(MatchObjectDefinition::GetDefinition(GetPrefabForWidthAndHeight(item, true)));
    bought->UpdateZ(true);
    // The icon and AwardDupe both ask GetLoot what the bought case holds, so the item has to be
    // carried over.
    bought->CustomLootBundle()->AddLoot(item->PrefabName);
    StopTimer(id);
    return bought;
}

Task<> Dupes::OnProgressionDupeCasePurchasedCreation(Ref<DrawnObject> obj) {
    const Ref<SceneObject> cracks = obj->GetComponent<ProgressionDupe>()->cracks->Object();
    cracks->SetLocalPosition({Vector2(cracks->LocalPosition()), 0});
    obj->DetachProgressBar();
    co_await CreateDupeIcon(obj);
    if (!obj)
        co_return;
    PlayAt(AudioManager::SFX_DupeGlassCracks_1, obj);
    PlayAt(AudioManager::SFX_DupeGlassCracks_2, obj);
}

// The case goes with its level, so its being there says that the level is too.
Task<> Dupes::AwardDupe(Ref<DrawnObject> obj) {
    const Ref<ProgressionDupe> parts = obj->GetComponent<ProgressionDupe>();
    const Shared<MatchObjectDefinition> item = MatchObjectDefinition::GetDefinition(GetLoot(obj));
    // The flag is set as it is read, so a second tap during the waits does nothing. The item is
    // tested first, so a case without one isn't marked as breaking.
    if (!item || std::exchange(parts->isBreaking, true))
        co_return;

    const auto bursts = parts->explosionParent->GetComponentsInChildren<engine::ParticleSystem>();
    parts->explosionParent->SetLocalScale(Vector3(1));
    for (const auto& burst : bursts)
        burst->Play();
    co_await WaitSeconds(0.8f);
    if (!obj)
        co_return;
    PlayAt(AudioManager::SFX_DupeGlassShatters, obj);
    co_await WaitSeconds(0.2f);
    if (!obj)
        co_return;

    for (const auto& burst : bursts) {
        // The bursts leave the case so that they can play on after it has been replaced; each is
        // destroyed on its own 3 seconds later.
        burst->Object()->SetParent(nullptr);
        burst->Object()->SetLocalScale(Vector3(1));
        Destroy(burst->Object(), 3);
    }
    parts->glass->SetEnabled(false);
    parts->cracks->SetEnabled(false);
    // The waits of 0.8, 0.2 and 0.75 release the copy about 1.75 seconds after the tap.
    co_await WaitSeconds(0.75f);
    if (!obj || !Game::IsLevelUp())
        co_return;
    if (const Ref<DrawnObject> released = obj->DestroyAndReplaceWith(item))
        Flasher::FlashWhite(released);
}

void ProgressionDupe::Describe(Fields& fields) {
    fields.Add("glass", glass);
    fields.Add("cracks", cracks);
    fields.Add("explosionParent", explosionParent);
}

void ProgressionDupe::Update() {
    // Switched off first, so this runs once whether or not the jar needs its icon.
    SetEnabled(false);
    const Ref<DrawnObject> jar = GetComponent<DrawnObject>();
    // Active cracks mark a bought case. One still on offer is left out, as
    // OnProgressionDupeCaseCreation draws its icon.
    if (jar && jar->LoadedFromSave && cracks && cracks->Object()->IsActive())
        Dupes::CreateDupeIcon(jar);
}
