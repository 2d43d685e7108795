#pragma once

#include "engine/core/event.h"
#include "engine/core/tracked.h"
#include "social/chat/chat_msg.h"

#include <functional>
#include <map>
#include <vector>

// Chat rooms as the host delivers them: each message event of the bridge becomes a typed message, kept in a list
// ordered by time, and the game is told of every accepted add, change and removal.
namespace Qelm::Chat {

using MessagePtr = engine::Shared<ChatMsgBase>;

// The messages of one room or one conversation.
class ChatMsgData {
public:
    // Refuses a message with no id or no time; a message of a stored id takes its place.
    bool TryAddChatMessage(const MessagePtr& message);
    bool TryRemoveChatMessage(const MessagePtr& message);
    void Clear();

    std::map<std::string, MessagePtr> ChatMessageDict;
    // By time, and by id (as an English reader sorts) where times are equal. Rebuilt after every change.
    std::vector<MessagePtr> ChatMessage_InOrder;
    // The older name of the same list.
    const std::vector<MessagePtr>& ChatMessageList() const { return ChatMessage_InOrder; }

private:
    void Sort();
};

// One room being listened to. The bridge's chat events are routed to the module of the message's "path".
class ChatModuleBase : public engine::Tracked {
public:
    // A room that goes stops being routed to.
    virtual ~ChatModuleBase();

    // The room's key: the chat id being listened to.
    virtual const std::string& _Path() const { return _listen_chat_id; }
    // Opens the room at `url` (the database) with its history; with `reconnect`, only opens it again after a loss.
    virtual void StartListenChat(const std::string& chatID, const std::string& url, bool reconnect);
    virtual void SendChatMessage(const MessagePtr& chatMsg);
    // The message that the JSON is, or none. A game's room may add types of its own.
    virtual MessagePtr ParseOneChatMessage(const engine::Json& jo);
    virtual void AddOneChatMessage(const MessagePtr& chatData) = 0;
    virtual void RemoveOneChatMessage(const MessagePtr& chatData) = 0;

    // Every room that has started and is still there, by key, in the order they started.
    static const std::vector<std::pair<std::string, ChatModuleBase*>>& TotalChatModules();
    static const std::string& lastChatMessageId() { return s_lastChatMessageId; }

    // How a bridge event is handed on: a new message two frames after it came, a change or removal one frame after.
    // Events of one message keep their order, so a change that came with its message waits for it.
    enum class Arrival { Added, Changed, Removed };
    static void Route(Arrival arrival, std::string text);
    // Hands one event to its room now.
    static void Deliver(Arrival arrival, const std::string& text);
    // Back to the start of a run: no room registered, no message seen, and the events still waiting for their frame
    // dropped. Every room has to start listening again, and one that does not is not opened again when the channel
    // comes back. The bridge's events stay subscribed.
    static void Forget();

protected:
    void ReconnectChatRoom();

    std::string _listen_chat_id;
    std::string _listen_chat_url;
    bool grpcDisconnected = false;

private:
    static void AddListeners();

    static inline bool hasAddListener = false;
    static inline std::string s_lastChatMessageId;
};

// A room that everyone reads.
class ChatModule_Public : public ChatModuleBase {
public:
    void StartListenChat(const std::string& chatID, const std::string& url, bool reconnect) override;
    void AddOneChatMessage(const MessagePtr& chatData) override;
    void RemoveOneChatMessage(const MessagePtr& chatData) override;

    const ChatMsgData& ChatMsg() const { return m_messages; }
    ChatMsgData& ChatMsg() { return m_messages; }

    engine::Event<const MessagePtr&> MessageCallBackEvent;

private:
    ChatMsgData m_messages;
};

// Conversations of two players, one list for each partner.
class ChatModule_Private : public ChatModuleBase {
public:
    void StartListenChat(const std::string& chatID, const std::string& url, bool reconnect) override;
    // Into the speaker's conversation and the listener's.
    void SendChatMessage(const MessagePtr& chatMsg) override;
    void AddOneChatMessage(const MessagePtr& chatData) override;
    void RemoveOneChatMessage(const MessagePtr& chatData) override;

    const std::map<std::string, ChatMsgData>& ChatMsgDic() const { return m_conversations; }

    std::function<void(const MessagePtr&)> MessageCallBackEvent;

private:
    // The other player of a message of mine, or of a message to me; empty for anyone else's.
    static std::string PartnerOf(const ChatMsgBase& message);

    std::map<std::string, ChatMsgData> m_conversations;
};

class ChatSystem : public ChatModule_Public {};

} // namespace Qelm::Chat
