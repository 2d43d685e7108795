#pragma once

#include "economy/currency_id.h"
#include "settings/text/wording.h"
#include "ui/framework/ui_action.h"
#include "ui/framework/ui_panel_data_base.h"

// The requests for the popups with which any feature can tell or ask the player something.

enum class UIBtnType {
    Green,
    Green_Big,
    Green_Small,
    Blue,
    Blue_Big,
    Blue_Small,
    Red,
    Red_Big,
    Red_Small,
    Grey,
    Grey_Big,
    Grey_Small,
    Gold,
    Gold_Big,
    Gold_Small,
};

// A title, a text and one button, whose label may be a price.
class UIPanelData_CommonPopupSmall : public UIPanelDataBase {
public:
    // With a green OK button that only closes it.
    UIPanelData_CommonPopupSmall(Wording title, Wording body);
    UIPanelData_CommonPopupSmall(Wording title, Wording body, UIBtnType buttonType, Wording buttonText, UIAction onOK,
                                 UIAction onCancel, UIShowLayer layer = UIShowLayer::Popup, bool closesManually = false,
                                 bool showsPrice = false, CurrencyID currency = CurrencyID::NONE);

    Wording titleStr;
    Wording bodyStr;
    UIBtnType uiBtnType;
    Wording btnTxt;
    bool isCurrency;
    CurrencyID currencyID;
    UIAction OKCallback;
    // For the close button and the backdrop.
    UIAction cancelCallback;
    // It stays open after a press, for the callbacks to close.
    bool manualClosePanel;
};

// A title, a text and two buttons. They are red and green whatever their types say.
class UIPanelData_CommonPopupDoubleBtn : public UIPanelDataBase {
public:
    UIPanelData_CommonPopupDoubleBtn(Wording title, Wording body, UIBtnType leftType, Wording leftText,
                                     UIBtnType rightType, Wording rightText, UIAction onLeft, UIAction onRight,
                                     UIAction onClose = {}, bool withoutCloseButton = false);

    Wording titleStr;
    Wording bodyStr;
    UIBtnType btnLeftType;
    Wording btnLeftTxt;
    UIBtnType btnRightType;
    Wording btnRightTxt;
    UIAction btnLeftCallback;
    UIAction btnRightCallback;
    // For the close button only.
    UIAction closeCallback;
    // Despite its name, setting it hides the close button.
    bool showCloseBtn;
};

// Says that the board is full, and offers that piece of land.
class UIPanelData_NotEnough_Space : public UIPanelDataBase {
public:
    explicit UIPanelData_NotEnough_Space(std::string landId, UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("UIPanel_NotEnough_Space", layer), premiumLandId(std::move(landId)) {}

    std::string premiumLandId;
};
