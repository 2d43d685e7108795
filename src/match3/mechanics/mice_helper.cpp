/*
 * Startled mice wait in `m_wildMice`. CheckIdleMouse gives each valid idle entry a target and
 * starts a command for it, or collects the mouse when there is no target. While the command runs,
 * `toCell` is set and the cells' `MouseState_` marks them as busy. Both commands finish through
 * EndRun, which makes the target the new `fromCell` and empties `toCell`. The mouse has then
 * either left the list or is idle again for the next check.
 */
#include "match3/mechanics/mice_helper.h"

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/level/level_model.h"
#include "match3/mechanics/timed_cmd.h"
#include "match3/model/grid/grid_model.h"
#include "match3/model/steps.h"
#include "match3/view/board/fixture_views.h"
#include "match3/view/effect_controller.h"
#include "match3/view/element.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

void RefreshBox(const Ref<CellModel>& cell) {
    if (const Ref<Element> view = Running::ViewOf(cell->Element); view && cell->Element->IsMiceHolder()) {
        view->UpdateView();
    }
}

// The mouse is at its destination. It hides if the box there still stands, and otherwise looks round again.
void EndRun(const Shared<MouseModel>& mouse) {
    // After a move back both cells are the same, so `fromCell` keeps its value. The emptied
    // `toCell` is what lets CheckIdleMouse pick the mouse up again.
    const Ref<CellModel> from = std::exchange(mouse->fromCell, mouse->toCell);
    const Ref<CellModel> to = std::exchange(mouse->toCell, nullptr);
    from->MouseState_ = to->MouseState_ = MouseState::Empty;
    RefreshBox(from);
    if (to->CanHideMice()) {
        RefreshBox(to);
        Engine::Instance()->Mice().RemoveWildMouse(mouse);
    }
}

// A mouse runs to the box next door. The run is a clip of the box that it leaves.
class MouseMoveCmd : public TimedCmd {
public:
    explicit MouseMoveCmd(Shared<MouseModel> mouse) : TimedCmd(0.733f), m_mouse(std::move(mouse)) {}

    void Start() override {
        const Ref<CellModel> from = m_mouse->fromCell;
        const Ref<CellModel> to = m_mouse->toCell;
        // MouseTouched ignores a mouse whose `fromCell` is not Empty, so hits during the run
        // change nothing.
        from->MouseState_ = to->MouseState_ = MouseState::MouseMoving;
        const Shared<ElementModel> box = m_mouse->fromElement;
        // `fromElement` stays the same when the mouse runs on from a second cell. The position
        // test keeps the first box from playing its clip for that later run.
        if (const Ref<Element> view = Running::ViewOf(box);
            view && box->IsMiceHolder() && box->Position() == from->Pos()) {
            const char* way = to->col > from->col   ? "right"
                              : to->col < from->col ? "left"
                              : to->row > from->row ? "up"
                                                    : "down";
            // The clip is named after the Hp before and after the hit: a box now at 2 with the
            // mouse going right plays "3-2right".
            view->ShowAnim(fmt::format("{}-{}{}", box->Hp() + 1, box->Hp(), way));
            Running::Controller().UpView(view);
        }
    }

    void Done() override {
        const Ref<CellModel> from = m_mouse->fromCell;
        const Ref<CellModel> to = m_mouse->toCell;
        // The model and the board's item move together. EndRun follows because it overwrites both
        // cells of the mouse.
        to->CollectionModel_ = std::exchange(from->CollectionModel_, nullptr);
        Running::Board().MoveCollection(m_mouse->collectionModel, from->Pos(), to->Pos());
        EndRun(m_mouse);
        TimedCmd::Done();
    }

private:
    Shared<MouseModel> m_mouse;
};

// A mouse ducks back into its own box.
class MouseMoveBackCmd : public BaseCommand {
public:
    explicit MouseMoveBackCmd(Shared<MouseModel> mouse) : m_mouse(std::move(mouse)) {}

    void Start() override { m_mouse->fromCell->MouseState_ = MouseState::MouseMoving; }

    // Nothing travels, so the run ends on the first update and the collection stays where it is.
    void Update(float) override {
        EndRun(m_mouse);
        Done();
    }

private:
    Shared<MouseModel> m_mouse;
};

