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

// Asks whether to buy a card of gems: the monthly card or a lifetime card. Its texts are already in the player's
// language; the buyer's callbacks decide what confirming and cancelling do.
class ModalDefinition_DailyPassConfirm_v2 : public UIPanelDataBase {
public:
    ModalDefinition_DailyPassConfirm_v2(Shared<PremiumCurrencyPackDefinition> pack, std::string title, std::string body,
                                        std::string sub, UIBtnType buttonType, std::string buttonLabel, UIAction ok,
                                        UIAction cancel)
        : UIPanelDataBase("UIPanel_ConfirmDailyPass_V2", UIShowLayer::Popup),
          premiumPackDef(std::move(pack)),
          titleText(std::move(title)),
          bodyText(std::move(body)),
          subText(std::move(sub)),
          btnType(buttonType),
          btnLabel(std::move(buttonLabel)),
          okCB(std::move(ok)),
          cancelCB(std::move(cancel)) {}
    ModalDefinition_DailyPassConfirm_v2(Shared<PremiumCurrencyPackDefinition> pack, std::string title, std::string body,
                                        std::string sub, UIBtnType buttonType, UIAction ok, UIAction cancel)
        : ModalDefinition_DailyPassConfirm_v2(std::move(pack), std::move(title), std::move(body), std::move(sub),
                                              buttonType, {}, std::move(ok), std::move(cancel)) {}

    Shared<PremiumCurrencyPackDefinition> premiumPackDef;
    std::string titleText;
    std::string bodyText;
    std::string subText;
    UIBtnType btnType; // carried for the buyer; the panel does not use it
    std::string btnLabel;
    UIAction okCB;
    UIAction cancelCB;
};
