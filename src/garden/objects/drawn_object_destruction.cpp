/*
 * Sells, destroys and recycles objects. TrySell chooses between a refusal, a dialog and an
 * immediate sale, and a confirmed sale pays once the object has been set to dying.
 * DestroyDrawnObject is the common end: it tells listeners, takes the object off the board, then
 * gives life particles to the pool and destroys the rest. OnCacheRecycle and OnCacheReuse clear
 * the state left by one life, without which a pooled object could not be destroyed a second time.
 */
#include "garden/objects/drawn_object.h"

#include "core/globals/globals.h"
#include "core/pools/u_pool_cache.h"
#include "data/definitions/category_id.h"
#include "data/definitions/chain_match_info.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "economy/currencies.h"
#include "economy/currency_id.h"
#include "engine/canvas/button.h"
#include "engine/particles/particle_system.h"
#include "engine/rig/rig.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_object_info_bar.h"
#include "fx/components/component_projectile_launcher.h"
#include "fx/tween/game_tween.h"
#include "game/facts/garden_facts.h"
#include "game/game.h"
#include "garden/board/fog_group_id.h"
#include "garden/board/life/component_life_particle.h"
#include "garden/board/meta_cell.h"
#include "services/analytics/econ_types.h"
#include "settings/audio/audio_manager.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/floating_text.h"
#include "ui/widgets/dragon_book_pip.h"

namespace {

// A sale this soon after the selection, and this near to the button, may be a slip of the finger.
constexpr int kSellGuardSeconds = 1;
constexpr float kSellGuardRadius = 1.25f;

// A term's words with the object's name and, where the term has a place for it, an amount.
Wording WithName(std::string term, const Shared<MatchObjectDefinition>& definition, int amount = 0) {
    // The text is put together when the callback runs, so everything is captured by value. A term
    // "Sell {0} for {AMOUNT}?" with the name Egg and the amount 5 becomes "Sell Egg for 5?".
    return Wording::Made([term = std::move(term), definition, amount] {
        const std::string named = engine::Replace(ScriptLocalization::Get(term), "{0}", definition->Name());
        return engine::Replace(named, "{AMOUNT}", std::to_string(amount));
    });
}

} // namespace

void DrawnObject::TrySell(bool disableConfirmation, bool ignoreSellable) {
    if (!Definition || !IsInASellableState(ignoreSellable))
        return;
    const CategoryID keptCategory = Definition->PreventSellIfLastInThisCategory;
    // The list counts this object too, so a size of 1 means that it is the last.
    // disableConfirmation does not lift this rule, as it is tested first.
    if (keptCategory != CategoryID::NONE && CategoryObjects[keptCategory].size() == 1) {
        UISystem::Instance().ShowUI(
            MakeShared<UIPanelData_CommonPopupSmall>(WithName("Script/DialogCannotSellLast_Title", Definition),
                                                     Wording::Term("Script/DialogCannotSellLast_Body")));
    } else if (Definition->ConfirmSell && !disableConfirmation) {
        ShowSellConfirmation(true);
    } else if (WasJustSelectedBesideSellButton()) {
        // The guard against a slip holds even when disableConfirmation is set, and uses the short
        // text.
        ShowSellConfirmation(false);
    } else {
        Event_TrySellConfirmed();
    }
}

bool DrawnObject::WasJustSelectedBesideSellButton() const {
    const auto bar = InfoBar();
    if (!bar || !bar->btn_Sell ||
        TimeStamp::GetElapsedSecondsSince(ExtrasOrNone()._selectObjectTimer) > kSellGuardSeconds)
        return false;
    // The button is brought into world space so that both points share one measure. A distance of
    // exactly 1.25 no longer counts as near.
    const Vector2 button = UISystem::GetWorldPositionOfGUI(bar->btn_Sell->Object());
    return engine::Distance(button, Position2D()) < kSellGuardRadius;
}

