#pragma once

#include "match3/engine/base_command.h"
#include "match3/engine/elim_source.h"

namespace match3 {

class AdditionModel;
class CellModel;
class ElementModel;
class ItemModel;
class ObstacleModel;

// The base of the commands that hit one cell once a frame, from its top layer down, until what stood there at the
// first strike is gone or can take no more.
class StrikeCellCmd : public BaseCommand {
public:
    void Update(float deltaTime) override;

protected:
    StrikeCellCmd(Ref<CellModel> cell, ElimSource source) : m_targetCell(std::move(cell)), m_source(source) {}

    // Notes the layers and readies the pieces that need more than plain hits.
    virtual void MarkLayers();

    Ref<CellModel> m_targetCell;

private:
    static constexpr int kPlentyOfStrikes = 999;

    struct Layer {
        Shared<ItemModel> item;
        int strikesLeft = kPlentyOfStrikes;

        // Uses one strike, if the layer is still the marked one and can be hit.
        bool TakeStrike(const Shared<ItemModel>& present);
    };
    enum class Stage { Marking, Striking, Finished };

    // Gives the number of strikes that the element takes.
    int Prepare(const Shared<ElementModel>& element) const;
    bool Strike();

    ElimSource m_source;
    Stage m_stage = Stage::Marking;
    Layer m_obstacle;
    Layer m_element;
    Layer m_addition;
};

// A lawnmower clears a cell. Nothing falls into it meanwhile.
class ClearCellCmd : public StrikeCellCmd {
public:
    ClearCellCmd(Ref<CellModel> cell, float recieveDelayTime)
        : StrikeCellCmd(std::move(cell), ElimSource::Lawnmower), m_recieveDelayTime(recieveDelayTime) {}

    std::string ToString() const override { return "ClearCellCmd"; }
    void Update(float deltaTime) override;

private:
    void MarkLayers() override;

    float m_recieveDelayTime;
};

} // namespace match3
