/*
 * Feeds server orders, an action name with JSON parameters, to Snap_Message and checks their
 * effect on the player's currencies and on the objects put aside for later. Such objects wait in
 * one of two saved lists, one for home and one for the event level, whose sizes the tests compare.
 */
#include "services/cloud/snap_message.h"

#include "economy/currencies.h"
#include "game/game.h"
#include "services/save/home_records.h"
#include "services/save/qz_save_load.h"
#include "support/game_test.h"

using engine::Json;

namespace {

class ServerOrders : public GameTest {
protected:
    ServerOrders() { BootToLoaded(); }

    static void Order(const std::string& action, const std::string& params) {
        Snap_Message::SnapData(action, Json::Parse(params));
    }
    static std::size_t WaitingAtHome() { return QzSaveLoad::LoadBringHomeData()->m_drawnObjectsData.size(); }
    static std::size_t WaitingForTheEvent() { return QzSaveLoad::LoadBringEventLevelData()->m_drawnObjectsData.size(); }
};

TEST_F(ServerOrders, GemsAndCoinsChangeByTheGivenAmountButNeverBelowNothing) {
    struct Case {
        const char* action;
        const char* params;
        CurrencyID currency;
        int held, expected;
    };
    // A result below nothing stops at zero: 3 held and -5 given leaves 0, not -2. An amount under
    // another action's key, or one that is not a number, leaves the balance as it was.
    for (const Case& c : {Case{"add_gem", R"({"add_gem":5})", CurrencyID::Premium, 10, 15},
                          {"add_gem", R"({"add_gem":-5})", CurrencyID::Premium, 3, 0},
                          {"add_gem", R"({"add_gem":0})", CurrencyID::Premium, 3, 3},
                          {"add_gem", R"({"add_gold":5})", CurrencyID::Premium, 3, 3},
                          {"add_gold", R"({"add_gold":40})", CurrencyID::Emblems, 10, 50},
                          {"add_gold", R"({"add_gold":[1]})", CurrencyID::Emblems, 10, 10}}) {
        Currencies::RestoreCurrencyAmount(c.currency, c.held);
        Order(c.action, c.params);
        EXPECT_EQ(Currencies::GetCurrencyAmount(c.currency), c.expected) << c.action << " " << c.params;
    }
}

TEST_F(ServerOrders, ObjectsForAPlaceThePlayerIsNotInWaitForIt) {
    if (Game::IsLevelUp())
        GTEST_SKIP() << "an earlier test in this process left a game up, which is at home";
    // The list comes as JSON text inside the JSON, hence the escaped quotes. Objects are stored
    // singly, so num 3 makes three entries, while a zero or missing num, an unknown item or a
    // missing item adds none.
    Order("add_items", R"({"add_items":"[{\"item\":\"Bush_2\",\"num\":3,\"target\":\"event\"},)"
                       R"({\"item\":\"Bush_2\",\"num\":2,\"target\":\"Event\"},)"
                       R"({\"item\":\"Bush_2\",\"num\":0},{\"item\":\"No_Such_Thing\",\"num\":4},)"
                       R"({\"num\":4},{\"item\":\"Bush_2\"}]"})");
    Tick();
    EXPECT_EQ(WaitingForTheEvent(), 3U);
    EXPECT_EQ(WaitingAtHome(), 2U) << "only \"event\" as written names the event";

    // This list is a real JSON array and the next is a text that does not parse; neither may
    // change the count.
    Order("add_items", R"({"add_items":[{"item":"Bush_2","num":3}]})");
    Order("add_items", R"({"add_items":"not a list"})");
    Tick();
    EXPECT_EQ(WaitingAtHome(), 2U) << "a list that is not a text is dropped";
}

} // namespace
