/*
 * Makes loot orbs, fills them and shows what is inside. An orb is a drawn object with this
 * component on it, and its items live in the drawn object's custom bundle, reached through
 * Bundle(). The Create functions make the object first and then add items, each addition bringing
 * the sell value up to date. OnStarted gives an empty orb its default loot and shows the first
 * item; Update then goes through the items in turn and sets the bubble's look once. Pictures load
 * in coroutines, so each checks after its wait that the orb still exists.
 */
#include "data/loot/loot_orb.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_table.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "engine/canvas/image.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "engine/rig/rig.h"
#include "fx/components/component_base_anim_tween.h"
#include "fx/tween/game_tween.h"
#include "garden/objects/drawn_object.h"
#include "settings/audio/audio_manager.h"

REGISTER_COMPONENT(LootOrb);

namespace {

// Every orb is made from the first; the others lend their picture.
constexpr std::array kLooks{"Loot_Orb_1_Root", "Loot_Orb_2_Root", "Loot_Orb_3_Root",
                            "Loot_Orb_4_Root", "Loot_Orb_5_Root", "Loot_Orb_6_Root"};
// An index into kLooks: from the third look on, the orb gets the high-level pop sound.
constexpr size_t kFirstGrandLook = 2;
// The timer's length is drawn once for each orb, in OnCreated.
constexpr RangeF kSecondsPerItem{10, 20};
constexpr float kSizeWithoutRenderer = 0.8f;

Ref<LootOrb> OrbOf(const Ref<DrawnObject>& object) {
    return object->GetComponent<LootOrb>();
}

Bounds BoundsOf(const Ref<DrawnObject>& picture) {
    // Rigs are measured along with sprites, so a picture drawn in either way has a size.
    std::vector<Ref<engine::Renderer>> rigs;
    for (const auto& rig : picture->Root()->GetComponentsInChildren<engine::Rig>())
        rigs.push_back(rig);
    return Globals::GetSpriteTotalBounds(picture->Root()->GetComponentsInChildren<engine::Sprite>(), rigs);
}

} // namespace

void LootOrb::Describe(Fields& fields) {
    fields.Add("innerItem", innerItem);
}

// ---- Making and filling

Task<Ref<DrawnObject>> LootOrb::Create(Shared<LootTable> lootTable, int numItems) {
    // The table is taken by value, so the coroutine still holds it after the wait.
    const Ref<DrawnObject> orb = co_await DrawnObject::CreateAsync(kLooks.front());
    for (int added = 0; added < numItems; ++added)
        OrbOf(orb)->AddTreasure(lootTable->DropPrefab());
    co_return orb;
}

Task<Ref<DrawnObject>> LootOrb::Create(Shared<LootBundle> lootBundle) {
    const Ref<DrawnObject> orb = co_await DrawnObject::CreateAsync(kLooks.front());
    if (lootBundle->HasLoot()) {
        OrbOf(orb)->AddAllTreasures(lootBundle);
        // The items move into the orb: without this both bundles would give them out. It happens
        // after the wait, so the source keeps its items until the orb is there.
        lootBundle->Clear();
    }
    co_return orb;
}

Ref<DrawnObject> LootOrb::Create(const std::vector<Shared<SaveData_DrawnObject>>& savedObjects) {
    const Ref<DrawnObject> orb = DrawnObject::CreateWithPreloadObject(kLooks.front());
    OrbOf(orb)->AddTreasures(savedObjects);
    return orb;
}

Ref<DrawnObject> LootOrb::Create(const std::string& soloDropPrefab) {
    const Ref<DrawnObject> orb = DrawnObject::Create(kLooks.front());
    OrbOf(orb)->AddTreasure(soloDropPrefab);
    return orb;
}

Ref<DrawnObject> LootOrb::CreateFromInstance(const Ref<DrawnObject>& existingObjectToCopy) {
    // Only the object's saved state goes into the orb; the object itself is not removed here.
    const Ref<DrawnObject> orb = Create(std::vector{existingObjectToCopy->GetSaveDataObject()});
    const Vector3 position = existingObjectToCopy->RootPosition();
    orb->SetRootPosition(position.x, position.y, position.z);
    Globals::CreateFromPrefabAtAsync(PrefabDB::kPrefabName_Particles_OpenChest1, position);
    AudioManager::Instance()->PlayAt(AudioManager::SFX_OpenLootOrb, Vector2(position));
    return orb;
}

