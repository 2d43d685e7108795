#pragma once

#include "core/time/clocks.h"
#include "engine/prelude.h"
#include "engine/values/date_time.h"

class SaveData_VictoryChest;

enum class VictoryChestState { Empty, Locked, Unlocking, Ready };

// One slot of the chest room. Its state is computed from the server's clock: nothing is written when a countdown ends.
class VictoryChestVO {
public:
    static constexpr auto k_Empty = "Empty";

    // Empty, as if it had come in now.
    VictoryChestVO() = default;
    explicit VictoryChestVO(engine::DateTime started) : m_timeUnlockStarted(started) {}

    std::string m_chestPrefabName = k_Empty;
    engine::DateTime m_timeUnlockStarted = QzDate::UtcNow(); // when it came in, then when its countdown began
    bool m_hasStartedUnlocking = false;

    // --- The countdown, by the chest's definition ---

    // Zero for a chest that the definitions do not know.
    engine::TimeSpan TimeToUnlockFromDefinition() const;
    engine::TimeSpan TimeSinceUnlockStarted() const;
    bool IsReady() const { return TimeSinceUnlockStarted() >= TimeToUnlockFromDefinition(); }
    // Whole seconds left, never below 0.
    int TimeToUnlockInSeconds() const;
    std::string GetFormattedTimeRemaining() const;
    // The part of the countdown that has run: 0 at its start, 1 when ready, and more afterwards.
    double GetRemainingTimePercentage() const;

    VictoryChestState GetState() const;
    // Started, ready or not.
    bool IsUnlocking() const { return IsNotEmpty() && m_hasStartedUnlocking; }
    bool IsNotEmpty() const { return m_chestPrefabName != k_Empty; }

    // --- Changes ---

    // Starts the countdown now and saves the player's record.
    void StartUnlocking();
    void SetEmpty();

    Shared<SaveData_VictoryChest> ToSaveData() const;
};
