#pragma once

#include "match3/engine/base_command.h"

namespace match3 {

class CellModel;

// Shows a shuffle: the pieces swirl round the centre of the view and settle on their new cells. It is started
// directly, not by the scheduler, and ends by itself.
class ShuffleCmd : public BaseCommand {
public:
    explicit ShuffleCmd(std::vector<Ref<CellModel>> cellList) : m_shuffleList(std::move(cellList)) {}

    std::string ToString() const override { return "ShuffleCmd"; }
    void Start() override;

private:
    // Gives the seconds that the longest swirl takes.
    float ShuffleAnim(Vector3 centre) const;

    std::vector<Ref<CellModel>> m_shuffleList;
};

} // namespace match3