void DrawnObject::ShowSellConfirmation(bool withFullText) {
    const int value = SellValue();
    // An object worth nothing is trashed rather than sold; only the wording changes, and both lead
    // to the same confirmation.
    const bool sells = value > 0;
    Wording title =
        WithName(sells ? "Script/Dialog_SellConfirm_Title" : "Script/Dialog_TrashConfirm_Title", Definition);
    Wording fullText =
        WithName(sells ? "Script/Dialog_SellConfirm_Body" : "Script/Dialog_TrashConfirm_Body", Definition, value);
    // The test for loot also guards the front() call below, which an empty list would not allow.
    const bool showsContents =
        withFullText && IsProgressionDupe() && m_customLootBundle && !m_customLootBundle->PrefabLoot.empty();

    // The red button only closes the dialog, but would be hidden without a callback.
    const auto dialog = ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        std::move(title), withFullText ? std::move(fullText) : Wording::Term("Dialogs/TapConfirm_Label"),
        Wording::Term(sells ? "Script/Button_Sell" : "Script/Button_Trash"), Wording::Term("Script/Button_Cancel"),
        Bind(this, &DrawnObject::Event_TrySellConfirmed), [] {}, {}, true, true, Definition,
        showsContents ? m_customLootBundle->PrefabLoot.front() : "", false, showsContents ? -1 : 0);
    if (withFullText)
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_ElvesBook1WithObject>(dialog));
    else
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_ElvesBook2>(dialog));
}

void DrawnObject::Event_TrySellConfirmed() {
    // Comes before the payment, so that a sale which can no longer take place credits nothing.
    if (!TrySetToSetToDying(DeathReasonID::Sold))
        return;
    // Outside the home area nothing is credited: the trash sound plays and the sale is reported
    // with a value of 0.
    const bool pays = SellValue() > 0 && Game::InAHomeArea();
    // A full purse takes nothing more and the object goes all the same: say so on every such sale, as a coin tapped
    // then does, so that the coins are not lost unseen.
    if (pays && Currencies::Credit(CurrencyID::Emblems, SellValue(), EnumEconEarnType::SELL) > 0)
        FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Storage_CoinsFull"), InfoTextColorID::Red, this);
    AudioManager::Instance()->Play(pays ? AudioManager::SFX_SellKaching : AudioManager::SFX_ItemTrashed);
    DragonBookPip::TryUpdateDragonBookPIP(this);
    Globals::CreateFromPrefabAt("ParticleRoot_SellOrTrash", X(), Y(), Z());
    facts::OnSold.Raise({this, Definition->PrefabName, pays ? SellValue() : 0});
}

void DrawnObject::DestroyDrawnObject_Immediate(DeathReasonID deathReason) {
    // Set before the call, because DestroyDrawnObject reads it to decide whether OnObjectDestroy
    // is raised.
    m_destroyedImmediately = true;
    DestroyDrawnObject(deathReason);
}

void DrawnObject::DestroyDrawnObject(DeathReasonID deathReason) {
    // Lets the body run once per life. A listener or hook that destroys the object again returns
    // here, and the first reason stands.
    if (std::exchange(m_destroyedProperly, true))
        return;
    m_deathReason = deathReason;
    // An object whose initialization has not run counts as destroyed immediately, so listeners are
    // not told of it.
    m_destroyedImmediately |= !m_initialized;
    if (!m_destroyedImmediately)
        OnObjectDestroy.Raise(this);
    ReduceDragonPower();
    SetMatchState(MatchStateID::Death);
    if (deathReason == DeathReasonID::SlaveMatched)
        ChainMatchInfo::PingFromDyingMatchSlaveInput(this);
    // The hook runs before LeaveTheBoard, so it can still look at the object's place and lists.
    if (!IsIcon && Definition && Definition->Event_DestroyedFunction)
        engine::RunContained("an object's destroyed hook",
                             [&] { Definition->Event_DestroyedFunction(this, deathReason); });
    LeaveTheBoard();

    // The engine is already taking the component down and OnDestroyed has run, so the root must be
    // neither destroyed again nor put into the pool.
    if (m_onDestroyCalled)
        return;
    if (HasCategory(CategoryID::LifeParticles))
        UPoolCache::Instance().PushLifeParticle(this);
    else
        Destroy(m_root);
}

void DrawnObject::LeaveTheBoard() {
    if (s_dropTargetMostRecentTarget == this)
        HideDropTargetHighlightAndInfo();
    CleanUpProjectiles();
    // ClearPreviews accepts a null target. It and the push list are dealt with before the cells
    // are vacated, which leaves no red cells or pushed neighbours behind.
    ClearPreviews(m_targetMetaCell);
    ClearCurrentPushList();
    VacateMetaCell();
    RemoveHighlight();
    RemoveWhiteLight();
    // The marks on the others of its kind are its own while it is selected, and go with it.
    if (m_selected)
        RemoveHighlightWhite(false);
    DetachProgressBar();
    RemoveFromCategoryLists();
    GameTween::StopTweensOn(this);

    StopFogChestCountdown();
    // Goes through m_extra itself, since an object without extras has no chest data to clear.
    if (m_extra) {
        m_extra->FogChest_ID.clear();
        m_extra->FogChest_StartDateTimeOffset = m_extra->FogChest_EndDateTimeOffset = {};
    }
    NoteSavedChange();
}

