#pragma once

#include "engine/core/ref.h"
#include "game/facts/fact.h"

#include <cstdint>
#include <string>

class DrawnObject;

namespace facts {

// A merge has made its outputs.
struct Merged {
    // Destroyed by now, though its fields still read.
    engine::Ref<DrawnObject> leader;
    // Unless it has gone already.
    engine::Ref<DrawnObject> output;
    // Template names.
    std::string input;
    std::string mainOutput;
    // With the leader.
    int inputs = 0;
    bool fiveOrMore = false;
    // 0 for a merge that the player made; one more for each merge of a merge's output.
    int chainDepth = 0;
    // The object whose merge began the chain.
    uint64_t originator = 0;
};

// The reactions to a merge in their order: what counts merges, then what hands out a pack for one, which comes last.
enum class MergedStep { Count, Packs, End };

inline constinit Fact<Merged, MergedStep> OnMerged{Kept::WithNextSave};

// Something has been harvested: the drop is on its way.
struct Harvested {
    engine::Ref<DrawnObject> source;
    std::string name;
};

inline constinit Fact<Harvested> OnHarvested{Kept::WithNextSave};

// The player has sold an object, or thrown it away for nothing.
struct Sold {
    engine::Ref<DrawnObject> object;
    std::string name;
    // 0 for one thrown away.
    int coins = 0;
};

inline constinit Fact<Sold> OnSold{Kept::WithNextSave};

// A fog area has gone, and the land under it is open.
struct FogLifted {
    // Of a home; else of a level or an event's map.
    bool atHome = false;
};

inline constinit Fact<FogLifted> OnFogLifted{Kept::WithNextSave};

// A dead cell of the board has come back to life.
struct CellHealed {};

// The reactions to a healed cell in their order: the daily goals, the pass, then the lists of tasks, the puzzle's
// before the shop's. They are one chain: it is told with `RaiseUntilThrow`, and a listener that throws ends it.
enum class CellHealedStep { Goals, Pass, PuzzleTasks, ShopTasks, End };

inline constinit Fact<CellHealed, CellHealedStep> OnCellHealed{Kept::WithNextSave};

// The last dead cell of a level that is being played has come back to life, told once the level's goals have counted
// it.
struct AllLandHealed {};

inline constinit Fact<AllLandHealed> OnAllLandHealed{Kept::WithNextSave};

// A merge on dead land has brought it back to life, told once the level's goals have counted it.
struct MatchedOnDeadLand {
    // The merge's main output.
    engine::Ref<DrawnObject> object;
};

inline constinit Fact<MatchedOnDeadLand> OnMatchedOnDeadLand{Kept::WithNextSave};

// A rodevor has been beaten, told once the level's goals have counted it.
struct RodevorKilled {};

inline constinit Fact<RodevorKilled> OnRodevorKilled{Kept::WithNextSave};

// An object's taps may have changed: it came into play or back to life, was tapped or recharged.
struct TapsChanged {
    engine::Ref<DrawnObject> object;
};

inline constinit Fact<TapsChanged> OnTapsChanged{Kept::WithNextSave};

// An object has joined the board's lists as it came into play, or left them as it went.
struct ObjectsChanged {
    engine::Ref<DrawnObject> object;
    std::string name;
    bool added = false;
};

inline constinit Fact<ObjectsChanged> OnObjectsChanged{Kept::WithNextSave};

// The player has tapped an object that belongs to a live event, whose tap behaviour names the call that the event
// answers; the object goes once the fact is told.
struct EventObjectTapped {
    engine::Ref<DrawnObject> object;
    std::string call; // such as "CustomCall_MushroomAdventure"
};

inline constinit Fact<EventObjectTapped> OnEventObjectTapped{Kept::WithNextSave};

// A tap has dropped a pack of cards, which goes to the album rather than onto the board.
struct CardPackDropped {
    std::string packName; // the dropped object's name
};

inline constinit Fact<CardPackDropped> OnCardPackDropped;

} // namespace facts
