#pragma once

#include <optional>
#include <vector>

#include "match3/model/types.h"
#include "platform/common/singleton.h"

namespace match3 {

class CellModel;
class ElementModel;
class GridModel;
class LevelModel;
struct LevelGenerateWeightModel;

enum class EliminateResult {
    None,
    CollectionCollect,
    ObstacleBreak,
    JamSpread,
    CottonCandyCollect,
    FlyMobCollect,
    TargetElementCollect,
    MusicNoteMove,
};

// Guards the spawn limits of the classic generators, and judges matches for the robot player.
class AI : public Qelm::Singleton<AI> {
public:
    // Begins a level. Without limits, everything may be generated.
    void SetLevelGenerate(Shared<LevelGenerateWeightModel> limits, Ref<LevelModel> level);

    bool CanGenerateType(ElementType type) const;
    // Rewrites a music note's colour weights so that only the kinds that the goals still need can come, and tells
    // whether there is one.
    bool CanGenerateMusic(std::vector<int>& colors) const;
    // Notes that an element was made in a round.
    void RecodeCreate(ElementType type, int round);
    // The classic colour weights, with one entry for each ElementColor value.
    std::vector<int> GetDefaultColorWeights() const;

    // The first useful thing that eliminating these cells would do.
    static EliminateResult EstimateEliminateResult(const std::vector<Ref<CellModel>>& cells, const LevelModel& level);
    // Whether a music note could get from the cell to an exit. The answers are kept in `leadsToExit`.
    static bool GetEligibleCellsFromMusicNoteCellToExit(const Ref<CellModel>& cell,
                                                        std::unordered_map<Ref<CellModel>, bool>& leadsToExit);
    // The level shows its hints itself, and no note counts as coming before another.
    void PlayHint() {}
    static bool isPrevMusicNote(const Ref<CellModel>& /*cell*/, const GridModel& /*grid*/) { return false; }

private:
    static EliminateResult GetEliminateResult(const CellModel& cell, const LevelModel& level, bool side);
    static EliminateResult GetJamSpreadResult(const std::vector<Ref<CellModel>>& cells);
    std::vector<Shared<ElementModel>> ElementsOnBoard(ElementType type) const;

    Shared<LevelGenerateWeightModel> m_limits;
    Ref<LevelModel> m_level;
    std::optional<int> m_lastMusicNoteRound;
};

} // namespace match3
