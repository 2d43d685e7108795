#include "engine/prelude.h"
#include "engine/scene/freeing.h"
#include "engine/scene/templates_ahead.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "support/engine_test.h"
#include "support/scratch_content.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>

using engine::Templates;
using engine::World;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

std::vector<std::string> g_calls;

void Tick() {
    World::Tick(1.0 / 60);
}

// What a test made at the root of the world goes with it, so that a later test in this process hears only its own
// components.
class Scene : public testing::Test {
protected:
    ~Scene() override {
        for (const Ref<SceneObject>& root : World::Roots()) {
            if (!engine::Contains(m_rootsBefore, root))
                DestroyNow(root);
        }
        // Freed here, and not over the next test's frames.
        bool freed = false;
        engine::WhenAllFreed([&freed] { freed = true; });
        for (int frame = 0; frame < 1000 && !freed; ++frame)
            Tick();
        g_calls.clear();
    }

private:
    const std::vector<Ref<SceneObject>> m_rootsBefore = World::Roots();
};

enum class Mood { Calm, Wild = 40, Lost = -1 };

struct Step {
    void Describe(Fields& fields) {
        fields.Add("delay", delay);
        fields.Add("target", target);
    }
    float delay = 0;
    Ref<SceneObject> target;
};

class Probe : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Add("mood", mood);
        fields.Add("label", label);
        fields.Add("other", other);
        fields.Add("steps", steps);
        fields.Add("onPoke", onPoke);
        fields.Handler("Pick", this, &Probe::Pick);
    }
    void Pick(int index) { picked = index; }

    Mood mood = Mood::Calm;
    std::string label;
    Ref<Probe> other;
    std::vector<Step> steps;
    engine::NamedHandler onPoke;
    int picked = 0;
    int loadings = 0;

private:
    void OnLoaded() override { ++loadings; }
    void OnCreated() override { g_calls.push_back("created"); }
    void OnEnabled() override { g_calls.push_back("enabled"); }
    void OnStarted() override { g_calls.push_back("started " + label); }
    void Update() override { g_calls.push_back("update"); }
    void OnDisabled() override { g_calls.push_back("disabled"); }
    void OnDestroyed() override { g_calls.push_back("destroyed"); }
};
REGISTER_COMPONENT_AS(Probe, "SceneTestProbe");

class Poker : public Component {
public:
    void Describe(Fields& fields) override { fields.Add("onPoke", onPoke); }
    engine::NamedHandler onPoke;
};
REGISTER_COMPONENT_AS(Poker, "SceneTestPoker");

// Kinds of component for finding by type: a base, its derived kinds, an interface that one of them adds, and
// an unrelated one.
class Shape : public Component {};
class Round : public Shape {};
class Ball final : public Round {};
struct Bouncing {
    virtual ~Bouncing() = default;
};
class Spring : public Shape, public Bouncing {};
class Label : public Component {};

template <class T>
int CountBelow(const Ref<SceneObject>& root) {
    return static_cast<int>(root->GetComponentsInChildren<T>().size());
}

// What a search finds depends on each component's own type, whichever types were asked about before, in any order.
TEST_F(Scene, ComponentsAreFoundByEveryTypeTheyHave) {
    const Ref<SceneObject> root = SceneObject::Create("Root");
    root->AddComponent<Shape>();
    root->AddComponent<Label>();
    const Ref<SceneObject> child = SceneObject::Create("Child", root);
    child->AddComponent<Round>();
    child->AddComponent<Ball>();
    child->AddComponent<Spring>();

    for (int round = 0; round < 3; ++round) {
        EXPECT_EQ(CountBelow<Component>(root), 5);
        EXPECT_EQ(CountBelow<Shape>(root), 4);
        EXPECT_EQ(CountBelow<Round>(root), 2);
        EXPECT_EQ(CountBelow<Ball>(root), 1);
        EXPECT_EQ(CountBelow<Bouncing>(root), 1);
        EXPECT_EQ(CountBelow<Spring>(root), 1);
        EXPECT_EQ(CountBelow<Label>(root), 1);
        EXPECT_FALSE(child->GetComponent<Label>());
        EXPECT_TRUE(child->GetComponent<Bouncing>());
        EXPECT_TRUE(child->GetComponentInParent<Label>());
    }
    Destroy(root);
    Tick();
}

