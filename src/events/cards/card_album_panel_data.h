#pragma once

#include "events/cards/collect_card_system.h"
#include "ui/framework/ui_panel_data_base.h"

#include <functional>

// The data that opens the album's panels; a season's panels carry its name at the end.

class UIPanel_OpenCardPakageData : public UIPanelDataBase {
public:
    UIPanel_OpenCardPakageData(std::string pack, std::function<void()> onOpen, std::function<void()> onClaim,
                               std::optional<CollectCardSystem::GrantedPack> granted = {})
        : UIPanelDataBase("UIPanel_OpenCardPakage_" + CollectCardSystem::Instance().curSeason),
          cardPackName(std::move(pack)),
          openPackAction(std::move(onOpen)),
          claimPackAction(std::move(onClaim)),
          grantedPack(std::move(granted)) {}

    std::string cardPackName;
    std::function<void()> openPackAction;
    std::function<void()> claimPackAction;
    // A pack whose cards the album has already.
    std::optional<CollectCardSystem::GrantedPack> grantedPack;
};

class UIPanel_CompleteCardGroupData : public UIPanelDataBase {
public:
    // Each group's panel is its own, so that two groups completed together both show.
    explicit UIPanel_CompleteCardGroupData(std::string group)
        : UIPanelDataBase("UIPanel_CompleteCardGroup_" + CollectCardSystem::Instance().curSeason),
          groupName(std::move(group)) {
        DataUniqueID = groupName;
    }

    std::string groupName;
};

class UIPanel_CompleteTotalData : public UIPanelDataBase {
public:
    UIPanel_CompleteTotalData() : UIPanelDataBase("UIPanel_CompleteTotal_" + CollectCardSystem::Instance().curSeason) {}
};

// The album page, opened at a group.
class UIPanel_CollectCardData_Love : public UIPanelDataBase {
public:
    explicit UIPanel_CollectCardData_Love(std::string group)
        : UIPanelDataBase("UIPanel_CollectCard_" + CollectCardSystem::Instance().curSeason),
          groupName(std::move(group)) {}

    std::string groupName;
};

class UIPanelData_CollectCardDetail : public UIPanelDataBase {
public:
    explicit UIPanelData_CollectCardDetail(std::string card)
        : UIPanelDataBase("UIPanel_CollectCardDetail", UIShowLayer::Top), cardName(std::move(card)) {}

    std::string cardName;
};

// A new card under its title.
class UIPanelData_ShowCollectCard : public UIPanelDataBase {
public:
    explicit UIPanelData_ShowCollectCard(std::string card)
        : UIPanelDataBase("UIPanel_ShowCollectCard", UIShowLayer::Top), cardName(std::move(card)) {}

    std::string cardName;
};
