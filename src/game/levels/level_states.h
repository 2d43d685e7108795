/*
 * Names the main state of a level and the steps within each ending, which Level::Update and its
 * helpers move through one at a time.
 */
#pragma once

// The states of a garden level, and the steps of its three endings.

enum class LevelStateID { NONE, Playing, Complete, Defeat, Resetting };

// The order is part of the meaning: ShouldSimulateLevel and AllowGoalProgress compare steps with
// >= and <=. A new step must go where it falls in time, on the right side of BringHomeMenu and
// PauseBeforeHealDeadLand.
enum class LevelCompleteStateID {
    NONE,
    PauseBeforeHealDeadLand,
    HealDeadLand,
    BringDeadThingsToLife,
    CreateLifeOnEmptyTiles,
    UnSummon,
    LevelWinBanner,
    PauseBeforeLevelStatsScreen,
    StarTally,
    TimeTally,
    PointsTally,
    BringHomeMenu,
    ReturnToWorldMap,
};

enum class LevelDefeatedStateID { NONE, SummonOnslaught, ShowDefeatHeadline, CameraFade, ReturnToWorldMap };

enum class ResettingStateID { NONE, StartReset, PauseBeforeExit, ResetAndExit };

enum class StarTallyStateID { NONE, Star1, Star2, Star3 };

enum class TimeTallySateID { NONE, PlayerTimeTickUp, TimeQualityStamp, NewTimeRecord, DelayBeforeTransToPoints };

enum class PointsTallyStateID {
    NONE,
    SpeedBonusTickUp,
    SpeedBonusQualityStamp,
    PlayerScoreTickUp,
    PlayerScoreQualityStamp,
    NewHighScoreRecord,
    WaitForContinueTap,
};

enum class WinStampTierID { NONE, Good, Great, Epic };

enum class SpecialStateID { NONE, ResetIsASuccess };
