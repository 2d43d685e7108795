/*
 * Shows how many taps or spawns an object has left. TapsLeft_Visualizer compares the slots marked
 * in `DrawnIcons` with the owner's count and shows or hides icons one at a time, making an icon
 * when its slot is first used. If a Component_DoubleSpring is present, the two find each other
 * through their Init methods, and one picture swap takes the place of all icons. SpawnVisualizer
 * works alone, checking the spawn charges at every update.
 */
#include "garden/extras/charge_visualizers.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/spawn_behavior_definition.h"
#include "data/loot/loot_table.h"
#include "data/taps/on_tap_behavior_definition.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite.h"
#include "fx/components/component_spawner.h"
#include "game/game.h"
#include "garden/board/component_filled_with_death.h"
#include "garden/objects/drawn_object.h"
#include "garden/objects/object_anim.h"
#include "settings/audio/audio_manager.h"

using Taps = TapsLeft_Visualizer;

REGISTER_COMPONENT(TapsLeft_Visualizer);
REGISTER_COMPONENT(Component_DoubleSpring);
REGISTER_COMPONENT(SpawnVisualizer);

namespace {

// Disabling comes first so that IsEnabled tells of it at once: TapAmountChanged tests that right
// after Init.
void Retire(Component& component) {
    component.SetEnabled(false);
    Destroy(&component);
}

// Gives an empty string when any link from owner to loot is absent, which makes Init retire the
// visualizer.
std::string DefaultTapItemOf(const Ref<DrawnObject>& owner) {
    if (!owner || !owner->Definition || !owner->Definition->TapBehavior)
        return {};
    const Shared<LootTable> loot = owner->Definition->TapBehavior->CreateOnTap();
    return loot ? loot->GetDefaultLootPrefab() : "";
}

} // namespace

void Taps::Init() {
    // Init is reached from OnStarted and from TapAmountChanged, whichever comes first. The flag is
    // set before the work because hiding the spring below runs the spring's Init, which calls back
    // into this object.
    if (std::exchange(m_initialized, true))
        return;
    m_drawnObject = Object()->Parent()->GetComponent<DrawnObject>();
    m_drawnIconPrefab = DefaultTapItemOf(m_drawnObject);
    Locators = Object()->Children();
    if (m_drawnIconPrefab.empty() || Locators.empty())
        return Retire(*this);

    CurrentIcons.resize(Locators.size());
    // With a spring there is a single picture to turn on or off, so one slot is enough for any
    // number of taps.
    DrawnIcons.resize(doubleSpringFriend ? 1 : Locators.size());
    if (const auto spring = Object()->Parent()->GetComponentInChildren<Component_DoubleSpring>())
        spring->HideDouble();
}

void Taps::SetDoubleFriend(const Ref<Component_DoubleSpring>& spring) {
    doubleSpringFriend = spring;
    DrawnIcons = {false};
    DestroyIcons();
}

void Taps::DestroyIcons() {
    for (Ref<DrawnObject>& icon : CurrentIcons) {
        // The reference is cleared as the icon is destroyed, so a later call, such as the one from
        // OnDestroyed, does not destroy it twice.
        if (icon)
            std::exchange(icon, nullptr)->DestroyDrawnObject_UI_Icon();
    }
}

Task<> Taps::TapAmountChanged() {
    Init();
    if (!IsEnabled())
        co_return;
    if (GetNumActiveIcons() < m_drawnObject->m_tapsLeft)
        co_await AddOrShowIcons(m_drawnObject->m_tapsLeft);
    else
        HideIcons(m_drawnObject->m_tapsLeft);
}

Task<> Taps::AddOrShowIcons(int targetNum) {
    // Taps may be used up while an icon is being made.
    const auto wanted = [&] { return std::min({targetNum, m_drawnObject->m_tapsLeft, engine::CountOf(DrawnIcons)}); };
    // The owner is tested first because `wanted` reads it, and it may go during the wait. With 3
    // slots and 5 taps the goal is 3; if the taps drop to 1 meanwhile, the loop ends early.
    while (m_drawnObject && GetNumActiveIcons() < wanted())
        co_await AddOrShowIcon();
    if (m_drawnObject && m_drawnObject->DeathComponent)
        m_drawnObject->DeathComponent->UpdateRendererSetAndAlignVisuals();
}

Task<> Taps::AddOrShowIcon() {
    const int slot = PickSlot(false);
    // The slot is marked before its icon exists, so an overlapping call counts it and picks
    // another. The mark also stays when no icon can be made, which lets the loop in AddOrShowIcons
    // come to an end.
    DrawnIcons[slot] = true;
    if (doubleSpringFriend) {
        PlayAppearSound();
        doubleSpringFriend->ShowDouble();
    } else if (CurrentIcons[slot]) {
        EnableIconInSlot(slot);
    } else {
        co_await CreateIconInSlot(slot);
    }
}

