/*
 * Runs a queue of pushed offers in which one pack is current and the others wait. A message is
 * parsed into a pack, an event goes straight to its listeners, and other kinds join
 * PackDataWaitList if they are valid and new. Once a second TryRefreshCurrentPackData ends a shown
 * pack whose time is over, takes the next one from the front and lets the derived class show it.
 * SetPackShow starts a pack's lifetime, and SetPackCollect or CleanCurrentPack ends it early. The
 * current pack and the list are stored as JSON, and Start must load them before new messages are
 * handled.
 */
#include "economy/billing/in_app_message_system_base.h"

#include "economy/billing/in_app_message_system.h"
#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/strings.h"
#include "events/activity/activity_cross_promotion.h"
#include "events/activity/activity_cycle_gift.h"
#include "platform/bridge/platform_sdk_listener.h"
#include "platform/config/remote_config_system.h"
#include "platform/storage/stored_key.h"
#include "platform/time/timer_system.h"

namespace Qelm::InAppMessage {

using Activity::CrossPromotion::Activity_CrossPromotion;
using Activity::CycleGift::Activity_CycleGift;
using Activity::CycleGift::ActivityConfig_CycleGift;

namespace {

constexpr float k_messageDelaySeconds = 0.002f;

// Each kind of message keeps its pack and its waiting list under keys that it names.
const StoredFamily<std::string> kNamed{""};

std::string TextOf(const engine::Json& token) {
    return token.IsString() ? token.AsString() : token.Dump();
}

// "a=1&&b=2&" gives "a=1" and "b=2". The loop ends because `end` is at most the text's size, so
// that `start` passes it after the last piece.
std::vector<std::string> SplitSkippingEmpty(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find(separator, start), text.size());
        if (end > start)
            pieces.emplace_back(text.substr(start, end - start));
        start = end + 1;
    }
    return pieces;
}

// Keeps empty pieces, which ParseRewards needs to count the parts of an entry: "gems:" gives two
// pieces and "gems" one.
std::vector<std::string> SplitAll(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find(separator, start);
        pieces.emplace_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos)
            return pieces;
        start = end + 1;
    }
}

// The text after the first "=", empty without one.
std::string ValueOf(const std::string& piece) {
    // Only the first "=" divides, so "key=a=b" has the value "a=b".
    const size_t equals = piece.find('=');
    return equals == std::string::npos ? std::string() : piece.substr(equals + 1);
}

InAppMessagePackType TypeOfWord(const std::string& word) {
    // The words must match exactly, in lower case. Cross promotions, cycle gifts and events are
    // missing here because ParseActionStr knows them from the word after "://". An unlisted word
    // gives None, which TryAddToPackDataList refuses.
    static const engine::OrderedMap<std::string, InAppMessagePackType> types = {
        {"ad", InAppMessagePackType::AD},       {"gem", InAppMessagePackType::Gems},
        {"gems", InAppMessagePackType::Gems},   {"ui", InAppMessagePackType::UI},
        {"coins", InAppMessagePackType::Coins}, {"coin", InAppMessagePackType::Coins},
        {"gold", InAppMessagePackType::Coins},  {"free", InAppMessagePackType::Free},
        {"iap", InAppMessagePackType::Pay},     {"remote_config", InAppMessagePackType::remote_config},
    };
    const InAppMessagePackType* type = types.Find(word);
    return type ? *type : InAppMessagePackType::None;
}

