// A bought pass gives the storehouse slots of its own: six for the gold pass, twelve for the premium one.

#include "core/containers/registry.h"
#include "events/battle_pass/battle_pass_activity.h"
#include "garden/extras/elf_store_house_manager.h"

namespace {

constexpr int kGoldPassSlots = 6;
constexpr int kPremiumPassSlots = 12;

// The premium pass includes the gold one, so it is asked first.
int PassSlots() {
    const BattlePassActivity& pass = BattlePassActivity::Instance();
    if (pass.IsPayPremiumGoldPass())
        return kPremiumPassSlots;
    return pass.m_isPayGoldPass ? kGoldPassSlots : 0;
}

[[maybe_unused]] const bool kSlots = Registry<StoreHouseSlotsRow>::Add({1, PassSlots});

} // namespace
