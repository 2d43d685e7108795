#pragma once

#include "engine/prelude.h"
#include "social/qz_player.h"

class DailyQuestManager;
class Level;

// The game as a whole: its start-up, its state and the changes between its scenes.
class Game : public Component {
public:
    // Empty until the game exists.
    static Ref<Game> Instance() { return s_instance; }

    static bool InMatch3Area();
    // Not in the match-3 area, and the current level is a home.
    static bool InAHomeArea();
    static bool InLevelOrHome();
    // Empty when there is no level.
    static std::string CurrentLevelID();

    void LoadLevel(const std::string& levelID);
    void HideScreenTransition();
    // Starts over from what the store holds, after a cloud restore.
    void ReloadFromSave();

    // The haptics switch.
    static inline bool ShakeOn = false;
    static inline bool TapConfirmSettingOn = false;
    static inline bool CampAutonomyOn = true;
    static inline bool CampMergeRequiresOverlapToInitiate = true;
    static inline bool CampAllowChainReactions = true;
    static inline bool PreferDragonMerge5 = false;
    static inline bool IsChangingScenes = false;

    Shared<Level> CurrentLevel;
    Shared<DailyQuestManager> DailyQuestManager_;
    Shared<QzPlayer> player = MakeShared<QzPlayer>();
    std::string m_mostRecentHomeID;
    // The level to resume at the start.
    std::string GamePreviouslyExitedOnLevelID;
    bool ShowingObjectInfoBar = true;
    bool ScrollLock_SavedState = false;
    bool NotificationPermissionPromptShown_1 = false;
    bool NotificationPermissionPromptShown_2 = false;

protected:
    void OnCreated() override { s_instance = this; }

private:
    static inline Ref<Game> s_instance;
};
