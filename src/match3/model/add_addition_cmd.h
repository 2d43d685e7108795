#pragma once

#include "match3/engine/base_command.h"

namespace match3 {

class AdditionModel;

// Shows what CellModel::AddAddition has done. It lasts one frame.
class AddAdditionCmd : public BaseCommand {
public:
    // `oldAddition` is what the cell had before: nothing, the one replaced, or the same with fewer hit points.
    AddAdditionCmd(Shared<AdditionModel> addition, Shared<AdditionModel> oldAddition)
        : m_addition(std::move(addition)), m_oldAddition(std::move(oldAddition)) {}

    void Start() override;
    void Update(float) override { Done(); }
    std::string ToString() const override { return "AddAdditionCmd"; }

private:
    Shared<AdditionModel> m_addition;
    Shared<AdditionModel> m_oldAddition;
};

} // namespace match3
