/*
 * Builds the definitions that describe a dialog before it is shown: its panel, texts, object,
 * callbacks and options. Setters change the definition in place and return a shared pointer to it,
 * so calls can be chained, and the presets are such chains for the usual dialogs. Each setter
 * returns the type of the class that declares it, so a chain has to go from the most derived
 * class's setters to the base's. The shorter preset overloads hand on to the longer ones with the
 * missing values filled in.
 */
#include "ui/dialogs/modal_dialog_definition.h"

#include "data/definitions/match_object_definition.h"
#include "game/game.h"
#include "garden/creatures/monster.h"
#include "settings/text/script_localization.h"

namespace {

using Made = ModalDialogDefinition::Made;
using OneButton = ModalGeneric1ButtonDefinition;
using TwoButtons = ModalGeneric2ButtonDefinition;

// Also the mark by which SetFocalObject recognises a definition that still has the standard panel.
constexpr auto kOneButtonPanel = "UIPanel_GenericPopup1";

} // namespace

Made ModalDialogDefinition::SetObscureScreen(bool value) {
    ObscureScreen = value;
    return Share(this);
}

Made ModalDialogDefinition::SetExternalTapClose(bool value) {
    CloseWithExternalTap = value;
    return Share(this);
}

// Replaces both callbacks together, so a call that passes only one of them clears the other.
Made ModalDialogDefinition::SetCallbacks(UIAction confirmCallback, UIAction closeCallback) {
    ConfirmCallback = std::move(confirmCallback);
    CloseCallback = std::move(closeCallback);
    return Share(this);
}

Made ModalDialogDefinition::SetNum(int count) {
    num = count;
    return Share(this);
}

Made ModalDialogDefinition::SetAD(bool show, ADRewardType aDRewardType) {
    showAdButton = show;
    adRewardType = aDRewardType;
    return Share(this);
}

// Everything is set on the one shared object, so the result of SetTexts can be dropped. The
// confirmed and cancelled events become the confirm and close callbacks. No confirm label is set
// here, because the definition's constructor brings its own two labels.
Made ModalDialogDefinition::Presets::AutoToAdDialog(Wording headerText, Wording bodyText, float delaySeconds,
                                                    UIAction eventPlayerConfirmed, UIAction eventCancelled, ADTag aDTag,
                                                    bool useIntervel, std::string adID, bool reocrdWatchTimes,
                                                    engine::TimeSpan interval, ADRewardType aDRewardType) {
    const auto dialog = MakeShared<ModalAutoToAdDefinition>();
    dialog->SetTexts(std::move(headerText), std::move(bodyText));
    dialog->DelayTime = delaySeconds;
    dialog->adRewardType = aDRewardType;
    dialog->ADTag_ = aDTag;
    dialog->useIntervel = useIntervel;
    dialog->adID = std::move(adID);
    dialog->reocrdWatchTimes = reocrdWatchTimes;
    dialog->interval = interval;
    return dialog->SetCallbacks(std::move(eventPlayerConfirmed), std::move(eventCancelled));
}

// The unnamed flag has no effect on the result; it only keeps its place in the argument list.
Made ModalDialogDefinition::Presets::PurchaseConfirmation(Wording headerText, Wording bodyText, CurrencyID currencyType,
                                                          int cost, bool, Focal focalObject,
                                                          bool showSpinningRaysForFocalObject,
                                                          UIAction eventPlayerConfirmed, UIAction eventCancelled,
                                                          bool showAdButton, ADRewardType aDRewardType,
                                                          std::string guidString) {
    // When purchases are not possible, a premium price gives a plain notice instead. Neither of
    // the caller's callbacks is attached to it, so a caller must not count on one of them being
    // run.
    if (currencyType == CurrencyID::Premium && !Game::CanMakePurchase()) {
        return OneButton::Presets::Simple1Button(Wording::Term("Script/Dialog_PurchaseFail_NoPurchaseMode_Title"),
                                                 Wording::Term("Script/Dialog_PurchaseFail_NoPurchaseMode_Body"));
    }
    const auto dialog = MakeShared<ModalConfirmPurchaseDefinition>();
    dialog->guidString = std::move(guidString);
    // SetCost comes first because only the purchase definition has it; SetTexts already returns
    // the one-button type, and SetAD the base type.
    return dialog->SetCost(cost, currencyType)
        ->SetTexts(std::move(headerText), std::move(bodyText))
        ->SetFocalObject(focalObject, showSpinningRaysForFocalObject)
        ->SetAD(showAdButton, aDRewardType)
        ->SetCallbacks(std::move(eventPlayerConfirmed), std::move(eventCancelled));
}

