#pragma once

#include "engine/values/json.h"

#include <optional>
#include <string>

// The rows of the friends' lists, as the cloud sends them and as the device caches them. A text that the cloud left
// out is none, which the cache keeps as null: it is not the same as an empty name.
using FriendsText = std::optional<std::string>;

// Who a row is about.
class FriendsDataCore {
public:
    FriendsDataCore() = default;
    FriendsDataCore(FriendsText uid, FriendsText name, FriendsText iconSpriteName);
    virtual ~FriendsDataCore() = default;

    FriendsText uid;     // the account id; none in the player's own row
    FriendsText name;    // the camp name
    FriendsText profile; // the picture key as the cloud gives it: check it before showing it (KnownProfilePicture)
};

// A player with their camp's figures: a friend, a suggestion, a search result, or the player.
class FriendsData_People : public FriendsDataCore {
public:
    FriendsData_People() = default;
    FriendsData_People(FriendsText uid, FriendsText name, FriendsText iconSpriteName, int powerCount, int starCount,
                       int score = 0);

    // The cache's form: "uid", "name", "profile", "PowerCount", "StarCount", "Score".
    engine::Json ToJson() const;
    static FriendsData_People FromJson(const engine::Json& json);

    int PowerCount = 0; // the power of the home's creatures
    int StarCount = 0;
    int Score = 0; // never set by the friends
};

class FriendsData_Friend : public FriendsData_People {
public:
    using FriendsData_People::FriendsData_People;
    static FriendsData_Friend FromJson(const engine::Json& json);

    // The marker of a gift sent to a friend today: the store key "SendGiftKey_" + uid holds the ticks of the moment.
    static constexpr const char* SendGift_Prefix = "SendGiftKey_";
    static void SaveSendGiftToday(const std::string& uid);
    static bool HasSendGiftToday(const std::string& uid);
};

// An item of the friend mail: a gift or a friend request, with its sender.
class FriendsData_Message : public FriendsDataCore {
public:
    enum class FriendsMessageType { None = 0, Gift = 1, FriendsRequest = 2 };

    FriendsData_Message() = default;
    FriendsData_Message(FriendsText uid, FriendsText name, FriendsText iconSpriteName, FriendsMessageType messageType);

    // The cache's form: "uid", "name", "profile", "MessageType" (0, 1 or 2).
    engine::Json ToJson() const;
    static FriendsData_Message FromJson(const engine::Json& json);

    FriendsMessageType MessageType = FriendsMessageType::None;
};

using FriendsMessageType = FriendsData_Message::FriendsMessageType;

// --- The cloud's records ---

// "uid", "name", "image", "power", "star": a missing text is none, a number that does not read is 0.
FriendsData_People ReadPersonRecord(const engine::Json& record);
// The same, with "type" ("gift", "invite"; anything else is None and logged).
FriendsData_Message ReadMailRecord(const engine::Json& record);

// --- Pictures of other players ---

// A picture or frame key that the game has, or the default: another player's key is never used as an address as it
// stands. Pictures are "Profile_picture_1" to "Profile_picture_<ProfilePictureCount>"; frames are "frame1" to
// "frame<ProfileFrameCount>", drawn as "profile_frame1" ...
constexpr int ProfilePictureCount = 12;
constexpr int ProfileFrameCount = 6;
constexpr const char* DefaultProfilePicture = "Profile_picture_1";
constexpr const char* DefaultProfileFrame = "frame1";
std::string KnownProfilePicture(const FriendsText& key);
std::string KnownProfileFrame(const FriendsText& key);
