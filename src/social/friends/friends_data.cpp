/*
 * Converts the rows of the friends' lists between three forms: the cloud's records, the objects in
 * memory and the device's cache. Reading from the cloud is lenient with numbers, while reading
 * from the cache throws on a number of the wrong kind; both throw on a text of the wrong kind. The
 * code also keeps the per-friend marker of a gift sent today, and maps another player's picture
 * and frame keys to ones the game has.
 */
#include "social/friends/friends_data.h"

#include "engine/log.h"
#include "engine/values/numbers.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "ui/framework/ui_global.h"

using engine::Json;

namespace {

// A text member of a record: absent or null is none; a value of another kind is an error.
FriendsText TextOf(const Json& record, std::string_view key) {
    // An absent key and an explicit null both end as none, which is what lets a cached row give
    // back what NullOr wrote.
    const Json& value = record[key];
    if (value.IsNull())
        return std::nullopt;
    if (!value.IsString())
        throw engine::JsonError("\"" + std::string(key) + "\" is not a text");
    return value.AsString();
}

// A number of a cloud record is read from its text, as a decimal 32-bit integer; anything else is 0.
int CloudNumber(const Json& record, std::string_view key) {
    // Both 120 and "120" give 120, so one odd figure does not cost the whole row. CachedNumber
    // below is strict instead: there "120" throws and only an absent or null number is 0.
    const Json& value = record[key];
    if (value.IsString())
        return engine::TryParseInt(value.AsString()).value_or(0);
    return value.IsInteger() ? value.TryInt().value_or(0) : 0;
}

// A number of the cache, which this device wrote.
int CachedNumber(const Json& record, std::string_view key) {
    const Json& value = record[key];
    if (value.IsNull())
        return 0;
    // The TryInt test also refuses an integer that does not fit an int, so the dereference below
    // has a value.
    if (!value.IsInteger() || !value.TryInt())
        throw engine::JsonError("\"" + std::string(key) + "\" is not an integer");
    return *value.TryInt();
}

// Writes none as null and an empty text as "", so that the two stay distinct in the cache.
Json NullOr(const FriendsText& text) {
    return text ? Json(*text) : Json(nullptr);
}

void RequireObject(const Json& record) {
    if (!record.IsObject())
        throw engine::JsonError("a row is not an object");
}

Json CoreJson(const FriendsDataCore& row) {
    return Json::Object({{"uid", NullOr(row.uid)}, {"name", NullOr(row.name)}, {"profile", NullOr(row.profile)}});
}

// The picture's key is a parameter because the cloud calls it "image" while the cache, written by
// CoreJson, calls it "profile". The row must prove to be an object before its members are read.
void ReadCore(const Json& record, FriendsDataCore& row, std::string_view pictureKey) {
    RequireObject(record);
    row.uid = TextOf(record, "uid");
    row.name = TextOf(record, "name");
    row.profile = TextOf(record, pictureKey);
}

} // namespace

FriendsDataCore::FriendsDataCore(FriendsText uid_, FriendsText name_, FriendsText iconSpriteName)
    : uid(std::move(uid_)), name(std::move(name_)), profile(std::move(iconSpriteName)) {}

FriendsData_People::FriendsData_People(FriendsText uid, FriendsText name, FriendsText iconSpriteName, int powerCount,
                                       int starCount, int score)
    : FriendsDataCore(std::move(uid), std::move(name), std::move(iconSpriteName)),
      PowerCount(powerCount),
      StarCount(starCount),
      Score(score) {}

Json FriendsData_People::ToJson() const {
    return CoreJson(*this).Set("PowerCount", PowerCount).Set("StarCount", StarCount).Set("Score", Score);
}

FriendsData_People FriendsData_People::FromJson(const Json& json) {
    FriendsData_People row;
    ReadCore(json, row, "profile");
    row.PowerCount = CachedNumber(json, "PowerCount");
    row.StarCount = CachedNumber(json, "StarCount");
    row.Score = CachedNumber(json, "Score");
    return row;
}

FriendsData_Friend FriendsData_Friend::FromJson(const Json& json) {
    FriendsData_Friend row;
    // Fills only the base part of the row. FriendsData_Friend adds no fields of its own, so
    // nothing is left unset; a field added there would have to be read here as well.
    static_cast<FriendsData_People&>(row) = FriendsData_People::FromJson(json);
    return row;
}