// "name:count,name:count", a part of other than two pieces skipped; "group_" names drawn from their group.
RewardPackContainer ParseRewards(const std::string& value) {
    // "gems:50,coins:x,extra" gives 50 gems and 0 coins: a count that is no number becomes 0, and
    // "extra" is skipped because it has no count.
    RewardPackContainer container("inappmessage", "");
    std::vector<RewardPack> rewards;
    for (const std::string& part : SplitAll(value, ',')) {
        const std::vector<std::string> pieces = SplitAll(part, ':');
        if (pieces.size() == 2)
            rewards.emplace_back(pieces[0], engine::TryParseInt(pieces[1]).value_or(0));
    }
    // The draw happens while the message is parsed, so the pack is stored with the drawn reward
    // and a reload does not draw again. The count stays with the entry: a group asked for 3 gives
    // 3 of the drawn member.
    auto& groups = RemoteConfigGroupReward::Instance();
    for (size_t i = rewards.size(); i-- > 0;) {
        const std::string& name = rewards[i].Name();
        if (name.empty() || !name.starts_with(RemoteConfigGroupReward::GROUP_REWARD_LIST))
            continue;
        if (const auto member = groups.TryGetOneInGroupReward_ByRandom(name))
            rewards[i] = RewardPack(*member, rewards[i].Num);
    }
    for (RewardPack& reward : rewards)
        container.AddReward(std::move(reward));
    return container;
}

std::string RemoteString(const std::string& key) {
    return RemoteConfigSystem::Instance().GetRemoteConfig_String(key);
}

} // namespace

// --- Start ---

template <typename T>
void InAppMessageSystemBase<T>::InitSystem() {
    // Start goes through the timer's server-time call because loading compares a pack's end date
    // with the server's clock.
    TimerSystem::TryExcuteWithServerUtc([this] { Start(); });
}

template <typename T>
void InAppMessageSystemBase<T>::Start() {
    // A second InitSystem must not load again, as that would replace the packs in memory.
    if (isInitSuccess)
        return;
    // Loading comes first because it replaces both the current pack and the waiting list; messages
    // handled before it would be lost.
    LoadAllData();
    // The subscriptions have their own flag, so that they are made once whatever the state of
    // isInitSuccess.
    if (!std::exchange(hasAddListener, true)) {
        PlatformSdkListener::OnInAppMessageDisplayed.Subscribe(this,
                                                               [this](const std::string& text) { OnMessage(text); });
        TimerSystem::OnLateUpdatePerSecond.Subscribe(this, [this] { TryRefreshCurrentPackData(); });
    }
    // Until this is set, refreshing, showing, collecting and CleanCurrentPack do nothing.
    isInitSuccess = true;
    // Texts held back until now are handled in the order of their arrival. Each is taken out
    // before it is parsed, so that it is not handled twice.
    auto& held = PlatformSdkListener::inAppMessageDisplayed_DelayDisplay;
    while (!held.empty()) {
        const std::string text = std::move(held.front());
        held.pop_front();
        ParsePackData(text);
    }
}

template <typename T>
Task<> InAppMessageSystemBase<T>::OnMessage(std::string text) {
    // The coroutine has its own copy of the text, so the caller's string may be gone by the end of
    // the wait.
    co_await WaitRealSeconds(k_messageDelaySeconds);
    ParsePackData(text);
}

template <typename T>
void InAppMessageSystemBase<T>::Debug_SendInAppMessage(const std::string& message) {
    // Enters through the platform listener, so that a test message takes that route instead of
    // going straight to ParsePackData.
    PlatformSdkListener::Receive("onInAppMessageDisplayed", message);
}

// --- Messages ---

template <typename T>
void InAppMessageSystemBase<T>::ParsePackData(const std::string& json) {
    if (json.empty())
        return;
    const Shared<InAppMessagePackData> pack = ParseJsonToPackData(json);
    if (!pack)
        return;
    // An event is neither queued nor stored, so it returns before the save.
    if (pack->packType == InAppMessagePackType::Event) {
        RaiseEvent(*pack);
        return;
    }
    // The remote setting has to be read before the pack is offered to the queue, which refuses the
    // type remote_config.
    TryParseRemoteConfigKey(*pack);
    TryAddToPackDataList(pack);
    SaveAllData();
}

