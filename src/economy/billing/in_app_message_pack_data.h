#pragma once

#include "engine/prelude.h"
#include "engine/values/date_time.h"
#include "engine/values/ordered_map.h"
#include "platform/common/reward_pack.h"

#include <cstdint>
#include <string>

namespace engine {
class Json;
}

namespace Qelm::InAppMessage {

// What a pushed offer is. The values are stored.
enum class InAppMessagePackType : std::int32_t {
    None = 0, // a pack of this type is invalid
    Gems = 1,
    Coins = 2,
    Pay = 3,
    AD = 4,
    Free = 5,
    UI = 6,
    remote_config = 7, // to be read again through a remote setting
    CrossPromotion = 8,
    CycleGift = 9,
    Event = 10, // handed to listeners, never queued
};

// An offer that the server pushed in a message: a free gift, a gem, coin or paid pack, an advert offer, a panel to
// open, a promotion of another app, a cycle gift or an event notice. Nearly everything comes from the message's
// action string (see InAppMessageSystemBase::ParseActionStr).
class InAppMessagePackData {
public:
    static constexpr int version = 2;
    // The save id prefix of the catalogue packs that pay for an offer.
    static constexpr const char* SaveID_InAppMessagePack = "iam_";

    bool IsValid() const { return !id.empty() && packType != InAppMessagePackType::None; }
    bool HasShow() const { return _hasShow; }

    // Not stored
    bool _hasAutoShowExecute = false;    // the queue's automatic show has been carried out
    bool _hasCheckDownloadAsset = false; // the pack's pictures are being fetched
    bool _hasShow = false;               // stored
    bool _hasTryDownloadAsset = false;   // the picture fetch has finished or been given up
    engine::OrderedMap<std::string, std::string> eventKeyValueDict;
    std::string eventTypeStr;

    std::string id;
    std::string catalog;
    InAppMessagePackType packType = InAppMessagePackType::None;
    int costNum = 0;
    float discount = 2.0f; // a message can only set a value above 1
    std::string payID;
    std::string titleStr;
    std::string bodyStr;
    std::string imageStr;
    int lifeTime = -1; // seconds from the first show; 0 or below ends the pack as soon as it is shown
    std::string itemid;
    std::string uiType; // the panel that a UI offer opens
    std::string remoteConfigKey;
    RewardPackContainer RewardsContainer;
    std::string packArea; // "event", "level", or anything else for the garden
    std::string flagType;
    int sort = 0;
    engine::DateTimeOffset ShowEndDate = engine::DateTimeOffset::MinValue();
    std::string ExtraParameter1;
    std::string ExtraParameter2;
    std::string actionStr;
    std::string crossPromotion_packageID;  // the promoted app's package
    std::string cycleGift_RemoteConfig;    // the cycle gift's configuration text
    std::string cycleGift_RemoteConfigKey; // the remote key that text came from
    std::string cycleGift_displayName;     // not stored
};

// The stored form of a pack, its one serialiser.
class InAppMessagePackDataJsonConverter {
public:
    // Null for a missing pack or one without an id.
    static engine::Json Write(const InAppMessagePackData* pack);
    // Null without "version" or "id".
    static Shared<InAppMessagePackData> Read(const engine::Json& json);
};

} // namespace Qelm::InAppMessage
