// The built-in bundles: their statuses, their countdowns, the chests that the camp's stars let fall, and the loot of a
// chest that carries one.

#include "data/definitions/match_object_definition.h"
#include "data/loot/loot_bundle.h"
#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/bundles/bundle_service.h"
#include "economy/bundles/modal_timed_bundle.h"
#include "economy/bundles/small_offers.h"
#include "economy/currencies.h"
#include "economy/shop_bookkeeping.h"
#include "game/game.h"
#include "game/levels/level_data.h"
#include "garden/objects/drawn_object.h"
#include "platform/storage/save_utils.h"
#include "progress/goals/goal.h"
#include "services/config/app_config.h"
#include "services/module/context.h"
#include "services/module/qz_services.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/hud_entry.h"
#include "ui/hud/in_level_ui_event_handler.h"

#include <gmock/gmock.h>

using Harrowick::Garden::EnumTimerStatus;
using testing::ElementsAre;

namespace {

// The common ground of all bundle tests: a booted home, the concrete bundle service, and chests 1
// and 2 without record or timer. Settings are changed through the settings context, and outcomes
// are read from the services' database, the timers and the objects on the board. The derived
// fixtures add a panel and a HUD button.
class Bundles : public GameTest {
protected:
    void SetUp() override {
        // A fatal failure inside a helper only leaves that helper, so it is wrapped to stop this
        // SetUp as well.
        ASSERT_NO_FATAL_FAILURE(BootToHome());
        // The cast to the concrete class opens up the listeners, which the tests call directly
        // instead of waiting for stars or time.
        service = QzServices::GetBundleService().As<BundleService>();
        ASSERT_TRUE(service);
        Context::GetInstance()->CreateContext("qvsettingsctx");
        // The services' database of this process may still hold the chests' records and timers of an earlier test.
        for (const char* chest : {"timedbundlechest_1", "timedbundlechest_2"}) {
            // The names are in lower case because records and timers are kept under the bundle's
            // lower-case id. A record left behind would make Saved return an old status, and a
            // running timer would keep its old start.
            QzServices::GetTimerService()->RemoveTimer(chest);
            QzServices::GetDB()->Remove(chest);
        }
    }
    // What the tests set of the chests' settings goes with them, and the remote configuration, as shipped, tells them
    // again.
    void TearDown() override {
        for (const char* key : {"premium_timed_bundle_chests_state", "timed_bundle_chests_enabled"})
            Context::GetInstance()->RemoveData("qvsettingsctx", key);
    }
    template <class T>
    static void Configure(const char* key, T value) {
        // The value keeps its own type on the way in: the premium state is stored as an int, the
        // switch for paid chests as a bool.
        Context::GetInstance()->PutData("qvsettingsctx", key, value, true);
    }
    // Returns -1 when nothing is stored. The tests see 1 once an offer runs, 2 once it is bought
    // and 3 once its time is over.
    static int Saved(const std::string& key) { return QzServices::GetDB()->GetInt(key, -1); }
    static int Count(const std::string& name) {
        int count = 0;
        // The list can hold empty references and objects without a definition, so both are checked
        // before the name is read.
        for (const Ref<DrawnObject>& object : DrawnObject::GetAllDrawnObjects())
            count += object && object->Definition && object->Definition->PrefabName == name ? 1 : 0;
        return count;
    }
    // Reports a stat to the service as the game would, then runs frames until the task is done.
    // The second after that leaves time for whatever the task set off, so a count of 0 means that
    // no chest fell rather than that it is still on its way.
    void Enable(std::string stat, int value) {
        const Task<> enabling = service->statValueChangeListener(std::move(stat), value);
        ASSERT_TRUE(RunUntil([&] { return enabling.IsDone(); }));
        RunFor(1);
    }

