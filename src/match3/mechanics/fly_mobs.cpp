// Fly mobs wait beside the board, or sit on it, and take the place of a piece of their colour.

#include "match3/engine/engine.h"
#include "match3/engine/running.h"
#include "match3/level/level_controller.h"
#include "match3/mechanics/rotion_controller.h"
#include "match3/model/grid/cell_model.h"
#include "match3/view/asset_utility.h"
#include "match3/view/effect_controller.h"
#include "match3/view/effects/curve_template.h"
#include "match3/view/element.h"
#include "match3/view/elements/fly_mob_platform.h"
#include "match3/view/grid.h"

namespace match3 {
namespace {

// By how steeply the flight climbs or dives.
std::string_view PathNameOf(Vector2 way) {
    // The vertical test comes first, so a way shorter than half a unit on both axes also counts as
    // level. For example, (2, 0.3) gives FlyMob_path_m, (0.2, -3) gives FlyMob_path_d, and (-2, 3)
    // gives FlyMob_path_ru, because left and right share one path here.
    if (std::abs(way.y) < 0.5f)
        return "FlyMob_path_m";
    if (std::abs(way.x) < 0.5f)
        return way.y > 0 ? "FlyMob_path_u" : "FlyMob_path_d";
    return way.y > 0 ? "FlyMob_path_ru" : "FlyMob_path_rd";
}

// One fly mob's flight.
class FlyMobActionCmd : public BaseCommand {
public:
    FlyMobActionCmd(Engine::Piece flyMob, Engine::Cell form, Engine::Cell target)
        : m_flyMob(std::move(flyMob)),
          m_form(std::move(form)),
          m_target(std::move(target)),
          m_flyMobView(Running::ViewOf(m_flyMob)) {}

    std::string ToString() const override { return "FlyMobActionCmd"; }
    void Start() override;
    void Done() override;

private:
    void TakeTarget() const;
    void ShowLanding() const;

    Engine::Piece m_flyMob;
    Engine::Cell m_form; // Empty when it comes from beside the board.
    Engine::Cell m_target;
    Ref<Element> m_flyMobView;
};

void FlyMobActionCmd::Start() {
    m_target->WaitToReceive();
    // Without a view there is nothing to wait for, so the exchange in the model happens at once.
    if (!m_flyMobView)
        return Done();
    const Ref<SceneObject> flier = m_flyMobView->Object();
    flier->SetParent(Running::Effects().gridEffectsHolder);
    flier->GetOrAddComponent<RotionController>()->SetEnabled(true);
    flier->GetComponent<RotionController>()->InitPosition();
    m_flyMobView->ShowAnim("flying", true);

    // LocalPosition is relative to the parent, so the way must be measured after the flier has
    // moved to the effects holder.
    const Vector2 way = PlaceOf(m_target->Pos()) - flier->LocalPosition();
    const auto path =
        AssetUtility::InstantiatePrefab(fmt::format("Effects/Path/{}", PathNameOf(way)))->GetComponent<CurveTemplate>();
    path->target = flier;
    path->info.distanceX = way.x;
    path->info.distanceY = way.y;
    // The path names do not tell left from right. A way.x of -2 turns the sign of the rate, which
    // mirrors the path for a flight to the left.
    path->info.pathRate *= engine::Sign(way.x);
    path->endCallBack = Guard(this, [this] { Done(); });
    // The particles are given the path's own duration, so that they last as long as the flight.
    flier->GetComponentInChildren<FlyMobAnimParticleController>()->OnShowFlyAnim(m_flyMob->Color(), path->Duration());
    path->SetIsExecute(true);
}

void FlyMobActionCmd::Done() {
    const Ref<Engine> rules = Engine::Instance();
    // The shake is registered before the exchange and started only after it, so the target is
    // noted while it still holds its old piece.
    rules->TryAddSideShake(m_target->Pos());
    TakeTarget();
    if (m_flyMobView)
        ShowLanding();
    rules->StartSideShake();
    BaseCommand::Done();
}

void FlyMobActionCmd::TakeTarget() const {
    Engine::Instance()->ElementDisappear(m_target);
    // A mob from the board changes places with what is left in the target, and its old cell may
    // receive again. A mob from beside the board has no cell to give back and is simply put into
    // the target.
    if (m_form) {
        Engine::SwapCell(m_form, m_target, true, true);
        m_form->AllowToReceive();
    } else {
        Engine::ReplaceCellElement(m_target, m_flyMob);
    }
    m_target->ForbidToReceive();
}

void FlyMobActionCmd::ShowLanding() const {
    // This takes back what Start did to the view: rotation and parent first, then angles, scale
    // and position. It runs after TakeTarget, when the model already has the mob in its new cell.
    m_flyMobView->GetComponent<RotionController>()->SetEnabled(false);
    m_flyMobView->UpdateHolder(Grid::Current());
    m_flyMobView->Object()->SetLocalEulerAngles(Vector3(0));
    m_flyMobView->Object()->SetLocalScale(Vector3(1));
    m_flyMobView->ResetPosition();
    m_flyMobView->ShowAnim("landing");
}

} // namespace

void Engine::AlternateFlyMobsShow(const Pieces& newAlternateFlyMobs) {
    for (const Piece& flyMob : newAlternateFlyMobs)
        Running::Controller().alternateFlyMobPlatform->AddMob(flyMob);
}

// Each successful call uses up one cell of the caller's map, so several mobs of a colour never get
// the same list entry. With jellies A and B and bomb C, three calls take A, B and C, and a fourth
// returns false.
bool Engine::TryFlyMobAction(const Piece& flyMob, FlyMobTargets& targets, const Cell& form) {
    if (!flyMob || !targets.contains(flyMob->Color()))
        return false;
    std::map<ElementType, Cells>& cellsByType = targets.at(flyMob->Color());
    // Empty lists must go first, because front() below needs at least one cell.
    std::erase_if(cellsByType, [](const auto& entry) { return entry.second.empty(); });
    for (const ElementType type : {ElementType::Jelly, ElementType::Bomb, ElementType::MarkedJelly}) {
        if (!cellsByType.contains(type))
            continue;
        Cells& cells = cellsByType.at(type);
        const Cell target = cells.front();
        engine::RemoveAt(cells, 0);
        // The erase destroys the list that `cells` refers to. The target was copied out before, so
        // it can still be used.
        if (cells.empty())
            cellsByType.erase(type);
        if (target)
            Commander_.Run<FlyMobActionCmd>(flyMob, form, target);
        return static_cast<bool>(target);
    }
    return false;
}

} // namespace match3
