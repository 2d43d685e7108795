/*
 * Builds the card album of the running season from configuration, card and pool tables and a saved
 * record, then keeps the collection, marks, claims and score in memory and writes them back as one
 * JSON text. InitSystem must come first: it chooses the season, fills the tables, loads the record
 * and only then announces completed groups. A pack is drawn by OpenCardPackage, stored by
 * GrantCards and checked for completed groups later, through CheckCompleteGroupByOpenPackage.
 * Claiming groups leads to the final reward. Panels, rewards and trading are reached through hooks
 * and events.
 */
#include "events/cards/collect_card_system.h"

#include "engine/values/json.h"
#include "engine/values/numbers.h"
#include "engine/values/random.h"
#include "engine/values/strings.h"
#include "events/cards/card_album_panel_data.h"
#include "platform/common/event_manager.h"
#include "platform/config/config_service.h"
#include "platform/time/timer_system.h"
#include "ui/framework/ui_system.h"

#include <algorithm>
#include <stdexcept>

using engine::DateTimeOffset;
using engine::Json;

namespace {

// Every value of the tables is read as text and converted from it, so a number may also come as a string.
std::optional<std::string> Text(const Json& row, std::string_view key) {
    // A missing cell and a null one both give nothing, so callers can leave a field at its
    // default.
    const Json* cell = row.Find(key);
    if (!cell || cell->IsNull())
        return std::nullopt;
    return cell->TryString();
}

std::optional<int> Int(const Json& row, std::string_view key) {
    const Json* cell = row.Find(key);
    return cell ? cell->TryInt() : std::nullopt;
}

std::optional<DateTimeOffset> Date(const Json& row, std::string_view key) {
    const auto text = Text(row, key);
    return text ? DateTimeOffset::TryParse(*text) : std::nullopt;
}

// A value that is a JSON document itself, or a string that holds one.
std::optional<Json> Nested(const Json& value) {
    // Configuration values may be nested either way; a string that does not parse gives nothing,
    // which callers treat as a failure.
    if (!value.IsString())
        return value;
    return Json::TryParse(value.AsString());
}

// The rows of a table; nothing for null or an empty array. Throws for a table that is no array.
const Json::ItemList& Rows(const Json& table) {
    static const Json::ItemList none;
    if (table.IsNull())
        return none;
    if (!table.IsArray())
        throw std::invalid_argument("The table is no list of rows");
    return table.Items();
}

// An unknown type gives none. Such a card still enters the card table, but ParseCardJson puts only
// common cards into groups.
CardItemType ReadItemType(const std::string& text) {
    if (text == "common")
        return CardItemType::common;
    if (text == "pond")
        return CardItemType::pond;
    if (text == "jokey")
        return CardItemType::jokey;
    return CardItemType::none;
}

template <class Value>
std::string Dump(const engine::OrderedMap<std::string, Value>& map) {
    // The map is stored as text inside the record, not as a nested object; LoadData therefore
    // parses it a second time.
    return Json(map).Dump();
}

// A season's cards and groups are named after it: "Season1_Birds_2" is of "Season1", but "Season10_Fruit_1" is not,
// though it too begins with "Season1".
bool OfSeason(std::string_view name, std::string_view season) {
    if (!name.starts_with(season))
        return false;
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    // The order of the tests matters: an empty season matches any name and has no last character
    // to read, and a name as long as the season has no character after it. Only a digit following
    // a digit means a longer season number.
    return season.empty() || name.size() == season.size() || !isDigit(season.back()) || !isDigit(name[season.size()]);
}

} // namespace

// --- Life ---

