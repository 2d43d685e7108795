#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

#include <array>

class Component_Overlay_DrawnObjectIcon;

// Announces a new season once: its name, what it is about, its creature and its time left. Every way out leads into
// the pass.
class UIPanel_BattlePassPreview : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_BattlePassPreview";

    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;
    // As its close button: into the pass.
    void AnswerBackKey() override { HideUI(); }

    void HideUI();
    void UpdateSecond();

private:
    Ref<engine::Text> tmp_Title, tmp_Desc, tmp_CountDown;
    Ref<engine::Button> btn_Enter;
    Ref<Component_Overlay_DrawnObjectIcon> drawnObjectIcon;
};

// Once every reward of a completed pass is taken: the last three free rewards of the track.
class UIPanel_BattlePassFinish : public UIPanelBase {
public:
    static constexpr auto kName = "UIPanel_BattlePassFinish";

    void Describe(Fields& fields) override;
    Routine OnShowUI() override;

    void RefreshUI();

private:
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> drawnObjectIcon;
    std::vector<Ref<engine::Text>> tmp_Name, tmp_Level;
    std::array<std::string, 3> m_names{"BPElf_005_Nest", "BPElf_005_Lv1", "BPElf_005_Lv2"};
};