TEST_F(Scene, ComponentsStartLateAndDieAtTheEndOfTheFrame) {
    g_calls.clear();
    const auto object = SceneObject::Create();
    const auto probe = object->AddComponent<Probe>();
    probe->label = "set in between";
    Tick();
    Destroy(object);
    Destroy(object);
    EXPECT_TRUE(probe);
    Tick();
    EXPECT_THAT(g_calls, ElementsAre("created", "enabled", "started set in between", "update", "update", "disabled",
                                     "destroyed"));
    EXPECT_FALSE(probe);
    EXPECT_THROW(probe->label.clear(), engine::MissingObject);
    EXPECT_NE(probe, Ref<Probe>()) << "a dead handle keeps its identity";
}

// Counts its kind's frees, which come after the teardown.
class Counted : public Component {
public:
    ~Counted() override { ++freed; }
    static inline size_t freed = 0;
};

// A crowd torn down at once is dead at once, and freed a share a frame after; what waits for all to be freed runs
// in the frame that frees the last.
TEST_F(Scene, ALargeTeardownIsFreedOverFrames) {
    constexpr size_t kCount = engine::Destroyable::kFreedPerFrame * 2;
    Counted::freed = 0;
    const auto crowd = SceneObject::Create("Crowd");
    std::vector<Ref<Counted>> members;
    for (size_t i = 0; i < kCount; ++i)
        members.push_back(SceneObject::Create("Member", crowd)->AddComponent<Counted>());
    Destroy(crowd);
    std::vector<size_t> freedWhenCalled;
    engine::WhenAllFreed([&] { freedWhenCalled.push_back(Counted::freed); });
    Tick();
    EXPECT_TRUE(std::ranges::none_of(members, [](const Ref<Counted>& member) { return bool(member); }));
    EXPECT_LT(Counted::freed, kCount);
    EXPECT_TRUE(freedWhenCalled.empty());

    // The crowd, its members and their components, a share a frame.
    constexpr size_t kShare = engine::Destroyable::kFreedPerFrame;
    constexpr size_t kFrames = (2 * kCount + 1 + kShare - 1) / kShare;
    for (size_t frame = 1; frame < kFrames; ++frame) {
        const size_t before = Counted::freed;
        Tick();
        EXPECT_LE(Counted::freed - before, kShare);
        EXPECT_EQ(freedWhenCalled.empty(), frame + 1 < kFrames);
    }
    EXPECT_EQ(Counted::freed, kCount);
    EXPECT_EQ(freedWhenCalled, std::vector<size_t>{kCount});

    // With nothing left to free, it runs at the end of this frame, once.
    engine::WhenAllFreed([&] { freedWhenCalled.push_back(0); });
    Tick();
    Tick();
    EXPECT_EQ(freedWhenCalled.size(), 2u);
}

TEST_F(Scene, ReparentingKeepsWorldOrLocalPlacement) {
    const auto parent = SceneObject::Create();
    parent->SetPosition({10, 0, 0});
    parent->SetLocalScale({-2, 2, 1});
    parent->SetEulerAngles({0, 0, -90});
    EXPECT_NEAR(parent->EulerAngles().z, 270, 1e-3);

    const auto child = SceneObject::Create();
    child->SetPosition({1, 2, 3});
    child->SetParent(parent);
    EXPECT_LT(engine::Distance(child->Position(), Vector3(1, 2, 3)), 1e-4);
    EXPECT_EQ(child->WorldScale(), Vector3(1));

    child->SetParent(nullptr, false);
    EXPECT_LT(engine::Distance(child->Position(), Vector3(1, -4.5f, 3)), 1e-4);
}

