/*
 * Turns a definition name into a live DrawnObject and, in the methods that place it, puts that
 * object on the board. Resolve maps the name to a definition, which need not be the one asked for;
 * the instance then comes from the life particle pool, the preloaded pool or the prefab database,
 * and Finish gives it its definition and particles. The placing methods build on Create or
 * CreateAsync, and several fall back on a loot orb where there is no room. When a definition or
 * its asset is absent, the synchronous path puts up a temporary placeholder, which
 * SwapWithOriginal exchanges for the real object.
 */
#include "garden/objects/drawn_object.h"

#include "core/globals/globals.h"
#include "core/pools/u_pool_cache.h"
#include "data/definitions/category_id.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_orb.h"
#include "data/loot/loot_table.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/game_tween.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "game/levels/level_data.h"
#include "garden/board/board.h"
#include "garden/board/cell.h"
#include "garden/board/fog/cloud_dungeon.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/meta_cell.h"
#include "garden/objects/object_anim.h"
#include "garden/objects/object_names.h"
#include "platform/assets/asset_fetch_system.h"
#include "platform/assets/asset_loader_service.h"

namespace {

using DefinitionRef = DrawnObject::DefinitionRef;

DefinitionRef RollSubstitute() {
    const auto loot = Globals::TryGetLoot(LootTable::k_LOOT_FOR_HOME_EGG_PROXY_BELOW_MIN_DP);
    return MatchObjectDefinition::GetDefinition(loot->DropPrefab());
}

// The sources are tried in order: the board's own egg names, the level data, the default egg. The
// last line tests the result and not the source, so a board name without a definition goes
// straight to the default egg and does not try the level data.
DefinitionRef PickLevelEgg() {
    const auto level = DrawnObject::CurrentLevel();
    DefinitionRef egg;
    if (Board::Exists() && !Board::Instance()->LevelEggPrefabNames.empty())
        egg = MatchObjectDefinition::GetDefinition(Globals::RandomElement(Board::Instance()->LevelEggPrefabNames));
    else if (level && level->Data)
        egg = level->Data->GetRandomEggRewardDef();
    return egg ? egg : MatchObjectDefinition::GetDefinition(Globals::k_DEFAULT_EGG);
}

// Outside ordinary levels an egg comes as a chest, and only to a player who is strong enough.
DefinitionRef ProxyFor(const DefinitionRef& egg) {
    // In an ordinary level neither flag nor the home area holds, so the egg goes back as it is. So
    // does an egg with no chest of its own, and a null one.
    const bool inSpecialArea = Game::InAnEventArea() || Game::InAChallengeArea();
    if (!egg || egg->LEVEL_EGG_HomeProxy.empty() || !(inSpecialArea || Game::InAHomeArea()))
        return egg;
    // The minimum only matters at home, since a special area rolls a substitute whatever the
    // player's power. The comparison is strict: with a minimum of 100, a total of 99 rolls and a
    // total of 100 goes on to a chest.
    const int minimum = egg->LEVEL_EGG_Proxy_MinDragonPower;
    if (inSpecialArea || DrawnObject::TotalDragonPower < minimum)
        return RollSubstitute();

    // The product is cut towards zero before it is compared. If the multiplier were 1.5 and the
    // minimum 25, 37.5 would become 37, and a total of 37 would be enough.
    const int tier2Minimum =
        engine::TruncateToInt(Globals::k_minDragonPowerMultiplierToDropT2ProxyChest() * static_cast<float>(minimum));
    // The chance stands last so that it is rolled only when a second tier exists and the power
    // suffices. A failed roll still gives the ordinary chest.
    const bool isTier2 = !egg->LEVEL_EGG_HomeProxy_Tier2.empty() && DrawnObject::TotalDragonPower >= tier2Minimum &&
                         Globals::Chance(Globals::k_chanceOfTier2HomeEggProxyChest);
    return MatchObjectDefinition::GetDefinition(isTier2 ? egg->LEVEL_EGG_HomeProxy_Tier2 : egg->LEVEL_EGG_HomeProxy);
}

// The result can be random, both for the level egg and for a barred object, so two calls with one
// name may differ. A caller should resolve once and keep the definition, as CreateNow and
// CreateAsync do.
DefinitionRef Resolve(const std::string& name) {
    if (name == Globals::k_LEVEL_EGG)
        return ProxyFor(PickLevelEgg());
    const DefinitionRef definition = MatchObjectDefinition::GetDefinition(name);
    // Outside an event area the category has no effect. The substitute from the loot table is
    // returned without being put to this test itself.
    const bool isBarred = definition && Game::InAnEventArea() && definition->HasCategory(CategoryID::NotInEvents);
    return isBarred ? RollSubstitute() : definition;
}

// useCache governs only the taking from the pool. DestroyDrawnObject pushes every object of this
// category into it, whichever way the object was made.
bool IsPooled(const MatchObjectDefinition& definition, bool useCache) {
    return useCache && definition.HasCategory(CategoryID::LifeParticles);
}

// The component may sit on a child of the prefab's top object, hence the search downwards. A null
// instance gives null, which Finish lets through.
Ref<DrawnObject> DrawnObjectIn(const Ref<SceneObject>& instance) {
    return instance ? instance->GetComponentInChildren<DrawnObject>() : nullptr;
}

// A null object passes through untouched, so a failed instantiation reaches the caller as null
// instead of being dereferenced here.
Ref<DrawnObject> Finish(const Ref<DrawnObject>& obj, const DefinitionRef& definition, const Ref<SceneObject>& particles,
                        float particleZPush) {
    if (obj) {
        obj->SetDefinition(definition);
        obj->AttachParticles(particles, particleZPush);
    }
    return obj;
}

Ref<DrawnObject> CreateNow(const std::string& name, const Ref<SceneObject>& particles, float particleZPush,
                           bool useCache, bool tryPreloaded) {
    // The resolved definition is used from here on, for the template, the size and the pool test.
    // The name serves only to label a placeholder.
    const DefinitionRef definition = Resolve(name);
    // With no definition the size is unknown, so the placeholder takes one tile. Its label becomes
    // PrefabName, the key SwapWithOriginal looks up later; an empty name would be turned away
    // there before any lookup.
    if (!definition)
        return DrawnObject::CreateTemporaryObject(name.empty() ? "StringEmpty" : name, 1, 1, nullptr);
    const std::string& templateName = definition->PrefabName;
    // Here the size is known, so an object of 2 by 3 tiles gets a 2x3 placeholder, which also
    // remembers the definition it stands for.
    if (!DrawnObject::CanCreateObjectPrefab(templateName))
        return DrawnObject::CreateTemporaryObject(name, definition->WidthInTiles, definition->HeightInTiles,
                                                  definition);
    // This comes before the preloaded pool is asked, so a cached life particle never uses up a
    // preloaded instance.
    if (IsPooled(*definition, useCache))
        return Finish(UPoolCache::Instance().PopLifeParticle(templateName), definition, particles, particleZPush);

    // A miss in the preloaded pool is no failure: the prefab is then instantiated as usual.
    Ref<SceneObject> instance = tryPreloaded ? PreloadedSceneObjectPool::Get(templateName) : nullptr;
    if (!instance)
        instance = PrefabDB::InstantiatePrefab(templateName);
    return Finish(DrawnObjectIn(instance), definition, particles, particleZPush);
}

// None when the board is too full for it.
Shared<MetaCell> FindFreeFootprint(const DefinitionRef& definition, Vector2 center) {
    const Board& board = *Board::Instance();
    const int width = definition->WidthInTiles;
    const int height = definition->HeightInTiles;
    // This footprint only marks where the search starts and may be occupied. If none can be had at
    // the centre, the answer is null, just as for a full board.
    const Shared<MetaCell> start = board.GetMetaCell_CenteredOn(center.x, center.y, width, height);
    if (!start || board.BoardTooFullFor(definition))
        return nullptr;
    // The footprint is found, not reserved. The caller must occupy it before something else does,
    // and search again after any wait.
    return board.GetEmptyMetaCellNear(start, true, -1, width, height, CellProximitySearchTypeID::PreferCloser,
                                      CellAdjacencySearchTypeID::AllowAll, false, true);
}

// The orb is set at the centre first, so that it appears there and jumps from there. Callers get
// what the jump returns, which need not be the orb made here, and should go on with that.
Ref<DrawnObject> DropAsLootOrb(const std::string& name, Vector2 center) {
    const Ref<DrawnObject> orb = LootOrb::Create(name);
    orb->SetRootPosition(center);
    ObjectAnim::PlayNewObjectAppear(orb);
    return Globals::JumpDropToFreeMetaCell_OrShoveIntoOrb(
        orb, true, PrefabDB::GetPrefab(object_names::kImpactParticles), true, true);
}

// The position comes first, because the appearance, the particles and the swoop all begin where
// the object then is.
void SwoopFrom(const Ref<DrawnObject>& obj, Vector2 point) {
    obj->SetRootPosition(point);
    ObjectAnim::PlayNewObjectAppear(obj);
    DrawnObject::CreateMatchParticlesFor(obj);
    Globals::SwoopDropToFreeMetaCell(obj);
}

// Logs and returns null in one expression, so that a guard can leave with a single statement.
// Message and key are joined without a separator, so the message has to bring its own.
Ref<DrawnObject> Refuse(std::string_view message, std::string_view key = {}) {
    Log::Error("{}{}", message, key);
    return nullptr;
}

} // namespace

