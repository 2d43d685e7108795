/*
 * Builds small object trees from XML templates or named prefabs, lets frames or seconds pass, and
 * reads the result from the components: materials, slider values, positions, texts, particles and
 * image passes. UiTest supplies the building and the clock, while the last test calls a plain
 * function and needs neither. The screen, the main camera and named scene objects are shared by
 * the whole process, so tests that touch them set their own values or clean up after themselves.
 */
#include "engine/particles/particle_system.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/destroyable.h"
#include "fx/components/flasher.h"
#include "fx/effects/render_effects.h"
#include "fx/effects/snow_globe.h"
#include "fx/ui/follow_arrow.h"
#include "fx/ui/slider_effects.h"
#include "fx/ui/text_animations.h"
#include "support/world_aside.h"
#include "ui/ui_test.h"

namespace {

using engine::Material, engine::Sprite;
using Effects = UiTest;

// The two sprites start with different materials, so handing one material back to both would show.
TEST_F(Effects, AFlashGivesEachSpriteItsOwnMaterialBack) {
    const auto object = Build(R"(<Template><Sprite picture="white" material="grey"/>
        <Object name="Glow"><Sprite picture="white" material="additive"/></Object></Template>)");
    const auto sprites = object->GetComponentsInChildren<Sprite>();
    Flasher::FlashWhite(object);
    // This nudge comes while the flash is on and must not disturb it: the value stays at V_WHITE
    // and the hue at 0.
    Flasher::NudgeHue(object, true);
    EXPECT_EQ(sprites[1]->GetMaterial()->value, HSV::V_WHITE);
    EXPECT_EQ(sprites[1]->GetMaterial()->hue, 0);
    Tick(9);
    // Nine frames in, the value is already fading back to its neutral 1.
    EXPECT_NEAR(sprites[1]->GetMaterial()->value, 1, 0.3);
    RunFor(0.3);
    EXPECT_FALSE(Flasher::IsFlashing(object));
    EXPECT_EQ(sprites[0]->GetMaterial(), Material::Get("grey"));
    EXPECT_EQ(sprites[1]->GetMaterial(), Material::Get("additive"));
}

TEST_F(Effects, ASliderRunsFromWhatAnEarlierPanelShowed) {
    // Each call builds a new bar, and the two have just the cache key in common, through which the
    // shown value passes from one to the other.
    const auto show = [](float value) {
        const auto bar = Build(R"(<Template base="kit/bar_green"><UISliderAnimator cacheKey="stage"/></Template>)");
        bar->GetComponent<UISliderAnimator>()->SetTargetValue(value);
        return bar->GetComponent<engine::Slider>();
    };
    // Nothing is remembered under the key yet, so the first bar stands at its target at once.
    EXPECT_FLOAT_EQ(show(0.3f)->Value(), 0.3f);
    const auto second = show(1.7f);
    EXPECT_FLOAT_EQ(second->Value(), 0.3f);
    RunFor(0.6);
    // The second bar started at the remembered 0.3 and ran on; its target of 1.7 ends at the full
    // 1.
    EXPECT_FLOAT_EQ(second->Value(), 1);
}

TEST_F(Effects, SnowWhirlsOnTheSecondFrameOfMovementAndStaysInside) {
    const auto object = Build(R"(<Template><SnowGlobeSnowSystem m_sideMarker_left="L" m_sideMarker_right="R"/>
        <Object name="L" position="-60,0"/><Object name="R" position="60,0"/>
        <Object name="Flake"><SnowGlobeSnowParticle/></Object></Template>)");
    // One frame at rest comes before the first movement.
    Tick();
    for (int frame = 0; frame < 200; ++frame) {
        object->Translate({0.03f, 0, 0});
        Tick();
        // The object moves in each frame, yet the flag is up on every second one: not at frame 0,
        // up at 1, down again at 2.
        ASSERT_EQ(object->GetComponent<SnowGlobeSnowSystem>()->WasShaken, frame % 2 == 1);
        // The side markers lie 60 to the left and right, which is the bound for the flake.
        ASSERT_LT(engine::Length(object->Find("Flake")->LocalPosition()), 60);
    }
}

TEST_F(Effects, PartsMakeWayForTheNotchOnTheirOwnSide) {
    const auto panel = Build(R"(<Template inset="0"><UI_NotchAdapter><mAdaptDatas_>
        <Part targetRect="Left" anchorType="Left"/><Part targetRect="Right" anchorType="Right"/></mAdaptDatas_></UI_NotchAdapter>
        <Object name="Left" pos="-100,0" size="10"/><Object name="Right" pos="100,0" size="10"/></Template>)",
                             ui.ugui_mainTran());
    // Reads the x of both parts as one pair, so each check also covers the part that should not
    // move.
    const auto places = [&] { return Vector2(panel->Child(0)->LocalPosition().x, panel->Child(1)->LocalPosition().x); };
    engine::Screen::SetUnsafeMargins(40, 0, 0, 0);
    Tick(2);
    EXPECT_EQ(places(), Vector2(-60, 100));
    // This clears the left margin as it sets the right one. The left part must return from -60 to
    // -100, and the right part moves in by 40 to 60.
    engine::Screen::SetUnsafeMargins(0, 0, 40, 0);
    Tick(2);
    EXPECT_EQ(places(), Vector2(-100, 60));
}

