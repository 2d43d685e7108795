/*
 * Checks how rewards are read, named, counted, stored and flown to their counters, how durations
 * and countdowns are worded, and how toasts share the top layer of the screen. The text and
 * duration tests compare tables of inputs with exact strings, blanks included. The others run
 * frames, since flights, toasts and countdowns end only as time passes. Toasts and flights use a
 * layer that outlives one test, so the fixture notes what lay there at the start and OnTop leaves
 * that out.
 */
#include "data/definitions/match_object_definition.h"
#include "engine/render/screen.h"
#include "game/game.h"
#include "match3/bridge/match3_item_manager.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "services/analytics/econ_types.h"
#include "services/config/qz_event_definition.h"
#include "settings/text/language_manager.h"
#include "support/stand_in_definitions.h"
#include "ui/framework/countdown.h"
#include "ui/framework/toast.h"
#include "ui/framework/ui_global.h"
#include "ui_test.h"

#include <set>

using engine::TimeSpan;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// The saved text in which rewards wait for a garden; a test writes to it directly to plant a
// damaged entry.
constexpr auto kPendingKey = "PlayerPrefs_GiveRewardInGarden";

class Rewards : public UiTest {
protected:
    // The toasts of an earlier test in this process, which take the top layer's rows, are let run their time first.
    Rewards() {
        (void)RunUntil([this] { return ui.ugui_mostTopTran()->ChildCount() == 0; }, 5);
        // The wait above ends after 5 seconds even if the layer is not empty, and its result is
        // dropped on purpose: what is still there then belongs to a game left up, and is noted
        // here to be left out.
        m_topBefore = ui.ugui_mostTopTran()->Children();
    }

    // The top layer's objects but for those that a game left up by an earlier test in this process keeps there.
    std::vector<Ref<SceneObject>> OnTop() const {
        // The objects keep the order of the layer's children, which the tests of toast heights
        // rely on.
        std::vector<Ref<SceneObject>> made;
        for (const Ref<SceneObject>& object : ui.ugui_mostTopTran()->Children()) {
            if (!engine::Contains(m_topBefore, object))
                made.push_back(object);
        }
        return made;
    }

    // Makes a name known as an object of the garden; the strength matters only where an amount is
    // worked out from it.
    void Define(const std::string& name, float strength = 0) { m_definitions.Add(name)->Strength = strength; }

private:
    std::vector<Ref<SceneObject>> m_topBefore;
    StandInDefinitions m_definitions;
};

// A text without exactly a name and a count gives an empty item, while a count too large for an
// int keeps the name with 0. After the colon come the level and the quest, and more than that is
// dropped; a level left out is Level_Home, which is written as nothing.
TEST(RewardText, ItemsAreReadLenientlyAndWrittenShort) {
    const struct {
        const char* text;
        RewardPackItem item;
        const char* written;
    } cases[] = {
        {"gems, 5", {"gems", 5}, "gems,5"},
        {"gems", {"", 0}, ",0"},
        {"gems,5,3", {"", 0}, ",0"},
        {"gems,99999999999", {"gems", 0}, "gems,0"},
        {"gems,-3", {"gems", -3}, "gems,-3"},
        {"x,1:garden", {"x", 1}, "x,1"},
        {"x,1:HOME", {"x", 1, "HOME"}, "x,1:HOME"},
        {"x,1:Level_7,quest,more", {"x", 1, "Level_7", "quest"}, "x,1:Level_7,quest"},
        {"x,1:,quest:more", {"x", 1, "Level_Home", "quest"}, "x,1:,quest"},
        {"", {}, ",0"},
    };
    for (const auto& [text, item, written] : cases) {
        EXPECT_EQ(RewardPackItem::ToItem(text), item) << text;
        EXPECT_EQ(item.ToString(), written);
    }
    // Pieces without a name, such as ",5", with a count of 0, such as "c,0", or with nothing in
    // them are dropped from a list, so two of the six remain.
    EXPECT_EQ(RewardPackItem::ListToString(RewardPackItem::StringToList("a,1;;,5;c,0;b,2:L;")), "a,1;b,2:L");
}

