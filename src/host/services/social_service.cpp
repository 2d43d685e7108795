#include "host/services/social_service.h"

#include "cloud/ids.h"
#include "engine/log.h"
#include "engine/values/json.h"

#include <utility>

using engine::Json;

namespace host {
namespace {

// The failure of a cloud function as the game reads it: a code, a message and the caller's id.
std::string FunctionFailure(const cloud::Reply& reply, const Json& parameters) {
    Json failure = Json::Object({{"code", FailureCode(reply.status)}, {"message", reply.Error()}});
    if (parameters.Has("func_unique_id"))
        failure.Set("func_unique_id", parameters["func_unique_id"]);
    return failure.Dump();
}

// The claim that a push pays, if it pays one: "reward_claimed|{..., "claim_id": "mail:7", ...}".
std::string ClaimOf(const std::string& push) {
    constexpr std::string_view Kind = "reward_claimed|";
    if (!push.starts_with(Kind))
        return {};
    return Json::TryParse(push.substr(Kind.size())).value_or(Json())["claim_id"].AsString();
}

} // namespace

SocialService::SocialService(Bridge& bridge, Desktop& desktop, CloudLink& cloud, StorageService& storage)
    : m_bridge(bridge), m_cloud(cloud), m_storage(storage) {
    bridge.Define("cloudfunction", this, &SocialService::RunFunction);
    bridge.Define("confirmClaim", this, &SocialService::Confirm);
    bridge.Define("checkGRPC", [this] { return m_cloud.HasSession() && m_reached; });
    bridge.Define("initChat", this, &SocialService::OpenRoom, {"onGrpcDisconnected", "{1}"});
    bridge.Define("sendChat", this, &SocialService::SendMessage);

    bridge.Define("getMails", [this] {
        m_cloud.CallForText("mails", Json::Object(), [this](const cloud::Reply& reply) {
            if (reply.Succeeded())
                m_bridge.Send("onGetMailsSuccess", reply.Text());
            else
                m_bridge.Send("onGetMailsFail", reply.Error());
        });
    });
    bridge.Define("claimMail", [this](std::int64_t id) {
        m_cloud.Call("claim_mail", Json::Object({{"id", id}}), [this, id](const cloud::Reply& reply) {
            if (reply.Succeeded())
                m_bridge.Send("onClaimMailSuccess", std::to_string(id));
            else
                m_bridge.Send("onClaimMailFail", reply.Error());
        });
    });
    bridge.Define("claimRewardCode", [this](const std::string& code) {
        m_cloud.Call("claim_code", Json::Object({{"code", code}}), [this, code](const cloud::Reply& reply) {
            if (reply.Succeeded())
                m_bridge.Send("onClaimRewardCodeSuccess", code);
            else
                m_bridge.Send("onClaimRewardCodeFail", reply.Error());
        });
    });

    // A desktop has no share sheet: the invitation goes to the clipboard, ready to be pasted, and that counts as the
    // invite shared.
    bridge.Define("invitePlayers", [this, &desktop](const std::string&, const std::string& subject) {
        desktop.CopyText(subject);
        m_bridge.Send("onShareSuccess", "shareTofriend|1");
    });
}

void SocialService::RunFunction(const std::string& name, const std::string& parametersJson) {
    const Json parameters = Json::TryParse(parametersJson).value_or(Json::Object());
    const Json body = Json::Object({{"name", name}, {"params", parameters.IsObject() ? parameters : Json::Object()}});
    // A cloud function's answer may carry a crowded camp, whose text is written out where the answer is made.
    m_cloud.CallForText("function", body, [this, name, parameters](const cloud::Reply& reply) {
        if (reply.Succeeded()) {
            // After the name where it stands, where a copy of a crowded camp's text took a good share of the frame.
            std::string result = name + "|";
            if (reply.written.empty())
                result += reply.body.Dump();
            else
                result += reply.written;
            m_bridge.Send("onCloudFunctionResult", std::move(result));
        } else {
            m_bridge.Send("onCloudFunctionFailed", name + "|" + FunctionFailure(reply, parameters));
        }
    });
}

void SocialService::OpenRoom(const std::string& database, const std::string& path, bool history) {
    const Json body = Json::Object({{"database", database}, {"path", path}, {"history", history}});
    m_cloud.Call("chat_open", body, [this, path](const cloud::Reply& reply) {
        if (!reply.Succeeded())
            return Disconnected(reply.Error());
        const bool opened = m_rooms.insert(reply.body.GetString("room")).second;
        if (opened)
            m_chatCursor = std::max(m_chatCursor, reply.body.GetLong("cursor"));
        // A room opened from its last message catches up on what the game was not told yet.
        const bool catchingUp = path.find(':') != std::string::npos;
        for (const Json& message : reply.body["messages"].Items()) {
            if (IsNew(message.GetString("_id")) || !catchingUp)
                m_bridge.Send("onChatMessage", message.Dump());
        }
        if (opened && m_cloud.HasSession())
            ListenAgain();
    });
}

// A message said while the cloud cannot be reached waits, as a phone's store keeps its writes, and is tried again now
// and then until the cloud takes it: the room then shows it as it shows every message. They go one at a time, in the
// order they were said. A message whose answer was lost may have been taken all the same: sent again with its id, it
// is not said twice.
void SocialService::SendMessage(const std::string& database, const std::string& path, const std::string& message) {
    if (m_unsent.size() >= KeptUnsent) {
        engine::Log::Info("[host] A message was dropped: {} more wait for the cloud", m_unsent.size());
        return;
    }
    m_unsent.push_back({++m_lastUnsent, cloud::NewId(), m_cloud.Account(), database, path, message});
    SendNext();
}

void SocialService::SendNext() {
    if (m_sending || m_unsent.empty())
        return;
    m_sending = true;
    const Unsent& next = m_unsent.front();
    const Json body = Json::Object(
        {{"database", next.database}, {"path", next.path}, {"message", next.message}, {"send_id", next.sendId}});
    m_cloud.Call("chat_send", body, [this, id = next.id](const cloud::Reply& reply) {
        m_sending = false;
        if (m_unsent.empty() || m_unsent.front().id != id)
            return SendNext();
        if (reply.status == cloud::Status::Unavailable) {
            m_framesToRetry = FramesBetweenRetries;
            return Disconnected(reply.Error());
        }
        m_unsent.pop_front();
        if (reply.Succeeded())
            HearSoon();
        else if (reply.status == cloud::Status::Unauthorized)
            Disconnected(reply.Error());
        else
            engine::Log::Info("[host] The room refused a message: {}", reply.Error());
        SendNext();
    });
}

void SocialService::Tick() {
    if (m_session != m_cloud.Session())
        ForgetPlayer();
    std::erase_if(m_confirmed, [this](const auto& confirmed) {
        if (m_storage.Commits() <= confirmed.second)
            return false;
        m_heldClaims.erase(confirmed.first);
        return true;
    });
    if (m_framesToNews > 0)
        --m_framesToNews;
    m_cloud.Poll();
    if (m_framesToRetry > 0 && --m_framesToRetry == 0)
        SendNext();
    if (!m_cloud.HasSession() || m_asking)
        return;
    if (m_framesToNews > 0 &&
        (FramesBetweenNews - m_framesToNews < FramesBetweenNewsElsewhere || !m_cloud.TakeNewsElsewhere()))
        return;
    m_framesToNews = FramesBetweenNews;
    AskForNews();
}

// The cloud has taken a line: the room shows it as it shows every other, from the news, which is asked for at once
// rather than at the next call. A call for news on its way tells it already: in this process it runs after the line
// was taken, and a server tells a call that it holds of the line as it takes it.
void SocialService::HearSoon() {
    if (m_asking || !m_cloud.HasSession())
        return;
    m_framesToNews = FramesBetweenNews;
    AskForNews();
}

void SocialService::AskForNews() {
    Json rooms = Json::Array();
    for (const std::string& room : m_rooms)
        rooms.Add(room);
    m_asking = true;
    // This call tells what another game may have written until now.
    m_cloud.TakeNewsElsewhere();
    // A server holds the call open until there is news, which it tells at once; in this process it is answered at
    // once.
    const Json body = Json::Object({{"pushes", TakenPushes()},
                                    {"told", m_toldPush},
                                    {"chat", m_chatCursor},
                                    {"rooms", rooms},
                                    {"wait", WaitSeconds}});
    m_newsCall =
        m_cloud.Call("events", body, [this, session = m_session, asked = ++m_newsAsked](const cloud::Reply& reply) {
            if (session != m_cloud.Session() || asked != m_newsAsked)
                return;
            m_asking = false;
            if (reply.Succeeded())
                Hear(reply.body);
            if (reply.Succeeded() || reply.status == cloud::Status::Unavailable)
                ReportChannel(reply.Succeeded());
        });
}

// A call for news that a server holds open names the rooms as they were when it was made, so a room opened meanwhile
// would be heard only when that call ends, up to its whole wait later. It is given up and made again with every room.
void SocialService::ListenAgain() {
    if (m_asking) {
        m_cloud.Abandon(m_newsCall);
        m_asking = false;
    }
    m_framesToNews = FramesBetweenNews;
    AskForNews();
}

// As a phone's push channel is lost and found again, so that the rooms open again from their last message: the calls
// for news are the channel, and a cloud that answers none is lost until it answers one.
void SocialService::ReportChannel(bool reached) {
    if (std::exchange(m_reached, reached) != reached)
        m_bridge.Send(reached ? "onGrpcReady" : "onGrpcDisconnected", reached ? "" : "the cloud cannot be reached");
}

// A room that could not be opened or spoken in is told each time, so that it opens again once the channel is back.
void SocialService::Disconnected(const std::string& why) {
    m_reached = false;
    m_bridge.Send("onGrpcDisconnected", why);
}

// The news of one player is not another's: a call for it made before signing out or in is given up unheard, and
// another player's pushes are taken from their first.
void SocialService::ForgetPlayer() {
    m_session = m_cloud.Session();
    if (m_asking)
        m_cloud.Abandon(m_newsCall);
    m_asking = false;
    m_framesToNews = 0;
    if (std::string account = m_cloud.Account(); account != m_account) {
        m_account = std::move(account);
        m_toldPush = 0;
        m_heldClaims.clear();
        m_confirmed.clear();
        // What the last player said and the cloud never took is theirs, not the next one's. What this player said
        // stays, also what they said as this run's first session came, before it was taken up here.
        std::erase_if(m_unsent, [this](const Unsent& unsent) { return unsent.account != m_account; });
    }
}

// The game confirms a claim once it has stored what the claim paid, in this frame at the latest.
void SocialService::Confirm(const std::string& claimId) {
    m_confirmed.emplace_back(claimId, m_storage.CommitsBegun());
}

std::int64_t SocialService::TakenPushes() const {
    std::int64_t taken = m_toldPush;
    for (const auto& [claim, seq] : m_heldClaims)
        taken = std::min(taken, seq - 1);
    return taken;
}

// Pushes from the first one held come again with every answer, and only the new ones are told. A cloud that does not
// number its pushes has them all taken at once.
void SocialService::Hear(const Json& news) {
    m_chatCursor = news.GetLong("cursor", m_chatCursor);
    const Json& seqs = news["seqs"];
    const bool numbered = seqs.Count() == news["pushes"].Count();
    std::size_t index = 0;
    for (const Json& push : news["pushes"].Items()) {
        const std::int64_t seq = numbered ? seqs[static_cast<int>(index++)].AsLong(0) : m_toldPush + 1;
        if (seq <= m_toldPush)
            continue;
        m_toldPush = seq;
        if (const std::string claim = ClaimOf(push.AsString()); numbered && !claim.empty())
            m_heldClaims.emplace(claim, seq);
        m_bridge.Send("onGrpcInAppMessage", push.AsString());
    }
    if (!numbered)
        m_toldPush = std::max(m_toldPush, news.GetLong("last_push", m_toldPush));
    for (const Json& event : news["chat"].Items()) {
        const std::string name = event.GetString("event");
        const std::string message = event.GetString("message");
        if (name == "onChatMessage" && !IsNew(Json::TryParse(message).value_or(Json())["_id"].AsString()))
            continue;
        m_bridge.Send(name, message);
    }
}

// A room opened again from its last message tells what was said since, and so may the news that was asked for before:
// each message arrives once. A room's history is given whole whenever it is asked for from its start.
bool SocialService::IsNew(const std::string& id) {
    if (id.empty())
        return true;
    if (!m_delivered.insert(id).second)
        return false;
    m_deliveredInOrder.push_back(id);
    if (m_deliveredInOrder.size() > RememberedMessages) {
        m_delivered.erase(m_deliveredInOrder.front());
        m_deliveredInOrder.pop_front();
    }
    return true;
}

} // namespace host
