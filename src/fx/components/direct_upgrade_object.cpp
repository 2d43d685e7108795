/*
 * Sells a temple's upgrade to the next object of its chain. The temple opens a button in the world
 * and names itself as its target; the button follows it and passes clicks back. A click gathers
 * the figures and asks the player, Confirm checks the balance and starts a delayed routine, and
 * that routine checks again, charges and swaps the object.
 */
#include "fx/components/direct_upgrade_object.h"

#include "core/globals/globals.h"
#include "data/definitions/discovery_chain.h"
#include "data/definitions/match_object_definition.h"
#include "data/definitions/prefab_db.h"
#include "data/definitions/spawn_behavior_definition.h"
#include "data/loot/loot_table.h"
#include "economy/currencies.h"
#include "engine/canvas/text.h"
#include "fx/tween/game_tween.h"
#include "garden/board/camera/scene_info_service.h"
#include "garden/objects/drawn_object.h"
#include "services/analytics/econ_types.h"
#include "settings/audio/audio_manager.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"

REGISTER_COMPONENT(Component_NGUI_DirectUpgrade);
REGISTER_COMPONENT(DirectUpgradeObject);

namespace {

constexpr float kButtonScale = 0.006f;
constexpr float kUpgradeSeconds = 3;

} // namespace

void Component_NGUI_DirectUpgrade::Describe(Fields& fields) {
    fields.Add("UpgradeCost", UpgradeCost);
    fields.Handler("OnUpgradeClicked", this, &Component_NGUI_DirectUpgrade::OnUpgradeClicked);
}

void Component_NGUI_DirectUpgrade::Init(int upgradeCost) {
    UpgradeCost->SetText(std::to_string(upgradeCost));
    // Puts the button in place without waiting for the next frame; with no target yet it does
    // nothing.
    Update();
}

void Component_NGUI_DirectUpgrade::SetTarget(Vector3 offset, const Ref<SceneObject>& target) {
    m_offset = offset;
    m_target = target;
}

void Component_NGUI_DirectUpgrade::OnUpgradeClicked() {
    // The target is the object whose DirectUpgradeObject opened this button, so the lookup leads
    // back to it.
    if (m_target)
        m_target->GetComponent<DirectUpgradeObject>()->OnUpgradeClicked();
}

void Component_NGUI_DirectUpgrade::Update() {
    if (!m_target)
        return;
    Object()->SetPosition(m_target->Position() + m_offset);
    Object()->SetLocalScale(Vector3(kButtonScale));
}

void DirectUpgradeObject::OnStarted() {
    // Icons get no button, so m_directUpgradeUI stays null and the other methods test it.
    if (GetComponent<DrawnObject>()->IsIcon)
        return;
    const Ref<SceneObject> button = SceneUIController::ShowPopup("WorldUI_DirectUpgrade", Object()->Position());
    if (!button)
        return;
    m_directUpgradeUI = button->GetComponent<Component_NGUI_DirectUpgrade>();
    m_directUpgradeUI->SetTarget({0, 1, 0}, Object());
    HideButton();
}

void DirectUpgradeObject::OnDestroyed() {
    // The button is an object of its own and has to be removed along with the temple.
    if (m_directUpgradeUI)
        Destroy(m_directUpgradeUI->Object());
}

void DirectUpgradeObject::HideButton() {
    if (m_directUpgradeUI)
        m_directUpgradeUI->Object()->SetActive(false);
}

void DirectUpgradeObject::OnUpgradeClicked() {
    const Ref<DrawnObject> temple = GetComponent<DrawnObject>();
    const Shared<MatchObjectDefinition> current = temple->Definition;
    // While an upgrade is waiting out its delay, a further click is ignored, so it cannot be
    // bought twice.
    if (m_upgrading.IsRunning() || !current->ChainObj)
        return;
    const Shared<MatchObjectDefinition> next = current->ChainObj->GetNextAfter(current);
    // The last of a chain has no next. A next one without a spawn definition is refused too, as
    // the panel's figures are read from it.
    if (!next || !next->SpawnDefinition)
        return;

    const SpawnBehaviorDefinition& spawns = *next->SpawnDefinition;
    const Shared<LootTable> loot = spawns.SpawnNearby_LootTable();
    const auto bonus = loot ? MatchObjectDefinition::GetDefinition(loot->GetDefaultLootPrefab()) : nullptr;
    // The price is the temple's strength with the fraction dropped: 49.9 costs 49. The callback
    // carries this number, so the player pays what the panel showed.
    const int cost = engine::TruncateToInt(temple->Strength());
    // The number of drops is the least to expect: 4 charges of at least 2 drops each give 8. The
    // bonus may be null when there is no loot table.
    UISystem::Instance().ShowUI(MakeShared<UpgradeConfirmationDefinition>(
        current, next, bonus, spawns.SpawnCycleCharges * spawns.SpawnCountPerPulse.Min, cost,
        Guard(this, [this, next, cost] { Confirm(next, cost); }), Bind(this, &DirectUpgradeObject::HideButton)));
}

void DirectUpgradeObject::Confirm(const Shared<MatchObjectDefinition>& next, int cost) {
    if (!Currencies::CanAfford(CurrencyID::Premium, cost))
        return Currencies::ShowNotEnoughPremiumCurrency();
    // The handle is what OnUpgradeClicked looks at to turn away clicks during the delay.
    m_upgrading = StartRoutine(UpgradeAfterDelay(next, cost));
    Globals::CreateFromPrefabAtAsync(PrefabDB::kPrefabName_Particles_TempleUpgrade, Object()->Position());
    AudioManager::Instance()->Play(AudioManager::SFX_TempleUpgrade, 1.3f);
    HideButton();
}

// The gems are taken only at the end, so they may have been spent on something else by then.
Routine DirectUpgradeObject::UpgradeAfterDelay(Shared<MatchObjectDefinition> next, int cost) {
    // The definition is a parameter by value, so the routine holds its own share of it across this
    // wait, after Confirm has returned.
    co_await WaitSeconds(kUpgradeSeconds);
    // On a shortfall the routine ends here, with nothing charged and the temple as it was.
    if (!Currencies::CanAfford(CurrencyID::Premium, cost))
        co_return;
    Currencies::Charge(CurrencyID::Premium, cost, EnumEconSpendType::UPGRADE_ZEN_TEMPLE);
    // The old temple is given up here, so the effects take their position from the new object and
    // the lines below use no member. Without a replacement only the two effects are left out; the
    // sound and the camera shake still follow.
    if (const Ref<DrawnObject> upgraded = GetComponent<DrawnObject>()->DestroyAndReplaceWith(next)) {
        for (const char* effect : {"ParticleRoot_OpenChest2", "ParticleRoot_EarthImpact"})
            Globals::CreateFromPrefabAtAsync(effect, upgraded->RootPosition());
    }
    AudioManager::Instance()->Play(AudioManager::SFX_StarImpact);
    GameTween::ShakeCamera_VerticalImpact();
}
