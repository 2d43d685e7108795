#include "data/taps/component_on_tap_behavior.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "data/loot/loot_list_definition.h"
#include "data/loot/loot_orb.h"
#include "data/loot/loot_table.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "fx/components/flasher.h"
#include "game/facts/garden_facts.h"
#include "game/game.h"
#include "game/levels/event_map.h"
#include "garden/extras/charge_visualizers.h"
#include "garden/objects/drawn_object.h"
#include "garden/objects/object_anim.h"
#include "platform/storage/stored_key.h"
#include "progress/goals/game_action_handler.h"
#include "progress/tips/tome_tip.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/common_popups.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/floating_text.h"

namespace {

const StoredLong kLandOfferTimeKey{"__display_premiumland_promotion_timestamp"};
constexpr float kDropParticlesZPush = 1.5f;

} // namespace

void Component_OnTapBehavior::OnCreated() {
    m_owner = GetComponent<DrawnObject>();
    m_ownerPin = m_owner.Pin();
    m_behavior = m_owner->Definition->TapBehavior;
    // A tap given back before the level was last loaded, or before this object went into an orb and came out.
    if (m_owner->m_tapDropsOwed > 0) {
        m_lootLeftToDrop = m_owner->m_tapDropsOwed;
        m_tapBehaviorSuccess = false;
    }
}

// ---- One tap

Task<> Component_OnTapBehavior::Tap() {
    if (Game::InAnEventArea_Type2_ScorePuzzle() && m_owner->Definition->PrefabName != "ScorePuzzle_Generator")
        return {};
    if (!m_owner->Definition->InfiniteTaps)
        ++m_owner->m_tapsUnderway;
    m_latestTap = TapAfter(m_latestTap);
    return m_latestTap;
}

Task<> Component_OnTapBehavior::TapAfter(Task<> earlierTap) {
    ++m_unfinishedTaps;
    const bool hadToWait = !earlierTap.IsDone();
    co_await earlierTap;

    // An orb takes any number of taps, but has nothing for one that comes after it was emptied.
    const bool isSpent = hadToWait && m_owner->IsLoot() && !m_owner->HasCustomLoot();
    m_tapUnderway = m_owner && !m_owner->Definition->InfiniteTaps;
    try {
        if (m_owner && !isSpent)
            co_await RunTap();
    } catch (...) {
        engine::LogException(std::current_exception(), "a tap");
    }
    EndTapUnderway();
    if (--m_unfinishedTaps == 0 && m_owner)
        CheckForDoneWithAllTaps();
}

Task<> Component_OnTapBehavior::RunTap() {
    const bool drops = static_cast<bool>(m_behavior->CreateOnTap());
    if (drops && m_tapBehaviorSuccess)
        m_lootLeftToDrop = m_behavior->CreationCount_Range.Random();
    m_tapBehaviorSuccess = true;
    shouldPlayTapAudio = true;
    if (drops && m_behavior->UseLootOrb)
        co_await DropLoot_UseLootOrbs();
    else if (drops)
        co_await DropLoot_NotInOrbs();
    // One that drops nothing is taken here; one that drops was taken with its last piece, or given back.
    EndTapUnderway();
    if (!m_owner)
        co_return;

    CommonUISystem::Instance()->RefreshElvesBookPIP();
    PlayTapEffects();
    if (m_behavior->Event_CustomTapFunction)
        (this->*m_behavior->Event_CustomTapFunction)();
    if (!m_tapBehaviorSuccess)
        co_return;

    GameActionHandler::RegisterAction(GameActionTypeID::Activate, m_owner);
    if (m_owner && m_owner->m_tapsLeft > 0)
        ObjectAnim::PlayTapBehaviorJitter(m_owner);
    co_await ShowTapsLeft();
}

void Component_OnTapBehavior::PlayTapEffects() const {
    if (const auto& sound = m_owner->ExtrasOrNone().OnTapAudioOverride; shouldPlayTapAudio && sound)
        AudioManager::Instance()->PlayAt(sound, m_owner->Position2D());
    else if (shouldPlayTapAudio)
        m_behavior->PlayTapClip(m_owner->Position2D());
    if (const Ref<SceneObject> particles = m_behavior->OnTapParticles())
        Globals::CreateFromPrefabAt(particles, m_owner->X(), m_owner->Y(), m_owner->Z());
}

Task<> Component_OnTapBehavior::ShowTapsLeft() const {
    return m_owner->m_tapVisualizer ? m_owner->m_tapVisualizer->TapAmountChanged() : Task<>();
}

