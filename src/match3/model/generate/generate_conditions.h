#pragma once

#include <any>

#include "match3/engine/engine_state.h"
#include "match3/model/config/item_generator_configs.h"
#include "match3/model/generate/generate_condition.h"

// The conditions that go before the ordinary weighted draw.
namespace match3 {

class CellModel;
class ElementModel;
class TargetModel;

// Plays a fixed run of elements a number of times.
class GenerateConditionItemQueue : public IGenerateCondition {
public:
    GenerateConditionItemQueue(GenerateContext context, const ItemGenerateConditionPresetQueueConfig& conf);

    bool IsConditionMet() override { return m_cycles > 0 && !m_queue.empty(); }
    Shared<ElementPrototype> GenerateElementPrototype(GridPosition) override;
    int GetPriority() const override { return CON_ITEM_QUEUE; }

private:
    GenerateContext m_context;
    PrototypeList m_queue;
    int m_cycles;
    std::size_t m_index = 0;
};

// Keeps enough of a goal's element coming for the goal to be met in time. Without such a goal it is never met.
class GenerateConditionKeep : public IGenerateCondition {
public:
    GenerateConditionKeep(GenerateContext context, const ItemGenerateConditionKeepConfig& conf);

    bool Setup(bool startDone, bool basedOnSwap) override;
    bool IsConditionMet() override;
    Shared<ElementPrototype> GenerateElementPrototype(GridPosition) override;
    int GetPriority() const override { return CON_ITEM_KEEP; }

private:
    void BindTargetModel();
    int GetElemCountsOnBoard() const;
    int AllowedBacklog() const;

    GenerateContext m_context;
    Shared<ElementPrototype> m_prototype;
    Shared<TargetModel> m_targetBond;
    int m_minCountsOnBoard;
    int m_maxCountsOnBoard;
    int m_expectedMoves;        // Moves that are to be left over when all have come.
    int m_spawnFlag;            // The spacing between two of them, in elements made.
    int m_spawnFlagCounter = 0; // The number of elements made this round from which the next may come.
};

// Spawns an element in the round of every n-th swap.
class GenerateConditionRoundBased : public IGenerateCondition {
public:
    GenerateConditionRoundBased(GenerateContext context, const ItemGenerateConditionRoundConfig& conf);

    bool Setup(bool startDone, bool basedOnSwap) override { return basedOnSwap || !startDone; }
    bool IsConditionMet() override { return m_countdown.IsDue(); }
    Shared<ElementPrototype> GenerateElementPrototype(GridPosition) override;
    int GetPriority() const override { return CON_ROUND_BASED; }
    void OnDestroy() override;

private:
    void OnSuccessfulSwitch(const std::any&) { m_countdown.CountSwap(); }

    GenerateContext m_context;
    Shared<ElementPrototype> m_prototype;
    GenerateLimits m_limits;
    SwapCountdown m_countdown;
};

// Keeps an element coming in every swap's round in which the player did not eliminate one.
class GenerateConditionElim : public IGenerateCondition {
public:
    using Cells = std::vector<Ref<CellModel>>;

    // The ModelBinder keys by which it hears of a round, and what each carries.
    static constexpr std::string_view ON_SWITCH_MATCH = "OnSwitchMatch";           // std::vector<Cells>, by match
    static constexpr std::string_view ON_START_SIDE_ELIM = "OnStartSideEliminate"; // Cells
    static constexpr std::string_view ON_GRID_STABLE = "OnGridStable";             // Nothing

    GenerateConditionElim(GenerateContext context, const ItemGenerateConditionElimConfig& conf);

    bool Setup(bool, bool basedOnSwap) override { return basedOnSwap; }
    // When it is met, the element about to be made is counted as on the board.
    bool IsConditionMet() override;
    Shared<ElementPrototype> GenerateElementPrototype(GridPosition) override;
    int GetPriority() const override { return CON_ITEM_ELIM; }
    void OnDestroy() override;

private:
    void OnNormalSwitchBegan(const std::any& matches);
    void OnStartSideEliminate(const std::any& cells);
    void OnSuccessfulSwitch(const std::any&);
    void OnGridStable(const std::any&);
    void AddCellElement(const Ref<CellModel>& cell);
    bool AnyAffected(bool (*test)(const ElementModel&)) const;

    GenerateContext m_context;
    Shared<ElementPrototype> m_prototype;
    GenerateLimits m_limits;
    bool m_continuesElimStop; // Side hits of the whole cascade count, not only those of the swap.
    bool m_prototypeEliminatedThisRound = false;
    std::vector<Shared<ElementModel>> m_affectedElements;
};

// Sends carpet rolls while the board is short of carpet.
class GenerateConditionRedCarpetRolls : public IGenerateCondition {
public:
    static constexpr int RED_CARPET_COUNT_OF_ROLL = 10;

    // With `stopAtGoal`, no more comes than the carpet goal still needs.
    GenerateConditionRedCarpetRolls(GenerateContext context, int minRedCarpetOnBoard, bool stopAtGoal);

    bool IsConditionMet() override;
    Shared<ElementPrototype> GenerateElementPrototype(GridPosition) override { return m_roll; }
    int GetPriority() const override { return CON_RED_CARPET_ROLLS; }
    void OnDestroy() override;

    // The carpet that is laid, and that which the rolls on the board or made this round will lay.
    int GetRedCarpetTotalCount();
    int GetTargetCount() const;

private:
    void Reset(EngineState state);

    // The rolls that lay on the board when the round first asked; all generators go by the one count.
    inline static int s_firstCount = 0;
    inline static bool s_firstCalculateInRound = false;

    GenerateContext m_context;
    Shared<ElementPrototype> m_roll;
    int m_minRedCarpetOnBoard;
    bool m_stopAtGoal;
};

} // namespace match3