// An event without a type or without listeners is dropped and not kept for later. Listeners are
// called from the last registered to the first, over a copy of the list so that one may register
// or remove others while it runs. An exception is logged and the remaining listeners still get
// their call.
template <typename T>
void InAppMessageSystemBase<T>::RaiseEvent(const InAppMessagePackData& pack) {
    if (pack.eventTypeStr.empty())
        return;
    const std::vector<EventListener>* found = EventDict.Find(pack.eventTypeStr);
    if (!found)
        return;
    const std::vector<EventListener> listeners = *found;
    for (size_t i = listeners.size(); i-- > 0;) {
        try {
            listeners[i](pack.eventKeyValueDict);
        } catch (const std::exception& error) {
            Log::Warning("in-app message event listener failed: {}", error.what());
        }
    }
}

// Returns null just for text that is no JSON object. A missing id or an unusable action still
// gives a pack, which fails IsValid later and is refused by the queue.
template <typename T>
Shared<InAppMessagePackData> InAppMessageSystemBase<T>::ParseJsonToPackData(const std::string& json) {
    const std::optional<engine::Json> message = engine::Json::TryParse(json);
    if (!message || !message->IsObject())
        return nullptr;
    auto pack = MakeShared<InAppMessagePackData>();
    auto read = [&](std::string_view key) {
        const engine::Json* token = message->Find(key);
        return token ? TextOf(*token) : std::string();
    };
    pack->id = read("id");
    pack->catalog = read("catalog");
    pack->titleStr = read("title");
    pack->bodyStr = read("body");
    if (const std::string image = read("image"); image.starts_with("https://"))
        pack->imageStr = image;
    ParseActionStr(*pack, read("action"));
    return pack;
}

template <typename T>
void InAppMessageSystemBase<T>::ParseActionStr(InAppMessagePackData& pack, const std::string& actionParams) {
    if (actionParams.empty()) {
        pack.packType = InAppMessagePackType::None;
        return;
    }
    pack.actionStr = actionParams;
    // Reset because a pack can come through here twice, the second time with the text of its
    // remote setting. Other fields keep their values from the first pass unless the new text sets
    // them.
    pack.packType = InAppMessagePackType::None;
    try {
        // Three characters on from the "://", which without one leaves the kind from the third character.
        const size_t scheme = actionParams.find("://");
        const size_t kindStart = std::min(scheme == std::string::npos ? 2 : scheme + 3, actionParams.size());
        const size_t question = actionParams.find('?');
        const size_t kindEnd = question == std::string::npos ? actionParams.size() : question;
        const std::string kind = kindEnd > kindStart ? actionParams.substr(kindStart, kindEnd - kindStart) : "";
        if (kind == "crosspromotion" || kind == "cross_promotion") {
            pack.packType = InAppMessagePackType::CrossPromotion;
        } else if (kind == "cyclegift" || kind == "cycle_gift") {
            pack.packType = InAppMessagePackType::CycleGift;
        } else if (kind == "event") {
            pack.packType = InAppMessagePackType::Event;
            pack.eventKeyValueDict = {};
        }
        // A special kind keeps its type even without parameters, but a promotion without a package
        // or a cycle gift without a configuration is refused by TryAddToPackDataList.
        if (question == std::string::npos)
            return;
        // The kind from the address decides how each piece is read; a "type=" in a plain offer
        // sets packType without changing that.
        const InAppMessagePackType special = pack.packType;
        for (const std::string& piece : SplitSkippingEmpty(std::string_view(actionParams).substr(question + 1), '&')) {
            const std::string value = ValueOf(piece);
            if (special == InAppMessagePackType::CrossPromotion) {
                if ((piece.starts_with("package=") || piece.starts_with("pkg=")) && !value.empty())
                    pack.crossPromotion_packageID = value;
            } else if (special == InAppMessagePackType::Event) {
                const size_t equals = piece.find('=');
                if (equals == std::string::npos || equals == 0 || value.empty())
                    continue;
                const std::string key = piece.substr(0, equals);
                // A repeated key makes the whole action fail: the handler below sets the type to
                // None, so the event does not reach its listeners.
                if (pack.eventKeyValueDict.Contains(key))
                    throw std::runtime_error("repeated key " + key);
                pack.eventKeyValueDict.Add(key, value);
                if (key == "type")
                    pack.eventTypeStr = value;
            } else if (special == InAppMessagePackType::CycleGift) {
                // Three spellings of the key are accepted. The configuration is fetched now and
                // stored with the pack, so a waiting gift keeps the text it came with even if the
                // remote setting changes. If that setting is empty, no configuration is taken from
                // it.
                if (piece.starts_with("remote_key=") || piece.starts_with("remote_config_key=") ||
                    piece.starts_with("config_key=")) {
                    if (value.empty())
                        continue;
                    pack.cycleGift_RemoteConfigKey = value;
                    if (std::string config = RemoteString(value); !config.empty())
                        pack.cycleGift_RemoteConfig = std::move(config);
                } else if (piece.starts_with("display_name=") && !value.empty()) {
                    pack.cycleGift_displayName = value;
                }
            } else {
                ParseOfferPiece(pack, piece);
            }
        }
    } catch (const std::exception& error) {
        Log::Warning("in-app message action '{}' failed: {}", actionParams, error.what());
        pack.packType = InAppMessagePackType::None;
    }
}

