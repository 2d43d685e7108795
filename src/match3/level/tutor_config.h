#pragma once

#include "engine/prelude.h"
#include "engine/values/json.h"
#include "match3/model/grid_geometry.h"

namespace match3 {

// One step of an in-level tutorial.
struct TutorConfig {
    // The `tutoType` of a step that blocks the board until it is tapped away, and counts as a move.
    static constexpr int kTapToContinue = 5;

    TutorConfig() = default;
    // Throws ConfigError unless the record has every key.
    TutorConfig(const engine::Json& step, std::string name);

    std::string tutorName = "null";
    int actLv = 0;       // The level's number less one.
    int tiggermove = 0;  // The moves made when it is due.
    int isMask = 1;      // 1 dims the screen.
    int touchDelay = -1; // Seconds before it can be tapped away.
    int tutoType = 0;
    std::vector<GridPosition> hightCells; // Left bright.
    std::vector<GridPosition> ctrlCells;  // The only ones that may be touched.
    std::string gameObjNames;             // "target" or "moves" lights up that part of the top bar.
    std::string desc;                     // The term of its text.

    // These are only carried from reading to writing.
    int id = 0;
    std::string actScene;
    int tutoIndex = 0;
    int nextIndex = 0;
    int actNext = -1;
    int delayActive = 0;
    int isBlock = 0;
    int trigger = 1;
    int resetIndex = 0;
    int delayShow = 0;
    int introPos = 0;
    int introOffest = -1;
    int showContinue = 0;
    int continuePos = 0;
    int arrowDir = 0;
    int showCenterBox = 0;
    std::string title;
    std::string img;
    int npc = 2;
    int npcPos = 2;
    int showContinuebtn = 0;
    int isShowOnce = 1;
    int useProp = 0;

    // From a list of [row, column] pairs.
    static std::vector<GridPosition> ListToArray(const engine::Json& list);
    // The record, without the name.
    engine::Json GetConfigDict() const;
    std::string ToString() const;
};

} // namespace match3
