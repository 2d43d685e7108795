#pragma once

#include "engine/canvas/ui.h"
#include "engine/prelude.h"

namespace match3 {

class SwapablePair;

// A tester's tool that plays levels by itself, with a small overlay to steer it. It survives scene changes.
class LevelRobot : public Component {
public:
    inline static Ref<LevelRobot> Instance;

    // Makes the robot if there is none.
    static Ref<LevelRobot> Summon();
    static bool IsSimulating() { return Instance && Instance->m_isSimulating; }

    void Describe(Fields& fields) override;

    bool isVisible = false;
    bool simNextLevel = false; // After a level, goes on to the next in the list instead of replaying it.
    bool isInvencible = false; // Plays on without moves.

    void Play();
    void Stop();
    // From 0 for the slowest to 1 for the fastest.
    void SetTimeScale(float value);
    // Makes one move in the running level, preferring one that advances a goal.
    static void DoSimSwap();

    bool HasNextLevel() const;
    void RestartSimLv();
    // The same after a pause.
    void SimRestartLv();
    void PlayNextLevel();
    void AutoReplayCurLevel();
    void RefreshCurrentSimLvIndex();
    void StopRobotCoroutine() { StopAllRoutines(); }

    void SwitchVisibleState();
    void Hide() const { m_rootObj->SetActive(false); }
    void RefreshVisible() const;
    void RefreshLevelId() const;
    void UpdateButtonText() const;

private:
    void OnCreated() override;
    void OnDestroyed() override;

    void LevelDoStart();
    void SimulatePlay();
    Routine RunPlay(float thinkTime);
    Routine RestartAfterPause();
    void LoadSimLevel() const;
    static Shared<SwapablePair> ChoosePair(const std::vector<Shared<SwapablePair>>& pairs);

    float m_minTimeScale = 1;
    float m_maxTimeScale = 2;
    Ref<SceneObject> m_rootObj;
    Ref<engine::Button> m_playOrStopButton;
    Ref<engine::Text> m_levelIdText;
    Ref<engine::Text> m_stopOrPlayText;
    Ref<engine::Toggle> m_autoNextLevel;
    Ref<engine::Toggle> m_alwayWin;
    Ref<engine::Slider> m_sliderTimeScale;

    bool m_isSimulating = false;
    int m_simLvIndex = 0;
    float m_sliderValue = 0.5f;
    RoutineHandle m_playing;
};

} // namespace match3
