/*
 * Sends a reward code to the host and passes the answer to the caller. Claim stores the callbacks
 * and subscribes once; the success or fail event then takes them out and calls the matching one.
 */
#include "social/mail/reward_code_manager.h"

#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"

using Listener = Qelm::PlatformSdkListener;

void RewardCodeManager::Claim(const std::string& rewardCode, Success success, Fail fail) {
    if (rewardCode.empty()) {
        if (fail)
            fail("Reward code is empty");
        return;
    }
    Subscribe();
    _successCallback = std::move(success);
    _failCallback = std::move(fail);
    PlatformSdk::Instance().claimRewardCode(rewardCode);
}

void RewardCodeManager::Subscribe() {
    if (std::exchange(_initialized, true))
        return;
    Listener::OnClaimRewardCodeSuccessEvent.Subscribe(+[](const std::string&) {
        // Both fields are emptied before the callback runs, so it may start another Claim without
        // losing the new callbacks.
        const Success success = std::exchange(_successCallback, {});
        _failCallback = {};
        if (success)
            success();
    });
    Listener::OnClaimRewardCodeFailEvent.Subscribe(+[](const std::string& text) {
        const Fail fail = std::exchange(_failCallback, {});
        _successCallback = {};
        if (fail)
            fail(text);
    });
}