Ref<DrawnObject> DrawnObject::Create(const std::string& name, const Ref<SceneObject>& particlesToAddPrefab,
                                     float particleZPush, bool useCache) {
    return CreateNow(name, particlesToAddPrefab, particleZPush, useCache, false);
}

// Differs from Create only in asking the preloaded pool first. For a life particle with useCache
// the two do the same.
Ref<DrawnObject> DrawnObject::CreateWithPreloadObject(const std::string& name,
                                                      const Ref<SceneObject>& particlesToAddPrefab, float particleZPush,
                                                      bool useCache) {
    return CreateNow(name, particlesToAddPrefab, particleZPush, useCache, true);
}

// The name and the particles are taken by value, since the coroutine may outlive the caller's
// arguments and a reference could dangle after the wait. Unlike Create, this puts up no
// placeholder: an unknown name or an absent asset gives null.
Task<Ref<DrawnObject>> DrawnObject::CreateAsync(std::string name, Ref<SceneObject> particlesToAddPrefab,
                                                float particleZPush, bool useCache) {
    const DefinitionRef definition = Resolve(name);
    if (!definition || !CanCreateObjectPrefab(definition->PrefabName))
        co_return nullptr;
    Ref<DrawnObject> obj;
    // The pool path has nothing to wait for; only a fresh instance suspends the coroutine.
    if (IsPooled(*definition, useCache))
        obj = UPoolCache::Instance().PopLifeParticle(definition->PrefabName);
    else
        obj = DrawnObjectIn(co_await PrefabDB::InstantiatePrefabAsync(definition->PrefabName));
    co_return Finish(obj, definition, particlesToAddPrefab, particleZPush);
}

