// The three packs that sell alone or all together.

#include "economy/billing/premium_currency_pack_definition.h"
#include "economy/currencies.h"
#include "engine/scene/world.h"
#include "events/event_shop/event_shop_panel_data.h"
#include "events/event_shop/panels/ui_panel_three_add_one_pack.h"
#include "host/services/store_service.h"
#include "platform/time/timer_system.h"
#include "support/game_test.h"
#include "ui/framework/ui_system.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

using Pack = PremiumCurrencyPackDefinition;

// Drives the three-pack panel through the real UI and a simulated store purchase. Open shows the
// panel with four callbacks that each append their number to bought, 1 to 3 for the single packs
// and 4 for all together. A test then clicks a Buy button and calls PayAtTheStore to confirm, so
// bought records which callbacks ran and in what order.
class ThreeAddOnePack : public GameTest {
protected:
    static RewardPackContainer Rewards(std::initializer_list<std::pair<const char*, int>> rewards) {
        RewardPackContainer container;
        for (const auto& [name, count] : rewards)
            container.AddReward({name, count});
        return container;
    }
    // The offer ends five hours after the current server time, so it is still running during the
    // test. A panel that never appears is only a non-fatal failure here and comes back null, which
    // is why callers assert the result before using it.
    Ref<UIPanel_ThreeAddOnePack> Open() {
        const auto data = MakeShared<UIPanelData_ThreeAddOnePack>(
            "UIPanel_ThreeAddOnePack", "Title", "Desc", TimerSystem::ServerUtcNow() + engine::TimeSpan::FromHours(5),
            std::array{Rewards({{"Gems", 300}, {"Bush_3", 2}}), Rewards({{"Gems", 500}}),
                       Rewards({{"Bush_4", 1}, {"Gems", 1000}})},
            std::array<std::string, 4>{"es_3+1_1", "es_3+1_2", "es_3+1_3", "es_3+1_All"},
            std::array{210, 211, 212, 213}, std::array<std::string, 4>{},
            std::array<std::function<void()>, 4>{[this] { bought.push_back(1); }, [this] { bought.push_back(2); },
                                                 [this] { bought.push_back(3); }, [this] { bought.push_back(4); }});
        UISystem::Instance().ShowUI(data);
        EXPECT_TRUE(RunUntil([] { return static_cast<bool>(Panel()); }));
        RunFor(1);
        return Panel();
    }
    static Ref<UIPanel_ThreeAddOnePack> Panel() {
        return UISystem::Instance().TryGetUI<UIPanel_ThreeAddOnePack>("UIPanel_ThreeAddOnePack");
    }
    // Needs a Buy click first, since it expects exactly one store card. The size is asserted
    // before indexing, and that assert leaves only this helper, so callers wrap it in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void PayAtTheStore() {
        RunFor(0.5);
        ASSERT_EQ(engine::World::FindComponents<host::StoreCard>().size(), 1u);
        engine::World::FindComponents<host::StoreCard>()[0]->OnBuyTapped();
        RunFor(2);
    }

    std::vector<int> bought;
};

TEST_F(ThreeAddOnePack, AllTogetherIsEveryRewardOfTheThreeInOrderUnderTheLastIds) {
    BootToHome();
    const Ref<UIPanel_ThreeAddOnePack> panel = Open();
    ASSERT_TRUE(panel);
    const Shared<Pack> all = Pack::Get("es_3+1_All");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->PayID(), 213);
    // Gems stay three separate entries of 300, 500 and 1000 and are not merged into one of 1800.
    EXPECT_THAT(all->GiftRewards.value(),
                ElementsAre(GiftReward{"Gems", 300}, GiftReward{"Bush_3", 2}, GiftReward{"Gems", 500},
                            GiftReward{"Bush_4", 1}, GiftReward{"Gems", 1000}));
    EXPECT_EQ(Pack::Get("es_3+1_2")->PayID(), 211);
    EXPECT_THAT(Pack::Get("es_3+1_2")->GiftRewards.value(), ElementsAre(GiftReward{"Gems", 500}));

    // The second pack has one reward: its other two views stand hidden.
    const Ref<SceneObject> second = panel->Object()->FindDescendant("Pack2");
    EXPECT_TRUE(second->Find("Items/Item1/Icon")->IsActive());
    EXPECT_FALSE(second->Find("Items/Item2/Icon")->IsActive());
    EXPECT_FALSE(second->Find("Items/Item3/Count")->IsActive());
}

TEST_F(ThreeAddOnePack, APurchaseCallsItsOwnCallbackAndClosesThePanel) {
    BootToHome();
    // From zero, the balance afterwards is exactly the gems granted: 300 + 500 + 1000 = 1800.
    Currencies::SetPremium(0);
    Ref<UIPanel_ThreeAddOnePack> panel = Open();
    ASSERT_TRUE(panel);
    panel->Object()->FindDescendant("All")->Find("Buy")->GetComponent<engine::Button>()->Click();
    ASSERT_NO_FATAL_FAILURE(PayAtTheStore());
    EXPECT_THAT(bought, ElementsAre(4));
    EXPECT_EQ(Currencies::Premium(), 1800);
    // Passes whether the closed panel is gone or merely inactive; the null check comes first.
    EXPECT_FALSE(Panel() && Panel()->Object()->IsActive());

    // Shown again, its buttons are wired afresh, once each.
    panel = Open();
    ASSERT_TRUE(panel);
    panel->Object()->FindDescendant("Pack2")->Find("Buy")->GetComponent<engine::Button>()->Click();
    ASSERT_NO_FATAL_FAILURE(PayAtTheStore());
    // The 4 remains from the first purchase. A callback left over from the first showing would add
    // a further entry.
    EXPECT_THAT(bought, ElementsAre(4, 2));
    // The second pack adds its 500 to the 1800.
    EXPECT_EQ(Currencies::Premium(), 2300);
}

} // namespace
