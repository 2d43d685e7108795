/*
 * Gives a layout a set of named button handlers and passes each press on to the system that
 * answers it. Describe ties the names to methods. Most of those forward to the
 * InLevel_UIEventHandler instance and one to the UberShopSystem, while the rest do nothing or only
 * write to the log. The component keeps no state of its own.
 */
#include "economy/uber_shop_system.h"
#include "garden/objects/drawn_object.h"
#include "ui/hud/in_level_ui_event_handler.h"

// Handlers that a layout can bind the buttons of the HUD to.
class Component_UIButtonEventHandler : public Component {
public:
    void Describe(Fields& fields) override {
        using Self = Component_UIButtonEventHandler;
        // Several names share one method here, so these buttons can still be bound although a
        // press has no effect.
        for (const char* name : {"BuildButton_Pressed", "ShopButton_Pressed", "EggShopButton_Pressed"})
            fields.Handler(name, this, &Self::DoNothing);
        for (const char* name : {"BoosterShovel_Pressed", "BoosterBomb_Pressed", "BoosterSwapper_Pressed"})
            fields.Handler(name, this, &Self::RefuseBooster);
        fields.Handler("EggBankButton_Pressed", this, &Self::EggBankButton_Pressed);
        fields.Handler("DragonBookButton_Pressed", this, &Self::DragonBookButton_Pressed);
        fields.Handler("GachaButton_Pressed", this, &Self::GachaButton_Pressed);
        fields.Handler("Event_TimedOffer_Pressed", this, &Self::Event_TimedOffer_Pressed);
        fields.Handler("Land2TimedOffer_Pressed", this, &Self::Land2TimedOffer_Pressed);
        // The string is the key that a layout binds by, so its spelling must change in the layouts
        // and here together.
        fields.Handler("UberShop_Buton_Pressed", this, &Self::UberShop_Buton_Pressed);
    }

private:
    static constexpr int kPowerForLand2 = 5;

    // Looked up at each press and not stored, so a press goes to the instance of that moment.
    static Ref<InLevel_UIEventHandler> Hub() { return InLevel_UIEventHandler::Instance(); }

    void DoNothing() {}
    void RefuseBooster() { Log::Error("Competition events are deprecated!"); }
    void EggBankButton_Pressed() { Hub()->ShowEggBank(); }
    void DragonBookButton_Pressed() { Hub()->ShowDragonBook(); }
    void GachaButton_Pressed() { Log::Info("Gacha button pressed"); }
    void Event_TimedOffer_Pressed() { Hub()->OpenEventTimedOffer(); }
    void Land2TimedOffer_Pressed() {
        // The flag tells whether the power reaches the threshold: 4 passes false, 5 passes true.
        Hub()->ShowPremiumLand2TimedOffer(DrawnObject::TotalDragonPower >= kPowerForLand2);
    }
    void UberShop_Buton_Pressed() { UberShopSystem::Instance().OpenUberShop(); }
};
REGISTER_COMPONENT(Component_UIButtonEventHandler);
