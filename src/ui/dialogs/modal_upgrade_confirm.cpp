/*
 * Fills the upgrade panel from an UpgradeConfirmationDefinition and passes on the player's answer.
 * Describe binds the named fields and click handlers, OnShowUI turns the definition into icons,
 * labels and two stored callbacks, and either click ends in Answer, which runs the matching
 * callback and hides the panel.
 */
#include "data/definitions/match_object_definition.h"
#include "engine/canvas/text.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "settings/text/script_localization.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_panel_base.h"

using engine::Format, engine::Text;

// Shows an object before and after an upgrade, with the bonus that comes with it and the price.
class Component_NGUI_ModalUpgradeConfirm : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("FromItem", FromItem);
        fields.Add("FromDescription", FromDescription);
        fields.Add("FromLevel", FromLevel);
        fields.Add("ToItem", ToItem);
        fields.Add("ToDescription", ToDescription);
        fields.Add("ToLevel", ToLevel);
        fields.Add("BonusItem", BonusItem);
        fields.Add("BonusDescription", BonusDescription);
        fields.Add("UpgradeCostLabel", UpgradeCostLabel);
        fields.Handler("BuyClick", this, &Component_NGUI_ModalUpgradeConfirm::BuyClick);
        fields.Handler("OnClose", this, &Component_NGUI_ModalUpgradeConfirm::OnClose);
    }

    // A plain function that returns the base routine, so the panel is filled at the call itself,
    // before that routine is handed back. With data of another type nothing is filled in and both
    // callbacks stay unset.
    Routine OnShowUI() override {
        if (const auto def = DataAs<UpgradeConfirmationDefinition>())
            InitFromDefinition(*def);
        return UIPanelBase::OnShowUI();
    }

private:
    using Holder = Ref<Component_Overlay_DrawnObjectIcon>;

    void InitFromDefinition(const UpgradeConfirmationDefinition& def) {
        ShowStage(def.FromDefinition, FromItem, *FromDescription, *FromLevel);
        ShowStage(def.ToDefinition, ToItem, *ToDescription, *ToLevel);
        if (def.BonusItem) {
            DrawnObject::CreateIcon_ForUI(def.BonusItem->PrefabName, BonusItem, true);
            // Captures the bonus and count by value, since the label may ask for its text again
            // after def is gone. A bonus named Rose with a count of 3 reads "Rose x3".
            BonusDescription->SetLocalized([bonus = def.BonusItem, count = def.BonusQuantity] {
                return Format("{0} x{1}", bonus->Name(), count);
            });
        }
        UpgradeCostLabel->SetText(std::to_string(def.UpgradeCost));
        _onPurchaseConfirmed = def.confirmCB;
        _onPurchaseDeclined = def.closeCB;
    }

    // A null object leaves its icon and labels as they were. The callers dereference the labels
    // first, so those must be bound even then.
    static void ShowStage(const Shared<MatchObjectDefinition>& object, const Holder& holder, Text& name, Text& level) {
        if (!object)
            return;
        DrawnObject::CreateIcon_ForUI(object->PrefabName, holder, true);
        name.SetLocalized([object] { return object->Name(); });
        // The term is looked up inside the function, so each rewording uses the language of that
        // moment.
        level.SetLocalized([object] {
            return Format(ScriptLocalization::Get("Script/ObjectLevelLabel_WithNumber"), object->ItemLevel);
        });
    }

    void BuyClick() { Answer(_onPurchaseConfirmed); }
    void OnClose() { Answer(_onPurchaseDeclined); }

    // A second click while the panel is hiding does nothing, so the callback is not run twice. The
    // callback runs before HideSelf, while the panel still counts as shown.
    void Answer(const UIAction& callback) {
        if (IsHiding)
            return;
        RunIfSet(callback);
        HideSelf();
    }

    Holder FromItem;
    Ref<Text> FromDescription;
    Ref<Text> FromLevel;
    Holder ToItem;
    Ref<Text> ToDescription;
    Ref<Text> ToLevel;
    Holder BonusItem;
    Ref<Text> BonusDescription;
    Ref<Text> UpgradeCostLabel;

    UIAction _onPurchaseConfirmed;
    UIAction _onPurchaseDeclined;
};

REGISTER_COMPONENT(Component_NGUI_ModalUpgradeConfirm);
