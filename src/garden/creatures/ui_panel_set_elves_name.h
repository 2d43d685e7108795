#pragma once

#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/ui_panel_base.h"

namespace engine {
class InputField;
class Text;
} // namespace engine

class Component_Overlay_DrawnObjectIcon;

struct UIPanelData_SetElvesName : GenericPopupRequest {
    explicit UIPanelData_SetElvesName(Shared<ModalDialogDefinition> shown, UIShowLayer layer = UIShowLayer::Popup)
        : GenericPopupRequest("UIPanel_SetElvesName", std::move(shown), layer) {}
};

// Lets the player give a creature a name, which is kept in quotation marks.
class UIPanel_SetElvesName : public UIPanelBase {
public:
    // What stands in for the name of a creature that has none.
    static std::string k_NO_NAME_FLAG();
    static bool HasOnlyAllowedCharacters(std::string_view name);
    static std::string Quoted(std::string name);

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

private:
    void InitFromDefinition(const Shared<ModalDialogDefinition>& definition);
    void ResetInputDefaults();
    void Event_OkayPressed();
    void Event_ClosePressed() { HideSelf(); }

    Ref<engine::Text> t_Title;
    Ref<engine::Text> t_FirstDragon;
    Ref<engine::InputField> t_InputName;
    Ref<Component_Overlay_DrawnObjectIcon> DragonIconObj;
    Ref<Monster> _currentDragon;
    std::function<void(std::string)> _callback;
};