// Many moved at once, from both ends and the middle of a long list of siblings, end as they would one at a time: in
// that order under their new parent, where they stood in the world, and gone from their old siblings, whose order
// stays.
// A tree's count of changes of structure moves with each change within it or above it, and with none elsewhere, which
// the count of the whole world hears of too: what comes and goes in another tree leaves it alone.
TEST_F(Scene, ATreeCountsTheChangesOfStructureWithinAndAboveIt) {
    const auto root = SceneObject::Create("root");
    const auto tree = SceneObject::Create("tree", root);
    const auto leaf = SceneObject::Create("leaf", tree);
    const auto aside = SceneObject::Create("aside", root);
    const auto elsewhere = SceneObject::Create("elsewhere");
    struct Change {
        std::string_view name;
        bool within;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"a child made beside it", false, [&] { SceneObject::Create("child", aside); }},
        {"a component added beside it", false, [&] { aside->AddComponent<Label>(); }},
        {"an object beside it put to sleep", false, [&] { aside->SetActive(false); }},
        {"an object elsewhere made and destroyed", false,
         [&] {
             Destroy(SceneObject::Create("effect", elsewhere));
             Tick();
         }},
        {"a child made", true, [&] { SceneObject::Create("child", leaf); }},
        {"a component added", true, [&] { leaf->AddComponent<Label>(); }},
        {"a component destroyed", true,
         [&] {
             Destroy(leaf->GetComponent<Label>());
             Tick();
         }},
        {"a child put to sleep", true, [&] { leaf->SetActive(false); }},
        {"and woken", true, [&] { leaf->SetActive(true); }},
        {"a layer changed", true, [&] { leaf->SetLayer(3); }},
        {"the order of its children changed", true, [&] { leaf->SetSiblingIndex(1); }},
        {"a child moved out", true, [&] { leaf->SetParent(aside); }},
        {"and back", true, [&] { leaf->SetParent(tree); }},
        {"a component added above it", true, [&] { root->AddComponent<Label>(); }},
        {"the tree moved", true, [&] { tree->SetParent(elsewhere); }},
        {"a child destroyed", true,
         [&] {
             Destroy(leaf);
             Tick();
         }},
    };
    SceneObject::Create("second", tree);
    for (const Change& change : changes) {
        const uint64_t mine = tree->TreeStructureVersion();
        const uint64_t world = SceneObject::StructureVersion();
        change.make();
        EXPECT_EQ(tree->TreeStructureVersion() != mine, change.within) << change.name;
        EXPECT_NE(SceneObject::StructureVersion(), world) << change.name;
    }
}

TEST_F(Scene, ManyReparentedAtOnceAreReparentedAsOneAtATime) {
    const auto build = [](std::vector<Ref<SceneObject>>& moved) {
        const auto board = SceneObject::Create("Board");
        board->SetPosition({5, 1, 0});
        const auto area = SceneObject::Create("Area", board);
        area->SetPosition({-3, 2, 1});
        area->SetLocalScale({2, 2, 1});
        for (int i = 0; i < 40; ++i) {
            const auto tile = SceneObject::Create(fmt::format("Tile{}", i), board);
            tile->SetLocalPosition({float(i), float(-i), 0});
            if (i < 3 || i % 7 == 3 || i > 37)
                moved.push_back(tile);
        }
        return board;
    };
    const auto describe = [](const Ref<SceneObject>& board) {
        std::string text;
        for (const Ref<SceneObject>& object : board->Children()) {
            text += object->Name() + ":";
            for (const Ref<SceneObject>& child : object->Children())
                text += fmt::format(" {}@{},{},{}", child->Name(), std::lround(child->Position().x * 100),
                                    std::lround(child->Position().y * 100), std::lround(child->WorldScale().x));
            text += ";";
        }
        return text;
    };
    std::vector<Ref<SceneObject>> oneByOne;
    const auto first = build(oneByOne);
    for (const Ref<SceneObject>& tile : oneByOne)
        tile->SetParent(first->Find("Area"));
    std::vector<Ref<SceneObject>> together;
    const auto second = build(together);
    together.push_back(together.front()); // named twice, moved once
    SceneObject::SetParentOfAll(together, second->Find("Area"));

    EXPECT_EQ(describe(second), describe(first));
    EXPECT_THAT(describe(second), HasSubstr("Area: Tile0@500,100,1 Tile1@600,0,1 Tile2@700,-100,1 Tile3@800,-200,1"));
    EXPECT_EQ(second->Find("Area")->ChildCount(), static_cast<int>(oneByOne.size()));
    Destroy(first);
    Destroy(second);
}

