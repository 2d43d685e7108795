// The friends' requests over the cloud functions, and the readers of their answers.

#include "engine/values/numbers.h"
#include "services/module/time_system.h"
#include "social/friends/friends_cloud_functions.h"
#include "social/friends/friends_system.h"
#include "social/friends/qz_social_friends_service.h"

using engine::Json;

namespace {

using Action = FriendsSystem::Action;

// Sends the friends' requests to the cloud functions and turns the answers into the lists that
// FriendsSystem holds. A list refresh hands the answer to its reader, and a failed call hands the
// same reader an empty text, so both ways end in ParseList, which empties the list before filling
// it. Requests about one player go through AboutPlayer, and a gift is counted or paid only once
// the cloud has accepted it. Collecting all gifts chains single acceptances under m_acceptingAll
// and ends with one mail refresh.
FriendsCloudFunctions& Cloud() {
    return FriendsCloudFunctions::Instance();
}

// Callbacks default to empty, and calling an empty std::function throws std::bad_function_call,
// hence the test.
void Run(const Action& callback) {
    if (callback)
        callback();
}

// A failure of the transport or of the function, passed on without its text.
std::function<void(const std::string&)> Failing(Action failCB) {
    // The callback is moved into the closure, which owns it and can run after the caller has
    // returned.
    return [failCB = std::move(failCB)](const std::string&) { Run(failCB); };
}

// Fills one list from an answer's "data", whose values are the records in the order they stand.
template <class Row, class Read>
void ParseList(std::vector<Row>& list, const std::string& jsonStr, const Action& successCB, const Action& failCB,
               const char* logLine, Read read) {
    // Cleared before the text is looked at, so a failed call leaves an empty list and not the rows
    // of the last refresh.
    list.clear();
    if (jsonStr.empty()) {
        Run(failCB);
        return;
    }
    try {
        const Json data = Json::Parse(jsonStr);
        // The literal null is a list with nobody in it; anything else but an object of records is no list.
        if (!data.IsNull() && !data.IsObject())
            throw engine::JsonError("the list is not an object of records");
        // The keys are ignored: a row's place comes from the order of the members alone.
        for (const auto& [key, value] : data.Members())
            list.push_back(read(Json::Parse(value.Dump())));
        // Runs once the list is complete, so the callback can read it.
        Run(successCB);
    } catch (const std::exception& error) {
        // Drops the rows read before the throw: if the third of five records fails, two are
        // already in the list. Clearing comes before failCB, which therefore sees an empty list.
        list.clear();
        Run(failCB);
        engine::Log::Error("{}{}", logLine, error.what());
    }
}

// A mail record's time, offered to the freshness mark. A time that is no date ends the whole reading.
FriendsData_Message ReadMailAndMarkIt(FriendsSystem& friends, const Json& record) {
    FriendsData_Message mail = ReadMailRecord(record);
    const Json& stamp = record["timestamp"];
    // The time may stand as text or as a number, and both are read as ticks. If neither gives a
    // whole number, the mail is still returned and the mark is left alone.
    if (const auto ticks = stamp.IsString() ? engine::TryParseLong(stamp.AsString()) : stamp.TryLong()) {
        // Checked before a DateTime is built: 0 and MaxTicks pass, -1 throws. ParseList catches
        // it, empties the list and runs failCB.
        if (*ticks < 0 || *ticks > engine::DateTime::MaxTicks)
            throw std::out_of_range("a mail's time is out of range");
        const engine::DateTime time(*ticks, engine::DateTimeKind::Utc);
        // Records may come in any order, because only a later time moves the mark: from a mark of
        // 3, times 5, 9 and 7 leave it at 9. A throw at a later record does not move it back.
        if (friends.isFreshFriendMessage(time))
            friends.SetShowFriendMessageTip(time);
    }
    return mail;
}

} // namespace

// --- Lists ---

void FriendsSystem::RefreshMyFriendsList(Action successCB, Action failCB) {
    // Both closures copy the callbacks, since either may be the one that runs. They hold a plain
    // `this`, so the system has to outlive the request.
    Cloud().FriendsSystem_MyFriends(
        [this, successCB, failCB](const std::string& data) { ParseMyFriendsData(data, successCB, failCB); },
        [this, successCB, failCB](const std::string&) { ParseMyFriendsData("", successCB, failCB); });
}

void FriendsSystem::RefreshMessageList(Action successCB, Action failCB) {
    Cloud().FriendsSystem_FriendMessages(
        [this, successCB, failCB](const std::string& data) { ParseFriendMessageData(data, successCB, failCB); },
        [this, successCB, failCB](const std::string&) { ParseFriendMessageData("", successCB, failCB); });
}

