/*
 * Defines the members of both elimination commands with bodies that call engine::Pending; the
 * symbols are those of elim_element_cmd.cpp, so a program can link just one of the two.
 */
#include "match3/engine/elimination/elim_element_cmd.h"

#include "engine/core/pending.h"

namespace match3 {

ElimElementCmd::ElimElementCmd(Shared<ElementModel>) {
    engine::Pending("match3: engine");
}

void ElimElementCmd::Start() {
    engine::Pending("match3: engine");
}

// The base class has no default constructor, hence the nullptr, which its constructor here
// ignores.
ElimAddStepElemCmd::ElimAddStepElemCmd(Shared<ElementModel>) : ElimElementCmd(nullptr) {
    engine::Pending("match3: engine");
}

void ElimAddStepElemCmd::Update(float) {
    engine::Pending("match3: engine");
}

void ElimAddStepElemCmd::Done() {
    engine::Pending("match3: engine");
}

void ElimAddStepElemCmd::StartFly() {
    engine::Pending("match3: engine");
}

void ElimAddStepElemCmd::UpdateMoveDisplay() {
    engine::Pending("match3: engine");
}

} // namespace match3
