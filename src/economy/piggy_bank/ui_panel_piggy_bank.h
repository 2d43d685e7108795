#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_panel_data_base.h"

// Asks for the piggy bank of a save id; an empty id shows the first bank that is filling.
class UIPanelData_PiggyBank : public UIPanelDataBase {
public:
    explicit UIPanelData_PiggyBank(std::string id, UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("UIPanel_PiggyBank", layer), saveID(std::move(id)) {}

    std::string saveID;
};

// The piggy bank: what fills it, how full it is, how long it runs, and its purchase once it is full enough.
class UIPanel_PiggyBank : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    const std::string& SaveId() const { return m_saveId; }
    void Refresh();

private:
    void Buy();

    Ref<engine::Button> closeBtn;
    Ref<engine::Button> buyBtn;
    Ref<engine::Text> buyLabel;
    Ref<engine::Text> descText;
    Ref<engine::Text> goalText;
    Ref<engine::Text> timeText;
    Ref<engine::Text> discountText;
    Ref<engine::Text> pointsText;
    Ref<engine::Slider> pointsBar;
    Ref<SceneObject> gemsRoot; // the gems that breaking it open gives
    Ref<engine::Text> gemsText;
    Ref<SceneObject> boughtMark;
    Ref<SceneObject> closedText;
    Ref<SceneObject> bankRoot;
    std::string m_saveId;
    std::string m_price;
};