TEST_F(Effects, TextIsTypedInWholeCharacters) {
    const auto label = Build("<Template><Text/><TextFade/></Template>");
    // In UTF-8 é takes two bytes, so typing byte by byte would show half a character first. The
    // first character is there without waiting.
    label->GetComponent<TextFade>()->Show("é!", 0.1f, 1);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "é");
    RunFor(0.5);
    EXPECT_EQ(label->GetComponent<engine::Text>()->GetText(), "é!");
    // The whole text stays up for a while after the last character, and is over by 1.5 seconds.
    EXPECT_TRUE(label->GetComponent<TextFade>()->IsShowing());
    RunFor(1);
    EXPECT_FALSE(label->GetComponent<TextFade>()->IsShowing());
}

TEST_F(Effects, AnEffectIsRepeatedOrRemovedOnceItHasDiedDown) {
    // The keeper is spliced in as the inside of a tag, name and attributes together, which lets
    // the second call pass m_timeToLive along.
    const auto make = [](const std::string& keeper) {
        return Build(R"(<Template><ParticleSystem pictures="white" burst="1" duration="0.1" lifetime="0.5"/><)" +
                     keeper + "/></Template>");
    };
    const auto once = make("Component_ParticleAutoKill");
    const auto repeated = make(R"(Component_IntervalPlayParticle m_timeToLive="2")");
    const auto system = repeated->GetComponent<engine::ParticleSystem>();
    // The particle lives 0.5 seconds, so at 0.3 it is still in the air and its object must not be
    // removed yet.
    RunFor(0.3);
    EXPECT_TRUE(once);
    RunFor(2.5);
    EXPECT_FALSE(once);
    // At 2.8 seconds the first burst has long died and the next has not begun; 0.4 seconds later
    // it has.
    EXPECT_FALSE(system->IsAlive());
    RunFor(0.4);
    EXPECT_TRUE(system->IsAlive());
}

TEST_F(Effects, ALockRattlesAndComesToRest) {
    const auto lock = Instantiate("garden/objects/Lock");
    // Gives the turn with its sign, so an angle reported as 350 counts as -10 and meets the wait
    // for less than -9.
    const auto turn = [&] { return engine::DeltaAngle(0, lock->LocalEulerAngles().z); };
    ASSERT_TRUE(RunUntil([&] { return turn() < -9; }, 16));
    RunFor(3);
    EXPECT_EQ(turn(), 0);
}

