/*
 * Implements the special rules that can decide an element ahead of the ordinary refill: a preset
 * queue, keeping pace with a goal, a swap countdown, stopping after an elimination, and carpet
 * rolls. Each one tests its own state and the shared counter, then returns an expanded prototype.
 * Much of that state changes through notifications from the match flow, so the order in which
 * those arrive matters. OnDestroy takes back what the constructors bound.
 */
#include "match3/model/generate/generate_conditions.h"

#include "core/wq/model_binder.h"
#include "match3/engine/engine.h"
#include "match3/level/level_model.h"
#include "match3/model/model_prop_key.h"

namespace match3 {

// The preset queue

GenerateConditionItemQueue::GenerateConditionItemQueue(GenerateContext context,
                                                       const ItemGenerateConditionPresetQueueConfig& conf)
    : m_context(std::move(context)), m_cycles(conf.cycleTimes) {
    for (const ElementConfig& element : conf.elements) {
        m_queue.push_back(m_context.epHelper->GetSharedPrototype(element));
    }
}

// The index moves on even when a wildcard has no expansion. A queue of 3 with 2 cycles gives six
// elements, and m_cycles reaches 0 with the sixth. Wildcards are expanded anew in each pass, so
// passes may differ. An empty queue makes at() throw.
Shared<ElementPrototype> GenerateConditionItemQueue::GenerateElementPrototype(GridPosition) {
    const Shared<ElementPrototype> prototype = m_context.epHelper->Expand(m_queue.at(m_index));
    if (++m_index == m_queue.size()) {
        m_index = 0;
        --m_cycles;
    }
    return prototype;
}

// Keeping up with a goal

GenerateConditionKeep::GenerateConditionKeep(GenerateContext context, const ItemGenerateConditionKeepConfig& conf)
    : m_context(std::move(context)),
      m_prototype(m_context.epHelper->GetSharedPrototype(conf.element)),
      m_minCountsOnBoard(conf.minOnBoard),
      m_maxCountsOnBoard(GenerateLimits::CapOf(conf.maxOnBoard)),
      m_expectedMoves(RandomEntry(conf.expectedMoves)),
      m_spawnFlag(conf.startSpawn) {
    m_context.counter->RegisterCountsOnBoard(m_prototype);
}

bool GenerateConditionKeep::Setup(bool, bool) {
    // The search for a goal is repeated in each setup until one is found; until then
    // IsConditionMet refuses.
    if (!m_targetBond) {
        BindTargetModel();
    }
    m_spawnFlagCounter = m_spawnFlag;
    return true;
}

void GenerateConditionKeep::BindTargetModel() {
    const auto& goals = m_context.level->targets;
    // Only the type is compared, so the first goal of that type is taken whatever its colour.
    const auto goal = std::ranges::find_if(goals, [this](const auto& each) { return each->IsFor(m_prototype->Type); });
    m_targetBond = goal == goals.end() ? nullptr : *goal;
}

int GenerateConditionKeep::GetElemCountsOnBoard() const {
    // For one colour of a wildcard the wildcard's count is used, so the other colours on the board
    // count towards the minimum and maximum too.
    return m_context.counter->countsOnBoard.Get(m_prototype->CountedEp ? m_prototype->CountedEp : m_prototype);
}

// How many may still be missing with the moves that are left.
int GenerateConditionKeep::AllowedBacklog() const {
    const LevelModel& level = *m_context.level;
    const int plannedMoves = level.OriginalMoves - m_expectedMoves;
    // The backlog shrinks linearly to 0 at the expected moves. With 25 original moves, 5 expected
    // and 20 required, 15 moves left allow 20 * 10 / 20 = 10 missing. Below 5 moves it turns
    // negative, so anything missing is too much. Multiplying first keeps the integer division from
    // losing the fraction early. The goal must be bound, which IsConditionMet has checked by the
    // time it calls this.
    return plannedMoves == 0 ? 0 : m_targetBond->NumReq * (level.Moves() - m_expectedMoves) / plannedMoves;
}

bool GenerateConditionKeep::IsConditionMet() {
    const int onBoard = GetElemCountsOnBoard();
    // Elements already on the board count as good as collected: 10 remaining with 4 on the board
    // leaves 6 missing.
    const int missing = m_targetBond ? m_targetBond->GetRemainNum() - onBoard : 0;
    if (missing <= 0) {
        return false;
    }
    // Below the minimum neither the spacing between spawns nor the backlog matters.
    if (onBoard < m_minCountsOnBoard) {
        return true;
    }
    return onBoard < m_maxCountsOnBoard && m_context.counter->SpawnTotalThisRound >= m_spawnFlagCounter &&
           missing > AllowedBacklog();
}

Shared<ElementPrototype> GenerateConditionKeep::GenerateElementPrototype(GridPosition) {
    // Spaces out the spawns: with a flag of 5 and 12 elements spawned this round, the next waits
    // until 17. Setup puts the threshold back to the flag itself.
    m_spawnFlagCounter = m_context.counter->SpawnTotalThisRound + m_spawnFlag;
    return m_context.epHelper->Expand(m_prototype);
}

// Every n-th swap

GenerateConditionRoundBased::GenerateConditionRoundBased(GenerateContext context,
                                                         const ItemGenerateConditionRoundConfig& conf)
    : m_context(std::move(context)),
      m_prototype(m_context.epHelper->GetSharedPrototype(conf.element)),
      m_limits{GenerateLimits::CapOf(conf.maxGenePerRound), GenerateLimits::CapOf(conf.maxGeneTotal)},
      m_countdown(conf.initCountDown, conf.minInterval, conf.maxInterval) {
    ModelBinder::BindProp(ModelPropKey::SuccessfulSwitch, this, &GenerateConditionRoundBased::OnSuccessfulSwitch);
}

void GenerateConditionRoundBased::OnDestroy() {
    ModelBinder::UnbindProp(ModelPropKey::SuccessfulSwitch, this, &GenerateConditionRoundBased::OnSuccessfulSwitch);
}

// The board cap was left at its default of MAX_COUNT, so in practice the round and total caps
// decide. An empty result passes the choice to the next condition.
Shared<ElementPrototype> GenerateConditionRoundBased::GenerateElementPrototype(GridPosition) {
    return m_limits.IsReached(*m_context.counter, m_prototype) ? nullptr : m_context.epHelper->Expand(m_prototype);
}

// Until one is eliminated

GenerateConditionElim::GenerateConditionElim(GenerateContext context, const ItemGenerateConditionElimConfig& conf)
    : m_context(std::move(context)),
      m_prototype(m_context.epHelper->GetSharedPrototype(conf.element)),
      m_limits{GenerateLimits::CapOf(conf.maxGenePerRound), GenerateLimits::CapOf(conf.maxGeneTotal),
               GenerateLimits::CapOf(conf.maxOnBoard)},
      m_continuesElimStop(conf.continuesElimStop) {
    m_context.counter->RegisterCountsOnBoard(m_prototype);
    ModelBinder::BindProp(ON_SWITCH_MATCH, this, &GenerateConditionElim::OnNormalSwitchBegan);
    ModelBinder::BindProp(ON_START_SIDE_ELIM, this, &GenerateConditionElim::OnStartSideEliminate);
    ModelBinder::BindProp(ON_GRID_STABLE, this, &GenerateConditionElim::OnGridStable);
    ModelBinder::BindProp(ModelPropKey::SuccessfulSwitch, this, &GenerateConditionElim::OnSuccessfulSwitch);
}

void GenerateConditionElim::OnDestroy() {
    ModelBinder::UnbindProp(ON_SWITCH_MATCH, this, &GenerateConditionElim::OnNormalSwitchBegan);
    ModelBinder::UnbindProp(ON_START_SIDE_ELIM, this, &GenerateConditionElim::OnStartSideEliminate);
    ModelBinder::UnbindProp(ON_GRID_STABLE, this, &GenerateConditionElim::OnGridStable);
    ModelBinder::UnbindProp(ModelPropKey::SuccessfulSwitch, this, &GenerateConditionElim::OnSuccessfulSwitch);
}

// A call that returns true has a side effect: the element is counted on the board before it exists
// there. With a cap of 2 and 1 on the board, the first call passes and a second one is refused, so
// ask once for each element to be made.
bool GenerateConditionElim::IsConditionMet() {
    if (m_prototypeEliminatedThisRound || m_limits.IsReached(*m_context.counter, m_prototype)) {
        return false;
    }
    ++m_context.counter->countsOnBoard.At(m_prototype);
    return true;
}

Shared<ElementPrototype> GenerateConditionElim::GenerateElementPrototype(GridPosition) {
    return m_context.epHelper->Expand(m_prototype);
}

// Only collects candidates, because nothing has been eliminated yet; OnSuccessfulSwitch judges
// them. Neighbours on the sides are taken along, as a match may affect them too.
void GenerateConditionElim::OnNormalSwitchBegan(const std::any& matches) {
    const GridModel& grid = *m_context.level->CurrentGrid;
    for (const Cells& match : std::any_cast<const std::vector<Cells>&>(matches)) {
        for (const Ref<CellModel>& cell : match) {
            AddCellElement(cell);
            for (const Vector2& side : Engine::SIDE_DIRECTIONS) {
                AddCellElement(grid.GetActiveCellByDirection(cell->row, cell->col, side));
            }
        }
    }
}

void GenerateConditionElim::OnStartSideEliminate(const std::any& cells) {
    if (!m_continuesElimStop) {
        return;
    }
    // Adds to the elements of the switch instead of replacing them, so the list covers the whole
    // cascade.
    for (const Ref<CellModel>& cell : std::any_cast<const Cells&>(cells)) {
        AddCellElement(cell);
    }
    // Losing hit points is enough here, while OnSuccessfulSwitch asks for death. The |= keeps an
    // earlier hit in the round from being forgotten.
    m_prototypeEliminatedThisRound |=
        AnyAffected([](const ElementModel& element) { return element.Hp() < element.LastHp; });
}

void GenerateConditionElim::OnSuccessfulSwitch(const std::any&) {
    // A plain assignment, so the verdict of the previous round is dropped and generation can
    // resume.
    m_prototypeEliminatedThisRound = AnyAffected([](const ElementModel& element) { return element.IsDead(); });
    // Without continued stopping no later step reads the list. Otherwise it has to last through
    // the cascade, and OnGridStable empties it.
    if (!m_continuesElimStop) {
        m_affectedElements.clear();
    }
}

void GenerateConditionElim::OnGridStable(const std::any&) {
    if (m_continuesElimStop) {
        m_affectedElements.clear();
    }
}

void GenerateConditionElim::AddCellElement(const Ref<CellModel>& cell) {
    // The direction lookup may give no cell at the edge of the board, and a cell next to two
    // matched ones arrives twice; both cases end here.
    if (cell && cell->HasElement()) {
        engine::AddUnique(m_affectedElements, cell->Element);
    }
}

// Tests the affected elements that are of this condition's kind.
bool GenerateConditionElim::AnyAffected(bool (*test)(const ElementModel&)) const {
    return std::ranges::any_of(m_affectedElements, [&](const Shared<ElementModel>& element) {
        return m_prototype->ShallowMatches(element->Type, element->Color(), element->SubType) && test(*element);
    });
}

// Carpet rolls

GenerateConditionRedCarpetRolls::GenerateConditionRedCarpetRolls(GenerateContext context, int minRedCarpetOnBoard,
                                                                 bool stopAtGoal)
    : m_context(std::move(context)),
      m_roll(m_context.epHelper->GetSharedPrototype(ElementType::RedCarpetRolls, ElementColor::None, 0, 1)),
      m_minRedCarpetOnBoard(minRedCarpetOnBoard),
      m_stopAtGoal(stopAtGoal) {
    Engine::Instance()->StateChangeEvent.Subscribe(this, &GenerateConditionRedCarpetRolls::Reset);
}

void GenerateConditionRedCarpetRolls::OnDestroy() {
    // There may be no engine left at teardown, and then there is nothing to unsubscribe from.
    if (const Ref<Engine> running = Engine::Existing()) {
        running->StateChangeEvent.Unsubscribe(this, &GenerateConditionRedCarpetRolls::Reset);
    }
}

void GenerateConditionRedCarpetRolls::Reset(EngineState state) {
    if (state == EngineState::RoundEnded) {
        s_firstCount = 0;
        s_firstCalculateInRound = true;
    }
}

int GenerateConditionRedCarpetRolls::GetRedCarpetTotalCount() {
    const std::vector<Ref<CellModel>> cells = m_context.level->CurrentGrid->ActiveCells();
    const auto count = [&cells](auto filter) { return static_cast<int>(std::ranges::count_if(cells, filter)); };
    // Rolls on the board are counted once, on the first call of a round. Later ones come from the
    // round's generation count; counting the board again would include them twice. With 2 at
    // first, 1 made since and 5 carpets, the result is 3 * RED_CARPET_COUNT_OF_ROLL + 5.
    if (std::exchange(s_firstCalculateInRound, false)) {
        s_firstCount = count(ElementModel::VerifyRedCarpetRollsFilter);
    }
    const int rolls = m_context.counter->roundGeneCount.Get(m_roll) + s_firstCount;
    return rolls * RED_CARPET_COUNT_OF_ROLL + count(RedCarpetModel::VerifyFilter);
}

int GenerateConditionRedCarpetRolls::GetTargetCount() const {
    const auto goal =
        m_context.level->GetTargetModelByItem(ItemType::Addition, ToInt(AdditionType::RedCarpet), ElementColor::None);
    // Without a carpet goal this gives 0, so a condition that stops at the goal is never met.
    return goal ? goal->GetRemainNum() : 0;
}

bool GenerateConditionRedCarpetRolls::IsConditionMet() {
    const int carpet = GetRedCarpetTotalCount();
    // With a minimum of 10 and 6 still to collect, a total of 8 is refused when stopping at the
    // goal, but accepted otherwise.
    return carpet < m_minRedCarpetOnBoard && (!m_stopAtGoal || carpet < GetTargetCount());
}

} // namespace match3
