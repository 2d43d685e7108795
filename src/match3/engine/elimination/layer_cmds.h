#pragma once

#include "match3/engine/base_command.h"

// The commands that show what has happened to the layers around a piece. Each lasts one frame.
namespace match3 {

class AdditionModel;
class BorderModel;
class CollectionModel;
class ItemView;
class Obstacle;
class ObstacleModel;

// Sends a layer's view to its goal, if it has one, and has it show its new hit points.
class LayerHitCmd : public BaseCommand {
public:
    void Start() override;
    void Update(float) override { Done(); }

protected:
    LayerHitCmd(Ref<ItemView> view, int targetIndex) : m_view(std::move(view)), m_targetIndex(targetIndex) {}

private:
    Ref<ItemView> m_view;
    int m_targetIndex;
};

class BreakObstacleCmd : public LayerHitCmd {
public:
    BreakObstacleCmd(const Shared<ObstacleModel>& obstacle, int targetIndex);

    std::string ToString() const override { return "BreakObstacleCmd"; }
};

class CrushAdditionCmd : public LayerHitCmd {
public:
    CrushAdditionCmd(const Shared<AdditionModel>& addition, int targetIndex);

    std::string ToString() const override { return "CrushAdditionCmd"; }
};

class ObstacleDisappearCmd : public BaseCommand {
public:
    explicit ObstacleDisappearCmd(const Shared<ObstacleModel>& obstacle);

    std::string ToString() const override { return "ObstacleDisappearCmd"; }
    bool BlocksSwaps() const override { return true; }
    void Start() override;
    void Update(float) override { Done(); }

private:
    Ref<Obstacle> m_view;
};

class ElimBorderCmd : public BaseCommand {
public:
    explicit ElimBorderCmd(Shared<BorderModel> border) : m_model(std::move(border)) {}

    std::string ToString() const override { return "ElimBorderCmd"; }
    void Update(float) override { Done(); }
    void Done() override;

private:
    Shared<BorderModel> m_model;
};

// A toy or an antique that has come free blasts the cells that it lay under, sparing bombs.
class OnCollectionCleanedCmd : public BaseCommand {
public:
    explicit OnCollectionCleanedCmd(Shared<CollectionModel> collection) : m_model(std::move(collection)) {}

    std::string ToString() const override { return "OnCollectionCleanedCmd"; }
    void Start() override;

private:
    Shared<CollectionModel> m_model;
};

} // namespace match3
