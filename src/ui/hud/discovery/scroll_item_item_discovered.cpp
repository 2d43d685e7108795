/*
 * Fills one card from a definition's discovery state and carries out the claim when the card is
 * tapped. SetInfo stores the definition with a copy of its state, and that copy picks the locked
 * or the discovered look. A claim changes the definition and the copy together, redraws the card,
 * and then settles the reward against UIPanel_Discovery::NewDiscoveryList. That list, and not the
 * card, decides whether gems are paid. The timer for the fanfare belongs to Level, so all cards
 * share it.
 */
#include "ui/hud/discovery/scroll_item_item_discovered.h"

#include "core/globals/garden_utils.h"
#include "data/definitions/discovery_chain.h"
#include "data/definitions/rarity.h"
#include "economy/currencies.h"
#include "economy/premium_shop_system.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "fx/tween/game_tween.h"
#include "game/levels/level.h"
#include "garden/creatures/creature_definitions.h"
#include "garden/objects/drawn_object.h"
#include "settings/audio/audio_manager.h"
#include "settings/device/vibrate_system.h"
#include "settings/text/script_localization.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/discovery/ui_panel_discovery.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/widgets/shared_spot_buttons.h"

using engine::Ease, engine::LoopMode, engine::Tween, engine::Tweens;
using Card = ScrollItem_ItemDiscovered;

REGISTER_COMPONENT(ScrollItem_ItemDiscovered);

void Card::Describe(Fields& fields) {
    fields.Add("tweenRoot", tweenRoot);
    fields.Add("t_ItemDesc", t_ItemDesc);
    fields.Add("m_unlockedStateContainer", m_unlockedStateContainer);
    fields.Add("t_Name", t_Name);
    fields.Add("t_Level", t_Level);
    fields.Add("m_drawnIcon_main", m_drawnIcon_main);
    fields.Add("t_Rarity", t_Rarity);
    fields.Add("m_lockedStateContainer", m_lockedStateContainer);
    fields.Add("t_NameLock", t_NameLock);
    fields.Add("tapToGetGO", tapToGetGO);
    fields.Add("m_tapToUnlock", m_tapToUnlock);
    fields.Add("lockGO", lockGO);
    fields.Add("dragonInfoBg", dragonInfoBg);
    fields.Add("dragonPowerText", dragonPowerText);
    fields.Add("dragonStaminaText", dragonStaminaText);
    fields.Handler("OnItemClick", this, &Card::OnItemClick);
    fields.Handler("OnDescriptionClick", this, &Card::OnDescriptionClick);
}

// A null definition leaves the card with the one it had. Otherwise the task ends only when the
// picture has been loaded, so a caller can wait for the card to be complete.
Task<> Card::SetInfo(Ref<UIPanel_Discovery> book, Shared<MatchObjectDefinition> def, bool /*isLastInChain*/) {
    menu_ItemsDiscovered = book;
    if (!def) {
        Log::Error("def is null");
        co_return;
    }
    m_def = def;
    m_discoveryState = def->DiscoveryState();
    co_await InitSubPageItem();
}

Task<> Card::InitSubPageItem() {
    if (m_discoveryState == DiscoveryItemStateID::Discovered)
        co_await ShowAsSubPageDiscovered();
    else if (m_discoveryState != DiscoveryItemStateID::NONE)
        ShowAsLocked(m_discoveryState == DiscoveryItemStateID::JustDiscoveredAndUnlockable);
}

void Card::ShowAsLocked(bool claimable) {
    m_unlockedStateContainer->SetActive(false);
    m_lockedStateContainer->SetActive(true);
    t_NameLock->SetTerm("SceneUI/DiscoveryBook/Undiscovery");
    // The hint of a reward follows the same code limit as the payment in TriggerUnlock, so a card
    // that pays nothing does not promise gems.
    tapToGetGO->SetActive(claimable && m_def->Code < kFirstUnpaidCode);
    UpdateDescriptionState();

    m_tapToUnlock->SetActive(claimable);
    // A pooled card may still be running the endless tweens of its last use. They are stopped
    // before scale and angle are reset, or they would go on changing both.
    Tweens::KillOn(m_tapToUnlock);
    m_tapToUnlock->SetLocalScale(Vector3(1));
    lockGO->SetActive(true);
    Tweens::KillOn(lockGO);
    lockGO->SetLocalEulerAngles(Vector3(0));
    if (!claimable)
        return;
    // Each tween runs back and forth without end: the badge swells to 1.2 times its size, the lock
    // turns by 20 degrees.
    for (const Tween& beckon : {Tweens::Scale(m_tapToUnlock, {1.2f, 1.2f, 1}, 0.5f), Tweens::Turn(lockGO, 20, 0.8f)})
        beckon.SetEase(Ease::InOutQuad).SetLoops(Tween::kForever, LoopMode::PingPong);
}