// Answers whether an asset is registered under the key, without loading it. An empty key is
// refused before the lookup.
bool DrawnObject::CanCreateObjectPrefab(const std::string& templateName) {
    return !templateName.empty() && AssetFetchSystem::Instance().HasKey(templateName);
}

// Here the one name serves both as definition key and as asset key, and the orb is chosen when
// either is lacking.
bool DrawnObject::ShouldSpawnIntoLootOrb(const std::string& name) {
    return !MatchObjectDefinition::ContainsKey(name) || !CanCreateObjectPrefab(name);
}

void DrawnObject::AttachParticles(const Ref<SceneObject>& particlesPrefab, float zPush, float xOffset, float yOffset) {
    if (!particlesPrefab)
        return;
    // The root takes its proper depth first, or the particles would be carried off by that later.
    UpdateZ(true);
    // The offsets count from the object's position and zPush from its proper depth: at a depth of
    // 5, a push of -1 puts the particles at 4. Parented to the root, they then travel with the
    // object.
    Globals::CreateFromPrefabAt(particlesPrefab, X() + xOffset, Y() + yOffset, GetProperZDepth() + zPush)
        ->SetParent(m_root);
}

// Without a prefab only the particles are left out; the camera still shakes if asked to.
void DrawnObject::PlayArrivalEffects(const Ref<SceneObject>& particlesPrefab, float particleZPush, bool shakeCamera) {
    AttachParticles(particlesPrefab, particleZPush);
    if (shakeCamera)
        GameTween::ShakeCamera_VerticalImpact();
}

