/*
 * Brings a board object to life and answers questions about it. OnCreated gathers the components
 * and builds the nodes above the body; MainInitialization then runs once to find the definition,
 * set the counters, take a place on the board and start timers. A picture stops after it has been
 * named, and an object without room turns into a loot orb. Rarely used state lives in a separate
 * part, m_extra, which is let go of at a frame's end when its fields are back at their defaults.
 */
#include "garden/objects/drawn_object.h"

#include "data/definitions/category_id.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/spawn_behavior_definition.h"
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_orb.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "economy/reward_cost_type.h"
#include "engine/canvas/text.h"
#include "engine/particles/particle_system.h"
#include "engine/render/gradient.h"
#include "engine/render/renderer.h"
#include "engine/rig/rig.h"
#include "engine/scene/game_time.h"
#include "engine/scene/world.h"
#include "fx/components/component_alarm_bonus.h"
#include "fx/components/component_base_anim_tween.h"
#include "fx/components/component_constructible.h"
#include "fx/components/component_progress_meter.h"
#include "fx/components/component_projectile_launcher.h"
#include "fx/components/component_spawner.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/board/board.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/meta_cell.h"
#include "garden/creatures/being.h"
#include "garden/creatures/component_monster_home.h"
#include "garden/creatures/enemy.h"
#include "garden/creatures/enemy_spawn_nexus.h"
#include "garden/creatures/monster.h"
#include "garden/creatures/shadow_companion.h"
#include "garden/creatures/workable_on.h"
#include "garden/extras/charge_visualizers.h"
#include "garden/extras/fog_chest_system.h"
#include "garden/objects/component_drag_momentum.h"
#include "services/module/time_system.h"
#include "ui/widgets/progress_meter_time_down.h"

REGISTER_COMPONENT(DrawnObject);

const DrawnObject::Extra DrawnObject::kNoExtra{};

// True when nothing in the part differs from a new one, so dropping it loses nothing. A field
// added to Extra must be tested here too, or its value can vanish with the part.
bool DrawnObject::Extra::Idle() const {
    // A handle once given an object, living or not, is no longer as a new one.
    const auto unset = [](const engine::AnyRef& ref) { return !ref.WasSet(); };
    return !SetGuidCallBack && AssignedBundleID.empty() && !OnTapAudioOverride && fogChestTimerID.empty() &&
           seasonIslandWaterOriginPrefab.empty() && FogChest_ID.empty() &&
           FogChest_StartDateTimeOffset == engine::DateTimeOffset() &&
           FogChest_EndDateTimeOffset == engine::DateTimeOffset() && unset(_iconOptions.container) &&
           !_iconOptions.anchorToBottomOfBounds && !_iconOptions.removeParticleSystems && unset(m_lock) &&
           unset(m_tapArrow) && unset(m_highlight) && unset(m_highlightwhite) && unset(highLightRing) &&
           unset(exchangeParticles) && unset(m_greenDownArrow) && !m_meterTimeout &&
           _selectObjectTimer.GetTime() == 0 && !m_tapToSendDragonTimeStamp && unset(m_uiTarget) && !m_hitUICallback &&
           m_flyToUITimer == 0 && m_users.empty() && m_harvesters.empty() && !m_harvestTimeoutTimer &&
           m_numDragonAttackers == 0 && unset(m_matchTarget) && m_extraMatchTriples == 0 &&
           m_bonusMatchOutputsFrom5Matches == 0 && m_matchInputOverflowPast3 == 0 && m_matchObjectRemainders == 0 &&
           m_dragonPowerCreatedInMatch == 0 && !m_readyToBeDestroyedOnMatchComplete && !_matchingRunning &&
           !isHaveCellEmpty && !isInHigherOrder && !m_displaced && _lastDragTime == 0 && m_pushList.empty() &&
           !lastCell;
}

