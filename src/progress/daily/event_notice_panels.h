#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/rewards/reward_pack_item.h"

#include <array>
#include <functional>
#include <vector>

class Component_Overlay_DrawnObjectIcon;

// Opens the panel that tells of the rewards of a finished task of a points event.
class UIPanelData_ActivityTaskFinish : public UIPanelDataBase {
public:
    UIPanelData_ActivityTaskFinish(std::vector<RewardPackItem> rewards, UIShowLayer layer)
        : UIPanelDataBase("UIPanel_ActivityTaskFinish", layer), totalReward(std::move(rewards)) {}

    std::vector<RewardPackItem> totalReward;
};

// Shows up to three of the creatures, eggs and nests that a finished task pays, the last of them first.
class UIPanel_ActivityTaskFinish : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

private:
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> drawnObjectIcon;
    std::vector<Ref<engine::Text>> tmp_Name, tmp_Level;
    std::array<std::string, 3> prefabName{"BPElf_005_Nest", "BPElf_005_Lv1", "BPElf_005_Lv2"};
};

// A notice of an event's countdown; everything it says is in its template.
class UIPanel_Activity_EventCountDown : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;

private:
    Ref<engine::Button> btn_Close, btn_Okey;
    bool m_setUp = false;
};

// Opens the card album's notice that a season has ended.
class UIPanel_CollectCard_EndedData : public UIPanelDataBase {
public:
    UIPanel_CollectCard_EndedData(std::string season, std::function<void()> onClose)
        : UIPanelDataBase("UIPanel_CollectCard_Ended_" + season),
          oldSeason(std::move(season)),
          closeAction(std::move(onClose)) {}

    std::string oldSeason;
    std::function<void()> closeAction; // may be empty
};

// Opens the card album's help for the current season.
class UIPanel_CollectCard_HelpData : public UIPanelDataBase {
public:
    explicit UIPanel_CollectCard_HelpData(std::function<void()> onClose);

    std::function<void()> closeAction; // may be empty
};

// The season that ended, with the cards and groups that the player collected in it.
class UIPanel_CollectCard_Ended : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

private:
    Ref<engine::Text> seasonNameText, statsCardsText, statsGroupsText;
};

// How the card album works.
class UIPanel_CollectCard_Help : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnHideUI() override;
};
