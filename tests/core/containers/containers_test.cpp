/*
 * Checks the containers that the game's code shares: a dictionary, a weighted list, a bag, an
 * event broadcaster and a component singleton. The first four are built inside their tests and
 * dropped there. The singleton lives in the engine's world, so its test sets that world aside
 * before it sends the quit.
 */
#include "core/containers/chance_bag.h"
#include "core/containers/event_broadcaster.h"
#include "core/containers/singleton.h"
#include "core/containers/uber_dictionary.h"
#include "core/containers/weighted_list.h"
#include "support/engine_test.h"
#include "support/world_aside.h"

namespace {

using Containers = EngineTest;
using testing::ElementsAre;

TEST_F(Containers, UberDictionaryForgives) {
    UberDictionary<std::string, int> counts;
    counts.Add("a", 1);
    counts.Add("b", 1);
    counts.Add("a", 2);
    EXPECT_EQ(counts["missing"], 0);
    // Adding by key overwrites in place, so "a" now holds 2 and still comes first. The pair forms
    // are strict: this one refuses a present key, and Remove wants the value to match as well.
    EXPECT_THROW(counts.Add({"a", 3}), std::invalid_argument);
    EXPECT_FALSE(counts.Remove(std::pair<const std::string, int>("a", 3)));
    EXPECT_THAT(counts.Values(), ElementsAre(2, 1));

    UberDictionary<Ref<SceneObject>, int> byObject;
    byObject.Set(nullptr, 1);
    EXPECT_TRUE(byObject.IsEmpty());
}

TEST_F(Containers, WeightedPicksFollowTheWeights) {
    WeightedList<char> list;
    list.Add('a', 1);
    list.Add('b', 0);
    list.Add('c', 3);
    // Copied before the draws, because the unselected picks below need a list from which nothing
    // was taken.
    WeightedList<char> fresh = list;

    for (int i = 0; i < 4000; ++i)
        list.GetRandomElementWeighted();
    // The weights add up to 4, so 'a' is due 4000 * 1 / 4 = 1000 draws.
    EXPECT_NEAR(list[0]->SelectedTimes, 1000, 120);
    EXPECT_EQ(list[1]->SelectedTimes, 0);

    // Only two entries have a weight, so the third pick finds nothing and gives the default
    // character.
    const std::vector picks{fresh.GetRandomUnSelectElementWeighted(), fresh.GetRandomUnSelectElementWeighted(),
                            fresh.GetRandomUnSelectElementWeighted()};
    EXPECT_THAT(picks, testing::UnorderedElementsAre('a', 'c', '\0'));
}

TEST_F(Containers, ABagCanBeDrawnEmptyWhateverItsWeights) {
    // Near 1e8 neighbouring floats are 8 apart, so adding 0.3 to such a float changes nothing. The
    // small entries must still come out.
    ChanceBag<int> bag{{1, 1e8f}, {2, 0.3f}, {2, 5}};
    std::vector<int> drawn;
    while (const auto pair = bag.RandomPair()) {
        drawn.push_back(pair->Item);
        bag.Remove(pair);
    }
    EXPECT_THAT(drawn, ElementsAre(1, 2, 2));
}

struct Listener : engine::Tracked {
    EventBroadcaster<std::string>* source = nullptr;
    std::string heard;

    void Hear(const std::string& key, const std::any&) { heard += key; }
    void HearOnce(const std::string& key, const std::any&) {
        heard += "!";
        source->RemoveListener(key, this, &Listener::HearOnce);
    }
};

TEST_F(Containers, ListenersAreListedOnceAndMayLeaveWhileFired) {
    EventBroadcaster<std::string> broadcaster;
    Listener listener;
    listener.source = &broadcaster;
    // The first "a" reaches both methods and HearOnce leaves during it, "b" reaches none, and the
    // last "a" reaches Hear once although it was added twice.
    for (const auto method : {&Listener::HearOnce, &Listener::Hear, &Listener::Hear})
        broadcaster.AddListener("a", &listener, method);
    for (const char* key : {"a", "b", "a"})
        broadcaster.FireListeners(key);
    EXPECT_EQ(listener.heard, "!aa");
}

class Keeper : public SingletonMono<Keeper> {};

TEST_F(Containers, AComponentSingletonIsFoundOrMadeUntilTheQuit) {
    // The quit is heard by this test's objects alone, where a game left up by an earlier test in this process heard it
    // too, and its singletons were never found or made again for the tests that followed.
    const WorldAside aside;
    const Ref<Keeper> placed = SceneObject::Create("Placed")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), placed);
    engine::DestroyNow(placed->Object());
    const Ref<Keeper> made = Keeper::Instance();
    EXPECT_EQ(made->Object()->Name(), "Keeper");

    // After the quit a destroyed singleton is not made again.
    engine::World::NotifyQuit();
    engine::DestroyNow(made->Object());
    EXPECT_FALSE(Keeper::Instance());
}

} // namespace
