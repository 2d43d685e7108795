/*
 * Places objects on a test meadow, drives them through calls, button clicks and simulated time,
 * and checks the state they end in. Helpers in the fixture start a building site, make a launcher
 * and press a button of the panel on top, and the tests then advance frames or seconds before they
 * look, since dialogs, volleys, tweens and upgrades take time. Money is set through the static
 * Currencies before a purchase and read back after it, so prices show as differences. UISystem,
 * Currencies and the definitions are reached globally, which is why some tests put back what they
 * change.
 */
#include "data/catalogues/build_menu_item_definition.h"
#include "data/catalogues/shop_menus.h"
#include "data/definitions/projectile_definition.h"
#include "economy/currencies.h"
#include "economy/shops/ui_panel_confirm_purchase.h"
#include "engine/canvas/ui.h"
#include "engine/tween/tweens.h"
#include "fx/components/component_base_anim_tween.h"
#include "fx/components/component_constructible.h"
#include "fx/components/component_object_info_bar.h"
#include "fx/components/component_projectile_launcher.h"
#include "fx/components/component_spawner.h"
#include "fx/components/direct_upgrade_object.h"
#include "fx/tween/game_tween.h"
#include "garden/objects/meadow_test.h"
#include "services/save/object_part_records.h"
#include "ui/framework/ui_system.h"
#include "ui/hud/component_currency_bar.h"

namespace {

// Holds no state of its own: the helpers work on the meadow of MeadowTest and on the global
// UISystem.
class BoardBehaviours : public MeadowTest {
protected:
    // Presses a button of the top panel, once that is up.
    void Press(std::string_view name) {
        // A panel needs a moment to open, so callers can press right after the call that shows it.
        // The time also runs for the board, which a test has to reckon with.
        RunFor(0.7);
        // A failed ASSERT leaves just this helper, which must return void for it, and the calling
        // test goes on.
        ASSERT_TRUE(UISystem::Instance().HasUIInStack());
        UISystem::Instance().Stack().back()->Object()->FindDescendant(name)->GetComponent<engine::Button>()->Click();
    }

    Ref<Component_Constructible> StartBuilding() {
        // The first menu entry carries the numbers that the tests rest on: 300 seconds of work,
        // since 60 done leave 240, and a MonsterHouse_1 at the end. Another entry in front would
        // break them.
        const Ref<Component_Constructible> site = Place("BuildSite_1x1", {{1, 1}})->Constructible;
        site->Init(*Component_NGUI_BuildMenu::MenuItemDefinitions.front());
        return site;
    }