Task<> Taps::CreateIconInSlot(int slot) {
    const Ref<DrawnObject> icon = co_await DrawnObject::CreateIcon_ForInWorldAsync(m_drawnIconPrefab);
    if (!icon)
        co_return;
    // During the wait the visualizer may have been destroyed or given a spring, or the slot may
    // have been hidden, picked again and filled by another call. The new icon is then surplus.
    if (IsDestroyed() || doubleSpringFriend || CurrentIcons[slot])
        co_return icon->DestroyDrawnObject_UI_Icon();

    icon->SetLocalScaleToXOnLargestSide(Locators[slot]->GetComponent<engine::BoxCollider>()->Size().x);
    icon->Root()->SetParent(Locators[slot], false);
    icon->SetLocalRootPosition(0, 0, -0.1f);
    icon->Root()->SetActive(false);
    CurrentIcons[slot] = icon;
    // If the tap was used up during the wait, HideIcon has cleared the mark; the icon is kept,
    // hidden, for the next time.
    if (DrawnIcons[slot])
        EnableIconInSlot(slot);
}

void Taps::EnableIconInSlot(int slot) {
    CurrentIcons[slot]->Root()->SetActive(true);
    ObjectAnim::PlayNewObjectAppear(CurrentIcons[slot], false);
    PlayAppearSound();
}

void Taps::HideIcons(int targetNum) {
    // A negative target counts as 0; otherwise the loop would go on with no shown slot left to
    // hide.
    while (GetNumActiveIcons() > std::max(targetNum, 0))
        HideIcon();
}

void Taps::HideIcon() {
    const int slot = PickSlot(true);
    DrawnIcons[slot] = false;
    if (doubleSpringFriend)
        doubleSpringFriend->HideDouble();
    else if (CurrentIcons[slot])
        CurrentIcons[slot]->Root()->SetActive(false);
}

// At least one slot must be in the state asked for, or the index would be one past the end; the
// callers' counts see to that. With slots shown, hidden, shown and a random 2, a request for a
// hidden one gives 1.
int Taps::PickSlot(bool shown) const {
    const int slot = Globals::RandomInt(0, engine::CountOf(DrawnIcons) - 1);
    return DrawnIcons[slot] == shown ? slot
                                     : static_cast<int>(std::ranges::find(DrawnIcons, shown) - DrawnIcons.begin());
}

void Taps::PlayAppearSound() const {
    AudioManager::Instance()->PlayAt(AudioManager::SFX_ObjectGrowsOrMiscAppears, m_drawnObject->Object());
}

void Component_DoubleSpring::Init() {
    if (std::exchange(m_initialized, true))
        return;
    const Ref<SceneObject> parent = Object()->Parent();
    otherSpringFriend = parent->GetComponentInChildren<TapsLeft_Visualizer>();
    const Ref<DrawnObject> owner = parent->GetComponentInChildren<DrawnObject>();
    // `friendRender` is still null at this point, and by that SetShown knows to do nothing.
    if (!otherSpringFriend || !owner)
        return Retire(*this);
    friendRender = GetComponent<engine::Renderer>();
    drawnRender = owner->Renderer();
    otherSpringFriend->SetDoubleFriend(this);
}

void Component_DoubleSpring::SetShown(bool shown) {
    Init();
    if (!friendRender)
        return;
    // The two renderers are set opposite to each other, so the object wears one picture at a time.
    friendRender->SetEnabled(shown);
    drawnRender->SetEnabled(!shown);
}

void SpawnVisualizer::OnStarted() {
    m_drawnObject = Object()->Parent()->GetComponent<DrawnObject>();
    if (m_drawnObject && m_drawnObject->IsIcon)
        return SetEnabled(false);
    m_visualizers = GetComponentsInChildren<engine::Sprite>();
    const auto spawns =
        m_drawnObject && m_drawnObject->Definition ? m_drawnObject->Definition->SpawnDefinition : nullptr;
    // A count is pointless with endless spawns, and it is shown only in home areas and away
    // levels.
    if (m_visualizers.empty() || !spawns || spawns->HasInfiniteSpawns() ||
        !(Game::InAHomeArea() || Game::InAwayLevel()))
        KillSelf();
}

void SpawnVisualizer::Update() {
    if (!m_drawnObject || !m_drawnObject->m_spawnComponent || m_drawnObject->m_spawnChargesLeft == 0)
        KillSelf();
    else if (m_drawnObject->m_spawnChargesLeft < engine::CountOf(m_visualizers))
        AlignToSpawnCount();
}

void SpawnVisualizer::AlignToSpawnCount() const {
    for (int i = 0; i < engine::CountOf(m_visualizers); ++i)
        m_visualizers[i]->Object()->SetActive(i < m_drawnObject->m_spawnChargesLeft);
}

void SpawnVisualizer::KillSelf() {
    SetEnabled(false);
    // This removes the whole object with its sprites, whereas Retire removes only the component.
    Destroy(Object());
}
