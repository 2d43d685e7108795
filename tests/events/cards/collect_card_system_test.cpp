/*
 * Checks the card album over its life: reading its tables, picking a season by the device clock,
 * keeping or dropping the stored collection, announcing and paying complete groups, and drawing
 * packs. The fixture sets the clock, the season and the rewards, then makes an album that is not
 * started yet. A test adjusts what it needs and calls Init; Restart swaps in a new album over the
 * same store, which shows what was saved. The callbacks handed to InitSystem and the event
 * handlers write to lists that the tests then compare.
 */
#include "engine/values/date_time.h"
#include "engine/values/json.h"
#include "engine/values/random.h"
#include "events/cards/collect_card_system.h"
#include "platform/common/event_manager.h"
#include "platform/config/config_service.h"
#include "support/platform_test.h"

#include <gmock/gmock.h>

using engine::DateTimeOffset;
using engine::DeviceClock;
using engine::Json;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

namespace {

// Two groups of two cards in the season, a joker, a card of another season and a pack of three.
constexpr auto kCards = R"([
    {"Prefab": "Season1_A1", "Type": "common", "Rarity": 1, "Tag": "Season1_a", "Key_Name": "k", "Group_Icon": "Season1_A", "Group_Name": "gA"},
    {"Prefab": "Season1_A2", "Type": "common", "Rarity": "2", "Golden": "x", "Tag": "Season1_a", "Group_Icon": "Season1_A", "Group_Name": "gA"},
    {"Prefab": "Season1_B1", "Type": "common", "Rarity": 3, "Tag": "Season1_b", "Group_Icon": "Season1_B", "Group_Name": "gB"},
    {"Prefab": "Season1_B2", "Type": "common", "Rarity": 1, "Golden": "X", "Tag": "Season1_b", "Group_Icon": "Season1_B", "Group_Name": "gB"},
    {"Prefab": "Joker_Card", "Type": "jokey"},
    {"Prefab": "Season2_A1", "Type": "common", "Rarity": 1, "Group_Icon": "Season2_A"},
    {"Prefab": "Season1_Odd", "Type": "Common", "Group_Icon": "Season1_A"},
    {"Prefab": "Season_Pack1", "Type": "pond", "Rarity": 1, "CreateCount": 3, "Tag": "packs", "Pond": "Lootable_Season_Pack1"}])";

// The pack asks for Lootable_Season_Pack1, while the row is named Lootable_Season1_Pack1, so the
// running season has to be fitted into the name before a draw can find its pool. Lootable_Inner
// stands here twice on purpose, and one chance is not a number.
constexpr auto kPools = R"([
    {"LootTable_Name": "Lootable_Season1_Pack1", "Default_Item1": "Season1_a", "Default_Item2": "",
     "Item_1": "Season1_b", "Chance_1": "5", "Item_2": "Lootable_Inner", "Chance_2": 5, "Item_3": "Season1_a", "Chance_3": "x"},
    {"LootTable_Name": "Lootable_Inner", "Item_1": "Season1_b", "Chance_1": 1},
    {"LootTable_Name": "Lootable_Inner", "Item_1": "Season1_a", "Chance_1": 1, "Default_Item3": "ignored"}])";

// A group's reward may be a JSON array or a string that holds the JSON of one; the two groups
// cover both forms.
constexpr auto kRewards =
    R"({"Season1_A": [{"name": "gems", "num": 5}], "Season1_B": "[{\"name\": \"coins\", \"num\": 9}]",
    "final": [{"name": "gems", "num": 50}, {"name": "", "num": 1}]})";

