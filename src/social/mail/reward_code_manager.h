#pragma once

#include <functional>
#include <string>

// Redeems a reward code through the host. One redemption is pending at a time: a newer one takes the callbacks of
// an unanswered one. The rewards themselves arrive by the remote-reward path.
class RewardCodeManager {
public:
    using Success = std::function<void()>;
    using Fail = std::function<void(const std::string& error)>;

    // An empty code fails at once with "Reward code is empty"; any other goes to the host as it is.
    static void Claim(const std::string& rewardCode, Success success, Fail fail);

private:
    static void Subscribe();

    static inline Success _successCallback;
    static inline Fail _failCallback;
    static inline bool _initialized = false;
};