    Shared<BundleService> service;
};

TEST_F(Bundles, EveryBuiltInBundleStartsActiveAndIsFoundInAnyCase) {
    for (const char* id : {"starter_pack_bundle", "starter_pack_expired_bundle", "starter_pack_goldchest_bundle",
                           "TimedBundleChest_1", "timedbundlechest_9", "remotetimedbundle_test", "baby_dragons_2"})
        EXPECT_EQ(service->GetBundleStatus(id), BundleStatus::ACTIVE) << id;
    // An unknown or empty id counts as expired, so asking for its status needs no check
    // beforehand; GetBundle gives an empty reference instead.
    EXPECT_EQ(service->GetBundleStatus("no_such_bundle"), BundleStatus::EXPIRED);
    EXPECT_EQ(service->GetBundleStatus(""), BundleStatus::EXPIRED);
    EXPECT_FALSE(service->GetBundle("no_such_bundle"));

    const Shared<BundleData> third = service->GetBundle("TimedBundleChest_3");
    ASSERT_TRUE(third);
    // The bundle's own id is lowered, while the item id keeps its capitals, the spelling in which
    // the chest's prefab is found on the board.
    EXPECT_EQ(third->ID, "timedbundlechest_3");
    EXPECT_EQ(third->Config.PremiumPackID, "timedbundlechest_3");
    EXPECT_EQ(third->Config.InGameItemID, "TimedBundleChest_3");
    EXPECT_EQ(third->Config.GemCost, 150);
    // The number of stars at which this chest falls. The chests tested below fall at 10 and are
    // tried at 25.
    EXPECT_EQ(third->EnableConfig->StatValue, 40);
    EXPECT_EQ(third->BundleItems.size(), 7u);

    const Shared<BundleData> starter = service->GetBundle("starter_pack_bundle");
    ASSERT_TRUE(starter);
    EXPECT_EQ(starter->Config.PurchaseType, BundlePurchaseType::IAP);
    EXPECT_EQ(starter->Config.ExpiredBundleId, "starter_pack_expired_bundle");
    // The gems stand last among the items, as an entry of their own kind. The chest test below
    // relies on this entry when it checks that gems are left out.
    EXPECT_EQ(starter->BundleItems.back().Type, BundleItemType::GEM);
    EXPECT_EQ(starter->BundleItems.back().Amount, 250);
    EXPECT_EQ(service->GetBundle("starter_pack_goldchest_bundle")->BundleItems.back().BundleItemID, "Gold_Vault_1");
}

TEST_F(Bundles, ASavedStatusIsReadOnTheNextRefresh) {
    // Given in mixed case but saved under the lower-case id. The unknown bundle on the next line
    // leaves no entry at all.
    service->SetBundleStatus("TimedBundleChest_2", BundleStatus::PURCHASED);
    service->SetBundleStatus("no_such_bundle", BundleStatus::PURCHASED);
    EXPECT_EQ(SaveUtils::GetInt("bundlestatus/timedbundlechest_2", -1), 2);
    EXPECT_EQ(SaveUtils::GetInt("bundlestatus/no_such_bundle", -1), -1);
    // Saving does not touch the status held in memory: it reads ACTIVE until RefreshBundleData
    // loads the stored value.
    EXPECT_EQ(service->GetBundleStatus("timedbundlechest_2"), BundleStatus::ACTIVE);
    service->RefreshBundleData();
    EXPECT_EQ(service->GetBundleStatus("timedbundlechest_2"), BundleStatus::PURCHASED);
}

TEST_F(Bundles, AnOffersCountdownStartsOnceAndItsEndMarksItExpired) {
    const auto timers = QzServices::GetTimerService();
    // Unlike GetBundle, this call does not lower the id, so the mixed spelling starts no timer
    // under either name.
    service->StartBundleTimer("TimedBundleChest_3", true); // the id as the bundle holds it, in lower case
    EXPECT_FALSE(timers->GetTimer("TimedBundleChest_3"));
    EXPECT_FALSE(timers->GetTimer("timedbundlechest_3"));

    service->StartBundleTimer("timedbundlechest_3", false);
    const Shared<Harrowick::Garden::TimerData> first = timers->GetTimer("timedbundlechest_3");
    ASSERT_TRUE(first);
    // Fifteen minutes, in seconds.
    EXPECT_EQ(first->Duration, 900);
    const auto started = first->ActivationTime;
    engine::DeviceClock::Advance(engine::TimeSpan::FromSeconds(300));
    // After 300 of the 900 seconds a second start changes nothing. If it reset the start time,
    // reopening an offer would prolong it.
    service->StartBundleTimer("timedbundlechest_3", true);
    EXPECT_EQ(timers->GetTimer("timedbundlechest_3")->ActivationTime, started);
    EXPECT_TRUE(timers->HasListener("timedbundlechest_3"));

    // The timer service tells of the end in its once-a-second count; anything short of it changes nothing.
    service->timerListener("timedbundlechest_3", 900, 1, EnumTimerStatus::STARTED);
    EXPECT_EQ(Saved("timedbundlechest_3"), -1);
    EXPECT_TRUE(timers->GetTimer("timedbundlechest_3"));
    // The end stores status 3 and removes the timer, so the countdown cannot report the same end
    // again.
    service->timerListener("timedbundlechest_3", 900, 0, EnumTimerStatus::EXPIRED);
    EXPECT_EQ(Saved("timedbundlechest_3"), 3);
    EXPECT_FALSE(timers->GetTimer("timedbundlechest_3"));
}

// The camp's stars let a chest fall at exactly its number, and only the chests of the kind that the configuration
// sells: gems while the premium state is above 0, none of the gem chests while the paid chests are on.
TEST_F(Bundles, AChestFallsAtExactlyItsStarsWhenTheConfigurationSellsItsKind) {
    // State 0 sells no gem chests, so even the right number of stars brings nothing.
    Configure("premium_timed_bundle_chests_state", 0);
    Enable("hometotalstar", 10);
    EXPECT_EQ(Count("TimedBundleChest_1"), 0);

    Configure("premium_timed_bundle_chests_state", 1);
    // Eleven stars are past the mark of ten but do not equal it, and the next line sends the right
    // number under another stat. Both come before the real fall, because a chest on the board
    // would hide a wrong one.
    Enable("hometotalstar", 11);
    Enable("campstars", 10);
    EXPECT_EQ(Count("TimedBundleChest_1"), 0);
    EXPECT_FALSE(QzServices::GetTimerService()->GetTimer("timedbundlechest_1"));

    // The matching stat and number together drop the chest, store status 1 and start its
    // countdown.
    Enable("hometotalstar", 10);
    EXPECT_EQ(Count("TimedBundleChest_1"), 1);
    EXPECT_EQ(Saved("timedbundlechest_1"), 1);
    EXPECT_TRUE(QzServices::GetTimerService()->GetTimer("timedbundlechest_1"));

    // The premium state is still 1 here, so it is the paid chests' switch alone that keeps the
    // second chest away.
    Configure("timed_bundle_chests_enabled", true);
    Enable("hometotalstar", 25);
    EXPECT_EQ(Count("TimedBundleChest_2"), 0);
}

TEST_F(Bundles, TheShippedConfigurationLetsTheFirstChestFallAsTheHomeEarnsItsTenthStar) {
    // Nothing is configured in this test, so the value comes from the shipped settings. It holds
    // only because TearDown takes away what other tests put in.
    EXPECT_EQ(MergeGameAppConfig::PREMIUM_TIMED_BUNDLE_CHESTS_STATE(), 1);
    const Shared<LevelData> home = Game::CurrentLevelData();
    // The guard ends the loop after 40 turns if skipping goals stops earning stars; the check
    // after the loop then fails instead of the test running for ever.
    for (int guard = 0; home->GoalsCompleteInAllChains() < 10 && guard < 40; ++guard) {
        for (const Shared<Goal>& goal : home->GoalChainA()) {
            if (!goal->Complete()) {
                // One goal a turn, the first that is still open, so that the stars do not jump
                // past ten, the only number that drops this chest.
                goal->Skip();
                break;
            }
        }
        RunFor(0.2f);
        // The chest may fall during the very turn that earns the tenth star, so its absence is
        // checked only below ten.
        if (home->GoalsCompleteInAllChains() < 10)
            EXPECT_EQ(Count("TimedBundleChest_1"), 0);
    }
    ASSERT_EQ(home->GoalsCompleteInAllChains(), 10);
    // The chest appears some frames after the star, so the board is watched until it is there.
    ASSERT_TRUE(RunUntil([] { return Count("TimedBundleChest_1") == 1; }));
    EXPECT_EQ(Saved("timedbundlechest_1"), 1);
    EXPECT_TRUE(QzServices::GetTimerService()->GetTimer("timedbundlechest_1"));
}

TEST_F(Bundles, AChestCarriesTheBundlesObjectsButNotItsGems) {
    // The object is made over several frames; its result is read only after the task reports that
    // it is done.
    const Task<Ref<DrawnObject>> made = DrawnObject::CreateInFreeCell("Gold_Chest_1");
    ASSERT_TRUE(RunUntil([&] { return made.IsDone(); }));
    const Ref<DrawnObject> chest = made.Result();
    ASSERT_TRUE(chest);
    // Gives the chest loot of its own first. It is missing from the list expected below, so the
    // bundle replaces a chest's loot and does not add to it.
    chest->CustomLootBundle()->AddLoot("Bones 1");
    service->CreateLootContentsFromBundle(service->GetBundle("starter_pack_bundle"), chest);
    EXPECT_EQ(chest->ExtrasOrNone().AssignedBundleID, "starter_pack_bundle");
    // Amounts are written out as repeated names: 2 + 1 + 3 gives six entries. The bundle's 250
    // gems have no entry among them.
    EXPECT_THAT(chest->CustomLootBundle()->PrefabLoot,
                ElementsAre("GardenElf_009_Nest", "GardenElf_009_Nest", "GoldStorage_5", "GardenElf_018_Nest",
                            "GardenElf_018_Nest", "GardenElf_018_Nest"));
}

} // namespace

