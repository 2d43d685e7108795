/*
 * Checks the small shared parts that the rest of the game builds on: named events, singletons,
 * update listeners, promises, and the readers and writers of reward, JSON and number texts. The
 * tests on EngineTest need running frames, because listeners and scene objects change as Tick goes
 * by, while the plain ones only compare values. Event names and singletons are kept per process,
 * so what a test registers or makes can outlast it.
 */
#include "game/game.h"
#include "platform/common/data_extensions.h"
#include "platform/common/event_manager.h"
#include "platform/common/game_util.h"
#include "platform/common/json_converters.h"
#include "platform/common/promise.h"
#include "platform/common/reward_pack.h"
#include "platform/common/scene_hooks.h"
#include "support/engine_test.h"

using engine::Json;
using testing::ElementsAre;
using testing::SizeIs;

namespace {

using FrameworkTest = EngineTest;

// Gathers all it hears in one text, so that a single comparison shows which calls came, how often
// and in what order.
struct Ear : engine::Tracked {
    void OnNumber(int number) { heard += std::to_string(number); }
    void OnText(const std::string& text) { heard += text; }
    void OnNothing() { heard += "."; }
    void Throw(int) { throw std::runtime_error("deaf"); }

    std::string heard;
};

TEST_F(FrameworkTest, NamedEventsReachListenersOfTheirSignatureOnce) {
    Ear ear;
    // Freed while still registered and ahead of ear in the list: the event has to pass over it and
    // still reach ear.
    auto gone = std::make_unique<Ear>();
    EventManager::RegisterEvent("n", gone.get(), &Ear::OnNumber);
    EventManager::RegisterEvent("n", &ear, &Ear::OnNumber);
    // The same object and method again is not a second listener, so the 1 is heard once.
    EventManager::RegisterEvent("n", &ear, &Ear::OnNumber);
    EventManager::RegisterEvent("t", &ear, &Ear::OnText);
    // The first registration fixes the signature of a name, and a listener of another one is
    // refused with an exception.
    EXPECT_THROW(EventManager::RegisterEvent("n", &ear, &Ear::OnNothing), std::invalid_argument);
    gone.reset();

    EventManager::ExecuteEvent("n", 1);
    // Arguments that do not fit the signature reach nobody and raise nothing, unlike a
    // registration that does not fit.
    EventManager::ExecuteEvent("n", "wrong");
    EventManager::ExecuteEvent("n");
    EventManager::ExecuteEvent("t", "a");
    EventManager::UnregisterEvent("t", &ear, &Ear::OnText);
    EventManager::ExecuteEvent("t", "b");
    EXPECT_EQ(ear.heard, "1a");
    // With its last listener gone, the name has no delegate left.
    EXPECT_EQ(EventManager::GetDelegate<std::string>("t"), nullptr);

    // The listener that throws comes first. Its exception is logged once and ends the round, so
    // OnNumber never hears the 2.
    EventManager::RegisterEvent("x", &ear, &Ear::Throw);
    EventManager::RegisterEvent("x", &ear, &Ear::OnNumber);
    EventManager::ExecuteEvent("x", 2);
    EXPECT_EQ(ear.heard, "1a");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

// Kept to a single test, because that test ends with this kind no longer obtainable.
struct Only : Qelm::Singleton<Only> {};

TEST_F(FrameworkTest, ASingletonComesBackAfterDisposeButNotAfterDestruction) {
    EXPECT_FALSE(Only::Exists());
    const auto first = Only::GetInstance();
    first->Dispose();
    const auto second = Only::GetInstance();
    EXPECT_NE(first, second);
    // Gives what is left of the first a frame to go, which must not take the second's place away.
    Tick();
    EXPECT_EQ(Only::GetInstance(), second);
    // Destroying the object directly, without Dispose, is final: GetInstance then returns null and
    // makes no new one.
    engine::DestroyNow(second->Object());
    EXPECT_FALSE(Only::GetInstance());
}

struct Keeper : Qelm::Singleton<Keeper> {};
// Of its own, where the test of a destroyed singleton leaves none of its kind to be made for the rest of the process.
struct Lasting : Qelm::Singleton<Lasting> {};

// A scene too large to tear down in a frame sleeps for a few more while it goes. Its singleton counts as gone from
// the frame of the change: the next scene's is found in its place, or none, or a new one made, while one that lives
// across scenes stays.
TEST_F(FrameworkTest, ASingletonOfASceneThatIsLeftIsGoneWhileTheSceneIsTornDown) {
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, whose scene a change would tear down";
    engine::Templates::AddText("common_test/garden", "<Template><Object name='Garden'/></Template>");
    engine::Templates::AddText("common_test/porch", "<Template><Object name='Porch'/></Template>");
    engine::World::LoadScene("common_test/garden");
    Tick();
    const Ref<SceneObject> garden = engine::World::Find("Garden");
    ASSERT_TRUE(garden);
    // With the garden itself this is one object more than a frame tears down, so the old scene
    // outlasts the frame of the change.
    for (size_t i = 0; i < engine::World::kTornDownPerFrame; ++i)
        SceneObject::Create("Bed", garden);
    const Ref<Keeper> old = garden->AddComponent<Keeper>();
    const Ref<Lasting> lasting = Lasting::GetInstance();
    ASSERT_EQ(Keeper::Instance(), old);

    engine::World::LoadScene("common_test/porch");
    Tick();
    // A Ref turns false once its object is destroyed, so this proves that the old keeper is merely
    // passed over and not yet gone.
    ASSERT_TRUE(old) << "asleep, and still standing";
    EXPECT_FALSE(Keeper::Exists());
    const Ref<Keeper> porch = engine::World::Find("Porch")->AddComponent<Keeper>();
    EXPECT_EQ(Keeper::Instance(), porch);
    EXPECT_EQ(Lasting::Instance(), lasting);
    porch->Dispose();
    // With the porch's keeper disposed of, a new one is made although the old one still stands.
    const Ref<Keeper> made = Keeper::GetInstance();
    EXPECT_TRUE(made && made != old);

    // The old keeper's late destruction must neither unseat the new one nor bar its kind, as
    // destroying the current instance would.
    ASSERT_TRUE(RunUntil([&] { return !old; }, 1));
    EXPECT_EQ(Keeper::Instance(), made);
    EXPECT_EQ(Lasting::GetInstance(), lasting);
    // What lasts across scenes goes with the test, where a later test in this process found it standing.
    made->Dispose();
    lasting->Dispose();
    Tick();
}

TEST_F(FrameworkTest, AnUpdateListenerIsCalledOnceAFrame) {
    Ear ear;
    // A listener is known by its object and method together, so adding the pair twice counts once
    // and one removal is enough.
    SceneAttachment::AddUpdateListener({&ear, &Ear::OnNothing});
    SceneAttachment::AddUpdateListener({&ear, &Ear::OnNothing});
    Tick(2);
    SceneAttachment::RemoveUpdateListener({&ear, &Ear::OnNothing});
    Tick();
    EXPECT_EQ(ear.heard, "..");
}

TEST(Promises, AreSettledOnceForEarlyAndLateCallbacks) {
    std::string heard;
    // Called before and after settling, to cover callbacks that wait and callbacks that come late.
    const auto listen = [&](const Promise<int>& promise) {
        promise.Then([&](int value) { heard += std::to_string(value); },
                     [&](const auto& error) { heard += error.what(); });
    };
    Promise<int> kept, broken;
    listen(kept);
    listen(broken);
    kept.Resolve(1);
    // Only the first outcome counts: neither a second value nor a value after an error is heard.
    kept.Resolve(2);
    broken.Reject(std::runtime_error("!"));
    broken.Resolve(3);
    listen(kept);
    listen(broken);
    // "1!" comes from the callbacks that waited and the second "1!" from the late ones. No frame
    // passes, so callbacks run within the call that settles or listens.
    EXPECT_EQ(heard, "1!1!");
}

TEST(RewardPacks, TextsReadBackInTheirPlainestForm) {
    // An entry is name, number, source, target, and a prefix before the colon supplies the last
    // two where they are absent. In the second row b has the number 0 and c has none, so both go,
    // as does the empty entry; d keeps its 3 without the spaces and loses the fifth part. A second
    // colon voids the whole text.
    const std::pair<const char*, const char*> cases[] = {
        {"S,T:a,1;b,2", "S,T:a,1,S,T;b,2,S,T"},
        {"a,1;b,0;c;;d, 3 ,,event,x", "a,1;d,3,,event"},
        {"S:a,1,own", "S,:a,1,own"},
        {":a,1", "a,1"},
        {"S,T:", ""},
        {"S:T:a,1", ""},
        {"", ""},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(RewardPackContainer::ToContainer(text).ToString(), expected) << text;
}

TEST(RewardPacks, TheJsonFormTakesTheGivenSourceAndFailsAsAWhole) {
    // A missing number counts as 1, while entries without a name, of another type or with the
    // number 0 are left out, so only a remains.
    auto container = RewardPackContainer::FromJson(R"([{"name":"a"},{"num":2},7,{"name":"b","num":0}])", "S", "");
    container.SetSourceAndTarget("mail", "T");
    EXPECT_EQ(RewardPackContainer::ContainerToJsonArray(container).Dump(),
              R"([{"name":"a","num":1,"source":"mail","target":"T"}])");
    // A number that cannot be read voids the whole list, a included, and only the prefix stays.
    // Text that is no JSON is read in the plain form, without the given source and target.
    EXPECT_EQ(RewardPackContainer::FromJson(R"([{"name":"a"},{"name":"b","num":"x"}])", "S", "T").ToString(), "S,T:");
    EXPECT_EQ(RewardPackContainer::FromJson("a,1", "S", "T").ToString(), "a,1");
}

TEST(JsonConverters, WriteTextsAndForgiveBadOnes) {
    using namespace Qelm::Common::JsonConverter;
    const engine::DateTimeOffset date(2025, 3, 7, 16, 5, 9, engine::TimeSpan::FromHours(2));
    EXPECT_EQ(DateTimeOffsetString2JsonConverter::WriteJson(date).AsString(), "3/7/2025 4:05:09 PM +02:00");
    EXPECT_EQ(DateTimeOffsetString2JsonConverter::ReadJson("3/7/2025 4:05:09 PM +02:00"), date);
    // Milliseconds since 1970 in UTC, so the offset is taken off first: 16:05:09 at +02:00 counts
    // as 14:05:09.
    EXPECT_EQ(DateTimeOffsetStringJsonConverter::WriteJson(date).Dump(), "\"1741356309000\"");
    // Too many milliseconds for any date, which gives the minimum instead of an exception.
    EXPECT_EQ(DateTimeOffsetStringJsonConverter::ReadJson("9000000000000000000"), engine::DateTimeOffset::MinValue());
    EXPECT_EQ(Vector2IntStringJsonConverter::ReadJson(R"({"x":3,"y":-4})"), Vector2Int(3, -4));
    // The zero vector is written as an empty text.
    EXPECT_EQ(Vector2IntStringJsonConverter::WriteJson({0, 0}).Dump(), "\"\"");
    // "(3)" lacks a second number and "(" is cut short; both are skipped and their neighbours
    // kept.
    const auto vectors = Vector2IntListStringJsonConverter::ReadJson("(1,2);(3);(;(0,-4)");
    EXPECT_EQ(Vector2IntListStringJsonConverter::WriteJson(vectors).AsString(), "(1,2);(0,-4)");
}

TEST(LooseRows, AreReadByTheirText) {
    const Json row = Json::Parse(R"({"half":1.5,"n":"12","yes":"yes","x":"X","none":null})");
    // 1.5 is not a whole number, so the fallback is returned and nothing is rounded.
    EXPECT_EQ(DataExtensions::GetInt(row, "half", -1), -1);
    EXPECT_EQ(DataExtensions::GetInt(row, "n"), 12);
    // The fallback does not help a text that is present but not accepted: "yes" is false even with
    // true passed.
    EXPECT_FALSE(DataExtensions::GetBool(row, "yes", true));
    EXPECT_TRUE(DataExtensions::GetBool(row, "x"));
    // An explicit null counts as missing.
    EXPECT_EQ(DataExtensions::GetString(row, "none", "default"), "default");
    EXPECT_TRUE(ConvertExtensions::Bool("false", true));
}

TEST(FrameworkTexts, AreCappedOrLeftAlone) {
    using Text = Qelm::StringUtil;
    // The second argument is the number of digits allowed: 999999 fits in six, while 1000 exceeds
    // three and is capped at "999+". A negative number is neither capped nor grouped, and progress
    // is cut down, so 0.999 shows 99%.
    EXPECT_THAT((std::vector{Text::FormatNum(0, 3), Text::FormatNum(999999, 6), Text::FormatNum(1000, 3),
                             Text::FormatNum(-1234, 2), Text::ProgressString(0.999f)}),
                ElementsAre("0", "999,999", "999+", "-1234", "99%"));
    // Doubled braces stand for single ones, so the outer pairs become "{" and "}" around the 5.
    EXPECT_EQ(Text::SafeFormat("{{{0}}}", 5), "{5}");
    // One placeholder that cannot be filled leaves the whole text as it was, {0} included.
    EXPECT_EQ(Text::SafeFormat("{0} of {1}", 5), "{0} of {1}");
    EXPECT_EQ(Text::SafeFormat("{0} {NAME}", 5), "{0} {NAME}");
}

} // namespace
