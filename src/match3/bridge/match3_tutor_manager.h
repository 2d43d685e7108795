#pragma once

#include "engine/tween/tween.h"
#include "match3/level/tutor_config.h"
#include "platform/common/singleton.h"

namespace match3 {
class CellModel;
}

// The pieces of the play scene that a tutorial step shows.
class TutorPanel : public Component {};

// Runs the scripted tutorial steps of match-3 levels.
class Match3TutorManager : public SingletonClass<Match3TutorManager> {
public:
    using Cell = Ref<match3::CellModel>;

    Shared<match3::TutorConfig> currTutor;
    engine::Tween touchDelayTweener; // Runs while the step may not yet be tapped away.

    void TutorInit();
    // Whether a step is due; it becomes the current one.
    bool HasTutorInStart(int level, int movestep);
    void ExecuteTutor(Shared<match3::TutorConfig> step);
    void TutoDone();
    void SetIsTutorOver(bool over);

    bool isTutorAct() const { return static_cast<bool>(currTutor); }
    bool IsAllowMove(const Cell& cell) const;
    // False when the current step controls any of them.
    bool CheckCellClickable(const std::vector<Cell>& cells) const;
};