void CollectCardSystem::InitSystem(std::int64_t, const Json& cardJson, const Json& pondJson, TextHook getNameByKey,
                                   TextHook getSpriteNameWithAtlas, GiveRewardsHook giveRewardsAction,
                                   std::function<void()> refreshCardGroupView, ChangeSeasonHook onChangeSeason,
                                   TipWithPosHook showTipWithPos, std::function<void()> reInitSystem,
                                   TipHook tipsAction) {
    try {
        ParseRemoteConfig();
        if (collectActivityState == ActivityModuleState::Error)
            return;
        const DateTimeOffset now = TimerSystem::ServerUtcNow();
        // Both ends are outside the window: at the exact start or end moment the album is still,
        // or already, closed.
        if (!(startTime < now && now < SeasonEnd())) {
            collectActivityState = ActivityModuleState::Closed;
            return;
        }
        // When the album is already built and running, the call ends here and the hooks passed to
        // it are dropped.
        if (hasInitSystem) {
            if (Runs())
                return;
            // The season ran out while the game ran, or its configuration failed for a while: the window now open is
            // built afresh, and a record of another season or run goes through the season change.
            ForgetTables();
        }
        // The hooks are stored before LoadData, which may call OnChangeSeason and, through it,
        // ReInitSystem.
        GetNameByKey = std::move(getNameByKey);
        GetSpriteNameWithAtlas = std::move(getSpriteNameWithAtlas);
        GiveRewardsAction = std::move(giveRewardsAction);
        RefreshCardGroupView = std::move(refreshCardGroupView);
        OnChangeSeason = std::move(onChangeSeason);
        ShowTipWithPos = std::move(showTipWithPos);
        ReInitSystem = std::move(reInitSystem);
        SetTipAction = std::move(tipsAction);
        // Numbers this build. If this is build 5 and the season change inside LoadData calls
        // ReInitSystem at once, the inner call becomes build 6; back here 5 no longer matches, and
        // this call must not go on to set the timer and announce again.
        const int build = ++m_builds;
        ParseCardJson(cardJson);
        ParsePondJson(pondJson);
        LoadData();
        // A season change that re-initialised at once has finished this build already.
        if (build != m_builds)
            return;
        // A timer left from an earlier build would close the new season at the old season's end.
        if (m_seasonEndTimer)
            TimerSystem::RemoveTimer(m_seasonEndTimer);
        m_seasonEndTimer = TimerSystem::AddTimer(SeasonEnd(), Guard(this, [this] {
                                                     m_seasonEndTimer = nullptr;
                                                     collectActivityState = ActivityModuleState::Closed;
                                                 }));
        // The state and the flag are set before the announcements, because methods reached from
        // them, such as ClaimGroupReward and CheckGroupCompleted, return early without them.
        collectActivityState = ActivityModuleState::Success;
        hasInitSystem = true;
        // Announced only now: the group and album panels open once the album is built, and a completion announced
        // earlier would be forgotten until the next start.
        TryGiveGroupAndFinalRewardOnInitSystem();
    } catch (const std::exception& error) {
        // A throw from the table or record parsing ends here, so the caller sees a state of Error
        // and no exception.
        Log::Error("card album: {}", error.what());
        collectActivityState = ActivityModuleState::Error;
    }
}

// Until these hooks are set, CanSend and CanRequest answer false, so trading stays closed.
void CollectCardSystem::InitLeagueCard(std::function<bool()> isInLeague,
                                       std::function<void(const std::string&)> requestCardAction,
                                       std::function<void(const std::string&)> sendCardAction,
                                       std::function<bool()> isRequestInCD) {
    IsInLeague = std::move(isInLeague);
    RequestCardaction = std::move(requestCardAction);
    SendCardAction = std::move(sendCardAction);
    IsRequestInCD = std::move(isRequestInCD);
}

// Walks the configured seasons in order and stops at the first that runs; if none does, the last
// one read stays and InitSystem closes the album. Failures are reported through
// collectActivityState, except for a malformed reward list, which throws and is caught in
// InitSystem.
void CollectCardSystem::ParseRemoteConfig() {
    const std::string seasons = ConfigService::GetJson("collectCard");
    const auto document = seasons.empty() ? std::nullopt : Json::TryParse(seasons);
    if (document && document->IsObject()) {
        const DateTimeOffset now = TimerSystem::ServerUtcNow();
        for (const auto& [name, value] : document->Members()) {
            const auto season = Nested(value);
            // One unreadable entry fails the whole configuration, even if a later entry would have
            // been the running season.
            if (!season || !season->IsObject() || !Text(*season, "season")) {
                collectActivityState = ActivityModuleState::Error;
                return;
            }
            curSeason = *Text(*season, "season");
            if (const auto start = Date(*season, "startTime"))
                startTime = *start;
            if (const auto days = Int(*season, "lastDay"))
                lastDay = *days;
            const int cycle = Int(*season, "cycle").value_or(0);
            // A season with a cycle comes round again. With a start on 1 January, lastDay 10 and
            // cycle 30, on 5 February the first run ended on 11 January; the next began on 31
            // January and lasts to 10 February, so startTime becomes 31 January. On 20 January no
            // run is open and startTime stays as configured. At most 100 runs are tried.
            if (cycle > 0) {
                DateTimeOffset candidate = startTime;
                for (int k = 0; k < 100; ++k) {
                    if (!(candidate < now))
                        break;
                    if (candidate.AddDays(lastDay) > now) {
                        startTime = candidate;
                        break;
                    }
                    candidate = candidate.AddDays(cycle);
                }
            }
            // A season without a cycle is accepted as long as it has not ended, even if it has yet
            // to start; InitSystem then finds it closed. A cyclic one must be inside a run, or the
            // search goes on to the next entry.
            const bool running = cycle > 0 ? startTime < now && SeasonEnd() > now : SeasonEnd() > now;
            if (running)
                break;
        }
    }
    if (curSeason.empty()) {
        collectActivityState = ActivityModuleState::Error;
        return;
    }
    const std::string rewards = ConfigService::GetJson("collectCardReward");
    const auto rewardTable = rewards.empty() ? std::nullopt : Json::TryParse(rewards);
    if (!rewardTable || !rewardTable->IsObject()) {
        collectActivityState = ActivityModuleState::Error;
        return;
    }
    for (const auto& [group, value] : rewardTable->Members()) {
        const auto list = Nested(value);
        if (!list || !list->IsArray())
            throw std::invalid_argument("The rewards of " + group + " are no list");
        // The container is filled first and then set under the group's name, replacing what an
        // earlier parse left, so parsing again does not double the rewards. The key "final" holds
        // the reward that ClaimFinalReward looks up.
        RewardPackContainer container("", "");
        for (const Json& item : list->Items()) {
            RewardPack pack;
            if (const auto rewardName = Text(item, "name"))
                pack.SetName(*rewardName);
            if (const auto num = Int(item, "num"))
                pack.Num = *num;
            container.AddReward(std::move(pack));
        }
        totalRewardDic.Set(group, std::move(container));
    }
}