void DrawnObject::CleanUpProjectiles() {
    if (m_projectileLauncher)
        m_projectileLauncher->StopShooting();
}

// Removes only this component and leaves the scene object standing. The flag makes OnDestroyed
// skip its bookkeeping.
void DrawnObject::DestroyComponent() {
    didDestroyComponent = true;
    Destroy(this);
}

void DrawnObject::OnDestroyed() {
    cachedRig = nullptr;
    if (!Definition || didDestroyComponent)
        return;
    // Also tells a later DestroyDrawnObject to stop short of the pool and the root. It is set
    // before the scene test, so it holds during a scene change as well.
    m_onDestroyCalled = true;
    if (Game::IsChangingScenes || Game::IsShuttingDown)
        return;
    // Such as a carried object that goes with its carrier.
    if (engine::Contains(DrawnObjectLists[Definition], this))
        RemoveFromCategoryLists();
    StopFogChestCountdown();
}

void DrawnObject::OnCacheInit() {
    // Scales are recorded once per object; a filled list means that this has been done.
    if (!m_defaultScaleDict.empty())
        return;
    std::vector<Ref<SceneObject>> nodes{Object()};
    // Walks the tree breadth first while the list grows, hence the index and the copied node: an
    // iterator or reference could be invalidated by the insertion. Inactive children are left out
    // together with all below them.
    for (size_t next = 0; next < nodes.size(); ++next) {
        const Ref<SceneObject> node = nodes[next];
        m_defaultScaleDict.emplace_back(node, node->LocalScale());
        std::ranges::copy_if(node->Children(), std::back_inserter(nodes), &SceneObject::IsActive);
    }
    // While it waits in the pool it must not start, and take itself for a part of the board.
    m_root->SetActive(false);
}

void DrawnObject::OnCacheRecycle() {
    NoteSavedChange();
    m_initialized = false;
    m_levelSaveRecord = nullptr;
    m_levelSaveDefinition = nullptr;
    LoadedFromSave = false;
    m_deathReason = DeathReasonID::None;
    _matchState = MatchStateID::Idle;
    if (const auto particle = GetComponent<Component_LifeParticle>())
        particle->OnRecycle();
    for (const auto& particles : m_root->GetComponentsInChildren<engine::ParticleSystem>(true)) {
        particles->Stop(false);
        particles->Clear(false);
    }
    // A timer still set means the death was cut short. The tweens have to stop before the scales
    // are restored, or they could write over them.
    if (std::exchange(m_deathTimer, std::nullopt)) {
        GameTween::StopImmediate(this);
        engine::Tweens::KillOn(m_root);
        RecycleDefaultScale();
    }
    // Must stay last, because RecycleDefaultScale activates the root.
    m_root->SetActive(false);
}

void DrawnObject::OnCacheReuse() {
    // A reused object is saved again as one that only shows is not.
    m_destroyedProperly = m_destroyedImmediately = m_instakillOverride = m_savedWhileDrawOnly = false;
    NoteSavedChange();
    m_root->SetActive(true);
    // In these cases the object is only made visible and its flags cleared; scale, initialization
    // and particles are left alone.
    if (IsUseCahce || !Definition)
        return;
    RecycleDefaultScale();
    SetEnabled(true);
    MainInitialization();
    if (const auto particle = GetComponent<Component_LifeParticle>())
        particle->OnReuse();
    for (const auto& particles : m_root->GetComponentsInChildren<engine::ParticleSystem>())
        particles->Play(false);
}

void DrawnObject::RecycleDefaultScale() {
    // The root gets a scale of 1 first, as the recorded nodes start at Object(), which need not be
    // the root. Recorded scales then overwrite it where they apply, and nodes destroyed since are
    // skipped.
    m_root->SetLocalScale(Vector3(1));
    m_root->SetActive(true);
    for (const auto& [node, scale] : m_defaultScaleDict) {
        if (node)
            node->SetLocalScale(scale);
    }
}
