/*
 * Compares the stars needed with the player's total and looks up by SaveID whether the unlock was
 * activated.
 */
#include "data/catalogues/star_unlock.h"

#include "economy/shop_bookkeeping.h"
#include "game/levels/level_data_manager.h"

int StarUnlock::UnlockIn() const {
    // With 10 needed, 7 earned leaves 3 and 12 leaves 0, the value ReadyToUnlock tests for.
    return std::max(0, StarsToUnlock - LevelDataManager::TotalStarsEarned());
}

bool StarUnlock::IsActivated() const {
    return ShopSaveManager::DidPlayerActivateUnlock(SaveID);
}