namespace {

// The offer's panel as a chest on the board opens it.
class TimedBundlePanel : public Bundles {
protected:
    // Opens the panel for a bundle and waits until it is up. The wait uses EXPECT because ASSERT
    // cannot leave a function that returns a value, so callers must check the result before using
    // it.
    Ref<Modal_TimedBundle> Open(const std::string& id) {
        InLevel_UIEventHandler::Instance()->ShowTimedBundle(service->GetBundle(id));
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Panel()); }));
        // Gives the panel time to fill in its cards and labels.
        RunFor(1);
        return Panel();
    }
    static Ref<Modal_TimedBundle> Panel() {
        // Gives an empty reference while the panel is not open, which is what Open polls for.
        return UISystem::Instance().TryGetUI<Modal_TimedBundle>("UIPanel_TimedBundle");
    }
    // Collects the names on the four cards from first to last. Inactive cards are left out, so the
    // length of the list is the number of cards in use.
    static std::vector<std::string> Shown(const Ref<Modal_TimedBundle>& panel) {
        std::vector<std::string> shown;
        for (int slot = 1; slot <= 4; ++slot) {
            const Ref<SceneObject> card = panel->Object()->FindDescendant(fmt::format("Slot{}", slot));
            if (card->IsActive())
                shown.push_back(card->Find("Name")->GetComponent<engine::Text>()->GetText());
        }
        return shown;
    }
    static std::string Text(const Ref<Modal_TimedBundle>& panel, std::string_view path) {
        return panel->Object()->Find(path)->GetComponent<engine::Text>()->GetText();
    }
};

