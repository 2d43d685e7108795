/*
 * Turns the bridge's chat events into typed messages and hands each to the room registered for it.
 * An event enters at `Route`, waits a frame or two, and then `Deliver` parses it and calls the
 * room's add or remove, which updates a `ChatMsgData` and tells the game if the message was
 * accepted. `StartListenChat` registers the room and opens the channel, and the bridge's
 * disconnect and ready events lead to `ReconnectChatRoom`. The registry, the waiting queues, the
 * run counter and the last message id are shared by all rooms, and `Forget` resets the lot.
 */
#include "social/chat/chat_module.h"

#include "engine/async/task.h"
#include "engine/async/wait.h"
#include "engine/log.h"
#include "engine/scene/game_time.h"
#include "engine/values/strings.h"
#include "platform/bridge/platform_sdk.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/firebase/firebase_system.h"

#include <algorithm>
#include <deque>

using engine::Json;

namespace Qelm::Chat {
namespace {

using Listener = Qelm::PlatformSdkListener;

// A vector rather than a map, because the order in which rooms started matters: `ModuleFor` falls
// back to the first. The pointers are not owned; a room takes its own out when it is destroyed.
std::vector<std::pair<std::string, ChatModuleBase*>>& Modules() {
    static std::vector<std::pair<std::string, ChatModuleBase*>> modules;
    return modules;
}

void Register(const std::string& key, ChatModuleBase* module) {
    auto& modules = Modules();
    const auto same = std::ranges::find(modules, key, &std::pair<std::string, ChatModuleBase*>::first);
    // A room started under a key already in use takes over that entry and its place in the order.
    if (same != modules.end())
        same->second = module;
    else
        modules.emplace_back(key, module);
}

bool IsRegistered(const ChatModuleBase* module) {
    return std::ranges::find(Modules(), module, &std::pair<std::string, ChatModuleBase*>::second) != Modules().end();
}

ChatModuleBase* ModuleFor(const Json& message) {
    const auto& modules = Modules();
    // A path that no room has gives null, and the message is dropped. Only a missing or null path
    // falls back to the first room.
    if (const Json* path = message.Find("path"); path && !path->IsNull()) {
        const std::string key = path->AsString();
        const auto found = std::ranges::find(modules, key, &std::pair<std::string, ChatModuleBase*>::first);
        return found == modules.end() ? nullptr : found->second;
    }
    return modules.empty() ? nullptr : modules.front().second;
}

// --- Keeping one message's events in the order they came ---

struct Waiting {
    ChatModuleBase::Arrival arrival;
    std::string text;
    // Fixed when the event arrives, so time spent behind another event counts towards it.
    std::int64_t dueFrame;
};

// Events of a message whose earlier event is still waiting for its frame, by message id.
std::map<std::string, std::deque<Waiting>>& Queues() {
    static std::map<std::string, std::deque<Waiting>> queues;
    return queues;
}

// Counts the runs that Forget began: an event that waited through one hands on nothing.
int& Run() {
    static int run = 0;
    return run;
}

int DelayOf(ChatModuleBase::Arrival arrival) {
    return arrival == ChatModuleBase::Arrival::Added ? 2 : 1;
}

std::string IdOf(const std::string& text) {
    // Text that is not a JSON object, or has no string "_id", gives an empty id. `Route` then
    // sends the event on alone, with no order kept.
    const auto json = Json::TryParse(text);
    return json && json->IsObject() && (*json)["_id"].IsString() ? (*json)["_id"].AsString() : std::string();
}

engine::Task<> WaitForFrame(std::int64_t frame) {
    // An event whose frame has already come goes on without waiting.
    if (const std::int64_t left = frame - engine::Time::Frame(); left > 0)
        co_await engine::WaitFrames(static_cast<int>(left));
}

// The text is taken by value because the coroutine goes on after its caller has returned, when a
// reference could dangle.
engine::Task<> DeliverLater(ChatModuleBase::Arrival arrival, std::string text, std::int64_t due) {
    const int run = Run();
    co_await WaitForFrame(due);
    if (run == Run())
        ChatModuleBase::Deliver(arrival, text);
}

// Delivers the events of one message in the order they came, each no sooner than its own frame.
engine::Task<> DeliverInOrder(std::string id) {
    const int run = Run();
    while (!Queues()[id].empty()) {
        // A copy, since `Forget` may clear the queues during the wait. The entry itself stays in
        // the queue until it is delivered, which tells `Route` that this message already has a
        // coroutine at work.
        const Waiting next = Queues()[id].front();
        // A message that comes in frame 10 is due in 12 and a change to it in the same frame is
        // due in 11. The change is behind it in the queue, so it goes out in 12 too, straight
        // after the message.
        co_await WaitForFrame(next.dueFrame);
        if (run != Run())
            co_return; // the queue is another run's now
        ChatModuleBase::Deliver(next.arrival, next.text);
        Queues()[id].pop_front();
    }
    // With the entry gone, the next event of this message starts a new queue and a new coroutine.
    Queues().erase(id);
}

} // namespace

// --- Messages of a room ---

bool ChatMsgData::TryAddChatMessage(const MessagePtr& message) {
    if (!message || message->sendDate == engine::DateTimeOffset::MinValue() || !message->messageID ||
        message->messageID->empty())
        return false;
    // Changes arrive by this way too, and replace the stored message by its id.
    ChatMessageDict.insert_or_assign(*message->messageID, message);
    Sort();
    return true;
}

bool ChatMsgData::TryRemoveChatMessage(const MessagePtr& message) {
    // An unknown id returns false, so the game is not told of a removal that removed nothing.
    if (!message || !message->messageID || message->messageID->empty() ||
        ChatMessageDict.erase(*message->messageID) == 0)
        return false;
    Sort();
    return true;
}

void ChatMsgData::Clear() {
    ChatMessageDict.clear();
    ChatMessage_InOrder.clear();
}

void ChatMsgData::Sort() {
    ChatMessage_InOrder.clear();
    for (const auto& [id, message] : ChatMessageDict)
        ChatMessage_InOrder.push_back(message);
    // Times are compared as UTC ticks, so 12:00 at +02:00 and 10:00 at +00:00 are equal and the id
    // decides. Ids that compare as equal stay in the order of the dictionary.
    std::ranges::stable_sort(ChatMessage_InOrder, [](const MessagePtr& a, const MessagePtr& b) {
        if (a->sendDate.UtcTicks() != b->sendDate.UtcTicks())
            return a->sendDate.UtcTicks() < b->sendDate.UtcTicks();
        return engine::CompareCulturally(a->messageID.value_or(""), b->messageID.value_or("")) < 0;
    });
}

// --- Routing the bridge's events ---

ChatModuleBase::~ChatModuleBase() {
    // Erases by pointer, not by key, because a room that was started under several ids has an
    // entry for each.
    std::erase_if(Modules(), [this](const auto& entry) { return entry.second == this; });
}

const std::vector<std::pair<std::string, ChatModuleBase*>>& ChatModuleBase::TotalChatModules() {
    return Modules();
}

void ChatModuleBase::AddListeners() {
    // The flag is shared by all rooms and `Forget` leaves it set: subscribing twice would route
    // every event twice.
    if (std::exchange(hasAddListener, true))
        return;
    Listener::OnChatMessage.Subscribe(+[](const std::string& text) { Route(Arrival::Added, text); });
    Listener::OnChatMessageChanged.Subscribe(+[](const std::string& text) { Route(Arrival::Changed, text); });
    Listener::OnChatMessageRemoved.Subscribe(+[](const std::string& text) { Route(Arrival::Removed, text); });
}

void ChatModuleBase::Route(Arrival arrival, std::string text) {
    if (engine::IsBlank(text))
        return;
    // Counted from the arrival, before the event joins a queue.
    const std::int64_t due = engine::Time::Frame() + DelayOf(arrival);
    const std::string id = IdOf(text);
    if (id.empty()) {
        DeliverLater(arrival, std::move(text), due);
        return;
    }
    auto& queue = Queues()[id];
    queue.push_back({arrival, std::move(text), due});
    if (queue.size() == 1)
        DeliverInOrder(id); // else the event before it hands this one on
}

void ChatModuleBase::Deliver(Arrival arrival, const std::string& text) {
    // The handling is all inside the try, so a message that fails to parse is logged and dropped,
    // and the events queued behind it still get their turn.
    try {
        const Json json = Json::Parse(text);
        // The room is looked up at delivery, not at arrival, so one that was destroyed during the
        // wait is no longer found.
        ChatModuleBase* module = ModuleFor(json);
        if (!module)
            return;
        const MessagePtr message = module->ParseOneChatMessage(json);
        if (!message)
            return;
        if (arrival == Arrival::Removed)
            module->RemoveOneChatMessage(message);
        else
            module->AddOneChatMessage(message);
        // Only a new message moves the point from which a reconnect goes on; a change to an old
        // message must not move it back.
        if (arrival == Arrival::Added)
            s_lastChatMessageId = message->messageID.value_or("");
    } catch (const std::exception& error) {
        engine::Log::Info("[chat] A message was dropped: {}", error.what());
    }
}

void ChatModuleBase::Forget() {
    Modules().clear();
    Queues().clear();
    // Clearing the queues does not stop coroutines that are already waiting. They compare this
    // number after their wait and end without delivering.
    ++Run();
    s_lastChatMessageId.clear();
}

// --- Opening, reopening and sending ---

void ChatModuleBase::StartListenChat(const std::string& chatID, const std::string& url, bool reconnect) {
    // Stored even when empty: a start with an empty id or url opens nothing, and sending then
    // returns early, as it tests both.
    _listen_chat_id = chatID;
    _listen_chat_url = url;
    if (chatID.empty() || url.empty())
        return;
    if (reconnect) {
        ReconnectChatRoom();
        return;
    }
    // Has to come after the id is stored, since `_Path` returns it, and before `InitChat`, so that
    // the first events find their room.
    Register(_Path(), this);
    AddListeners();
    PlatformSdk::Instance().InitChat(url, chatID, true);
    Listener::OnGrpcDisconnected.Subscribe(this, [this](const std::string&) { grpcDisconnected = true; });
    Listener::OnGrpcReady.Subscribe(this, [this](const std::string&) {
        // A room dropped by `Forget` keeps this subscription, so the registry is asked before it
        // is opened again.
        if (grpcDisconnected && IsRegistered(this))
            ReconnectChatRoom();
    });
}

void ChatModuleBase::ReconnectChatRoom() {
    if (!grpcDisconnected)
        return;
    // Room "r1" with the last message "m9" is opened as "r1:m9", and as plain "r1" if no message
    // has been seen.
    const std::string path =
        s_lastChatMessageId.empty() ? _listen_chat_id : _listen_chat_id + ":" + s_lastChatMessageId;
    PlatformSdk::Instance().InitChat(_listen_chat_url, path, true);
    // Further ready events do nothing until the connection is lost again.
    grpcDisconnected = false;
}

void ChatModuleBase::SendChatMessage(const MessagePtr& chatMsg) {
    if (!chatMsg || _listen_chat_id.empty() || _listen_chat_url.empty())
        return;
    PlatformSdk::Instance().SendChat(_listen_chat_url, _listen_chat_id, chatMsg->ToJson().Dump(2));
}

MessagePtr ChatModuleBase::ParseOneChatMessage(const Json& jo) {
    return ReadChatMessage(jo);
}

// --- The public room ---

void ChatModule_Public::StartListenChat(const std::string& chatID, const std::string& url, bool reconnect) {
    m_messages.Clear();
    ChatModuleBase::StartListenChat(chatID, url, reconnect);
}

void ChatModule_Public::AddOneChatMessage(const MessagePtr& chatData) {
    // Raised for a changed message as well as a new one, and not for one that the list refuses.
    if (!_listen_chat_id.empty() && m_messages.TryAddChatMessage(chatData))
        MessageCallBackEvent.Raise(chatData);
}

void ChatModule_Public::RemoveOneChatMessage(const MessagePtr& chatData) {
    if (!_listen_chat_id.empty() && m_messages.TryRemoveChatMessage(chatData))
        MessageCallBackEvent.Raise(chatData);
}

// --- Conversations ---

void ChatModule_Private::StartListenChat(const std::string& chatID, const std::string& url, bool reconnect) {
    m_conversations.clear();
    ChatModuleBase::StartListenChat(chatID, url, reconnect);
}

void ChatModule_Private::SendChatMessage(const MessagePtr& chatMsg) {
    if (!chatMsg || !chatMsg->speakerUID || chatMsg->speakerUID->empty() || !chatMsg->ListenerUID ||
        chatMsg->ListenerUID->empty() || _listen_chat_id.empty() || _listen_chat_url.empty())
        return;
    const std::string json = chatMsg->ToJson().Dump(2);
    PlatformSdk::Instance().ClubSendChat(_listen_chat_id, json, _listen_chat_url);
    // The partner's room has the same id with the speaker's id swapped for the listener's:
    // "inbox_A" becomes "inbox_B" when A writes to B. Both rooms get the same JSON.
    const std::string partners = engine::Replace(_listen_chat_id, *chatMsg->speakerUID, *chatMsg->ListenerUID);
    PlatformSdk::Instance().ClubSendChat(partners, json, _listen_chat_url);
}

std::string ChatModule_Private::PartnerOf(const ChatMsgBase& message) {
    // For player A, messages from A to B and from B to A both give B, and one from B to C gives an
    // empty string, which `AddOneChatMessage` drops.
    const std::string me = MyUserId();
    if (message.speakerUID.value_or("") == me)
        return message.ListenerUID.value_or("");
    if (message.ListenerUID.value_or("") == me)
        return message.speakerUID.value_or("");
    return {};
}

void ChatModule_Private::AddOneChatMessage(const MessagePtr& chatData) {
    if (_listen_chat_id.empty() || !FirebaseSystem::Instance().IsFirebaseLinked() || !chatData)
        return;
    const std::string partner = PartnerOf(*chatData);
    if (partner.empty())
        return;
    // The first message with a partner creates the conversation. The callback is tested because
    // calling an empty `std::function` throws.
    if (m_conversations[partner].TryAddChatMessage(chatData) && MessageCallBackEvent)
        MessageCallBackEvent(chatData);
}

void ChatModule_Private::RemoveOneChatMessage(const MessagePtr& chatData) {
    if (_listen_chat_id.empty() || !FirebaseSystem::Instance().IsFirebaseLinked() || !chatData)
        return;
    // Uses `find`, so that a removal does not create a conversation. An empty partner matches
    // nothing, as adding never stores under an empty key.
    const auto conversation = m_conversations.find(PartnerOf(*chatData));
    if (conversation != m_conversations.end() && conversation->second.TryRemoveChatMessage(chatData) &&
        MessageCallBackEvent)
        MessageCallBackEvent(chatData);
}

} // namespace Qelm::Chat