    // A stone that shoots volleys of two.
    Ref<Component_ProjectileLauncher> MakeLauncher() {
        const Ref<DrawnObject> owner = Place("Stone_5_Root", {{0, 0}});
        // Taken through the fixture, which gives the stone its own definition back as the test ends.
        Def("Stone_5_Root")->ProjectileDef_BasicAttack = ProjectileDefinition::TryGetDef("Elf_4");
        // The launcher sits on a child object of the stone, so it learns its owner through Init
        // and not from its own object.
        const auto launcher =
            SceneObject::Create("Hand", owner->Object())->AddComponent<Component_ProjectileLauncher>();
        launcher->Init(owner);
        return launcher;
    }
};

// The meter is up two frames after work was done and gone one frame later, when no more work has
// come in.
TEST_F(BoardBehaviours, ASiteShowsItsBarOnlyDuringWorkAndCanBeSpedUpWithoutIt) {
    const auto site = StartBuilding();
    Currencies::SetPremium(5);
    site->AddProgress(60);
    Tick(2);
    EXPECT_TRUE(At({1, 1})->HasProgressMeter());
    Tick();
    EXPECT_FALSE(At({1, 1})->HasProgressMeter());

    // The site goes through its own save data, and the remaining time must survive that: 300 - 60
    // = 240 seconds.
    site->InitFromSaveData(site->GetSaveDataObject());
    EXPECT_FLOAT_EQ(site->m_timeLeft->TimeLeft(), 240);
    site->Event_SpeedUpClicked();
    Press("Confirm");
    // Skipping 240 seconds costs 2 of the 5 gems. The building then stands after one more second
    // of work and two frames.
    EXPECT_EQ(Currencies::Premium(), 3);
    site->AddProgress(1);
    Tick(2);
    EXPECT_EQ(Count("MonsterHouse_1"), 1);
}

TEST_F(BoardBehaviours, ASiteThatFinishesUnderTheDialogCostsNothing) {
    const auto site = StartBuilding();
    Currencies::SetPremium(5);
    site->Event_SpeedUpClicked();
    // These 300 seconds are the whole building time, so the work is done while the dialog still
    // waits for an answer.
    site->AddProgress(300);
    // The confirmation comes twice, straight to the site here and through the button 0.7 seconds
    // later. Neither may take a gem.
    site->Event_SpeedUpConfirmed();
    Press("Confirm");
    EXPECT_EQ(Currencies::Premium(), 5);
}

TEST_F(BoardBehaviours, ATempleCanBeUpgradedAfterAnUpgradeThatCouldNotBePaid) {
    const auto temple = Place("Zen_Temple_1", {{1, 1}})->GetComponent<DirectUpgradeObject>();
    // Both rounds use the same temple component, so the round that fails for lack of gems must
    // leave it ready for the next one.
    for (const int gemsAtTheEnd : {0, 45}) {
        Currencies::SetPremium(45);
        temple->OnUpgradeClicked();
        Press("Buy");
        // The balance is replaced after Buy and before the upgrade ends, so what counts is the sum
        // held at the end. With 0 no second temple appears; with 45 the price of 40 is taken then,
        // which leaves the 5 checked below.
        Currencies::SetPremium(gemsAtTheEnd);
        RunFor(3.5);
        EXPECT_EQ(Count("Zen_Temple_2"), gemsAtTheEnd == 0 ? 0 : 1);
    }
    EXPECT_EQ(Currencies::Premium(), 5);
}

TEST_F(BoardBehaviours, OnlyAPulseThatFindsRoomUsesACharge) {
    const Ref<DrawnObject> temple = Place("Zen_Temple_1", {{2, 2}});
    temple->m_spawnComponent->TrySpawn();
    Tick(2);
    EXPECT_EQ(Count("Life_Orb_3_Root"), 1);
    EXPECT_EQ(temple->m_spawnChargesLeft, 9);
    // Forty more pulses are more than the meadow has room for, so some of them place nothing.
    for (int pulse = 0; pulse < 40; ++pulse) {
        temple->m_spawnComponent->TrySpawn();
        Tick(2);
    }
    EXPECT_LT(Count("Life_Orb_3_Root"), 30);
    // One orb left 9 charges, so the full count is 10. Charges and orbs must add up to it: with 8
    // orbs standing, 2 charges are left, however many pulses were tried.
    EXPECT_EQ(temple->m_spawnChargesLeft, 10 - Count("Life_Orb_3_Root"));
}

TEST_F(BoardBehaviours, AVolleyHitsAndTheLauncherRestsWhenItsTargetIsGone) {
    const auto launcher = MakeLauncher();
    const Ref<DrawnObject> target = Place("Fruit_Tree_3", {{3, 0}});
    launcher->StartShootingAt(target);
    ASSERT_TRUE(RunUntil([&] { return target->HP < 30; }));
    // The wait above ends at the first hit. The extra 0.4 seconds let the second shot land but no
    // further volley, so 30 loses 2 * 9 and 12 remain.
    RunFor(0.4);
    EXPECT_FLOAT_EQ(target->HP, 30 - 2 * 9);

    target->DestroyDrawnObject(DeathReasonID::CheatUsed);
    RunFor(3);
    // Looking at every one of 120 frames catches a launcher that wakes or fires briefly, which one
    // look at the end could miss.
    for (int frame = 0; frame < 120; ++frame) {
        Tick();
        ASSERT_EQ(launcher->State(), ProjectileLauncherStateID::Off);
        ASSERT_EQ(Count("Projectile_Spark_Root"), 0);
    }
}

TEST_F(BoardBehaviours, AShotWaitsAtTheLauncherWhenOneOfTwoTargetsIsGone) {
    const auto launcher = MakeLauncher();
    launcher->StartShootingAt(Place("Fruit_Tree_6", {{3, 0}}));
    // Each stone becomes a target and is destroyed before a frame passes, while the tree stays as
    // the lasting target.
    for (int x = 0; x < 4; ++x) {
        const Ref<DrawnObject> gone = Place("Stone_1_Root", {{x, 4}});
        launcher->StartShootingAt(gone);
        gone->DestroyDrawnObject(DeathReasonID::CheatUsed);
    }
    for (int frame = 0; frame < 300; ++frame) {
        Tick();
        // The tree stands three cells away, so shots bound for it keep within the distance of 5,
        // and one that flies off without a target would pass it. A frame with no shots in the list
        // checks nothing.
        for (const Ref<DrawnObject>& shot : DrawnObject::DrawnObjectLists[Def("Projectile_Spark_Root")])
            ASSERT_LT(engine::Distance(shot->Position2D(), Vector2(launcher->Object()->Position())), 5);
    }
}

TEST_F(BoardBehaviours, TheIdleMotionComesBackOnlyWhileEnabled) {
    const Ref<DrawnObject> orb = Place("Life_Orb_4_Root", {{1, 1}});
    const auto isUp = [&] { return orb->DrawnY() - orb->Y() > 0.05f; };
    ASSERT_TRUE(RunUntil(isUp));
    // Idle motion is disabled before the tweens are stopped, so that nothing starts it anew after
    // the stop.
    GameTween::DisableBaseAnims(orb);
    // The orb has just been seen raised, so the stop must also bring it down. Left where it was,
    // it would meet isUp at once and fail the next check.
    GameTween::StopTweensOn(orb);
    EXPECT_FALSE(RunUntil(isUp, 5));
    GameTween::EnableBaseAnims(orb);
    EXPECT_TRUE(RunUntil(isUp, 5));
}

// A board object punches in proportion to its resting scale, from rest, and a stop by family puts it back at rest.
TEST_F(BoardBehaviours, ABoardObjectPunchesFromRestAndAStopByFamilyLeavesTheOthers) {
    const Ref<DrawnObject> bush = Place("Bush_2", {{2, 2}});
    GameTween::DisableBaseAnims(bush);
    GameTween::StopTweensOn(bush);
    // Resting and current scale differ on purpose: half of the resting 2 is 1, where half of the
    // current 3 would be 1.5.
    bush->m_restingScale = {2, 2, 1};
    bush->Object()->SetLocalScale({3, 3, 1});
    EXPECT_FLOAT_EQ(GameTween::GetRelativeScaleFactor(bush, 0.5f), 1);

    GameTween::PunchScale(bush, "pop");
    // No frame has run yet: the punch itself drops the scale from 3 to the resting 2 before it
    // swings.
    EXPECT_EQ(bush->Object()->LocalScale(), Vector3(2, 2, 1));
    RunFor(0.1);
    EXPECT_GT(bush->Object()->LocalScale().x, 2.45f) << "the swing is half the resting scale";
    GameTween::MoveBy(bush, "slide", 1, 1, 0, LoopType::None);
    RunFor(0.2);
    // The punch is 0.3 seconds old here and still swinging. Stopping the move must put the
    // position back exactly and leave the scale tween running.
    GameTween::StopTweensOfTypeOn(bush, TweenTypeID::Move);
    EXPECT_FALSE(engine::Tweens::IsTweening(bush->LocalPositionAnimTarget()));
    EXPECT_EQ(bush->LocalPositionAnimTarget()->LocalPosition(), bush->m_originalPosition);
    EXPECT_TRUE(GameTween::ObjectHasScaleAnimPlaying(bush));
    RunFor(1.5);
    EXPECT_FALSE(GameTween::ObjectHasScaleAnimPlaying(bush));
    EXPECT_TRUE(engine::Approximately(bush->Object()->LocalScale(), Vector3(2, 2, 1)));
}

TEST_F(BoardBehaviours, TheInfoBarStaysForASelectionAfterItHidItself) {
    const auto bar =
        Instantiate("ObjectInfoBar", UISystem::Instance().ugui_mainTran())->GetComponent<Component_ObjectInfoBar>();
    // The same bar serves both rounds, so a timer left over from the first would hide it too early
    // in the second. It has to last 11 seconds and be gone by 13 each time.
    for (const auto& [name, x] : {std::pair{"Bush_2", 0}, {"Grass_2", 2}}) {
        bar->ShowFor(Place(name, {{x, 0}}), false);
        RunFor(11);
        EXPECT_TRUE(bar->Object()->IsActive()) << name;
        RunFor(2);
        EXPECT_FALSE(bar->Object()->IsActive()) << name;
    }
}

TEST_F(BoardBehaviours, TheLastElfHouseOffersNoSaleAndIsKeptWhenAskedToBeSold) {
    const auto bar =
        Instantiate("ObjectInfoBar", UISystem::Instance().ugui_mainTran())->GetComponent<Component_ObjectInfoBar>();
    const Ref<DrawnObject> house = Place("MonsterHouse_1", {{0, 0}});
    bar->ShowFor(house, false);
    RunFor(0.5);
    EXPECT_FALSE(bar->btn_Sell->Object()->IsActive());
    EXPECT_FALSE(bar->btn_Delete->Object()->IsActive());

    // The sale is asked for directly, past the hidden button, so the refusal of the house itself
    // is tested. It answers with a popup.
    house->TrySell(true);
    ASSERT_TRUE(RunUntil([] { return UISystem::Instance().ContainesUI("UIPanel_CommonPopupSmall"); }));
    RunFor(1);
    // A Ref turns false when its object is destroyed, so this asks whether the house still stands.
    EXPECT_TRUE(house);

    const Ref<DrawnObject> second = Place("MonsterHouse_1", {{3, 0}});
    bar->ShowFor(second, false);
    RunFor(0.5);
    EXPECT_TRUE(bar->btn_Sell->Object()->IsActive());
    second->TrySell(true);
    // Confirms the sale on the house itself, without a click in a dialog.
    second->Event_TrySellConfirmed();
    RunFor(1);
    EXPECT_FALSE(second);
    EXPECT_TRUE(house);
}

// The bar and the count that the bars show go with the test, where in a shared test process the count went on
// closing its gap to the gems held, with a tick at each step heard by every later test.
TEST_F(BoardBehaviours, ACounterClosesAShareOfTheGapAtEachStep) {
    const auto bar = Instantiate("Bar_Premium")->GetComponent<Component_CurrencyBar>();
    struct CountAside {
        Ref<SceneObject> bar;
        // Left out of the braces below, so this default reads the count before the first step
        // overwrites it.
        int shown = Currencies::currentShowCountDict.Get(CurrencyID::Premium);
        // Runs however the test ends. The bar goes first, so it can no longer move the count that
        // is put back after it.
        ~CountAside() {
            engine::DestroyNow(bar);
            Currencies::currentShowCountDict.Set(CurrencyID::Premium, shown);
        }
    } const aside{bar->Object()};
    // Upwards a step is 4 percent of the gap, 1000 towards 2000 giving 1,040; downwards it is 20
    // percent, 1000 towards 0 giving 800. A share below one still moves by 1: 4 percent of 24 is
    // 0.96 and 0 becomes 1, 20 percent of 4 is 0.8 and 4 becomes 3. At the target nothing moves
    // and the call returns false.
    const struct {
        int shown;
        int target;
        const char* text;
    } steps[] = {{1000, 2000, "1,040"}, {1000, 0, "800"}, {0, 24, "1"}, {4, 0, "3"}, {7, 7, "7"}};
    for (const auto& step : steps) {
        Currencies::currentShowCountDict.Set(CurrencyID::Premium, step.shown);
        EXPECT_EQ(bar->UpdateNumIncrementally_FromTo(CurrencyID::Premium, step.target), step.shown != step.target);
        EXPECT_EQ(bar->t_Value->GetText(), step.text);
    }
}

TEST_F(BoardBehaviours, APurchaseIsConfirmedOnceAndOnlyWhenItCanBePaid) {
    // Shared with the callbacks by value, so the string lives as long as a panel that may still
    // call them.
    const auto answers = std::make_shared<std::string>();
    for (const int coins : {9, 10}) {
        Currencies::SetEmblems(coins);
        UISystem::Instance().ShowUI(
            MakeShared<UIPanelData_ConfirmPurchase>(ModalDialogDefinition::Presets::PurchaseConfirmation(
                "Buy", "Sure?", CurrencyID::Emblems, 10, false, Def("Bush_3"), false, [answers] { *answers += "yes "; },
                [answers] { *answers += "closed "; })));
        RunFor(0.7);
        // Looked up once, so all three clicks go to this panel whatever the first one does to the
        // stack.
        const Ref<SceneObject> panel = UISystem::Instance().Stack().back()->Object();
        // The clicks follow each other without a frame between them, the second standing for a
        // double press. At a price of 10, 9 coins give just "closed ", and 10 coins give one "yes
        // " and then "closed ".
        for (const char* button : {"Confirm", "Confirm", "Close"})
            panel->FindDescendant(button)->GetComponent<engine::Button>()->Click();
        RunFor(1);
    }
    EXPECT_EQ(*answers, "closed yes closed ");
}

} // namespace
