// The small windows that explain one thing each. Only their templates name them.

#include "engine/canvas/ui.h"
#include "fx/components/component_overlay_drawn_object_icon.h"
#include "garden/objects/drawn_object.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/hud/hud_parts.h"
#include "ui/hud/info_window_requests.h"

// A board object's picture, name and description.
class UIPanel_DrawnObjectInfo : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        // The base class lists its own fields first. Nothing else in this class sets the four
        // references, and InitFromDefinition uses them without a null check, so a template has to
        // fill them all.
        UIPanelBase::Describe(fields);
        fields.Add("titleLabel", titleLabel);
        fields.Add("descLabel", descLabel);
        fields.Add("btnLabel", btnLabel);
        fields.Add("drawnObjectIcon", drawnObjectIcon);
    }

    Routine OnShowUI() override {
        // A request of another type, or none, leaves the window as its template has it. Otherwise
        // the filling is awaited, picture included, before the base class's own showing begins.
        if (const auto data = DataAs<UIPanelData_DrawnObjectInfo>())
            co_await InitFromDefinition(data);
        co_await UIPanelBase::OnShowUI();
    }

private:
    // The request is taken by value because this is a coroutine: its frame then shares ownership
    // and keeps the texts and the name alive across the wait for the picture.
    Task<> InitFromDefinition(Shared<UIPanelData_DrawnObjectInfo> data) {
        hud::Write(titleLabel, data->title);
        hud::Write(descLabel, data->desc);
        hud::Write(btnLabel, data->btnLabel);
        // An empty name means no picture, so the icon is reset and nothing is awaited.
        if (data->assetName.empty())
            drawnObjectIcon->DestoryIconAndReset();
        else
            co_await DrawnObject::CreateIcon_ForUIAsync(data->assetName, drawnObjectIcon, false);
    }

    Ref<engine::Text> titleLabel;
    Ref<engine::Text> descLabel;
    Ref<engine::Text> btnLabel;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
};
REGISTER_COMPONENT(UIPanel_DrawnObjectInfo);

// A buff, with its old and new percentage.
class ModalDialog_BuffInfo : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("titleLabel", titleLabel);
        fields.Add("descLabel", descLabel);
        fields.Add("drawnContainer", drawnContainer);
        fields.Add("oldLabel", oldLabel);
        fields.Add("newLabel", newLabel);
    }

    Routine OnShowUI() override {
        // This is a plain function that returns the base's routine, so the labels are written
        // during the call itself, before that routine is handed back.
        if (const auto def = DataAs<ModalDefinition_BuffInfo>())
            InitFromDefinition(*def);
        return UIPanelBase::OnShowUI();
    }

private:
    void InitFromDefinition(const ModalDefinition_BuffInfo& def) const {
        // The counts are printed as they come, with no scaling: 12.5 reads "+12.5%", while a
        // fraction such as 0.125 would read "+0.125%". The plus sign is fixed text, so it stands
        // before a negative number too.
        oldLabel->SetText(engine::Format("+{0}%", def.oldCount));
        newLabel->SetText(engine::Format("+{0}%", def.newCount));
        hud::Write(titleLabel, def.title);
        hud::Write(descLabel, def.desc);
        // This form of the call is not awaited, which lets the window be filled without a
        // coroutine.
        DrawnObject::CreateIcon_ForUI(def.spriteName, drawnContainer, false);
    }

    Ref<engine::Text> titleLabel;
    Ref<engine::Text> descLabel;
    Ref<Component_Overlay_DrawnObjectIcon> drawnContainer;
    Ref<engine::Text> oldLabel;
    Ref<engine::Text> newLabel;
};
REGISTER_COMPONENT(ModalDialog_BuffInfo);

// The goal that lifts a fog area.
class UIPanel_GoalFogInfo : public UIPanelBase {
public:
    void Describe(Fields& fields) override {
        UIPanelBase::Describe(fields);
        fields.Add("FogGoals_ObjectiveCount", FogGoals_ObjectiveCount);
        fields.Add("FogGoals_GoalText", FogGoals_GoalText);
        fields.Add("helpText", helpText);
    }

    Routine OnShowUI() override {
        if (const auto def = DataAs<UIPanelData_GoalFogInfo>()) {
            FogGoals_ObjectiveCount->SetText(def->objectiveCount);
            hud::Write(FogGoals_GoalText, def->goalText);
            // The help line is the same for every fog area, so it is set by its term here and is
            // no part of the request. The count beside it arrives as finished text.
            helpText->SetTerm("Dialogs/EvilFog_HelpText");
        }
        return UIPanelBase::OnShowUI();
    }

private:
    Ref<engine::Text> FogGoals_ObjectiveCount;
    Ref<engine::Text> FogGoals_GoalText;
    Ref<engine::Text> helpText;
};
REGISTER_COMPONENT(UIPanel_GoalFogInfo);

// A greeting from one of the garden's bystanders. Its template says it all.
class UIPanel_DecorationCharacter : public UIPanelBase {};
// The class adds nothing to its base, yet it needs its own registration for a template to name it.
REGISTER_COMPONENT(UIPanel_DecorationCharacter);