void FriendsData_Friend::SaveSendGiftToday(const std::string& uid) {
    // Each friend has one key, so a later gift overwrites the earlier moment. The marker is not
    // removed when the day ends; HasSendGiftToday compares its date instead.
    SaveUtils::SetString(SendGift_Prefix + uid, std::to_string(TimerSystem::ServerUtcNow().UtcTicks()));
}

bool FriendsData_Friend::HasSendGiftToday(const std::string& uid) {
    if (uid.empty() || !SaveUtils::HasKey(SendGift_Prefix + uid))
        return false;
    // Text that does not read becomes 0 ticks, the earliest moment, which is not today.
    const std::int64_t ticks = engine::TryParseLong(SaveUtils::GetString(SendGift_Prefix + uid)).value_or(0);
    // Checked before the DateTime is built, so that a damaged value means no gift today and never
    // reaches the constructor.
    if (ticks < 0 || ticks > engine::DateTime::MaxTicks)
        return false;
    return UIGlobal::IsDateTimeToday(engine::DateTime(ticks, engine::DateTimeKind::Utc));
}

FriendsData_Message::FriendsData_Message(FriendsText uid, FriendsText name, FriendsText iconSpriteName,
                                         FriendsMessageType messageType)
    : FriendsDataCore(std::move(uid), std::move(name), std::move(iconSpriteName)), MessageType(messageType) {}

Json FriendsData_Message::ToJson() const {
    return CoreJson(*this).Set("MessageType", static_cast<int>(MessageType));
}

FriendsData_Message FriendsData_Message::FromJson(const Json& json) {
    FriendsData_Message row;
    ReadCore(json, row, "profile");
    const int type = CachedNumber(json, "MessageType");
    // The cast below would accept any integer, so the range is checked first. A new kind of mail
    // needs this bound raised, or its cached rows will throw.
    if (type < 0 || type > 2)
        throw engine::JsonError("\"MessageType\" is no kind of mail");
    row.MessageType = static_cast<FriendsMessageType>(type);
    return row;
}

// --- The cloud's records ---

FriendsData_People ReadPersonRecord(const Json& record) {
    // Score is not read and stays 0. A figure that does not read becomes 0, but a name, uid or
    // image that is not a text throws and loses the record.
    FriendsData_People person;
    ReadCore(record, person, "image");
    person.PowerCount = CloudNumber(record, "power");
    person.StarCount = CloudNumber(record, "star");
    return person;
}

FriendsData_Message ReadMailRecord(const Json& record) {
    FriendsData_Message mail;
    ReadCore(record, mail, "image");
    // A record without "type" stays None and is not logged; only an unknown type is. The cloud's
    // word for a friend request is "invite".
    if (const FriendsText type = TextOf(record, "type")) {
        if (*type == "gift") {
            mail.MessageType = FriendsMessageType::Gift;
        } else if (*type == "invite") {
            mail.MessageType = FriendsMessageType::FriendsRequest;
        } else {
            engine::Log::Error("cannot found this message_type：{}", *type);
        }
    }
    return mail;
}

// --- Pictures of other players ---

namespace {

// The number after `prefix`, when the key is the prefix and a plain number from 1 to `count`.
bool IsNumbered(std::string_view key, std::string_view prefix, int count) {
    if (!key.starts_with(prefix))
        return false;
    const std::string_view digits = key.substr(prefix.size());
    // At most three digits keep the number far within an int for ParseInt, and refusing a leading
    // zero leaves each picture a single spelling. With a count of 12, "Profile_picture_12" passes,
    // while "Profile_picture_012", "Profile_picture_13" and "Profile_picture_1a" do not.
    if (digits.empty() || digits.size() > 3 || digits.front() == '0' ||
        !std::ranges::all_of(digits, [](char digit) { return digit >= '0' && digit <= '9'; }))
        return false;
    const int number = engine::ParseInt(digits);
    return number >= 1 && number <= count;
}

} // namespace

std::string KnownProfilePicture(const FriendsText& key) {
    return key && IsNumbered(*key, "Profile_picture_", ProfilePictureCount) ? *key : DefaultProfilePicture;
}

std::string KnownProfileFrame(const FriendsText& key) {
    // A frame's key is accepted in both spellings but returned in the short one: "frame3" stays as
    // it is, and "profile_frame3" loses its first 8 characters and becomes "frame3". "frame7" is
    // beyond the 6 frames and gives the default.
    if (key && IsNumbered(*key, "frame", ProfileFrameCount))
        return *key;
    if (key && IsNumbered(*key, "profile_frame", ProfileFrameCount))
        return key->substr(std::string_view("profile_").size());
    return DefaultProfileFrame;
}
