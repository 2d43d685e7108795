#pragma once

#include <string>
#include <vector>

namespace match3 {

enum class LevelModeType {
    CollectItems,
    ExitMusicNote,
    SprawlJam,
    ReachLollipop,
    FindTreasure,
    FindMice,
    FindAntique,
    FindEnvelope,
    DoorAndKey,
    CollectCuckooClock,
    RedCarpet,
    ToyTrain,
};

class TargetModel;

// The kinds of play that a level's goals call for. They decide which target finders the engine installs.
class LevelModeInfo {
public:
    void AddType(LevelModeType type);
    void AddTypesFor(const TargetModel& goal);

    bool HasType(LevelModeType type) const;
    // Whether it has all of them.
    bool HasTypes(const std::vector<LevelModeType>& types) const;
    // The first that was added.
    LevelModeType GetLevelModeType() const;
    std::string ToString() const;

private:
    std::vector<LevelModeType> m_modeTypes;
};

} // namespace match3