namespace {

// The objects whose part may have come back to idle in this frame: a kind of thousands whose lights go at once is let
// go of in one pass at the frame's end.
std::vector<Ref<DrawnObject>>& MayBeIdle() {
    // One list shared by the objects of the game, made on first use.
    static std::vector<Ref<DrawnObject>> objects;
    return objects;
}

void LetGoOfIdleExtras() {
    // The list is taken out before the pass, so an object that is added during it goes into a
    // fresh list for a later pass. An object listed twice does no harm: the second time its part
    // is already gone.
    for (const Ref<DrawnObject>& object : std::exchange(MayBeIdle(), {})) {
        if (object)
            object->LetGoOfExtrasIfIdle();
    }
}

} // namespace

void DrawnObject::LetGoOfExtrasOnceIdle() {
    // An object without the part has nothing to give up and is not listed.
    if (!m_extra)
        return;
    // A static's initialiser runs once, so the first call subscribes the pass and later ones do
    // not add it again.
    static const bool listening = [] {
        engine::World::On(engine::Phase::FrameEnd).Subscribe(&LetGoOfIdleExtras);
        return true;
    }();
    (void)listening;
    MayBeIdle().emplace_back(this);
}

void DrawnObject::LetGoOfExtrasIfIdle() {
    // Tested at this point and not when the object was listed, since the part may have been put to
    // use again in between. A reference into the part does not outlive the reset.
    if (m_extra && m_extra->Idle())
        m_extra.reset();
}

void DrawnObject::Describe(Fields& fields) {
    fields.Add("root", m_root);
    fields.Add("ForceUpdateZ", ForceUpdateZ);
    fields.Add("IsUnExChange", IsUnExChange);
}

void DrawnObject::OnCreated() {
    m_baseAnimComponent = GetComponent<Component_BaseAnimTween>();
    Constructible = GetComponent<Component_Constructible>();
    WorkableComponent = GetComponent<WorkableOn>();
    m_loot = GetComponent<LootOrb>();
    m_savedNexus = GetComponent<EnemySpawnNexus>();
    m_savedAlarmBonus = GetComponent<Component_AlarmBonus>();
    // Must come before the measurements below: it creates m_localPositionAnimTarget and changes
    // scales and parents.
    BuildNodes();

    m_originalPosition = m_localPositionAnimTarget->LocalPosition();
    m_restingScale = m_originalScale = defaultScale = Object()->LocalScale();
    m_originalRotation = Object()->LocalRotation();
    // The distance from the object's own height to the top of its picture: a top at 5 and a Y of 3
    // give 2.
    m_originalHeightOffsetToTop = RendererBounds().Max().y - Y();

    const Ref<engine::Renderer> renderer = Renderer();
    if (renderer)
        m_originalSortingLayerID = renderer->GetSortingLayer();
    shadow = m_root->GetComponentInChildren<ShadowCompanion>();
    sortGroup = GetComponent<engine::SortingGroup>();
    // A sorting group's layer goes before the renderer's own.
    defaultSortLayerId = sortGroup ? sortGroup->sortingLayer : m_originalSortingLayerID;

    cachedRig = GetComponentInChildren<engine::Rig>();
    // Asked for just when there is a rig, as its resting out of view depends on these notices.
    if (cachedRig && renderer)
        renderer->SetNotifiesVisibility(true);
}

// Leaves the chain root, PosAnimTarget, body, so that the root and the offset can be moved without
// touching the body's own transform.
void DrawnObject::BuildNodes() {
    const Ref<SceneObject>& body = Object();
    if (m_root) {
        // The root's scale is left to animations, so what the template gave it moves down to its children.
        const Vector3 scale = m_root->LocalScale();
        // With a root scale of 2, a child of scale 1.5 at x 3 becomes scale 3 at x 6 and looks the
        // same. The old scale is read first, since this line overwrites it.
        m_root->SetLocalScale(Vector3(1));
        for (const Ref<SceneObject>& child : m_root->Children()) {
            child->SetLocalScale(child->LocalScale() * scale);
            child->SetLocalPosition(child->LocalPosition() * scale);
        }
        // FindDefinitionByName looks the definition up by the body's name, so the body takes over
        // the root's.
        body->SetName(m_root->Name());
    } else {
        m_root = SceneObject::Create("Root");
        m_root->SetPosition(body->Position());
    }
    m_localPositionAnimTarget = SceneObject::Create("PosAnimTarget", m_root);
    m_localPositionAnimTarget->SetPosition(body->Position());
    body->SetParent(m_localPositionAnimTarget);
}

