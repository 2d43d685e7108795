#include "economy/rewards/claimed_rewards.h"

#include "economy/rewards/reward_pack_system.h"
#include "engine/log.h"
#include "engine/scene/world.h"
#include "engine/values/date_time.h"
#include "game/game.h"
#include "garden/extras/save_load.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/storage/save_utils.h"
#include "services/save/qz_save_load.h"

using engine::Json;

const StoredText ClaimedRewards::kPaid{"ClaimedRewards", BackedUp{139}};

namespace {

std::int64_t NowMilliseconds() {
    return engine::DateTimeOffset::UtcNow().ToUnixTimeMilliseconds();
}

// The kinds of reward that a push may pay besides "rewards", by the member that holds it.
constexpr const char* PaidByFeature[] = {"gift", "helps", "referrer"};

// The claims kept, with `claimId` paid now.
void MarkPaid(const std::string& claimId, const Json& paid) {
    const std::int64_t now = NowMilliseconds();
    Json kept = Json::Object();
    for (const auto& [name, when] : paid.Members()) {
        if (now - when.AsLong(now) <= ClaimedRewards::KeptMilliseconds)
            kept.Set(name, when);
    }
    kept.Set(claimId, now);
    ClaimedRewards::kPaid.Set(kept.Dump());
}

} // namespace

ClaimedRewards& ClaimedRewards::Instance() {
    static ClaimedRewards instance;
    return instance;
}

void ClaimedRewards::Listen() {
    if (std::exchange(m_listening, true))
        return;
    PlatformSdkListener::OnRemoteRewards.Subscribe(+[](const std::string& text) { Instance().Receive(text); });
    engine::World::On(engine::Phase::FrameStart).Subscribe(+[] { Instance().PayWaiting(); });
}

void ClaimedRewards::SetPayer(const std::string& kind, Payer payer) {
    m_payers[kind] = std::move(payer);
}

Json ClaimedRewards::Paid() {
    Json paid = Json::TryParse(kPaid.Get()).value_or(Json());
    return paid.IsObject() ? paid : Json::Object();
}

bool ClaimedRewards::WasPaid(const std::string& claimId) const {
    return !claimId.empty() && Paid().Has(claimId);
}

// The game saves only once it has loaded, and not while it changes scenes or reloads: a claim is paid then, so that
// no save of the game's own can hold what it paid without its name.
bool ClaimedRewards::CanPay() {
    const Ref<Game> game = Game::Instance();
    return game && game->m_gameDataLoaded && Game::m_numOfTimesPlayerEnteredCamp > 0 && !Game::m_gameDataReloadLevel &&
           !Game::IsChangingScenes && !Game::IsShuttingDown && !SaveLoad::SAVE_DISABLED();
}

bool ClaimedRewards::Pay(const std::string& claimId, const std::function<void()>& pay) {
    if (claimId.empty()) {
        pay();
        return true;
    }
    if (!CanPay()) {
        m_waiting.push_back({Json::Object({{"claim_id", claimId}}), pay});
        return false;
    }
    Json paid = Paid();
    const bool paysNow = !paid.Has(claimId);
    if (paysNow) {
        // What it pays reaches the store with the save and the claim's name, and no sooner: a reward that is stored
        // without its claim's name would be paid again.
        QzSaveLoad::SaveTogether([&] {
            pay();
            MarkPaid(claimId, paid);
        });
    }
    // The cloud hears of it only once the save that holds the claim's name is in the store, and from the host only
    // once the store has committed that frame.
    SaveUtils::AfterStored([claimId] { PlatformSdk::Instance().confirmClaim(claimId); });
    return paysNow;
}

void ClaimedRewards::Receive(const std::string& text) {
    Json push = Json::TryParse(text).value_or(Json());
    if (!push.IsObject())
        return;
    m_waiting.push_back({std::move(push), {}});
    PayWaiting();
}

void ClaimedRewards::PayWaiting() {
    while (!m_waiting.empty() && CanPay()) {
        if (!TryPay(m_waiting.front()))
            return;
        m_waiting.pop_front();
    }
}

// False while the push's kind has no payer yet.
bool ClaimedRewards::TryPay(const Waiting& waiting) {
    const Json& push = waiting.push;
    const std::string claimId = push.GetString("claim_id");
    if (waiting.pay) {
        Pay(claimId, waiting.pay);
        return true;
    }
    for (const char* kind : PaidByFeature) {
        if (!push.Has(kind))
            continue;
        const auto payer = m_payers.find(kind);
        if (payer == m_payers.end())
            return false;
        Pay(claimId, [pay = payer->second, push] { pay(push); });
        return true;
    }
    const std::string rewards = push.GetString("rewards");
    Pay(claimId,
        [rewards] { RewardPackSystem::Instance().GiveReward(RewardPackContainer::ToContainer(rewards), true); });
    return true;
}