TEST_F(TimedBundlePanel, TheStarterPackShowsEachObjectOnceWithItsCountAndTheStoresPrice) {
    const Ref<Modal_TimedBundle> panel = Open("starter_pack_bundle");
    ASSERT_TRUE(panel);
    // Expected names come from the definitions, so the test holds when a display name changes.
    const auto name = [](const char* id) { return MatchObjectDefinition::GetDefinition(id)->Name(); };
    // Repeated objects share one card with a count, and a single one has no suffix. The gems do
    // get a card here, unlike in a chest's loot, and it shows no amount.
    EXPECT_THAT(Shown(panel), ElementsAre(name("GardenElf_009_Nest") + " x2", name("GoldStorage_5"),
                                          name("GardenElf_018_Nest") + " x3", name("Premium_2_Root")));
    EXPECT_EQ(Text(panel, "Main/Body/Generic/Discount/Label"), "85% OFF");
    // The price is waited for, since it need not be on the label as soon as the panel opens.
    EXPECT_TRUE(RunUntil([&] { return Text(panel, "Main/Body/Generic/Buy/Price/Label") == "$4.99"; }));
    // The icon beside the price is off, as this pack is sold for money and not for gems.
    EXPECT_FALSE(panel->Object()->Find("Main/Body/Generic/Buy/Price/Icon")->IsActive());

    // A running timer is not started anew, so the old one is stopped first. The time run
    // afterwards is longer than a second, enough for one count to reach the label.
    QzServices::GetTimerService()->StopTimer("starter_pack_bundle");
    service->StartBundleTimer("starter_pack_bundle", false);
    RunFor(1.5);
    // Only the minutes are compared, because the seconds depend on how many frames have passed.
    EXPECT_THAT(Text(panel, "Main/Body/Generic/Timer/Label"), testing::HasSubstr("9m"));
}

