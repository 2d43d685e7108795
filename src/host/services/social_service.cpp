#include "host/services/social_service.h"

#include "engine/log.h"
#include "engine/values/json.h"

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

} // namespace

SocialService::SocialService(Bridge& bridge, Desktop& desktop, CloudLink& cloud) : m_bridge(bridge), m_cloud(cloud) {
    bridge.Define("cloudfunction", this, &SocialService::RunFunction);
    bridge.Define("checkGRPC", [this] { return m_cloud.HasSession() && m_reached; });
    bridge.Define("initChat", this, &SocialService::OpenRoom, {"onGrpcDisconnected", "{1}"});
    bridge.Define("sendChat", this, &SocialService::SendMessage);

    bridge.Define("getMails", [this] {
        m_cloud.Call("mails", Json::Object(), [this](const cloud::Reply& reply) {
            if (reply.Succeeded())
                m_bridge.Send("onGetMailsSuccess", reply.body.Dump());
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
    m_cloud.Call("function", body, [this, name, parameters](const cloud::Reply& reply) {
        if (reply.Succeeded())
            m_bridge.Send("onCloudFunctionResult", name + "|" + reply.body.Dump());
        else
            m_bridge.Send("onCloudFunctionFailed", name + "|" + FunctionFailure(reply, parameters));
    });
}

void SocialService::OpenRoom(const std::string& database, const std::string& path, bool history) {
    const Json body = Json::Object({{"database", database}, {"path", path}, {"history", history}});
    m_cloud.Call("chat_open", body, [this, path](const cloud::Reply& reply) {
        if (!reply.Succeeded())
            return m_bridge.Send("onGrpcDisconnected", reply.Error());
        const bool opened = m_rooms.insert(reply.body.GetString("room")).second;
        if (opened)
            m_chatCursor = std::max(m_chatCursor, reply.body.GetLong("cursor"));
        for (const Json& message : reply.body["messages"].Items())
            m_bridge.Send("onChatMessage", message.Dump());
        if (opened && m_cloud.HasSession())
            ListenAgain();
    });
}

void SocialService::SendMessage(const std::string& database, const std::string& path, const std::string& message) {
    const Json body = Json::Object({{"database", database}, {"path", path}, {"message", message}});
    m_cloud.Call("chat_send", body, [this](const cloud::Reply& reply) {
        if (reply.status == cloud::Status::Unavailable || reply.status == cloud::Status::Unauthorized)
            m_bridge.Send("onGrpcDisconnected", reply.Error());
        else if (!reply.Succeeded())
            engine::Log::Info("[host] The room refused a message: {}", reply.Error());
    });
}

void SocialService::Tick() {
    m_cloud.Poll();
    if (!m_cloud.HasSession() || m_asking || --m_framesToNews > 0)
        return;
    m_framesToNews = FramesBetweenNews;
    AskForNews();
}

void SocialService::AskForNews() {
    Json rooms = Json::Array();
    for (const std::string& room : m_rooms)
        rooms.Add(room);
    m_asking = true;
    // A server holds the call open until there is news; in this process it is answered at once.
    const Json body =
        Json::Object({{"pushes", m_lastPush}, {"chat", m_chatCursor}, {"rooms", rooms}, {"wait", WaitSeconds}});
    m_newsCall = m_cloud.Call("events", body, [this](const cloud::Reply& reply) {
        m_asking = false;
        if (reply.Succeeded())
            Hear(reply.body);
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

// As a phone's push channel is lost and found again, so that the rooms open again from their last message.
void SocialService::ReportChannel(bool reached) {
    if (std::exchange(m_reached, reached) != reached)
        m_bridge.Send(reached ? "onGrpcReady" : "onGrpcDisconnected", reached ? "" : "the cloud cannot be reached");
}

void SocialService::Hear(const Json& news) {
    m_lastPush = news.GetLong("last_push", m_lastPush);
    m_chatCursor = news.GetLong("cursor", m_chatCursor);
    for (const Json& push : news["pushes"].Items())
        m_bridge.Send("onGrpcInAppMessage", push.AsString());
    for (const Json& event : news["chat"].Items())
        m_bridge.Send(event.GetString("event"), event.GetString("message"));
}

} // namespace host
