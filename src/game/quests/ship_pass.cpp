#include "game/quests/ship_pass.h"

namespace {

class NoShipPass final : public ShipPass {
public:
    bool IsInit() const override { return false; }
    bool IsInitSuccess() const override { return false; }
    void Init() override {}
    void FailInit() override {}
    void ResetUnlockCount() override {}
    bool TakeNewQuestIndicator() override { return false; }
    void SetCount(int) override {}
    Task<> FinishExchange() override { return {}; }
    // The change still runs; only the storing falls away.
    void StoreOnceAfter(const std::function<void()>& change) override { change(); }
};

ShipPass*& Registered() {
    static ShipPass* pass = nullptr;
    return pass;
}

} // namespace

ShipPass& ShipPass::Current() {
    static NoShipPass none;
    ShipPass* pass = Registered();
    return pass ? *pass : none;
}

bool ShipPass::Register(ShipPass& pass) {
    // Keeps just the address, so the pass must outlive its use; a later registration replaces an
    // earlier one.
    Registered() = &pass;
    return true;
}
