#pragma once

#include "platform/common/reward_pack.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

// One mail of the player's mailbox on the server.
struct MailInfo {
    std::int64_t id = 0; // passed back to claim it
    std::string sender_id;
    std::string title;
    std::string content;
    std::string attachments; // JSON text whose "rewards" lists them; empty when there is nothing to claim
    bool is_read = false;
    bool is_claimed = false;
    std::int64_t expires_at = 0;
    std::int64_t created_at = 0; // Unix seconds

    static MailInfo FromJson(const engine::Json& json);
};

// The answer to a fetch: {"mails": [...]}.
struct MailListResponse {
    std::vector<MailInfo> mails;

    // Throws on text that is no such object.
    static MailListResponse Parse(const std::string& text);
};

// Fetches the mailbox and claims one mail through the host. One request of each kind is pending at a time: a newer
// one takes the callbacks of an unanswered one, and the answer goes to the latest.
class MailManager {
public:
    using MailsSuccess = std::function<void(const std::vector<MailInfo>&)>;
    using Fail = std::function<void(const std::string& error)>;
    using Success = std::function<void()>;

    static void GetMails(MailsSuccess success, Fail fail);
    static void ClaimMail(std::int64_t mailId, Success success, Fail fail);

private:
    static void Subscribe();
    static void OnGetMailsSuccess(const std::string& text);
    static void OnGetMailsFail(const std::string& text);
    static void OnClaimMailSuccess(const std::string& text);
    static void OnClaimMailFail(const std::string& text);

    static inline MailsSuccess _getMailsSuccessCallback;
    static inline Fail _getMailsFailCallback;
    static inline Success _claimMailSuccessCallback;
    static inline Fail _claimMailFailCallback;
    static inline bool _initialized = false;
};

namespace Qelm::Mail {

// A mail of the framework's own mailbox, with its JSON form.
struct MailData {
    std::string type = "default";
    std::int64_t id = 0;
    std::int64_t record_time = 0;
    std::int64_t expired_time = 0;
    bool is_read = false;
    bool is_delete = false;
    std::string subtype;
    std::string title;
    std::string content;
    std::string link;
    bool received = false;
    RewardPackContainer gift;
    std::string para1;
    std::string para2;
};

// Reads what it can of a record and keeps the rest at its defaults; writes the members in their order.
struct MailDataJsonConverter {
    static MailData ReadJson(const engine::Json& json);
    // Null for no record.
    static engine::Json WriteJson(const MailData* mail);
};

struct UserMail {
    std::map<std::string, MailData> AllUserEmails; // by the mail's id as text
};

class MailSystem {
public:
    static MailSystem& Instance();
    UserMail userMail; // nothing fills it: the mailbox of the game is the server's (MailManager)
};

} // namespace Qelm::Mail