class CardAlbum : public PlatformTest {
protected:
    // 10 March lies inside the 30 days that begin on 1 March, so a plain Init finds Season1 open.
    // The album is left unstarted so that a test can still change the clock, the seasons or the
    // tables.
    CardAlbum() {
        DeviceClock::Set(DateTimeOffset::Parse("2026-03-10T12:00:00Z"));
        Seasons(R"({"one": {"season": "Season1", "startTime": "3/1/2026 12:00:00 AM +00:00", "lastDay": 30}})");
        ConfigService::ConfigInfo.Set("collectcardreward", Json::Parse(kRewards));
        Restart(false);
        EventManager::RegisterEvent(CollectCardSystem::Event_OpenCompelteGroup, &HeardGroup);
        EventManager::RegisterEvent(CollectCardSystem::Event_OpenCompelteTotal, &HeardTotal);
        // The list is static and would otherwise still hold what an earlier test heard.
        announced.clear();
    }
    ~CardAlbum() override {
        EventManager::UnregisterEvent(CollectCardSystem::Event_OpenCompelteGroup);
        EventManager::UnregisterEvent(CollectCardSystem::Event_OpenCompelteTotal);
        // The album is static too, and its callbacks capture this fixture, so it has to go before
        // the fixture does.
        album.reset();
    }

    static void Seasons(std::string_view json) { ConfigService::ConfigInfo.Set("collectcard", Json::Parse(json)); }
    static void HeardGroup(std::string group) { announced.push_back(group); }
    static void HeardTotal() { announced.emplace_back("album"); }

    static CollectCardSystem& Album() { return *album; }

    // Starts the current album, and may be called again on the same one to start it anew. The
    // season change callback gets the old season's name and a function that lets the start go on;
    // a test that clears continueAtOnce keeps that function in pending and calls it itself. The
    // callback that repeats Init copies the card table, so that it can still run after this call
    // has returned.
    void Init(std::string cards = kCards) {
        Album().InitSystem(
            1, Json::Parse(cards), Json::Parse(kPools), {}, {},
            [this](const RewardPackContainer& rewards, bool) { given.push_back(rewards.ToString()); }, {},
            [this](const std::string& old, std::function<void()> next) {
                changedFrom.push_back(old);
                if (continueAtOnce)
                    next();
                else
                    pending = std::move(next);
            },
            {}, [this, cards] { Init(cards); }, {});
    }

    // A new start of the game: a fresh album over the same store.
    void Restart(bool init = true) {
        // The new album is constructed before the old one is destroyed, so for a moment both
        // exist.
        album = std::make_unique<CollectCardSystem>();
        if (init)
            Init();
    }

    // Static because the event handlers are plain functions without a fixture, and one of them
    // reaches the album through Album().
    static inline std::unique_ptr<CollectCardSystem> album;
    static inline std::vector<std::string> announced;
    std::vector<std::string> given;
    std::vector<std::string> changedFrom;
    bool continueAtOnce = true;
    std::function<void()> pending;
};

TEST_F(CardAlbum, ReadsTheTablesInOrderWithTheirTypesAndFlags) {
    Init();
    ASSERT_EQ(Album().collectActivityState, ActivityModuleState::Success);
    const auto& cards = Album().totalCardDic;
    std::vector<std::string> names;
    for (const auto& [name, card] : cards)
        names.push_back(name);
    // The cards keep the order of their rows. The pack is missing from this list because it goes
    // to cardPackageDic, though it shares the lists by tag with the cards.
    EXPECT_THAT(names, ElementsAre("Season1_A1", "Season1_A2", "Season1_B1", "Season1_B2", "Joker_Card", "Season2_A1",
                                   "Season1_Odd"));
    EXPECT_TRUE(cards.At("Season1_A2").isGold);
    EXPECT_FALSE(cards.At("Season1_B2").isGold) << "only x is gold";
    EXPECT_EQ(cards.At("Season1_A2").rarity, 2) << "numbers may come as text";
    // Types are matched by exact case: "Common" is not "common", so the row is kept as a card but
    // has no type.
    EXPECT_EQ(cards.At("Season1_Odd").itemType, CardItemType::none);
    EXPECT_TRUE(Album().IsJokeyCard("Joker_Card"));
    EXPECT_EQ(Album().cardGroupDic.At("Season1_A").cardList.size(), 2U) << "an untyped card joins no group";
    EXPECT_TRUE(Album().cardPackageDic.Contains("Season_Pack1"));
    EXPECT_THAT(Album().cardListByTag.At("packs"), ElementsAre("Season_Pack1"));

    const PondDefinition& pool = Album().pondDic.At("Lootable_Season1_Pack1");
    EXPECT_THAT(pool.defaultCardTagList, ElementsAre("Season1_a"));
    // The pool names three pairs. The chance "5" is text but reads as a number, while "x" does
    // not, so two pairs remain.
    ASSERT_EQ(pool.randomCardTagList.size(), 2U) << "a chance that is no number drops its pair";
    EXPECT_EQ(pool.randomCardTagList[1].cardTag, "Lootable_Inner");
    EXPECT_EQ(Album().pondDic.At("Lootable_Inner").randomCardTagList[0].cardTag, "Season1_a") << "the later pool wins";
    EXPECT_EQ(Album().totalRewardDic.At("Season1_B").ToString(),
              RewardPackContainer::ToContainer("coins,9").ToString());
    EXPECT_EQ(Album().totalRewardDic.At("final").Count(), 1) << "an invalid reward is dropped";
}

