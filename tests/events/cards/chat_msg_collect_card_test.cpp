/*
 * Checks the rules of a chat message that asks for a card: when its asker may claim help, when
 * another player may give it, and that the message survives being written to JSON and read back.
 * The fixture signs in first, so that the tests can compare the signed-in player's ID with the
 * speaker of a message. Who has helped and whose help is claimed are two maps keyed by user ID.
 */
#include "events/cards/chat_msg_collect_card.h"
#include "platform/firebase/firebase_system.h"
#include "support/platform_test.h"

#include <gmock/gmock.h>

using Qelm::Chat::ChatMsg_CollectCard;
using Qelm::Chat::ChatMsgProfileCore;

namespace {

class CardRequest : public PlatformTest {
protected:
    CardRequest() {
        TestHost::SignIn();
        me = FirebaseSystem::Instance().FirebaseID();
    }

    static ChatMsgProfileCore Helper(const std::string& uid) {
        ChatMsgProfileCore helper;
        helper.speakerUID = uid;
        return helper;
    }
    static ChatMsg_CollectCard::Helpers Helpers(std::initializer_list<std::string> uids) {
        ChatMsg_CollectCard::Helpers helpers;
        for (const std::string& uid : uids)
            helpers.Set(uid, Helper(uid));
        return helpers;
    }

    std::string me;
};

TEST_F(CardRequest, TheAskerClaimsOnlyHelpNotYetClaimed) {
    ASSERT_FALSE(me.empty());
    ChatMsg_CollectCard mine(me, "Me", "a", 2, "Season1_Birds_2");
    EXPECT_FALSE(mine.CanClaim()) << "nobody has helped";
    // Bob's help is still unclaimed here, which is enough to allow a claim; once both helpers are
    // in the claimed map, nothing is left to take.
    mine.current_helps = Helpers({"ann", "bob"});
    mine.claimed_helps = Helpers({"ann"});
    EXPECT_TRUE(mine.CanClaim());
    mine.claimed_helps = Helpers({"ann", "bob"});
    EXPECT_FALSE(mine.CanClaim());
    EXPECT_FALSE(mine.CanHelp()) << "nobody helps themself";
}

TEST_F(CardRequest, OthersHelpOnceWhileHelpIsStillWanted) {
    struct Case {
        int need;
        std::initializer_list<std::string> helpers;
        bool canHelp;
        bool hadHelp;
    };
    // With 3 needed and three helpers the request is full. With 2 needed and one helper a place is
    // left. In the last case a place is left too, but the player already holds one of the two
    // taken.
    for (const Case& c : {Case{3, {"ann", "bob", "cid"}, false, false}, Case{0, {}, false, false},
                          Case{2, {"ann"}, true, false}, Case{3, {"ann", "me"}, false, true}}) {
        ChatMsg_CollectCard theirs("ann", "Ann", "a", c.need, "Season1_Birds_2");
        std::vector<std::string> uids(c.helpers);
        // The ID is known only at run time, so the table writes "me" in its place.
        std::ranges::replace(uids, std::string("me"), me);
        if (!uids.empty()) {
            theirs.current_helps.emplace();
            for (const std::string& uid : uids)
                theirs.current_helps->Set(uid, Helper(uid));
        }
        EXPECT_EQ(theirs.CanHelp(), c.canHelp) << c.need << " " << uids.size();
        EXPECT_EQ(theirs.HadHelp(), c.hadHelp) << c.need << " " << uids.size();
    }
}

TEST_F(CardRequest, ReadsWhatItWrites) {
    ChatMsg_CollectCard sent("ann", "Ann", "fox", 2, "Season1_Birds_2");
    sent.current_helps = Helpers({"bob"});
    // A room reads it by its type, as it reads its own messages.
    const auto message = Qelm::Chat::ReadChatMessage(sent.ToJson());
    ASSERT_TRUE(message);
    const auto* request = dynamic_cast<const ChatMsg_CollectCard*>(message.Get());
    ASSERT_TRUE(request);
    const ChatMsg_CollectCard& read = *request;
    EXPECT_EQ(read.msgType, "collectcard");
    EXPECT_EQ(read.need_item, "Season1_Birds_2");
    EXPECT_EQ(read.need_helps, 2);
    ASSERT_TRUE(read.current_helps);
    EXPECT_TRUE(read.current_helps->Contains("bob"));
    EXPECT_FALSE(read.claimed_helps) << "no claims is null, not empty";
}

} // namespace
