// The moving icons of goals, and the copies of collected items that fly to them.

#include "match3/model/target_model.h"
#include "match3/view/addition.h"
#include "match3/view/asset_utility.h"
#include "match3/view/element.h"
#include "match3/view/factory/visuals.h"
#include "match3/view/goals/target_collect_effect.h"
#include "match3/view/obstacle.h"

namespace match3 {
namespace {

// Types that are missing here get the general icon in CreateTargetSpine. The file names do not
// follow the types: EndlessWall shows the music note and MusicNote the chandelier. That matches
// the board, where the flyer for EndlessWell is the MusicNote template and a MusicNote piece uses
// SpineChandelier.
const std::map<TargetType, std::string_view> kIconNames = {
    {TargetType::Waffle, "require_waffle"},
    {TargetType::Mice, "require_mice"},
    {TargetType::Envelope, "require_envelope"},
    {TargetType::Antique, "require_antique"},
    {TargetType::EndlessWall, "require_musicNote"},
    {TargetType::Button, "require_button"},
    {TargetType::MusicNote, "require_Chandelier"},
    {TargetType::Clock, "require_clock"},
    {TargetType::Umbrella, "require_umbrella"},
    {TargetType::Table, "require_table"},
    {TargetType::Door, "require_door"},
    {TargetType::Statue, "require_statue"},
    {TargetType::Lamp, "require_lamp"},
    {TargetType::Telephone, "require_telephone"},
    {TargetType::CuckooClock, "require_cuckooClock"},
    {TargetType::MarkedJelly, "require_MarkedElement"},
    {TargetType::TrainCarriage, "require_train"},
    {TargetType::Firework, "require_firework"},
    {TargetType::Lawnmower, "require_lawnmower"},
    {TargetType::RedCarpetRolls, "require_redCarpetRolls"},
};

// Builds a new model instead of reusing the collected one. The goal gives the kind and, for
// jellies and fly mobs, the colour. The collected piece is read for Umbrella, Climber and
// Lawnmower, so it must not be null for them. The result is null for kinds that have no flying
// copy.
Shared<ElementModel> FlyingModelOf(const TargetModel& goal, const Shared<ElementModel>& collected) {
    using enum ElementType;
    // SubType can be read as an ElementType because the caller has already checked that the goal
    // is for an element.
    const auto type = static_cast<ElementType>(goal.SubType);
    switch (type) {
    case Jelly: return ElementModel::CreateJelly(goal.Color());
    case MarkedJelly: return ElementModel::CreateMarkedJelly(goal.Color());
    case FlyMob: return ElementModel::CreateFlyMob(goal.Color());
    case CupCake: return ElementModel::CreateCupCake();
    case Waffle: return ElementModel::CreateWaffle(1);
    case Button: return ElementModel::CreateButtonElement(1, 0);
    case Alternater: return ElementModel::CreateAlternater(1);
    case FireWork: return ElementModel::CreateFireWork(0);
    case MusicNote:
    case CuckooClock:
    case Door:
    case Statue:
    case Telephone:
    case TrainCarriage: return MakeShared<ElementModel>(type, 0, ElementColor::None);
    case Umbrella: return MakeShared<ElementModel>(type, collected->SubType, ElementColor::None);
    case Table:
    case Lamp: return MakeShared<ElementModel>(type, 0, ElementColor::None, 0);
    case Climber: return MakeShared<ElementModel>(type, 0, collected->Color());
    case Lawnmower:
        return MakeShared<ElementModel>(type, 0, collected->Color(), 1, 1, 1, ElementColor::None, 0, 0,
                                        collected->Direction_);
    default: return nullptr;
    }
}

} // namespace

Task<Ref<SceneObject>> AssetUtility::CreateTargetSpine(TargetType type) {
    const std::string_view name = kIconNames.contains(type) ? kIconNames.at(type) : "require_element";
    return InstantiatePrefabAsync(fmt::format("level/require/{}", name));
}

Ref<SceneObject> AssetUtility::CreateFlyingTargetByTargetModel(const Shared<TargetModel>& target,
                                                               const Shared<ElementModel>& originalElem) {
    // EndlessWell has to be caught before the general case, because FlyingModelOf has no entry for
    // it and would return null.
    if (target->IsFor(ElementType::EndlessWell))
        return InstantiatePrefab("Level/Elements/MusicNote");
    if (target->Type == ItemType::Element) {
        const Shared<ElementModel> model = FlyingModelOf(*target, originalElem);
        return model ? CreateElement(model, false)->Object() : nullptr;
    }
    if (target->Type == ItemType::Obstacle && target->SubType == ToInt(ObstacleType::Pretzel))
        return CreateObstacle(ObstacleModel::CreatePretzel(), false)->Object();

    // The cast has a meaning for additions alone; for another type the test of Type below returns
    // before the layer is looked at. Of the additions, Tiles and RedCarpet have a flying copy.
    const auto layer = static_cast<AdditionType>(target->SubType);
    if (target->Type != ItemType::Addition || (layer != AdditionType::Tiles && layer != AdditionType::RedCarpet))
        return nullptr;
    const Ref<SceneObject> flyer = CreateAddition(AdditionModel::Factory::Create(layer, 1), false)->Object();
    // The effect becomes a child of the flyer and keeps its local place at the origin, so it moves
    // along with it.
    MakeVisual("Effects/Particle/target/target_flying2", "target_flying2")->SetParent(flyer, false);
    return flyer;
}

} // namespace match3
