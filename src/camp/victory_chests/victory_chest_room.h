#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

class Component_Overlay_DrawnObjectIcon;
class VictoryChestVO;

// Opens the purchase popup for the chest of one slot.
class PurchaseConfirmationDefinition : public UIPanelDataBase {
public:
    explicit PurchaseConfirmationDefinition(int chestId)
        : UIPanelDataBase("UIPanel_VictoryChestRoom_Purchase"), ChestId(chestId) {}

    int ChestId;
};

// One card of the chest room, for one slot: it starts a countdown, collects a ready chest, and offers to open one at
// once for gems or an hour off for an advert.
class Component_NGUI_VictoryChestRoom_ChestItem : public Component {
public:
    void Describe(Fields& fields) override;

    // Shows the slot as it stands; the chest's picture comes a little later.
    Task<> SetChest();
    void ChestPressed();
    void ChestClick();
    void ClickADBtn();
    void ShowPurchaseConfirmation();

    int chestIndex = 0;

private:
    enum class Look { Empty, StartUnlock, CantUnlock, Unlocking, Ready };

    void Update() override;
    void Show(Look look);
    bool AdvertAllowed() const;
    Shared<VictoryChestVO> Slot() const;

    Shared<VictoryChestVO> victoryChestVO;
    float timer = 1;

    Ref<SceneObject> progressBarFrame;
    Ref<SceneObject> progressBarReady;
    Ref<engine::Slider> slider_progress;
    Ref<engine::Text> labelName;
    Ref<SceneObject> labelEmpty;
    Ref<engine::Text> labelProgressBar;
    Ref<SceneObject> labelOtherUnlockInProgress;
    Ref<engine::Text> labelFindChestsInLevelsToUnlock;
    Ref<engine::Text> labelOpenNow;
    Ref<engine::Text> labelGemCost;
    Ref<SceneObject> gem;
    Ref<SceneObject> buttonBuy;
    Ref<SceneObject> buttonCantUnlock;
    Ref<SceneObject> buttonCollect;
    Ref<SceneObject> buttonStartUnlocking;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<SceneObject> effect;
    Ref<SceneObject> lootInfo; // what the chest may give; an empty slot has nothing to tell
    Ref<SceneObject> adBtnContainer;
    Ref<engine::Text> adLabal;
};

// The chest room: a card for each of the three slots, kept up to date while it is shown.
class Component_NGUI_ModalVictoryChestRoom : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_VictoryChestRoom";

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    void RefreshChests();
    void Hide();

private:
    std::vector<Ref<Component_NGUI_VictoryChestRoom_ChestItem>> chestItems;
    std::vector<Ref<SceneObject>> lootInfoButtons; // kept for the room's layout; the room does not use them
};

// Opens one chest at once for gems, or collects it when it has become ready meanwhile.
class Component_NGUI_ModalVictoryChest_PurchaseConfirmationItem : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_VictoryChestRoom_Purchase";

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

    void ButtonPressed();
    void Hide();

private:
    enum class Look { Locked, Unlocking, Ready };

    void Update() override;
    void SetChest();
    void Show(Look look);
    // With `gems` taken for opening the chest early.
    void Collect(int gems = 0);
    Shared<VictoryChestVO> Slot() const;

    int _chestIndex = 0;
    float timer = 1;
    bool m_done = false; // bought or collected; further taps change nothing

    Ref<engine::Text> labelName;
    Ref<engine::Text> labelReadyIn;
    Ref<engine::Text> labelProgress;
    Ref<SceneObject> labelOpenNow;
    Ref<engine::Text> labelGemCost;
    Ref<SceneObject> labelOtherUnlockInProgress;
    Ref<SceneObject> gem;
    Ref<SceneObject> buttonBuy;
    Ref<engine::Button> buttonCollect;
    Ref<SceneObject> progressBarUnlocking;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Slider> slider;
};
