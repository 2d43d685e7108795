/*
 * Describes dialogs as data: which panel to open, on which layer, with what words, and what to run
 * when the player answers. The base holds the flags and callbacks that dialogs share, and derived
 * types add texts, a focal object, a second button or a price. A caller makes a request with a
 * constructor, Create or Presets, chains setters on it and hands it to the UI system.
 * UpgradeConfirmationDefinition and the GenericPopupRequest family stand outside that hierarchy:
 * the first brings its own callbacks, the second wraps a finished definition.
 */
#pragma once

#include "economy/ads/ad_tag.h"
#include "economy/currency_id.h"
#include "settings/text/wording.h"
#include "ui/framework/ui_action.h"
#include "ui/framework/ui_panel_data_base.h"

// Forward declarations are enough because these types are held here only through Shared or Ref. A
// source file that reads their members has to include the full definitions itself.
class MatchObjectDefinition;
class Monster;
class QzUserModel;
class SaveData_Event;

// The requests for dialogs. Their words are terms, or texts already in the player's language, and their setters can be
// chained.
//
//     UISystem::Show(ModalGeneric1ButtonDefinition::Presets::Simple1Button(title, body));

class ModalDialogDefinition : public UIPanelDataBase {
public:
    using Made = Shared<ModalDialogDefinition>;
    using Focal = const Shared<MatchObjectDefinition>&;

    // Derived types that pass only a panel name get the Popup layer by default. It is explicit so
    // that a bare string does not turn into a dialog by conversion.
    explicit ModalDialogDefinition(std::string prefabName, UIShowLayer showLayer = UIShowLayer::Popup)
        : UIPanelDataBase(std::move(prefabName), showLayer) {}
    // Being static, this is inherited as it stands: a derived type that has no Create of its own
    // gets its parent's, which makes the parent's type. Such types are made with MakeShared and
    // their own constructor.
    static Made Create(std::string prefabName) { return MakeShared<ModalDialogDefinition>(std::move(prefabName)); }

    // The setters here return the base type, so they belong at the end of a chain. On a two-button
    // request, SetDeclineLabel, then SetTexts, then SetObscureScreen compiles, while the reverse
    // order does not, as each result offers only the setters of its own type and its parents.
    Made SetObscureScreen(bool value);
    Made SetExternalTapClose(bool value);
    // Both arguments have the same type, so swapping them compiles without a warning. Confirm
    // comes first.
    Made SetCallbacks(UIAction confirmCallback, UIAction closeCallback);
    Made SetNum(int count);
    Made SetAD(bool show, ADRewardType aDRewardType);

    // A derived type's own Presets hides this one, so AutoToAdDialog and the purchase presets are
    // reached as ModalDialogDefinition::Presets. They return the base type, so texts and labels
    // have to be given as arguments.
    struct Presets {
        static Made AutoToAdDialog(Wording headerText, Wording bodyText, float delaySeconds,
                                   UIAction eventPlayerConfirmed, UIAction eventCancelled, ADTag aDTag,
                                   bool useIntervel, std::string adID, bool reocrdWatchTimes, engine::TimeSpan interval,
                                   ADRewardType aDRewardType);
        // It never obscures the screen, whatever is asked.
        static Made PurchaseConfirmation(Wording headerText, Wording bodyText, CurrencyID currencyType, int cost,
                                         bool obscureScreen, Focal focalObject, bool showSpinningRaysForFocalObject,
                                         UIAction eventPlayerConfirmed, UIAction eventCancelled,
                                         bool showAdButton = false, ADRewardType aDRewardType = ADRewardType::None,
                                         std::string guidString = {});
        // "Buy a {NAME}?" for `cost` of `currencyType`, the object shown with rays; `name` stands for the object's
        // own name where there is no object.
        static Made ObjectPurchaseConfirmation(Focal object, std::string name, CurrencyID currencyType, int cost,
                                               UIAction eventPlayerConfirmed, UIAction eventCancelled);
    };