Task<> Component_OnTapBehavior::RefundATap(bool isTooFull) {
    if (isTooFull) {
        co_await FloatingText::CreateInfoText(ScriptLocalization::Get("Script/Info_NotEnoughSpace"),
                                              InfoTextColorID::Red, m_owner);
        if (!TomeTip::ShowGameTip(GameTipTypeID::Tip_LandFull) && Game::InAHomeArea())
            TryOfferPremiumLand();
    }
    if (m_owner->Definition->InfiniteTaps)
        co_return;
    // Saved with the tap, so that the next, in this launch or after it, drops the rest of the same loot. The tap under
    // way was saved so already, and the record stays as it was.
    const bool wasUnderway = std::exchange(m_tapUnderway, false);
    if (wasUnderway)
        m_owner->m_tapsUnderway = std::max(m_owner->m_tapsUnderway - 1, 0);
    ++m_owner->m_tapsLeft;
    if (!m_owner->HasCustomLoot())
        m_owner->m_tapDropsOwed = m_lootLeftToDrop;
    m_owner->NoteSavedChange();
    co_await ShowTapsLeft();
    if (m_owner) {
        m_owner->RefreshNeedEnergyTag();
        m_owner->RefreshShrinkScaleFromTapOrHarvest();
    }
}

// What the tap under way still owes is saved with the object, as it drops, so that a kill comes back to the rest of it;
// loot of the object's own is saved in its bundle, which each drop empties. With the last piece out the tap is taken:
// the bonus comes in the same step, and a record owing nothing would stand for a tap that rolls anew.
void Component_OnTapBehavior::NoteDropsOwed() {
    if (!m_tapUnderway || !m_owner)
        return;
    if (m_lootLeftToDrop <= 0)
        return EndTapUnderway();
    const int owed = m_owner->HasCustomLoot() ? 0 : m_lootLeftToDrop;
    if (m_owner->m_tapDropsOwed == owed)
        return;
    m_owner->m_tapDropsOwed = owed;
    m_owner->NoteSavedChange();
}

void Component_OnTapBehavior::EndTapUnderway() {
    if (!std::exchange(m_tapUnderway, false) || !m_owner)
        return;
    m_owner->m_tapsUnderway = std::max(m_owner->m_tapsUnderway - 1, 0);
    m_owner->m_tapDropsOwed = 0;
    m_owner->NoteSavedChange();
}

// At most once a day.
void Component_OnTapBehavior::TryOfferPremiumLand() {
    const auto now = static_cast<int64_t>(TimeStamp::Current().GetTime());
    if (now - kLandOfferTimeKey.Get() <= TimeStamp::k_SECONDS_IN_DAY)
        return;
    if (const std::string land = PremiumCurrencyPackDefinition::GetFirstNotPurchasedPremiumland(); !land.empty()) {
        shouldPlayTapAudio = false;
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_NotEnough_Space>(land));
    }
    kLandOfferTimeKey.Set(now);
}

void Component_OnTapBehavior::CheckForDoneWithAllTaps() {
    if (m_owner->HasDropCountInLoot() || m_owner->m_tapsLeft > 0 || m_owner->Definition->InfiniteTaps)
        return;
    if (m_behavior->DieOnTap) {
        // Life orbs are tapped by the dozen.
        if (m_owner->Definition->ChainLocID() != "Obj/Chain/Life Orbs")
            VibrateSystem::Haptic(HapticType::Selection);
        m_owner->TrySetToSetToDying(DeathReasonID::Tapped);
    }
    Destroy(Ref(this));
}

// ---- Drops

void Component_OnTapBehavior::SetDropCountToItemsLeftInCustomLootBundleIfAvailable() {
    if (m_owner->HasCustomLoot())
        m_lootLeftToDrop = m_owner->CustomLootBundle()->Count();
}

Task<bool> Component_OnTapBehavior::DropLoot_NotInOrbs() {
    SetDropCountToItemsLeftInCustomLootBundleIfAvailable();
    NoteDropsOwed();
    const Shared<LootTable> table = m_behavior->CreateOnTap();
    bool dropsEventPlus = false;
    while (m_lootLeftToDrop > 0) {
        LootBundle::DropResult drop;
        std::string vaultItem;
        if (m_owner->HasCustomLoot()) {
            drop = co_await m_owner->CustomLootBundle()->TryDrop_CheckFreeCells();
        } else if (table && (drop.dropped = co_await table->TryDrop_CheckFreeCells(m_owner))) {
            dropsEventPlus = table->m_lootPLus;
            vaultItem = table->DropVaultPrefab();
        }

        if (!drop.dropped) {
            m_tapBehaviorSuccess = false;
            m_owner->Deselect();
            co_await RefundATap(drop.isFullSpace);
            VibrateSystem::Haptic(HapticType::Selection);
            co_return false;
        }

        --m_lootLeftToDrop;
        NoteDropsOwed();
        CountDropForWeekend();
        if (drop.dropped->HasCategory(CategoryID::SeasonPack)) {
            // Gone before the album takes it, so that the save which holds its cards holds no pack on the board, and
            // the tap taken, since it drops no more.
            const std::string pack = drop.dropped->Definition->PrefabName;
            drop.dropped->TrySetToSetToDying(DeathReasonID::Tapped);
            EndTapUnderway();
            facts::OnCardPackDropped.Raise({pack});
            break;
        }
        TryAttachDropParticlesTo(drop.dropped);
        Flasher::FlashWhite(m_owner);
        PositionTapSpawn(drop.dropped);
        DropExtra(vaultItem);

        // One drop a frame.
        if (m_lootLeftToDrop > 0)
            co_await WaitFrame();
        if (!m_owner)
            co_return false;
    }

    if (dropsEventPlus && m_lootLeftToDrop < 1) {
        for (int left = table->GetEventPlusCreationRandomCount(); left > 0; --left)
            DropExtra(table->DropEventPlusPrefab());
    }
    for (const std::string& name : RollBonusLoot())
        DropExtra(name);
    co_return m_lootLeftToDrop < 1;
}

