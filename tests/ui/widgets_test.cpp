/*
 * The tests build small objects from XML templates, let simulated time pass with RunFor or Tick,
 * and compare what the widgets then show. The order of calls is part of each case: a widget reacts
 * during the time that runs between an action and its check. The Widgets tests share the UiTest
 * fixture, while the material test has a fixture of its own. The view layer test brings its own
 * view class, registered so that a template can name it.
 */
#include "engine/render/sprite.h"
#include "settings/text/language_manager.h"
#include "support/scratch_content.h"
#include "support/world_aside.h"
#include "ui/framework/material_cache_manager.h"
#include "ui/framework/mirror_for_right_to_left.h"
#include "ui/rewards/fly_effects.h"
#include "ui/views/ui_layer.h"
#include "ui/widgets/bouncing_arrow.h"
#include "ui/widgets/image_switchers.h"
#include "ui/widgets/note.h"
#include "ui/widgets/progress_meter_time_down.h"
#include "ui/widgets/text_effects.h"
#include "ui/widgets/ui_transition.h"
#include "ui_test.h"

#include <pugixml.hpp>

using engine::Text;
using testing::ElementsAre, testing::HasSubstr;

namespace {

using Widgets = UiTest;

// With one second each way, alpha follows the elapsed time: 0.75 after the first Show, 0.5 after
// 0.25 seconds of Hide, and 0.75 again after the second Show. A fade that restarted from 0 or 1
// would miss these values.
TEST_F(Widgets, AReversedFadeGoesBackFromWhereItIs) {
    const auto object = Build(R"(<Template><CanvasGroup/>
        <Component_NGUI_UITransition m_transInSeconds="1" m_transOutSeconds="1"/></Template>)");
    const auto fade = object->GetComponent<Component_NGUI_UITransition>();
    const auto alpha = [&] { return object->GetComponent<engine::CanvasGroup>()->alpha; };
    fade->Show();
    RunFor(0.75);
    fade->Hide();
    RunFor(0.25);
    EXPECT_NEAR(alpha(), 0.5, 0.04);
    fade->Show();
    RunFor(0.25);
    EXPECT_NEAR(alpha(), 0.75, 0.04);
    fade->Hide();
    // The fade has 0.75 seconds left to reach zero, so 0.8 is enough to finish it, and the end of
    // a fade out deactivates the object.
    RunFor(0.8);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(Widgets, ABannerThatIsShownAgainWaitsAfresh) {
    const auto object = Build(R"(<Template><CanvasGroup/>
        <Component_NGUI_UITransition m_delayTransOutBySeconds="2" m_triggerTransOutAfterTransIn="true"/></Template>)");
    // The two rounds add up to 3 seconds, longer than the delay of 2. The object can only be
    // active after the second round if Show started the wait again.
    for (int i = 0; i < 2; ++i) {
        object->GetComponent<Component_NGUI_UITransition>()->Show();
        RunFor(1.5);
        EXPECT_TRUE(object->IsActive());
    }
    // This makes 2.2 seconds since the second Show, just past the delay.
    RunFor(0.7);
    EXPECT_FALSE(object->IsActive());
}

TEST_F(Widgets, TheTypewriterTypesEveryScript) {
    // An apostrophe stays inside its word, while punctuation, a line break and a character such as
    // 花 each become a token, even with no space between them.
    EXPECT_THAT(TypewriterText::Tokenize("It's é,\n花€"), ElementsAre("It's", " ", "é", ",", "\n", "花", "€"));

    const auto label = Build("<Template><Text/><TypewriterText/></Template>")->GetComponent<Text>();
    // The text mixes characters of one, two, three and four bytes in UTF-8, so typing that stepped
    // by bytes would cut some of them apart.
    const std::string text = "Héllo, мир! はな 🌱";
    label->SetText(text);
    Tick();
    // One tick reveals a single character and not the whole first word.
    EXPECT_EQ(label->GetText(), "H");
    RunFor(1.5);
    EXPECT_EQ(label->GetText(), text);
    EXPECT_FALSE(label->GetComponent<TypewriterText>()->IsTyping());
}

TEST_F(Widgets, AStoryEndsOnceAndIgnoresAnotherMeanwhile) {
    const auto story = Build("<Template><Text/><CommonStoryText/></Template>")->GetComponent<CommonStoryText>();
    story->endAction = Note("end");
    story->PlayAni("0123456789");
    RunFor(0.4);
    // The second text is dropped because the first is still playing. Were it accepted, a single
    // character would be done long before the remaining 0.6 seconds.
    story->PlayAni("x");
    EXPECT_EQ(Heard(), Texts());
    RunFor(0.6);
    EXPECT_THAT(Heard(), ElementsAre("end"));
    // EndImmediately reports whether there was a story to end: false here, where it has run out,
    // and true below, where it is two ticks old.
    EXPECT_FALSE(story->EndImmediately());

    story->PlayAni("0123456789");
    Tick(2);
    EXPECT_TRUE(story->EndImmediately());
    // The extra ticks give a second call of endAction time to show up after the early end.
    Tick(3);
    EXPECT_THAT(Heard(), ElementsAre("end"));
}

TEST_F(Widgets, TheCountdownExpiresOnlyBelowZero) {
    const auto meter = Instantiate("ProgressMeter_TimeDown")->GetComponent<ProgressMeter_TimeDown>();
    meter->m_duration = 7200;
    // The fraction is dropped: 3661.9 is 3600 + 60 + 1 seconds and reads "1h 1m 1s". Exactly 0
    // gives an empty label, and the expired text needs a value below zero.
    const std::pair<float, const char*> steps[] = {{3661.9f, "1h 1m 1s"}, {0, ""}, {-1, "Withered away"}};
    for (const auto& [secondsLeft, text] : steps) {
        meter->m_secondsLeft = secondsLeft;
        // A second passes, yet the text still matches the value just set, so the meter shows
        // m_secondsLeft as given and does not count it down here.
        RunFor(1);
        EXPECT_EQ(meter->m_label_timer->GetText(), text);
    }
    EXPECT_TRUE(meter->m_sprite_skull->IsActive());
}

TEST_F(Widgets, OnlyTheFirstArrowOfAKindIsShown) {
    const auto arrows = Build(R"(<Template><Repeat for="i" in="1,2"><Object name="Holder${i}">
        <BouncingArrow ArrowType="Friends" ArrowObj="Arrow"/><Object name="Arrow"/></Object></Repeat></Template>)");
    // Both calls go by kind and not by object, so turning the kind off first gives Enable a known
    // state to start from.
    BouncingArrow::Disable(HelpArrowTypeID::Friends);
    BouncingArrow::Enable(HelpArrowTypeID::Friends);
    EXPECT_TRUE(arrows->Find("Holder1/Arrow")->IsActive());
    EXPECT_FALSE(arrows->Find("Holder2/Arrow")->IsActive());
}

TEST_F(Widgets, SwitchersEndOnTheLastChoice) {
    const auto fading = Build(R"(<Template><Image picture="ui/icon_coin"/><SmoothImageSwitcher/></Template>)");
    for (const char* picture : {"ui/icon_gem", "ui/icon_star"}) {
        fading->GetComponent<SmoothImageSwitcher>()->SetSprite(engine::Picture::Get(picture));
        // The second picture is set 0.3 seconds after the first, and the image must still settle
        // on the later one at full alpha.
        RunFor(0.3);
    }
    const auto carousel =
        Build(R"(<Template><RotateYoyoSwitch items="A,B"/><Object name="A"/><Object name="B"/></Template>)");
    RunFor(1.5);
    EXPECT_EQ(fading->GetComponent<engine::Image>()->picture, engine::Picture::Get("ui/icon_star"));
    EXPECT_EQ(fading->GetComponent<engine::Image>()->GetColor().a, 1);
    EXPECT_TRUE(carousel->Find("B")->IsActive() && !carousel->Find("A")->IsActive());
    // With two items, the next turn after B wraps round to A.
    RunFor(2.1);
    EXPECT_TRUE(carousel->Find("A")->IsActive() && !carousel->Find("B")->IsActive());
}

TEST_F(Widgets, CloudsKeepToTheirRing) {
    const auto sky = Build(R"(<Template position="5,5">
        <CloudFogSpawner2D target="." cloudSprites="ui/glow" angularSpeed="90"/></Template>)");
    RunFor(1);
    // The count is asserted first because the loop below would pass without checking anything if
    // there were no clouds.
    ASSERT_EQ(sky->ChildCount(), 80);
    // The centre 8.5 and tolerance 1.501 allow distances from 7 to 10, with 0.001 to spare for
    // rounding. The object sits at 5,5, so clouds circling the world's origin would fail.
    for (const Ref<SceneObject>& cloud : sky->Children())
        EXPECT_NEAR(engine::Distance(cloud->Position(), sky->Position()), 8.5, 1.501);
}

TEST_F(Widgets, ASparkleHomesInAndIsParked) {
    const Ref<SceneObject> target = Build(R"(<Template position="-2,4"/>)");
    const auto sparkle = SceneObject::Create()->AddComponent<EffectFlyCurrencyBar>();
    sparkle->Running = true;
    sparkle->MoveEffect(target);
    // Arrival shows as a jump to x = -10000, far from the target at -2. The exact comparison works
    // because that value has an exact float form.
    EXPECT_TRUE(RunUntil([&] { return sparkle->Object()->Position().x == -10000; }, 4));
}

TEST_F(Widgets, ANoteSurvivesItsXmlForm) {
    const auto written = SceneObject::Create()->AddComponent<::Note>();
    const auto read = SceneObject::Create()->AddComponent<::Note>();
    // The "<" has to be escaped in XML and restored on reading.
    written->text = "a < b";
    written->tags = {"x", "y"};
    written->expanded = false;
    written->scrollPos = {1.5f, 2};
    // The document owns the nodes made in it, so it has to live until SetNode has read them.
    pugi::xml_document document;
    read->SetNode(written->GetNode(document));
    EXPECT_EQ(std::tuple(read->text, read->tagsStr, read->expanded, read->scrollPos),
              std::tuple("a < b", "x; y", false, Vector2(1.5f, 2)));
}

// A game that an earlier test in this process left up sleeps meanwhile, where on the test's scratch content it looked
// for templates of its own that are not there and logged it among the errors that the test counts.
class MaterialCache : public EngineTest {
    const WorldAside m_aside;
};

TEST_F(MaterialCache, ALoadThatFailedIsTriedAgain) {
    // One material has a file with unusable content, one is good, and "missing" has no file at
    // all.
    UseScratchContent({{"materials/broken.txt", "no such material"}, {"materials/grey.txt", "grey\n"}});
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Task<> load = MaterialCacheManager::PreloadAsync(std::vector<std::string>{"broken", "grey", "missing"});
        Tick(2);
        EXPECT_ANY_THROW(load.Result());
        // Exactly one error is logged per attempt, naming the absent file. Seeing it again in the
        // second round shows that the failure was not remembered.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("missing")));
    }
    // GetInstance hands out a separate material: changing it must leave the shared one that Get
    // returns as it was.
    MaterialCacheManager::GetInstance("grey")->saturation = 1;
    EXPECT_EQ(MaterialCacheManager::Get("grey")->saturation, 0);
}

namespace views = Qelm::UI2;

// A view that does nothing but count its loads. The counter is static, so it adds up over all
// instances and tells a newly loaded view from a reused one.
class PlainView : public views::UIPanelBase {
public:
    void Load() override { ++loads; }
    void Show() override {}
    void Hide() override {}
    void Unload() override {}

