#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

class Component_ElfStoreSlotDragItem;
class DrawnObject;

// One slot of the storehouse: locked, for sale, empty or holding an egg.
class UIPanel_ElfStoreHouseSlot : public Component, public engine::IDropHandler {
public:
    void Describe(Fields& fields) override;

    // `assetName` is the egg's, and empty for none.
    Task<> InfoData(int number, int price, bool unlocked, bool isWaitUnlock, std::string assetName);
    void OnDrop(engine::PointerEvent& event) override;
    static Task<> RefreshStoreHouse();

private:
    void OnCreated() override;
    void ClickBtn();
    void ClickSelf();
    void OnEggLeft();
    Task<> TradeEggsWith(Ref<UIPanel_ElfStoreHouseSlot> source);

    Task<> GenerateEgg(std::string assetName);
    // Gives the name of the egg that it showed.
    std::string RemoveEgg();
    void ShowNest(bool isFilled) const;
    Task<> StayBusy();
    Task<> FinishTakeBack();

    Ref<engine::Image> backSprite;
    Ref<SceneObject> backSprite2;
    Ref<SceneObject> lockObj;
    Ref<SceneObject> btn;
    Ref<engine::Text> btnLabel;
    Ref<Component_ElfStoreSlotDragItem> icon;
    Ref<SceneObject> nest;

    int order = 0;
    int gems = 0;
    bool isUnlock = false;
    bool isInfoed = false;
    // It refuses taps and drops meanwhile.
    bool isAnimating = false;
};

// The egg storehouse's slots. It keeps no state of its own: every refresh reads the manager.
class UIPanel_ElfStoreHouse : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    Task<> OnRefresh();

protected:
    void RowsToShow(pictures_ahead::Rows& rows) override;

private:
    void OnUpdateUnlockCellNumEvent(int /*unlockCellNum*/) { OnRefresh(); }
    void OpenTip();
    void AddBtnClick();
    void TravelBtnClick();

    Ref<SceneObject> grid;
    std::vector<Ref<UIPanel_ElfStoreHouseSlot>> oldSlots;
    bool m_hasAskedForSlots = false;
};

// The storehouse's help. Its template says it all.
class UIPanel_ElfStoreHouseTip : public UIPanelBase {};
