// The offers of the shops that the level hub opens: their panels belong to the shops.

#include "data/definitions/match_object_definition.h"
#include "economy/ads/ui_panel_dupe_ad.h"
#include "economy/billing/billing.h"
#include "economy/shops/shop_requests.h"
#include "economy/shops/ui_panel_premium_land_info.h"
#include "game/game.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/in_level_ui_event_handler.h"

void InLevel_UIEventHandler::ShowTimedBundle(const Shared<BundleData>& bundleData) {
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_TimedBundle>(bundleData));
}

// Chooses between two panels. In a home area an item with a positive ad number gets the ad offer;
// otherwise a positive gem cost gets the gem offer. With an ad number of 0 and a cost of 5 the gem
// panel opens, and with both at 0 nothing does.
void InLevel_UIEventHandler::ShowProgressionDupeOffer(const Ref<DrawnObject>& glassCase,
                                                      const std::string& itemInsideCase) {
    const auto item = MatchObjectDefinition::GetDefinition(itemInsideCase);
    // The item is dereferenced below, so an unknown name must stop here, as must an empty glass
    // case.
    if (!glassCase || !item)
        return;
    if (Game::InAHomeArea() && item->GetDupeADNumber() > 0)
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_DupeAD>(glassCase, itemInsideCase));
    else if (item->GetDupeCostGems(Game::InAnEventArea()) > 0)
        UISystem::Instance().ShowUI(MakeShared<UIPanelData_ProgressionDupeOffer>(glassCase, itemInsideCase));
}

// The confirm callback holds its own shared copy of the pack, which stays alive until the player
// answers. Cancelling does nothing.
void InLevel_UIEventHandler::ShowDailyPassConfirmation(const Shared<PremiumCurrencyPackDefinition>& def) {
    UISystem::Instance().ShowUI(MakeShared<ModalDefinition_DailyPassConfirm_v2>(
        def, ScriptLocalization::Get("Dialogs/DailyPassConfirm_Title"),
        ScriptLocalization::Get("Dialogs/DailyPassConfirm_Body"), ScriptLocalization::Get("Dialogs/IAP_Bonus_Objects"),
        UIBtnType::Blue, "???", [def] { Billing::Instance().TryMakePurchase(def); }, [] {}));
}

void InLevel_UIEventHandler::TryShowPremiumLandFogGoalInfoPanel(bool isGoalComplete, const std::string& premiumLandId) {
    // The panel data takes the land's id first and the flag second, the reverse of this method's
    // parameters.
    UISystem::Instance().ShowUI(MakeShared<UIPanelData_PremiumLand>(premiumLandId, isGoalComplete));
}
