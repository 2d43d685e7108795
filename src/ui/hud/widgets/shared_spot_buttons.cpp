/*
 * Decides which occasional button may hold the shared spot, and runs the advert and discovery
 * buttons. The manager asks each candidate whether it wants to show and takes the first in a fixed
 * order: daily gems, advert, discovery. It applies the answer to the advert button alone, passes
 * the fountain its own update, and leaves the discovery button to ShowOrHideBtn. Nothing here
 * watches for changes, so visibility is as fresh as the last call to UpdateButtonVisibility or
 * ShowOrHideBtn.
 */
#include "ui/hud/widgets/shared_spot_buttons.h"

#include "core/globals/globals.h"
#include "data/definitions/match_object_definition.h"
#include "economy/ads/ad_manager.h"
#include "economy/billing/daily_pass.h"
#include "economy/component_monthly_card_gems.h"
#include "economy/premium_shop_system.h"
#include "engine/scene/world.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "garden/objects/drawn_object.h"
#include "platform/time/timer_system.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/discovery/ui_panel_discovery.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/ui_panel_main_panel.h"

REGISTER_COMPONENT(HUDButtonSpotManager);
REGISTER_COMPONENT(HUD_Button_Ad);
REGISTER_COMPONENT(HUD_Button_Discovery);
REGISTER_COMPONENT(HUD_Button_CloudSettings);

// --- The shared place ---

void HUDButtonSpotManager::Describe(Fields& fields) {
    fields.Add("DailyGemsInCampFountain", DailyGemsInCampFountain);
}

// Known from the start, so that the first to ask for it, once the garden stands, does not look through all of it.
void HUDButtonSpotManager::OnCreated() {
    // The first real object keeps the place. Templates are passed over, and a later copy does not
    // replace it.
    if (!instance && !Object()->IsTemplate())
        instance = this;
}

void HUDButtonSpotManager::OnStarted() {
    TimerSystem::TryExcuteWithServerUtc(Guard(this, [this] {
        // The area is tested inside the callback, so it is judged when the callback runs and not
        // when it was requested.
        if (Game::InAHomeArea())
            UpdateButtonVisibility(false);
    }));
}

bool HUDButtonSpotManager::DailyGemsWantsToShow() {
    return DailyPass::HasGemsToCollectToday() || PremiumShopSystem::Instance().CanCollectPermanentCardTodayInAll();
}

// Asks whether a purchase is still running, not whether gems are waiting: a pass with 3 days left
// answers true even if nothing can be collected today.
bool HUDButtonSpotManager::DailyGemsPurchaseInTime() {
    const Shared<DailyPass> card = DailyPass::Instance();
    return (card && card->DaysLeftToCollect() > 0) || PremiumShopSystem::Instance().HasPaidPermanentCardInAll();
}

bool HUDButtonSpotManager::AdButtonWantsToShow() {
    // The order matters. AdButtonObj looks up a button that has not registered itself and stores
    // it as the instance, which the second half then uses. If none is found, the second half is
    // not reached.
    return AdButtonObj() && HUD_Button_Ad::Instance()->WantsToShow();
}

bool HUDButtonSpotManager::DiscoveryButtonWantsToShow() {
    return HUD_Button_Discovery::Instance() && HUD_Button_Discovery::WantsToShow();
}

Ref<SceneObject> HUDButtonSpotManager::AdButtonObj() {
    return HUD_Button_Ad::AdButtonObj();
}

Ref<SceneObject> HUDButtonSpotManager::DiscoveryButtonObj() {
    const auto button = HUD_Button_Discovery::Instance();
    return button ? button->Object() : nullptr;
}

// The order of the tests is the priority. With gems to collect and an advert ready the answer is
// DailyGems, so ShouldShow(Ad) is false and the advert button stays hidden.
HUDButtonSharedSpotIDs HUDButtonSpotManager::GetButtonThatShouldBeShowing() {
    using enum HUDButtonSharedSpotIDs;
    if (DailyGemsWantsToShow())
        return DailyGems;
    if (AdButtonWantsToShow())
        return Ad;
    return DiscoveryButtonWantsToShow() ? Discovery : NONE;
}

void HUDButtonSpotManager::UpdateButtonVisibility(bool forceHide) {
    // A home whose fountain was made before this manager has it found here.
    if (Game::InHomeCampArea() && !DailyGemsInCampFountain)
        DailyGemsInCampFountain = Component_MonthlyCardGems::Shown();
    // The flag to force hiding goes to the fountain only. The advert button below depends on the
    // shared choice alone.
    if (Game::InHomeCampArea() && DailyGemsInCampFountain)
        DailyGemsInCampFountain->UpdateMonthlyGemsInCampFountain(forceHide);
    hud::Show(AdButtonObj(), ShouldShow(HUDButtonSharedSpotIDs::Ad));
}

