#pragma once

#include "core/containers/registry.h"
#include "engine/prelude.h"

class PremiumCurrencyPackDefinition;

// The delivery of a paid pack is a table: the bookkeeping of the shops, then the offers that look at every pack, then
// the first row that takes the pack, then the ending common to all. Each feature adds its own rows from its own folder,
// at the place that the table gives them; the delivery itself runs them all alike.
namespace delivery {

using Pack = Shared<PremiumCurrencyPackDefinition>;

enum class Stage {
    // Looks at every pack before its delivery, which then goes on as for any other.
    Offer,
    // Delivers the packs that it takes; no later row sees them.
    Route,
};

struct DeliveryRow {
    int place = 0; // its number in the table; the rows of a stage run in this order
    Stage stage = Stage::Route;
    const char* name = "";
    bool (*takes)(const Pack& pack) = nullptr;
    // Awaited before the common ending.
    Task<> (*deliver)(Pack pack) = nullptr;

    auto Order() const { return std::pair(stage, place); }
};

// In a feature's own source file: `[[maybe_unused]] static const bool kRow = delivery::AddRow({...});`.
inline bool AddRow(DeliveryRow row) {
    return Registry<DeliveryRow>::Add(row);
}

// The rows of one stage, by place.
std::vector<DeliveryRow> RowsOf(Stage stage);

// The grant of the pack's reward packs, with the rewards panel, as several rows end.
Task<> GiveRewardPacks(Pack pack);

} // namespace delivery
