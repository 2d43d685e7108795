/*
 * Looks up cells and collections in the first grid of the seed being edited, and kills the
 * registered tweens. The pointers returned point into that configuration, so they last only while
 * it stays alive and its containers are not resized.
 */
#include "match3/level/level_editor_manager.h"

#include "match3/model/config/seed_config.h"

namespace match3 {

const GridConfig* LevelEditorManager::EditedGrid() const {
    const bool hasGrid = CurrentModifySeedConfig && !CurrentModifySeedConfig->grids.empty();
    return hasGrid ? &CurrentModifySeedConfig->grids.front() : nullptr;
}

const CellConfig* LevelEditorManager::GetCellConfig(int row, int col) const {
    const GridConfig* grid = EditedGrid();
    // The row is checked before it is used as an index, and the column against that row's own
    // length, so rows may differ in length.
    if (!grid || row < 0 || row >= engine::CountOf(grid->cells) || col < 0 || col >= engine::CountOf(grid->cells[row]))
        return nullptr;
    // A position inside the grid can still hold no cell, which also gives null.
    const std::optional<CellConfig>& cell = grid->cells[row][col];
    return cell ? &*cell : nullptr;
}

const CollectionConfig* LevelEditorManager::GetCollectionConfig(int row, int col) const {
    if (const GridConfig* grid = EditedGrid()) {
        for (const CollectionConfig& collection : grid->collections) {
            if (collection.row == row && collection.col == col)
                return &collection;
        }
    }
    return nullptr;
}

void LevelEditorManager::ClearAllTween() const {
    for (const engine::Tween& sequence : SequencesList)
        sequence.Kill();
}

} // namespace match3