// Builds the question from the object's name and leaves the rest, including the check for premium
// purchases, to PurchaseConfirmation.
Made ModalDialogDefinition::Presets::ObjectPurchaseConfirmation(Focal object, std::string name, CurrencyID currencyType,
                                                                int cost, UIAction eventPlayerConfirmed,
                                                                UIAction eventCancelled) {
    // The object and the fallback name are captured by value, since the function can run after
    // this call has returned. The sentence is translated and the name put in each time it runs:
    // "Buy {NAME}?" with an object named Oak would give "Buy Oak?". Without an object the given
    // name is used.
    Wording body = Wording::Made([object, name = std::move(name)] {
        return engine::Replace(ScriptLocalization::Get("Script/Dialog_ConfirmPurchase_Body"), "{NAME}",
                               object ? object->Name() : name);
    });
    // The first true goes to the flag that is ignored, the second turns on the rays behind the
    // object.
    return PurchaseConfirmation(Wording::Term("Script/Dialog_ConfirmPurchase_Header"), std::move(body), currencyType,
                                cost, true, object, true, std::move(eventPlayerConfirmed), std::move(eventCancelled));
}

// The panel name is fixed at creation, and later setters or presets may exchange it for another.
OneButton::Self OneButton::Create(UIShowLayer layer) {
    return MakeShared<OneButton>(kOneButtonPanel, layer);
}

OneButton::Self OneButton::SetTexts(Wording headerText, Wording bodyText) {
    HeaderText = std::move(headerText);
    BodyText = std::move(bodyText);
    return Share(this);
}

OneButton::Self OneButton::SetConfirmLabel(Wording value) {
    ConfirmButtonLabel = std::move(value);
    return Share(this);
}

OneButton::Self OneButton::SetFocalObject(Focal value, bool enableRays) {
    FocalObjectDefinition = value;
    ShowRaysForFocalObject = enableRays;
    // The standard panel is exchanged for the one with room for an object, even if the object
    // given is null. A definition that already names another panel keeps it, so a special layout
    // is not lost by setting an object.
    if (UIPrefabName == kOneButtonPanel)
        SetUIPrefabName("UIPanel_GenericPopup1WithObject");
    return Share(this);
}

// Stores the prefab to show in place of the object's own and lets the other overload do the rest.
// An empty name means the object's own prefab.
OneButton::Self OneButton::SetFocalObject(Focal value, std::string prefabName, bool enableRays) {
    showPrefabName = std::move(prefabName);
    return SetFocalObject(value, enableRays);
}

// Fills in the usual "Okay" label.
Made OneButton::Presets::Simple1Button(Wording headerText, Wording bodyText, UIShowLayer layer) {
    return Simple1Button(std::move(headerText), std::move(bodyText), Wording::Term("Script/Button_Okay"), layer);
}

// The text for closing is stored as the confirm label, because the single button both confirms and
// closes.
Made OneButton::Presets::Simple1Button(Wording headerText, Wording bodyText, Wording closeButtonText,
                                       UIShowLayer layer) {
    return Create(layer)
        ->SetTexts(std::move(headerText), std::move(bodyText))
        ->SetConfirmLabel(std::move(closeButtonText));
}

Made OneButton::Presets::Simple1Button(Wording headerText, Wording bodyText, Wording closeButtonText,
                                       bool obscureScreen, UIShowLayer layer) {
    return Simple1Button(std::move(headerText), std::move(bodyText), std::move(closeButtonText), layer)
        ->SetObscureScreen(obscureScreen);
}

