/*
 * Brings the board in line with a changed addition: a different model gets a new view in place of
 * the old one, the same model keeps its view, and the view then reacts to its hit points.
 */
#include "match3/model/add_addition_cmd.h"

#include "match3/level/level_controller.h"
#include "match3/model/items/addition_model.h"
#include "match3/view/addition.h"
#include "match3/view/asset_utility.h"
#include "match3/view/grid.h"

namespace match3 {

void AddAdditionCmd::Start() {
    const Ref<Grid> board = LevelController::Current()->CurrGridView();
    Ref<Addition> view = m_oldAddition ? board->GetAddition(m_oldAddition) : nullptr;
    if (m_addition != m_oldAddition) {
        board->DestroyItem(view, true);
        view = AssetUtility::CreateAddition(m_addition, true);
        board->AddItem(view);
    }
    if (view) {
        view->OnHPChange();
    }
}

} // namespace match3