// One parameter of a plain offer: the first key that the piece begins with applies.
template <typename T>
void InAppMessageSystemBase<T>::ParseOfferPiece(InAppMessagePackData& pack, const std::string& piece) {
    const std::string value = ValueOf(piece);
    auto has = [&](std::string_view key) { return piece.starts_with(key); };
    if (has("type=")) {
        // An empty value leaves the type as it was, while an unknown word sets it to None.
        if (value.empty())
            return;
        pack.packType = TypeOfWord(value);
    } else if (has("num=")) {
        if (!value.empty())
            pack.costNum = engine::TryParseInt(value).value_or(0);
    } else if (has("discount=")) {
        // "discount=1.5" is taken, while "discount=0.5" or text that is no number leaves the
        // default of 2.
        if (const auto discount = engine::TryParseFloat(value); discount && *discount > 1.0f)
            pack.discount = *discount;
    } else if (has("lt=")) {
        // An empty or unreadable value is not skipped here but gives 0, which ends the pack as
        // soon as it has been shown, as the default of -1 does.
        pack.lifeTime = engine::TryParseInt(value).value_or(0);
    } else if (has("rewards=")) {
        if (!value.empty())
            pack.RewardsContainer = ParseRewards(value);
    } else if (has("area=")) {
        if (!value.empty())
            pack.packArea = value;
    } else if (has("payid=")) {
        pack.payID = value;
    } else if (has("flag=")) {
        if (!value.empty())
            pack.flagType = value;
    } else if (has("sort=")) {
        if (!value.empty())
            pack.sort = engine::TryParseInt(value).value_or(0);
    } else if (has("uiname=")) {
        if (!value.empty())
            pack.uiType = value;
    } else if (has("config_key=")) {
        if (!value.empty())
            pack.remoteConfigKey = value;
    } else if (has("itemid=")) {
        if (!value.empty())
            pack.itemid = value;
    } else {
        // The whole piece is passed on, key included, since none of the keys above matched.
        SetParseExtraParameter(piece, pack);
    }
}

// Reads the action again from the remote setting and keeps the id and texts of the message. An
// empty setting turns the type into None, and a setting that names another remote_config is not
// followed further; the queue refuses the pack in both cases.
template <typename T>
void InAppMessageSystemBase<T>::TryParseRemoteConfigKey(InAppMessagePackData& pack) {
    if (pack.packType != InAppMessagePackType::remote_config || pack.remoteConfigKey.empty())
        return;
    ParseActionStr(pack, RemoteString(pack.remoteConfigKey));
}

// --- The queue ---