TEST_F(Scene, TemplatesIncludeOverrideAndRemapReferences) {
    Templates::AddText("scene_test/_lamp", R"(<Template default.mood="Calm">
        <SceneTestProbe mood="${mood}" label="lamp" other="Flame">
            <steps><Step delay="2" target="Flame"/></steps>
        </SceneTestProbe>
        <Object name="Flame"><SceneTestProbe/></Object>
        <Object name="Switch"><SceneTestPoker onPoke="Pick:7"/></Object>
        <Object name="Shade"/>
    </Template>)");
    Templates::AddText("scene_test/street", R"(<Template>
        <Repeat for="name,mood" in="Left|Wild; Right|Lost">
            <Object name="${name}" base="_lamp" with.mood="${mood}">
                <SceneTestProbe label="${name}"/>
                <Object name="Flame" position="0,3"/>
                <Remove object="Shade"/>
            </Object>
        </Repeat>
    </Template>)");

    const auto street = Instantiate("Scene_Test/Street.prefab");
    const auto right = street->Find("Right")->GetComponent<Probe>();
    EXPECT_EQ(right->mood, Mood::Lost);
    EXPECT_EQ(right->label, "Right");
    EXPECT_EQ(right->other->Object(), street->Find("Right/Flame"));
    EXPECT_EQ(right->steps.at(0).target, street->Find("Right/Flame"));
    EXPECT_EQ(right->other->Object()->Position().y, 3);
    EXPECT_FALSE(street->Find("Right/Shade"));

    right->GetComponentInChildren<Poker>()->onPoke.Invoke();
    EXPECT_EQ(right->picked, 7);
    EXPECT_EQ(street->Find("Left")->GetComponent<Probe>()->picked, 0);
}

TEST_F(Scene, TemplateMistakesNameTheirLine) {
    const char* mistakes[] = {"<Nothing/>",
                              "<SceneTestProbe colour='red'/>",
                              "<SceneTestProbe mood='Sleepy'/>",
                              "<SceneTestProbe other='Nobody'/>",
                              "<SceneTestPoker onPoke='Missing'/>",
                              "<Object base='nowhere'/>",
                              "<Object name='${unset}'/>"};
    for (size_t i = 0; i < std::size(mistakes); ++i) {
        const std::string address = fmt::format("scene_test/_bad{}", i);
        Templates::AddText(address, fmt::format("<Template>\n{}\n</Template>", mistakes[i]));
        EXPECT_THAT([&] { Templates::Load(address); },
                    testing::ThrowsMessage<engine::TemplateError>(HasSubstr(address + ".xml:2")));
    }
}

// The objects of a tree, with each probe's label, mood, the object that it refers to and how often it was loaded.
std::string TreeOf(const Ref<SceneObject>& object) {
    std::string text = object->Name();
    for (const Ref<Probe>& probe : object->GetComponents<Probe>())
        text += fmt::format("[{} {} {} {}]", probe->label, static_cast<int>(probe->mood),
                            probe->other ? probe->other->Object()->Path() : "-", probe->loadings);
    for (const Ref<SceneObject>& child : object->Children())
        text += " (" + TreeOf(child) + ")";
    return text;
}