TEST_F(CardAlbum, ATableWithANameTwiceOrARowWithoutNameFailsTheStart) {
    // The first table repeats a name, and the second has a row without a Prefab.
    for (const char* cards : {R"([{"Prefab": "Season1_A1"}, {"Prefab": "Season1_A1"}])", R"([{"Type": "common"}])"}) {
        Restart(false);
        Init(cards);
        EXPECT_EQ(Album().collectActivityState, ActivityModuleState::Error) << cards;
        EXPECT_FALSE(Album().hasInitSystem);
        // One failed start reports one error. Taking the errors in each round keeps the first
        // table's error out of the second count.
        EXPECT_EQ(TakeErrors().size(), 1U);
    }
}

TEST_F(CardAlbum, PicksTheRunningSeasonAndCyclesIt) {
    struct Case {
        const char* now;
        const char* seasons;
        ActivityModuleState state;
        const char* start;
    };
    // Runs begin every 7 days and last 3, so they cover days 0 to 3, 7 to 10 and 14 to 17 after 1
    // March. Day 16 falls in the third run, and day 18 falls between two.
    const char* cycling =
        R"({"a": {"season": "Season1", "startTime": "2026-03-01T00:00:00Z", "lastDay": 3, "cycle": 7}})";
    const Case cases[] = {
        // 16 days on, the run of +14 days is open.
        {"2026-03-17T00:00:00Z", cycling, ActivityModuleState::Success, "2026-03-15T00:00:00Z"},
        // 18 days on, that run has ended and the next lies ahead.
        {"2026-03-19T00:00:00Z", cycling, ActivityModuleState::Closed, "2026-03-01T00:00:00Z"},
        // A season not begun yet ends the scan without a cycle.
        {"2026-03-10T00:00:00Z",
         R"({"a": {"season": "Season1", "startTime": "2026-04-01T00:00:00Z", "lastDay": 30},
             "b": {"season": "Season2", "startTime": "2026-03-01T00:00:00Z", "lastDay": 30}})",
         ActivityModuleState::Closed, "2026-04-01T00:00:00Z"},
        {"2026-03-10T00:00:00Z", R"({"a": {"startTime": "2026-03-01T00:00:00Z"}})", ActivityModuleState::Error, ""},
    };
    for (const Case& c : cases) {
        // A fresh album keeps the previous case's state out of this one. The clock and the seasons
        // must be set before Init, which picks the season from them.
        Restart(false);
        DeviceClock::Set(DateTimeOffset::Parse(c.now));
        Seasons(c.seasons);
        Init();
        EXPECT_EQ(Album().collectActivityState, c.state) << c.now;
        if (*c.start)
            EXPECT_EQ(Album().startTime, DateTimeOffset::Parse(c.start)) << c.now;
    }
}

