#pragma once

#include "engine/canvas/ui.h"
#include "ui/framework/ui_panel_base.h"

// Shows what on the board could merge, and has the automatic merge make every merge of three, or of five.
class UIPanel_MergeHelp : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

    // Blocks the HUD, closes the panel and starts the automatic merge.
    void MergeAll(bool isMerge5);

private:
    void ListMerges();

    Ref<engine::Button> closeButton;
    Ref<engine::Button> threesButton;
    Ref<engine::Button> fivesButton;
    Ref<SceneObject> m_cards;
    Ref<SceneObject> m_nothingLabel;
};