// The main camera is the test's own: that of a game left up by an earlier test in this process sleeps meanwhile.
TEST_F(Effects, ABackdropFillsTheViewAndEveryBlurFollowsTheLastSetting) {
    const WorldAside aside;
    engine::Screen::SetSize(2000, 1000);
    const auto scene = Build(R"(<Template><Object name="Eye" tag="MainCamera"><Camera/><GaussianBlurEffect/></Object>
        <Object name="Backdrop"><Sprite/><FullscreenSprite/></Object></Template>)");
    // A copy, because the size is changed below and the white picture itself is shared.
    const auto picture = MakeShared<engine::Picture>(*engine::Picture::White());
    picture->area = {0, 0, 1000, 500};
    picture->pixelsPerUnit = 100;
    scene->Find("Backdrop")->GetComponent<FullscreenSprite>()->SetSprite(picture);
    // 1000 by 500 pixels at 100 per unit make 10 by 5 units. The view is 20 by 10, twice as wide
    // as high like the screen, so both scales are 2.
    EXPECT_EQ(Vector2(scene->Find("Backdrop")->LocalScale()), Vector2(2, 2));

    const auto camera = scene->GetComponentInChildren<engine::Camera>();
    const auto blur = scene->GetComponentInChildren<GaussianBlurEffect>();
    // Raises the camera's event with an empty list, which the blur fills with its passes, so
    // nothing has to be drawn.
    const auto passes = [&] {
        std::vector<engine::ImagePass> drawn;
        camera->ImageRendered.Raise(drawn);
        return drawn;
    };
    Tick();
    // One pass plus two for each round of blur: three rounds give 7 at first, and four give 9 once
    // the blur is set.
    EXPECT_EQ(passes().size(), 1 + 2 * 3u);
    blur->SetBlurValue(true);
    EXPECT_EQ(passes().size(), 1 + 2 * 4u);
    EXPECT_EQ(passes().back().downSample, 0);
    // Switched off, it leaves a blur that is switched on again with nothing to do but draw the image through.
    blur->SetBlurValue(false);
    blur->SetEnabled(true);
    EXPECT_EQ(passes().size(), 1u);
}

// The daily gems' fountain stands in the garden, two cells wide: its sparkles, once it flows, stay about it. Sized for
// a canvas, each was thirty cells wide and flew a hundred a second, and flashed white over the whole garden.
TEST_F(Effects, TheFountainsSparklesStayAboutIt) {
    const auto fountain = Instantiate("MonthlyGems_Fountain");
    const auto systems = fountain->GetComponentsInChildren<engine::ParticleSystem>(true);
    ASSERT_EQ(systems.size(), 2u);
    for (const auto& system : systems) {
        system->Play();
        system->Simulate(2);
        // Without particles the spread below would be empty and pass for nothing.
        ASSERT_GT(system->ParticleCount(), 0);
        const Rect spread = system->LocalRect();
        EXPECT_LT(std::max(spread.width, spread.height), 4) << system->Object()->Name();
    }
    // It would stand for the home's fountain in the tests that come after it in the same process.
    engine::DestroyNow(fountain);
}

// Taking the last argument off the view of 20 by 10 leaves 18 by 8 for a value of 2. Along (0.6,
// 0.8) the top comes first, 8 / 0.8 = 10 against 18 / 0.6 = 30; along (0.96, -0.28) the side does,
// 18 / 0.96 = 18.75. Straight down the arrow stops at 8.2, short of the 9 that taking off 1 would
// leave.
TEST(FollowArrow, ReachesTheEdgeThatItsLineMeets) {
    const Vector2 view{20, 10};
    EXPECT_FLOAT_EQ(FollowArrow::GetSize({0, -1}, view, 1), 8.2f);
    EXPECT_FLOAT_EQ(FollowArrow::GetSize({0.6f, 0.8f}, view, 2), 10);
    EXPECT_FLOAT_EQ(FollowArrow::GetSize({0.96f, -0.28f}, view, 2), 18.75f);
}

} // namespace