template <typename T>
bool InAppMessageSystemBase<T>::TryAddToPackDataList(const Shared<InAppMessagePackData>& pack) {
    // Returns true just when the pack has joined the waiting list. It does not become current
    // here, even if nothing else is; the next refresh takes it.
    if (!pack || !pack->IsValid())
        return false;
    switch (pack->packType) {
    case InAppMessagePackType::CrossPromotion:
        if (pack->crossPromotion_packageID.empty())
            return false;
        break;
    case InAppMessagePackType::CycleGift: {
        if (pack->cycleGift_RemoteConfig.empty())
            return false;
        // Built only to learn whether the text makes a usable gift; the object itself is dropped.
        // States that may still lead to success are accepted along with Success.
        const ActivityConfig_CycleGift config(pack->cycleGift_RemoteConfig);
        if (config.LoadState != ActivityModuleState::Success && config.LoadState != ActivityModuleState::NeedRefresh &&
            config.LoadState != ActivityModuleState::Initializing)
            return false;
        break;
    }
    case InAppMessagePackType::remote_config:
    case InAppMessagePackType::Event: return false;
    default: break;
    }
    // A message can arrive more than once. An id that is current or already waiting is refused, so
    // the earlier pack keeps its place and its data.
    if (CurrentPackData && CurrentPackData->id == pack->id)
        return false;
    if (PackDataWaitList) {
        for (const Shared<InAppMessagePackData>& waiting : *PackDataWaitList) {
            if (waiting && waiting->id == pack->id)
                return false;
        }
    } else {
        PackDataWaitList = MakeShared<std::vector<Shared<InAppMessagePackData>>>();
    }
    // Makes room by dropping the oldest packs. With a limit of 5 and 5 waiting, one is erased and
    // the new pack makes 5 again.
    while (PackDataWaitList->size() > MaxWaitingPacks - 1)
        PackDataWaitList->erase(PackDataWaitList->begin());
    PackDataWaitList->push_back(pack);
    return true;
}

// Runs once a second and also straight after a pack is shown or cleaned. One call can end the
// current pack, take the next one and try to show it, so the screen need not wait for another
// second.
template <typename T>
void InAppMessageSystemBase<T>::TryRefreshCurrentPackData() {
    if (!isInitSuccess)
        return;
    if (CurrentPackData && CurrentPackData->HasShow()) {
        // A pack shown at 12:00:00 with a lifeTime of 60 stays until the server's clock reaches
        // 12:01:00. One with a lifeTime of 0 or below ends at the first refresh after it is shown.
        if (CurrentPackData->lifeTime > 0 && CurrentPackData->ShowEndDate > TimerSystem::ServerUtcNow())
            return;
        EndCurrentPack();
    }
    if (!CurrentPackData && PackDataWaitList) {
        // The loop passes over empty entries until it finds a pack or the list runs out.
        while (!PackDataWaitList->empty() && !CurrentPackData) {
            CurrentPackData = PackDataWaitList->front();
            PackDataWaitList->erase(PackDataWaitList->begin());
        }
        // Saves both parts together, because the pack has moved from the list to the current
        // place; saving one alone could lose it or store it twice.
        SaveAllData();
    }
    if (!CurrentPackData || CurrentPackData->HasShow() || CurrentPackData->_hasAutoShowExecute)
        return;
    if (!CheckActivityOfCurrentPack())
        return;
    // TryShowPackUIAuto belongs to the derived class and may end the pack, so the pointer is
    // checked again. The flag stops the automatic show from being repeated every second.
    if (TryShowPackUIAuto() && CurrentPackData)
        CurrentPackData->_hasAutoShowExecute = true;
}

