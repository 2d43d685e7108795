#pragma once

#include "economy/shops/ui_panel_data_pack.h"
#include "engine/values/date_time.h"
#include "platform/common/reward_pack.h"
#include "ui/framework/ui_panel_data_base.h"

#include <array>
#include <functional>

// What the event shop's pack panels are opened with.

// The lucky packs that the event shop and the jigsaw sell one after another, by their number from 1 (the store's pay
// id is the base and the number).
inline constexpr std::array<const char*, 6> kLuckyPackSaveIDs{"luckypack1", "luckypack2", "luckypack3",
                                                              "luckypack4", "luckypack5", "luckypack6"};
inline constexpr int kLuckyPackPayIdBase = 187;

// A single paid pack with a count-down, in the pack panel of the jigsaw and the points events.
class UIPanelData_Pack_EventShop : public UIPanelData_Pack {
public:
    UIPanelData_Pack_EventShop(std::string uiPrefab, Wording title, Wording desc, engine::DateTimeOffset endTime,
                               RewardPackContainer packContainer, std::string saveID, int payID, std::string discount,
                               std::function<void()> buyCB)
        : UIPanelData_Pack(std::move(uiPrefab), std::move(title), std::move(desc), endTime, std::move(packContainer),
                           std::move(saveID), payID, std::move(discount), std::move(buyCB)) {}
};

// Three packs, and the three together; each of the four with its own store entry.
class UIPanelData_ThreeAddOnePack : public UIPanelDataBase {
public:
    UIPanelData_ThreeAddOnePack(std::string uiPrefab, Wording title, Wording desc, engine::DateTimeOffset endTime,
                                std::array<RewardPackContainer, 3> containers, std::array<std::string, 4> saveIDs,
                                std::array<int, 4> payIDs, std::array<std::string, 4> discounts,
                                std::array<std::function<void()>, 4> buyCBs)
        : UIPanelDataBase(std::move(uiPrefab)),
          title(std::move(title)),
          desc(std::move(desc)),
          endTime(endTime),
          containers(std::move(containers)),
          saveIDs(std::move(saveIDs)),
          payIDs(payIDs),
          discounts(std::move(discounts)),
          buyCBs(std::move(buyCBs)) {}

    Wording title, desc;
    engine::DateTimeOffset endTime;
    std::array<RewardPackContainer, 3> containers;
    std::array<std::string, 4> saveIDs; // the three packs, then all of them
    std::array<int, 4> payIDs;
    std::array<std::string, 4> discounts;
    std::array<std::function<void()>, 4> buyCBs;
};

// The cycle pack's panel reads everything from the event itself.
class UIPanelData_CyclePack_EventShop : public UIPanelDataBase {
public:
    UIPanelData_CyclePack_EventShop(std::string uiPrefab, UIShowLayer layer)
        : UIPanelDataBase(std::move(uiPrefab), layer) {}
};