TEST_F(Rewards, NamesGiveIconsAndCounts) {
    // The strength is made whole before it is multiplied: 2.5 becomes 3, and two of them last 6
    // seconds, not 5.
    Define("Elf_Energy_9", 2.5f);
    const struct {
        const char* name;
        int num;
        const char* icon;
        const char* count;
        const char* timedCount;
    } cases[] = {
        {"Gem", 5, "Premium_Reward_Icon", "+5", "+5"},
        {"gems", 0, "Premium_Reward_Icon", "", ""},
        {"GEMS", 5, "GEMS", "x5", "x5"},
        {"Cross", 2, "Match3Icon_Brush", "x2", "x2"},
        {"moveChance", 1, "moveChance", "x1", "x1"},
        {"InfiniteBigBomb", 3600, "Match3Icon_InfiniteBigBomb", "x1", "1h"},
        {"InfiniteEnergy", 0, "Match3Icon_InfiniteEnergy", "x1", ""},
        {"ElfEnergy", 90, "Elf_Energy_0", "1m 30s", "1m 30s"},
        {"Elf_Energy_9", 2, "Elf_Energy_9", "6s", "6s"},
    };
    // Names are matched by their case, so GEMS is no currency and shows its own name and an x
    // instead of a plus. An Infinite reward counts as one unless its time is asked for, while
    // energy for elves shows its time either way.
    for (const auto& [name, num, icon, count, timedCount] : cases) {
        EXPECT_EQ(UIGlobal::GetGiftRewardShowPrefabName(name), icon);
        EXPECT_EQ(UIGlobal::GetGiftRewardShowCount(name, num), count) << name;
        EXPECT_EQ(UIGlobal::GetGiftRewardShowCount(name, num, true), timedCount) << name;
    }
}

TEST_F(Rewards, DurationsKeepTheirBlanks) {
    // The forms in each row are the short one, the same with three units, the two by seconds with
    // two and three units, and the largest unit alone. Spans are given as hours, minutes and
    // seconds, with days before them where there are four numbers.
    const std::pair<TimeSpan, std::string> cases[] = {
        {{0, 0, -5}, "0s|0s|0s|0s|"},
        {{0, 0, 45}, "45s|45s|45s| 45s|45s"},
        {{0, 1, 1}, "1m 1s|1m 1s| 1m 1s| 1m 1s|1m"},
        {{1, 1, 1}, "1h 1m|1h 1m 1s| 1h 1m| 1h 1m 1s|1h"},
        {{1, 0, 1, 1}, "1d1m|1d1m 1s|1d 1m|1d 1m 1s|1d"},
        {{1, 1, 1, 1}, "1d 1h|1d 1h 1m|1d 1h|1d 1h 1m|1d"},
        {{1, 0, 0, 1}, "1d1s|1d1s|1d 1s|1d 1s|1d"},
    };
    for (const auto& [span, expected] : cases) {
        // A unit of zero is left out along with its blank, so a day and a minute read "1d1m" in
        // the short form. The forms by seconds put a blank in front when there are no days, and a
        // span below zero reads as 0s.
        const Texts forms{UIGlobal::GetFormatTime(span), UIGlobal::GetFormatTime(span, 3),
                          UIGlobal::GetFormatTime_BySecond_TwoUnit(span),
                          UIGlobal::GetFormatTime_BySecond_ThreeUnit(span), UIGlobal::GetTimespanString_OneUnit(span)};
        EXPECT_EQ(engine::Join("|", forms), expected);
    }
    const auto now = engine::DateTimeOffset::UtcNow();
    // Hours are cut, not rounded, so 2:50 is still two hours, and a moment that lies ahead gives
    // an empty text.
    EXPECT_EQ(UIGlobal::GetDateTimeOffsetStringAgo(now - TimeSpan(2, 50, 0)), "2 hours ago");
    EXPECT_EQ(UIGlobal::GetDateTimeOffsetStringAgo(now - TimeSpan(1, 50, 0)), "An hour ago");
    EXPECT_EQ(UIGlobal::GetDateTimeOffsetStringAgo(now - TimeSpan(0, 1, 30)), "A minute ago");
    EXPECT_EQ(UIGlobal::GetDateTimeOffsetStringAgo(now + TimeSpan(2, 50, 0)), "");
}

