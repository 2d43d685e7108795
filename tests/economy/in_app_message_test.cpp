/*
 * Follows in-app messages from their JSON text to a reward, a panel or a listener. The first group
 * only parses: a message's action, written like a link, decides the kind of pack and its fields.
 * The second runs the game's queue, in which a parsed pack waits, is promoted to the current pack,
 * is shown, and ends by time, collection or purchase. Queue and current pack are also stored, so
 * the fixture loads them from this device's empty store before each test.
 */
#include "economy/billing/in_app_message_event.h"
#include "economy/billing/in_app_message_system.h"
#include "economy/currencies.h"
#include "engine/values/json.h"
#include "platform/storage/save_utils.h"
#include "platform/time/timer_system.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"

#include <gmock/gmock.h>

namespace {

using Qelm::InAppMessage::InAppMessagePackData;
using Qelm::InAppMessage::InAppMessagePackDataJsonConverter;
using Type = Qelm::InAppMessage::InAppMessagePackType;

// Built through the JSON writer, so quotes or other special characters in an action are escaped
// and cannot break the text.
std::string Message(const std::string& id, const std::string& action) {
    return engine::Json::Object({{"id", id}, {"title", "t"}, {"action", action}}).Dump();
}

// --- The message format ---

class InAppMessageFormat : public PlatformTest {
protected:
    static InAppMessageSystem& System() { return InAppMessageSystem::Instance(); }
    static Shared<InAppMessagePackData> Parse(const std::string& action) {
        return System().ParseJsonToPackData(Message("m1", action));
    }
};

TEST_F(InAppMessageFormat, AFreeGiftMessageGivesItsFieldsAndRewards) {
    const auto pack = System().ParseJsonToPackData(
        R"({"id":"1111111","title":"aaaaaaa","body":"bbbbbbbbbbbbb","image":"ccccccccc",)"
        R"("action":"xxxxxx://inappmessage?type=free&lt=3600&rewards=Dreamflower_1:1,gems:450&flag=free"})");
    ASSERT_TRUE(pack);
    EXPECT_TRUE(pack->IsValid());
    EXPECT_EQ(pack->packType, Type::Free);
    EXPECT_EQ(pack->titleStr, "aaaaaaa");
    EXPECT_EQ(pack->bodyStr, "bbbbbbbbbbbbb");
    EXPECT_EQ(pack->imageStr, "");
    EXPECT_EQ(pack->lifeTime, 3600);
    EXPECT_EQ(pack->flagType, "free");
    // Each name:count pair of the action becomes name,count,source, with inappmessage as the
    // source.
    EXPECT_EQ(pack->RewardsContainer.ToString(), "inappmessage,:Dreamflower_1,1,inappmessage;gems,450,inappmessage");
    // Text that is not a JSON object gives no pack, while an object with a poor action still gives
    // one, as the cases of the next test show.
    EXPECT_FALSE(System().ParseJsonToPackData("[1,2]"));
    EXPECT_FALSE(System().ParseJsonToPackData("not json"));
}

TEST_F(InAppMessageFormat, OfferParametersFollowTheGrammar) {
    struct Case {
        std::string action;
        Type type;
        float discount;
        int lifeTime;
    };
    // A later type replaces an earlier one, even when it is unknown and gives None. A discount
    // counts only above 1, so 1 and 0.5 leave the default of 2. A missing lt stays -1, but one
    // that is empty or no number becomes 0. Empty parts between ampersands are skipped.
    const std::vector<Case> cases = {
        {"s://inappmessage?type=free&type=gems", Type::Gems, 2.0f, -1},
        {"s://inappmessage?type=free&type=bogus", Type::None, 2.0f, -1},
        {"s://inappmessage?type=iap&discount=1", Type::Pay, 2.0f, -1},
        {"s://inappmessage?type=iap&discount=0.5", Type::Pay, 2.0f, -1},
        {"s://inappmessage?type=coins&discount=1.5", Type::Coins, 1.5f, -1},
        {"s://inappmessage?type=ad&lt=", Type::AD, 2.0f, 0},
        {"s://inappmessage?type=ui&&lt=x", Type::UI, 2.0f, 0},
        {"s://inappmessage", Type::None, 2.0f, -1},
        {"", Type::None, 2.0f, -1},
    };
    for (const Case& c : cases) {
        const auto pack = Parse(c.action);
        ASSERT_TRUE(pack) << c.action;
        EXPECT_EQ(pack->packType, c.type) << c.action;
        EXPECT_FLOAT_EQ(pack->discount, c.discount) << c.action;
        EXPECT_EQ(pack->lifeTime, c.lifeTime) << c.action;
    }
    // Of the three entries only Bush_3:3 comes through. The first has a part too many.
    const auto rewards = Parse("s://x?type=gems&rewards=a:b:c,Bush_3:3,Bush_2:many");
    ASSERT_EQ(rewards->RewardsContainer.Count(), 1) << "a count that is no number gives an invalid reward";
    EXPECT_EQ(rewards->RewardsContainer.Rewards[0].Name(), "Bush_3");
    EXPECT_EQ(rewards->RewardsContainer.Rewards[0].Num, 3);
}

TEST_F(InAppMessageFormat, SpecialKindsReadTheirOwnParameters) {
    // The word after the scheme decides the kind here, so type=free does not make this a free
    // gift. Both spellings, with and without the underscore, are taken.
    const auto promotion = Parse("xxxxx://crosspromotion?package=xxx.xxx.xxx&type=free");
    EXPECT_EQ(promotion->packType, Type::CrossPromotion);
    EXPECT_EQ(promotion->crossPromotion_packageID, "xxx.xxx.xxx");
    EXPECT_EQ(Parse("x://cross_promotion?package=")->crossPromotion_packageID, "");

    const auto event = Parse("xxxxxxxxxx://event?type=free&lt=3600&rewards=Dreamflower_1:1,gems:450&flag=free");
    EXPECT_EQ(event->packType, Type::Event);
    EXPECT_EQ(event->eventTypeStr, "free");
    // For an event the parameters are kept as raw text for its listeners, type included, so the
    // rewards are not turned into a container.
    EXPECT_EQ(event->eventKeyValueDict.Count(), 4);
    EXPECT_EQ(*event->eventKeyValueDict.Find("rewards"), "Dreamflower_1:1,gems:450");
    EXPECT_EQ(Parse("x://event?type=a&type=b")->packType, Type::None) << "a repeated key spoils the event";
    EXPECT_EQ(Parse("abevent?type=a")->packType, Type::Event) << "without a scheme the kind starts at the third letter";

    // Set before the message is parsed, because the config's text is copied into the pack at that
    // time. A key without a config gives an empty text.
    device->SetRemoteConfig("activity_cycle_gift", R"({"duration":60})");
    const auto gift = Parse("xxxxxxx://cyclegift?remote_key=activity_cycle_gift&display_name=Spring");
    EXPECT_EQ(gift->packType, Type::CycleGift);
    EXPECT_EQ(gift->cycleGift_RemoteConfigKey, "activity_cycle_gift");
    EXPECT_EQ(gift->cycleGift_RemoteConfig, R"({"duration":60})");
    EXPECT_EQ(gift->cycleGift_displayName, "Spring");
    EXPECT_EQ(Parse("x://cycle_gift?remote_key=nothing_here")->cycleGift_RemoteConfig, "");

    device->SetRemoteConfig("iam_indirect", "s://inappmessage?type=gems&num=40");
    const auto indirect = Parse("s://inappmessage?type=remote_config&config_key=iam_indirect&area=event");
    EXPECT_EQ(indirect->packType, Type::remote_config);
    // Parsing only notes that the action lies elsewhere. This call reads the config's text as a
    // second action, which replaces the kind and the cost but leaves the area, as it names none.
    System().TryParseRemoteConfigKey(*indirect);
    EXPECT_EQ(indirect->packType, Type::Gems);
    EXPECT_EQ(indirect->costNum, 40);
    EXPECT_EQ(indirect->packArea, "event") << "kept from the first action";
}

TEST_F(InAppMessageFormat, TheStoredFormKeepsWhatIsStoredAndOmitsDefaults) {
    const auto pack = Parse("xxxxxxxxxx://inappmessage?type=iap&payid=77&lt=60&rewards=gems:5&area=level");
    pack->_hasShow = true;
    pack->ShowEndDate = engine::DateTimeOffset(engine::DateTime(2026, 5, 1, 8, 30, 15), engine::TimeSpan());
    // A discount of 0 counts as unset and is left out, so reading gives the default 2 and not 0.
    // The cycle gift's name is not among the stored fields and is lost on purpose.
    pack->discount = 0;
    pack->cycleGift_displayName = "lost";
    const engine::Json json = InAppMessagePackDataJsonConverter::Write(pack.Get());
    EXPECT_FALSE(json.Has("discount"));
    EXPECT_FALSE(json.Has("costNum"));
    EXPECT_EQ(json.GetInt("version"), 2);

    const auto back = InAppMessagePackDataJsonConverter::Read(engine::Json::Parse(json.Dump()));
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->HasShow());
    EXPECT_EQ(back->ShowEndDate.UtcTicks(), pack->ShowEndDate.UtcTicks());
    EXPECT_FLOAT_EQ(back->discount, 2.0f);
    EXPECT_EQ(back->packType, Type::Pay);
    EXPECT_EQ(back->payID, "77");
    EXPECT_EQ(back->packArea, "level");
    EXPECT_EQ(back->RewardsContainer.Count(), 1);
    EXPECT_EQ(back->cycleGift_displayName, "");

    // Without an id there is nothing to store a pack under, so null is written. On reading, a
    // record needs a version that is a number.
    InAppMessagePackData noID;
    EXPECT_TRUE(InAppMessagePackDataJsonConverter::Write(&noID).IsNull());
    EXPECT_FALSE(InAppMessagePackDataJsonConverter::Read(engine::Json::Parse(R"({"id":"a"})")));
    EXPECT_FALSE(InAppMessagePackDataJsonConverter::Read(engine::Json::Parse(R"({"version":"x","id":"a"})")));
}

TEST_F(InAppMessageFormat, ThePlainDispatcherHandsTheParametersToListenersOfTheType) {
    using Qelm::InAppMessage2::InAppMessageEvent;
    auto& events = InAppMessageEvent::Instance();
    const auto data =
        InAppMessageEvent::ParseJsonToPackData(Message("p1", "app://shop?type=sale&=x&lt=&pct=20&type=again&late=1"));
    ASSERT_TRUE(data);
    EXPECT_EQ(data->msgTarget, "shop");
    EXPECT_EQ(data->msgType, "sale");
    EXPECT_EQ(data->msgContent.Count(), 2) << "empty keys and values are skipped; a repeated key ends the reading";

    // Nobody listens for sale yet, so the message is cached, and the second one must not replace
    // it.
    events.ParsePackData(Message("p1", "app://shop?type=sale&pct=20"));
    events.ParsePackData(Message("p2", "app://shop?type=sale&pct=30"));
    EXPECT_EQ(events.CacheMsgDict.Find("sale")->Get()->id, "p1") << "the first unheard message of a type is kept";
    std::vector<std::string> heard;
    events.CacheEventDict.Set("sale", {[&](const auto& content) { heard.push_back(*content.Find("pct")); },
                                       [&](const auto&) { throw std::runtime_error("broken"); },
                                       [&](const auto&) { heard.push_back("last"); }});
    // Listeners run from the last added to the first. The one in the middle throws, and the
    // remaining one must still hear the message.
    events.ParsePackData(Message("p3", "app://shop?type=sale&pct=40"));
    EXPECT_THAT(heard, testing::ElementsAre("last", "40"));
    events.ParsePackData(Message("p4", "app://shop?pct=1"));
    EXPECT_EQ(heard.size(), 2u) << "a message without a type goes nowhere";
}

// --- The queue and the game's system, in the running game ---

class InAppMessageQueue : public GameTest {
protected:
    // The packs are read from this device's store, which has none, as at a start: a game that an earlier test in this
    // process left up still holds that test's.
    InAppMessageQueue() {
        BootToHome();
        // Booting alone does not clear what a running game already holds; loading from the empty
        // store does.
        System().LoadAllData();
    }

