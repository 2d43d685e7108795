#pragma once

#include "engine/canvas/ui.h"
#include "settings/text/wording.h"
#include "ui/framework/ui_panel_base.h"

class Component_Overlay_DrawnObjectIcon;
class MatchObjectDefinition;

// Asks for the window that tells what a fog area wants before it lifts.
class UIPanelData_UnlockFogInfo : public UIPanelDataBase {
public:
    UIPanelData_UnlockFogInfo(std::string objectName, Wording heading, Wording description, std::string amount)
        : UIPanelDataBase("UIPanel_UnlockFogInfo"),
          prefab(std::move(objectName)),
          title(std::move(heading)),
          desc(std::move(description)),
          count(std::move(amount)) {}

    std::string prefab;
    Wording title;
    Wording desc;
    std::string count;
};

// One member of the chain in that window.
class UI_UnlockFogInfo_Item : public Component {
public:
    void Describe(Fields& fields) override;

    // Shows the member by its picture and name.
    void SetUI(const Shared<MatchObjectDefinition>& member, bool islast, bool isCurrent, bool locked) const;
    void SetArrowActive(bool isActive) const { go_Arrow->SetActive(isActive); }

private:
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> t_Desc;
    Ref<SceneObject> go_Arrow;
    Ref<SceneObject> go_Current;
    Ref<SceneObject> lockedFlag;
};

// Shows the object that a fog area wants, over the chain that it is merged along.
class UIPanel_UnlockFogInfo : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

    // For content that is anchored at the middle of its viewport.
    static void ScrollToCenter(const Ref<engine::ScrollView>& scrollRect, const Ref<engine::RectTransform>& target,
                               float duration);

private:
    using Items = std::vector<Ref<UI_UnlockFogInfo_Item>>;

    void RefreshUI();
    void FillStrip(Items& spare);
    Ref<UI_UnlockFogInfo_Item> AppendItem(Items& spare);

    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
    Ref<engine::Text> t_Count;
    Ref<engine::Text> t_Desc;
    Ref<engine::Text> t_Title;
    Ref<UI_UnlockFogInfo_Item> templeItem;
    Ref<engine::ScrollView> _scrollRect;
    Shared<UIPanelData_UnlockFogInfo> panelData;
    Items cachedItemList;
    Ref<UI_UnlockFogInfo_Item> selectedItem;
};