const Shared<LootBundle>& LootOrb::Bundle() const {
    // Needs m_drawnObject, which OnCreated sets, so items can be added only after that.
    return m_drawnObject->CustomLootBundle();
}

void LootOrb::AddTreasure(const std::string& name) {
    Bundle()->AddLoot(name);
    RefreshDynamicSellValue();
}

void LootOrb::AddTreasure(const Shared<SaveData_DrawnObject>& drawnObjsSaveData) {
    Bundle()->AddLoot(drawnObjsSaveData);
    RefreshDynamicSellValue();
}

void LootOrb::AddTreasures(const std::vector<Shared<SaveData_DrawnObject>>& savedObjects) {
    Bundle()->AddLoot(savedObjects);
    RefreshDynamicSellValue();
}

void LootOrb::AddAllTreasures(const Shared<LootBundle>& bundle) {
    Bundle()->AddLoot(bundle);
    RefreshDynamicSellValue();
}

void LootOrb::SetDefaultLootIfNeeded() {
    const auto& tap = m_drawnObject->Definition->TapBehavior;
    // Loot that is already there wins over the tap behavior's. Otherwise a random count of drops
    // is added, and a count of zero leaves the orb empty.
    if (!Bundle()->HasLoot() && tap && tap->CreateOnTap()) {
        for (int left = tap->CreationCount_Range.Random(); left > 0; --left)
            Bundle()->AddLoot(tap->CreateOnTap()->DropPrefab());
    }
    RefreshDynamicSellValue();
}

void LootOrb::RefreshDynamicSellValue() {
    // Without custom loot the drawn object's sell value is left alone.
    if (m_drawnObject->HasCustomLoot())
        m_drawnObject->SetDynamicSellValue(Bundle()->GetSellValueOfLoot());
}

// ---- Life

void LootOrb::OnCreated() {
    m_lootSpriteTimer = Timer(kSecondsPerItem.Random());
    m_drawnObject = GetComponent<DrawnObject>();
    m_drawnObject->MakeImmuneToDeathOnCreation = true;
    if (const auto bubble = GetComponent<engine::Renderer>())
        bubble->SetNotifiesVisibility(true);
}

void LootOrb::OnStarted() {
    if (!m_drawnObject || !m_drawnObject->Definition)
        return;
    // Comes before the picture, which would otherwise have no first item to show in an orb that
    // starts empty.
    SetDefaultLootIfNeeded();
    SetTreasureSprite(Bundle()->GetPrefabAtIndex(m_lootSpriteIndex));
}

void LootOrb::Update() {
    // An orb with one item has nothing to cycle through, and leaves before both steps below.
    if (!_isVisible || !m_drawnObject || Bundle()->Count() <= 1)
        return;
    if (m_lootSpriteTimer.IsUpdateDone(Time::Delta())) {
        RefreshLootSprite();
        m_lootSpriteTimer.Reset();
    }
    // The exchange returns the old flag and sets it, so the look is refreshed once, in the first
    // update that gets this far.
    if (!std::exchange(m_orbSpriteRefreshed, true))
        RefreshOrbSprite();
}

// ---- The picture inside

Task<> LootOrb::RefreshLootSprite() {
    // Also keeps the remainder below from dividing by zero.
    if (Bundle()->Count() < 2)
        co_return;
    // With 3 items, index 2 goes on to 0. The remainder also brings the index back in range after
    // items have been taken out.
    m_lootSpriteIndex = (m_lootSpriteIndex + 1) % Bundle()->Count();
    co_await SetTreasureSprite(Bundle()->GetPrefabAtIndex(m_lootSpriteIndex));
}

Task<> LootOrb::SetTreasureSprite(std::string name) {
    // The old picture goes at once, even when the new name is unknown and nothing replaces it.
    RemoveTreasureSprite();
    if (!innerItem || !MatchObjectDefinition::ContainsKey(name))
        co_return;
    const Ref<DrawnObject> picture = co_await DrawnObject::CreateIcon_ForInWorldAsync(name);
    // Removed again, because another call may have put its picture in during the wait.
    RemoveTreasureSprite();
    saveDrawnObject = picture;
    // The picture is already in saveDrawnObject, so one that arrives too late is destroyed and not
    // left in the scene.
    if (!picture || IsDestroyed() || !innerItem) {
        RemoveTreasureSprite();
        co_return;
    }

    // Read before the parent changes, then set as the local scale, so the picture keeps its own
    // size under innerItem. FitInsideBubble scales innerItem and not the picture.
    const Vector3 scale = picture->Object()->WorldScale();
    picture->Root()->SetParent(innerItem, false);
    picture->Root()->SetLocalPosition(Vector3(0));
    picture->Root()->SetLocalScale(scale);
    Globals::SetSortingLayerOnAll(picture->Root(), "Flying Objects");
    HoldStill(picture);
    FitInsideBubble(picture);
    GameTween::PunchScale(innerItem, "LootOrbTreasureCycle", 1, 0.5f);
}