void HUDButtonSpotManager::HideAll() {
    hud::Show(AdButtonObj(), false);
}

// --- The advert ---

void HUD_Button_Ad::Describe(Fields& fields) {
    fields.Add("PossibleRewardPrefabs", PossibleRewardPrefabs);
    fields.Add("drawnButtonIcon", m_drawnButtonIcon);
    fields.Handler("Event_Pressed", this, &HUD_Button_Ad::Event_Pressed);
}

void HUD_Button_Ad::OnStarted() {
    // Picked once and kept, so the icon does not change at each refresh. Until this has run there
    // is no template, and RefreshButtonRewardIcon returns early.
    m_templateForCurrentReward = Globals::RandomElement(PossibleRewardPrefabs);
}

Ref<SceneObject> HUD_Button_Ad::AdButtonObj() {
    // It is looked for in the panel, since it is mostly hidden.
    if (const auto panel = hud::MainPanel(); panel && !instance)
        instance = panel->GetComponentInChildren<HUD_Button_Ad>(true);
    // The find is remembered, so the panel is searched only while no instance is known. Null means
    // that there is no panel yet or that it holds no such button.
    return instance ? instance->Object() : nullptr;
}

bool HUD_Button_Ad::WantsToShow() const {
    return AdManager::Instance().MeetsCriteriaForShowingAd();
}

void HUD_Button_Ad::RefreshButtonRewardIcon() {
    if (!m_templateForCurrentReward)
        return;
    DrawnObject::CreateIcon_ForUI(m_templateForCurrentReward->Name(), m_drawnButtonIcon, true);
    m_drawnButtonIcon->SetEnabled(true);
}

void HUD_Button_Ad::Event_Pressed() {
    // The press only opens a dialog. The advert starts from Event_TriggerAd, which is handed to
    // the dialog as a callback.
    UISystem::Show(ModalGeneric2ButtonDefinition::Presets::Simple2Button(
        Wording::Term("Script/Dialog_WatchAdConfirm_Title"), Wording::Term("Script/Dialog_WatchAdConfirm_Body"),
        Wording::Term("Script/Button_WatchForEgg"), Wording::Term("Script/Button_HideThis"),
        Bind(this, &HUD_Button_Ad::Event_TriggerAd), {}, Bind(this, &HUD_Button_Ad::Event_DialogClosed), false, true,
        MatchObjectDefinition::GetDefinition("Category_MysteryEggs_Root"), true));
    PremiumShopSystem::Instance().RefreshShowMainPanelTip();
}

void HUD_Button_Ad::Event_TriggerAd() {
    AdManager::Instance().TryShowRewardedAd(Globals::RandomElement(PossibleRewardPrefabs), nullptr);
}

// --- Discoveries ---

Ref<HUD_Button_Discovery> HUD_Button_Discovery::Instance() {
    // Reached through the main panel and not through a singleton, so callers must expect null
    // outside a level or home.
    const auto panel = Game::InLevelOrHome() ? hud::MainPanel() : nullptr;
    return panel ? panel->hud_Button_Discovery : nullptr;
}

bool HUD_Button_Discovery::WantsToShow() {
    return !UIPanel_Discovery::NewDiscoveryList.empty();
}

void HUD_Button_Discovery::ShowOrHideBtn() {
    // A waiting discovery is not enough: the tutorial step for entering a level must have started
    // too.
    hud::Show(Instance(), WantsToShow() && hud::HasStarted(hud::kTutorEnterLevel));
}

void HUD_Button_Discovery::HideBtn() {
    hud::Show(Instance(), false);
}

void HUD_Button_Discovery::DiscoveryBtnClick() {
    auto& waiting = UIPanel_Discovery::NewDiscoveryList;
    const auto isUnclaimed = [](const auto& def) {
        return def->DiscoveryState() == DiscoveryItemStateID::JustDiscoveredAndUnlockable;
    };
    // Drops the entries ahead of the first one that can still be claimed. With two claimed, one
    // unclaimed and one claimed, the last two remain; with none unclaimed, find_if returns the end
    // and the list is emptied. This trims the shared list itself, which WantsToShow also reads.
    waiting.erase(waiting.begin(), std::ranges::find_if(waiting, isUnclaimed));
    // The entry that is opened stays at the front, so another press shows it again until its state
    // changes.
    if (waiting.empty())
        Object()->SetActive(false);
    else
        UISystem::Instance().ShowUI(
            MakeShared<UIPanelData_Discovery>(waiting.front(), DiscoveryMenuTypeID::Discovery, UIShowLayer::Popup));
}
