#pragma once

#include "core/globals/gift_reward.h"
#include "ui/framework/ui_panel_data_base.h"

// Asks for the panel that lists rewards which have been granted.
class UIPanelData_RewardsPanel : public UIPanelDataBase {
public:
    UIPanelData_RewardsPanel(int gems, std::vector<GiftReward> rewards, UIShowLayer layer, std::string heading = {},
                             std::function<void()> onHidden = {})
        : UIPanelDataBase("UIPanel_RewardsPanel", layer),
          title(std::move(heading)),
          numOfGems(gems),
          giftRewards(std::move(rewards)),
          callback(std::move(onHidden)) {}

    std::string title;
    int numOfGems;
    std::vector<GiftReward> giftRewards;
    std::function<void()> callback;
    int SplitNum = 0;
};
