// The small pieces around a level: utilities, configuration records and the popup layer.

#include "engine/canvas/canvas.h"
#include "engine/render/sprite.h"
#include "match3/level/hud/progress_bar.h"
#include "match3/level/popup/popup_panel.h"
#include "match3/level/popup/ui_box_overlay.h"
#include "match3/level/popup/ui_element_effect.h"
#include "match3/level/popup/ui_element_effect_actions.h"
#include "match3/level/prop_config.h"
#include "match3/level/tutor_config.h"
#include "match3/level/util/sorting_layer_helper.h"
#include "match3/level/util/time_manager.h"
#include "match3/model/config/config_reader.h"
#include "support/platform_test.h"

namespace match3 {
namespace {

using engine::DateTime;
using LevelParts = PlatformTest;

TEST(DayChange, ComesAtThreeAlsoAfterALeapYear) {
    // IsCrossDay takes the present moment first; the lambda turns the arguments round so that the
    // cases read in order of time. The 3 is the hour at which a new day begins.
    const auto changes = [](DateTime last, DateTime now) { return TimeManager::IsCrossDay(now, last, 3, false); };
    EXPECT_TRUE(changes(DateTime(2026, 3, 4, 2, 59, 0), DateTime(2026, 3, 4, 3, 0, 0)));
    // The date changes, but 2:00 still belongs to the day that began at 3:00 on the 4th.
    EXPECT_FALSE(changes(DateTime(2026, 3, 4, 23, 0, 0), DateTime(2026, 3, 5, 2, 0, 0)));
    // A clock set back by a day must not count as a new one.
    EXPECT_FALSE(changes(DateTime(2026, 3, 5, 12, 0, 0), DateTime(2026, 3, 4, 12, 0, 0)));
    // 2028 has 366 days, so the day of the year drops from 366 to 1 here. Comparing that number
    // without the year would miss the change.
    EXPECT_TRUE(changes(DateTime(2028, 12, 31, 12, 0, 0), DateTime(2029, 1, 1, 12, 0, 0)));
}

TEST(TutorStep, SurvivesWritingAndNeedsEveryKey) {
    TutorConfig step;
    step.ctrlCells = {{4, 3}, {4, 4}};
    step.gameObjNames = "moves";
    Json record = step.GetConfigDict();
    // The comparison goes through ToString, so it covers just the fields which that text contains.
    EXPECT_EQ(TutorConfig(record, "null").ToString(), step.ToString());

    record.Remove("useProp");
    EXPECT_THROW(TutorConfig(record, "first"), ConfigError);
}

TEST_F(LevelParts, BoosterRowsAreFoundByKind) {
    const PropConfig& props = PropConfig::Current();
    // The table is filled while frames run, so the reference taken above may still show no rows.
    // Without this wait the lookups below could fail for want of data.
    ASSERT_TRUE(RunUntil([&] { return !props.items.empty(); }));
    EXPECT_FALSE(props.IsPropUnlock(PropsType::Spoon, 9));
    // The unlocking bound is inclusive: 9 is too early, 10 is enough.
    EXPECT_TRUE(props.IsPropUnlock(PropsType::Spoon, 10));
    // A lookup by number alone would return the spoon's row, so the kind of enum has to count too.
    EXPECT_EQ(props.GetPropItemByEnum(StartPropType::Stripe), nullptr) << "it has the spoon's number";
}

TEST_F(LevelParts, ASortingHelperStacksAllButSubtreesWithTheirOwn) {
    const Ref<SceneObject> root = SceneObject::Create();
    const auto addSprite = [&] { return SceneObject::Create("Sprite", root)->AddComponent<engine::Sprite>(); };
    const std::array sprites{addSprite(), addSprite(), addSprite()};
    // With a helper of its own, this sprite is outside the root helper's reach and keeps order 0
    // below.
    sprites[1]->Object()->AddComponent<SortingLayerHelper>();
    root->AddComponent<SortingLayerHelper>()->SortingOrder = 7;
    Tick();

    EXPECT_EQ(sprites[1]->GetSortingOrder(), 0);
    EXPECT_EQ(sprites[2]->GetSortingOrder(), 7);
    // This is the third child but only the second that the root's helper places, since sprites[1]
    // is passed over.
    EXPECT_FLOAT_EQ(sprites[2]->Object()->LocalPosition().z, -0.001f);
}

TEST_F(LevelParts, AProgressBarFillsAndFinishesOnce) {
    const Ref<ProgressBar> bar = SceneObject::Create()->AddComponent<ProgressBar>();
    bar->progressType = ProgressBar::ProgressType::Step;
    bar->progressStep = 0.25f;
    bar->finishedCallback = Note("full");
    // The target lies beyond a full bar, yet "full" may be heard just once, and before the tween's
    // own callback.
    bar->SetValueTween(1.5f, Note("arrived"));
    Tick(3);
    EXPECT_EQ(Heard(), Texts{});
    Tick(9);
    EXPECT_EQ(Heard(), (Texts{"full", "arrived"}));
}

TEST_F(LevelParts, TheOverlayLiesUnderTheTopmostPopup) {
    // Instance() gives null while no manager exists; GetInstance() further down is what brings one
    // into being.
    if (UIManager::Instance())
        GTEST_SKIP()
            << "a match-3 level that an earlier test in this process left up keeps the one overlay, which goes "
               "from scene to scene, and its holders";
    const Ref<SceneObject> canvas = SceneObject::Create("UI");
    canvas->AddComponent<engine::Canvas>();
    const Ref<UIBoxOverlay> overlay = SceneObject::Create("Overlay", canvas)->AddComponent<UIBoxOverlay>();
    UIManager::GetInstance()->CreateUIHierarchy();
    // All shows and hides share this one request, so changing wayType later affects the calls that
    // follow.
    const auto request = MakeShared<PopupPanelAnimInfo>();
    request->wayType = PopupPanelWayType::Recover;
    const auto show = [&] {
        const Ref<PopupPanel> panel = SceneObject::Create()->AddComponent<PopupPanel>();
        UIManager::Instance()->AddToHolder(UIHolderType::Box, panel->Object(), false);
        // Subscribed before the show starts, so that an end reported during the call would be
        // heard as well.
        panel->OnShowDone.Subscribe(this, Note("shown"));
        panel->ShowPopupPanel(request);
        return panel;
    };
    // A sibling index one lower means directly beneath the panel, with nothing in between.
    const auto liesUnder = [&](const Ref<PopupPanel>& panel) {
        return overlay->Object()->IsActive() &&
               overlay->Object()->SiblingIndex() + 1 == panel->Object()->SiblingIndex();
    };

    const Ref<PopupPanel> lower = show();
    const Ref<PopupPanel> upper = show();
    EXPECT_TRUE(liesUnder(upper));
    // No frame has run since either show began. Hiding the upper panel ends its show at once,
    // while the lower one is still under way, so exactly one note is heard.
    upper->HidePopupPanel(request);
    EXPECT_EQ(Heard(), Texts{"shown"}) << "an interrupted show still ends";
    RunFor(0.5);
    // The reference turns false because the hidden panel has been destroyed; the overlay then
    // moves back beneath the lower one.
    EXPECT_FALSE(upper);
    EXPECT_TRUE(liesUnder(lower));

    request->wayType = PopupPanelWayType::SLIDE_UP;
    lower->HidePopupPanel(request);
    RunFor(0.6);
    // With no popup left there is nothing to lie under, so the overlay switches itself off.
    EXPECT_FALSE(overlay->Object()->IsActive());
}

TEST_F(LevelParts, AnElementIgnoresPressesWhileItComesAndLaterHidesItself) {
    engine::Templates::AddText("popping_button", R"(
        <Template>
          <Button/>
          <UIElementEffectPendantJellyPopAction/>
          <UIElementEffect showAction="." activeChange="true" autoHideTimeLength="2"/>
          <Object name="Content"/>
        </Template>)");
    const Ref<UIElementEffect> effect = Instantiate("popping_button")->GetComponent<UIElementEffect>();
    engine::PointerEvent press;
    effect->ShowAnim();
    // This press falls into the show animation and must not break it off.
    effect->OnPointerDown(press);
    EXPECT_TRUE(effect->IsShowAction());

    RunFor(0.8);
    // By now the show has ended, so the same press takes effect and shrinks the view to 0.85.
    effect->OnPointerDown(press);
    RunFor(0.3);
    EXPECT_FLOAT_EQ(effect->effectView->LocalScale().x, 0.85f);
    // That makes 0.8 + 0.3 + 2 = 3.1 seconds since ShowAnim, enough for the show and the 2 seconds
    // of autoHideTimeLength, but the hide animation is still running.
    RunFor(2);
    EXPECT_TRUE(effect->IsHideAction());
    RunFor(1);
    // activeChange="true" makes the end of the hide deactivate the view.
    EXPECT_FALSE(effect->effectView->IsActive());
}

} // namespace
} // namespace match3