// A rig rests while it is out of view. Only a renderer on this very object tells when it is back.
void DrawnObject::OnEnabled() {
    if (cachedRig && Renderer() && Renderer()->Object() == Object())
        cachedRig->frozen = !Renderer()->IsVisible();
}

void DrawnObject::OnBecameVisible() {
    if (cachedRig)
        cachedRig->frozen = false;
}

void DrawnObject::OnBecameInvisible() {
    if (cachedRig)
        cachedRig->frozen = true;
}

void DrawnObject::InitAsIcon(const IconOptions& options) {
    SetMatchState(MatchStateID::Icon);
    Extras()._iconOptions = options;
    IsIcon = true;
}

void DrawnObject::InitAsDrawOnly() {
    SetMatchState(MatchStateID::DrawOnly);
    // Counts as an icon as well, which also gives the root the "ICON:" prefix in Initialize.
    IsIcon = true;
}

void DrawnObject::MainInitialization() {
    // Set before the work starts, so a call from within Initialize returns at once, and one that
    // stopped early is not tried again.
    if (std::exchange(m_initialized, true))
        return;
    NoteSavedChange();
    engine::RunContained("a board object's initialisation", [this] { Initialize(); });
}

void DrawnObject::Initialize() {
    // Comes before the naming below, which prints the guid.
    SetGuid();
    // A definition set beforehand is kept; the name is searched just when there is none.
    if (_matchState == MatchStateID::Death || (!Definition && !FindDefinitionByName()))
        return;
    // An icon of a prefab "Tree" with the guid 12 is named "ICON:Tree[12]".
    m_root->SetName(fmt::format("{}{}[{}]", IsIcon ? "ICON:" : "", Definition->PrefabName, m_guidString));
    // Pictures get no counters, no cell and no place in the category lists.
    if (IsOnlyAPicture())
        return;

    InitLocalDataFromDefinition_Universal();
    // A false from TakeInitialPlace means that this object has been destroyed, so none of the
    // registrations below may follow.
    if (!CurrentLevel() || !TakeInitialPlace())
        return;
    AddToCategoryLists();
    InitLocalDataFromDefinition_InLevelOnly();
    RefreshShrinkScaleFromTapOrHarvest();
    Init_TrySatisfyGoals();
    // Gliding is for objects that are dragged freely; one that needs cells is left without it.
    if (Definition->Draggable && !RequiresCellPlacement())
        m_dragMomentum = Object()->GetOrAddComponent<Component_DragMomentum>();
    if (Definition->Event_CreatedFunction)
        Definition->Event_CreatedFunction(this);
    if (_matchState != MatchStateID::Keyhole)
        AddCreationMarkers();
    if (Definition->IsFog) {
        // Fog gets its depth once here, and then the component is switched off.
        UpdateZ(true);
        SetEnabled(false);
    }
    if (!IsAMonster())
        OnObjectSpawn.Raise(this);
    if (!IsTemporary)
        isOriginalObjectInitialized = true;
    NoteSavedChange();
    StartFogChestCountdown();
    // Noted with the present frame, so that the age of the wait can be told. Temporary objects and
    // monsters are not queued.
    if (!IsTemporary && !IsAMonster())
        s_waitingForASaveRecord.push_back({Ref(this), engine::Time::Frame()});
}

bool DrawnObject::FindDefinitionByName() {
    const DefinitionRef named = MatchObjectDefinition::GetDefinition(Object()->Name());
    // A body named "Tree" is looked up as "Tree" and, failing that, as "Tree_Root".
    SetDefinition(named ? named : MatchObjectDefinition::GetDefinition(Object()->Name() + "_Root"));
    return static_cast<bool>(Definition);
}

