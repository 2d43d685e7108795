#pragma once

#include <functional>
#include <string>

// Redeems a reward code with the host's reward-code service. The rewards themselves arrive by the remote-reward path.
class RewardCodeManager {
public:
    static void Claim(const std::string& code, std::function<void()> onSuccess,
                      std::function<void(const std::string& error)> onFail);
};