Ref<DrawnObject> DrawnObject::CreateAtPointAndSwoopToFreeCell(const std::string& name, Vector2 point,
                                                              const Ref<LootOrb>& lootOrb,
                                                              const Ref<SceneObject>& particlesPrefab,
                                                              bool shakeCameraVerticalImpact, float particleZPush) {
    if (name.empty())
        return nullptr;
    const DefinitionRef definition = MatchObjectDefinition::GetDefinition(name);
    const bool isTooFull = definition && Board::Instance()->BoardTooFullFor(definition);
    // On a full board the given orb takes the name as treasure, and its own object is returned.
    // Nothing is created, moved or given arrival effects in this case.
    if (isTooFull && lootOrb) {
        lootOrb->AddTreasure(name);
        return lootOrb->GetComponent<DrawnObject>();
    }
    // An object that needs cells may go on without an asset, because Create can put up a
    // placeholder of its size. One that stands off the grid needs the asset, or an orb takes its
    // place. An unknown name, or a full board without a given orb, also ends in a new orb.
    const bool canStand =
        definition && !isTooFull && (definition->RequiresCellPlacement || CanCreateObjectPrefab(name));
    Ref<DrawnObject> obj = canStand ? Create(name) : LootOrb::Create(name);
    if (!obj)
        return nullptr;
    SwoopFrom(obj, point);
    // There may be cells enough for a large object, and yet no footprint.
    if (obj->RequiresCellPlacement() && !obj->m_metaCell && !obj->Definition->KeepAtBirthPoint) {
        // The immediate form does not raise OnObjectDestroy, so listeners hear nothing of an
        // object that never found a place.
        obj->DestroyDrawnObject_Immediate();
        obj = LootOrb::Create(name);
        SwoopFrom(obj, point);
    }
    // Played last, so that the particles attach to the object that was kept and not to one just
    // discarded for an orb.
    obj->PlayArrivalEffects(particlesPrefab, particleZPush, shakeCameraVerticalImpact);
    return obj;
}

Ref<DrawnObject> DrawnObject::CreateAndSwoopAndSetCustomLootBundle(const std::string& name, Vector2 creationPoint,
                                                                   const std::string& lootName,
                                                                   const Ref<SceneObject>& particlesPrefab,
                                                                   bool shakeCameraVerticalImpact,
                                                                   float particleZPush) {
    const Ref<DrawnObject> obj = Create(name);
    // The loot goes in before the swoop, so the object carries it from its first movement. Unlike
    // CreateAtPointAndSwoopToFreeCell, this method has no orb to fall back on.
    obj->CustomLootBundle()->AddLoot(lootName);
    SwoopFrom(obj, creationPoint);
    obj->PlayArrivalEffects(particlesPrefab, particleZPush, shakeCameraVerticalImpact);
    return obj;
}

