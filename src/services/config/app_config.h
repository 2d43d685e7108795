#pragma once

#include "core/containers/range.h"
#include "engine/values/ordered_map.h"

#include <string>

enum class ChallengeLevelV2VariantID {
    Variant1_Easier,
    Variant2_Normal,
    Variant3_Harder,
    Variant4_EasierFirstPartOnly,
    Variant5_V1TimesPlus2Levels,
};

namespace Harrowick::Garden {

// The names and defaults of settings in the persistency service.
struct QvConsts {
    static constexpr const char* LOOT_BOX_INFO_ENABLED_FIELD = "lootBoxInfoEnabled";
    static constexpr const char* FRIENDS_NOTIFICATIONS_POLLING_INTERVAL_FIELD =
        "friendsNotificationsPollingInterval_v2";
    static constexpr int FRIENDS_NOTIFICATIONS_POLLING_INTERVAL_DEFAULT = 30;
    static constexpr const char* FRIENDS_ENABLED_FIELD = "friendsEnabledField";
    static constexpr bool FRIENDS_ENABLED_DEFAULT = true;
    static constexpr const char* UPLOAD_CAMP_TO_NAKAMA = "upload_camp_to_nakama_enabled";
    static constexpr const char* REPORTING_ENABLED = "reporting_enabled";
    static constexpr bool crmUseServerAttributes = false;
};

// The merge game's feature switches. Each is worked out whenever it is read.
class MergeGameAppConfig {
public:
    static inline bool COMPLETE_TRANSACTIONS = true;
    static inline bool CHILD_MODE_ON = false;

    // Fixed
    static bool STARTER_PACK_ENABLED() { return true; }
    static bool DAILY_QUEST_ENABLED() { return true; }
    static bool BABY_DRAGON_PACK_2_ENABLED() { return false; }
    static bool CHALLENGE_LEVEL_VERSION_2_ACTIVE() { return true; }
    static int CHALLENGE_LEVEL_VERSION_2_VARIANT() { return 1; }
    static ChallengeLevelV2VariantID CHALLENGE_LEVEL_VARIANT() { return ChallengeLevelV2VariantID::Variant1_Easier; }
    static bool IN_TOLVO_TEST() { return false; }
    static bool TOLVO_ENABLED() { return false; }
    static float AUTO_SAVE_INTERVAL() { return 300; } // seconds

    // From the module context "qvsettingsctx"
    static bool ALARM_BONUSES_ENABLED() { return FromContext("abonus_enabled", false); }
    static bool TIMED_BUNDLE_CHESTS_ENABLED() { return FromContext("timed_bundle_chests_enabled", false); }
    // The price step of the timed chests, 0 while they are off: the context's value, else the remote configuration's.
    static int PREMIUM_TIMED_BUNDLE_CHESTS_STATE();
    static int PURPLE_STARS_AB_TEST() { return FromContext("purple_star_drop_rate", 0); }
    static float LOCKED_CHEST_APPEARANCE_MULTIPLIER() { return FromContext("locked_chest_appearance", 1.0f); }
    static float LOCKED_CHEST_FREQUENCY_MULTIPLIER() { return FromContext("locked_chest_frequency", 1.0f); }
    static float LOCKED_CHEST_TIER_CONST() { return FromContext("locked_chest_tier", 2.0f); }
    static int VUZI_REFRESH_TIME() { return FromContext("vuzi_refresh_time", 24); }

    // From the persistency service; the default holds until that has started.
    static int RV_CHALICE_COOLDOWN() { return Persisted("rv_chalice_cooldown", -1); }
    static int RV_DRAGON_SLEEP_COOLDOWN() { return Persisted("rv_dragon_sleep_cooldown", 1440); }
    static bool LOOT_BOX_INFO_ENABLED() { return Persisted(QvConsts::LOOT_BOX_INFO_ENABLED_FIELD, false); }
    static bool FRIEND_REPORTING_ENABLED() { return Persisted(QvConsts::REPORTING_ENABLED, true); }
    static int FRIENDS_NOTIFICATIONS_POLLING_INTERVAL() {
        return Persisted(QvConsts::FRIENDS_NOTIFICATIONS_POLLING_INTERVAL_FIELD,
                         QvConsts::FRIENDS_NOTIFICATIONS_POLLING_INTERVAL_DEFAULT);
    }
    static int PROGRESSION_HOME_DUPE_DURATION() { return Persisted("progressionDupeDurationHome", 3600); }
    static int PROGRESSION_EVENT_DUPE_DURATION() { return Persisted("progressionDupeDurationEvent", 600); }

private:
    template <typename T>
    static T FromContext(const char* key, T fallback);
    static int Persisted(const char* key, int fallback);
    static bool Persisted(const char* key, bool fallback);
};

} // namespace Harrowick::Garden

namespace Fernhollow {

// Constants of the whole game, and two remote switches.
class Config {
public:
    static constexpr float BackgroundMusic_FadeIn_Time = 7;
    static constexpr float BackgroundMusic_FadeOut_Time = 5;
    static constexpr float CarrySpeed_Multiplier = 1.5f;
    static constexpr float WalkSpeed_Multiplier = 1.5f;
    static constexpr int RATE_US_POPUP_LEVEL = 21;
    static constexpr int START_LEVEL_MATCH3_SHOP = 34;
    static constexpr int MAX_MATCH3_LEVEL = 9999;
    static constexpr int MIN_STARS_COLLECTCARD = 15;
    static constexpr int PLAYER_PROFILE_FRAME_COUNT = 6;
    static constexpr int MIN_STAR_FLY_AD = 10;
    static constexpr bool ENABLE_SEVEN_DAILY_TASK = false;

    // Shows each goal's id after its text.
    static inline bool displayGoalId = false;
    static inline bool isOpenDailyPack = true;
    // Seconds that a creature idles.
    static inline const RangeF IDLE_RANGE{0.5f, 2.5f};
    // From a locked profile frame to the store key that unlocks it.
    static inline const engine::OrderedMap<std::string, std::string> PROFILE_LOCKER_KEYS{{"frame5", "_lock_bp_11"},
                                                                                         {"frame6", "_lock_bp_9"}};

    // From content/platform.json; empty when this build has none.
    static const std::string& FACEBOOK_PAGE_ID();
    static const std::string& RateUs_Feedback_Page();

    static bool ENABLE_MERGE_LEVELS() { return false; }
    static bool ENABLE_DAILY_TASKORDER();
    static bool FriendSystemEnabled();
};

} // namespace Fernhollow

using Harrowick::Garden::MergeGameAppConfig, Harrowick::Garden::QvConsts;
