/*
 * Builds and animates the coloured chains that run out from locks. ChainController::Init walks
 * from each lock through neighbouring chain cells of its colour, records which cells that lock
 * holds, and makes one view per cell and one per link between two cells. The views are stored
 * under a key made from the two positions, and ChainView::ShowJump uses the same lookup to shake
 * the links around a cell. A cell's hit points end up as the number of locks that hold it.
 */
#include "match3/view/board/chain_controller.h"

#include "engine/rig/rig.h"
#include "match3/engine/engine.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/asset_utility.h"
#include "match3/view/grid.h"

namespace match3 {

REGISTER_COMPONENT(ChainView);

void ChainView::Describe(Fields& fields) {
    fields.Add("anim", m_anim);
    fields.Add("breakAnim", m_breakAnim);
}

// Both rigs get the same skin, but a turn rotates and flips the main one alone. The type is 1 for
// a link between cells and 2 for the piece on a cell, and must be set before the still clip plays,
// since clip names contain it.
void ChainView::Init(ElementColor color, bool turn, bool connected) {
    for (const Ref<engine::Rig>& rig : {m_anim, m_breakAnim})
        rig->SetSkin(fmt::format("ColorChain_{}", ToInt(color)));
    if (turn) {
        m_anim->Object()->SetLocalEulerAngles({0, 0, 90});
        m_anim->flipX = true;
    }
    m_type = connected ? 1 : 2;
    PlayStillAnim();

    // The end of the break clip hides the whole view, not just the break rig. The view is not
    // destroyed, so the controller's map still finds it.
    m_breakAnim->Completed.Subscribe(this, [this](const Shared<engine::ClipPlay>&) { Object()->SetActive(false); });
    m_breakAnim->Object()->SetLocalPosition({0, 0, -1.1f});
    m_breakAnim->Object()->SetActive(false);
}

// The state is read from the main rig's clip name, so its break clips have to start with "break"
// and other clips must not.
bool ChainView::IsBreaking() const {
    return m_anim->ClipName().starts_with("break");
}

void ChainView::PlayStillAnim() {
    m_anim->Play(fmt::format("still_{}", m_type));
}

// Ignored during a break: a shake would replace the clip, and IsBreaking would then turn false.
void ChainView::PlayShakeAnim(bool left) {
    if (!IsBreaking())
        m_anim->Play(fmt::format("shake{}_{}", m_type, left ? "l" : "r"));
}

// A repeated call does not restart the break. For type 2 and a break to the right, the main rig
// plays "break2_r" and the other one "broken_2".
void ChainView::PlayBreakAnim(bool left) {
    if (IsBreaking())
        return;
    m_anim->Play(fmt::format("break{}_{}", m_type, left ? "l" : "r"));
    m_breakAnim->Object()->SetActive(true);
    m_breakAnim->Play(fmt::format("broken_{}", m_type));
}

void ChainView::ShowJump(bool toLeft, float, GridPosition pos) {
    PlayShakeAnim(!toLeft);
    for (const Vector2& direction : Engine::SIDE_DIRECTIONS) {
        const Ref<ChainView> link = Grid::Current()->ChainController_->GetChainViewByPos(pos, Step(pos, direction));
        // The link on the side opposite the jump is left out: a jump to the left skips the right
        // one. Steps with a negative x or y make the sum negative and so choose the left-hand
        // clip.
        if (link && direction != (toLeft ? kStepRight : kStepLeft))
            link->PlayShakeAnim(direction.x + direction.y < 0);
    }
}

void ChainController::Init(const Shared<GridModel>& grid, const Ref<SceneObject>& parent) {
    m_grid = grid;
    m_chainParent = parent;

    std::vector<Ref<CellModel>> locks = grid->ActiveCells();
    std::erase_if(locks, [](const Ref<CellModel>& cell) { return !cell->HasElement(ElementType::Lock); });
    // Without locks no views are made and the chains keep their hit points.
    if (locks.empty())
        return;
    // Highest row first, with cells in the same row kept in order. The order matters because the
    // first walk to reach a place creates its view, and so decides which way it is turned.
    std::ranges::stable_sort(locks, std::greater(), [](const Ref<CellModel>& cell) { return cell->row; });

    // All counts are cleared before the first walk, because they are added up across locks. A cell
    // held by two locks ends at 2, and a chain that no lock reaches stays at 0.
    for (const Ref<CellModel>& cell : grid->ActiveCells()) {
        if (cell->HasChain())
            cell->Obstacle->SetHp(0);
    }
    for (const Ref<CellModel>& lock : locks) {
        Cells& held = m_lockChainMap.Set(lock->Element, {});
        FollowChain(lock->Pos(), 0, lock->Element->Color(), held);
        for (const Ref<CellModel>& cell : held)
            cell->Obstacle->SetHp(cell->Obstacle->Hp() + 1);
    }
}

// Depth first, and straight on before turning.
void ChainController::FollowChain(GridPosition from, int startDirection, ElementColor color, Cells& held) {
    // Starting from direction 3, the sides are tried in the order 3, 0, 1, 2.
    for (int turn = 0; turn < 4; ++turn) {
        const int direction = (startDirection + turn) % 4;
        const Ref<CellModel> next = m_grid->GetCellAt(Step(from, Engine::SIDE_DIRECTIONS[direction]));
        // The check also turns away an empty cell reference, so it has to come before the colour
        // is read.
        if (!VerifyChainObstacle(next) || next->Obstacle->color != color)
            continue;
        const bool isVertical = next->col == from.col;
        CreateView(from, next->Pos(), color, isVertical);
        CreateView(next->Pos(), next->Pos(), color, isVertical);
        // A cell already held is not walked again, which ends the recursion when a chain forms a
        // loop. The views are made before this test, so the link that closes the loop is still
        // drawn.
        if (held.Add(next))
            FollowChain(next->Pos(), direction, color, held);
    }
}

void ChainController::CreateView(GridPosition a, GridPosition b, ElementColor color, bool turn) {
    const GridPosition key = GetChainKey(a, b);
    // Walks from different locks can cross the same place; the view that is already there keeps
    // its colour and turn.
    if (m_chainViews.contains(key))
        return;
    const bool isLink = a != b;
    const Ref<SceneObject> object = AssetUtility::InstantiatePrefab("Level/Obstacles/Chain");
    object->SetParent(m_chainParent, false);
    // The key counts in half cells: key column 7 gives x 3.5, midway between columns 3 and 4.
    // Links get a different depth from the pieces on cells.
    object->SetLocalPosition({Vector2(key.col, key.row) / 2.0f, isLink ? -0.1f : 0});
    m_chainViews[key] = object->GetComponent<ChainView>();
    m_chainViews[key]->Init(color, turn, isLink);
}

// Uses find because operator[] would add an empty entry for a pair without a view. Passing the
// same position twice asks for the piece on that cell.
Ref<ChainView> ChainController::GetChainViewByPos(GridPosition a, GridPosition b) const {
    const auto found = m_chainViews.find(GetChainKey(a, b));
    return found != m_chainViews.end() ? found->second : nullptr;
}

bool ChainController::VerifyChainObstacle(const Ref<CellModel>& cell) {
    return cell && cell->HasChain();
}

} // namespace match3