Task<Ref<DrawnObject>> DrawnObject::CreateInFreeCell(std::string name, Ref<SceneObject> particlesPrefab,
                                                     bool shakeCameraVerticalImpact, bool allowLootOrb,
                                                     bool useGivenCenter, Vector3 searchCenter, float particleZPush,
                                                     bool forceLootOrb) {
    const DefinitionRef definition = MatchObjectDefinition::GetDefinition(name);
    if (!definition)
        throw std::invalid_argument("No board object is named " + name);
    const Vector2 center = useGivenCenter ? searchCenter : Globals::GetScreenCenterInWorldSpace();
    // Asked before anything is instantiated, so a board without room costs no load. Objects off
    // the grid skip the search. With allowLootOrb false the result is null, even when forceLootOrb
    // is set.
    if (forceLootOrb || (definition->RequiresCellPlacement && !FindFreeFootprint(definition, center)))
        co_return allowLootOrb ? DropAsLootOrb(name, center) : nullptr;

    // CreateAsync resolves the name again and may come back with another definition, such as a
    // substitute in an event area. From here on obj->Definition counts, and the one looked up
    // above must not be used for size or placement.
    const Ref<DrawnObject> obj = co_await CreateAsync(name);
    if (!obj || !obj->Definition)
        co_return Refuse("drawnObject is null or  its def is null. PrebabName：", name);

    if (!obj->RequiresCellPlacement()) {
        // An object off the grid ignores the search centre. It goes near a random living cell, or
        // near the home spring position if there is none.
        const Ref<Cell> cell = Board::Instance()->GetRandomLivingCell(true);
        const Vector2 wanted = cell ? cell->Center() : Level::Level_Home_Spring_Position;
        obj->SetRootPosition(Board::Instance()->GetFreeOffGridPointNear(wanted, obj));
    } else if (const Footprint footprint = FindFreeFootprint(obj->Definition, center)) {
        // Searched anew, since others may have been placed during the wait.
        obj->OccupyMetaCell(footprint);
        obj->SetRootPosition(footprint->Center);
    } else {
        // The room was lost during the wait, so the loaded object is dropped and the orb stands in
        // under the requested name.
        obj->DestroyDrawnObject_Immediate();
        co_return allowLootOrb ? DropAsLootOrb(name, center) : nullptr;
    }
    ObjectAnim::PlayNewObjectAppear(obj);
    obj->PlayArrivalEffects(particlesPrefab, particleZPush, shakeCameraVerticalImpact);
    co_return obj;
}

// The new object may not be larger in either direction. One of 1 by 2 tiles cannot replace one of
// 2 by 1, though the area is equal. With a larger definition, or none, this object is still
// destroyed and the result is null.
Ref<DrawnObject> DrawnObject::DestroyAndReplaceWith(DefinitionRef definition, bool wasConstructed) {
    if (!definition || definition->WidthInTiles > Definition->WidthInTiles ||
        definition->HeightInTiles > Definition->HeightInTiles) {
        DestroyDrawnObject();
        return nullptr;
    }
    const Vector2 position = Position2D();
    // Made while this object still stands, because the size comparison below needs both. It
    // occupies nothing until the old one has left its cells.
    const Ref<DrawnObject> replacement = Create(definition->PrefabName);
    replacement->m_justBuilt = wasConstructed;

    Footprint footprint;
    if (definition->RequiresCellPlacement) {
        // The target goes before the present place, so a replacement in mid-swoop lands where this
        // object was heading. When m_metaCell is set, one of the two is not null, which is why the
        // next test may dereference the footprint.
        footprint = m_targetMetaCell ? m_targetMetaCell : m_metaCell;
        // A target that is only being previewed belongs to something else.
        if (m_metaCell && !footprint->CanBeOccupiedBy(this))
            footprint = m_metaCell;
        // A smaller object needs a footprint of its own size, taken around the same centre.
        if (!HasSameMetaCellSizeAs(replacement)) {
            const Vector2 center = footprint ? footprint->Center : position;
            footprint = Board::Instance()->GetMetaCell_CenteredOn(center.x, center.y, replacement);
        }
    }
    // This vacates the cells, so it has to come before the replacement occupies them. The
    // footprint and position are held in locals by now.
    DestroyDrawnObject(DeathReasonID::Replaced);

    replacement->SetRootPosition(footprint ? footprint->Center : position);
    replacement->OccupyMetaCell(footprint);
    ObjectAnim::PlayNewObjectAppear(replacement);
    CreateMatchParticlesFor(replacement);
    replacement->PlayMatchCreatedSound();
    return replacement;
}