TEST_F(CardAlbum, KeepsTheCollectionOverARestartAndDropsTheRecordOfAnotherSeason) {
    Init();
    // The repeated card gives a count of 2, while the name that no table defines is not taken in.
    Album().AddCardByList({"Season1_A1", "Season1_A1", "Season1_B1", "unknown"});
    Album().SetOnlyShowDontHaveCard(false);
    Album().AddCreditCoins(4);
    // Nothing here asks for a save: the changes above are already in the stored record.
    const std::string saved = CollectCardSystem::SaveKey_CollectCard.Get();
    EXPECT_EQ(Json::Parse(saved).Members().Keys().front(), "startTime");
    EXPECT_EQ(Json::Parse(saved).GetString("startTime"), "3/1/2026 12:00:00 AM +00:00");

    Restart();
    EXPECT_EQ(Album().saveCardDic.Get("Season1_A1"), 2);
    EXPECT_FALSE(Album().IsOwned("unknown"));
    EXPECT_FALSE(Album().IsOnlyShowDontHaveCard);
    // A card is listed as new once, even when two copies of it came.
    EXPECT_THAT(Album().newGetCardList, ElementsAre("Season1_A1", "Season1_B1"));
    EXPECT_EQ(Album().GetCreditCoins(), 4);
    EXPECT_THAT(changedFrom, IsEmpty());

    // The next season: the old record goes through the season change, and nothing of it stays.
    Seasons(R"({"one": {"season": "Season1", "startTime": "2026-03-01T00:00:00Z", "lastDay": 5},
                "two": {"season": "Season2", "startTime": "2026-03-06T00:00:00Z", "lastDay": 30}})");
    // By 10 March the first season is over, since it ran 5 days from 1 March, and the second has
    // been open since 6 March. Holding the continuation back lets the test look at the album in
    // the middle of the change.
    continueAtOnce = false;
    Restart();
    EXPECT_THAT(changedFrom, ElementsAre("Season1"));
    // The notice of the season that ended counts what its record held.
    const auto tally = Album().EndedSeasonTally("Season1");
    EXPECT_EQ(tally.ownedCards, 2);
    // Season1_Odd counts as a card of the season although it joins no group: four grouped cards
    // and this one make five. Each group has one of its two cards, so neither is complete.
    EXPECT_EQ(tally.cards, 5);
    EXPECT_EQ(tally.groups, 2);
    EXPECT_EQ(tally.completeGroups, 0);
    ASSERT_TRUE(pending);
    // The start finishes only now, so the new season and the emptied collection can be checked
    // only after this call.
    pending();
    EXPECT_EQ(Album().curSeason, "Season2");
    EXPECT_EQ(Album().collectActivityState, ActivityModuleState::Success);
    EXPECT_TRUE(Album().saveCardDic.IsEmpty());
    EXPECT_EQ(Album().GetCreditCoins(), 4) << "credits outlive seasons";
}

TEST_F(CardAlbum, ASeasonThatEndsWhileTheGameRunsGivesWayToTheNext) {
    // A length and a cycle of 10 days make the runs follow one another without a gap. 12 March is
    // day 11, which belongs to the run that begins on 11 March.
    Seasons(R"({"one": {"season": "Season1", "startTime": "2026-03-01T00:00:00Z", "lastDay": 10, "cycle": 10}})");
    Init();
    Album().AddCardByList({"Season1_A1"});
    DeviceClock::Set(DateTimeOffset::Parse("2026-03-12T00:00:00Z"));
    Album().collectActivityState = ActivityModuleState::Closed; // as the season's end timer leaves it
    // This starts the same album again, not a new one, so the cards it holds in memory must go as
    // well as the stored ones. The season's name is the same in both runs and cannot tell them
    // apart; the start time can.
    Init();
    EXPECT_THAT(changedFrom, ElementsAre("Season1")) << "a new run of the season";
    EXPECT_EQ(Album().collectActivityState, ActivityModuleState::Success);
    EXPECT_FALSE(Album().IsOwned("Season1_A1"));
    EXPECT_EQ(Album().startTime, DateTimeOffset::Parse("2026-03-11T00:00:00Z"));
}

