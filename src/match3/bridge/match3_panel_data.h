/*
 * Carries arguments to the booster panels. Whoever opens a panel builds one of these objects; its
 * constructor passes the panel's name to UIPanelDataBase, and the public fields hold what the
 * panel is to show.
 */
#pragma once

#include "match3/model/types.h"
#include "ui/framework/ui_panel_data_base.h"

// Opens the shop for one kind of booster, or the offer that follows the last move.
class UIPanelData_Match3ItemShop : public UIPanelDataBase {
public:
    using Items = std::vector<std::pair<match3::PropsType, int>>;

    static constexpr auto kPanelName = "UIPanel_Match3_ItemShop";

    // Wraps a single kind in a list of one pair, so a reader of items handles both constructors
    // alike. inFailShop stays false.
    UIPanelData_Match3ItemShop(match3::PropsType type, int gems, int count)
        : UIPanelDataBase(kPanelName), items{{type, count}}, gems(gems) {}
    // Takes a whole list at one price, and is the constructor that sets inFailShop.
    UIPanelData_Match3ItemShop(Items items, int gems)
        : UIPanelDataBase(kPanelName), items(std::move(items)), gems(gems), inFailShop(true) {}

    Items items;
    int gems;
    bool inFailShop = false;
};

// The two steps of the lesson that comes with a new booster.
class UIPanelData_Match3Props_ShowUnlockTutor : public UIPanelDataBase {
public:
    static constexpr auto kPanelName = "UIPanel_Match3Props_ShowUnlockTutor";

    explicit UIPanelData_Match3Props_ShowUnlockTutor(match3::PropsType type)
        : UIPanelDataBase(kPanelName), propsType(type) {}

    match3::PropsType propsType;
};

class UIPanelData_Match3Props_ShowUnlockTutorStep2 : public UIPanelDataBase {
public:
    static constexpr auto kPanelName = "UIPanel_Match3Props_ShowUnlockTutorStep2";

    explicit UIPanelData_Match3Props_ShowUnlockTutorStep2(match3::PropsType type)
        : UIPanelDataBase(kPanelName), propsType(type) {}

    match3::PropsType propsType;
};

// Announces a booster.
class UIPanelData_Match3_UnlockProps : public UIPanelDataBase {
public:
    // Unlike the other panel data here, this one lets the caller choose the layer; without a
    // choice it is Popup.
    explicit UIPanelData_Match3_UnlockProps(match3::PropsType type, UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("UIPanel_Match3_UnlockProps", layer), propsType(std::move(type)) {}

    match3::PropsType propsType;
};