Task<> Card::ShowAsSubPageDiscovered() {
    m_unlockedStateContainer->SetActive(true);
    m_lockedStateContainer->SetActive(false);
    const Ref<DrawnObject> picture =
        co_await DrawnObject::CreateIcon_ForUIAsync(m_def->PrefabName, m_drawnIcon_main, false, true);
    // The card can be destroyed while its picture loads, and everything below touches its parts.
    if (IsDestroyed())
        co_return;
    // Without a picture the whole card is hidden, though its texts are still filled in.
    if (!picture)
        Object()->SetActive(false);

    const std::string level = LevelText();
    t_Level->SetText(level);
    t_Level->Object()->SetActive(!level.empty());
    hud::WriteName(t_Name, m_def);
    // Cleared first, so that a definition without a rarity does not keep the text of the card's
    // last use.
    t_Rarity->SetText("");
    if (m_def->Rarity_)
        m_def->Rarity_->FormatRarityLabel(t_Rarity, "(" + m_def->Rarity_->Name() + ")");
    UpdateDescriptionState();
    if (m_drawnIcon_main)
        GameTween::PunchScale(m_drawnIcon_main->Object(), "ObjectDiscover");
}

// The first match wins: an egg is called an egg even if it has a visible level, and a wonder gets
// its label only without one. An empty result makes the caller hide the label.
std::string Card::LevelText() const {
    if (m_def->IsEgg)
        return ScriptLocalization::Get("Script/Egg");
    if (m_def->HasVisibleLevel())
        return fmt::format("{} {}", ScriptLocalization::Get("Script/ObjectLevelLabel"), m_def->VisibleLevel);
    return m_def->IsWonder() ? ScriptLocalization::Get("Script/HeroItem") : "";
}

void Card::UpdateDescriptionState() {
    const bool isKnown = m_discoveryState == DiscoveryItemStateID::Discovered;
    const bool isCreature = m_def->IsAMonsterDef();
    // At most one of the two shows: power and stamina for a known creature, the description for
    // any other known object. An unknown object shows neither.
    dragonInfoBg->SetActive(isKnown && isCreature);
    t_ItemDesc->Object()->SetActive(isKnown && !isCreature);
    if (!isKnown)
        return;
    if (isCreature) {
        dragonPowerText->SetText(std::to_string(m_def->DragonPower));
        dragonStaminaText->SetText(fmt::format("{}", m_def->AsMonsterDef()->WorkCapacity));
    } else {
        t_ItemDesc->SetText(GardenUtils::GetFinalMatchObjectDescription(m_def->DescriptionShort_Base(), m_def));
    }
}

void Card::OnItemClick() {
    if (m_discoveryState == DiscoveryItemStateID::JustDiscoveredAndUnlockable)
        TriggerUnlock();
    UIGlobal::DoCardTweenScale(tweenRoot);
}

void Card::OnDescriptionClick() {
    Toast::Instance().ShowTip(t_ItemDesc->GetText(), InfoTextColorID::Red);
}

Task<> Card::TriggerUnlock() {
    // Kept apart from m_def, which SetInfo can replace while this task waits.
    const Shared<MatchObjectDefinition> def = m_def;
    if (!def)
        co_return;
    TryPlayAudioCueForDiscovery();
    m_drawnIcon_main->Object()->SetActive(true);
    // Both states change before the first wait, so a second tap during loading no longer finds the
    // card claimable.
    def->SetDiscoveryState(DiscoveryItemStateID::Discovered);
    m_discoveryState = DiscoveryItemStateID::Discovered;
    co_await ShowAsSubPageDiscovered();

    // The number of removed entries decides the payment. Zero means that the claim was already
    // settled; several equal entries go together and pay once. From here on no member of the card
    // is read, so the claim completes even if the card has gone meanwhile.
    if (std::erase(UIPanel_Discovery::NewDiscoveryList, def) == 0)
        co_return;
    PremiumShopSystem::Instance().RefreshShowMainPanelTip();
    if (def->Code < kFirstUnpaidCode)
        Currencies::Credit(CurrencyID::Premium, kGemsForClaim, "TriggerUnlock");
    HUD_Button_Discovery::RefreshDiscoveryPipCount();
}

// The fanfare plays at most once in five minutes.
void Card::TryPlayAudioCueForDiscovery() const {
    const Ref<AudioManager> audio = AudioManager::Instance();
    audio->Play(AudioManager::SFX_Unlock);
    // A reference, so that the restart at the end reaches the timer shared by all cards. The
    // unlock sound above plays regardless of it; the fanfare and the vibration wait for it.
    std::optional<Timer>& rest = Level::TimeUntilCanReplayDiscoverySound;
    if (rest && !rest->Done())
        return;
    audio->Play(m_def->IsAMonsterDef() ? AudioManager::SFX_DiscoverNewDragonReveal
                                       : AudioManager::SFX_DiscoverNewObjectReveal);
    VibrateSystem::Haptic(HapticType::LightImpact);
    rest.emplace(0, 5, 0);
}

// The first positions, below 4, are always described. Later ones need one of the two objects
// before them to be discovered: position 6 looks at 5 and 4. A wonder from position 4 on is never
// described.
bool Card::ShouldShowDescriptionBasedOnChainPosition() const {
    if (m_def->ChainPosition < 4)
        return true;
    const auto isKnown = [this](int stepsBack) {
        const auto sibling = DiscoveryChain::GetChainSiblingAtIndex(m_def, m_def->ChainPosition - stepsBack);
        // A missing sibling counts as not discovered.
        return sibling && sibling->DiscoveryState() == DiscoveryItemStateID::Discovered;
    };
    return !m_def->IsWonder() && (isKnown(1) || isKnown(2));
}