// Sorts the rows into the lookup tables. The lists inside them are appended to, so a rebuild has
// to go through ForgetTables first; otherwise cards would appear twice in their tags and groups.
void CollectCardSystem::ParseCardJson(const Json& json) {
    for (const Json& row : Rows(json)) {
        CollectCardDefinition card;
        const auto prefab = Text(row, "Prefab");
        // The prefab is the card's identity in each of the tables and in the saved record, so a
        // row without one fails the build.
        if (!prefab)
            throw std::invalid_argument("A card row has no Prefab");
        card.cardName = *prefab;
        card.isJokeyCard = card.cardName == "Joker_Card";
        card.isGoldJokeyCard = card.cardName == "Joker_GoldenCard";
        if (const auto type = Text(row, "Type"))
            card.itemType = ReadItemType(*type);
        if (const auto rarity = Int(row, "Rarity"))
            card.rarity = *rarity;
        // Only the exact text "x" marks a golden card; any other value leaves it an ordinary one.
        if (const auto golden = Text(row, "Golden"))
            card.isGold = *golden == "x";
        if (const auto count = Int(row, "CreateCount"))
            card.createCount = *count;
        if (const auto tag = Text(row, "Tag"))
            card.cardTag = *tag;
        if (const auto pond = Text(row, "Pond"))
            card.pondName = *pond;
        if (const auto key = Text(row, "Key_Name"))
            card.key_Name = *key;
        if (const auto group = Text(row, "Group_Icon"))
            card.groupName = *group;
        if (const auto key = Text(row, "Group_Name"))
            card.key_GroupName = *key;
        if (!card.cardTag.empty())
            cardListByTag.GetOrAdd(card.cardTag).push_back(card.cardName);
        // Packs go to their own table and skip the rest, so they count neither as cards to collect
        // nor as members of a group.
        if (card.itemType == CardItemType::pond) {
            cardPackageDic.Add(card.cardName, card);
            continue;
        }
        totalCardDic.Add(card.cardName, card);
        // Jokers and cards of unknown type are in the card table without a group, so they do not
        // hold up a group's completion. Each group keeps its own copies of the definitions.
        if (card.itemType == CardItemType::common) {
            CardGroupData& group = cardGroupDic.GetOrAdd(card.groupName);
            group.groupName = card.groupName;
            group.key_GroupName = card.key_GroupName;
            group.cardList.push_back(card);
        }
    }
}

void CollectCardSystem::ParsePondJson(const Json& json) {
    for (const Json& row : Rows(json)) {
        PondDefinition pond;
        const auto name = Text(row, "LootTable_Name");
        if (!name)
            throw std::invalid_argument("A pool row has no LootTable_Name");
        pond.pondName = *name;
        for (const auto* column : {"Default_Item1", "Default_Item2"}) {
            if (const auto tag = Text(row, column); tag && !tag->empty())
                pond.defaultCardTagList.push_back(*tag);
        }
        // An item and its chance belong together by number. If Item_3 is filled but Chance_3 is
        // missing, empty or no number, that pair is left out and the others still count.
        for (int k = 1; k <= 6; ++k) {
            const auto tag = Text(row, "Item_" + std::to_string(k));
            const auto chance = Text(row, "Chance_" + std::to_string(k));
            if (!tag || tag->empty() || !chance || chance->empty())
                continue;
            if (const auto weight = engine::TryParseInt(*chance))
                pond.randomCardTagList.emplace_back(*tag, *weight);
        }
        // The name is copied first, because the pool is moved in the same call that needs the name
        // as its key.
        const std::string poolName = pond.pondName;
        pondDic.Set(poolName, std::move(pond));
    }
}

