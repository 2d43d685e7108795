/*
 * Builds the requests for the common popups. Each constructor names the panel that is to show it
 * and moves the texts and callbacks into the fields, which that panel reads when it is shown.
 */
#include "ui/dialogs/common_popups.h"

// Delegates to the full constructor with both callbacks empty, so a press only closes the popup.
// The defaults declared in the header supply the rest: the popup layer, closing by itself and no
// price. The panel shows Green_Big with its green background.
UIPanelData_CommonPopupSmall::UIPanelData_CommonPopupSmall(Wording title, Wording body)
    : UIPanelData_CommonPopupSmall(std::move(title), std::move(body), UIBtnType::Green_Big, Wording::Term("UI/Btn/OK"),
                                   {}, {}) {}

// The name handed to the base is that of the panel class registered for this request, so the two
// have to be renamed together. The currency matters only when a price is shown.
UIPanelData_CommonPopupSmall::UIPanelData_CommonPopupSmall(Wording title, Wording body, UIBtnType buttonType,
                                                           Wording buttonText, UIAction onOK, UIAction onCancel,
                                                           UIShowLayer layer, bool closesManually, bool showsPrice,
                                                           CurrencyID currency)
    : UIPanelDataBase("UIPanel_CommonPopupSmall", layer),
      titleStr(std::move(title)),
      bodyStr(std::move(body)),
      uiBtnType(buttonType),
      btnTxt(std::move(buttonText)),
      isCurrency(showsPrice),
      currencyID(currency),
      OKCallback(std::move(onOK)),
      cancelCallback(std::move(onCancel)),
      manualClosePanel(closesManually) {}

// Takes no layer, so the base class's default applies. The button types are stored, but the panel
// does not read them.
UIPanelData_CommonPopupDoubleBtn::UIPanelData_CommonPopupDoubleBtn(Wording title, Wording body, UIBtnType leftType,
                                                                   Wording leftText, UIBtnType rightType,
                                                                   Wording rightText, UIAction onLeft, UIAction onRight,
                                                                   UIAction onClose, bool withoutCloseButton)
    : UIPanelDataBase("UIPanel_CommonPopupDoubleBtn"),
      titleStr(std::move(title)),
      bodyStr(std::move(body)),
      btnLeftType(leftType),
      btnLeftTxt(std::move(leftText)),
      btnRightType(rightType),
      btnRightTxt(std::move(rightText)),
      btnLeftCallback(std::move(onLeft)),
      btnRightCallback(std::move(onRight)),
      closeCallback(std::move(onClose)),
      showCloseBtn(withoutCloseButton) {}
