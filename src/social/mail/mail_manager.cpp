/*
 * Carries mail along two separate paths. MailManager stores the caller's callbacks in static
 * fields and asks the host through PlatformSdk; the answer comes back later as a listener event,
 * whose handler takes the callbacks out and calls one of them. MailListResponse and MailInfo turn
 * the answer's JSON text into mails and throw on a wrong shape. Below that, MailDataJsonConverter
 * reads and writes the framework's own record and is lenient instead: it never reports a bad field
 * to its caller.
 */
#include "social/mail/mail_manager.h"

#include "engine/values/format.h"
#include "engine/values/numbers.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"

using engine::Json;
using Listener = Qelm::PlatformSdkListener;

// --- The server's mailbox ---

MailInfo MailInfo::FromJson(const Json& json) {
    if (!json.IsObject())
        throw engine::JsonError("a mail is not an object");
    MailInfo mail;
    // A key that is absent or null leaves the field at its default, while a value that does not
    // convert throws. Nothing catches that in MailListResponse::Parse, so one such mail fails the
    // whole list and GetMails answers through its fail callback.
    const auto read = [&json](std::string_view key, auto& field) {
        if (const Json* value = json.Find(key); value && !value->IsNull() && !value->Into(field))
            throw engine::JsonError("\"" + std::string(key) + "\" of a mail does not read");
    };
    read("id", mail.id);
    read("sender_id", mail.sender_id);
    read("title", mail.title);
    read("content", mail.content);
    read("attachments", mail.attachments);
    read("is_read", mail.is_read);
    read("is_claimed", mail.is_claimed);
    read("expires_at", mail.expires_at);
    read("created_at", mail.created_at);
    return mail;
}

MailListResponse MailListResponse::Parse(const std::string& text) {
    const Json json = Json::Parse(text);
    MailListResponse response;
    // A reply of plain null counts as an empty mailbox, not as an error.
    if (json.IsNull())
        return response;
    if (!json.IsObject())
        throw engine::JsonError("the mail list is not an object");
    const Json& mails = json["mails"];
    if (!mails.IsNull() && !mails.IsArray())
        throw engine::JsonError("\"mails\" is not an array");
    for (const Json& mail : mails.Items())
        response.mails.push_back(MailInfo::FromJson(mail));
    return response;
}

void MailManager::GetMails(MailsSuccess success, Fail fail) {
    // The handlers and callbacks are in place before the request goes out, so an answer finds them
    // even if it comes during the call.
    Subscribe();
    _getMailsSuccessCallback = std::move(success);
    _getMailsFailCallback = std::move(fail);
    PlatformSdk::Instance().getMails();
}

void MailManager::ClaimMail(std::int64_t mailId, Success success, Fail fail) {
    Subscribe();
    _claimMailSuccessCallback = std::move(success);
    _claimMailFailCallback = std::move(fail);
    PlatformSdk::Instance().claimMail(mailId);
}

void MailManager::Subscribe() {
    // std::exchange returns the old value: false on the first call, which goes on to subscribe,
    // and true afterwards. Subscribing again would run the handlers several times for one answer.
    if (std::exchange(_initialized, true))
        return;
    Listener::OnGetMailsSuccessEvent.Subscribe(&OnGetMailsSuccess);
    Listener::OnGetMailsFailEvent.Subscribe(&OnGetMailsFail);
    Listener::OnClaimMailSuccessEvent.Subscribe(&OnClaimMailSuccess);
    Listener::OnClaimMailFailEvent.Subscribe(&OnClaimMailFail);
}

void MailManager::OnGetMailsSuccess(const std::string& text) {
    // Both callbacks leave the static fields before either runs. A callback may therefore call
    // GetMails again, and the new pair it stores is not wiped when this handler ends.
    const MailsSuccess success = std::exchange(_getMailsSuccessCallback, {});
    const Fail fail = std::exchange(_getMailsFailCallback, {});
    try {
        const MailListResponse response = MailListResponse::Parse(text);
        if (success)
            success(response.mails);
    } catch (const std::exception& error) {
        if (fail)
            fail(engine::Format("Parse mails failed: {0}", error.what()));
    }
}

void MailManager::OnGetMailsFail(const std::string& text) {
    const Fail fail = std::exchange(_getMailsFailCallback, {});
    // Cleared before fail runs, so a retry started from inside fail keeps its own callbacks.
    _getMailsSuccessCallback = {};
    if (fail)
        fail(text);
}

