#pragma once

#include "services/sync/save_record.h"

// The player's preferences.
class SaveData_Settings : public SaveRecord {
public:
    static constexpr int Format = 11;

    static Shared<SaveData_Settings> GetSaveDataObject();
    // Applies all but the sound and music switches, which wait for the audio's own load step.
    void InitSettingsFromSaveData() const;

    bool m_soundOn = false;
    bool m_musicOn = false;
    float m_performanceVsBatteryRatio = 0;
    bool m_tapConfirmOn = false;
    bool m_campAutonomyOn = false;
    std::string m_playerName;
    // Rewarded videos watched, and when the first of them was.
    int m_rvChaliceWatchCount = 0;
    std::int64_t m_rvChaliceWatchTime = 0;
    int m_rvDragonSleepWatchCount = 0;
    std::int64_t m_rvDragonSleepWatchTime = 0;
    bool m_isTolvoEnabled = false;
    bool m_preferDragonMerge = false;
    bool m_isLocalNotificationsOn = false;

private:
    void DescribeTree(TreeFields& fields) override;
};

// The scripted tips that the player has seen.
class SaveData_Tutorial : public SaveRecord, public StreamForm {
public:
    static constexpr int Format = 1;

    std::vector<std::string> m_tipsShownBefore;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
};

// What the player has discovered among the kinds of objects, by object name.
class SaveData_ObjectDefState : public SaveRecord, public StreamForm {
public:
    static constexpr int Format = 2;
    static constexpr const char* k_saveFileName = "_ObjectDefState";

    static Shared<SaveData_ObjectDefState> GetSaveDataObject();
    void InitObjectDefStateFromSaveData() const;

    std::vector<std::string> m_discoveredItems;
    std::vector<std::string> m_justDiscoveredItems; // Not yet seen in the discovery panel.
    std::vector<std::string> m_everTappedForTapArrows;

private:
    void DescribeTree(TreeFields& fields) override;
    void DescribeStream(BinaryFields& fields) override;
};

// The player's own profile as the friend service knows it.
class SaveData_UserModalPlayer : public SaveRecord {
public:
    static constexpr int Format = 33;

    std::string ProfilePicUrl;
    std::string Name;
    std::string CampName;
    std::string Tag;
    int DragonPower = 0;
    int DragonsDiscovered = 0;
    int Score = 0;
    int StarCount = 0;
    std::string BestLevelId;
    std::string QuillmarkId;
    bool Disabled = false;
    std::string GuildId;
    int GuildRole = 0;
    std::vector<bool> m_googleAchieveMonsterNumber; // One flag for each creature achievement.

private:
    void DescribeTree(TreeFields& fields) override;
};
