#pragma once

#include "engine/prelude.h"

namespace match3 {

class CellModel;

// The engine's scheduler of commands and receive delays.
class Commander {
public:
    // Whether the cell is waiting out a receive delay. Every test of a cell's availability asks this.
    bool IsContainDelayRecvs(const CellModel* cell) const;
    // Whether a command is scheduled during which the player may not swap: exactly one of DelayElimLawnmower,
    // SprawlJamCmd, SprayBubblesCmd, TrainRollingCmd, TransferSpeicalPiecesCmd, ExitClimberCmd, MoveClimberCmd,
    // ConveyorMoveCmd, DyeRugTakeEffectCmd, SwitchAlternaterStateCmd, ObstacleDisappearCmd, SprawlCottonFromCreatorCmd,
    // SprawlCottonCmd, CountDownClockCmd, ResetCuckooClockCmd, RingNextTelephoneCmd, CurtainSwitchCmd, JammingTimeCmd
    // and TriggerPopcornBucketCmd.
    bool ContainsSwapBlockingCommand() const;
};

} // namespace match3
