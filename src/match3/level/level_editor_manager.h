#pragma once

#include "engine/tween/tween.h"
#include "platform/common/singleton.h"

namespace match3 {

struct CellConfig;
struct CollectionConfig;
struct GridConfig;
struct SeedConfig;

// What a level-editing tool shares with the views: the switch that keeps the board from playing, the seed that is being
// edited, and a frame counter to blink by.
class LevelEditorManager : public Qelm::Singleton<LevelEditorManager> {
public:
    inline static bool IsInLevelEditorMode = false;

    Shared<SeedConfig> CurrentModifySeedConfig;
    std::vector<engine::Tween> SequencesList;

    int GetTimer() const { return m_timer; }
    // Of the edited seed's first grid; null when there is none.
    const CellConfig* GetCellConfig(int row, int col) const;
    const CollectionConfig* GetCollectionConfig(int row, int col) const;

    void AddTween(const engine::Tween& sequence) { SequencesList.push_back(sequence); }
    void ClearAllTween() const;

private:
    static constexpr int kTimerPeriod = 99999;

    void Update() override { m_timer = (m_timer + 1) % kTimerPeriod; }
    const GridConfig* EditedGrid() const;

    int m_timer = 0;
};

} // namespace match3
