#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

#include <functional>

namespace engine {
class Rig;
}

// The celebration right after a gold pass was bought. The backdrop closes it once its intro has played.
class UIPanel_Activity_BuyTicket : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    float ShowTween() override;
    Routine HideTween() override;

    bool CanClose() const { return canClose; }

private:
    Routine ShowAnim();

    Ref<engine::Rig> skeletonGraphic;
    Ref<SceneObject> effectTran;
    bool canClose = true;
};

// Asks for the confirmation of a gold-pass purchase: its words, its cost and which of two buttons buys.
class UIPanelData_BuyFindTreasureGoldPass : public UIPanelDataBase {
public:
    using Callback = std::function<void()>;

    UIPanelData_BuyFindTreasureGoldPass(std::string titleStr, std::string bodyStr, bool isShowGoldPassCost,
                                        bool isShowGoldPassInfo, bool isShowMission, std::string costStr,
                                        Callback buyCB, Callback quitCB)
        : UIPanelDataBase("UIPanel_BuyFindTreasureGoldPass", UIShowLayer::Popup),
          titleStr(std::move(titleStr)),
          bodyStr(std::move(bodyStr)),
          isShowGoldPassCost(isShowGoldPassCost),
          isShowGoldPassInfo(isShowGoldPassInfo),
          isShowMission(isShowMission),
          costStr(std::move(costStr)),
          buyCB(std::move(buyCB)),
          quitCB(std::move(quitCB)) {}

    std::string titleStr;
    std::string bodyStr;
    bool isShowGoldPassCost;
    bool isShowGoldPassInfo;
    bool isShowMission;
    std::string costStr;
    Callback buyCB;
    Callback quitCB;
};

class UIPanel_BuyFindTreasureGoldPass : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    void InitFromDefinition(const UIPanelData_BuyFindTreasureGoldPass& data);
    void ClickBuyBtn();
    void ClickCloseBtn();

private:
    Ref<engine::Button> btn_Close, btn_Blue, btn_Green;
    Ref<engine::Text> titleLabel, bodyDesc, costLabel;
    Ref<SceneObject> missionSpriteGO, goldPassIconGO;
    UIPanelData_BuyFindTreasureGoldPass::Callback buyCB, quitCB;
    bool isShowGoldPassCost = false, isShowGoldPassInfo = false, isShowMission = false;
};

// In the match-3 leave panel and out-of-moves shop: how far the harvest's win streak that giving up would lose has
// come, one marker for each step at which the entry panel grants more pieces.
class UI_GrapeHarvest_FailTip : public Component {
public:
    void Describe(Fields& fields) override;

    std::vector<Ref<SceneObject>> propsGO;

protected:
    void OnEnabled() override;
};
