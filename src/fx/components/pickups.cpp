/*
 * Pays out what a collected pickup is worth. Each event reads the strength of the DrawnObject on
 * its own object, then credits a currency or, for points, updates the current level. Only the
 * emblem event uses the remainder that Collect gives; the energy and premium events ignore it.
 */
#include "fx/components/pickups.h"

#include "core/globals/globals.h"
#include "data/definitions/prefab_db.h"
#include "economy/currencies.h"
#include "game/game.h"
#include "game/levels/level.h"
#include "garden/objects/drawn_object.h"
#include "services/analytics/econ_types.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/component_currency_bar.h"
#include "ui/hud/ui_panel_main_panel.h"

REGISTER_COMPONENT(Component_Energy);
REGISTER_COMPONENT(Component_MagicEmblem);
REGISTER_COMPONENT(Component_PointsObject);
REGISTER_COMPONENT(Component_PremiumCurrency);

namespace {

// The fraction is cut off, so a strength of 2.9 is worth 2. The pickup must sit on an object with
// a DrawnObject, since the result is used unchecked.
int WorthOf(const Component& pickup) {
    return engine::TruncateToInt(pickup.GetComponent<DrawnObject>()->Strength());
}

// Gives what did not fit.
int Collect(const Component& pickup, CurrencyID currency) {
    return Currencies::Credit(currency, WorthOf(pickup), EnumEconEarnType::COLLECT);
}

} // namespace

void Component_Energy::Event_EnergyHitUI() {
    Collect(*this, CurrencyID::Energy);
}

void Component_MagicEmblem::Event_EmblemHitUI() {
    engine::RunContained("collecting coins", [&] {
        const int remainder = Collect(*this, CurrencyID::Emblems);
        // With a worth of 50 and room for 30, the remainder is 20, and a pile of 20 is made below.
        if (remainder <= 0)
            return;
        const Ref<UIPanel_MainPanel> hud = CommonUISystem::Instance()->mainPanel;
        // The pile starts from the coin icon, turned into a world position. Without a main panel
        // or coin bar it starts where the pickup is.
        const Vector3 counter = hud && hud->Bar_Coins
                                    ? UISystem::GetWorldPositionOfGUI(hud->Bar_Coins->img_Icon->Object())
                                    : Object()->Position();
        Globals::HandleCurrencyRemainderCreation(counter, PrefabDB::kPrefabName_Currency_CoinsOverflow,
                                                 static_cast<float>(remainder));
    });
}

void Component_PointsObject::Event_PointsHitUI() {
    Game::Instance()->CurrentLevel->UpdatePointsCount(WorthOf(*this));
}

void Component_PremiumCurrency::Event_PremiumCurrencyHitUI() {
    Collect(*this, CurrencyID::Premium);
}
