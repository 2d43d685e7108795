#pragma once

#include "engine/core/shared.h"
#include "game/load_script.h"

#include <span>

class SaveData_PlayerData;

// The numbered steps by which the game's data is loaded, one a frame.
namespace load_steps {

struct Step {
    // Does the work, or its next chunk, and credits the loading bar.
    DataLoadStateID Run() const;

    const char* name = nullptr; // for the debug label
    LoadScriptID credit = LoadScriptID::NONE;
    void (*work)() = nullptr;
    // Instead of `work`, for a table that is read over several frames. It gives the fraction read so far.
    void (*readChunk)(DataLoadStateID& state, float& fraction) = nullptr;
};

// Step 1 is the first.
std::span<const Step> All();

// The steps that put a stored record into the running game; a reload repeats them. A record that fails to load is not
// written over for the rest of the run.
void RestorePlayer(bool isReload);
void RestoreDailyQuest(const engine::Shared<SaveData_PlayerData>& player);
void RestoreSettings();
void RestoreOwnedMonsters();
void RestoreTips();
void RestoreDiscoveries();
void RestorePurchaseHistory();

} // namespace load_steps