void CollectCardSystem::LoadData() {
    const std::string saved = SaveKey_CollectCard.Get();
    // No record yet: the album starts empty with the defaults.
    if (saved.empty())
        return;
    const Json record = Json::Parse(saved);
    if (const auto start = Date(record, "startTime"))
        curSeasonStartTime = *start;
    const std::string savedSeason = Text(record, "season").value_or("");
    // The start is compared as well as the name, since a cyclic season returns under the same
    // name. A record of "Season1" begun on 1 January does not belong to the "Season1" begun on 31
    // January.
    if (savedSeason.empty() || curSeason.empty() || savedSeason != curSeason || curSeasonStartTime != startTime) {
        // The old collection is set aside for EndedSeasonTally. It is kept out of saveCardDic, so
        // it does not count towards the new season.
        m_endedSeasonCards = {};
        if (const auto cards = Text(record, "totalCards"); cards && !cards->empty()) {
            if (const auto parsed = Json::TryParse(*cards))
                m_endedSeasonCards = parsed->As<engine::OrderedMap<std::string, int>>();
        }
        if (OnChangeSeason) {
            OnChangeSeason(savedSeason, [this] {
                // The record is deleted before the system starts again; otherwise the next
                // LoadData would find the same old season and ask for the change once more.
                SaveKey_CollectCard.Delete();
                ForgetTables();
                if (ReInitSystem)
                    ReInitSystem();
            });
        }
        return;
    }
    if (const auto cards = Text(record, "totalCards"); cards && !cards->empty())
        saveCardDic = Json::Parse(*cards).As<engine::OrderedMap<std::string, int>>();
    if (const auto sent = Date(record, "lastSendTime"))
        lastSendCardTime = *sent;
    if (const auto count = Int(record, "sendCountToday"))
        sendCardCountToday = *count;
    // The flag is taken over only if it reads as a boolean; anything else leaves the present
    // setting.
    if (const Json* filter = record.Find("isShowDontHave"); filter && filter->TryBool())
        IsOnlyShowDontHaveCard = *filter->TryBool();
    if (const auto claims = Text(record, "claimProgress"); claims && !claims->empty())
        hasClaimGroupRewards = Json::Parse(*claims).As<engine::OrderedMap<std::string, bool>>();
    if (const Json* final = record.Find("claimFinal"); final && final->TryBool())
        hasClaimFinalReward = *final->TryBool();
    if (const auto marks = Text(record, "newCard"); marks && !marks->empty())
        newGetCardList = Json::Parse(*marks).As<std::vector<std::string>>();
    if (const auto score = Int(record, "score"))
        curScore = *score;
}

// Writes the whole record from memory, replacing the stored one. It does nothing while the album
// is not running, so the tables emptied for a rebuild do not overwrite a stored collection. The
// season and start written here are what LoadData compares to recognise a season change.
void CollectCardSystem::SaveData() {
    if (!Runs() || curSeason.empty())
        return;
    Json record = Json::Object();
    record.Set("startTime", startTime.ToString());
    record.Set("season", curSeason);
    record.Set("totalCards", Dump(saveCardDic));
    record.Set("lastSendTime", lastSendCardTime.ToString());
    record.Set("sendCountToday", sendCardCountToday);
    record.Set("isShowDontHave", IsOnlyShowDontHaveCard);
    record.Set("claimProgress", Dump(hasClaimGroupRewards));
    record.Set("claimFinal", hasClaimFinalReward);
    record.Set("newCard", Json(newGetCardList).Dump());
    record.Set("score", curScore);
    SaveKey_CollectCard.Set(record.Dump());
}

// Picks up rewards that were earned but not claimed, for example when the game was closed between
// completing a group and claiming it. Claimed groups are skipped.
void CollectCardSystem::TryGiveGroupAndFinalRewardOnInitSystem() {
    for (const auto& [name, group] : cur_cardGroupDic()) {
        if (!hasClaimGroupRewards.Get(name))
            CheckGiveGroupReward(name);
    }
    CheckGiveFinalReward();
}

// Empties the tables and the season's progress, and clears hasInitSystem so that InitSystem builds
// anew. m_endedSeasonCards is left alone, so the ended season's collection is still there
// afterwards.
void CollectCardSystem::ForgetTables() {
    totalCardDic = {};
    cardPackageDic = {};
    cardGroupDic = {};
    cardListByTag = {};
    pondDic = {};
    // The collection of the season that went is no part of the next one.
    saveCardDic = {};
    hasClaimGroupRewards = {};
    newGetCardList.clear();
    hasClaimFinalReward = false;
    hasInitSystem = false;
}

// A failed read gives an empty text, which SetSaveDataFromFirestore in turn ignores, so it cannot
// wipe a record on the way back.
std::string CollectCardSystem::GetSaveDataToFirestore() const {
    try {
        return SaveKey_CollectCard.Get();
    } catch (const std::exception&) {
        return {};
    }
}

void CollectCardSystem::SetSaveDataFromFirestore(const std::string& dataStr) {
    try {
        // An empty text means there is nothing to restore; the local record and the state stay as
        // they are.
        if (dataStr.empty())
            return;
        SaveKey_CollectCard.Set(dataStr);
        collectActivityState = ActivityModuleState::None;
    } catch (const std::exception&) {
    }
}

// --- Packs and cards ---

