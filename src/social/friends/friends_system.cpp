// The friends' records, their cache on the device and the small questions asked of them.

#include "social/friends/friends_system.h"

#include "engine/values/strings.h"
#include "game/consts.h"
#include "game/levels/level_data_manager.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "services/module/friend_service.h"
#include "services/module/qz_services.h"
#include "settings/text/script_localization.h"
#include "ui/framework/ui_global.h"
#include "ui/hud/common_ui_system.h"
#include "ui/hud/ui_panel_main_panel.h"

using engine::Json;

namespace {

// Caches the three friends' lists as JSON arrays on the device and answers who is a friend, who
// was asked and which mail is new. IsMyFriend loads the cache on first need, the cloud's answers
// refill the same lists, and SaveFriendList writes them back. The stored time of the newest mail
// decides freshness, with 0 counted as none seen. The friends' room also gets its level notice
// here, from building it to reading it back.
const StoredLong kNewestMailTime{"MM_FriendSystem_Message"};

// Rows gather in a local vector, so a bad row throws before the caller's list is assigned. Row has
// to offer a static FromJson.
template <class Row>
std::vector<Row> ReadCachedList(const std::string& text) {
    const Json list = Json::Parse(text);
    if (!list.IsArray())
        throw engine::JsonError("a cached list is not an array");
    std::vector<Row> rows;
    for (const Json& row : list.Items())
        rows.push_back(Row::FromJson(row));
    return rows;
}

// No rows still give the text of an empty array, which LoadFriendList reads back as an empty list;
// only an empty text counts as nothing cached.
template <class Row>
std::string WriteCachedList(const std::vector<Row>& rows) {
    Json list = Json::Array();
    for (const Row& row : rows)
        list.Add(row.ToJson());
    return list.Dump();
}

} // namespace

// --- The notice of the friends' room ---

namespace Qelm::Chat {

// Delegates to the default constructor, which sets msgType to kType; ParseOneChatMessage knows a
// notice by that text.
ChatMsg_Notice::ChatMsg_Notice(std::string uid, std::string name, NullableText avatar, int level_) : ChatMsg_Notice() {
    speakerUID = std::move(uid);
    speakerName = std::move(name);
    speakerAvatar = std::move(avatar);
    sendDate = TimerSystem::ServerUtcNow();
    level = level_;
}

void ChatMsg_Notice::ReadJson(const Json& json) {
    ChatMsgBase::ReadJson(json);
    // A missing or null level keeps the present value, 0 on a new notice. A level of another type
    // throws.
    if (const Json* value = json.Find("level"); value && !value->IsNull()) {
        if (!value->TryInt())
            throw engine::JsonError("\"level\" is not a number");
        level = *value->TryInt();
    }
}

Json ChatMsg_Notice::ToJson() const {
    return ChatMsgBase::ToJson().Set("level", level);
}

} // namespace Qelm::Chat

Qelm::Chat::MessagePtr ChatModule_Friends::ParseOneChatMessage(const Json& jo) {
    // The type is tested before its text is read. Whatever is not a notice, even a value that is
    // no object, goes to the public room's parser.
    if (jo.IsObject() && jo["type"].IsString() && jo["type"].AsString() == Qelm::Chat::ChatMsg_Notice::kType) {
        auto notice = engine::MakeShared<Qelm::Chat::ChatMsg_Notice>();
        notice->ReadJson(jo);
        return notice;
    }
    return ChatModule_Public::ParseOneChatMessage(jo);
}

// --- The instance ---

FriendsSystem::FriendsSystem()
    : shareRewards{{1, 10, "FriendElf_001_Egg"},
                   {2, 30, "FriendElf_001_Lv1"},
                   {2, 50, "FriendElf_001_Lv1"},
                   {5, 100, "FriendElf_001_Nest"}},
      noticeLevelList{500, 1000, 2000, 3000, 4000, 5000, 6000} {}

// Clears memory only: the texts in storage stay, and so do the reward and notice tables set by the
// constructor.
void FriendsSystem::Forget() {
    myselfData.reset();
    MyFriendList.clear();
    messageList.clear();
    recommendFriendsList.clear();
    TryAddFriendList_UID.clear();
    // Makes the next IsMyFriend read the cache again.
    hasLoadLocalFriendListData = false;
    TotalGiveGiftCountToday = 0;
    LastGiveGiftCountSaveDateTime = {};
    hasNewChatMessage = false;
    m_chatHeardBefore.reset();
    lastSendDatetimeOffset = {};
    hasLoadClaimedDate = false;
    lastRequestEnergyDate = {};
    m_acceptingAll = false;
}

