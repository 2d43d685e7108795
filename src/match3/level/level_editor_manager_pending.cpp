/*
 * Defines the same members as level_editor_manager.cpp, so a program can link only one of the two.
 * Here lookups report to engine::Pending and yield null, whatever the position.
 */
#include "match3/level/level_editor_manager.h"

#include "engine/core/pending.h"

namespace match3 {

const CellConfig* LevelEditorManager::GetCellConfig(int, int) const {
    engine::Pending("match3: level flow");
    return {};
}

const CollectionConfig* LevelEditorManager::GetCollectionConfig(int, int) const {
    engine::Pending("match3: level flow");
    return {};
}

void LevelEditorManager::ClearAllTween() const {
    engine::Pending("match3: level flow");
}

const GridConfig* LevelEditorManager::EditedGrid() const {
    engine::Pending("match3: level flow");
    return {};
}

} // namespace match3