// A cycle gift or a promotion waits for its activity, and ends when the activity cannot take it.
template <typename T>
bool InAppMessageSystemBase<T>::CheckActivityOfCurrentPack() {
    // False means that the caller must stop: either the activity is not ready and the pack waits
    // for the next refresh, or the pack has just been ended and CurrentPackData is null.
    const InAppMessagePackType type = CurrentPackData->packType;
    if (type != InAppMessagePackType::CycleGift && type != InAppMessagePackType::CrossPromotion)
        return true;
    const ActivityModuleState state = type == InAppMessagePackType::CycleGift
                                          ? Activity_CycleGift::Instance().InitState()
                                          : Activity_CrossPromotion::Instance().InitState();
    if (state != ActivityModuleState::Success) {
        // Closed and Error end the pack, so that it does not block the queue; in other states it
        // stays and is checked again a second later.
        if (state == ActivityModuleState::Closed || state == ActivityModuleState::Error)
            EndCurrentPack();
        return false;
    }
    // An activity that already holds a gift or promotion takes no second one, so the pack ends. A
    // promotion also ends when its package is not among the apps that the activity knows.
    bool ends = false;
    if (type == InAppMessagePackType::CycleGift) {
        ends = Activity_CycleGift::Instance().HasCycleGift();
    } else {
        const auto& promotion = Activity_CrossPromotion::Instance();
        ends = promotion.HasPromotion() || !promotion.IsPromotionAppID(CurrentPackData->crossPromotion_packageID);
    }
    if (ends)
        EndCurrentPack();
    return !ends;
}

// Clears the pack in memory and in the store together, so that it does not return at the next
// load. The next pack is not taken here but by a refresh.
template <typename T>
void InAppMessageSystemBase<T>::EndCurrentPack() {
    CurrentPackData = nullptr;
    DeleteData_CurrentPack();
}

// Marks the current pack as shown and starts its lifetime. The id must match, so that a late call
// for an earlier pack does not mark its successor, and a second call does not extend the end date.
// On return CurrentPackData may be null or another pack, because the refresh at the end removes a
// pack without a lifetime.
template <typename T>
void InAppMessageSystemBase<T>::SetPackShow(const std::string& packID) {
    if (!isInitSuccess || !CurrentPackData || CurrentPackData->id != packID || CurrentPackData->HasShow())
        return;
    // A reference of its own keeps the pack alive while the activities use it, even if
    // CurrentPackData changes meanwhile.
    const Shared<InAppMessagePackData> pack = CurrentPackData;
    pack->_hasShow = true;
    if (pack->lifeTime > 0)
        pack->ShowEndDate = TimerSystem::ServerUtcNow().AddSeconds(pack->lifeTime);
    // Saved after the flag and the end date are set, so that the countdown goes on from the same
    // end after a restart.
    SaveCurrentPack();
    if (pack->packType == InAppMessagePackType::CycleGift)
        Activity_CycleGift::Instance().SaveNewCycleGiftPack(pack.Get());
    else if (pack->packType == InAppMessagePackType::CrossPromotion)
        Activity_CrossPromotion::Instance().SaveNewPromotion(pack.Get());
    TryRefreshCurrentPackData();
}

template <typename T>
void InAppMessageSystemBase<T>::SetPackHide(const std::string& /*packID*/) {
    // A shown pack stays shown whether or not its panel is open.
}

// Ends the pack only when cleanPack is true and the id is the current one; with false the pack
// stays, as for an offer of several purchases.
template <typename T>
void InAppMessageSystemBase<T>::SetPackCollect(const std::string& packID, float /*payUsdCost*/, bool cleanPack) {
    if (isInitSuccess && CurrentPackData && CurrentPackData->id == packID && cleanPack)
        CleanCurrentPack();
}

// Refreshes at once, so that the next waiting pack can take the free place without waiting for the
// timer.
template <typename T>
void InAppMessageSystemBase<T>::CleanCurrentPack() {
    if (!isInitSuccess)
        return;
    EndCurrentPack();
    TryRefreshCurrentPackData();
}

// Unlike CleanCurrentPack, this works before the start too and leaves the next pack to a later
// refresh.
template <typename T>
void InAppMessageSystemBase<T>::CleanCurrentPackData() {
    EndCurrentPack();
}

// --- Storing ---

template <typename T>
void InAppMessageSystemBase<T>::SaveAllData() {
    SaveCurrentPack();
    SaveWaitList();
}

template <typename T>
void InAppMessageSystemBase<T>::LoadAllData() {
    LoadCurrentPack();
    LoadWaitList();
}

// Before Start there is nothing to replace, and Start will read the store itself.
template <typename T>
void InAppMessageSystemBase<T>::ReadAgainFromStore() {
    if (isInitSuccess)
        LoadAllData();
}