// A countdown counts by the server's clock in its panel's form; with nothing to count to it is empty, and one that
// stops at its end says nothing from then on.
TEST_F(Rewards, CountdownsCountToTheirEndInTheirForm) {
    // The clock is set to a fixed noon and no frame runs in this test, so the spans below come out
    // exact to the second.
    engine::DeviceClock::Set(engine::DateTimeOffset(2026, 3, 4, 12, 0, 0, TimeSpan()));
    const engine::DateTimeOffset now = TimerSystem::ServerUtcNow();
    const engine::DateTimeOffset end = now + TimeSpan(3, 4, 12, 5);
    EXPECT_EQ(countdown::Until(end, countdown::Form::Short), "3d 4h");
    EXPECT_EQ(countdown::Until(end), "3d 4h");
    EXPECT_EQ(countdown::Until(end, countdown::Form::ThreeUnits), "3d 4h 12m");
    // Without a form given, a time below a day keeps the leading blank of the form by seconds.
    EXPECT_EQ(countdown::Until(now + TimeSpan(0, 12, 3)), " 12m 3s");
    EXPECT_EQ(countdown::Until(std::nullopt), "");
    // Until stays at 0s once its moment has passed, whereas WhileAhead turns empty, already at the
    // moment itself.
    EXPECT_EQ(countdown::Until(now - TimeSpan(0, 0, 5)), "0s");
    EXPECT_EQ(countdown::WhileAhead(now - TimeSpan(0, 0, 5)), "");
    EXPECT_EQ(countdown::WhileAhead(now), "");
    EXPECT_EQ(countdown::WhileAhead(now + TimeSpan(0, 0, 5)), "5s");
    EXPECT_FALSE(countdown::IsAhead(std::nullopt));
}

// A ticking countdown is written when it starts and at each whole second after, and once its moment has passed it
// calls at each of those seconds; stopped it does neither, and started again it counts its seconds afresh.
TEST_F(Rewards, ATickingCountdownIsWrittenEachSecondAndCallsOnceItsMomentHasPassed) {
    const Ref<engine::Text> label = Build("<Template><Text/></Template>")->GetComponent<engine::Text>();
    countdown::Ticker ticker;
    int calls = 0;
    // Ticks the game sixty times a second and steps the ticker after each frame, as nothing else
    // here steps it.
    const auto runFor = [&](double seconds) {
        for (double run = 0; run < seconds; run += 1.0 / 60) {
            Tick();
            ticker.Step();
        }
    };
    const auto in = [](int milliseconds) {
        return TimerSystem::ServerUtcNow() + TimeSpan::FromMilliseconds(milliseconds);
    };
    // With 2.5 seconds to go, whole seconds are shown: 2s at once, 1s after one second and 0s
    // after two.
    ticker.Start(label, in(2500), [&] { ++calls; });
    EXPECT_EQ(label->GetText(), "2s");
    // The label is emptied so that any write shows; nothing may be written again before the first
    // whole second.
    label->SetText("");
    runFor(0.9);
    EXPECT_EQ(label->GetText(), "");
    runFor(0.2);
    EXPECT_EQ(label->GetText(), "1s");
    runFor(1);
    EXPECT_EQ(label->GetText(), "0s");
    EXPECT_EQ(calls, 0);
    runFor(2);
    // The moment passes at 2.5 seconds, between two writes. By now 4.1 seconds have run, so the
    // calls came at the third and the fourth second.
    EXPECT_EQ(calls, 2);
    ticker.Stop();
    label->SetText("");
    runFor(2);
    EXPECT_EQ(label->GetText(), "");
    EXPECT_EQ(calls, 2);

    ticker.Start(label, in(9500), [&] { ++calls; });
    runFor(0.6);
    // The first countdown is 0.6 seconds into its second when this one takes over. Half a second
    // later the old count would have reached 1.1 and written, but the new one stands at 0.5 and
    // must stay silent.
    ticker.Start(label, in(5500), [&] { ++calls; });
    label->SetText("");
    runFor(0.5);
    EXPECT_EQ(label->GetText(), "") << "the restarted countdown kept the time of the one before";
    runFor(0.6);
    // At 1.1 seconds of its own the restarted countdown has 4.4 left.
    EXPECT_EQ(label->GetText(), "4s");
}

TEST_F(Rewards, JapaneseAndChineseDurationsStandWithoutBlanks) {
    const TimeSpan span(0, 59, 31);
    const struct {
        const char* language;
        const char* joined;
    } cases[] = {{"ja", "59分31秒"}, {"zh-Hans", "59分31秒"}, {"ko", "59분 31초"}, {"en", "59m 31s"}};
    for (const auto& [language, joined] : cases) {
        LanguageManager::PlayerSelectedNewLanguage(language);
        EXPECT_EQ(UIGlobal::GetFormatTime(span), joined) << language;
        EXPECT_EQ(QzEventDefinition::FormatTimeSpanWithUnits(span), joined) << language;
        // Only the form by seconds with three units puts a blank in front, and only in the
        // languages that part their units with blanks.
        const std::string lead = std::string_view(language) == "en" || std::string_view(language) == "ko" ? " " : "";
        EXPECT_EQ(UIGlobal::GetFormatTime_BySecond_ThreeUnit(span), lead + joined) << language;
    }
}

