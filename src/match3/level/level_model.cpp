/*
 * Turns one seed of a level's config into boards, goals and refill sources, then keeps the numbers
 * that change during play. The constructor's order matters: the goals are created first, then the
 * boards, and InitTargets comes last because it counts what lies on those boards. Items reach
 * their goals through GetTargetIndexByItem, on which the elimination, remaining and requirement
 * methods all rest. Refill goes through ItemGeneratorManager_ when there is one and otherwise
 * through the classic generators.
 */
#include "match3/level/level_model.h"

#include "core/wq/model_binder.h"
#include "match3/engine/ai.h"
#include "match3/level/level_config.h"
#include "match3/level/level_generate_weight_model.h"
#include "match3/model/config/config_reader.h"
#include "match3/model/generate/generator_model.h"
#include "match3/model/generate/item_generator_factory.h"
#include "match3/model/model_prop_key.h"
#include "platform/common/event_manager.h"

namespace match3 {
namespace {

// The result is a reference into conf, so it must not be kept longer than the config's seed list.
const SeedConfig& ChooseSeed(const LevelConfig& conf, int seedId) {
    if (!conf.seeds || conf.seeds->empty()) {
        throw ConfigError(fmt::format("level {} has no seed", conf.id));
    }
    // Searches from the back, so of two seeds with the same id the later one wins. With ids 1, 2,
    // 2, asking for 2 gives the third entry, and asking for 7 gives the first.
    const auto found = std::ranges::find(conf.seeds->rbegin(), conf.seeds->rend(), seedId, &SeedConfig::seedId);
    return found == conf.seeds->rend() ? conf.seeds->front() : *found;
}

// How much one cell adds to an element goal.
int CountElement(const TargetModel& target, const CellModel& cell) {
    if (!cell.HasElement() || !target.IsFor(cell.Element->Type) || cell.Element->Color() != target.Color()) {
        return 0;
    }
    switch (cell.Element->Type) {
    case ElementType::Umbrella:
    case ElementType::Table:
    // An element that spreads over several cells counts at its anchor only, so one that covers
    // four cells adds 1 and not 4.
    case ElementType::Door: return cell.IsBigElementCellAnchor() ? 1 : 0;
    // Each remaining hit point counts, so a waffle with 3 adds 3 to the requirement.
    case ElementType::Waffle: return cell.Element->Hp();
    default: return 1;
    }
}

int CountInCell(const TargetModel& target, const CellModel& cell) {
    switch (target.Type) {
    case ItemType::Element: return CountElement(target, cell);
    case ItemType::Addition:
        if (!cell.HasAddition() || ToInt(cell.Addition()->Type) != target.SubType) {
            return 0;
        }
        // Tiles count by their hit points, like waffles; another addition counts once per cell.
        return cell.Addition()->IsTiles() ? cell.Addition()->Hp() : 1;
    case ItemType::Obstacle: return cell.HasObstacle() && ToInt(cell.Obstacle->Type) == target.SubType ? 1 : 0;
    case ItemType::Jam: return cell.CanJam() ? 1 : 0;
    // Collections end up here too, since they are not kept in cells; CountTargetInGrid counts them
    // from the grid's own list.
    default: return 0;
    }
}

} // namespace

LevelModel::LevelModel(const LevelConfig& conf, int wantedSeedId)
    : id(conf.id),
      isShowDirection(conf.isShowDirection),
      keepBombsToNextBoard(conf.keepBombsToNextBoard),
      propsInLvList(conf.propInLvList),
      OriginalMoves(conf.moves),
      m_moves(conf.moves) {
    for (const TargetConfig& target : conf.targets) {
        // Entries of type None make no goal, so a goal's index in targets can be lower than its
        // position in conf.targets.
        if (target.type != ItemType::None) {
            targets.push_back(MakeShared<TargetModel>(target));
        }
    }
    const SeedConfig& seed = ChooseSeed(conf, wantedSeedId);
    // This is the seed really chosen, which differs from wantedSeedId after a fall back to the
    // first. It has to be set before the next step, whose label contains it.
    seedId = seed.seedId;
    ReadingFrom(fmt::format("level {}, seed {}", id, seedId), [&] { InitGrids(seed); });
    if (const auto& finder = seed.fishTargetFinder) {
        fishTargetModel = {finder->forcedElementType, finder->forcedObstacleType, finder->priorityBasedOnRemainNum};
    }
    InitGenerators(seed);
    InitTargets();
}

void LevelModel::InitGrids(const SeedConfig& seed) {
    if (seed.grids.empty()) {
        throw ConfigError("there is no grid");
    }
    for (const GridConfig& record : seed.grids) {
        // The grid receives this level while its constructor is still running: CurrentGrid, the
        // generators and the counted requirements are not set yet, so nothing in the creation of a
        // grid may rely on them.
        const Shared<GridModel> grid = GridModel::Create(record, this);
        grid->SetRandomCollection(seed.collR);
        grid->ResetCellCollections();
        grids.push_back(grid);
    }
    // SetCurrentGrid silently ignores a missing index, so it is the check for empty grids above
    // that guarantees a current board.
    SetCurrentGrid(0);
}

void LevelModel::InitGenerators(const SeedConfig& seed) {
    if (seed.levelGenerator) {
        levelGeneratorModels = MakeShared<LevelGenerateWeightModel>(*seed.levelGenerator);
    }
    // Also without limits, so that those of the level before do not linger.
    AI::GetInstance()->SetLevelGenerate(levelGeneratorModels, this);

    if (seed.itemGeneratorManager) {
        ItemGeneratorManager_ = ItemGeneratorFactory::CreateItemGeneratorManager(*seed.itemGeneratorManager, this);
    }
    // An empty table is treated as a missing one. If it were stored, ColorWeightsInForce would
    // return no colours instead of going on to the generators.
    if (seed.initUnmatchConf && !seed.initUnmatchConf->colorWeights.IsEmpty()) {
        confUnmatchColors = seed.initUnmatchConf->colorWeights;
    }
    for (const GeneratorConfig& record : seed.generators) {
        generators.push_back(MakeShared<GeneratorModel>(record));
        if (record.isGift) {
            // The gift generator also stays in the general list, so AddExtraColors and
            // AverageColors reach it as well. If several records are gifts, the last one is used.
            giftGenerator = generators.back();
        }
    }
}

void LevelModel::InitTargets() {
    for (const Shared<TargetModel>& target : targets) {
        // Counts over all boards and not just the current one, because the goals span the whole
        // level.
        const int onBoards = CountTargetInAllGrids(*target);
        target->AddNumReq(onBoards);
        if (target->IsFor(ElementType::FlyMob) && target->NumReq > onBoards) {
            // Queues the mobs that the goal needs beyond those already placed. With NumReq at 7
            // after the count and 2 on the boards, the goal's colour is added 5 times.
            flyMobCreateList.insert(flyMobCreateList.end(), target->NumReq - onBoards, target->Color());
        }
    }
    // The goals were queued one after another; shuffling mixes their colours, since CreateFlyMob
    // takes from the front.
    engine::Random::Shared().Shuffle(flyMobCreateList);
}

LevelModeInfo LevelModel::InitLevelMode() {
    LevelModeInfo mode;
    for (const Shared<TargetModel>& target : targets) {
        mode.AddTypesFor(*target);
    }
    for (const Ref<CellModel>& cell : CurrentGrid->AllCells()) {
        if (cell->HasElement(ElementType::Clock)) {
            // Keeps the highest countdown, so clocks of 8 and 12 give 12. The old maximum takes
            // part in the comparison, so another call can raise the number but not lower it.
            // SetMoves and GenerateOneElement both use it.
            maxClockCountDownNumber = std::max(maxClockCountDownNumber, cell->Element->SubType);
        }
    }
    return mode;
}

void LevelModel::SetCurrentGrid(int index) {
    if (index >= 0 && index < engine::CountOf(grids)) {
        CurrentGrid = grids[index];
    }
}

void LevelModel::SetMoves(int moves) {
    // The cap comes before the comparison, so raising 99 to 105 changes nothing and posts nothing.
    moves = std::min(moves, kMaxMoves);
    const int before = std::exchange(m_moves, moves);
    if (moves == before) {
        return;
    }
    // Only a loss of moves posts this event; a gain is announced through ModelBinder alone.
    // m_moves is already updated, so a listener that calls Moves() gets the new number.
    if (moves < before) {
        EventManager::ExecuteEvent(MOVES_VIEW_UPDATE_INSTANTLY, moves);
    }
    ModelBinder::OnPropChanged(ModelPropKey::LevelMoves, moves);
    // The flag lets the event out once per LevelModel. With a longest clock of 12, going from 12
    // to 11 moves posts it, and a later gain followed by another drop does not. Without clocks the
    // maximum stays -1, which a count of 0 or more never falls below.
    if (m_moves < maxClockCountDownNumber && !std::exchange(m_movesLessThanMaxClockCount, true)) {
        EventManager::ExecuteEvent(MOVES_LESSTHAN_CLOCK);
    }
}

void LevelModel::SetScore(int score) {
    // The exchange stores the new score and returns the old one, so the value is in place before
    // listeners hear of it.
    if (std::exchange(m_score, score) != score) {
        ModelBinder::OnPropChanged(ModelPropKey::LevelScore, score);
    }
}

void LevelModel::SetStars(int stars) {
    if (std::exchange(m_stars, stars) != stars) {
        ModelBinder::OnPropChanged(ModelPropKey::LevelStars, stars);
    }
}

bool LevelModel::IsComplete() const {
    // all_of is true for an empty list, so without the first test a level without goals would
    // count as complete at once.
    return !targets.empty() && std::ranges::all_of(targets, [](const auto& target) { return target->IsComplete(); });
}

int LevelModel::GetTargetIndexByItem(ItemType type, int subType, ElementColor color) const {
    // When two goals match the same item, the first one takes it.
    const auto found =
        std::ranges::find_if(targets, [&](const auto& target) { return target->EqualItem(type, subType, color); });
    return found == targets.end() ? -1 : static_cast<int>(found - targets.begin());
}

Shared<TargetModel> LevelModel::GetTargetModelByItem(ItemType type, int subType, ElementColor color) const {
    const int index = GetTargetIndexByItem(type, subType, color);
    return index < 0 ? nullptr : targets[index];
}

// Looks for the item's own goal first and falls back to a jelly goal of the same colour. A red
// bomb thus counts for a red jelly goal only if no goal matches the bomb itself. Elimination and
// the remaining count share this lookup so that they agree.
int LevelModel::FindCountingTarget(ItemType type, int subType, ElementColor color) const {
    const int index = GetTargetIndexByItem(type, subType, color);
    // A subType only means an ElementType when the item is an element. Without this test, an
    // obstacle whose number equals that of Bomb could be counted as a jelly.
    const auto element = type == ItemType::Element ? static_cast<ElementType>(subType) : ElementType::None;
    const bool countsAsJelly =
        element == ElementType::Bomb || element == ElementType::Gift || element == ElementType::Fish;
    return index < 0 && countsAsJelly ? GetTargetIndexByItem(type, ToInt(ElementType::Jelly), color) : index;
}

int LevelModel::TryAddElimItemToTargets(ItemType type, int subType, ElementColor color) {
    const int index = FindCountingTarget(type, subType, color);
    if (index >= 0) {
        targets[index]->AddNumElim(1);
    }
    return index;
}

int LevelModel::CheckThenGetRemainNumOfTarget(ItemType type, int subType, ElementColor color) const {
    const int index = FindCountingTarget(type, subType, color);
    return index < 0 ? -1 : targets[index]->GetRemainNum();
}

bool LevelModel::TryAddReqItemToTargets(ItemType type, int subType, ElementColor color) {
    return TryChangeRequirement(type, subType, color, 1);
}

bool LevelModel::TryReduceReqItemToTargets(ItemType type, int subType, ElementColor color) {
    return TryChangeRequirement(type, subType, color, -1);
}

bool LevelModel::TryChangeRequirement(ItemType type, int subType, ElementColor color, int change) {
    // Uses the exact lookup without the jelly fallback, so a bomb that appears does not raise a
    // jelly goal.
    const Shared<TargetModel> target = GetTargetModelByItem(type, subType, color);
    if (!target || !target->IsDynamic()) {
        return false;
    }
    target->AddNumReq(change);
    return true;
}

int LevelModel::CountTargetInGrid(const TargetModel& target, const GridModel& grid) {
    // Collections belong to the grid and have no colour, hence the comparison with None and the
    // early return before the cells are visited.
    if (target.Type == ItemType::Collection) {
        return static_cast<int>(std::ranges::count_if(grid.collections, [&](const Shared<CollectionModel>& each) {
            return target.EqualItem(ItemType::Collection, ToInt(each->Type), ElementColor::None);
        }));
    }
    int count = 0;
    for (const Ref<CellModel>& cell : grid.AllCells()) {
        count += CountInCell(target, *cell);
    }
    // A train is one, however many carriages it has.
    return target.IsFor(ElementType::TrainCarriage) ? std::min(count, 1) : count;
}

int LevelModel::CountTargetInAllGrids(const TargetModel& target) const {
    int count = 0;
    for (const Shared<GridModel>& grid : grids) {
        // The limit of one train applies to each grid, so trains on two boards count as 2.
        count += CountTargetInGrid(target, *grid);
    }
    return count;
}

int LevelModel::GetRemainTargetClimberNum() const {
    int count = 0;
    for (const Shared<TargetModel>& target : targets) {
        count += target->IsFor(ElementType::Climber) ? target->GetRemainNum() : 0;
    }
    return count;
}

std::string LevelModel::GetRemainTargetStr() const {
    std::string text;
    for (const Shared<TargetModel>& target : targets) {
        // The comma follows each goal's text, the last one included.
        text += target->GetRemain() + ",";
    }
    return text;
}

void LevelModel::CheatWin() {
    for (const Shared<TargetModel>& target : targets) {
        target->SetCheatWin();
    }
}

void LevelModel::SetupGenerators(bool swapDone, bool startDone) {
    if (ItemGeneratorManager_) {
        ItemGeneratorManager_->Setup(swapDone, startDone);
    }
}

Shared<ElementModel> LevelModel::GenerateOneElement(const Ref<CellModel>& gCell) {
    if (!ItemGeneratorManager_) {
        // Only the position is passed on, and GenerateElement looks it up on CurrentGrid. The cell
        // must therefore belong to the current board.
        return GenerateElement(gCell->Pos());
    }
    if (!gCell->generatorEnable) {
        return nullptr;
    }
    const Shared<ElementModel> element = ItemGeneratorManager_->GenerateElementModel(gCell->GeneratorId, gCell->Pos());
    if (element && element->Type == ElementType::Clock) {
        // A refilled clock starts at the longest countdown found by InitLevelMode, which has to
        // run first: until then the number is -1.
        element->SubType = maxClockCountDownNumber;
    }
    return element;
}

Shared<ElementModel> LevelModel::GenerateElement(GridPosition bornPos) {
    const Ref<CellModel> cell = CurrentGrid->GetCellAt(bornPos);
    // The classic path makes its own check of generatorEnable, because it can also be called
    // directly with a position.
    if (!cell || !cell->HasGenerator() || !cell->generatorEnable) {
        return nullptr;
    }
    const auto generator =
        std::ranges::find(generators, cell->GeneratorId, [](const auto& each) { return each->generatorId; });
    return generator == generators.end() ? nullptr : (*generator)->GenerateElement();
}

Shared<ElementModel> LevelModel::GenerateGiftElement() {
    return giftGenerator ? giftGenerator->GenerateElement() : nullptr;
}

ElementColor LevelModel::CreateFlyMob() {
    if (flyMobCreateList.empty()) {
        return ElementColor::None;
    }
    const ElementColor color = flyMobCreateList.front();
    // Each call uses up one queued mob, so a colour that the caller drops is not offered again.
    engine::RemoveAt(flyMobCreateList, 0);
    return color;
}

void LevelModel::AddExtraColors() {
    for (const Shared<GeneratorModel>& generator : generators) {
        generator->AddExtraCorlor();
    }
}

void LevelModel::AverageColors() {
    for (const Shared<GeneratorModel>& generator : generators) {
        generator->AverageJellyColor();
    }
}

void LevelModel::OnDestroy() {
    if (ItemGeneratorManager_) {
        ItemGeneratorManager_->OnDestroy();
    }
}

// The first source that exists is used alone; weights from different sources are not merged.
ColorWeights LevelModel::ColorWeightsInForce() const {
    if (confUnmatchColors) {
        return *confUnmatchColors;
    }
    if (ItemGeneratorManager_) {
        return ItemGeneratorManager_->GetAvailableElementColors();
    }
    ColorWeights weights;
    // Slot i holds the weight of colour value i + 1, so slot 0 belongs to colour 1. The pointer
    // test in the loop condition leaves the result empty when there is no weight model.
    for (int i = 0; levelGeneratorModels && i < kColorWeightCount; ++i) {
        weights.Set(static_cast<ElementColor>(i + 1), levelGeneratorModels->levelColorWeight.at(i));
    }
    return weights;
}

std::vector<int> LevelModel::GetDefaultColorWeights() const {
    const ColorWeights inForce = ColorWeightsInForce();
    std::vector<int> weights(kColorValueCount);
    // Starts at 1, so entry 0 stays 0 and the vector can be indexed directly by colour value.
    for (int color = 1; color < kColorValueCount; ++color) {
        weights[color] = inForce.Get(static_cast<ElementColor>(color));
    }
    return weights;
}

std::vector<ElementColor> LevelModel::GetAllUsedColorTypes() const {
    std::vector<ElementColor> colors;
    for (const auto& [color, weight] : ColorWeightsInForce()) {
        // A colour listed with weight 0 is not in use and is left out.
        if (weight > 0 && color != ElementColor::None) {
            colors.push_back(color);
        }
    }
    return colors;
}

} // namespace match3