void DrawnObject::InitLocalDataFromDefinition_Universal() {
    if (Definition->SpawnsObjects()) {
        m_spawnComponent = Object()->GetOrAddComponent<Component_Spawner>();
        m_spawnComponent->Init(this);
    }
    // The spawner above is needed by a loaded object too, but its counts come from the save and
    // must not be reset.
    if (LoadedFromSave)
        return;
    // Endless spawners keep no count of charges.
    if (m_spawnComponent && !Definition->SpawnDefinition->HasInfiniteSpawns())
        m_spawnChargesLeft = Definition->SpawnDefinition->SpawnCycleCharges;
    NoteSavedChange();
    ResetCountersFrom(*Definition);
}

void DrawnObject::ResetCountersFrom(const MatchObjectDefinition& definition) {
    NoteSavedChange();
    // One random draw serves both fields, so the taps left start out equal to the starting number.
    m_tapsLeft = m_startingTaps = definition.NumTaps.Random();
    m_tapDropsOwed = 0;
    m_tapsUnderway = 0;
    if (definition.TapBehavior && definition.TapBehavior->RechargesTaps)
        m_tapRechargeTimer = Timer(definition.TapBehavior->RechargeTapEveryNSeconds);
    if (definition.HarvestIsExhaustible())
        m_harvestChargesLeft = m_startingHarvestCharges = definition.HarvestCharges;
    // The test guards the line below, which reads through LifetimeRange.
    if (definition.DiesAfterTimeout())
        m_deathTimer = Timer(*definition.LifetimeRange);
    HP = static_cast<float>(definition.StartingHP);
}

// False when there was no room, and the object has gone into a loot orb.
bool DrawnObject::TakeInitialPlace() {
    if (!RequiresCellPlacement()) {
        // An object without a cell has its place already. Death components are added unless it was
        // made immune; a loaded one gets them just if it was dead when saved.
        if (!MakeImmuneToDeathOnCreation && (!LoadedFromSave || WasDeadWhenSaved))
            TryAddDeathComponents();
        return true;
    }
    // Here the object has its cell, is carried, exists for save data alone, or was made after the
    // level had loaded. No cell is claimed for it.
    if (m_metaCell || IsIn({MatchStateID::BeingCarried, MatchStateID::ForSaveData}) || CurrentLevel()->LoadComplete)
        return true;

    const Footprint footprint = Board::Instance()->GetMetaCell_CenteredOn(X(), Y(), this);
    // Snaps the object to the middle of its footprint, even if that proves to be occupied below.
    if (footprint)
        SetRootPosition(footprint->Center);
    if (!footprint || footprint->Occupied()) {
        // The orb is made from this object, so it must come before the destruction.
        LootOrb::CreateFromInstance(this);
        DestroyDrawnObject_Immediate();
        return false;
    }
    OccupyMetaCell(footprint);
    return true;
}

void DrawnObject::InitLocalDataFromDefinition_InLevelOnly() {
    if (HasCategory(CategoryID::MonsterHouse))
        m_homeComponent = GetComponent<Component_MonsterHome>();
    if (Definition->Shoots()) {
        m_projectileLauncher = GetComponentInChildren<Component_ProjectileLauncher>(true);
        if (m_projectileLauncher) {
            m_projectileLauncher->Init(this);
        } else {
            Log::Error(
                "Prefab for {} has projectile data, but has no Component_ProjectileLauncher on it. That should be "
                "attached to a separate game object at the location of projectile origin under the DrawnObject.",
                Definition->PrefabName);
        }
    }
    if (Definition->TapBehavior && Definition->TapBehavior->Has_AutoTap)
        m_autoTapTimer = Timer(Definition->TapBehavior->AutoTap_Seconds);
    // The visualizer may have been there before the tap counts were set, so it is told of them.
    if (m_tapVisualizer)
        m_tapVisualizer->TapAmountChanged();
}