void CollectCardSystem::RewardCardPack(const std::string& cardPackName, std::function<void()> claimPackAction,
                                       std::optional<GrantedPack> granted) {
    // Before the album is built no panel opens, and claimPackAction is not called either.
    if (!hasInitSystem)
        return;
    UISystem::Instance().ShowUI(
        MakeShared<UIPanel_OpenCardPakageData>(cardPackName, [] {}, std::move(claimPackAction), std::move(granted)));
}

// Splits a pack into new cards and copies, and stores both at once; the result tells the reveal
// which was which. With cards A, B, C and B already owned at rarity 3, credited holds the pair (1,
// 3), three credits are added, and A and C go into the collection.
CollectCardSystem::GrantedPack CollectCardSystem::GrantCards(const std::vector<std::string>& cards) {
    GrantedPack granted{cards, {}};
    std::vector<std::string> newCards;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        // Ownership is read for the whole pack before anything is added, or the cards just added
        // would be taken for copies.
        if (IsOwned(cards[k])) {
            const CollectCardDefinition* card = totalCardDic.Find(cards[k]);
            granted.credited.emplace_back(k, card ? card->rarity : 0);
        } else {
            newCards.push_back(cards[k]);
        }
    }
    for (const auto& [k, credits] : granted.credited)
        AddCardCredits(credits);
    // The check list is set again afterwards even if no card is new, since it would otherwise
    // still name the cards of an earlier pack.
    if (!newCards.empty())
        AddCardByList(newCards);
    // Every new card of the pack is checked as its cards are claimed, so that a group that any of them completed
    // is announced, not only one that the last of them completed.
    ResetNeedCheckCardListAction(newCards);
    return granted;
}

std::vector<std::string> CollectCardSystem::GrantedPack::NewCards() const {
    std::vector<std::string> added;
    for (std::size_t k = 0; k < cards.size(); ++k) {
        // Cards are matched by their place in the pack and not by name, the same way GrantCards
        // recorded them.
        if (std::ranges::none_of(credited, [k](const auto& copy) { return copy.first == k; }))
            added.push_back(cards[k]);
    }
    return added;
}

std::string CollectCardSystem::SeasonPondName(const std::string& pondName) const {
    // Puts the season's number into the pool name: with curSeason "Season2", "Lootable_Season_A"
    // becomes "Lootable_Season2_A". A name without "Lootable_Season" passes unchanged.
    return engine::Replace(pondName, "Lootable_Season", "Lootable_Season" + engine::Replace(curSeason, "Season", ""));
}

// Draws the cards of a pack without storing anything; GrantCards does that. An unknown pack or a
// pool missing for this season gives an empty list, and a caller may also get fewer cards than
// createCount if the tags run out.
std::vector<std::string> CollectCardSystem::OpenCardPackage(const std::string& packageName) const {
    const CollectCardDefinition* pack = cardPackageDic.Find(packageName);
    if (!pack)
        return {};
    const PondDefinition* pool = pondDic.Find(SeasonPondName(pack->pondName));
    if (!pool)
        return {};
    std::vector<std::string> result;
    // A negative count becomes zero before the conversion, as it would otherwise turn into a huge
    // unsigned number.
    const auto n = static_cast<std::size_t>(std::max(pack->createCount, 0));
    engine::Random& random = engine::Random::Shared();
    // One card of the tag that is not drawn yet; false when none is left.
    const auto drawFrom = [&](const std::string& tag) {
        const std::vector<std::string>* cards = cardListByTag.Find(tag);
        if (!cards)
            return false;
        std::vector<std::string> unseen;
        // Cards already in the result are left out, so one pack holds no card twice. The same card
        // may still come in another pack, where it is credited as a copy.
        std::ranges::copy_if(*cards, std::back_inserter(unseen),
                             [&](const std::string& card) { return std::ranges::find(result, card) == result.end(); });
        if (unseen.empty())
            return false;
        result.push_back(unseen[random.Next(0, static_cast<int>(unseen.size()))]);
        return true;
    };
    // A draw can fail, through an exhausted tag or an empty one, so the pack is topped up in as
    // many as ten rounds. The limit ends the loop when the pool cannot supply enough different
    // cards.
    for (int attempt = 0; attempt <= 9 && result.size() < n; ++attempt) {
        for (const std::string& tag : pool->defaultCardTagList) {
            drawFrom(tag);
            if (result.size() >= n)
                break;
        }
        const std::size_t missing = n > result.size() ? n - result.size() : 0;
        for (std::size_t i = 0; i < missing && result.size() < n; ++i) {
            std::string tag = GetRandomCardTagFromPond(pool->randomCardTagList);
            if (tag.empty())
                continue;
            // A tag that no card bears may name a further pool, whose weighted tags are then drawn
            // from, and so on until a card tag comes up. Ten steps at most, so pools that name
            // each other cannot hold the loop forever.
            for (int further = 0; further < 10 && !cardListByTag.Contains(tag); ++further) {
                const PondDefinition* inner = pondDic.Find(tag);
                if (!inner)
                    break;
                tag = GetRandomCardTagFromPond(inner->randomCardTagList);
            }
            drawFrom(tag);
        }
    }
    if (result.size() > n)
        result.resize(n);
    // However large createCount is, a pack gives at most four cards: of six drawn, the first four
    // stay.
    if (result.size() > 4)
        result.resize(4);
    return result;
}

