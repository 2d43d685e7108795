#pragma once

#include "engine/prelude.h"
#include "events/activity_state.h"
#include "events/open_event.h"
#include "ui/framework/ui_panel_data_base.h"

// The names of a points event's icon and panels.
struct PointsActivityConfig {
    std::string EventIconName;
    std::string playUI;
    std::string previewUI;
    std::string showLastUI;
};

// What the three points events share: ten tiers of rewards, and up to three packs on offer.
class PointsActivity {
public:
    // The gold pass was bought.
    void BuyGoldPassCallBack();

    void InitSystem();
    bool IsUnlock() const;
    void GetCurrentProgress(int& tier, int& pointsIntoTier, int& tierSpan, bool track);
    // Whether a reward waits to be collected.
    bool HasRewardCollected() const;

    // For each pack: whether it is on offer and until when, whether it has yet to open by itself, its panel, and the
    // note that it has opened.
    bool CanShowExtraPack1(engine::DateTimeOffset& endTime) const;
    bool CanAutoShow_ExtraPack1() const;
    bool TryGetShowExtraPack1(Shared<UIPanelDataBase>& panelData);
    void SaveExtraPack1_AutoShow();
    bool CanShowExtraPack2(engine::DateTimeOffset& endTime) const;
    bool CanAutoShow_ExtraPack2() const;
    bool TryGetShowExtraPack2(Shared<UIPanelDataBase>& panelData);
    void SaveExtraPack2_AutoShow();
    bool CanShowExtraPack3(engine::DateTimeOffset& endTime) const;
    bool CanAutoShow_ExtraPack3() const;
    bool TryGetShowExtraPack3(Shared<UIPanelDataBase>& panelData);
    void SaveExtraPack3_AutoShow();

    ActivityState ActivityState_ = ActivityState::None;
    int CurrentLevel = 0; // the tier
    OpenEvent openEvent;
    PointsActivityConfig ActivityConfig;
};
