#pragma once

#include "engine/values/ordered_map.h"
#include "events/jigsaw/jigsaw_task_goal.h"

#include <functional>

class Board;

// The counting of a list of task rows, for the puzzle's tasks and the event shop's alike: each keeps its rows, its
// progress by goal id and the ids claimed, and says which rows are open now. Each count answers whether any progress
// moved, so that its caller saves and refreshes once.
namespace task_track {

using Progress = engine::OrderedMap<std::string, int>;
using Claimed = engine::OrderedSet<std::string>;
using RowTest = std::function<bool(const JigsawTaskGoal&)>;

struct Track {
    const JigsawTaskGoal::Rows& rows;
    Progress& progress;
    const Claimed& claimed;
    RowTest isOpen;
};

// Adds `count` to every open row of that action, not claimed and not yet done, whose target `takes` accepts; a row
// stops at its count.
bool CountAction(const Track& track, GameActionTypeID type, int count, const RowTest& takes);
// A row to heal all the land is done once the board has no dead land left; a row of the land healed in all follows
// the living cells upward.
bool CountHealedLand(const Track& track, const Board& board);
// A row to own objects follows, upward, how many of its object or category stand on the board.
bool CountObjectsOwned(const Track& track);

// The points of the rows claimed, and of all the rows.
int ClaimedPoints(const JigsawTaskGoal::Rows& rows, const Claimed& claimed);
int TotalPoints(const JigsawTaskGoal::Rows& rows);

// The order of a list of task rows: those that can be claimed first, then by goal id as the game's culture orders
// text.
bool ListsBefore(const std::string& a, bool aClaimable, const std::string& b, bool bClaimable);

} // namespace task_track