// Width comes first, so 2 and 3 give "2x3". The placeholder definitions are looked up by this
// form.
std::string DrawnObject::GetDimensionSuffix(int width, int height) {
    return fmt::format("{}x{}", width, height);
}

DefinitionRef DrawnObject::GetTemporaryObjectDef(int width, int height) {
    return MatchObjectDefinition::GetDefinition(object_names::kPlaceholderPrefix + GetDimensionSuffix(width, height));
}

Ref<DrawnObject> DrawnObject::CreateTemporaryObject(const std::string& name, int width, int height,
                                                    const DefinitionRef& standsFor) {
    const DefinitionRef placeholder = GetTemporaryObjectDef(width, height);
    // Instantiates directly and not through Create, so a placeholder that cannot be made ends in
    // null and does not lead to a placeholder for itself.
    const Ref<DrawnObject> obj =
        placeholder ? DrawnObjectIn(PrefabDB::InstantiatePrefab(placeholder->PrefabName)) : nullptr;
    if (obj)
        obj->SetAsTemporary(name, placeholder, standsFor);
    return obj;
}

// Definition becomes the placeholder's, so size and behaviour follow what is on the board. The
// real identity lives on in OriginalDefinition and PrefabName, from which SwapWithOriginal takes
// its key.
void DrawnObject::SetAsTemporary(const std::string& name, const DefinitionRef& placeholder,
                                 const DefinitionRef& standsFor) {
    Definition = placeholder;
    OriginalDefinition = standsFor;
    IsTemporary = true;
    NoteSavedChange();
    PrefabName = standsFor ? standsFor->PrefabName : name;
}

// All the guards come before the first change, so a refused swap leaves the placeholder as it was.
// An object that is not temporary gives null without a log entry.
Ref<DrawnObject> DrawnObject::SwapWithOriginal() {
    if (!IsTemporary)
        return nullptr;
    const std::string key = OriginalDefinition ? OriginalDefinition->PrefabName : PrefabName;
    if (key.empty())
        return Refuse("ObjectDefinitionMissing: We have no idea what this object is");
    if (Dead() || InFog())
        return Refuse("InvalidSwap: We are trying to swap a dead&Fog object: ", key);
    if (_matchState == MatchStateID::Keyhole && GetComponent<Component_KeyObject>())
        return Refuse("InvalidSwap: We are trying to swap a Keyhole object: ", key);
    // Copied out, because they are needed after the icon that holds them has been destroyed.
    const IconOptions iconOptions = ExtrasOrNone()._iconOptions;
    if (IsIcon && !iconOptions.container)
        return Refuse("InvalidSwap: We don't support swapping TapVisualiser objects: ", key);
    const DefinitionRef real = MatchObjectDefinition::GetDefinition(key);
    if (!real)
        return Refuse("ObjectDefinitionMissing: We are trying to swap temp without having the original definition: ",
                      key);

    if (IsIcon) {
        DestroyDrawnObject_UI_Icon();
        return CreateIcon_ForUI(key, iconOptions);
    }
    // Sizes can differ when the definition was unknown at creation: a 1x1 placeholder may turn out
    // to stand for a 2x2 object, which would not fit its cells. The orb is made first, since it is
    // built from this object.
    if (!Definition->IsSameSize(real)) {
        const Ref<DrawnObject> orb = LootOrb::CreateFromInstance(this);
        DestroyDrawnObject(DeathReasonID::Replaced);
        return orb;
    }
    // Read before the replacement, which destroys this object. A placeholder that did not come
    // from a save, or whose original was not initialized, has no record to hand on.
    const auto record = LoadedFromSave && isOriginalObjectInitialized ? GetSaveDataObject() : nullptr;
    const Ref<DrawnObject> replacement = DestroyAndReplaceWith(real);
    if (replacement && record)
        replacement->InitFromSaveData(record);
    return replacement;
}
