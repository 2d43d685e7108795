#pragma once

#include <vector>

#include "engine/prelude.h"
#include "engine/values/json.h"

namespace match3 {

class SystemAwardItem;

// An offer of extra moves.
struct AddMovesData {
    int Id = 0;
    int Cost = 0; // Gems
    int AddMove = 0;
    std::vector<Shared<SystemAwardItem>> AddBoosters;

    AddMovesData() = default;
    explicit AddMovesData(const engine::Json& json);
};

} // namespace match3
