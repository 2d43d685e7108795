#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

class DrawnObject;
class MatchObjectDefinition;
class ScrollItem_ItemDiscovered;

enum class DiscoveryMenuTypeID { Discovery, ChainInfo };

// Asks for the page of a definition's chain, with that definition in view.
class UIPanelData_Discovery : public UIPanelDataBase {
public:
    UIPanelData_Discovery(Shared<MatchObjectDefinition> definition, DiscoveryMenuTypeID type,
                          UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("UIPanel_Discovery", layer), Definition(std::move(definition)), Type(type) {}

    Shared<MatchObjectDefinition> Definition;
    DiscoveryMenuTypeID Type;
};

// The book of the objects that the player has discovered. It shows one chain, as a row of cards.
class UIPanel_Discovery : public UIPanelBase {
public:
    // Which card to bring into view, counted from 1 (0 for none), and how many there are.
    using Place = std::pair<int, int>;

    // Called for every object that comes into play alive.
    static void TryItemDiscovered(const Ref<DrawnObject>& obj);
    // Takes only definitions that belong to a chain.
    static void AddToNewDiscoveryList(const Shared<MatchObjectDefinition>& def);

    // Discovered but not claimed yet, in the order of discovery.
    static inline std::vector<Shared<MatchObjectDefinition>> NewDiscoveryList;

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    float ShowTween() override { return ShowTween_HalfUI(); }
    Routine HideTween() override { return HideTween_HalfUI(); }

private:
    Task<Place> AddAllItems(Shared<MatchObjectDefinition> discoveredItem);
    void ClearAllItems(bool destroy);
    Task<> ScrollViewToCurrentPos(Place value);
    float CalculateCanCollectedPosX(Place value) const;
    // Whether the row is laid out from the right, as in a right-to-left language, and so starts at scroll position 1.
    bool RowStartsOnTheRight() const;
    Task<> ShowEnterTween();
    void ClickCloseBtn() { HideSelf(); }

    Ref<engine::Text> t_labelChain;
    Ref<engine::ScrollView> itemScrollView;
    Ref<engine::RectTransform> itemLayout;
    std::vector<Ref<ScrollItem_ItemDiscovered>> itemList;
    Shared<UIPanelData_Discovery> discoveryDef;
};
