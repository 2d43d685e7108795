#pragma once

#include "match3/engine/specials/elim_square_no_color_cmd.h"

// A plane that is swapped with another special piece. All begin with the plane's own small blast.
namespace match3 {

// Two planes make three.
class ElimPlanePlaneCmd : public ElimSquareNoColorCmd {
public:
    ElimPlanePlaneCmd(Shared<ElementModel> plane, const Shared<ElementModel>& other);

    std::string ToString() const override { return "ElimPlanePlaneCmd"; }

private:
    void Bomb() override;

    Ref<Element> m_view2;
};

// The plane carries the other piece to its target, where that goes off. With no target, it is lost.
class PlaneCarrierCmd : public ElimSquareNoColorCmd {
public:
    PlaneCarrierCmd(Shared<ElementModel> plane, Shared<ElementModel> cargo);

    void Done() override;

protected:
    virtual void SetOff(const Shared<ElementModel>& cargo) const = 0;

private:
    void OnPlaneLanded(const Ref<CellModel>& target) override;

    Shared<ElementModel> m_cargo; // Until it is delivered.
};

class ElimPlaneAndStripedCmd : public PlaneCarrierCmd {
public:
    using PlaneCarrierCmd::PlaneCarrierCmd;

    std::string ToString() const override { return "ElimPlaneAndStripedCmd"; }

private:
    void SetOff(const Shared<ElementModel>& cargo) const override;
};

class ElimPlaneBigBombCmd : public PlaneCarrierCmd {
public:
    using PlaneCarrierCmd::PlaneCarrierCmd;

    std::string ToString() const override { return "ElimPlaneBigBombCmd"; }

private:
    void SetOff(const Shared<ElementModel>& cargo) const override;
};

} // namespace match3