// A chest's price grows a hundred gems with each premium state beyond the first; bought, it is recorded, its offer
// ends and it opens on the board.
TEST_F(TimedBundlePanel, ATimedChestIsPaidInGemsAtThePriceOfThePremiumState) {
    Configure("premium_timed_bundle_chests_state", 2);
    // Lets the chest fall first, so there is one on the board with a running countdown for the
    // purchase to act on. The state is set before, since it decides both the fall and the price.
    Enable("hometotalstar", 10);
    const Ref<Modal_TimedBundle> panel = Open("timedbundlechest_1");
    ASSERT_TRUE(panel);
    // 100 for the first state and 100 for the one beyond it: 200.
    EXPECT_EQ(panel->GetPremiumCostForTimedBundle(), 200);
    EXPECT_EQ(Text(panel, "Main/Body/Generic/Buy/Price/Label"), "200");
    Currencies::SetPremium(250);
    panel->OnPurchase();
    RunFor(1);
    // 250 - 200 = 50, so the price charged is the one shown on the button.
    EXPECT_EQ(Currencies::Premium(), 50);
    EXPECT_TRUE(ShopSaveManager::HasPurchasedTimedBundleChest("timedbundlechest_1"));
    // Status 2 replaces the 1 that was stored when the chest fell.
    EXPECT_EQ(Saved("timedbundlechest_1"), 2);
    EXPECT_FALSE(QzServices::GetTimerService()->GetTimer("timedbundlechest_1"));
}

TEST_F(TimedBundlePanel, TooFewGemsChargeNothing) {
    Configure("premium_timed_bundle_chests_state", 1);
    const Ref<Modal_TimedBundle> panel = Open("timedbundlechest_2");
    ASSERT_TRUE(panel);
    // One gem short of this chest's price of 250 in the first premium state.
    Currencies::SetPremium(249);
    panel->OnPurchase();
    RunFor(1);
    EXPECT_EQ(Currencies::Premium(), 249);
    EXPECT_FALSE(ShopSaveManager::HasPurchasedTimedBundleChest("timedbundlechest_2"));
    // No chest fell in this test, so the record was empty and stays so: neither opening the panel
    // nor the refused purchase writes one.
    EXPECT_EQ(Saved("timedbundlechest_2"), -1);
}

// Any other bundle bought for gems arrives at home in a chest of its own, holding its objects.
TEST_F(TimedBundlePanel, AnotherGemBundleArrivesInAChestOfItsOwn) {
    Configure("premium_timed_bundle_chests_state", 1);
    const Ref<Modal_TimedBundle> panel = Open("remotetimedbundle_test");
    ASSERT_TRUE(panel);
    // Exactly the price: a wallet that just covers it is enough and ends at 0.
    Currencies::SetPremium(150);
    panel->OnPurchase();
    RunFor(2);
    EXPECT_EQ(Currencies::Premium(), 0);
    // Kept in a local variable because the iterator found below points into it; a temporary list
    // would be gone by then.
    const auto chests = DrawnObject::GetAllDrawnObjects();
    const auto chest = std::ranges::find_if(chests, [](const Ref<DrawnObject>& object) {
        return object && object->Definition && object->Definition->PrefabName == "Chest_Baby_Dragons";
    });
    // Stops the test before the iterator is dereferenced if no such chest has arrived.
    ASSERT_NE(chest, chests.end());
    EXPECT_THAT((*chest)->CustomLootBundle()->PrefabLoot,
                ElementsAre("GardenElf_009_Egg", "GardenElf_009_Egg", "GardenElf_009_Egg", "GardenElf_014_Lv2",
                            "GardenElf_015_Lv2", "Fallen_Star_4"));
    EXPECT_EQ(Saved("remotetimedbundle_test"), 2);
}

} // namespace

