// The trading ship's pass, as the camp and the ship's quests reach it.

#include "events/daily_trade/vuzi_ship_battle_pass_manager.h"
#include "game/quests/ship_pass.h"

namespace {

// Forwards to the pass manager and holds no state of its own, so there is nothing here to keep in
// step with it.
class TradeShipPass final : public ShipPass {
public:
    bool IsInit() const override { return Pass().isInit; }
    bool IsInitSuccess() const override { return Pass().isInitSuccess; }
    void Init() override { Pass().Init(); }
    void FailInit() override { Pass().isInitSuccess = false; }
    void ResetUnlockCount() override {
        Pass().battlePassData.lastUnlockCount = 0;
        Pass().SaveData();
    }
    // Reads and clears in one: the flag is lowered and stored before true is returned, so a
    // repeated call answers false until it is raised again.
    bool TakeNewQuestIndicator() override {
        if (!Pass().battlePassData.isnewQuestIndicator)
            return false;
        Pass().battlePassData.isnewQuestIndicator = false;
        Pass().SaveData();
        return true;
    }
    void SetCount(int collectedCount) override { Pass().SetCount(collectedCount); }
    Task<> FinishExchange() override { return Pass().FinishExchange(); }
    void StoreOnceAfter(const std::function<void()>& change) override { Pass().StoreOnceAfter(change); }

private:
    static VuziShipBattlePassManager& Pass() { return VuziShipBattlePassManager::Instance(); }
};

// Must stay above kRegistered: objects of one source file are initialised in order, and the
// registration needs a constructed pass.
TradeShipPass tradeShipPass;
[[maybe_unused]] const bool kRegistered = ShipPass::Register(tradeShipPass);

} // namespace
