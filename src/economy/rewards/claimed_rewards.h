#pragma once

#include "engine/values/json.h"
#include "platform/storage/stored_key.h"

#include <deque>
#include <functional>
#include <map>
#include <string>

// What the cloud pays for a claim: a mail, a reward code, a friend's gift, the helps of the room, the referrer named.
// The cloud names each claim ("mail:7", "gift:12") and keeps its reward as a push until the game confirms it. The game
// pays a claim once: its name goes into the same save as what it paid, and the claim is confirmed only after that save,
// so a game killed at any moment of a claim is paid after its restart, and never twice.
class ClaimedRewards {
public:
    // Pays a push's reward of one kind: "gift" (the friend who gave it), "helps" (how many) or "referrer" (the tag
    // named and its rewards).
    using Payer = std::function<void(const engine::Json& push)>;

    // The claims paid, by name, with the time they were paid (Unix milliseconds).
    static const StoredText kPaid;
    // A claim's name is kept this long, longer than the cloud keeps a push that was never taken.
    static constexpr std::int64_t KeptMilliseconds = 31LL * 24 * 60 * 60 * 1000;

    static ClaimedRewards& Instance();

    // Hears the pushes of claims' rewards from now on. They wait until the game may pay them.
    void Listen();
    void SetPayer(const std::string& kind, Payer payer);

    // Runs `pay` and keeps the claim's name with what it paid, unless it was paid before. A claim without a name is
    // paid each time. True when it paid.
    bool Pay(const std::string& claimId, const std::function<void()>& pay);
    bool WasPaid(const std::string& claimId) const;

    // Claims heard and not yet paid.
    std::size_t WaitingCount() const { return m_waiting.size(); }
    // Back to the start of a run: the claims heard and not yet paid are dropped, as a run that ends before it may pay
    // them drops them, and the cloud pushes them again to the next until they are confirmed.
    void Forget() { m_waiting.clear(); }

private:
    // A push, or a claim whose answer came while the game could not save, with what it pays.
    struct Waiting {
        engine::Json push;
        std::function<void()> pay;
    };

    void Receive(const std::string& text);
    // Pays what waits while the game can save; once a frame.
    void PayWaiting();
    bool TryPay(const Waiting& waiting);
    static bool CanPay();
    static engine::Json Paid();

    std::map<std::string, Payer> m_payers;
    std::deque<Waiting> m_waiting;
    bool m_listening = false;
};
