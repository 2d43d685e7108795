#pragma once

#include "engine/values/date_time.h"
#include "platform/common/reward_pack.h"
#include "settings/text/wording.h"
#include "ui/framework/ui_panel_data_base.h"

#include <functional>

// Asks for the panel that sells one pack of an event until `endTime`: for gems, or at the store when `payID` is set.
class UIPanelData_Pack : public UIPanelDataBase {
public:
    using BuyCallback = std::function<void()>;

    // Sold for gems.
    UIPanelData_Pack(std::string prefabName, Wording title, Wording desc, engine::DateTimeOffset endTime,
                     RewardPackContainer packContainer, int gemsCost, std::string discount, BuyCallback buyCB)
        : UIPanelDataBase(std::move(prefabName)),
          title(std::move(title)),
          desc(std::move(desc)),
          endTime(endTime),
          packContainer(std::move(packContainer)),
          gemsCost(gemsCost),
          discount(std::move(discount)),
          buyCB(std::move(buyCB)) {
        playShowAudioEffect = false;
    }
    // Sold at the store.
    UIPanelData_Pack(std::string prefabName, Wording title, Wording desc, engine::DateTimeOffset endTime,
                     RewardPackContainer packContainer, std::string saveID, int payID, std::string discount,
                     BuyCallback buyCB)
        : UIPanelDataBase(std::move(prefabName)),
          title(std::move(title)),
          desc(std::move(desc)),
          endTime(endTime),
          packContainer(std::move(packContainer)),
          payID(payID),
          saveID(std::move(saveID)),
          discount(std::move(discount)),
          buyCB(std::move(buyCB)) {
        playShowAudioEffect = false;
        // A pack is told from another by its save id: the wait-show queue drops a request of the same panel and id
        // as the one next in line, and so lost the second of two events' packs that opened in one panel.
        if (!this->saveID.empty())
            DataUniqueID = this->saveID;
    }

    Wording title; // empty for the usual words
    Wording desc;
    engine::DateTimeOffset endTime;
    RewardPackContainer packContainer;
    int gemsCost = 0;
    int payID = 0; // above 0 for a pack sold at the store
    std::string saveID;
    std::string discount; // shown as it stands
    BuyCallback buyCB;    // after a successful purchase
};

// A store pack in the panel's second layout.
class UIPanelData_Pack2 : public UIPanelData_Pack {
public:
    UIPanelData_Pack2(Wording title, Wording desc, engine::DateTimeOffset endTime, RewardPackContainer packContainer,
                      std::string saveID, int payID, std::string discount, BuyCallback buyCB)
        : UIPanelData_Pack("UIPanel_Pack2", std::move(title), std::move(desc), endTime, std::move(packContainer),
                           std::move(saveID), payID, std::move(discount), std::move(buyCB)) {}
};
