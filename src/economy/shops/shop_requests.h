#pragma once

#include "ui/dialogs/common_popups.h"

class DrawnObject;
class PremiumCurrencyPackDefinition;
struct BundleData;

// Asks for the offer of a timed bundle.
class UIPanelData_TimedBundle : public UIPanelDataBase {
public:
    explicit UIPanelData_TimedBundle(Shared<BundleData> bundle, UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("UIPanel_TimedBundle", layer), bundleData(std::move(bundle)) {}

    Shared<BundleData> bundleData;
};

// Asks for the offer of what is in a glass case, for gems.
class UIPanelData_ProgressionDupeOffer : public UIPanelDataBase {
public:
    UIPanelData_ProgressionDupeOffer(Ref<DrawnObject> inCase, std::string item, UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("UIPanel_ProgressionDupe", layer),
          glassCase(std::move(inCase)),
          itemInCase(std::move(item)) {}

    Ref<DrawnObject> glassCase;
    std::string itemInCase;
};

// Asks whether to buy the monthly card.
class ModalDefinition_DailyPassConfirm_v2 : public UIPanelDataBase {
public:
    ModalDefinition_DailyPassConfirm_v2(Shared<PremiumCurrencyPackDefinition> pack, std::string heading,
                                        std::string text, std::string footnote, UIBtnType buttonType,
                                        std::string buttonLabel, UIAction onOK, UIAction onCancel,
                                        UIShowLayer layer = UIShowLayer::Popup)
        : UIPanelDataBase("UIPanel_ConfirmDailyPass_V2", layer),
          packDefinition(std::move(pack)),
          title(std::move(heading)),
          body(std::move(text)),
          subText(std::move(footnote)),
          btnType(buttonType),
          btnLabel(std::move(buttonLabel)),
          OKCallback(std::move(onOK)),
          cancelCallback(std::move(onCancel)) {}

    Shared<PremiumCurrencyPackDefinition> packDefinition;
    std::string title;
    std::string body;
    std::string subText;
    UIBtnType btnType;
    std::string btnLabel;
    UIAction OKCallback;
    UIAction cancelCallback;
};
