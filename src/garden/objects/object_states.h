#pragma once

// What a board object is doing. It decides the object's work in each frame and what others may do with it.
enum class MatchStateID {
    Idle,
    BeingCarried,
    SwoopingToCell,
    SwoopingToOffGridLocation,
    PostSwoopStillSelected,
    ReservedForMatch,
    ReservedForMatchRecheck, // an off-grid partner while the search is repeated
    ReservedByEnemy,
    Matching,
    FlyingToUI,
    Dying,
    Death,
    Icon,
    Keyhole,
    DrawOnly,
    ExChange, // being packed into a loot orb
    Sorting,
    ForSaveData, // exists only to make a save record
};

enum class DeathReasonID {
    None,
    LifeTimedOut,
    HarvestedAway,
    MasterMatched,
    SlaveMatched,
    ReachedTarget,
    Tapped,
    Replaced,
    SoldOrTrashed,
    PurposeFulfilled,
    UnSummoned,
    CheatUsed,
    Sold,
    NoHPLeft,
    LootOrbExchange,
    Error,
    ChestOpen,
    FogChestTimeOut,
};

// Whether a creature chose its work or was sent to it.
enum class AutonomyLevelID { Autonomous, UserDirected };

enum class DragonPowerHeadlineStyleID { SpecificToEveryDragon, OverallDelta };
