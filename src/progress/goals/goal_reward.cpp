/*
 * Works out what a goal pays and drops it on the board. GetReward is the one source: the goal's
 * own packs if it has them, otherwise a single star. The name, the item list and the pictures read
 * ahead are all derived from it. DropReward may first drop a purple star, which stands in for a
 * normal one, and then drops the first pack's object, waiting for each to be created before it
 * goes on.
 */
#include "data/definitions/match_object_definition.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "garden/board/board.h"
#include "garden/board/camera_manager.h"
#include "garden/objects/drawn_object.h"
#include "progress/goals/goal.h"
#include "progress/goals/purple_star_manager.h"
#include "settings/audio/audio_manager.h"
#include "ui/framework/pictures_ahead.h"
#include "ui/rewards/reward_pack_item.h"

namespace {

// A name without a definition is not a normal star.
bool IsNormalStar(std::string_view name) {
    const auto definition = MatchObjectDefinition::GetDefinition(name);
    return definition && definition->HasCategory(CategoryID::NormalFallenStars);
}

std::string LevelsGoalReward() {
    const Shared<LevelData> level = Game::CurrentLevelData();
    return level ? level->GoalRewardPrefab() : "";
}

void PlayImpactAt(const Ref<DrawnObject>& star) {
    AudioManager::Instance()->PlayAt(AudioManager::SFX_StarImpact, star->Object());
}

// Needs a block of cells under the point, a board that is not too full, and an empty living block
// near by. The board must exist when this is called.
bool HasRoomFor(const Shared<MatchObjectDefinition>& definition, Vector2 point) {
    const Ref<Board> board = Board::Instance();
    const int width = definition->WidthInTiles;
    const int height = definition->HeightInTiles;
    const auto centre = board->GetMetaCell_CenteredOn(point.x, point.y, width, height);
    return centre && !board->BoardTooFullFor(definition) &&
           board->GetEmptyMetaCellNear(centre, /*allowOverlapOfCenter=*/true, -1, width, height,
                                       CellProximitySearchTypeID::PreferCloser, CellAdjacencySearchTypeID::AllowAll,
                                       /*allowDeadCells=*/false, /*allowStickyCells=*/true);
}

// The name is taken by value because the coroutine may still need it after the caller's string is
// gone.
Task<Ref<DrawnObject>> DropInView(std::string name) {
    const auto definition = MatchObjectDefinition::GetDefinition(name);
    const Vector2 centre = CameraManager::ScreenCenterWorldCoords();
    // Only an object that needs cells and finds no room is made in the open and sent to a free
    // cell. An unknown name or one that needs no cells takes the usual way below.
    if (definition && definition->RequiresCellPlacement && !HasRoomFor(definition, centre))
        co_return DrawnObject::CreateAtPointAndSwoopToFreeCell(name, centre);
    co_return co_await DrawnObject::CreateInFreeCell(name, nullptr, /*shakeCameraVerticalImpact=*/true);
}

} // namespace

// Any index outside the list, such as -1, means no override, so the lookup in GetReward stays
// within range.
bool Goal::HasOverrideStar() const {
    return OverrideStarRewardIndex >= 0 && OverrideStarRewardIndex < std::ssize(PrefabDB::kPrefabNames_FallenStars);
}

RewardPackContainer Goal::GetReward() const {
    if (rewards)
        return *rewards;
    RewardPackContainer star;
    star.AddReward(
        {HasOverrideStar() ? PrefabDB::kPrefabNames_FallenStars.at(OverrideStarRewardIndex) : LevelsGoalReward(), 1});
    return star;
}

// Looks at the first pack only: a goal that pays three packs gives the name of the first.
std::string Goal::GetNormalRewardPrefab() const {
    const RewardPackContainer reward = GetReward();
    return reward.Rewards.empty() ? "" : reward.Rewards.front().Name();
}

std::vector<RewardPackItem> Goal::RewardPackItems() const {
    std::vector<RewardPackItem> items;
    // A pack that names no target is aimed at the goal's own level.
    for (const RewardPack& pack : GetReward().Rewards)
        items.emplace_back(pack.Name(), pack.Num, pack.Target().empty() ? LevelID : pack.Target());
    return items;
}

void Goal::ReadRewardAhead() const {
    if (const auto definition = MatchObjectDefinition::GetDefinition(GetNormalRewardPrefab()))
        pictures_ahead::ReadNamedBy(definition->PrefabName);
    // The purple star is drawn for only as the reward drops, so it is read whenever it may come in the star's place.
    if (IsNormalStar(LevelsGoalReward()) && PurpleStarManager::MayCreatePurpleStar())
        if (const auto purple = MatchObjectDefinition::GetDefinition(PrefabDB::kPrefabName_PurpleStar))
            pictures_ahead::ReadNamedBy(purple->PrefabName);
}

Task<> Goal::DropReward() {
    bool droppedPurple = false;
    // The level's reward decides this, not the goal's own, so a goal with its own packs can bring
    // a purple star too.
    if (IsNormalStar(LevelsGoalReward()) && PurpleStarManager::CanCreatePurpleStar()) {
        const Ref<DrawnObject> purple = co_await DrawnObject::CreateInFreeCell(
            PrefabDB::kPrefabName_PurpleStar, PrefabDB::GetPrefab(PrefabDB::kPrefabName_Particles_EarthImpact),
            /*shakeCameraVerticalImpact=*/true);
        // If no purple star could be made, this stays false and the normal star drops after all.
        droppedPurple = static_cast<bool>(purple);
        if (purple)
            PlayImpactAt(purple);
    }

    const std::string name = GetNormalRewardPrefab();
    // After a purple star only a normal star is held back; a reward of another kind still drops
    // beside it.
    if (name.empty() || (droppedPurple && IsNormalStar(name)))
        co_return;
    if (const Ref<DrawnObject> reward = co_await DropInView(name)) {
        reward->AttachParticles(PrefabDB::GetPrefab("ParticleRoot_ShopBuyImpact"), 1.5f, 0.1f, 0.1f);
        PlayImpactAt(reward);
    }
}
