#pragma once

#include "host/bridge.h"
#include "host/desktop.h"
#include "host/services/cloud_link.h"
#include "host/services/storage_service.h"

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace host {

// The cloud's side of the friends: cloud functions, the chat rooms, mail and reward codes, and the pushes that the
// cloud queues for this player, which stand in for a phone's push channel. The push of a claim's reward is taken only
// once the game has confirmed it and a commit of this device's store has followed, so that the reward and the note
// that it was paid are stored before the cloud lets it go.
class SocialService {
public:
    // How often at most the cloud is asked for news while a session is open: a server holds each call until there is
    // some, and the next goes once it is answered and this time has passed since it was made.
    static constexpr int FramesBetweenNews = 15;
    // How soon after the last call for news the next is made for what another game on the same cloud folder may have
    // said or pushed: news that never stops then takes three quarters of the calls that the cloud allows a player, and
    // leaves the rest to the player's other calls.
    static constexpr int FramesBetweenNewsElsewhere = 8;
    // How long a server may hold a call for news open while it has none.
    static constexpr int WaitSeconds = 20;
    // How long a message that the cloud could not be reached for waits before it is tried again.
    static constexpr int FramesBetweenRetries = 60;

    SocialService(Bridge& bridge, Desktop& desktop, CloudLink& cloud, StorageService& storage);

    // Asks for news now and then; once a frame.
    void Tick();

private:
    void RunFunction(const std::string& name, const std::string& parametersJson);
    void OpenRoom(const std::string& database, const std::string& path, bool history);
    void SendMessage(const std::string& database, const std::string& path, const std::string& message);
    // Sends the first message that waits, unless one is on its way.
    void SendNext();
    void AskForNews();
    // Asks for news now, unless a call for it is on its way.
    void HearSoon();
    void ListenAgain();
    void Hear(const engine::Json& news);
    void ReportChannel(bool reached);
    void Disconnected(const std::string& why);
    void ForgetPlayer();
    void Confirm(const std::string& claimId);
    // The last push that may be taken: the one before the first claim still held, or the last one told.
    std::int64_t TakenPushes() const;
    // Notes a message as told to the game; false when it was told already.
    bool IsNew(const std::string& id);

    Bridge& m_bridge;
    CloudLink& m_cloud;
    StorageService& m_storage;
    std::set<std::string> m_rooms;
    std::int64_t m_chatCursor = 0;
    // The last push told to the game in this run; pushes up to it that come again are not told again.
    std::int64_t m_toldPush = 0;
    // The claims told and not yet confirmed, by their id, with their push.
    std::map<std::string, std::int64_t> m_heldClaims;
    // Claims confirmed, with the count of commits when they were: released once a later commit has succeeded.
    std::vector<std::pair<std::string, std::uint64_t>> m_confirmed;
    int m_framesToNews = 0;
    bool m_asking = false;
    CloudLink::CallId m_newsCall = 0;
    // Counts the calls for news, so that the answer of one given up is known for what it is.
    std::uint64_t m_newsAsked = 0;
    bool m_reached = true;
    // The session that the news asked for belongs to.
    std::uint64_t m_session = 0;
    std::string m_account;
    static constexpr std::size_t RememberedMessages = 1000;
    std::set<std::string> m_delivered;
    std::deque<std::string> m_deliveredInOrder;
    // The messages said that the cloud has not taken yet, the first on its way while `m_sending`. Each goes with an
    // id of its own, the same each time it is sent, by which the cloud knows it again when an answer was lost after
    // the cloud had taken it, and with the account of the player who said it.
    struct Unsent {
        std::uint64_t id;
        std::string sendId;
        std::string account;
        std::string database;
        std::string path;
        std::string message;
    };
    static constexpr std::size_t KeptUnsent = 50;
    std::deque<Unsent> m_unsent;
    std::uint64_t m_lastUnsent = 0;
    bool m_sending = false;
    int m_framesToRetry = 0;
};

} // namespace host