TEST_F(Rewards, ObjectsEarnedAwayAreStoredWhateverTheTipHolds) {
    if (Game::InAHomeArea())
        GTEST_SKIP() << "an earlier test in this process left a game up at home, whose garden takes them at once";
    // Only these two are known objects; a name that is not defined here must not be stored.
    Define("Seed");
    Define("Egg");
    // An entry without a colon is thrown away whole. In the second one Seed has no count and is
    // dropped, while Egg has one that is no number and is kept with 0.
    SaveUtils::SetString(kPendingKey, "damaged;Old:Seed|Egg,many");
    // The colon and the semicolon part the saved entries, so they have to be taken out of the tip,
    // or reading the text back would split it in the wrong places.
    UIGlobal::GiveReward_WithTip("Bonus: one; two", {{"Seed", 2}, {"Unknown", 1}, {"moveChance", 1}, {"Egg", 1}},
                                 EnumEconEarnType::REWARDED, false, false);
    // No garden is up to take the rewards, so this must leave what is stored as it was.
    UIGlobal::TryGiveRewardInGarden();

    const std::vector<GiftRewardContainer> pending = UIGlobal::TryGetGiveRewardInGarden_WithTip();
    ASSERT_EQ(pending.size(), 2u);
    EXPECT_THAT(pending[0].rewardList, ElementsAre(GiftReward{"Egg", 0}));
    EXPECT_EQ(pending[1].tipName, "Bonus one two");
    // Neither the unknown name nor moveChance is among what waits for the garden.
    EXPECT_THAT(pending[1].rewardList, ElementsAre(GiftReward{"Seed", 2}, GiftReward{"Egg", 1}));
}

TEST_F(Rewards, APackOfBoostersGrantsItsWholeCount) {
    const int before = Match3ItemManager::Instance().GetItemNum(match3::PropsType::BigBomb);
    // One entry stands for three boosters; counting entries instead of their amount would grant a
    // single one.
    UIGlobal::GiveReward_WithTip("Pack", {{"BigBomb", 3}}, EnumEconEarnType::IAP, false, false);
    EXPECT_EQ(Match3ItemManager::Instance().GetItemNum(match3::PropsType::BigBomb), before + 3);
}

TEST_F(Rewards, OverlappingFlightsCountEveryIconAndPutTheCounterBack) {
    const Ref<SceneObject> hud = Build(R"(<Template>
        <Object name="Button" position="700,400"><Object name="Counter" scale="1.5"/></Object><Object name="Other"/>
        </Template>)",
                                       ui.ugui_mainTran());
    // Both are held from the start, because the flights move the button to another parent and
    // Child(0) would then be something else.
    const Ref<SceneObject> button = hud->Child(0), counter = button->Child(0);
    int arrivals = 0;
    int finished = 0;
    const auto arrive = [&] { ++arrivals; };
    const auto finish = [&] { ++finished; };
    ui.PlayFlyTweenAsync({{"kit/badge", 3}}, {}, counter, arrive, finish, false, button);
    RunFor(0.1);
    // This flight starts while the first is under way and has the button lifted already. What it
    // finds then, such as the parent and the scale in the middle of a bounce, must not be taken
    // for the button's own.
    ui.PlayFlyTweenAsync({{"kit/badge", 20}, {"kit/sale", 8}}, {}, counter, arrive, finish, true, button);

    ASSERT_TRUE(RunUntil([&] { return finished == 1; }));
    // The first flight has ended but the second still needs the button above the rest, so it may
    // not be put back yet.
    EXPECT_EQ(button->Parent(), ui.ugui_mostTopTran());
    ASSERT_TRUE(RunUntil([&] { return finished == 2; }));
    // One reward sends at most eight icons: 3 for the first flight, then 8 for the twenty badges
    // and 8 for the sale.
    EXPECT_EQ(arrivals, 3 + 8 + 8);
    // The button returns to its old place among its siblings, before Other, not just to its old
    // parent.
    EXPECT_EQ(hud->Child(0), button);
    EXPECT_EQ(counter->LocalScale(), Vector3(1.5f));
    EXPECT_THAT(OnTop(), IsEmpty());
}