void LootOrb::RemoveTreasureSprite() {
    // The field is emptied first, so a second call finds nothing to destroy.
    if (const Ref<DrawnObject> picture = std::exchange(saveDrawnObject, nullptr)) {
        picture->DestroyDrawnObject_UI_Icon();
        Destroy(picture->Root());
    }
}

void LootOrb::HoldStill(const Ref<DrawnObject>& picture) const {
    if (const auto collider = picture->GetComponent<engine::Collider>())
        collider->SetEnabled(false);
    if (const auto sway = picture->GetComponent<Component_BaseAnimTween>())
        sway->SetEnabled(false);
}

// Measured in the orb's own space, since the orb is often still growing into view.
void LootOrb::FitInsideBubble(const Ref<DrawnObject>& picture) const {
    // Clears what the last picture left behind; otherwise its scale and offset would be measured
    // into the new one.
    innerItem->SetLocalPosition(Vector3(0));
    innerItem->SetLocalScale(Vector3(1));
    // Kept for the last line of the method, which must put it back on every path.
    const Vector3 orbScale = Object()->LocalScale();
    Object()->SetLocalScale(Vector3(1));

    const Ref<engine::Renderer> bubble = GetComponent<engine::Renderer>();
    const Vector2 bubbleSize = bubble ? Vector2(bubble->WorldBounds().size) : Vector2(kSizeWithoutRenderer);
    // Each ratio is the share of the bubble to fill divided by the picture's size, and the smaller
    // one makes both sides fit. For a bubble of 1 by 1, a factor of 0.8 and a picture of 2 by 1.6,
    // the ratios are 0.4 and 0.5, so the scale is 0.4.
    const Vector2 ratios = bubbleSize * (m_drawnObject->IsAMonster() ? 0.6f : 0.8f) / Vector2(BoundsOf(picture).size);
    // A picture without any size divides by zero; the scale then stays 1.
    if (const float scale = std::min(ratios.x, ratios.y); std::isfinite(scale))
        innerItem->SetLocalScale(Vector3(scale));

    // Measured again, since scaling has moved the centre. Moving by its negative puts it on the
    // parent's origin: a centre at (0.1, -0.2) gives a position of (-0.1, 0.2).
    const Vector3 centre = innerItem->Parent()->InverseTransformPoint(BoundsOf(picture).center);
    innerItem->SetLocalPosition({-centre.x, -centre.y, 1});
    Object()->SetLocalScale(orbScale);
}

// ---- The bubble

std::string LootOrb::GetDesiredOrbSpritePrefabNameAndSetTapAudioOverrideIfNeeded() {
    const auto& maxes = k_itemLevelMaxesForLootOrbSprites;
    // Finds the first maximum that is not below the level sum, so the maxima must be in rising
    // order. If they began 10, 20, 30, a sum of 20 would give index 1 and 21 would give index 2.
    const size_t fitting = std::ranges::lower_bound(maxes, Bundle()->GetItemLevelSumOfLoot()) - maxes.begin();
    if (fitting >= kFirstGrandLook)
        m_drawnObject->Extras().OnTapAudioOverride = AudioManager::SFX_PopHighLevelLootOrb;
    // A sum above every maximum gives an index past the last one, which is held to the last look.
    return kLooks[std::min(fitting, kLooks.size() - 1)];
}

Task<> LootOrb::RefreshOrbSprite() {
    const Ref<engine::Sprite> look =
        co_await PrefabDB::GetSpriteRendererFromPrefab(GetDesiredOrbSpritePrefabNameAndSetTapAudioOverrideIfNeeded());
    // The orb may have been destroyed while the look was loading.
    if (!look || IsDestroyed())
        co_return;
    // Only the picture is borrowed, so the orb stays the same object with its loot; it goes to the
    // sprite if there is one, else to the image.
    if (const auto sprite = GetComponent<engine::Sprite>())
        sprite->SetPicture(look->Picture());
    else if (const auto image = GetComponent<engine::Image>())
        image->picture = look->Picture();
}