// --- The cache ---

void FriendsSystem::LoadFriendList() {
    // Set before the reading, so a cache that cannot be read is not tried again at each question.
    hasLoadLocalFriendListData = true;
    try {
        // An empty text means nothing was cached, and the list in memory then keeps its rows.
        if (const std::string text = SaveUtils::GetString(FriendSystem_MyFriendListKey); !text.empty())
            MyFriendList = ReadCachedList<FriendsData_Friend>(text);
        if (const std::string text = SaveUtils::GetString(FriendSystem_MessageListKey); !text.empty())
            messageList = ReadCachedList<FriendsData_Message>(text);
        if (const std::string text = SaveUtils::GetString(FriendSystem_recommondListKey); !text.empty())
            recommendFriendsList = ReadCachedList<FriendsData_People>(text);
    } catch (const std::exception&) {
        // The lists are read in turn, so if the second is unreadable the first has already been
        // replaced. Emptying all three avoids a mix.
        MyFriendList.clear();
        messageList.clear();
        recommendFriendsList.clear();
    }
}

void FriendsSystem::SaveFriendList() {
    try {
        // Stored one at a time: if a later list throws, the earlier ones are already written, and
        // the failure is only logged.
        SaveUtils::SetString(FriendSystem_MyFriendListKey, WriteCachedList(MyFriendList));
        SaveUtils::SetString(FriendSystem_MessageListKey, WriteCachedList(messageList));
        SaveUtils::SetString(FriendSystem_recommondListKey, WriteCachedList(recommendFriendsList));
    } catch (const std::exception& error) {
        engine::Log::Warning("the friends' lists were not cached: {}", error.what());
    }
}

void FriendsSystem::RefreshMyselfData() {
    const auto friends = QzServices::GetFriendService();
    // Both the service and the model may be null. Name and picture then fall back to defaults,
    // while the elves' power and the stars come from the game either way.
    const auto me = friends ? friends->GetMyUserModel() : nullptr;
    FriendsData_People myself(std::nullopt, me ? me->CampName() : ScriptLocalization::Get("UI/Main/Garden"),
                              me ? me->ProfilePicUrl : std::string(Consts::playerDefaultAvator),
                              UIGlobal::GetHomeElvesPower(), LevelDataManager::TotalStarsEarned(), 0);
    myselfData = std::move(myself);
}

// --- Questions ---

bool FriendsSystem::IsMyFriend(const std::string& uid) {
    if (!hasLoadLocalFriendListData)
        LoadFriendList();
    // Without this, a blank uid would match a row whose own uid is blank.
    if (engine::IsBlank(uid))
        return false;
    return std::ranges::any_of(MyFriendList, [&](const FriendsData_Friend& row) { return row.uid == uid; });
}

bool FriendsSystem::ContainsInTryAddFriendDict(const std::string& uid) {
    // IsMyFriend stands first and so also loads the cache when needed. The asked players are held
    // in memory only.
    return IsMyFriend(uid) || std::ranges::find(TryAddFriendList_UID, uid) != TryAddFriendList_UID.end();
}

void FriendsSystem::AddToAddFriendDict(const std::string& uid) {
    // Asking the same player twice leaves one entry.
    if (!uid.empty() && std::ranges::find(TryAddFriendList_UID, uid) == TryAddFriendList_UID.end())
        TryAddFriendList_UID.push_back(uid);
}

bool FriendsSystem::isFreshFriendMessage(engine::DateTime time) const {
    const std::int64_t seen = kNewestMailTime.Get();
    // Strictly later: with 100 stored, 100 is not fresh and 101 is.
    return seen == 0 || seen < time.Ticks();
}

void FriendsSystem::SetShowFriendMessageTip(engine::DateTime time) {
    // Stores the time without comparing, so callers ask isFreshFriendMessage first; an older time
    // would move the mark back.
    kNewestMailTime.Set(time.Ticks());
}

void FriendsSystem::ProgressSnapMessage(engine::DateTime time) {
    if (!isFreshFriendMessage(time))
        return;
    // The mark moves even when there is no main panel to show the pip, so the same time offered
    // again is no longer fresh.
    SetShowFriendMessageTip(time);
    if (const Ref<CommonUISystem> ui = CommonUISystem::Instance(); ui && ui->mainPanel)
        ui->mainPanel->ShowOrHideFriendPip(true);
}