void FriendsSystem::RefreshReommendFriendsList(Action successCB, Action failCB) {
    Cloud().FriendsSystem_RecommendFriends(
        [this, successCB, failCB](const std::string& data) { ParseRecommendFriendsData(data, successCB, failCB); },
        [this, successCB, failCB](const std::string&) { ParseRecommendFriendsData("", successCB, failCB); });
}

void FriendsSystem::SearchFriendByTag(const std::string& tag, std::function<void(const FriendsData_People&)> successCB,
                                      Action failCB) {
    if (tag.empty())
        return;
    // A failed call goes straight to failCB here, as there is no list to empty.
    Cloud().FriendsSystem_SearchFriendByTag(
        tag,
        [this, successCB, failCB](const std::string& data) { ParseSearchFriendByTagData(data, successCB, failCB); },
        Failing(failCB));
}

// --- Requests about one player ---

namespace {

using Wrapper = void (FriendsCloudFunctions::*)(const std::string&, Action, std::function<void(const std::string&)>);

// A request about one player: nothing for an empty uid; `onOk` runs after the cloud said "ok".
void AboutPlayer(Wrapper wrapper, const std::string& friendUID, Action onOk, Action failCB) {
    if (!friendUID.empty())
        (Cloud().*wrapper)(friendUID, std::move(onOk), Failing(std::move(failCB)));
}

} // namespace

void FriendsSystem::AcceptFriendAndRefresh(const std::string& friendUID, Action successCB, Action failCB) {
    AboutPlayer(
        &FriendsCloudFunctions::FriendsSystem_AcceptFriend, friendUID,
        [this, successCB] {
            // Not waited for: successCB hangs on the mail refresh alone, so MyFriendList may still
            // be on its way when it runs.
            RefreshMyFriendsList();
            // successCB is passed for both outcomes, because the cloud has already accepted the
            // friend and a failed refresh does not undo that.
            RefreshMessageList(successCB, successCB);
        },
        std::move(failCB));
}

void FriendsSystem::DeclineFriendAndRefresh(const std::string& friendUID, Action successCB, Action failCB) {
    AboutPlayer(
        &FriendsCloudFunctions::FriendsSystem_DeclineFriend, friendUID,
        [this, successCB] { RefreshMessageList(successCB, successCB); }, std::move(failCB));
}

void FriendsSystem::SendGift(const std::string& friendUID, Action successCB, Action failCB) {
    AboutPlayer(
        &FriendsCloudFunctions::FriendsSystem_SendGift, friendUID,
        [this, friendUID, successCB] {
            // Counted in the cloud's answer, so a refused or failed gift does not use up one of
            // the day's.
            ++TotalGiveGiftCountToday;
            // This time tells which day the count belongs to, so both are set before
            // SaveFriendsSystemData.
            LastGiveGiftCountSaveDateTime = TimeSystem::ServerUtcNow();
            FriendsData_Friend::SaveSendGiftToday(friendUID);
            SaveFriendsSystemData();
            Run(successCB);
        },
        std::move(failCB));
}

void FriendsSystem::DeclineGiftAndRefresh(const std::string& friendUID, Action successCB, Action failCB) {
    AboutPlayer(
        &FriendsCloudFunctions::FriendsSystem_DeclineGift, friendUID,
        [this, successCB] { RefreshMessageList(successCB, successCB); }, std::move(failCB));
}

void FriendsSystem::AcceptGiftAndRefresh(const std::string& friendUID, Action successCB, Action failCB) {
    ReadGiftsAhead();
    AboutPlayer(
        &FriendsCloudFunctions::FriendsSystem_AcceptGift, friendUID,
        [this, successCB] {
            // Paid before the refresh starts, so the reward does not depend on whether the mail
            // can be read again.
            PayAcceptedGift();
            RefreshMessageList(successCB, successCB);
        },
        std::move(failCB));
}

// Leaves messageList as it is, so the accepted mail stays listed until the next refresh.
// AcceptNextGift relies on this to refresh once for the whole run.
void FriendsSystem::AcceptGiftOnly(const std::string& friendUID, Action successCB, Action failCB) {
    ReadGiftsAhead();
    AboutPlayer(
        &FriendsCloudFunctions::FriendsSystem_AcceptGift, friendUID,
        [this, successCB] {
            PayAcceptedGift();
            Run(successCB);
        },
        std::move(failCB));
}

void FriendsSystem::DeleteFriend(const std::string& friendUID, Action successCB, Action failCB) {
    // The row is not removed locally; it goes when the refreshed list arrives without it. If that
    // refresh fails, the list is empty and successCB still runs.
    AboutPlayer(
        &FriendsCloudFunctions::FriendsSystem_DeleteFriend, friendUID,
        [this, successCB] { RefreshMyFriendsList(successCB, successCB); }, std::move(failCB));
}

