#pragma once

#include "garden/creatures/monster.h"

namespace engine {
class ParticleSystem;
class Text;
} // namespace engine

class Component_ProgressMeterRider;
class Component_SleepingBar;
class SaveData_MonsterHome;

// A house. Tired creatures sleep in it and come out rested one after another, by the clock, also while the game is
// closed. When the garden is crowded, others drop in to relax.
class Component_MonsterHome : public Component {
public:
    using Homes = std::vector<Ref<Component_MonsterHome>>;

    static constexpr int k_BONUS_WORK_CAPACITY_WHEN_PAYING_TO_WAKE = 100;
    static constexpr int k_NEW_PLAYER_BONUS_OVERALL_WORK_CAPACITY = 35;
    static constexpr int k_NEW_PLAYER_BONUS_ENDS_AT_DRAGON_POWER = 10;
    static constexpr int k_BONUS_WORK_CAPACITY_CAP_PER_DRAGON = 15;

    void Describe(Fields& fields) override;
    const Ref<DrawnObject>& Owner() const { return m_drawnObject; }

    // ---- All the houses
    static inline Ref<Component_MonsterHome> FocusedHome;            // the one that shows its sleep control
    static inline Ref<Component_MonsterHome> currentWaveSleeperHome; // the one whose wake dialog was opened last
    // None when the level has never had a house.
    static std::optional<Homes> GetAllMonsterHomes();
    // Every house whose object is active, in the order they were made: kept as they come and go, so that asking
    // walks no scene.
    static Homes ActiveHomes();
    // The sleepers of the houses that saved creatures are still to re-enter.
    static int GetAllMonsterHomeCount();
    static Ref<Component_MonsterHome> GetRewardedVideoCandidateHome(const std::optional<Homes>& allHomes);
    static void AwakeAllDragons();
    static void Application_UnSuspended();
    void SetFocused() { FocusedHome = this; }
    void UpdateRewardBtn() { currentWaveSleeperHome = this; }
    // A house offers no advert over its sleepers.
    static void ShowRewardedVideoOverlay(const Ref<Component_MonsterHome>& /*home*/) {}
    static void UpdateMonsterHomeRewardedVideoOverlay() {}

    // ---- Coming and going. A house takes everyone who comes.
    int SoftCapacity() const { return engine::TruncateToInt(m_drawnObject->Strength()); }
    bool HasSleepSpace() const { return engine::CountOf(Sleepers) < SoftCapacity(); }
    void EnterHome(const Ref<Monster>& monster, HomeEnterReasonID reason, bool loadedFromSave);
    void ExitHome(const Ref<Monster>& monster, bool spreadOut, bool setToWander);
    void Tapped() { EjectARelaxer(); }
    void EjectARelaxer();
    void ForceDragonOutOfHome(Ref<Monster> dragon, bool spreadOut, bool setToWander);
    // These two give how many left.
    int EjectAllMonstersWithoutRest();
    int WakeAllSleepers();
    Monster::List Wake_N_Sleepers(int numToWake, int bonusEnergy);
    void ForceWakeAllDragons();
    // The sleeper that an advert should wake, and the waking of it.
    Ref<Monster> GetBestMonster() const;
    void ForceWakeUpDragon(Ref<Monster> monster);

    // ---- Sleep
    float SleepSeconds() const; // of each sleeper
    float GetSleepSecondsLeftForAllOccupants() const;
    void CheckForAppointmentProgress();
    void UnSuspended() { CheckForAppointmentProgress(); }
    static int GetNewPlayerBonusEnergyForSingleDragon();
    static int CalculateBonusWorkCapacityPerDragonForPurchaseWakeAll(int forNumDragons);

    // ---- Paying to wake everybody
    int GetSpeedUpCost() const;
    void Event_SpeedUpClicked();
    void Event_SpeedUpConfirmed();

    void UpdateProgressMeterPresence();

    Shared<SaveData_MonsterHome> GetSaveDataObject() const;
    void InitFromSaveData(const Shared<SaveData_MonsterHome>& data);

    // In order of arrival.
    Monster::List Sleepers;
    Monster::List Relaxers;
    Ref<Monster> currentSleeper; // the first sleeper, once its time runs
    std::optional<TimeStamp> sleepAppointmentFinishTime;

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnDestroyed() override;
    void Update() override;

    void UpdateSleepers();
    void TrySetNextSleeper();
    void Update_Sleeper();
    void SleeperDone();
    void SpedUp_WakeAllDragons();
    int SecondsToNextWaking() const {
        return sleepAppointmentFinishTime ? sleepAppointmentFinishTime->SecondsLeft() : 0;
    }

    // What the player sees and hears of it
    void PlayDoorSound(const Shared<engine::AudioClip>& clip);
    void AdjustBackgroundMusic();
    void Update_Particles();
    void UpdateProgressMeter();
    void UpdateSleepControl();
    void ShowSleepGameTips();
    static Routine CheckAllSleepTutor();
    Ref<engine::Text> ProgressBar_Header() const;
    Ref<engine::Text> ProgressBar_Time() const;

    Ref<SceneObject> m_doorLocator;
    Ref<SceneObject> m_chimneyLocator;
    Ref<SceneObject> m_sleepControl;
    Ref<DrawnObject> m_drawnObject;

    Ref<Component_ProgressMeter> m_progressMeter;
    Ref<Component_ProgressMeterRider> m_progressMeterRider;
    Timer m_ellipsisTimer{1.4f};
    size_t m_ellispisCount = 0;
    Ref<engine::ParticleSystem> m_zzzParticles;
    Ref<engine::ParticleSystem> m_chimneySmoke;
    bool m_playedEnterExitSoundThisFrame = false;
    float lastBgAdjust = 0;

    int m_agreedUponSpeedUpCost = 1;
};