// The season's end finds only an album that is still there: one gone with an earlier start leaves its timer harmless.
TEST_F(CardAlbum, TheSeasonsEndClosesTheAlbumThatIsLeft) {
    Seasons(R"({"one": {"season": "Season1", "startTime": "2026-03-01T00:00:00Z", "lastDay": 10, "cycle": 10}})");
    Init();
    // Two albums have been started and destroyed by the next line, both with an end on 11 March.
    // The third is left unstarted while the clock passes that day, so a timer that comes due in
    // these ticks belongs to an album that is gone.
    Restart();
    Restart(false);
    DeviceClock::Set(DateTimeOffset::Parse("2026-03-12T00:00:00Z"));
    Tick(2);
    Init();
    EXPECT_EQ(Album().collectActivityState, ActivityModuleState::Success);
    // The last album was started in the run from 11 to 21 March. Its own timer must still close
    // it, with no further Init.
    DeviceClock::Set(DateTimeOffset::Parse("2026-03-22T00:00:00Z"));
    Tick(2);
    EXPECT_EQ(Album().collectActivityState, ActivityModuleState::Closed);
}

TEST_F(CardAlbum, AnnouncesWhatIsCompleteButUnclaimedAtStartOnceBuilt) {
    bool builtWhenHeard = false;
    // With no handler while the group is being completed, what is heard later can come only from
    // the restart.
    EventManager::UnregisterEvent(CollectCardSystem::Event_OpenCompelteGroup);
    Init();
    Album().AddCardByList({"Season1_A1", "Season1_A2"});
    EventManager::RegisterEvent(CollectCardSystem::Event_OpenCompelteGroup, &HeardGroup);
    // The handler has to be a plain function pointer, which cannot capture, so it reaches the
    // local flag through a static pointer. It is registered beside HeardGroup, and both hear the
    // event.
    static bool* built = &builtWhenHeard;
    EventManager::RegisterEvent(
        CollectCardSystem::Event_OpenCompelteGroup, +[](std::string) {
            *built = Album().hasInitSystem && Album().collectActivityState == ActivityModuleState::Success;
        });
    Restart();
    EXPECT_THAT(announced, ElementsAre("Season1_A"));
    EXPECT_TRUE(builtWhenHeard) << "the group panel opens only once the album is built";

    // Announced once a run of the game; again after the next restart.
    Album().TryGiveGroupAndFinalRewardOnInitSystem();
    EXPECT_THAT(announced, ElementsAre("Season1_A"));
    Restart();
    EXPECT_THAT(announced, ElementsAre("Season1_A", "Season1_A"));
}

TEST_F(CardAlbum, ThePendingCheckOfAPackCoversEveryNewCard) {
    Init();
    // Each group now has one of its two cards, so the pack's two cards complete one group each.
    Album().AddCardByList({"Season1_A1"});
    Album().AddCardByList({"Season1_B1"});
    // The pack's new cards, one at a time as the reveal adds them, then the check over all of them.
    Album().AddCardByList({"Season1_A2"});
    Album().AddCardByList({"Season1_B2"});
    Album().ResetNeedCheckCardListAction({"Season1_A2", "Season1_B2"});
    // The check is a stored function that ResetNeedCheckCardListAction sets, so it is tested
    // before it is called. Had it kept only the card added last, Season1_B alone would be
    // announced.
    ASSERT_TRUE(Album().CheckCompleteGroupByOpenPackage);
    Album().CheckCompleteGroupByOpenPackage();
    EXPECT_THAT(announced, UnorderedElementsAre("Season1_A", "Season1_B"));
}

TEST_F(CardAlbum, TheAlbumIsCompleteWithTheSeasonsOwnCardsAndPaysItsRewardOnce) {
    Init();
    Album().AddCardByList({"Season1_A1", "Season1_A2", "Season1_B1"});
    EXPECT_FALSE(Album().CheckAllCardCollected());
    Album().AddCardByList({"Season1_B2", "Season1_Odd"});
    EXPECT_TRUE(Album().CheckAllCardCollected()) << "jokers aside; other seasons are not asked";
    // Both groups count as complete before either reward is claimed.
    EXPECT_EQ(Album().GetCompletedGroup(), 2);

    // One claimed group leaves the other open, so the album is not announced yet. The claim of the
    // last group announces it.
    Album().ClaimGroupReward("Season1_A", Album().totalRewardDic.At("Season1_A"));
    EXPECT_THAT(announced, IsEmpty());
    Album().ClaimGroupReward("Season1_B", Album().totalRewardDic.At("Season1_B"));
    EXPECT_THAT(announced, ElementsAre("album"));
    Album().ClaimFinalReward();
    // Two group rewards and the final one were handed out.
    EXPECT_EQ(given.size(), 3U);
    EXPECT_TRUE(Album().hasClaimFinalReward);
    // The new album can know of the claims only from the store. Had they been lost, the start
    // would announce both groups again.
    Restart();
    EXPECT_TRUE(Album().hasClaimFinalReward);
    EXPECT_THAT(announced, ElementsAre("album")) << "nothing is left to announce";
}