void StartMouseMoveCmd(const Shared<MouseModel>& mouse) {
    Commander& commander = Engine::Instance()->Commander_;
    // TryFindMouseTarget returns the mouse's own cell when no neighbour will do, which selects the
    // move back. `toCell` must be set before this call.
    if (mouse->toCell == mouse->fromCell) {
        commander.Run<MouseMoveBackCmd>(mouse);
    } else {
        commander.Run<MouseMoveCmd>(mouse);
    }
}

} // namespace

std::string MouseModel::ToString() const {
    const std::string text =
        fmt::format("[MouseModel] cm:{0} from:{1}", collectionModel->Pos().ToString(), fromCell->Pos().ToString());
    return toCell ? text + " to:" + toCell->Pos().ToString() : text;
}

void MiceHelper::MouseTouched(const Shared<MouseModel>& model, bool collect) {
    if (model->fromCell->MouseState_ != MouseState::Empty) {
        return;
    }
    if (collect) {
        CollectMouse(model);
        return;
    }
    for (const Shared<MouseModel>& wild : m_wildMice) {
        // Entries are matched by `collectionModel`, since each touch may bring a new MouseModel
        // for the same mouse.
        if (wild->collectionModel != model->collectionModel) {
            continue;
        }
        if (wild->fromCell == model->fromCell && wild->toCell == model->toCell) {
            return;
        }
        // A replaced entry stays in the list, but CheckIdleMouse passes over it. CollectMouse
        // later drops it together with the newer one.
        wild->isValid = false;
        if (const Ref<Collection> view = Running::Board().GetCollection(wild->collectionModel)) {
            if (wild->toCell) {
                view->Object()->SetLocalPosition(PlaceOf(wild->toCell->Pos()));
            }
            view->Object()->SetActive(false);
        }
    }
    m_wildMice.push_back(model);
}

void MiceHelper::CheckIdleMouse() {
    // The loop walks a copy, newest first, because CollectMouse erases from `m_wildMice` on the
    // way.
    for (const Shared<MouseModel>& mouse : std::vector(m_wildMice.rbegin(), m_wildMice.rend())) {
        if (mouse->toCell || !mouse->isValid) {
            continue;
        }
        mouse->toCell = TryFindMouseTarget(mouse->fromCell);
        if (mouse->toCell) {
            StartMouseMoveCmd(mouse);
        } else {
            CollectMouse(mouse);
        }
    }
}

Ref<CellModel> MiceHelper::TryFindMouseTarget(const Ref<CellModel>& fromCell) {
    const GridModel& grid = Running::GridModel_();
    // The search starts at a random side and goes round: a start of 3 tries 3, 0, 1, 2.
    const int first = engine::Random::Range(0, 4);
    for (int turn = 0; turn < 4; ++turn) {
        const Ref<CellModel> cell =
            grid.GetCellAt(Step(fromCell->Pos(), Engine::SIDE_DIRECTIONS.at((first + turn) % 4)));
        if (cell && cell->CanHideNewMice() && !grid.IsBorderBlock(fromCell, cell)) {
            return cell;
        }
    }
    // Its own cell is the last resort. An empty result makes CheckIdleMouse collect the mouse.
    return fromCell->CanHideMice() ? fromCell : nullptr;
}

// `mouse` must not refer to an element of `m_wildMice`, as the erase below would pull it away.
// CheckIdleMouse passes one from its copy.
void MiceHelper::CollectMouse(const Shared<MouseModel>& mouse) {
    // The spoon may catch a mouse that is in the list already.
    std::erase_if(m_wildMice, [&](const auto& wild) { return wild->collectionModel == mouse->collectionModel; });
    Running::Level().TryAddElimItemToTargets(ItemType::Collection, ToInt(CollectionType::Mice), ElementColor::None);
    // The box that it first ran from may still stand.
    if (const Ref<Element> box = Running::ViewOf(mouse->fromElement); box && mouse->fromElement->IsDead()) {
        Running::Effects().PlayElimElementEffect(box);
        Running::RemoveView(box);
    }
    Engine::Instance()->SetCellRecvDelayTime(mouse->fromCell, 0);
    Running::Controller().PlayCollectionAnim(mouse->collectionModel);
    // Both the grid's list and the cell let go of the mouse, so neither still holds it after the
    // catch.
    std::erase(Running::GridModel_().collections, mouse->collectionModel);
    mouse->fromCell->CollectionModel_ = nullptr;
}

} // namespace match3
