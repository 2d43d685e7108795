#pragma once

#include "engine/canvas/ui.h"
#include "platform/common/singleton.h"

// Its body lives with the gem shop in economy/shops/.
// The HUD's gem button, which opens the shop while purchases are possible.
class Component_NGUI_PremiumPurchaseButton : public Qelm::Singleton<Component_NGUI_PremiumPurchaseButton> {
public:
    void Describe(Fields& fields) override;
    void OnEnabled() override;

    void Event_Tapped();
    void Event_RefillEnergyTapped();

    Ref<SceneObject> m_purchaseLockIcon;
    Ref<engine::Button> m_button;

protected:
    void OnCreated() override;
};