TEST_F(CardAlbum, TheCardsOfTheTenthSeasonAreNotTheFirstSeasons) {
    // "Season10_A1" also begins with "Season1", so matching by that prefix alone would count three
    // cards and two groups.
    Init(R"([
        {"Prefab": "Season1_A1", "Type": "common", "Rarity": 1, "Group_Icon": "Season1_A"},
        {"Prefab": "Season10_A1", "Type": "common", "Rarity": 1, "Group_Icon": "Season10_A"},
        {"Prefab": "Season10_A2", "Type": "common", "Rarity": 1, "Group_Icon": "Season10_A"}])");
    EXPECT_EQ(Album().DefinedCardCount(), 1);
    EXPECT_EQ(Album().cur_cardGroupDic().Count(), 1);
    Album().AddCardByList({"Season1_A1"});
    EXPECT_TRUE(Album().CheckAllCardCollected());
}

TEST_F(CardAlbum, DrawsDistinctCardsFromThePoolsOfTheSeason) {
    Init();
    // A fixed seed makes the draws the same in every run of the test.
    engine::Random::SetSeed(7);
    for (int round = 0; round < 20; ++round) {
        // One card comes from the fixed tag Season1_a and two are drawn. Season1_b and
        // Lootable_Inner have a chance of 5 each, and the inner pool leads back to Season1_a.
        // Draws can therefore land on a tag already used, and the pack must still hold three
        // different cards.
        const auto cards = Album().OpenCardPackage("Season_Pack1");
        ASSERT_EQ(cards.size(), 3U);
        EXPECT_TRUE(cards[0].starts_with("Season1_A")) << "the fixed tag comes first";
        EXPECT_EQ(std::set(cards.begin(), cards.end()).size(), 3U);
    }
    EXPECT_THAT(Album().OpenCardPackage("Nothing"), IsEmpty());

    // A lone tag is drawn even at chance 0, but beside a tag with chance 3 a tag at 0 is passed
    // over.
    EXPECT_EQ(Album().GetRandomCardTagFromPond({{"only", 0}}), "only");
    EXPECT_EQ(Album().GetRandomCardTagFromPond({{"a", 0}, {"b", 0}}), "");
    EXPECT_EQ(Album().GetRandomCardTagFromPond({{"a", 0}, {"b", 3}}), "b");
}

TEST_F(CardAlbum, ReducesCardsKeepingThemOwnedAndMarksNewCardsByGroup) {
    Init();
    Album().AddCardByList({"Season1_A1", "Season1_B1"});
    // The first call takes the count from 1 to 0, and the second finds nothing left to take and
    // says so.
    EXPECT_TRUE(Album().ReduceCard("Season1_A1", 1));
    EXPECT_FALSE(Album().ReduceCard("Season1_A1", 1));
    EXPECT_TRUE(Album().IsOwned("Season1_A1")) << "a card at count 0 is still owned";
    EXPECT_TRUE(Album().IsOwnNewThisGroup("Season1_A"));
    // Looking at one group clears the new mark from its own cards only, so the card of Season1_B
    // stays new.
    Album().TrySetCardNotNew("Season1_A");
    EXPECT_THAT(Album().newGetCardList, ElementsAre("Season1_B1"));
    EXPECT_FALSE(Album().IsOwnNewThisGroup("Season1_A"));

    Album().AddCreditCoins(3);
    // The balance is not held at zero: 3 less 5 gives -2.
    Album().AddCreditCoins(-5);
    EXPECT_EQ(Album().GetCreditCoins(), -2);
    EXPECT_FALSE(Album().CanSend("Season1_B1")) << "no trading without a league";
    EXPECT_FALSE(Album().CanRequest("Season1_B2"));
}

} // namespace
