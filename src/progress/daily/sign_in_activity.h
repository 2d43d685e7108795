#pragma once

#include "events/activity_state.h"
#include "platform/common/singleton.h"

// The rewards for coming back day after day.
class SignInActivity : public SingletonClass<SignInActivity> {
public:
    void InitActivity();

    bool IsUnlock() const;
    bool HasSignedInToday() const;
    bool CanCollectCumulativeReward() const;
    // Its panel opens by itself once a day.
    bool NeedAutoShowUI() const;
    void SetAutoShowUI();
    ActivityModuleState InitState = ActivityModuleState::None;
};
