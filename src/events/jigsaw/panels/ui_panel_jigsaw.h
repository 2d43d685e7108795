#pragma once

#include "engine/canvas/scroll_view.h"
#include "engine/canvas/slider.h"
#include "engine/canvas/ui.h"
#include "events/jigsaw/panels/jigsaw_strip.h"
#include "ui/framework/ui_panel_base.h"

class Component_Overlay_DrawnObjectIcon;
class ItemBreathTween;

// The jigsaw's picture with a cover over every position still hidden, the row of final rewards along a bar of the
// pieces collected, and the time left. Opening it uncovers what was earned since, batch by batch, with the tips.
class UIPanel_Jigsaw : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;
    Routine OnHideUI() override;

    Task<> RefreshUI();
    Task<> UnlockPiecesAsync();
    void RefreshCountDown();
    void ScrollViewToCurrentPos(bool first, std::function<void()> finishCB);
    float CalculateCanCollectedPosX();
    void CalculateProgress(int& currentLevel, int& totalLevel, int& currentPointInLevel, int& levelPoint) const;

protected:
    void RowsToShow(pictures_ahead::Rows& rows) override;

private:
    void OnClaim(int index);

    Ref<engine::Text> t_Title, t_Desc;
    Ref<engine::Button> btn_Close, btn_Info;
    Ref<engine::Text> t_CountDown;
    Ref<SceneObject> jigsawPictureRoot;
    std::vector<Ref<SceneObject>> jigsawPieces; // cover i hides position i + 1
    Ref<SceneObject> rewardRoot;
    std::vector<Ref<engine::Button>> btns_Claim; // by ascending threshold
    std::vector<Ref<Component_Overlay_DrawnObjectIcon>> drawnObjectIcons;
    std::vector<Ref<SceneObject>> effect1;
    std::vector<Ref<ItemBreathTween>> effect2;
    std::vector<Ref<SceneObject>> checkGOs;
    Ref<engine::ScrollView> scrollRect;
    Ref<engine::Slider> slider;
    std::vector<Ref<engine::Text>> t_Progress;
    Ref<SceneObject> _picture_GO;
    JigsawStrip strip;
};

// The grand prize of the jigsaw.
class UIPanel_Jigsaw_Info : public UIPanelBase {
public:
    void Describe(Fields& fields) override;
    void OnInitUI() override;
    Routine OnShowUI() override;

private:
    Ref<Component_Overlay_DrawnObjectIcon> icon;
    Ref<engine::Button> btnClose;
};
