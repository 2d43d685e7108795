/*
 * Shows the object held in a glass case with its price and remaining time, and sells it for gems.
 * OnShowUI takes the case and its object from the panel's data and fills the texts before the base
 * class shows the panel. Update then follows the case's timer and closes the panel when the time
 * or the case is gone. OnPurchase closes the panel first, then charges the gems and settles the
 * case in one save.
 */
#include "data/definitions/match_object_definition.h"
#include "economy/currencies.h"
#include "economy/shops/shop_requests.h"
#include "engine/canvas/ui.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "game/game.h"
#include "garden/extras/qz_progression_dupe_controller.h"
#include "garden/objects/drawn_object.h"
#include "services/analytics/econ_types.h"
#include "services/module/qz_services.h"
#include "services/module/timer_service.h"
#include "services/save/qz_save_load.h"
#include "settings/text/script_localization.h"
#include "ui/framework/countdown.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/framework/ui_global.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/hud/hud_parts.h"

// Sells, for gems, the copy in a glass case. It closes by itself when the case's time runs out.
class Modal_ProgressionDupeOffer : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("drawnObjectIcon", drawnObjectIcon);
        fields.Add("itemName", itemName);
        fields.Add("description", description);
        fields.Add("timer", timer);
        fields.Add("purchaseButtonLabel", purchaseButtonLabel);
        fields.Add("getNowLabel", getNowLabel);
        fields.Add("disappearsInLabel", disappearsInLabel);
        fields.Add("titleLabel", titleLabel);
        fields.Handler("OnPurchase", this, &Modal_ProgressionDupeOffer::OnPurchase);
    }

    Routine OnShowUI() override {
        // Without data or a case nothing is filled in, and the panel still goes through the base
        // class. The timer id then stays empty, which keeps Update idle.
        if (const auto data = DataAs<UIPanelData_ProgressionDupeOffer>(); data && data->glassCase)
            co_await InitFromDefinition(data);
        co_await UIPanelBase::OnShowUI();
    }

    // The case turns into its opened look as what it holds is bought.
    void RowsToShow(pictures_ahead::Rows& rows) override {
        // Null until InitFromDefinition has run, and there is no opened case to name before then.
        if (matchObjectDefinition)
            rows.Template(QzProgressionDupeController::GetPrefabForWidthAndHeight(matchObjectDefinition, true));
    }

private:
    // The data is held by value so that it outlives the wait for the icon.
    Task<> InitFromDefinition(Shared<UIPanelData_ProgressionDupeOffer> data) {
        glassCase = data->glassCase;
        timerId = QzProgressionDupeController::GetDupeId(glassCase);
        matchObjectDefinition = MatchObjectDefinition::GetDefinition(data->itemInCase);
        // Passed on as a function, so the name is put together when the text is written. It holds
        // its own copy of the definition and doesn't reach into the panel. The level is added
        // after a space only if there is one, which avoids a trailing space.
        const auto name = [definition = matchObjectDefinition] {
            std::string name = definition->Name();
            if (const std::string level = definition->GetVisibleLevelTextShortParenthetical(); !level.empty())
                name += " " + level;
            return name;
        };
        purchaseButtonLabel->SetText(std::to_string(Cost()));
        hud::WriteLocalized(itemName, name);
        hud::WriteLocalized(description, [name] {
            return engine::Format(ScriptLocalization::Get("Script/ProgressionDupe_TimerLabel"), name(), "\n");
        });
        for (const auto& [label, term] : {std::pair{getNowLabel, "Dialogs/ProgressionDupe_BuyLabel"},
                                          std::pair{disappearsInLabel, "Dialogs/ProgressionDupe_TimerLabel"},
                                          std::pair{titleLabel, "Dialogs/ProgressionDupe_Title"}}) {
            if (label)
                hud::WriteTerm(label, term);
        }
        co_await DrawnObject::CreateIcon_ForUIAsync(data->itemInCase, drawnObjectIcon, false, true);
    }

    void Update() override {
        // The id is empty until the case has been read, and a panel on its way out must not be
        // closed again.
        if (timerId.empty() || IsHiding)
            return;
        const Shared<TimerData> countdown = QzServices::GetTimerService()->GetTimer(timerId);
        // A timer that can't be found doesn't close the panel; the text just keeps its last value.
        if (!glassCase || (countdown && countdown->Status == EnumTimerStatus::EXPIRED))
            HideSelf();
        else if (countdown)
            countdown::WriteLeft(timer, engine::TimeSpan::FromSeconds(countdown->RemainingTime),
                                 countdown::Form::ThreeUnits);
    }

    // The price depends on whether the player is in an event area. It is worked out afresh for the
    // label, the check and the charge, and needs the definition to be set.
    int Cost() const { return matchObjectDefinition->GetDupeCostGems(Game::InAnEventArea()); }

    void OnPurchase() {
        if (IsHiding || !glassCase)
            return;
        // Hidden before the check, so the panel closes whether or not the gems suffice, and a
        // further tap stops at IsHiding.
        HideSelf();
        if (!Currencies::CanAfford(CurrencyID::Premium, Cost()))
            return Currencies::ShowNotEnoughPremiumCurrency();
        // The gems and the opened case reach the store together.
        QzSaveLoad::SaveTogether([&] {
            Currencies::Charge(CurrencyID::Premium, Cost(), EnumEconSpendType::DUPLICATE);
            // The exchange clears glassCase as the case is handed over, so neither OnPurchase nor
            // Update can use it again.
            QzProgressionDupeController::SettlePurchase(std::exchange(glassCase, nullptr));
        });
    }

    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> itemName;
    Ref<engine::Text> description;
    Ref<engine::Text> timer;
    Ref<engine::Text> purchaseButtonLabel;
    Ref<engine::Text> getNowLabel, disappearsInLabel, titleLabel;

    std::string timerId;
    Shared<MatchObjectDefinition> matchObjectDefinition;
    Ref<DrawnObject> glassCase;
};
REGISTER_COMPONENT(Modal_ProgressionDupeOffer);