TEST_F(Rewards, AFlightWithNothingToFlyFinishesAtOnceAndLiftsNothing) {
    const Ref<SceneObject> button = SceneObject::Create("Button", ui.ugui_mainTran());
    const Ref<SceneObject> counter = SceneObject::Create("Counter", button);
    ui.PlayFlyTweenAsync({}, {}, counter, {}, Note("finished"), true, button);
    // No frame has run, so the finish must have been called from within the call itself.
    EXPECT_THAT(Heard(), ElementsAre("finished"));
    EXPECT_EQ(button->Parent(), ui.ugui_mainTran());
}

TEST_F(Rewards, AFlightFinishesThoughItsTargetGoes) {
    const Ref<SceneObject> counter = SceneObject::Create("Counter", ui.ugui_mainTran());
    ui.PlayFlyTweenAsync({{"kit/badge", 2}}, {3, 3, 0}, counter, {}, Note("finished"));
    RunFor(0.2);
    // The target goes while the icons are in the air; whoever waits for the finish must still hear
    // of it, once.
    Destroy(counter);
    RunFor(1.5);
    EXPECT_THAT(Heard(), ElementsAre("finished"));
}

TEST_F(Rewards, ToastsTakeRowsAroundTheMiddleAndFreeThem) {
    for (const char* text : {"one", "", "two", "three"})
        Toast::Instance().ShowTip(text, InfoTextColorID::Red);
    RunFor(1);
    std::vector<int> heights;
    for (const Ref<SceneObject>& toast : OnTop())
        heights.push_back(engine::RoundToInt(toast->LocalPosition().y));
    // Half a row above each one's own, once it has risen in.
    EXPECT_THAT(heights, ElementsAre(50, 150, -50));

    RunFor(2.6);
    EXPECT_THAT(OnTop(), IsEmpty());
    Toast::Instance().ShowTip("UI/Btn/OK", InfoTextColorID::Red, TextTypeID::LocKey);
    RunFor(1);
    ASSERT_THAT(OnTop(), testing::SizeIs(1));
    const Ref<SceneObject> reused = OnTop().front();
    EXPECT_EQ(reused->GetComponentInChildren<engine::Text>()->GetText(), "OK");
    // The middle row is free again once the first toasts are gone, so the next one starts there
    // and not in a fourth row.
    EXPECT_NEAR(reused->LocalPosition().y, 50, 0.01);
}

TEST_F(Rewards, NewsMakesWayForALetterThatTellsOfItAndComesAgainAfterIt) {
    // Counts only active toasts, because one that is put away may stay in the layer switched off.
    const auto shown = [this] {
        Texts texts;
        for (const Ref<SceneObject>& toast : ui.ugui_mostTopTran()->Children()) {
            if (toast->IsActive())
                texts.push_back(toast->GetComponentInChildren<engine::Text>()->GetText());
        }
        return texts;
    };
    Toast::Instance().ShowNews("Found a shell!");
    RunFor(0.5);
    EXPECT_THAT(shown(), ElementsAre("Found a shell!"));

    const Ref<SceneObject> letter = Build(R"(<Template><Object name="Letter"/></Template>)", ui.ugui_popupTran());
    Toast::Instance().KeepNewsOffWhileShown(letter);
    RunFor(0.5);
    EXPECT_THAT(shown(), ElementsAre());
    Toast::Instance().ShowNews("Found a pearl!");
    // Five seconds are longer than a toast stays up, so the news is held back for as long as the
    // letter is there and not merely delayed.
    RunFor(5);
    EXPECT_THAT(shown(), ElementsAre());

    DestroyNow(letter);
    RunFor(1.5);
    // Both the news that was interrupted and the one that came meanwhile are told now; which comes
    // first is left open.
    EXPECT_THAT(shown(), testing::UnorderedElementsAre("Found a shell!", "Found a pearl!"));
    RunFor(4);
    EXPECT_THAT(shown(), ElementsAre());
}

