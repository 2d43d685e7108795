#pragma once

#include "engine/prelude.h"
#include "platform/common/singleton.h"

class SaveData_PlayerData;

// The countdown of a timed level, the offer of more time, and a one-time pointer to the shop. It is part of the level
// scene.
class ChallengeLevelController : public Qelm::Singleton<ChallengeLevelController> {
public:
    enum class TutorialState { ShowingGameTip, ShowShopButton, ShopIsOpen, Disabled };
    enum class LevelState { Intro, Running, Paused, Finished, Disabled };

    // Time left from an earlier visit is kept.
    void Init(float totalSeconds);
    void SetSavedData(float secondsLeft, int numPurchases);
    void SetAsDisabled() { levelState = LevelState::Disabled; }
    void Deactivate() { SetAsDisabled(); }
    void StartTimer() { levelState = LevelState::Running; }
    void SetPaused(bool isPaused);
    // Neither finished nor disabled.
    bool IsCounting() const { return levelState != LevelState::Finished && levelState != LevelState::Disabled; }
    bool IsTimeUp() const { return timeLeftInSeconds < 0.2f; }
    float TimeLeftInSeconds() const { return timeLeftInSeconds; }
    float TotalTimeTaken() const { return totalTimeInSeconds - timeLeftInSeconds; }
    int NumPurchasesMade() const { return numPurchasesMade; }

    // Buying time. The first purchase of the whole game is free.
    int GetTimeBoostCost() const;
    float GetTimeAwarded() const;
    void AwardMoreTime(float additionalTimeInSeconds);
    void OnExtraTimePurchased();
    void OnExtraTimeCancelled();

    void ShowShopTutorial();
    void UpdateShopTutorial();
    Routine ShowTimeUpBanner();

    static void OnSave(const Shared<SaveData_PlayerData>& data);
    static void OnLoad(const Shared<SaveData_PlayerData>& data);

    static inline bool hasReceivedFreeTimeBoost = false;
    TutorialState ShopTutorialState = TutorialState::Disabled;
    LevelState levelState = LevelState::Intro;
    float totalTimeInSeconds = 0;
    float timeLeftInSeconds = -1; // negative until there is a countdown
    int numPurchasesMade = 0;

private:
    void Update() override;
    void CountDown();
};
