#pragma once

#include "garden/creatures/being.h"

class SaveData_Monster;

// A friendly creature of the garden.
class Monster : public Being {
public:
    // The stars earned in the home level.
    static int TryGetCampTotalStars();
    static void Monster_SceneChangeCleanup();
    static void LevelLoadComplete();
    static void SetBestDragons(std::string& first, std::string& second, std::string& third);
    static inline std::vector<Ref<Monster>> Monsters;
    static inline bool PausedByGuide = false;
    // From a creature's id to that of its home, while a level is loaded.
    static inline engine::OrderedMap<uint64_t, uint64_t> LoadingSleeperToHomeGuidMap;
    static inline engine::OrderedMap<uint64_t, uint64_t> LoadingRelaxerToHomeGuidMap;
    // Empty for a creature that belongs to the level it is in.
    std::string m_homeLevelID;
    static void TrySendAttackerToTarget(const Ref<DrawnObject>& target);
    static void TrySendDragonToInteractWithTarget_FromDoubleTap(const Ref<DrawnObject>& target);
    bool SetToIdleIfInterruptible(bool allowForceDropOfItem);
    bool IsActive() const;
    bool Summoned() const;
    Shared<SaveData_Monster> GetMonsterSaveDataObject();
    void InitMonsterFromSaveData(const Shared<SaveData_Monster>& data);

    std::string FirstName;
    // Those that are awake on the board, not inside a home.
    static inline std::vector<Ref<Monster>> ActiveMonsters;
    // How many more creatures than usual may harvest at once.
    static inline int s_earnedAdditionalConcurrentHarvesters = 0;

    void InitiatePlayerDirectedAttackOn(const Ref<DrawnObject>& target);
    int m_workCapacityLeft = 0;
    static bool AllMonstersAlseep();
};
