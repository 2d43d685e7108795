#pragma once

namespace Qelm::ModuleConfig {

// Modules that depend on the store from which the game came.
class Config {
public:
    static void Init();

    static inline bool enable_account_manager = false;
    static inline bool enable_googleAchievement = false;
    static inline bool enable_googleLeaderboard = false;
};

} // namespace Qelm::ModuleConfig