void FriendsSystem::InviteFriend(const std::string& friendUID, Action successCB, Action failCB) {
    AboutPlayer(
        &FriendsCloudFunctions::FriendsSystem_InviteFriend, friendUID,
        [this, friendUID, successCB] {
            // From now on ContainsInTryAddFriendDict says true for this player, before they have
            // answered the invitation.
            AddToAddFriendDict(friendUID);
            Run(successCB);
        },
        std::move(failCB));
}

void FriendsSystem::VisitCamp(const std::string& uid) {
    if (!uid.empty())
        QzSocialFriendsService::SendVisitCampRequest(uid);
}

// --- Collecting every gift ---

// Sent all at once, the gifts' answers could not be told apart: the first would answer for them all. So each waits
// for the answer of the one before.
void FriendsSystem::AcceptAllGifts(std::vector<std::string> friendUIDs,
                                   std::function<void(const std::string&, bool)> onEach, Action onDone) {
    // The callbacks of an ignored call are dropped and never run.
    if (m_acceptingAll)
        return;
    m_acceptingAll = true;
    // AcceptGiftOnly calls neither callback for an empty uid, so one left in would stop the chain
    // with m_acceptingAll still set, and later calls would be ignored.
    std::erase_if(friendUIDs, [](const std::string& uid) { return uid.empty(); });
    AcceptNextGift(std::move(friendUIDs), std::move(onEach), std::move(onDone));
}

void FriendsSystem::AcceptNextGift(std::vector<std::string> left, std::function<void(const std::string&, bool)> onEach,
                                   Action onDone) {
    // Also reached at once when no uid was given, so onDone follows a mail refresh even then.
    if (left.empty()) {
        RefreshMessageList(
            [this, onDone] {
                // Cleared before onDone, so that onDone can start another collection. The failure
                // branch clears it too, or a failed refresh would block later ones.
                m_acceptingAll = false;
                Run(onDone);
            },
            [this, onDone] {
                m_acceptingAll = false;
                Run(onDone);
            });
        return;
    }
    // Copied, not referenced, because the erase below shifts the next uid into its place.
    const std::string uid = left.front();
    left.erase(left.begin());
    // Holds its own copies, as it runs after this call has returned. With a, b and c, `uid` is a
    // and `left` holds b and c.
    const auto next = [this, uid, left, onEach, onDone](bool accepted) {
        if (onEach)
            onEach(uid, accepted);
        // The next request starts only here, from the answer to this one. A refused gift is
        // reported as false and does not end the chain.
        AcceptNextGift(left, onEach, onDone);
    };
    AcceptGiftOnly(uid, [next] { next(true); }, [next] { next(false); });
}

// --- Readers of the answers ---

void FriendsSystem::ParseMyFriendsData(const std::string& jsonStr, const Action& successCB, const Action& failCB) {
    ParseList(MyFriendList, jsonStr, successCB, failCB, "[MyFriendsData] Parse error!", [](const Json& record) {
        FriendsData_Friend row;
        // Assigns only the people part of the row; the fields that FriendsData_Friend adds keep
        // their defaults.
        static_cast<FriendsData_People&>(row) = ReadPersonRecord(record);
        return row;
    });
}

void FriendsSystem::ParseFriendMessageData(const std::string& jsonStr, const Action& successCB, const Action& failCB) {
    ParseList(messageList, jsonStr, successCB, failCB, "[FriendMessageData] Parse error!",
              [this](const Json& record) { return ReadMailAndMarkIt(*this, record); });
}

void FriendsSystem::ParseRecommendFriendsData(const std::string& jsonStr, const Action& successCB,
                                              const Action& failCB) {
    ParseList(recommendFriendsList, jsonStr, successCB, failCB, "[ReommendFriendsData] Parse error!",
              &ReadPersonRecord);
}

void FriendsSystem::ParseSearchFriendByTagData(const std::string& jsonStr,
                                               const std::function<void(const FriendsData_People&)>& successCB,
                                               const Action& failCB) {
    if (jsonStr.empty()) {
        Run(failCB);
        return;
    }
    try {
        const Json record = Json::Parse(jsonStr);
        // Here null means that nobody has the tag and counts as a failure, while for a list it is
        // a success with no rows.
        if (record.IsNull()) {
            Run(failCB);
            return;
        }
        const FriendsData_People person = ReadPersonRecord(record);
        if (successCB)
            successCB(person);
    } catch (const std::exception& error) {
        Run(failCB);
        engine::Log::Error("[SearchFriendData] Parse error!{}", error.what());
    }
}

bool FriendsSystem::TryParseResultDataJson(const std::string& json, Json& dataJObj) {
    const auto answer = Json::TryParse(json);
    // The tests run from left to right, so the text is read only after its type is known. An "ok"
    // whose "data" is null or an array is refused too, and dataJObj is then left untouched.
    if (!answer || !answer->IsObject() || !(*answer)["result"].IsString() || (*answer)["result"].AsString() != "ok" ||
        !(*answer)["data"].IsObject())
        return false;
    dataJObj = (*answer)["data"];
    return true;
}