void DrawnObject::StartFogChestCountdown() {
    // A second start would otherwise lose the id of the first timer, which then could not be
    // removed.
    StopFogChestCountdown();
    if (!IsFogChest())
        return;

    const auto config = FogChestSystem::Instance().fogChestConfigDataDict.Get(ExtrasOrNone().FogChest_ID);
    const auto sparkles = GetComponentInChildren<engine::ParticleSystem>();
    if (config && config->costType == RewardCostType::Gems && sparkles)
        sparkles->startColor = engine::Gradient::FromField("#D814FF; #FF86F5");
    // A chest whose end has come, to the very instant, goes before a meter or a timer is made for
    // it.
    if (ExtrasOrNone().FogChest_EndDateTimeOffset <= TimeSystem::ClientDateTimeOffsetUtcNow()) {
        DestroyDrawnObject_Immediate();
        return;
    }

    AttachProgressBar("WorldUI_TimedownMeter_Dupe", false, 0.5f, m_root, 0.07f);
    // The gathered time is held by a shared pointer, so that copies of the callback count
    // together. Steps of 0.4 give 0.4, 0.8 and 1.2; the third refreshes the meter and carries 0.2
    // over.
    const auto refreshEverySecond = [this, gathered = std::make_shared<float>(1)](float delta) {
        *gathered += delta;
        if (*gathered < 1)
            return;
        *gathered -= 1;
        RefreshFogChestMeter();
    };
    // Asks again when the timer fires, so a chest whose end has been moved later, or an object
    // that is no longer a fog chest, does not die.
    const auto expire = [this] {
        if (IsFogChest() && ExtrasOrNone().FogChest_EndDateTimeOffset <= TimeSystem::ClientDateTimeOffsetUtcNow())
            TrySetToSetToDying(DeathReasonID::FogChestTimeOut);
    };
    // The id is kept so that StopFogChestCountdown can remove the timer. While it is set, the
    // extra part does not count as idle.
    Extras().fogChestTimerID = TimeSystem::AddTimer(ExtrasOrNone().FogChest_EndDateTimeOffset,
                                                    Guard(this, refreshEverySecond), Guard(this, expire))
                                   ->TimerID;
}

void DrawnObject::RefreshFogChestMeter() {
    // The meter or its time display may be missing when a tick comes.
    if (!IsFogChest() || !m_meter || !m_meter->timeDownUI)
        return;
    const auto secondsToEnd = [this](engine::DateTimeOffset from) {
        return static_cast<float>((ExtrasOrNone().FogChest_EndDateTimeOffset - from).TotalSeconds());
    };
    ProgressMeter_TimeDown& display = *m_meter->timeDownUI;
    if (display.m_label_header)
        display.m_label_header->SetText("");
    // For a chest from 12:00 to 13:00, seen at 12:15, the duration is 3600 seconds and 2700 are
    // left.
    display.m_duration = secondsToEnd(ExtrasOrNone().FogChest_StartDateTimeOffset);
    display.m_secondsLeft = secondsToEnd(TimeSystem::ClientDateTimeOffsetUtcNow());
}

void DrawnObject::StopFogChestCountdown() {
    // The id is cleared before the removal is called. Looking at m_extra directly leaves an object
    // without the part as it is.
    if (m_extra && !m_extra->fogChestTimerID.empty())
        TimeSystem::RemoveTimer(std::exchange(m_extra->fogChestTimerID, {}));
}

std::string DrawnObject::GetPrefabName() const {
    // Falls back to the original definition when no name was set, and gives an empty name when
    // neither is there.
    return PrefabName.empty() && OriginalDefinition ? OriginalDefinition->PrefabName : PrefabName;
}

bool DrawnObject::HasCategory(CategoryID category) const {
    // A joined category: belonging to either of the two is enough.
    if (category == CategoryID::EggsandDragons)
        return HasCategory(CategoryID::Eggs) || HasCategory(CategoryID::Dragons);
    return Definition && Definition->HasCategory(category);
}

bool DrawnObject::RequiresCellPlacement() const {
    // Follows the original definition, not the current one; the object's own flag answers until an
    // original is set.
    return OriginalDefinition ? OriginalDefinition->RequiresCellPlacement : _requiresCellPlacement;
}

bool DrawnObject::HasSameMetaCellSizeAs(const Ref<DrawnObject>& other) const {
    return Definition->IsSameSize(other->Definition);
}