// The order of the callbacks turns round here: this preset takes the closing one first, while
// SetCallbacks expects the confirming one first. A press of the dialog's main button runs both,
// the confirming one before the closing one; its close button runs only the latter.
Made OneButton::Presets::Simple1Button(Wording headerText, Wording bodyText, Wording closeButtonText,
                                       bool obscureScreen, UIAction modalClosedCallback, UIShowLayer layer,
                                       UIAction confirmCallback) {
    return Simple1Button(std::move(headerText), std::move(bodyText), std::move(closeButtonText), obscureScreen, layer)
        ->SetCallbacks(std::move(confirmCallback), std::move(modalClosedCallback));
}

Made OneButton::Presets::Simple1Button(Wording headerText, Wording bodyText, Wording closeButtonText,
                                       bool obscureScreen, Focal focalObject, bool showSpinningRaysForFocalObject,
                                       UIAction modalClosedCallback, UIShowLayer layer, UIAction confirmCallback) {
    const Made dialog = Simple1Button(std::move(headerText), std::move(bodyText), std::move(closeButtonText),
                                      obscureScreen, std::move(modalClosedCallback), layer, std::move(confirmCallback));
    // The shorter preset returns the base type, so it has to be cast back to reach SetFocalObject.
    // The cast fits because that preset creates a one-button definition.
    return dialog.As<OneButton>()->SetFocalObject(focalObject, showSpinningRaysForFocalObject);
}

Made OneButton::Presets::Scrollable1Button(Wording headerText, Wording bodyText, UIShowLayer layer) {
    const Made dialog = Simple1Button(std::move(headerText), std::move(bodyText), layer);
    // Only the panel differs from the simple dialog. Since it is no longer the standard one,
    // setting an object later would not exchange it.
    dialog->SetUIPrefabName("UIPanel_GenericScrollableText");
    return dialog;
}

TwoButtons::Self TwoButtons::SetDeclineLabel(Wording value) {
    DeclineButtonLabel = std::move(value);
    return Share(this);
}

// Whether this callback is set also decides the layout: the two-button dialog shows its declining
// button only when there is one.
TwoButtons::Self TwoButtons::SetDeclineCallback(UIAction declineCallback) {
    DeclineCallback = std::move(declineCallback);
    return Share(this);
}

Made TwoButtons::Presets::Simple2Button(Wording headerText, Wording bodyText, Wording actionButtonText,
                                        bool obscureScreen, UIAction confirmCallback) {
    return Simple2Button(std::move(headerText), std::move(bodyText), std::move(actionButtonText),
                         Wording::Term("Script/Button_Cancel"), std::move(confirmCallback), {}, {}, true,
                         obscureScreen);
}

// Passes an empty prefab name and a count of 0, with which the dialog shows the object's own
// prefab and writes no count.
Made TwoButtons::Presets::Simple2Button(Wording headerText, Wording bodyText, Wording greenButtonText,
                                        Wording redButtonText, UIAction greenButtonCallback, UIAction redButtonCallback,
                                        UIAction closedCallback, bool closeWithExternalTap, bool obscureScreen,
                                        Focal focalObject, bool showSpinningRaysForFocalObject) {
    return Simple2Button(std::move(headerText), std::move(bodyText), std::move(greenButtonText),
                         std::move(redButtonText), std::move(greenButtonCallback), std::move(redButtonCallback),
                         std::move(closedCallback), closeWithExternalTap, obscureScreen, focalObject, "",
                         showSpinningRaysForFocalObject, 0);
}