    bool ObscureScreen = false;
    // On unless turned off, so a question that must be answered by a button has to clear it. The
    // longer Simple2Button presets make the caller choose.
    bool CloseWithExternalTap = true;
    // Work meant only for a refusal does not belong in CloseCallback, since that one follows a
    // confirmation as well.
    UIAction ConfirmCallback;
    // Runs after the confirm callback too.
    UIAction CloseCallback;
    // Off, with no reward type, unless asked for: the same defaults as the last arguments of
    // PurchaseConfirmation.
    bool showAdButton = false;
    ADRewardType adRewardType = ADRewardType::None;
    // Shown with the focal object, unless it is 0 or -1.
    int num = 0;
};

// A title, a text and one button, and perhaps an object.
class ModalGeneric1ButtonDefinition : public ModalDialogDefinition {
public:
    using Self = Shared<ModalGeneric1ButtonDefinition>;

    using ModalDialogDefinition::ModalDialogDefinition;
    // Hides the base Create, so this one takes a layer and no panel name. A type with a panel of
    // its own passes the name to the inherited constructor instead, as
    // ModalConfirmPurchaseDefinition does.
    static Self Create(UIShowLayer layer = UIShowLayer::Popup);

    Self SetTexts(Wording headerText, Wording bodyText);
    Self SetConfirmLabel(Wording value);
    // These move the plain one-button dialog to the panel that has room for an object.
    Self SetFocalObject(Focal value, bool enableRays);
    Self SetFocalObject(Focal value, std::string prefabName, bool enableRays);

    // The Simple1Button overloads are told apart by the number and types of their arguments. A
    // layer in third place picks the first one, and a wording there picks one of the others.
    struct Presets {
        static Made Simple1Button(Wording headerText, Wording bodyText, UIShowLayer layer = UIShowLayer::Popup);
        static Made Simple1Button(Wording headerText, Wording bodyText, Wording closeButtonText,
                                  UIShowLayer layer = UIShowLayer::Popup);
        static Made Simple1Button(Wording headerText, Wording bodyText, Wording closeButtonText, bool obscureScreen,
                                  UIShowLayer layer = UIShowLayer::Popup);
        // The callback for closing has no default, which keeps a four-argument call on the
        // overload above. Pass UIAction{} rather than a bare {} for no callback, since {} fits
        // that overload's layer too. The closing callback comes before the confirming one, the
        // reverse of SetCallbacks.
        static Made Simple1Button(Wording headerText, Wording bodyText, Wording closeButtonText, bool obscureScreen,
                                  UIAction modalClosedCallback, UIShowLayer layer = UIShowLayer::Popup,
                                  UIAction confirmCallback = {});
        static Made Simple1Button(Wording headerText, Wording bodyText, Wording closeButtonText, bool obscureScreen,
                                  Focal focalObject, bool showSpinningRaysForFocalObject, UIAction modalClosedCallback,
                                  UIShowLayer layer = UIShowLayer::Popup, UIAction confirmCallback = {});
        static Made Scrollable1Button(Wording headerText, Wording bodyText, UIShowLayer layer = UIShowLayer::Popup);
    };

    Wording HeaderText;
    Wording BodyText;
    Wording ConfirmButtonLabel;
    // Null by default, for a dialog without an object.
    Shared<MatchObjectDefinition> FocalObjectDefinition;
    // Pictured in place of the focal object, unless empty.
    std::string showPrefabName;
    bool ShowRaysForFocalObject = false;
};

// The same with a second button, which shows only when it has a callback.
class ModalGeneric2ButtonDefinition : public ModalGeneric1ButtonDefinition {
public:
    using Self = Shared<ModalGeneric2ButtonDefinition>;

    // Names the same panel as UIPanelData_ElvesBook2, so a renamed panel has to be changed in both
    // places. No layer can be chosen here; it is Popup.
    ModalGeneric2ButtonDefinition() : ModalGeneric1ButtonDefinition("UIPanel_GenericPopup2") {}
    static Self Create() { return MakeShared<ModalGeneric2ButtonDefinition>(); }