int DrawnObject::CompareTo(const Ref<Component>& obj) const {
    const Ref<DrawnObject> other = obj.As<DrawnObject>();
    // Anything that is not a board object sorts before this one.
    if (!other)
        return 1;
    // Without both definitions there is no order to compare, so the two count as equal.
    if (!Definition || !other->Definition)
        return 0;
    const int mine = Definition->CollectionBookSortOrder;
    const int theirs = other->Definition->CollectionBookSortOrder;
    // Gives 1, 0 or -1 without a subtraction that could overflow: orders 3 and 7 give 0 - 1, so
    // -1.
    return (mine > theirs) - (mine < theirs);
}

Ref<Level> DrawnObject::CurrentLevel() {
    return Game::Instance() ? Game::Instance()->CurrentLevel : nullptr;
}

Ref<Monster> DrawnObject::AsMonster() const {
    // Null for an object of another class. The const_cast lets a const method hand out a handle
    // that can change the object.
    return dynamic_cast<Monster*>(const_cast<DrawnObject*>(this));
}

Ref<Enemy> DrawnObject::AsEnemy() const {
    return dynamic_cast<Enemy*>(const_cast<DrawnObject*>(this));
}

Ref<Being> DrawnObject::AsBeing() const {
    return dynamic_cast<Being*>(const_cast<DrawnObject*>(this));
}

bool DrawnObject::IsAnEnemy() const {
    return dynamic_cast<const Enemy*>(this);
}

bool DrawnObject::IsProgressionDupe() const {
    return Definition && Definition->PrefabName.starts_with("ProgressionDupe_Case");
}

bool DrawnObject::IsCanExChange() const {
    if (!m_metaCell)
        return false;
    // An object that stands on a cell but has no definition can be exchanged; the other bars apply
    // just when there is one.
    return !Definition || (!IsUnExChange && !Definition->DragonBreakable && !HasCategory(CategoryID::MonsterHouse));
}

Ref<engine::Renderer> DrawnObject::Renderer() const {
    // Searched on first need and then kept. A search that finds nothing is repeated at the next
    // call.
    if (!m_renderer && Object())
        m_renderer = GetComponentInChildren<engine::Renderer>(true);
    return m_renderer;
}

const Shared<LootBundle>& DrawnObject::CustomLootBundle() {
    // Calling this makes an empty bundle and marks the save as changed. To ask whether there is
    // loot, use HasCustomLoot, which makes nothing.
    if (!m_customLootBundle) {
        m_customLootBundle = MakeShared<LootBundle>();
        NoteSavedChange();
    }
    return m_customLootBundle;
}

bool DrawnObject::HasCustomLoot() const {
    return m_customLootBundle && m_customLootBundle->Count() > 0;
}

bool DrawnObject::HasDropCountInLoot() const {
    return IsLoot() && HasCustomLoot();
}

float DrawnObject::Strength() const {
    return Definition->UsesDynamicStrength ? m_dynamicStrength : Definition->Strength;
}

void DrawnObject::SetStrength(float strength) {
    // For a kind with fixed strength the value given is dropped, and Strength goes on answering
    // from the definition.
    if (Definition->UsesDynamicStrength)
        m_dynamicStrength = strength;
    NoteSavedChange();
}

int DrawnObject::SellValue() const {
    const auto offersAdvertDupe = [](const std::string& name) {
        const DefinitionRef definition = MatchObjectDefinition::GetDefinition(name);
        return definition && definition->GetDupeADNumber() > 0;
    };
    // Tested before the area, so a progression dupe that holds an advert dupe is worth 1 on other
    // levels too.
    if (IsProgressionDupe() && m_customLootBundle &&
        std::ranges::any_of(m_customLootBundle->PrefabLoot, offersAdvertDupe))
        return 1;
    if (!Game::InAHomeArea() && !Game::InAnEventArea())
        return 0;
    // A value set on the object goes before the definition's, and a set value of 0 counts as set.
    return m_dynamicSellValue ? *m_dynamicSellValue : Definition->GetSellValue(Game::InAnEventArea());
}

void DrawnObject::SetDynamicSellValue(int coinAmount) {
    m_dynamicSellValue = coinAmount;
}
