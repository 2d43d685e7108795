// The mailbox and reward codes. What a mail or a code gives reaches the game as a push of its rewards, once.

#include "cloud/operations.h"
#include "engine/values/strings.h"

using engine::Json;

namespace cloud {
namespace {

// Mails for this player and for everyone, that have not expired.
constexpr const char* Visible = "(account = ? OR account IS NULL) AND (expires = 0 OR expires > ?)";

// Attachments that cannot be parsed count as an empty Json instead of failing; ClaimMail takes an
// empty result as nothing to claim.
std::string RewardsOf(const std::string& attachments) {
    return Json::TryParse(attachments).value_or(Json())["rewards"].AsString();
}

// The prefix in the claim id keeps the two sources apart: mail 7 gives "mail:7", a code "7" gives
// "code:7".
void PushRewards(Call& call, const std::string& claimId, const std::string& rewards) {
    QueueReward(call, claimId, Json::Object({{"rewards", rewards}}));
}

Json Mails(Call& call) {
    Json mails = Json::Array();
    const std::string query = std::string("SELECT id, sender, title, content, attachments, expires, created,"
                                          " (SELECT count(*) FROM mail_claims WHERE mail = id AND account = ?)"
                                          " FROM mails WHERE ") +
                              Visible + " ORDER BY created DESC, id DESC LIMIT 100";
    // The account is bound twice, first for the claim count and then for Visible, whose last mark
    // takes the time.
    for (const Row& row : call.store.Run(query, {call.account, call.account, call.now})) {
        const bool claimed = row.Integer(7) > 0;
        // Reading is not recorded by itself, so a mail counts as read once claimed. An expiry of
        // 0, meaning none, is still 0 after the division.
        mails.Add(Json::Object({{"id", row.Integer(0)},
                                {"sender_id", row.Text(1)},
                                {"title", row.Text(2)},
                                {"content", row.Text(3)},
                                {"attachments", row.Text(4)},
                                {"is_read", claimed},
                                {"is_claimed", claimed},
                                {"expires_at", row.Integer(5) / 1000},
                                {"created_at", row.Integer(6) / 1000}}));
    }
    return Json::Object({{"mails", mails}});
}

Json ClaimMail(Call& call) {
    const std::int64_t id = call.Integer("id", 1, INT64_MAX);
    // Visible is checked again here, so an id of another player's mail or of an expired one is
    // answered like an unknown id.
    const auto attachments = call.store.FindText(
        std::string("SELECT attachments FROM mails WHERE id = ? AND ") + Visible, {id, call.account, call.now});
    if (!attachments)
        Refuse(Status::NotFound, "no such mail");
    const std::string rewards = RewardsOf(*attachments);
    if (rewards.empty())
        Refuse(Status::Conflict, "the mail has nothing to claim");
    // Claims are kept per account, since a mail for everyone can be claimed once by each player.
    if (call.store.FindInteger("SELECT 1 FROM mail_claims WHERE mail = ? AND account = ?", {id, call.account}))
        Refuse(Status::Conflict, "already claimed");
    call.store.Run("INSERT INTO mail_claims VALUES (?, ?)", {id, call.account});
    PushRewards(call, "mail:" + std::to_string(id), rewards);
    return Json::Object();
}

// Codes are matched in lower case, as the game sends them.
Json ClaimCode(Call& call) {
    const std::string code = engine::ToLower(engine::Trim(call.Text("code", 64)));
    const auto rows = call.store.Run("SELECT rewards, uses_left, expires FROM codes WHERE code = ?", {code});
    if (rows.empty())
        Refuse(Status::NotFound, "no such code");
    const Row& row = rows.front();
    // The expiry itself is already too late, as in Visible: with 5000, a call at 4999 passes and
    // one at 5000 is refused.
    if (row.Integer(2) != 0 && row.Integer(2) <= call.now)
        Refuse(Status::Conflict, "the code has expired");
    // Only exactly 0 is used up. A count of 1 drops to 0 and the next player is refused; a
    // negative one passes here and is left alone by the UPDATE below, so it never runs out.
    if (row.Integer(1) == 0)
        Refuse(Status::Conflict, "the code has been used up");
    if (call.store.FindInteger("SELECT 1 FROM code_claims WHERE code = ? AND account = ?", {code, call.account}))
        Refuse(Status::Conflict, "already redeemed");
    // The row holds the trimmed, lower-case code, so " ABC " and "abc" are the same claim.
    call.store.Run("INSERT INTO code_claims VALUES (?, ?)", {code, call.account});
    call.store.Run("UPDATE codes SET uses_left = uses_left - 1 WHERE code = ? AND uses_left > 0", {code});
    PushRewards(call, "code:" + code, row.Text(0));
    return Json::Object();
}

constexpr Operation Operations[] = {
    {"mails", Access::Reads, Service::MaxBodyBytes, Mails},
    {"claim_mail", Access::Writes, Service::MaxBodyBytes, ClaimMail},
    {"claim_code", Access::Writes, Service::MaxBodyBytes, ClaimCode},
};

} // namespace

// The span points into the static table above, so it stays valid after the return.
std::span<const Operation> MailOperations() {
    return Operations;
}

} // namespace cloud