    // Call this and SetDeclineCallback before the inherited setters, whose results no longer offer
    // them. A label without a callback leaves the second button hidden.
    Self SetDeclineLabel(Wording value);
    Self SetDeclineCallback(UIAction declineCallback);

    struct Presets {
        static Made Simple2Button(Wording headerText, Wording bodyText, Wording actionButtonText, bool obscureScreen,
                                  UIAction confirmCallback);
        // Nine to eleven arguments pick this overload, five the one above and thirteen the one
        // below. The three callbacks share a type, so only their order (green, red, closed) tells
        // them apart.
        static Made Simple2Button(Wording headerText, Wording bodyText, Wording greenButtonText, Wording redButtonText,
                                  UIAction greenButtonCallback, UIAction redButtonCallback, UIAction closedCallback,
                                  bool closeWithExternalTap, bool obscureScreen, Focal focalObject = nullptr,
                                  bool showSpinningRaysForFocalObject = false);
        static Made Simple2Button(Wording headerText, Wording bodyText, Wording greenButtonText, Wording redButtonText,
                                  UIAction greenButtonCallback, UIAction redButtonCallback, UIAction closedCallback,
                                  bool closeWithExternalTap, bool obscureScreen, Focal focalObject,
                                  std::string showPrefabName, bool showSpinningRaysForFocalObject, int num);
    };

    Wording DeclineButtonLabel;
    UIAction DeclineCallback;
};

// Announces an advert that starts by itself after a delay.
class ModalAutoToAdDefinition : public ModalGeneric1ButtonDefinition {
public:
    ModalAutoToAdDefinition();

    float DelayTime = 0;
    Wording leftLabel;
    Wording rightLabel;
    // The trailing underscore keeps the member apart from its type; a member named ADTag would
    // hide the type within the class.
    ADTag ADTag_ = ADTag::Default;
    bool useIntervel = false;
    std::string adID;
    bool reocrdWatchTimes = false;
    engine::TimeSpan interval;
};

// A purchase priced in a game currency. Title, text and focal object come from the parent, and the
// price from SetCost.
class ModalConfirmPurchaseDefinition : public ModalGeneric1ButtonDefinition {
public:
    ModalConfirmPurchaseDefinition() : ModalGeneric1ButtonDefinition("UIPanel_ConfirmPurchase") {}
    // Returns this type, yet the inherited setters return their own, so call it first in a chain.
    Shared<ModalConfirmPurchaseDefinition> SetCost(int value, CurrencyID currencyType);

    // NONE with a cost of 0 is the state before a price is set.
    CurrencyID CurrencyType = CurrencyID::NONE;
    int Cost = 0;
    // The id of what is being bought.
    std::string guidString;
};

// A purchase whose price is a ready text instead of a number with a CurrencyID, so it can be shown
// but not reckoned with.
class ModalConfirmStarterPackDefinition : public ModalGeneric1ButtonDefinition {
public:
    ModalConfirmStarterPackDefinition() : ModalGeneric1ButtonDefinition("UIPanel_StarterPackPurchase") {}
    Shared<ModalConfirmStarterPackDefinition> SetLocalizedCost(std::string value);

    // The store's price text.
    std::string LocalizedCost;
};

// Derives straight from the base, so it carries no texts, labels or focal object. The block action
// is a field apart from ConfirmCallback.
class ModalBlockOrReportDefinition : public ModalDialogDefinition {
public:
    ModalBlockOrReportDefinition(Shared<QzUserModel> user, UIAction onBlock)
        : ModalDialogDefinition("Modal_BlockOrReport"), friend_(std::move(user)), onBlockAction(std::move(onBlock)) {}

    Shared<QzUserModel> friend_;
    UIAction onBlockAction;
};

// One request serves both directions: true in isBlockAction is for blocking, false for unblocking.
class ModalBlockUnBlockDefinition : public ModalDialogDefinition {
public:
    ModalBlockUnBlockDefinition(bool blocks, Shared<QzUserModel> user, UIAction action)
        : ModalDialogDefinition("Modal_BlockUnBlock"),
          isBlockAction(blocks),
          friend_(std::move(user)),
          onAction(std::move(action)) {}

