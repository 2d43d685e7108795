/*
 * Checks rigs built from XML text: how clips on several tracks combine, fade, queue and complete,
 * and how names, skins, parameters and mistakes are resolved. The fixture puts a two-bone arm on a
 * fresh object for each test and logs completions and signals into one list, so that their order
 * can be compared. Tests move the rig by Advance or by RunFor, then read the hand's position or
 * that list. The test of keys at the end needs no rig.
 */
#include "engine/rig/rig.h"

#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class RigTest : public EngineTest {
protected:
    RigTest() {
        RigData::AddText("rig_test", R"(<Rigs>
          <Rig name="_arm" default.reach="100">
            <Bone name="arm" at="100,0"><Bone name="hand" at="${reach},0" picture="white"/></Bone>
            <Skin name="bare"><hand picture="none"/></Skin>
            <Clip name="lift, go_*" length="1">
              <arm rotation="0; 90 Linear"/><tail x="0; 5"/><Signal name="half" at="0.5"/>
            </Clip>
            <Clip name="slide" length="2"><arm y="0; 200 Linear"/></Clip>
            <Clip name="go_slow" like="lift" length="4"/>
          </Rig>
          <Rig name="_broken">
            <Bone name="a" picture="no such picture"/>
          </Rig></Rigs>)");
        rig->SetData(RigData::Get("_arm"));
        rig->Completed.Subscribe(this, [this](const Shared<ClipPlay>& play) { heard.push_back(play->name); });
        rig->Signalled.Subscribe(this, [this](const std::string& name) { heard.push_back(name); });
    }

    void ExpectHandAt(Vector2 expected) const {
        const Vector2 hand = *rig->BoneWorldPosition("hand");
        EXPECT_LT(Distance(hand, expected), 1e-3f) << hand.x << ", " << hand.y;
    }

    Ref<Rig> rig = SceneObject::Create()->AddComponent<Rig>();
    std::vector<std::string> heard;
};

TEST_F(RigTest, TracksCombineScrubAndFlip) {
    ExpectHandAt({2, 0});
    // Setting time poses the rig without an Advance: at 1 the arm is turned by 90 degrees, which
    // puts the hand above it.
    rig->Play("lift")->time = 1;
    ExpectHandAt({1, 1});
    rig->Play("slide", false, 1);
    rig->Advance(1);
    // Lift is past its length of 1 and holds its last pose, while slide, halfway through its 2
    // seconds, adds y = 100, one world unit.
    ExpectHandAt({1, 2});
    rig->flipX = true;
    rig->ClearTrack(0);
    ExpectHandAt({-2, 1});
}

TEST_F(RigTest, FadesFromTheClipBefore) {
    rig->Play("slide");
    rig->Advance(2);
    // An unknown clip poses nothing, so the fade runs towards the rest pose: after 0.25 of 1
    // second, y = 2 * 0.75 = 1.5.
    rig->Play("unknown")->mix = 1;
    rig->Advance(0.25f);
    ExpectHandAt({2, 1.5f});
}

TEST_F(RigTest, QueuedClipsFollowAndEachCompletesOnceARound) {
    rig->Play("lift");
    rig->Queue("missing");
    rig->Queue("go_left", true);
    // Lift ends at 1, the missing clip completes at once, and go_left, matched by go_*, loops from
    // there. Stopping at 3.4 leaves out the signal due at 3.5.
    RunFor(3.4);
    EXPECT_THAT(heard, ElementsAre("half", "lift", "missing", "half", "go_left", "half", "go_left"));
}

TEST_F(RigTest, AListenerMayReplaceTheClipOrDestroyTheRig) {
    rig->Play("lift")->Completed.Subscribe(
        this, [this] { rig->Play("slide")->Completed.Subscribe(this, [this] { Destroy(rig->Object()); }); });
    // A missing clip would complete at once and be heard, so its absence below shows that Play
    // emptied the queue.
    rig->Queue("dropped with the queue");
    RunFor(3.2);
    EXPECT_THAT(heard, ElementsAre("half", "lift", "slide"));
    EXPECT_FALSE(rig);
}

TEST_F(RigTest, NamesSkinsAndParameters) {
    EXPECT_EQ(rig->ClipLength("go_slow"), 4);
    EXPECT_EQ(rig->ClipLength("go_fast"), 1);
    EXPECT_FALSE(rig->HasClip("gone"));
    rig->SetData(RigData::Get("_arm; reach=300"));
    // The hand is centred at (100 + 300) / 100 = 4, and its picture is one unit wide.
    EXPECT_EQ(rig->LocalRect(), (Rect{3.5f, -0.5f, 1, 1}));
    rig->SetSkin("bare");
    EXPECT_EQ(rig->LocalRect().width, 0);
}

// What a search for a clip found is remembered only while the clips stand as they did: a copy that gains a later clip
// of that name finds the new one.
TEST_F(RigTest, AClipFoundBeforeGivesWayToOneAddedSince) {
    RigData copy = *RigData::Get("_arm");
    EXPECT_EQ(copy.FindClip("go_fast")->length, 1);
    RigData::Clip faster = *copy.FindClip("go_fast");
    faster.names = {"go_fast"};
    faster.length = 7;
    copy.clips.push_back(faster);
    EXPECT_EQ(copy.FindClip("go_fast")->length, 7);
    EXPECT_EQ(copy.FindClip("go_slow")->length, 4);
    EXPECT_EQ(RigData::Get("_arm")->FindClip("go_fast")->length, 1);
}

TEST_F(RigTest, AMistakeNamesItsLine) {
    EXPECT_THAT([] { RigData::Get("_broken"); }, testing::ThrowsMessage<std::exception>(HasSubstr("rig_test.xml:12")));
}

TEST_F(RigTest, TellsWhichTextsNameARig) {
    RigData::AddText("rig_test/more", R"(<Rigs><Rig name="_leg"><Bone name="leg"/></Rig></Rigs>)");
    for (const std::string_view text : {"_arm", "_arm; reach=300", "_leg", "rig_test/_leg; kind=owl", "_elf"})
        EXPECT_TRUE(RigData::Exists(text)) << text;
    for (const std::string_view text : {"", "; reach=3", "Collect", "ui/icon_star", "more/_leg", "_le"})
        EXPECT_FALSE(RigData::Exists(text)) << text;
}

TEST_F(RigTest, EveryRigOfTheGameLoads) {
    for (const std::string& name : RigData::Names()) {
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, the first character.
        if (name[name.rfind('/') + 1] != '_')
            EXPECT_NO_THROW(RigData::Get(name)) << name;
    }
    EXPECT_NO_THROW(RigData::Get("_single; picture=white"));
}

TEST(KeysTest, SpreadsUnplacedKeysAndNeverOvershoots) {
    const std::vector<KeyText> texts = ParseKeys("0; 10; 0.5: 11; 11; 0 OutBack");
    Keys keys;
    std::vector<float> places;
    for (const KeyText& text : texts) {
        places.push_back(text.at);
        // The ease is not passed on, as OutBack overshoots by design and would break the range
        // checked below.
        keys.Add(text.at, std::stof(std::string(text.value)), std::nullopt);
    }
    keys.Smooth();
    EXPECT_THAT(places, ElementsAre(0, 0.25f, 0.5f, 0.75f, 1));
    EXPECT_EQ(texts.back().ease, Ease::OutBack);
    for (int i = 0; i <= 100; ++i)
        EXPECT_NEAR(keys.Evaluate(static_cast<float>(i) / 100), 5.5f, 5.5001f);
}

} // namespace
} // namespace engine
