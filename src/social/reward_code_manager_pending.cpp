#include "social/reward_code_manager.h"

#include "engine/core/pending.h"

// Until the service is there, every code is refused, as the host refuses it.
void RewardCodeManager::Claim(const std::string&, std::function<void()>,
                              std::function<void(const std::string&)> onFail) {
    engine::Pending("social: reward codes");
    if (onFail)
        onFail("unavailable");
}
