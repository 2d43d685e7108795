#pragma once

#include "engine/values/date_time.h"
#include "platform/common/singleton.h"
#include "platform/storage/stored_key.h"

namespace Qelm::Timer {
class TimerBase;
}

// The player's match-3 lives: one comes back every 30 minutes of server time up to the maximum, and a window of
// infinite lives may run beside them. Entering a level costs one; winning it or leaving before the first move gives it
// back, except while infinite lives run. Instants are UTC; the minimum instant means unset.
class Match3EnergyManager : public SingletonClass<Match3EnergyManager> {
public:
    static constexpr int RecoverMinutesPerEnergy = 30;
    static const StoredInt SaveString_EnergyCount;
    static const StoredText SaveString_StartCountDown;
    static const StoredLong SaveString_InfiniteEndTime;
    static const StoredLong SaveString_InfiniteCheckTime;

    // Start-up and reload

    // Loads, catches up the refills that fell due while the game was closed, and loads the infinite window.
    void Init();
    // Forgets everything in memory and runs Init again.
    void ReloadAction();
    void LoadData();
    void SaveData() const;
    // The stored lives have been read; before that, a refresh would save a count of nothing over them.
    bool HasLoaded() const { return m_hasLoaded; }

    // The count

    // May exceed the maximum: gifts and rewards are not capped. Setting it saves nothing and starts no timer.
    int EnergyCount() const { return m_energyCount; }
    void SetEnergyCount(int count) { m_energyCount = count; }
    // 8 while the battle pass's gold pass is paid for, else 5; read afresh at every use.
    static int MaxEnergyCount();
    // A refill is pending; the HUD shows the time left to NextFillTime.
    bool InCountDown() const;
    bool IsCanEnterMatch3() const { return m_energyCount > 0; }

    // Catches up the refills on the 30-minute grid of the first start and arms the timer for the next one.
    void RefreshData(bool& hasEnergyChange, bool refreshUI);
    // Spends one life, never below 0.
    void LoseEnergy();
    // Adds lives without bound; counts below 1 are ignored.
    void AddEnergy(int count, bool refreshUI = true);
    // The same, with the lives flying to the HUD when the player is at home.
    void RewardMatch3Energy(int count);

    engine::DateTimeOffset StartCountDownTime; // Start of the running refill period.
    engine::DateTimeOffset NextFillTime;       // When its life arrives.

    // Infinite lives

    bool InInfiniteEnergy() const;
    engine::DateTimeOffset InfiniteEnergy_EndTime() const { return m_infiniteEnergyEndTime; }
    void SetInfiniteEnergy_EndTime(engine::DateTimeOffset time) { m_infiniteEnergyEndTime = time; }
    // Tops the lives up to the maximum and extends the window from the later of now and its end.
    void AddInfiniteTime(int seconds);
    // A grant stamped more than a minute ahead of the server's clock cancels the window.
    void LoadInfiniteEnergyData();
    void SaveInfiniteEnergyData() const;
    // No refill is timed from now on until the lives are read again, as at a reload; the lives stay.
    void ForgetRefillTimer();

private:
    void OnCountDown(int generation);
    void ArmRefillTimer();
    void ArmInfiniteEndTimer();
    void OnResume(bool paused);

    int m_energyCount = 0;
    bool m_hasLoaded = false;
    Shared<Qelm::Timer::TimerBase> countDownTimer;
    // Each armed refill timer carries the number it was armed with. One that fires after it was replaced is stale,
    // which keeps a timer that could not be removed any more from adding a second life.
    int m_refillGeneration = 0;
    bool m_listensForResume = false;

    bool hasLoadInfiniteData = false;
    engine::DateTimeOffset m_infiniteEnergyEndTime;
    engine::DateTimeOffset infiniteEnergy_CheckTime;
    Shared<Qelm::Timer::TimerBase> timer_InfiniteEnd;
};
