#pragma once

#include "match3/view/effects/sliding_popup.h"

namespace match3 {

// The praise that slides in when all goals are met. Once it has gone, the bonus phase begins.
class CongratulationTip : public SlidingPopup {
private:
    void OnCreated() override;
    void OnShowEffectStart() override;
    void OnHideEffectDone() override;

    void InitCurve();
};

} // namespace match3
