#pragma once

#include "engine/values/date_time.h"
#include "events/weekend/weekend_config.h"
#include "platform/common/reward_pack.h"
#include "ui/framework/ui_panel_data_base.h"

#include <functional>

class Component_FogArea;

// The weekend's merge pack, offered for a while after a merge brought it.
class UIPanelData_Weekend_Pack : public UIPanelDataBase {
public:
    UIPanelData_Weekend_Pack(std::string uiPrefab, std::string title, std::string desc1, std::string desc2,
                             engine::DateTimeOffset endTime, RewardPackContainer packContainer, std::string saveID,
                             int payID, std::string discount, std::function<void()> buyCB)
        : UIPanelDataBase(std::move(uiPrefab)),
          title(std::move(title)),
          desc1(std::move(desc1)),
          desc2(std::move(desc2)),
          endTime(endTime),
          packContainer(std::move(packContainer)),
          saveID(std::move(saveID)),
          payID(payID),
          discount(std::move(discount)),
          buyCB(std::move(buyCB)) {
        playShowAudioEffect = false; // the pack plays a sound of its own
    }

    std::string title, desc1, desc2; // already in the player's language
    engine::DateTimeOffset endTime;
    RewardPackContainer packContainer;
    std::string saveID;
    int payID = 0;
    int gemsCost = 0; // its price when it has no store pay id
    std::string discount;
    std::function<void()> buyCB; // after the purchase
};

// A premium land of the weekend's map, for sale.
class UIPanelData_Weekend_PremiumLandInfo : public UIPanelDataBase {
public:
    UIPanelData_Weekend_PremiumLandInfo(std::string uiPrefab, Ref<Component_FogArea> fogArea, PremiumLandInfo land)
        : UIPanelDataBase(std::move(uiPrefab)), fogArea(std::move(fogArea)), land(std::move(land)) {}

    Ref<Component_FogArea> fogArea;
    PremiumLandInfo land;
};