namespace {

// The HUD's button of the baby elves' pack, on the main panel at home.
class BabyElvesOffer : public Bundles {
protected:
    void SetUp() override {
        // The base comes first: it boots the game to the home whose HUD holds the button.
        Bundles::SetUp();
        entry = hud::FindEntry("btnBabyElvesOffer").As<Component_NGUI_ManualTimedOffer>();
        ASSERT_TRUE(entry);
        // The least power at which the button shows; the tests use 12 as the value just below. It
        // is a static of DrawnObject, so it is set afresh for each test.
        DrawnObject::TotalDragonPower = 13;
        pack = PremiumCurrencyPackDefinition::GetTimedBundleChestDefinition("baby_dragons_2");
        ASSERT_TRUE(pack);
        // Starts from an offer that is active but has never been presented. Each test changes
        // these two records to reach its own case.
        QzServices::GetDB()->SetItem("did_present_baby_dragon_bundle_2", false);
        QzServices::GetDB()->SetItem("baby_dragons_2", 1);
    }
    void TearDown() override {
        // The pack's definition is shared and outlives the test, so the mark is taken back;
        // otherwise the next test would start with a price already known.
        pack->updatedWithRemote = false;
        Bundles::TearDown();
    }
    bool Shown() const { return entry->Object()->IsActive(); }

    Ref<Component_NGUI_ManualTimedOffer> entry;
    Shared<PremiumCurrencyPackDefinition> pack;
};

TEST_F(BabyElvesOffer, StaysHiddenForAWeakCampOrWhileTheOfferIsOffOrOver) {
    // Rules out the missing price as a reason, so each check below hides the button for a single
    // cause of its own.
    pack->updatedWithRemote = true;
    entry->CheckForActiveBundles(); // off, and never shown before
    EXPECT_FALSE(Shown());
    QzServices::GetDB()->SetItem("did_present_baby_dragon_bundle_2", true);
    // The offer has been presented by now, and only the power is too low, by one.
    DrawnObject::TotalDragonPower = 12;
    entry->CheckForActiveBundles();
    EXPECT_FALSE(Shown());
    DrawnObject::TotalDragonPower = 13;
    // The power is enough again; this time the stored status 3 says that the offer is over.
    QzServices::GetDB()->SetItem("baby_dragons_2", 3);
    entry->CheckForActiveBundles();
    EXPECT_FALSE(Shown());
    // A button that stays hidden must not start the countdown, or the offer would run out unseen.
    EXPECT_FALSE(QzServices::GetTimerService()->GetTimer("baby_dragons_2"));
}

// Once shown, the offer runs its three days: the button counts them down and its end stores the offer as over.
TEST_F(BabyElvesOffer, ItsFirstShowingStartsTheOfferAndItsEndHidesTheButton) {
    QzServices::GetDB()->SetItem("did_present_baby_dragon_bundle_2", true);
    entry->CheckForActiveBundles(); // the pack's price is not known yet
    EXPECT_FALSE(Shown());
    // The one condition still missing; the same call that failed above now shows the button.
    pack->updatedWithRemote = true;
    entry->CheckForActiveBundles();
    EXPECT_TRUE(Shown());
    EXPECT_TRUE(entry->Active());
    EXPECT_EQ(Saved("baby_dragons_2"), 1);
    const auto timer = QzServices::GetTimerService()->GetTimer("baby_dragons_2");
    ASSERT_TRUE(timer);
    // Three days in seconds: 3 x 24 x 3600.
    EXPECT_EQ(timer->Duration, 259200);
    // The first showing also opens the offer's panel without a tap on the button.
    ASSERT_TRUE(RunUntil([] { return static_cast<bool>(UISystem::Instance().TryGetUI("UIPanel_TimedBundle")); }));
    // The label counts in hours and does not turn them into days.
    EXPECT_THAT(entry->Object()->Find("Countdown/Time")->GetComponent<engine::Text>()->GetText(),
                testing::HasSubstr("72h"));

    // The end is reported by hand, with no seconds left, because the test cannot wait three days.
    // The listener has to do all three things checked below: hide the button, store 3 and remove
    // the timer.
    entry->TimerListener("baby_dragons_2", 259200, 0, EnumTimerStatus::EXPIRED);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(Saved("baby_dragons_2"), 3);
    EXPECT_FALSE(QzServices::GetTimerService()->GetTimer("baby_dragons_2"));
}

} // namespace