// A template built a share at a time is the one built at once, however its building is broken off: each share is
// about so many components, the template is not built until the last, and a load meanwhile builds the rest.
TEST_F(Scene, TemplatesBuiltAheadAreThoseBuiltAtOnce) {
    Templates::AddText("scene_test/_post", R"(<Template default.mood="Calm">
        <SceneTestProbe mood="${mood}" label="post" other="Lamp"/>
        <Object name="Lamp"><SceneTestProbe label="lamp" other=".."/></Object>
    </Template>)");
    const std::string avenue = R"(<Template>
        <SceneTestProbe label="avenue" other="@scene_test/avenue_{}"/>
        <Repeat for="name,mood" in="A|Wild; B|Lost; C|Calm; D|Wild; E|Lost; F|Calm">
            <Object name="${{name}}" base="_post" with.mood="${{mood}}">
                <SceneTestProbe label="${{name}}"/>
                <Object name="Lamp"><SceneTestProbe extra="true" label="${{name}} lamp" other="../.."/></Object>
            </Object>
        </Repeat>
        <Object name="End"><SceneTestProbe label="end" other="A/Lamp"/></Object>
    </Template>)";
    Templates::AddText("scene_test/avenue_at_once", fmt::format(fmt::runtime(avenue), "at_once"));
    const std::string whole = TreeOf(Templates::Load("scene_test/avenue_at_once"));
    ASSERT_THAT(whole, HasSubstr("(Lamp[lamp 0 avenue_at_once/F 1][F lamp 0 avenue_at_once 1])"));

    // Broken off at once, within the blueprint's working out or the tree's making, or never.
    for (const int broken : {1, 4, std::numeric_limits<int>::max()}) {
        const std::string address = fmt::format("scene_test/avenue_{}", broken);
        Templates::AddText(address, fmt::format(fmt::runtime(avenue), broken));
        int shares = 0;
        bool isWhole = false;
        for (; shares < broken && !(isWhole = engine::BuildTemplateAhead(address, 3)); ++shares)
            EXPECT_FALSE(Templates::IsBuilt(address)) << shares;
        EXPECT_EQ(isWhole, broken == std::numeric_limits<int>::max());
        if (isWhole)
            EXPECT_GT(shares, 8);
        const Ref<SceneObject> built = Templates::Load(address);
        EXPECT_TRUE(Templates::IsBuilt(address));
        EXPECT_TRUE(engine::BuildTemplateAhead(address, 3));
        EXPECT_EQ(Templates::Load(address), built);
        std::string tree = TreeOf(built);
        for (size_t at = tree.find(address.substr(11)); at != std::string::npos; at = tree.find(address.substr(11)))
            tree.replace(at, address.size() - 11, "avenue_at_once");
        EXPECT_EQ(tree, whole) << broken;
    }
}

// A template copied a share at a time is copied as at once, its references into the copy, and none of its components
// hears of being loaded or woken before the next copy of it takes this one; the copy after that is made afresh.
TEST_F(Scene, ACopyMadeAheadIsTheCopyMadeAtOnceAndWakesWhenTaken) {
    Templates::AddText("scene_test/_pole", R"(<Template>
        <SceneTestProbe label="pole" other="Lamp"/>
        <Object name="Lamp"><SceneTestProbe label="lamp" other=".."/></Object>
    </Template>)");
    Templates::AddText("scene_test/lane", R"(<Template>
        <SceneTestProbe label="lane" other="C/Lamp"/>
        <Repeat for="name" in="A; B; C; D">
            <Object name="${name}" base="_pole"><Object name="Sign"><SceneTestPoker/></Object></Object>
        </Repeat>
    </Template>)");
    const Ref<SceneObject> atOnce = Instantiate("scene_test/lane");
    const std::string whole = TreeOf(atOnce);
    ASSERT_THAT(whole, HasSubstr("(C[pole 0 lane/C/Lamp 1] (Lamp[lamp 0 lane/C 1]) (Sign))"));
    Destroy(atOnce);
    Tick();

    g_calls.clear();
    int shares = 1;
    for (; !engine::CopyTemplateAhead("scene_test/lane", 3); ++shares)
        Tick();
    EXPECT_GT(shares, 5);
    EXPECT_THAT(g_calls, testing::IsEmpty());
    const Ref<SceneObject> taken = Instantiate("scene_test/lane");
    EXPECT_EQ(TreeOf(taken), whole);
    EXPECT_EQ(taken->GetComponent<Probe>()->other->Object()->Root(), taken);
    EXPECT_THAT(g_calls, testing::Contains("enabled"));
    const Ref<SceneObject> afresh = Instantiate("scene_test/lane");
    EXPECT_NE(afresh, taken);
    EXPECT_EQ(TreeOf(afresh), whole);
    Destroy(taken);
    Destroy(afresh);
}

