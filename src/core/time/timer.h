#pragma once

#include "core/containers/range.h"

#include <optional>
#include <string>

class SaveData_Timer;

// A countdown in seconds. It moves only when its owner updates it, and does nothing by itself at zero.
class Timer {
public:
    static constexpr float k_defaultTimerTime = 1;

    Timer() = default;
    explicit Timer(float seconds) { Set(seconds); }
    Timer(float hours, float minutes, float seconds) : Timer(GetSeconds(hours, minutes, seconds)) {}
    // With a range, the length is drawn now and again at every Reset.
    Timer(float min, float max) : Timer(RangeF(min, max)) {}
    explicit Timer(RangeF range) : m_timeRange(range) { Set(range); }
    // `containOffline` takes off the time that has passed since the record was made.
    explicit Timer(const engine::Shared<SaveData_Timer>& record, bool containOffline = false);

    float OriginalTime() const { return m_originalTime; }
    float TimeLeft() const { return m_timeLeft; }
    float Time() const { return m_timeLeft; }
    bool Done() const { return m_timeLeft <= 0; }
    bool Going() const { return m_timeLeft > 0; }
    // Fractions of the full length.
    float PercentElapsed() const { return (m_originalTime - m_timeLeft) / m_originalTime; }
    float PercentLeft() const { return m_timeLeft / m_originalTime; }

    // `clamp` stops it at zero, or at its full length when run backwards.
    void Update(float deltaTime, bool clamp = false);
    bool IsUpdateDone(float deltaTime);

    void Set(float seconds) { m_timeLeft = m_originalTime = seconds; }
    void Set(RangeF range) { Set(range.Random()); }
    void SetOriginalTime(float seconds);
    void Reset();
    void ResetToPercent(float percentLeft) { m_timeLeft = m_originalTime * percentLeft; }
    void AddTime(float deltaTime) { m_timeLeft += deltaTime; }
    void Invert() { m_timeLeft = m_originalTime - m_timeLeft; }
    void TimeTravelTo(float time) { m_timeLeft = time; }
    // Takes off time that passed while nobody counted it, such as the game's time closed or in the background. When any
    // did, at least one second is left afterwards.
    void TakeOffTimeAway(double secondsAway);

    static constexpr float GetSeconds(float hours, float minutes, float seconds) {
        return hours * 3600 + minutes * 60 + seconds;
    }

    std::string ToString() const;
    // "1h 2m 5s" in the player's language. With fewer than three sections, a last one of hours or minutes is
    // counted up by one. Parts that are zero are left out.
    std::string GetDisplayString() const { return GetDisplayString(m_timeLeft); }
    static std::string GetDisplayString(float totalSeconds, bool addLeadingZeros = false,
                                        int numberOfSignificantSections = 3);

    engine::Shared<SaveData_Timer> GetSaveDataObject() const;
    void InitFromSaveData(const engine::Shared<SaveData_Timer>& record);
    // When any time has passed, at least one second is left afterwards.
    void InitFromSaveData_ContainesOfflineTime(const engine::Shared<SaveData_Timer>& record);

private:
    float m_timeLeft = k_defaultTimerTime;
    float m_originalTime = k_defaultTimerTime;
    std::optional<RangeF> m_timeRange;
};