// Green stands for confirming and red for declining. In the two-button dialog the closed callback
// runs after either button as well as on closing, so it is not a sign that the player declined:
// green runs the confirm callback and then the closed one, red the closed one and then its own.
Made TwoButtons::Presets::Simple2Button(Wording headerText, Wording bodyText, Wording greenButtonText,
                                        Wording redButtonText, UIAction greenButtonCallback, UIAction redButtonCallback,
                                        UIAction closedCallback, bool closeWithExternalTap, bool obscureScreen,
                                        Focal focalObject, std::string showPrefabName,
                                        bool showSpinningRaysForFocalObject, int num) {
    // The two decline setters have to lead the chain, because SetTexts returns the one-button
    // type, which does not have them. For the same reason the label and the object are set before
    // SetCallbacks returns the base type.
    return Create()
        ->SetDeclineLabel(std::move(redButtonText))
        ->SetDeclineCallback(std::move(redButtonCallback))
        ->SetTexts(std::move(headerText), std::move(bodyText))
        ->SetConfirmLabel(std::move(greenButtonText))
        ->SetFocalObject(focalObject, std::move(showPrefabName), showSpinningRaysForFocalObject)
        ->SetCallbacks(std::move(greenButtonCallback), std::move(closedCallback))
        ->SetExternalTapClose(closeWithExternalTap)
        ->SetObscureScreen(obscureScreen)
        ->SetNum(num);
}

// Names its own panel, so setting an object does not exchange it, and starts with two labels for
// declining and playing.
ModalAutoToAdDefinition::ModalAutoToAdDefinition()
    : ModalGeneric1ButtonDefinition("UIPanel_AutoToAd"),
      leftLabel(Wording::Term("Script/RV_Chalice_Autoplay_Nothanks")),
      rightLabel(Wording::Term("Script/RV_Chalice_Autoplay_Play")) {}

// Returns the purchase type, so it can be chained before the setters of the base classes but not
// after them.
Shared<ModalConfirmPurchaseDefinition> ModalConfirmPurchaseDefinition::SetCost(int value, CurrencyID currencyType) {
    Cost = value;
    CurrencyType = currencyType;
    return Share(this);
}

Shared<ModalConfirmStarterPackDefinition> ModalConfirmStarterPackDefinition::SetLocalizedCost(std::string value) {
    LocalizedCost = std::move(value);
    return Share(this);
}

// Keeps one callback for each of the three choices, apart from the confirm and close callbacks of
// the base.
ChallengeExitDefinition::ChallengeExitDefinition(UIAction onShopClicked, UIAction onTimeClicked, UIAction onExitClicked)
    : ModalDialogDefinition("UIPanel_ExitChallengeLevel"),
      OnShopClicked(std::move(onShopClicked)),
      OnTimeClicked(std::move(onTimeClicked)),
      OnExitClicked(std::move(onExitClicked)) {
    // Set in the body because a constructor's initializer list cannot name a member of a base
    // class. A tap outside is thus not to close the dialog.
    CloseWithExternalTap = false;
}

// The type serves only to choose the panel and is not stored here: DOUBLE_REWARD gets its own, and
// any other type gets the one for the end of the event.
EventRewardPopupDefinition::EventRewardPopupDefinition(Type type, Shared<SaveData_Event> eventSave)
    : ModalDialogDefinition(type == Type::DOUBLE_REWARD ? "UIPanel_Activity_MoonDoubleReward"
                                                        : "UIPanel_Activity_MoonEnd"),
      EventSave(std::move(eventSave)) {}

// The callback takes a string, unlike the plain actions of the other dialogs, so it has a field of
// its own instead of going through SetCallbacks.
SetElfNamePopupDefinition::SetElfNamePopupDefinition(bool isFirstElf, const Ref<Monster>& elf,
                                                     std::function<void(std::string)> callback)
    : ModalDialogDefinition("UIPanel_SetElvesName"), IsFirstElf(isFirstElf), Elf(elf), Callback(std::move(callback)) {}

// Built directly on the panel data base, so the setters for callbacks, outside taps and the like
// are not available; everything has to be given here.
UpgradeConfirmationDefinition::UpgradeConfirmationDefinition(Definition fromDefinition, Definition toDefinition,
                                                             Definition bonusItem, int bonusQuantity, int upgradeCost,
                                                             UIAction onConfirm, UIAction onClose)
    : UIPanelDataBase("UIPanel_UpgradeConfirm"),
      FromDefinition(std::move(fromDefinition)),
      ToDefinition(std::move(toDefinition)),
      BonusItem(std::move(bonusItem)),
      BonusQuantity(bonusQuantity),
      UpgradeCost(upgradeCost),
      confirmCB(std::move(onConfirm)),
      closeCB(std::move(onClose)) {}
