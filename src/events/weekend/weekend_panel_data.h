#pragma once

#include "economy/shops/ui_panel_data_pack.h"
#include "engine/values/date_time.h"
#include "events/weekend/weekend_config.h"
#include "platform/common/reward_pack.h"
#include "ui/framework/ui_panel_data_base.h"

#include <functional>

class Component_FogArea;

// The weekend's merge pack, offered for a while after a merge brought it, sold at the store; its rewards keep their
// targets, so that what is for the map lands there. Its description has a second line.
class UIPanelData_Weekend_Pack : public UIPanelData_Pack {
public:
    UIPanelData_Weekend_Pack(std::string uiPrefab, Wording title, Wording desc1, Wording desc2,
                             engine::DateTimeOffset endTime, RewardPackContainer packContainer, std::string saveID,
                             int payID, std::string discount, std::function<void()> buyCB)
        : UIPanelData_Pack(std::move(uiPrefab), std::move(title), std::move(desc1), endTime, std::move(packContainer),
                           std::move(saveID), payID, std::move(discount), std::move(buyCB)),
          desc2(std::move(desc2)) {}

    Wording desc2;
};

// A premium land of the weekend's map, for sale.
class UIPanelData_Weekend_PremiumLandInfo : public UIPanelDataBase {
public:
    UIPanelData_Weekend_PremiumLandInfo(std::string uiPrefab, Ref<Component_FogArea> fogArea, PremiumLandInfo land)
        : UIPanelDataBase(std::move(uiPrefab)), fogArea(std::move(fogArea)), land(std::move(land)) {}

    Ref<Component_FogArea> fogArea;
    PremiumLandInfo land;
};