    static InAppMessageSystem& System() { return InAppMessageSystem::Instance(); }
    static void Send(const std::string& id, const std::string& action = "s://inappmessage?type=free") {
        System().ParsePackData(Message(id, action));
    }
    // The ids from the oldest to the newest. The list may not exist yet, which counts as empty.
    static std::vector<std::string> Waiting() {
        std::vector<std::string> ids;
        if (System().PackDataWaitList)
            for (const auto& pack : *System().PackDataWaitList)
                ids.push_back(pack->id);
        return ids;
    }
    static std::string Current() { return System().CurrentPackData ? System().CurrentPackData->id : "-"; }
};

TEST_F(InAppMessageQueue, AdmitsFiveWaitingPacksAndPromotesTheOldest) {
    ASSERT_TRUE(System().IsInitSuccess());
    for (const char* id : {"a", "b", "c", "d", "e", "f"})
        Send(id);
    // Neither x, with no config key, nor y, with no package, is complete enough to be admitted. If
    // they were, they would push b and c out.
    Send("x", "s://inappmessage?type=remote_config");
    Send("y", "s://crosspromotion");
    EXPECT_THAT(Waiting(), testing::ElementsAre("b", "c", "d", "e", "f")) << "a newcomer pushes out the oldest";
    RunFor(1.5);
    EXPECT_EQ(Current(), "b");
    // One is the current pack and the other still waits, so sending them again must neither add
    // them twice nor change the order.
    Send("b");
    Send("c");
    EXPECT_THAT(Waiting(), testing::ElementsAre("c", "d", "e", "f"));
    EXPECT_TRUE(SaveUtils::HasKey("Qelm_InAppMessage_CurrentPack"));
    EXPECT_THAT(SaveUtils::GetString("Qelm_InAppMessage_WaitList"), testing::HasSubstr(R"("id":"f")"));
}

TEST_F(InAppMessageQueue, AShownPackLastsForItsLifetimeAndCollectingEndsIt) {
    Send("timed", "s://inappmessage?type=gems&lt=3600");
    Send("once", "s://inappmessage?type=gems");
    Send("third");
    // Promotes the oldest pack at once, without running the game until its own refresh does.
    System().TryRefreshCurrentPackData();
    ASSERT_EQ(Current(), "timed");
    // A call with the id of another pack must not start the lifetime of the current one.
    System().SetPackShow("other");
    EXPECT_FALSE(System().CurrentPackData->HasShow());
    System().SetPackShow("timed");
    EXPECT_EQ(Current(), "timed");
    EXPECT_EQ(System().CurrentPackData->ShowEndDate.UtcTicks(), TimerSystem::ServerUtcNow().AddSeconds(3600).UtcTicks())
        << "no time has passed in between";
    RunFor(1.5);
    EXPECT_EQ(Current(), "timed");
    // The window closes.
    System().CurrentPackData->ShowEndDate = TimerSystem::ServerUtcNow().AddSeconds(-1);
    RunFor(1.5);
    EXPECT_EQ(Current(), "once");

    System().SetPackShow("once");
    EXPECT_EQ(Current(), "third") << "a pack without a lifetime ends as soon as it is shown";
    // Only the last argument differs between the two calls: with false the pack stays, with true
    // it ends and its stored key goes too.
    System().SetPackCollect("third", 0, false);
    EXPECT_EQ(Current(), "third");
    System().SetPackCollect("third", 0, true);
    EXPECT_EQ(Current(), "-");
    EXPECT_FALSE(SaveUtils::HasKey("Qelm_InAppMessage_CurrentPack"));
}

TEST_F(InAppMessageQueue, EventMessagesGoToTheirListenersLastAddedFirst) {
    std::vector<std::string> heard;
    System().EventDict.Set("sale", {[&](const auto& values) { heard.push_back("first " + *values.Find("lt")); },
                                    [&](const auto&) { throw std::runtime_error("broken listener"); },
                                    [&](const auto&) { heard.push_back("last"); }});
    // An event is handed over at once and is neither queued nor made current. The broken listener
    // does not keep the first one from hearing it.
    Send("ev", "s://event?type=sale&lt=60");
    EXPECT_THAT(heard, testing::ElementsAre("last", "first 60"));
    EXPECT_EQ(Current(), "-");
    EXPECT_THAT(Waiting(), testing::IsEmpty());
    System().EventDict.Remove("sale"); // its listeners write into this test's frame
}

TEST_F(InAppMessageQueue, AMessageSentThroughTheBridgeArrivesAfterItsShortWait) {
    InAppMessageSystem::Debug_SendInAppMessage(Message("bridge", "s://inappmessage?type=coins"));
    // Long enough for both the bridge's wait and the promotion to the current pack.
    RunFor(1.5);
    EXPECT_EQ(Current(), "bridge");
}

TEST_F(InAppMessageQueue, ABoughtMessagePackIsGrantedAndEndsTheCurrentPack) {
    Send("paid", "s://inappmessage?type=iap&area=garden");
    System().TryRefreshCurrentPackData();
    // A delivery without gifts must not end the pack, or the player would lose the offer with
    // nothing granted.
    System().GiveInAppMessageReward({}, 4.99f);
    EXPECT_EQ(Current(), "paid") << "an empty delivery changes nothing";
    const int gems = Currencies::Premium();
    System().GiveInAppMessageReward({{"gems", 30}}, 4.99f);
    RunFor(2);
    EXPECT_EQ(Currencies::Premium(), gems + 30);
    EXPECT_EQ(Current(), "-");
}

TEST_F(InAppMessageQueue, TheCountdownBelongsToThePacksArea) {
    EXPECT_FALSE(System().CanShowMainPanelCountDown());
    // The lifetime is needed: without one the pack would end as soon as it is shown, and there
    // would be nothing to count down. It names no area, and the main panel takes that as its own.
    Send("garden", "s://inappmessage?type=gems&lt=600");
    System().TryRefreshCurrentPackData();
    EXPECT_FALSE(System().CanShowMainPanelCountDown()) << "not shown yet";
    System().SetPackShow("garden");
    EXPECT_TRUE(System().CanShowMainPanelCountDown());
    System().CurrentPackData->packArea = "event";
    EXPECT_FALSE(System().CanShowMainPanelCountDown());
    System().CurrentPackData->packArea = "level";
    EXPECT_FALSE(System().CanShowMainPanelCountDown());
}

TEST_F(InAppMessageQueue, AUIPackOpensItsPanelAndCountsAsShown) {
    Send("shop", "s://inappmessage?type=ui&uiname=premiumshop&lt=600");
    System().TryRefreshCurrentPackData();
    // Opens the panel named by uiname and marks the pack as shown. The lifetime of 600 seconds
    // keeps it current afterwards, so that it can still be asked below.
    System().TryShowPushUI();
    RunFor(1);
    EXPECT_TRUE(System().CurrentPackData->HasShow());
    EXPECT_TRUE(UISystem::Instance().HasUIShow());
}

TEST_F(InAppMessageQueue, ThreeDistinctPushedPacksEndTheMessagePack) {
    Send("starter", "s://inappmessage?type=ui&uiname=starterpack&lt=600");
    System().TryRefreshCurrentPackData();
    System().PushPack_PaySuccessCB({{"gems", 1}}, "IAM_PushUIPack_1", "1", 1.99f);
    // The same pack bought twice counts once towards the three, though both purchases are kept in
    // the stored list, which is why it holds three entries for two packs.
    System().PushPack_PaySuccessCB({{"gems", 1}}, "IAM_PushUIPack_1", "1", 1.99f);
    System().PushPack_PaySuccessCB({{"gems", 1}}, "IAM_PushUIPack_2", "2", 2.99f);
    EXPECT_EQ(Current(), "starter") << "only two distinct packs";
    EXPECT_EQ(SaveUtils::GetString("PushPack_IAPID"), "starter");
    EXPECT_THAT(SaveUtils::GetString("PushPack_BuySaveID"), testing::HasSubstr("IAM_PushUIPack_2"));

    System().LoadPushPack_BuyData();
    EXPECT_EQ(System().BuySaveIDList().size(), 3u) << "the stored list belongs to the current pack";
    // The third distinct pack ends the message pack. With no current pack left, the load that
    // follows finds a list that belongs to none and drops it.
    System().PushPack_PaySuccessCB({{"gems", 1}}, "IAM_PushUIPack_3", "3", 4.99f);
    EXPECT_EQ(Current(), "-");
    System().LoadPushPack_BuyData();
    EXPECT_TRUE(System().BuySaveIDList().empty());
    EXPECT_FALSE(SaveUtils::HasKey("PushPack_IAPID")) << "bookkeeping of another pack is cleared";
}

} // namespace
