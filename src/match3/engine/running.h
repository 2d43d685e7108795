#pragma once

#include "engine/prelude.h"
#include "match3/model/grid_geometry.h"

class VariableSpeedConfigScriptable;
enum class GameActionTypeID;

namespace engine {
struct AudioClip;
}

namespace match3 {

class CellModel;
class EffectController;
class Element;
class ElementModel;
class Engine;
class Grid;
class GridModel;
class LevelController;
class LevelModel;
struct LevelLog;

// Short ways from the engine and its commands to the level that is running. They throw outside a level.
struct Running {
    static LevelController& Controller();
    static LevelModel& Level();
    static GridModel& GridModel_();
    static Grid& Board();
    static EffectController& Effects();
    static LevelLog& Log();
    static const VariableSpeedConfigScriptable& Timings();
    // Whether the player is playing, as opposed to the opening and the bonus phase.
    static bool IsPlaying();
    static bool IsBonusPhase();

    // The cell at the piece's position.
    static Ref<CellModel> CellOf(const ElementModel& element);
    // Empty for a missing piece, or one without a view.
    static Ref<Element> ViewOf(const Shared<ElementModel>& element);
    // Makes the piece's view and puts it on the board.
    static Ref<Element> AddView(const Shared<ElementModel>& element, bool mask = false);
    // A view that is missing or was removed already is ignored.
    static void RemoveView(const Ref<Element>& view);
    // A special piece that a cover has kept through its own blast stays as a plain jelly of its colour, which matches
    // and looks like one.
    static void KeepAsJelly(const Shared<ElementModel>& piece);
    // Shows an effect among the board's effects for that long.
    static void ShowEffect(const std::string& path, Vector3 position, float seconds);
    static void PlaySound(const Shared<engine::AudioClip>& clip);

    // Tells the daily and event tasks of a special piece that the player has made or spent.
    static void ReportToTasks(GameActionTypeID action, const std::string& targetName);

    // Hits the walls inside and around a square.
    static void HitBordersAround(GridPosition centre, int distance);
};

// Where a cell's centre lies in the board's space.
inline Vector3 PlaceOf(GridPosition position, float z = 0) {
    return {position.col, position.row, z};
}

} // namespace match3