    bool isBlockAction;
    Shared<QzUserModel> friend_;
    UIAction onAction;
};

// The three callbacks share a type and are told apart only by their order: shop, time, exit.
class ChallengeExitDefinition : public ModalDialogDefinition {
public:
    ChallengeExitDefinition(UIAction onShopClicked, UIAction onTimeClicked, UIAction onExitClicked);

    UIAction OnShopClicked;
    UIAction OnTimeClicked;
    UIAction OnExitClicked;
};

class EventRewardPopupDefinition : public ModalDialogDefinition {
public:
    enum class Type { UPSELL, DOUBLE_REWARD };

    // The type is not kept as a field of this class, so code that holds the request cannot read it
    // back from here.
    EventRewardPopupDefinition(Type type, Shared<SaveData_Event> eventSave);

    Shared<SaveData_Event> EventSave;
};

class SetElfNamePopupDefinition : public ModalDialogDefinition {
public:
    // The callback takes the name as an argument, which is why it is a std::function and not a
    // UIAction.
    SetElfNamePopupDefinition(bool isFirstElf, const Ref<Monster>& elf, std::function<void(std::string)> callback);

    bool IsFirstElf;
    Ref<Monster> Elf;
    // Gets the chosen name.
    std::function<void(std::string)> Callback;
};

// Asks whether to turn one object into another for gems, with a bonus.
class UpgradeConfirmationDefinition : public UIPanelDataBase {
public:
    using Definition = Shared<MatchObjectDefinition>;

    // From, to and bonus share one type, so their order matters and a swap compiles.
    UpgradeConfirmationDefinition(Definition fromDefinition, Definition toDefinition, Definition bonusItem,
                                  int bonusQuantity, int upgradeCost, UIAction onConfirm, UIAction onClose);

    Definition FromDefinition;
    Definition ToDefinition;
    // May be null. The panel then leaves its bonus icon and text alone and does not read
    // BonusQuantity.
    Definition BonusItem;
    int BonusQuantity;
    int UpgradeCost;
    // The panel runs either this or closeCB, not both, unlike the callbacks of
    // ModalDialogDefinition.
    UIAction confirmCB;
    UIAction closeCB;
};

// A request that shows a definition in one of the generic panels, whatever panel the definition itself names.
class GenericPopupRequest : public UIPanelDataBase {
public:
    // Held by its base type, so reading texts or labels takes a cast to the derived definition.
    Shared<ModalDialogDefinition> definition;

protected:
    // Protected, so a request is made through a derived struct that fixes the panel name. The
    // layer is the request's own: a definition made for another layer still opens on Popup when it
    // is wrapped without naming one.
    GenericPopupRequest(std::string prefabName, Shared<ModalDialogDefinition> shown, UIShowLayer layer)
        : UIPanelDataBase(std::move(prefabName), layer), definition(std::move(shown)) {}
};

struct UIPanelData_ElvesBook1 : GenericPopupRequest {
    explicit UIPanelData_ElvesBook1(Shared<ModalDialogDefinition> shown, UIShowLayer layer = UIShowLayer::Popup)
        : GenericPopupRequest("UIPanel_GenericPopup1", std::move(shown), layer) {}
};

// The variant of the one-button panel for a definition with an object. The wrapper does not check
// that the definition has one.
struct UIPanelData_ElvesBook1WithObject : GenericPopupRequest {
    explicit UIPanelData_ElvesBook1WithObject(Shared<ModalDialogDefinition> shown,
                                              UIShowLayer layer = UIShowLayer::Popup)
        : GenericPopupRequest("UIPanel_GenericPopup1WithObject", std::move(shown), layer) {}
};

struct UIPanelData_ElvesBook2 : GenericPopupRequest {
    explicit UIPanelData_ElvesBook2(Shared<ModalDialogDefinition> shown, UIShowLayer layer = UIShowLayer::Popup)
        : GenericPopupRequest("UIPanel_GenericPopup2", std::move(shown), layer) {}
};