// A base that a template names many times over with the same parameters, at any depth, gives each place a copy of
// its own: what one place changes or removes shows in no other.
TEST_F(Scene, ABaseNamedOftenWithTheSameParametersGivesEachPlaceItsOwn) {
    Templates::AddText("scene_test/_bell", R"(<Template default.mood="Calm">
        <SceneTestProbe mood="${mood}" label="bell"/>
        <Object name="Clapper"><SceneTestProbe label="clapper"/></Object>
    </Template>)");
    Templates::AddText("scene_test/_tower", R"(<Template>
        <Object name="High" base="_bell"/>
        <Object name="Low" base="_bell" with.mood="Wild"/>
    </Template>)");
    Templates::AddText("scene_test/belfry", R"(<Template>
        <Object name="One" base="_tower"><Object name="High/Clapper"><SceneTestProbe label="one"/></Object></Object>
        <Object name="Two" base="_tower"><Remove object="Low"/></Object>
        <Object name="Three" base="_tower"><Object name="Low"><SceneTestProbe label="three"/></Object></Object>
        <Object name="Four" base="_bell" with.mood="Wild"/>
    </Template>)");
    EXPECT_EQ(TreeOf(Templates::Load("scene_test/belfry")),
              "belfry (One (High[bell 0 - 1] (Clapper[one 0 - 1])) (Low[bell 40 - 1] (Clapper[clapper 0 - 1]))) "
              "(Two (High[bell 0 - 1] (Clapper[clapper 0 - 1]))) "
              "(Three (High[bell 0 - 1] (Clapper[clapper 0 - 1])) (Low[three 40 - 1] (Clapper[clapper 0 - 1]))) "
              "(Four[bell 40 - 1] (Clapper[clapper 0 - 1]))");
}

// A template wanted soon is built whole in the first call when small, and over shares from the second call when
// large, the same as one built at once. One of hundreds of components that a share would cover is built in the second
// call, after the first has worked out its blueprint.
TEST_F(Scene, ATemplateWantedSoonIsBuiltAtOnceWhenSmallAndOverSharesWhenLarge) {
    const std::string lane = R"(<Template>
        <SceneTestProbe label="lane" other="Gate"/>
        <Repeat for="name" in="A,B,C,D,E,F"><Object name="${name}"><SceneTestProbe label="${name}" other=".."/></Object></Repeat>
        <Object name="Gate"><SceneTestProbe label="gate" other="../A"/></Object>
    </Template>)";
    Templates::AddText("scene_test/lane_at_once", lane);
    const std::string whole = TreeOf(Templates::Load("scene_test/lane_at_once"));
    for (const int share : {100, 3}) {
        const std::string address = fmt::format("scene_test/lane_{}", share);
        Templates::AddText(address, lane);
        int made = 1;
        for (; !engine::BuildTemplateSoon(address, share); ++made)
            EXPECT_FALSE(Templates::IsBuilt(address)) << made;
        if (share == 100)
            EXPECT_EQ(made, 1);
        else
            EXPECT_GT(made, 4);
        EXPECT_TRUE(Templates::IsBuilt(address));
        std::string tree = TreeOf(Templates::Load(address));
        for (size_t at = tree.find(address.substr(11)); at != std::string::npos; at = tree.find(address.substr(11)))
            tree.replace(at, address.size() - 11, "lane_at_once");
        EXPECT_EQ(tree, whole) << share;
    }
    std::string names = "A0";
    for (int i = 1; i < 300; ++i)
        names += fmt::format(",A{}", i);
    Templates::AddText("scene_test/long_lane", fmt::format(R"(<Template>
        <Repeat for="name" in="{}"><Object name="${{name}}"><SceneTestProbe label="${{name}}"/></Object></Repeat>
    </Template>)",
                                                           names));
    EXPECT_FALSE(engine::BuildTemplateSoon("scene_test/long_lane", 100000));
    EXPECT_TRUE(engine::BuildTemplateSoon("scene_test/long_lane", 100000));
    EXPECT_EQ(Templates::Load("scene_test/long_lane")->ChildCount(), 300);
}

// A mistake, in the blueprint or in a later share of the tree, is thrown there, leaves nothing half built, and is
// found again by a load.
TEST_F(Scene, ATemplateBuiltAheadFailsWhereItsMistakeIs) {
    const std::pair<std::string_view, std::string_view> mistakes[] = {{"other='Nobody'", "Nobody"},
                                                                      {"base='nowhere'", "nowhere"}};
    for (const auto& [mistake, message] : mistakes) {
        const std::string address = fmt::format("scene_test/_faulty_{}", message);
        Templates::AddText(address, fmt::format(R"(<Template>
            <Object name="A"><SceneTestProbe/></Object>
            <Object name="B"><SceneTestProbe/></Object>
            <Object name="C" {}><SceneTestProbe/></Object>
        </Template>)",
                                                mistake));
        int shares = 0;
        EXPECT_THAT(
            [&] {
                while (!engine::BuildTemplateAhead(address, 1))
                    ++shares;
            },
            testing::ThrowsMessage<engine::TemplateError>(HasSubstr(message)));
        EXPECT_GT(shares, message == "Nobody" ? 4 : 0);
        EXPECT_FALSE(Templates::IsBuilt(address));
        EXPECT_THAT([&] { Templates::Load(address); },
                    testing::ThrowsMessage<engine::TemplateError>(HasSubstr(message)));
    }
}

