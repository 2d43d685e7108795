/*
 * Answers six entry points of the sign-in calendar with engine::Pending under one label. The four
 * questions among them then return false: not unlocked, not signed in, nothing to collect and no
 * panel due.
 */
#include "progress/daily/sign_in_activity.h"

#include "engine/core/pending.h"

void SignInActivity::InitActivity() {
    engine::Pending("progress: daily tasks");
}

bool SignInActivity::IsUnlock() const {
    engine::Pending("progress: daily tasks");
    return {};
}

bool SignInActivity::HasSignedInToday() const {
    engine::Pending("progress: daily tasks");
    return {};
}

bool SignInActivity::CanCollectCumulativeReward() const {
    engine::Pending("progress: daily tasks");
    return {};
}

bool SignInActivity::NeedAutoShowUI() const {
    engine::Pending("progress: daily tasks");
    return {};
}

void SignInActivity::SetAutoShowUI() {
    engine::Pending("progress: daily tasks");
}