std::string CollectCardSystem::GetRandomCardTagFromPond(const std::vector<RandomCardWithWidget>& widgetList) const {
    if (widgetList.empty())
        return {};
    // A single entry is returned whatever its weight, even zero.
    if (widgetList.size() == 1)
        return widgetList.front().cardTag;
    int total = 0;
    for (const RandomCardWithWidget& entry : widgetList)
        total += entry.weight;
    // Without any positive total there is nothing to draw; the caller takes the empty tag as a
    // failed draw.
    if (total <= 0)
        return {};
    // Draws from 1 to the total and returns the entry where the running sum reaches it. With
    // weights 50, 30 and 20 and r = 60, the sums are 50 and then 80, so the second is chosen. As r
    // is at least 1, a weight of zero is not picked among non-negative weights.
    const int r = engine::Random::Shared().Next(1, total + 1);
    int sum = 0;
    for (const RandomCardWithWidget& entry : widgetList) {
        sum += entry.weight;
        if (sum >= r)
            return entry.cardTag;
    }
    return {};
}

// Adds one copy for each name and saves once at the end. Unlike AddCardByNameAndCount it does not
// announce completed groups; it only prepares the check, so that the announcement can wait until
// the pack has been revealed.
void CollectCardSystem::AddCardByList(const std::vector<std::string>& cardNameList) {
    if (!Runs())
        return;
    ResetNeedCheckCardListAction(cardNameList);
    for (const std::string& name : cardNameList) {
        if (!totalCardDic.Contains(name))
            continue;
        if (!IsOwned(name)) {
            // Only a card that was not owned gets the new mark, and only once. A name listed twice
            // is marked once and ends with two copies.
            if (std::ranges::find(newGetCardList, name) == newGetCardList.end())
                newGetCardList.push_back(name);
            saveCardDic.Set(name, 0);
        }
        saveCardDic.At(name) += 1;
    }
    SaveData();
}

void CollectCardSystem::ResetNeedCheckCardListAction(const std::vector<std::string>& cardNameList) {
    needCheckCardList = cardNameList;
    // The list is read when the hook is called, not now, so the latest list set is the one that is
    // checked.
    CheckCompleteGroupByOpenPackage = [this] {
        // Walks a copy, because announcing a group raises an event, and a listener that adds cards
        // would replace the list during the loop.
        for (const std::string& name : std::vector(needCheckCardList))
            CheckOnGetCard(name);
    };
}

void CollectCardSystem::AddCardByNameAndCount(const std::string& cardName, int count) {
    if (!Runs() || !totalCardDic.Contains(cardName))
        return;
    if (!IsOwned(cardName)) {
        if (std::ranges::find(newGetCardList, cardName) == newGetCardList.end())
            newGetCardList.push_back(cardName);
        saveCardDic.Set(cardName, 0);
    }
    saveCardDic.At(cardName) += count;
    // Checked at once, since cards added this way have no reveal to wait for.
    CheckOnGetCard(cardName);
    SaveData();
}

bool CollectCardSystem::ReduceCard(const std::string& cardName, int count) {
    if (!Runs())
        return false;
    int* held = saveCardDic.Find(cardName);
    // All or nothing: with 2 held, taking 3 changes nothing and returns false. Open panels are
    // told only after a reduction has been saved.
    if (!held || *held < count)
        return false;
    *held -= count;
    SaveData();
    refreshCollectCardPanel.Raise();
    return true;
}

void CollectCardSystem::CheckOnGetCard(const std::string& cardName) {
    const CollectCardDefinition* card = totalCardDic.Find(cardName);
    // A group whose reward is claimed is not looked at again, so further copies of its cards
    // announce nothing.
    if (card && !hasClaimGroupRewards.Get(card->groupName))
        CheckGiveGroupReward(card->groupName);
}

// Credits have their own key outside the album record, so the season change that deletes the
// record leaves them untouched.
int CollectCardSystem::GetCreditCoins() const {
    return SaveKey_CardCredits.Get(0);
}

void CollectCardSystem::AddCreditCoins(int value) {
    SaveKey_CardCredits.Set(GetCreditCoins() + value);
}

bool CollectCardSystem::IsJokeyCard(const std::string& cardName) const {
    const CollectCardDefinition* card = totalCardDic.Find(cardName);
    return card && card->isJokeyCard;
}

bool CollectCardSystem::IsGoldJokeyCard(const std::string& cardName) const {
    const CollectCardDefinition* card = totalCardDic.Find(cardName);
    return card && card->isGoldJokeyCard;
}

engine::OrderedMap<std::string, CollectCardDefinition> CollectCardSystem::GetCommonCardDic() const {
    engine::OrderedMap<std::string, CollectCardDefinition> cards;
    for (const auto& [name, card] : totalCardDic) {
        // Jokers are told by their flags, not by itemType.
        if (!card.isJokeyCard && !card.isGoldJokeyCard)
            cards.Set(name, card);
    }
    return cards;
}

