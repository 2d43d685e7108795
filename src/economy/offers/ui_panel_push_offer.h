#pragma once

#include "core/globals/gift_reward.h"
#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_panel_data_base.h"

#include <vector>

namespace Qelm::InAppMessage {
class InAppMessagePackData;
}

// Opens the offer that the messaging service pushed.
class UIPanelData_PushOffer : public UIPanelDataBase {
public:
    explicit UIPanelData_PushOffer(Shared<Qelm::InAppMessage::InAppMessagePackData> pack);

    Shared<Qelm::InAppMessage::InAppMessagePackData> pack;
};

// A pushed offer: its title, its words and its rewards, and one button that takes it by its kind: free, for an
// advert, for gems or coins, or at the store. Opening it starts the offer's time; taking it ends the offer.
class UIPanel_PushOffer : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void OnTake();
    void RefreshDateTime();

private:
    void ShowPrice();
    // Grants the rewards, while the offer is still the one on offer.
    void Grant();
    void GrantForAdvert();

    Ref<engine::Text> t_Title, t_Body, t_CountDown, t_Take;
    Ref<engine::Button> btn_Close, btn_Take;
    Ref<SceneObject> rewardsRoot, gemIcon, coinIcon;

    Shared<Qelm::InAppMessage::InAppMessagePackData> pack;
    std::vector<GiftReward> gifts;
    bool onOffer = false; // until it is taken or runs out; the panel grants it once
};