// Without a current pack the stored one is deleted, so that the store does not bring back a pack
// that has ended.
template <typename T>
void InAppMessageSystemBase<T>::SaveCurrentPack() {
    if (CurrentPackData)
        SaveData_CurrentPack(InAppMessagePackDataJsonConverter::Write(CurrentPackData.Get()).Dump());
    else
        DeleteData_CurrentPack();
}

// Packs are written in waiting order, which LoadWaitList keeps. An empty list removes the key
// instead of storing an empty array.
template <typename T>
void InAppMessageSystemBase<T>::SaveWaitList() {
    if (!PackDataWaitList || PackDataWaitList->empty()) {
        DeleteData_PackWaitList();
        return;
    }
    engine::Json list = engine::Json::Array();
    for (const Shared<InAppMessagePackData>& pack : *PackDataWaitList)
        list.Add(InAppMessagePackDataJsonConverter::Write(pack.Get()));
    SaveData_PackWaitList(list.Dump());
}

template <typename T>
void InAppMessageSystemBase<T>::LoadCurrentPack() {
    // Cleared before reading, so that an empty or unreadable store does not leave the earlier pack
    // in place after a reload.
    CurrentPackData = nullptr;
    const std::string text = LoadData_CurrentPack();
    if (text.empty())
        return;
    const std::optional<engine::Json> json = engine::Json::TryParse(text);
    if (!json)
        return;
    const Shared<InAppMessagePackData> pack = InAppMessagePackDataJsonConverter::Read(*json);
    if (pack && pack->IsValid() && pack->ShowEndDate > TimerSystem::ServerUtcNow())
        CurrentPackData = pack;
    else
        DeleteData_CurrentPack();
}

template <typename T>
void InAppMessageSystemBase<T>::LoadWaitList() {
    PackDataWaitList = nullptr;
    const std::string text = LoadData_PackWaitList();
    if (text.empty())
        return;
    const std::optional<engine::Json> json = engine::Json::TryParse(text);
    if (!json || !json->IsArray())
        return;
    auto list = MakeShared<std::vector<Shared<InAppMessagePackData>>>();
    for (const engine::Json& item : json->Items()) {
        // An entry that cannot be read or is not valid is left out by itself; the rest of the list
        // is still loaded.
        if (Shared<InAppMessagePackData> pack = InAppMessagePackDataJsonConverter::Read(item); pack && pack->IsValid())
            list->push_back(std::move(pack));
    }
    // An empty result leaves the pointer null, which the queue treats as nobody waiting;
    // TryAddToPackDataList creates a list when it needs one.
    if (!list->empty())
        PackDataWaitList = list;
}

template <typename T>
void InAppMessageSystemBase<T>::SaveData_CurrentPack(const std::string& text) {
    kNamed(SaveKey_CurrentPack()).Set(text);
}

template <typename T>
std::string InAppMessageSystemBase<T>::LoadData_CurrentPack() {
    return kNamed(SaveKey_CurrentPack()).Get();
}

template <typename T>
void InAppMessageSystemBase<T>::DeleteData_CurrentPack() {
    kNamed(SaveKey_CurrentPack()).Delete();
}

template <typename T>
void InAppMessageSystemBase<T>::SaveData_PackWaitList(const std::string& text) {
    kNamed(SaveKey_PackWaitList()).Set(text);
}

template <typename T>
std::string InAppMessageSystemBase<T>::LoadData_PackWaitList() {
    return kNamed(SaveKey_PackWaitList()).Get();
}

template <typename T>
void InAppMessageSystemBase<T>::DeleteData_PackWaitList() {
    kNamed(SaveKey_PackWaitList()).Delete();
}

// The template's bodies are in this source file, so they are generated here for the one class that
// uses them. Another class deriving from the base would need a line of its own, or linking would
// fail.
template class InAppMessageSystemBase<InAppMessageSystem>;

} // namespace Qelm::InAppMessage