// A garden left for a level and come back to keeps its fogs' goals and floating words clear of news anew each time,
// and no toast need come in between: the views of the garden that has gone are let go of as the next are kept.
TEST_F(Rewards, ViewsKeptClearOfAreLetGoOfOnceGone) {
    const auto view = [this](const char* name) {
        const Ref<SceneObject> made = SceneObject::Create(name, ui.ugui_mainTran());
        engine::RectTransform::Of(made);
        return made;
    };
    const Ref<SceneObject> goal = view("Goal");
    const Ref<SceneObject> words = view("Words");
    Toast::Instance().KeepClearOf(goal, nullptr);
    Toast::Instance().KeepClearWhereItCan(words, nullptr);
    DestroyNow(goal);
    DestroyNow(words);
    // The count of references that still hold the destroyed view, this test's own among them, so
    // only the drop by one below matters.
    const uint32_t goalHeld = goal.Line()->holders;
    const uint32_t wordsHeld = words.Line()->holders;

    const Ref<SceneObject> next = view("NextGoal");
    // The goal was kept by the other call, yet it must be let go of as well: adding a view to
    // either list clears both of those that are gone.
    Toast::Instance().KeepClearWhereItCan(next, nullptr);
    EXPECT_EQ(goal.Line()->holders, goalHeld - 1);
    EXPECT_EQ(words.Line()->holders, wordsHeld - 1);
    // The toasts are shared by the tests of this process, so the last view is taken out again
    // before it goes.
    Toast::Instance().StopKeepingClearOf(next);
    DestroyNow(next);
}

// News that comes together, as the discoveries of one merge do, rises together in rows side by side, each keeping its
// row all its life; news that comes later leaves the row just above an earlier one, which would rise into it.
TEST_F(Rewards, NewsToldTogetherStandsInRowsSideBySideAndKeepsThem) {
    // The heights of the active toasts in the order of the layer, so a toast that changed its row
    // would change its number.
    const auto heights = [this] {
        std::vector<int> shown;
        for (const Ref<SceneObject>& toast : OnTop()) {
            if (toast->IsActive())
                shown.push_back(engine::RoundToInt(toast->LocalPosition().y));
        }
        return shown;
    };
    for (const char* text : {"Found a shell!", "Found a pearl!", "Found a starfish!"})
        Toast::Instance().ShowNews(text);
    RunFor(1);
    // Half a row above each one's own, once it has risen in.
    EXPECT_THAT(heights(), ElementsAre(50, 150, -50));
    RunFor(0.5);
    Toast::Instance().ShowNews("Found a crab!");
    RunFor(0.5);
    // Going on outwards, the next row would be the one at 250, just above the toast at 150 that
    // came earlier. The late one takes the row at -150 instead, and the three others have not
    // moved.
    EXPECT_THAT(heights(), ElementsAre(50, 150, -50, -150));
    RunFor(4);
    EXPECT_THAT(heights(), IsEmpty());
}

// A crowd of news, such as a garden's worth of discoveries, is told a few at a time, each in a row of its own on the
// screen, where the toasts past the rows stood over one another in the middle one and off the screen's edges.
TEST_F(Rewards, ACrowdOfNewsWaitsForRowsOnTheScreen) {
    constexpr int kNews = 16;
    // The number makes each text different, so the set below can tell how many were shown.
    for (int i = 0; i < kNews; ++i)
        Toast::Instance().ShowNews("Found shell " + std::to_string(i) + "!");
    std::set<std::string> told;
    size_t mostAtOnce = 0;
    const Rect screen = engine::Screen::SafeArea();
    // At a tenth of a second each, the steps allow 40 seconds at most, so news that never comes
    // ends in a failed count instead of an endless loop.
    for (int step = 0; step < 400 && told.size() < kNews; ++step) {
        RunFor(0.1);
        std::vector<Rect> shown;
        for (const Ref<SceneObject>& toast : ui.ugui_mostTopTran()->Children()) {
            if (!toast->IsActive())
                continue;
            told.insert(toast->GetComponentInChildren<engine::Text>()->GetText());
            const Rect rect = toast->GetComponentInChildren<engine::Image>()->GetRectTransform()->ScreenRect();
            EXPECT_TRUE(rect.y >= screen.y && rect.YMax() <= screen.YMax()) << "off the screen at step " << step;
            // Each toast is compared with those found before it in the same step, which covers
            // each pair once.
            for (const Rect& other : shown)
                EXPECT_FALSE(rect.Overlaps(other)) << "over another at step " << step;
            shown.push_back(rect);
        }
        mostAtOnce = std::max(mostAtOnce, shown.size());
    }
    EXPECT_EQ(told.size(), static_cast<size_t>(kNews));
    // Telling the news one by one would pass the checks above, so several must have stood on the
    // screen together.
    EXPECT_GE(mostAtOnce, 3u);
    // Lets the last toasts run out, so that they do not take up rows in a later test.
    RunFor(4);
}

} // namespace
