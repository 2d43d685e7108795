#pragma once

#include <optional>
#include <vector>

#include "match3/model/types.h"
#include "platform/common/singleton.h"

namespace match3 {

class ElementModel;
class LevelModel;
struct LevelGenerateWeightModel;

// Guards the spawn limits of the classic generators.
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

private:
    std::vector<Shared<ElementModel>> ElementsOnBoard(ElementType type) const;

    Shared<LevelGenerateWeightModel> m_limits;
    Ref<LevelModel> m_level;
    std::optional<int> m_lastMusicNoteRound;
};

} // namespace match3