engine::OrderedMap<std::string, CollectCardDefinition> CollectCardSystem::GetCurSeasonCommonCardDic() const {
    engine::OrderedMap<std::string, CollectCardDefinition> cards;
    for (const auto& [name, card] : GetCommonCardDic()) {
        if (OfSeason(name, curSeason))
            cards.Set(name, card);
    }
    return cards;
}

// --- Groups, album and marks ---

engine::OrderedMap<std::string, CardGroupData> CollectCardSystem::cur_cardGroupDic() const {
    // With no season chosen, the groups of all seasons are returned. The result is a new map
    // either way, so callers must keep it while they hold pointers into it.
    if (curSeason.empty())
        return cardGroupDic;
    engine::OrderedMap<std::string, CardGroupData> groups;
    for (const auto& [name, group] : cardGroupDic) {
        if (OfSeason(name, curSeason))
            groups.Set(name, group);
    }
    return groups;
}

bool CollectCardSystem::IsGroupComplete(const CardGroupData& group) const {
    // A group with no cards would count as complete, but ParseCardJson creates a group only
    // together with its first card.
    return std::ranges::all_of(group.cardList,
                               [&](const CollectCardDefinition& card) { return IsOwned(card.cardName); });
}

int CollectCardSystem::GetCompletedGroup() const {
    return static_cast<int>(
        std::ranges::count_if(cardGroupDic, [&](const auto& entry) { return IsGroupComplete(entry.second); }));
}

bool CollectCardSystem::CheckAllCardCollected() const {
    // Before the build the table is empty, and a test over no cards would come out true.
    if (!hasInitSystem)
        return false;
    // The season's own cards, jokers aside: the table also holds other seasons, which can never be collected now.
    const auto cards = GetCurSeasonCommonCardDic();
    return std::ranges::all_of(cards, [&](const auto& entry) { return IsOwned(entry.first); });
}

void CollectCardSystem::CheckGroupCompleted(const std::string& groupName) {
    if (!hasInitSystem)
        return;
    // Kept in a local because the pointer found below points into this copy.
    const auto groups = cur_cardGroupDic();
    const CardGroupData* group = groups.Find(groupName);
    // Completions wait for one another and for what is up, so that each is seen and paid in turn.
    if (group && IsGroupComplete(*group))
        UISystem::Instance().AddToWaitShowList(MakeShared<UIPanel_CompleteCardGroupData>(groupName));
}

void CollectCardSystem::CheckAllCardsCollected() {
    if (CheckAllCardCollected())
        UISystem::Instance().AddToWaitShowList(MakeShared<UIPanel_CompleteTotalData>());
}

// Announces a complete group by an event. A group without a configured reward is passed over, and
// ownership of each of its cards is required.
void CollectCardSystem::CheckGiveGroupReward(const std::string& groupName) {
    const CardGroupData* group = cardGroupDic.Find(groupName);
    if (!totalRewardDic.Contains(groupName) || !group)
        return;
    // preShowList remembers what was announced, so when several cards of one pack lead to the same
    // full group, it is announced once.
    if (IsGroupComplete(*group) && std::ranges::find(preShowList, groupName) == preShowList.end()) {
        preShowList.push_back(groupName);
        EventManager::ExecuteEvent(Event_OpenCompelteGroup, groupName);
    }
}

void CollectCardSystem::CheckGiveFinalReward() {
    if (hasClaimFinalReward)
        return;
    const auto groups = cur_cardGroupDic();
    // Decided by claimed groups and not by owned cards, so the final reward comes after the last
    // group reward has been taken.
    if (std::ranges::all_of(groups, [&](const auto& entry) { return hasClaimGroupRewards.Get(entry.first); }))
        EventManager::ExecuteEvent(Event_OpenCompelteTotal);
}

void CollectCardSystem::ClaimGroupReward(const std::string& groupName, const RewardPackContainer& rewardPackContainer) {
    if (!Runs())
        return;
    if (GiveRewardsAction)
        GiveRewardsAction(rewardPackContainer, false);
    // The claim is noted before the final check, which would otherwise miss the group just
    // claimed; the save comes last and stores the claim.
    hasClaimGroupRewards.Set(groupName, true);
    CheckGiveFinalReward();
    SaveData();
}

void CollectCardSystem::ClaimFinalReward() {
    if (!Runs())
        return;
    // Without a "final" entry in the reward table nothing is given and the reward is not marked as
    // claimed.
    if (const RewardPackContainer* final = totalRewardDic.Find("final")) {
        hasClaimFinalReward = true;
        if (GiveRewardsAction)
            GiveRewardsAction(*final, false);
    }
    SaveData();
}

bool CollectCardSystem::IsNewCard(const std::string& cardName) const {
    return std::ranges::find(newGetCardList, cardName) != newGetCardList.end();
}