TEST_F(Scene, LoadingASceneKeepsOnlyWhatAskedToStay) {
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, whose scene a change would tear down";
    Templates::AddText("scene_test/meadow", "<Template><Object name='Sun'/></Template>");
    const auto kept = SceneObject::Create();
    const auto dropped = SceneObject::Create();
    kept->KeepAcrossScenes();
    const Task<> load = World::LoadScene("scene_test/meadow");
    Tick();
    EXPECT_TRUE(load.IsDone());
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_FALSE(World::Find("Sun")->Parent());
    EXPECT_EQ(World::ActiveScene(), "meadow");
}

// One of many in a garden that is left: it counts what it hears, and whether its tree still stood for its farewell.
class Leaver : public Component {
public:
    int index = 0;
    static inline int updates = 0;
    static inline int disabled = 0;
    static inline int heardInAWholeTree = 0;
    static inline std::vector<int> farewells;

private:
    void Update() override { ++updates; }
    void OnDisabled() override { ++disabled; }
    void OnDestroyed() override {
        farewells.push_back(index);
        heardInAWholeTree += Object()->Root()->ChildCount() == static_cast<int>(World::kTornDownPerFrame / 2);
    }
};

// A scene too large to tear down in a frame goes to sleep at once, in the frame in which the next scene comes, and is
// torn down over the frames after in the order of an ordinary teardown. A change of scene after that waits until it is
// gone, and comes in the frame of its last share.
TEST_F(Scene, ALargeSceneGoesOverFramesBeforeTheNextChange) {
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, whose scene a change would tear down";
    Templates::AddText("scene_test/garden", "<Template><Object name='Garden'/></Template>");
    Templates::AddText("scene_test/porch", "<Template><Object name='Porch'/></Template>");
    Templates::AddText("scene_test/shed", "<Template><Object name='Shed'/></Template>");
    World::LoadScene("scene_test/garden");
    Tick();
    const Ref<SceneObject> garden = World::Find("Garden");
    ASSERT_TRUE(garden);
    std::vector<Ref<SceneObject>> beds;
    for (size_t i = 0; i < World::kTornDownPerFrame / 2; ++i) {
        beds.push_back(SceneObject::Create("Bed", garden));
        beds.back()->AddComponent<Leaver>()->index = static_cast<int>(i) + 1;
    }
    garden->AddComponent<Leaver>();
    Tick();
    Leaver::updates = Leaver::disabled = Leaver::heardInAWholeTree = 0;
    Leaver::farewells.clear();

    const Task<> porch = World::LoadScene("scene_test/porch");
    // Noted where the frames at the end of the test, which may free the last of it, can still note it.
    const auto allFreed = std::make_shared<bool>(false);
    engine::WhenAllFreed([allFreed] { *allFreed = true; });
    Tick();
    const int leavers = static_cast<int>(beds.size()) + 1;
    EXPECT_TRUE(porch.IsDone());
    EXPECT_TRUE(World::Find("Porch"));
    EXPECT_EQ(World::ActiveScene(), "porch");
    EXPECT_EQ(Leaver::disabled, leavers);
    EXPECT_FALSE(World::Find("Garden"));
    EXPECT_TRUE(garden) << "asleep, and still standing";

    const Task<> shed = World::LoadScene("scene_test/shed");
    int frame = 1;
    int goneAt = 0;
    int shedAt = 0;
    for (; !shed.IsDone() && frame < 100; ++frame) {
        Tick();
        if (!goneAt && !garden)
            goneAt = frame;
        if (!shedAt && World::Find("Shed"))
            shedAt = frame;
        EXPECT_TRUE(!*allFreed || !garden) << "freed with a teardown still on its way, in frame " << frame;
    }
    EXPECT_GE(goneAt, 3);
    EXPECT_EQ(shedAt, goneAt);
    EXPECT_EQ(World::ActiveScene(), "shed");
    EXPECT_EQ(Leaver::updates, 0);
    EXPECT_TRUE(std::ranges::none_of(beds, [](const Ref<SceneObject>& bed) { return bool(bed); }));
    // The garden first, then its beds in order, each while all still stood.
    ASSERT_EQ(std::ssize(Leaver::farewells), leavers);
    EXPECT_TRUE(std::ranges::is_sorted(Leaver::farewells));
    EXPECT_EQ(Leaver::heardInAWholeTree, leavers);
}