Task<> Component_OnTapBehavior::DropLoot_UseLootOrbs() {
    SetDropCountToItemsLeftInCustomLootBundleIfAvailable();
    NoteDropsOwed();
    const Vector3 origin = m_owner->RootPosition();
    Ref<DrawnObject> orb;
    // What an orb takes is owed until it has been made.
    while (m_lootLeftToDrop > 0) {
        if (m_owner->HasCustomLoot()) {
            orb = co_await LootOrb::Create(m_owner->CustomLootBundle());
            m_lootLeftToDrop = 0;
        } else if (const Shared<LootTable> table = m_behavior->CreateOnTap()) {
            const int size = std::min(m_lootOrbCapacity.Random(), m_lootLeftToDrop);
            orb = co_await LootOrb::Create(table, size);
            m_lootLeftToDrop -= size;
        } else {
            break;
        }
        NoteDropsOwed();
        orb->SetRootPosition(origin.x, origin.y, origin.z);
        Globals::SwoopDropToFreeMetaCell(orb);
    }

    if (orb && orb->HasCustomLoot()) {
        for (const std::string& name : RollBonusLoot())
            orb->GetComponent<LootOrb>()->AddTreasure(name);
    }
    if (m_owner)
        Flasher::FlashWhite(m_owner);
}

std::vector<std::string> Component_OnTapBehavior::RollBonusLoot() const {
    std::vector<std::string> names;
    const auto roll = [&](const Shared<LootTable>& table, RangeI count) {
        for (int left = count.Random(); left > 0; --left)
            names.push_back(table->DropPrefab());
    };
    if (m_behavior->BonusLoot())
        roll(m_behavior->BonusLoot(), m_behavior->BonusLootCount_Range);
    if (m_behavior->BonusLoot_2() && Globals::Chance(m_behavior->BonusLoot_2_Chance))
        roll(m_behavior->BonusLoot_2(), m_behavior->BonusLoot_2_CountRange);
    if (m_behavior->BonusLootList) {
        for (const ItemAmountPair& item : m_behavior->BonusLootList->Items)
            names.insert(names.end(), std::max(item.Count, 0), item.ItemID);
    }
    std::erase(names, "");
    return names;
}

// An extra is never refused: with no room for it, it comes in an orb.
void Component_OnTapBehavior::DropExtra(const std::string& name) const {
    if (!name.empty())
        TryAttachDropParticlesTo(DrawnObject::CreateAtPointAndSwoopToFreeCell(name, m_owner->Position2D()));
}

void Component_OnTapBehavior::CountDropForWeekend() const {
    EventMap& weekend = EventMap::Current();
    if (!Game::InAnEventArea() || !weekend.IsPlaying())
        return;
    if (m_owner->HasCategory(CategoryID::NeedEnergy))
        weekend.CostEnergy();
    weekend.TryAddWeekendPoint(m_owner, CategoryID::WeekendPoint);
}

void Component_OnTapBehavior::TryAttachDropParticlesTo(const Ref<DrawnObject>& droppedItem) const {
    using enum CategoryID;
    if (!droppedItem || !(m_owner->HasCategory(TreasureChests) || m_owner->HasCategory(LootOrbs)))
        return;
    if (droppedItem->HasCategory(Eggs) || droppedItem->HasCategory(Nests) || droppedItem->HasCategory(Dragons))
        droppedItem->AttachParticles(PrefabDB::GetPrefab("ParticleRoot_ShopBuyImpact"), kDropParticlesZPush);
}

// A drop that cannot be placed stays where it is, and the tap goes on.
void Component_OnTapBehavior::PositionTapSpawn(const Ref<DrawnObject>& objSpawnedFromTap) const {
    engine::RunContained("placing a tap's drop", [&] {
        const bool atRoot = objSpawnedFromTap->Definition->SpawnAtSpawnersRoot;
        const Vector3 start = atRoot ? m_owner->RootPosition() : m_owner->DrawnObjectPosition();
        objSpawnedFromTap->SetRootPosition(start.x, start.y, start.z);
        Globals::SwoopDropToFreeMetaCell(objSpawnedFromTap);
    });
}