void CollectCardSystem::TrySetCardNotNew(const std::string& groupName) {
    bool removed = false;
    // Walks from the end, so erasing does not shift the entries still to be visited: after erasing
    // index 1 of three, the next looked at is index 0.
    for (auto card = newGetCardList.size(); card-- > 0;) {
        const CollectCardDefinition* definition = totalCardDic.Find(newGetCardList[card]);
        if (definition && definition->groupName == groupName) {
            newGetCardList.erase(newGetCardList.begin() + static_cast<std::ptrdiff_t>(card));
            removed = true;
        }
    }
    // If the group had no marks, nothing is written and no listener is woken.
    if (!removed)
        return;
    newCardPointAction.Raise();
    SaveData();
}

bool CollectCardSystem::IsOwnNewThisGroup(const std::string& groupName) const {
    const CardGroupData* group = cardGroupDic.Find(groupName);
    if (newGetCardList.empty() || !group)
        return false;
    return std::ranges::any_of(group->cardList,
                               [&](const CollectCardDefinition& card) { return IsNewCard(card.cardName); });
}

void CollectCardSystem::SetOnlyShowDontHaveCard(bool flag) {
    IsOnlyShowDontHaveCard = flag;
    SaveData();
}

void CollectCardSystem::AddScore(int add) {
    // The score does not fall below zero: 5 with an added -8 gives 0.
    curScore = std::max(0, curScore + add);
    SaveData();
}

int CollectCardSystem::HasSendCountToday() {
    // The count holds only for the server's calendar day of the last send. On another day it is
    // reset in memory, and CanSend then reads the reset value; the store follows with the next
    // save.
    if (lastSendCardTime.Date() == TimerSystem::ServerUtcNow().Date())
        return sendCardCountToday;
    sendCardCountToday = 0;
    return 0;
}

bool CollectCardSystem::CanSend(const std::string& cardName) const {
    const CollectCardDefinition* card = totalCardDic.Find(cardName);
    // At least two copies are needed, so that one stays after a send. Golden cards cannot be sent,
    // and the daily limit applies to all cards together.
    if (sendCardCountToday >= canMaxSendEveryday || !card || card->isGold || saveCardDic.Get(cardName) < 2)
        return false;
    return IsInLeague && IsInLeague();
}

void CollectCardSystem::SendCard(const std::string& cardName) {
    if (CanSend(cardName) && SendCardAction)
        SendCardAction(cardName);
}

// Counts a send and stamps its day for HasSendCountToday. It removes no copy; ReduceCard is what
// lowers a card's count.
void CollectCardSystem::SendCardCallBack() {
    if (!Runs())
        return;
    sendCardCountToday += 1;
    lastSendCardTime = TimerSystem::ServerUtcNow();
    SaveData();
}

// A request is for an ordinary card that is not owned. It also needs both league hooks: membership
// must be true and IsRequestInCD must report false.
bool CollectCardSystem::CanRequest(const std::string& cardName) const {
    const CollectCardDefinition* card = totalCardDic.Find(cardName);
    if (!card || card->isGold || IsOwned(cardName))
        return false;
    return IsInLeague && IsInLeague() && IsRequestInCD && !IsRequestInCD();
}

void CollectCardSystem::AskForCard(const std::string& cardName) {
    if (CanRequest(cardName) && RequestCardaction)
        RequestCardaction(cardName);
}

// --- Views ---

int CollectCardSystem::CollectedCardCount() const {
    const auto cards = GetCurSeasonCommonCardDic();
    return static_cast<int>(std::ranges::count_if(cards, [&](const auto& entry) { return IsOwned(entry.first); }));
}

int CollectCardSystem::DefinedCardCount() const {
    return GetCurSeasonCommonCardDic().Count();
}

// Counts an ended season's cards and groups from the tables, and what was owned from the
// collection LoadData set aside. The tables must therefore still hold that season's rows; they do
// when OnChangeSeason is called, since parsing comes before LoadData. An empty season name gives a
// tally of zeros.
CollectCardSystem::SeasonTally CollectCardSystem::EndedSeasonTally(const std::string& season) const {
    SeasonTally tally;
    if (season.empty())
        return tally;
    for (const auto& [name, card] : totalCardDic) {
        if (OfSeason(name, season) && !card.isJokeyCard && !card.isGoldJokeyCard) {
            ++tally.cards;
            tally.ownedCards += m_endedSeasonCards.Contains(name) ? 1 : 0;
        }
    }
    for (const auto& [name, group] : cardGroupDic) {
        if (!OfSeason(name, season))
            continue;
        ++tally.groups;
        // A group is complete here when each of its cards has an entry in the old collection,
        // whatever the number of copies.
        const bool complete = std::ranges::all_of(group.cardList, [&](const CollectCardDefinition& card) {
            return m_endedSeasonCards.Contains(card.cardName);
        });
        tally.completeGroups += complete ? 1 : 0;
    }
    return tally;
}