    static inline int loads = 0;
};
REGISTER_COMPONENT(PlainView);

TEST_F(Widgets, AViewLayerHidesWhatIsCoveredQueuesTheRestAndReusesViews) {
    using enum views::UIVisibleType;
    engine::Templates::AddText("test/view", R"(<Template><PlainView caching="true"/></Template>)");
    const auto layer = Build("<Template><PopupLayer/></Template>")->GetComponent<views::AUILayer>();
    const auto open = [&](const char* id, views::UIVisibleType type, views::UIPriority priority) {
        const auto request = MakeShared<views::UIDataBase>("test/view");
        request->UniqueId = id;
        request->VisibleType = type;
        request->Prio = priority;
        layer->Open(request);
    };
    // Gives one character per view in the layer's list, in order, with "-" for a view that is
    // listed but currently hidden.
    const auto visible = [&] {
        Tick(5);
        std::string ids;
        for (const auto& view : layer->GetVisibleViews())
            ids += view->IsVisible() ? view->data->UniqueId : "-";
        return ids;
    };

    // C excludes, which hides the attached B but not the standing A, and D then attaches on top:
    // "A-CD". The second request for A adds no entry, since that id is already open.
    for (const auto& [id, type] : {std::pair{"A", Stand}, {"B", Attach}, {"C", Exclude}, {"D", Attach}, {"A", Stand}})
        open(id, type, views::UIPriority::Foreground);
    open("E", Exclude, views::UIPriority::Enqueue);
    EXPECT_EQ(visible(), "A-CD");
    // Closing from the end, D goes first, then C, which uncovers B. E was queued and appears when
    // the list has emptied.
    for (const char* after : {"A-C", "AB", "A", "E"}) {
        layer->GetVisibleViews().back().As<PlainView>()->ClosePanel();
        EXPECT_EQ(visible(), after);
    }
    // A, B, C and D are loaded, while E takes over a cached view, so five shown ids cost four
    // loads.
    EXPECT_EQ(PlainView::loads, 4);
}

// A panel turns to the language's direction as it is made, when the language changes while it is shown, and when it
// is shown again after a change made while it was hidden, as a pooled panel is; a turned copy is not turned twice.
TEST_F(Widgets, RightToLeftFollowsTheLanguageWhileShownAndWhenShownAgain) {
    const auto panel = Build(R"(<Template size="400,100"><MirrorForRightToLeft/>
        <Object name="Badge" size="40,40" anchor="left" position="30,0"/></Template>)");
    const auto badgeX = [](const Ref<SceneObject>& root) {
        return engine::RectTransform::Find(*root->FindDescendant("Badge"))->AnchoredPosition().x;
    };
    const float leftToRight = badgeX(panel);
    // Mirroring shows as a change of sign, which a position of 0 could not reveal.
    ASSERT_NE(leftToRight, 0);
    LanguageManager::PlayerSelectedNewLanguage("ar");
    EXPECT_EQ(badgeX(panel), -leftToRight);
    EXPECT_TRUE(panel->GetComponent<MirrorForRightToLeft>()->IsMirrored());
    const auto copy = Instantiate(panel);
    // The copy is made from a panel already turned, so turning it again would bring back the
    // positive value.
    EXPECT_EQ(badgeX(copy), -leftToRight);

    panel->SetActive(false);
    LanguageManager::PlayerSelectedNewLanguage("en");
    EXPECT_EQ(badgeX(panel), -leftToRight);
    panel->SetActive(true);
    EXPECT_EQ(badgeX(panel), leftToRight);
    EXPECT_EQ(badgeX(copy), leftToRight);
}

} // namespace