void MailManager::OnClaimMailSuccess(const std::string&) {
    const Success success = std::exchange(_claimMailSuccessCallback, {});
    // The unused half of the pair goes too, so that a later event cannot call the fail callback of
    // a claim already answered.
    _claimMailFailCallback = {};
    if (success)
        success();
}

void MailManager::OnClaimMailFail(const std::string& text) {
    const Fail fail = std::exchange(_claimMailFailCallback, {});
    _claimMailSuccessCallback = {};
    if (fail)
        fail(text);
}

// --- The framework's mailbox record ---

namespace Qelm::Mail {
namespace {

std::optional<std::int64_t> LongOf(const Json& value) {
    return engine::TryParseLong(value.AsString());
}

RewardPackContainer ReadGift(const Json& gift) {
    // The gift comes either as an array or as a string holding the JSON of one, such as
    // "[{\"name\":\"coin\",\"num\":5}]". Both give the same container.
    const Json items = gift.IsString() ? Json::Parse(gift.AsString()) : gift;
    if (!items.IsArray())
        throw engine::JsonError("\"gift\" is not an array");
    RewardPackContainer container("mail", "");
    for (const Json& item : items.Items()) {
        // An item without a name or a readable number is passed over, so the other rewards of the
        // mail survive. Only a gift that is no array throws.
        if (!item.IsObject() || !item.Has("name") || !item.Has("num"))
            continue;
        const auto num = engine::TryParseInt(item["num"].AsString());
        if (!num)
            continue;
        RewardPack pack(item["name"].AsString(), *num, "", item.Has("target") ? item["target"].AsString() : "");
        if (pack.IsValid())
            container.AddReward(pack);
    }
    return container;
}

} // namespace

MailData MailDataJsonConverter::ReadJson(const Json& json) {
    MailData mail;
    if (!json.IsObject())
        return mail;
    // value() throws on text that does not parse, before the field is assigned, and that ends the
    // reading. The order below therefore matters: an unreadable "is_read" keeps type, id and both
    // times, but leaves title, content, gift and the rest at their defaults.
    try {
        const auto number = [&json](std::string_view key, std::int64_t& field) {
            if (json.Has(key))
                field = LongOf(json[key]).value();
        };
        const auto flag = [&json](std::string_view key, bool& field) {
            if (json.Has(key))
                field = engine::TryParseBool(json[key].AsString()).value();
        };
        const auto text = [&json](std::string_view key, std::string& field) {
            if (json.Has(key))
                field = json[key].AsString();
        };
        text("type", mail.type);
        number("id", mail.id);
        number("record_time", mail.record_time);
        number("expired_time", mail.expired_time);
        flag("is_read", mail.is_read);
        flag("is_delete", mail.is_delete);
        text("subtype", mail.subtype);
        text("title", mail.title);
        text("content", mail.content);
        text("link", mail.link);
        flag("received", mail.received);
        if (json.Has("gift"))
            mail.gift = ReadGift(json["gift"]);
        text("para1", mail.para1);
        text("para2", mail.para2);
    } catch (const std::exception&) {
        // What was read so far stands.
    }
    return mail;
}

Json MailDataJsonConverter::WriteJson(const MailData* mail) {
    if (!mail)
        return nullptr;
    Json gift = Json::Array();
    for (const RewardPack& pack : mail->gift.Rewards) {
        Json item = Json::Object({{"name", pack.Name()}, {"num", pack.Num}});
        // The target is written only when there is one; ReadGift takes an absent target as empty
        // text, so the pack reads back alike.
        if (!pack.Target().empty())
            item.Set("target", pack.Target());
        gift.Add(item);
    }
    return Json::Object({{"type", mail->type},
                         {"id", mail->id},
                         {"record_time", mail->record_time},
                         {"expired_time", mail->expired_time},
                         {"is_read", mail->is_read},
                         {"is_delete", mail->is_delete},
                         {"subtype", mail->subtype},
                         {"title", mail->title},
                         {"content", mail->content},
                         {"link", mail->link},
                         {"received", mail->received},
                         {"gift", gift},
                         {"para1", mail->para1},
                         {"para2", mail->para2}});
}

MailSystem& MailSystem::Instance() {
    static MailSystem instance;
    return instance;
}

} // namespace Qelm::Mail
