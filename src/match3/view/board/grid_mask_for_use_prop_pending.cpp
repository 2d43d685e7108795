/*
 * Defines methods of GridMaskForUseProp as placeholders that just report to engine::Pending; they
 * have the same signatures as those in grid_mask_for_use_prop.cpp, so one program can link only
 * one of the two.
 */
#include "match3/view/board/grid_mask_for_use_prop.h"

#include "engine/core/pending.h"

namespace match3 {

void GridMaskForUseProp::Describe(Fields&) {
    engine::Pending("match3: views");
}

void GridMaskForUseProp::Init(const Shared<GridModel>&) {
    engine::Pending("match3: views");
}

void GridMaskForUseProp::Show(const std::vector<GridPosition>&) {
    engine::Pending("match3: views");
}

void GridMaskForUseProp::Show() {
    engine::Pending("match3: views");
}

void GridMaskForUseProp::Hide() {
    engine::Pending("match3: views");
}

bool GridMaskForUseProp::GetTileActive(int, int) const {
    engine::Pending("match3: views");
    // Gives the bool function a value, false, should Pending return.
    return {};
}

void GridMaskForUseProp::CreateTile(int, int) {
    engine::Pending("match3: views");
}

void GridMaskForUseProp::UpdateCornor() {
    engine::Pending("match3: views");
}

void GridMaskForUseProp::ShowCornor(const Shared<engine::Material>&, Vector2Int, int, int) {
    engine::Pending("match3: views");
}

void GridMaskForUseProp::AddCorner() {
    engine::Pending("match3: views");
}

} // namespace match3
