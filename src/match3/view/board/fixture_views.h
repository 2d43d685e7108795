#pragma once

#include "engine/prelude.h"
#include "match3/model/items/fixtures.h"
#include "match3/view/item_view.h"

namespace match3 {

class BorderModel;
class CellModel;
class CollectionModel;
class Conveyor;
class DyeRug;
class RoadNodeModel;

// Shows one piece of a conveyor belt.
class ConveyorView : public Component {
public:
    Shared<Conveyor> model;
    int form = 0; // Which of its two looks it shows.

    void ChangeForm() { form = 1 - form; }
};

// Shows a toy, an antique or a mouse.
class Collection : public Component {
public:
    Shared<CollectionModel> Model;
};

// Shows one cell of a road.
class RoadNodeView : public Component {
public:
    Shared<RoadNodeModel> model;
};

// The base of the fixtures that are one rig below their object. Without a rig its operations do nothing.
class RiggedView : public Component {
public:
    const Ref<engine::Rig>& anim();
    void UpdateSkin(std::string_view skinName);
    void ShowAnim(std::string_view animName, bool loop = false, float startTime = 0);

private:
    Ref<engine::Rig> m_anim;
};

// Shows the jam on a cell.
class JamView : public RiggedView {
public:
    Ref<CellModel> model;
};

// Shows a wall that can be broken.
class BorderView : public RiggedView {
public:
    Shared<BorderModel> model;
};

// Shows the rug that dyes the piece on it.
class DyeRugView : public RiggedView {
public:
    const Shared<DyeRug>& Model() const { return m_model; }
    void SetModel(Shared<DyeRug> model);
    void UpdateView();

private:
    Shared<DyeRug> m_model;
};

// Marks one end of a teleporter: an entrance shows its child "bottom", an exit its child "top".
class PortalView : public Component {
public:
    const Ref<CellModel>& model() const { return m_model; }
    void SetModel(const Ref<CellModel>& cell);

private:
    Ref<CellModel> m_model;
};

// Shows a bubble nozzle that stands outside the cells.
class OutBubbleNozzle : public ItemView {
public:
    Shared<OutBubbleNozzleModel> nozzle() const { return model().As<OutBubbleNozzleModel>(); }

    void UpdateView() override;
    void OnDirectionChange();
    // Blows a bubble into the cell that it faces.
    void ShowPopAnim();
};

} // namespace match3
