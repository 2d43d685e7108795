/*
 * TapAmountChanged only calls engine::Pending here and updates no icons.
 */
#include "garden/extras/charge_visualizers.h"

#include "engine/core/pending.h"

Task<> TapsLeft_Visualizer::TapAmountChanged() {
    engine::Pending("garden: board extras");
    return {};
}