// Templates read a slice at a time are found as they would be with all of them read: by their whole address from the
// files that may hold it, and by anything else once every file is read.
using TemplatesReadAhead = EngineTest;

TEST_F(TemplatesReadAhead, FindWhatTheWholeCatalogueWould) {
    const std::string one = "<Template><Object name='One'/></Template>";
    UseScratchContent(
        {{"templates/a/b.xml", "<Templates><Template address='c/d'><Object name='D'/></Template></Templates>"},
         {"templates/a/c/e.xml", one},
         {"templates/q/r.xml", "<Templates><Template address='/a/far'><Object name='Far'/></Template></Templates>"},
         {"templates/y/e.xml", one},
         {"templates/z/f.xml", one}});

    // From their own folders' files alone.
    EXPECT_EQ(Templates::Load("a/c/d")->ChildCount(), 1);
    EXPECT_TRUE(Templates::Exists("A/C/E"));
    EXPECT_FALSE(Templates::ReadAhead(0));
    // One defined elsewhere, named in full: every file is read to find it.
    EXPECT_TRUE(Templates::Exists("a/far"));
    EXPECT_TRUE(Templates::ReadAhead(0));
    // Two end in e, so that ending names neither.
    EXPECT_FALSE(Templates::Exists("e"));
    EXPECT_TRUE(Templates::Exists("f"));
}

// Read once, whether by the thread that reads ahead or by a lookup that comes to a file first: a second reading of a
// file would find its templates defined already, and log that.
TEST_F(TemplatesReadAhead, SlicesReadEveryFileOnce) {
    const std::string one = "<Template><Object name='One'/></Template>";
    std::map<std::string, std::string> files;
    std::vector<std::string> addresses;
    for (int i = 0; i < 60; ++i) {
        addresses.push_back(fmt::format("f{:02}/t", i));
        files.emplace(fmt::format("templates/{}.xml", addresses.back()), one);
    }
    UseScratchContent(files);
    EXPECT_FALSE(Templates::ReadAhead(1));
    EXPECT_TRUE(Templates::Exists("f30/t"));
    for (int slice = 0; !Templates::ReadAhead(1); ++slice) {
        ASSERT_LT(slice, 10'000);
        if (slice % 3 == 0 && slice < 90)
            EXPECT_TRUE(Templates::Exists(fmt::format("f{:02}/t", 59 - slice / 3)));
    }
    EXPECT_EQ(Templates::Addresses(), addresses);
}

TEST_F(TemplatesReadAhead, AnEndingReadsTheRest) {
    const std::string one = "<Template><Object name='One'/></Template>";
    UseScratchContent({{"templates/a/one.xml", one}, {"templates/b/two.xml", one}});
    EXPECT_TRUE(Templates::Exists("two"));
    EXPECT_TRUE(Templates::ReadAhead(0));
}

TEST(Content, EveryTemplateLoads) {
    std::vector<std::string> errors;
    Log::SetObserver([&](Log::Level level, std::string_view message) {
        if (level == Log::Level::Error)
            errors.emplace_back(message);
    });
    for (const std::string& address : Templates::Addresses()) {
        if (address.at(address.rfind('/') + 1) == '_')
            continue;
        engine::RunContained(address, [&] {
            const auto asleep = SceneObject::Create();
            asleep->SetActive(false);
            Instantiate(address, asleep);
        });
    }
    Log::SetObserver({});
    EXPECT_THAT(errors, testing::IsEmpty());
}

} // namespace
