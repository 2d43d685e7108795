#include "engine/locale/locale.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"
#include "engine/scene/world.h"
#include "game/game.h"
#include "ui/dialogs/modal_dialog_definition.h"
#include "ui/framework/android_back_path_item.h"
#include "ui/framework/popup_ui_base.h"
#include "ui/framework/ui_panel_base.h"
#include "ui/framework/ui_panel_scene_change.h"
#include "ui/framework/ui_pool_manager.h"
#include "ui_test.h"

using testing::ElementsAre, testing::IsEmpty;

namespace {

class SlidingPopup : public PopupUIBase {
public:
    void OnRefresh() override { hooks += "refresh "; }
    void OnShowBegin() override { hooks += "showBegin "; }
    void OnShowEnd() override { hooks += "showEnd "; }
    void OnHideBegin() override { hooks += "hideBegin "; }
    void OnHideEnd() override { hooks += "hideEnd "; }
    void OnRemove() override { hooks += "remove "; }

    static inline std::string hooks;
};
REGISTER_COMPONENT(SlidingPopup);

class Wordy : public UIPanelBase {
public:
    void OnLanguageChanged() override { heard.push_back(engine::Locale::Selected()); }

    static inline std::vector<std::string> heard;
};
REGISTER_COMPONENT(Wordy);

class Panels : public UiTest {
protected:
    // A template's address is taken for the rest of the process, so an earlier test here may have added it already.
    Panels() {
        SlidingPopup::hooks.clear();
        if (engine::Templates::Exists("test/A"))
            return;
        engine::Templates::AddText("test/panels", R"(<Templates>
            <Repeat for="name" in="A,B,C">
              <Template address="${name}" base="kit/panel"><UIPanelBase/><Button name="Mask"/></Template>
            </Repeat>
            <Template address="Drawer"><SlidingPopup/><Object name="Container" size="100"/></Template>
            <Template address="Wordy" base="kit/panel"><Wordy/></Template>
            <Template address="Row" size="100"/>
            </Templates>)");
    }

    static Shared<UIPanelDataBase> Request(std::string name) { return MakeShared<UIPanelDataBase>(std::move(name)); }

    void Open(std::initializer_list<const char*> names) {
        for (const char* name : names) {
            ui.ShowUI(Request(name));
            Settle();
        }
    }

    // The tests count what they park beside the objects that others parked.
    static int Parked() { return UIPoolManager::Instance()->Object()->ChildCount(); }

    float MaskOf(std::string_view name) const {
        return ui.TryGetUI(name)->Object()->Find("Mask")->GetComponent<engine::CanvasGroup>()->alpha;
    }
};

TEST_F(Panels, CallbacksComeInOrderAndThePanelStaysListedWhileItHides) {
    const auto note = [this](std::string word) { return [say = Note(word)](const Ref<UIBase>&) { say(); }; };
    const auto request = Request("A")
                             ->SetShowCallBack(note("show start"), note("show end"))
                             ->SetHideCallBack(note("hide start"), note("hide end"));
    ui.ShowUI(request, Note("opening"), Note("opened"));
    EXPECT_TRUE(ui.HasUIShow() && !ui.HasUIInStack());
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("opening", "show start", "show end", "opened"));

    const Ref<UIBase> panel = ui.TryGetUI("A");
    ui.TryShowTipActionWithoutUI(false, Note("put off"));
    ui.HideUI("A", Note("closing"), Note("closed"));
    ui.HideUI("A", Note("again"), Note("again"));
    RunFor(0.2);
    EXPECT_TRUE(ui.ContainesUI("A"));
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("closing", "hide start", "hide end", "closed", "put off"));
    EXPECT_FALSE(panel || ui.HasUIShow());
}

TEST_F(Panels, OnlyTheRequestThatIsOpeningIsRefused) {
    for (const char* name : {"A", "A", "B", "A"})
        ui.ShowUI(Request(name));
    Settle();
    EXPECT_THAT(OnScreen(), ElementsAre("A", "B", "A"));
}

TEST_F(Panels, TheQueueWaitsForTheStackAndGetsPastAMissingPanel) {
    Open({"C"});
    for (const char* name : {"A", "Nowhere", "B", "A"})
        ui.AddToWaitShowList(Request(name));
    for (const char* next : {"A", "B"}) {
        AndroidBackPathItem::AndroidBackButtonPressed();
        Settle();
        EXPECT_THAT(OnScreen(), ElementsAre(next));
    }
    Click("Mask");
    Settle();
    EXPECT_FALSE(ui.HasUIShow());
}

TEST_F(Panels, UnmanagedOnesAreFoundButBlockNothing) {
    ui.ShowUI(Request("A")->SetManagedBySystem(false));
    Settle();
    EXPECT_TRUE(ui.TryGetUI<UIPanelBase>("A"));
    EXPECT_FALSE(ui.TryGetUI<PopupUIBase>("A") || ui.ContainesUI("A") || ui.HasUIShow());
    ui.AddToWaitShowList(Request("B"));
    Settle();
    ui.CloseAllUI();
    Settle();
    EXPECT_THAT(OnScreen(), ElementsAre("A"));
}

TEST_F(Panels, OnlyTheTopOneShowsItsMask) {
    Open({"A", "B"});
    EXPECT_EQ(MaskOf("A"), 0);
    EXPECT_EQ(MaskOf("B"), 1);
    ui.CloseUIPanel_StackFirst();
    Settle();
    EXPECT_EQ(MaskOf("A"), 1);
}

TEST_F(Panels, AHideCutsAShowShort) {
    ui.ShowUI(Request("Drawer"), {}, Note("opened"));
    RunFor(0.15);
    ui.HideUI("Drawer");
    EXPECT_FALSE(ui.HasInShowingUI());
    Settle();
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(SlidingPopup::hooks, "refresh showBegin hideBegin hideEnd remove ");
    EXPECT_FALSE(ui.HasUIShow());
}

// Away from home: what waited is held over for the home (tests/play/waiting_panels_after_close_all.play).
TEST_F(Panels, ClosingAllClearsTheScreenHoldsTheQueueOverAndThenOpensWhatWasRegistered) {
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, which is at home";
    Open({"A", "Drawer", "B"});
    ui.AddToWaitShowList(Request("B"));
    ui.TryShowTipActionWithoutUI(false, Note("put off"));
    ui.AddPanelAfterAllClose("key", Request("C"), UIShowLayer::Popup);
    ui.AddPanelAfterAllClose("key", Request("A"), UIShowLayer::Popup);
    ui.CloseAllUI(true, true, Note("closed"));
    EXPECT_FALSE(ui.HasUIInStack());
    RunFor(1);
    EXPECT_THAT(Heard(), ElementsAre("closed", "put off"));
    EXPECT_THAT(OnScreen(), ElementsAre("C"));
    ui.HideUI("C");
    Settle();
    EXPECT_FALSE(ui.HasUIShow());

    ui.CloseAllUI(false, false, Note("at once"));
    EXPECT_THAT(Heard(), ElementsAre("at once"));
    EXPECT_THAT(OnScreen(), IsEmpty());
}

TEST_F(Panels, EachOpenModeLeavesOnScreenWhatIsOnTheStack) {
    const struct {
        ShowUIType mode;
        const char* name;
        Texts after;
    } cases[] = {
        {ShowUIType::AddFirst, "C", {"A", "Drawer", "B", "C"}},
        {ShowUIType::RemoveAll, "C", {"C"}},
        {ShowUIType::ReplaceFirst, "C", {"A", "Drawer", "C"}},
        {ShowUIType::RefreshSame, "Drawer", {"A", "Drawer"}},
        {ShowUIType::RefreshSame, "A", {"A"}},
        {ShowUIType::RefreshSame, "C", {"A", "Drawer", "B", "C"}},
    };
    for (const auto& [mode, name, after] : cases) {
        SCOPED_TRACE(std::string(EnumName(mode)) + " " + name);
        Open({"A", "Drawer", "B"});
        ui.OpenUIPanel(name, UIShowLayer::Popup, mode);
        RunFor(1);
        EXPECT_EQ(OnScreen(), after);
        EXPECT_EQ(ui.Stack().size(), after.size());
        ui.CloseAllUI();
        Settle();
    }
}

TEST_F(Panels, ReplacingTheOnlyPanelKeepsTheQueueWaiting) {
    Open({"A"});
    ui.AddToWaitShowList(Request("B"));
    ui.OpenUIPanel("C", UIShowLayer::Popup, ShowUIType::ReplaceFirst);
    RunFor(1);
    EXPECT_THAT(OnScreen(), ElementsAre("C"));
    EXPECT_EQ(ui.WaitingCount(), 1);
}

TEST_F(Panels, ThePoolHandsObjectsBackInOrderAndKeepsOnlySoMany) {
    const Ref<UIPoolManager> pool = UIPoolManager::Instance();
    TakeParked("Row");
    const int before = Parked();
    pool->WarmSpawn({"Row", "Row", "Nowhere"});
    Settle();
    ASSERT_EQ(Parked(), before + 1);
    const Ref<SceneObject> warm = pool->Object()->Child(before);
    const Ref<SceneObject> second = Instantiate("Row"), surplus = Instantiate("Row");
    pool->UnSpawn("Row", second, 2);
    pool->UnSpawn("Row", surplus, 2);
    Tick();
    EXPECT_FALSE(surplus || second->IsActiveInHierarchy());
    EXPECT_EQ(pool->Spawn("Row", ui.ugui_mainTran()).Result(), warm);
    EXPECT_TRUE(warm->IsActiveInHierarchy());

    const Ref<SceneObject> doomed = SceneObject::Create();
    const auto orphan = pool->Spawn("A", doomed);
    DestroyNow(doomed);
    Settle();
    EXPECT_FALSE(orphan.Result());
}

// A panel soon to show is parked ahead with the pictures of its images, sprites and rigs read, a hidden part's
// excepted; the next showing takes the parked one.
TEST_F(Panels, APreparedPanelIsParkedWithItsPicturesReadAhead) {
    engine::Atlas::Instance().Reset();
    engine::Templates::AddText("test/banner",
                               R"(<Template address="Banner" base="kit/panel"><UIPanelBase/><Button name="Mask"/>
        <Image name="Glow" picture="ui/glow"/>
        <Object name="Sun"><Sprite picture="ui/rays"/></Object>
        <Object name="Ribbon"><RigGraphic rig="victory_banner"/></Object>
        <Object name="Hidden" active="false"><Image picture="hud/isles_map"/></Object>
        </Template>)");
    const auto texture = [](std::string_view path) { return engine::Picture::Get(path)->texture; };
    // A game left up by an earlier test in this process may have read the hidden part's map ahead for a panel of its
    // own and not shown it yet.
    TakeReadingsAhead({engine::Picture::Get("hud/isles_map")});
    const Ref<UIPoolManager> pool = UIPoolManager::Instance();
    TakeParked("Banner");
    // The parked one is the one that the preparation gives: a game left up parks objects of its own meanwhile.
    const Task<Ref<SceneObject>> prepared = pool->Prepare("Banner");
    Settle();
    ASSERT_TRUE(prepared.IsDone());
    const Ref<SceneObject> parked = prepared.Result();
    ASSERT_TRUE(parked);
    EXPECT_EQ(parked->Parent(), pool->Object());
    for (const std::string_view path : {"ui/glow", "ui/rays", "hud/victory_wreath", "hud/victory_ribbon"})
        EXPECT_TRUE(texture(path)->IsReadingAhead()) << path;
    EXPECT_FALSE(texture("hud/isles_map")->IsReadingAhead());

    const Task<Ref<SceneObject>> again = pool->Prepare("Banner");
    Settle();
    EXPECT_EQ(again.Result(), parked);
    EXPECT_EQ(std::ranges::count_if(pool->Object()->Children(),
                                    [&](const Ref<SceneObject>& object) { return object->Name() == parked->Name(); }),
              1);
    ui.ShowUI(Request("Banner"));
    Settle();
    EXPECT_EQ(ui.TryGetUI("Banner")->Object(), parked);
}

TEST_F(Panels, AListOfRowsGoesBackInItsOrderPassingOverAGapAndEndsEmpty) {
    const Ref<UIPoolManager> pool = UIPoolManager::Instance();
    TakeParked("Row");
    const auto row = [] { return Instantiate("Row")->GetComponent<engine::RectTransform>(); };
    std::vector<Ref<engine::RectTransform>> rows{row(), nullptr, row(), row()};
    const Ref<SceneObject> first = rows.at(0)->Object(), second = rows.at(2)->Object(), surplus = rows.at(3)->Object();
    pool->UnSpawnAll("Row", rows, 2);
    Tick();
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(surplus);
    EXPECT_EQ(pool->Spawn("Row", ui.ugui_mainTran()).Result(), first);
    EXPECT_EQ(pool->Spawn("Row", ui.ugui_mainTran()).Result(), second);
}

TEST_F(Panels, TheCoverRunsOnlyTheLastActionAndWaitsForItsSignal) {
    if (Game::Instance())
        GTEST_SKIP() << "an earlier test in this process left a game up, whose cover is made already";
    UIPanel_SceneChange::EnterScene(Note("too early"));
    ui.InitSceneChange();
    Settle();
    const Ref<UIPanel_SceneChange> cover = UIPanel_SceneChange::Instance();
    UIPanel_SceneChange::EnterScene(Note("first"));
    Tick(3);
    UIPanel_SceneChange::EnterScene(Note("second"), true);
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("second"));

    engine::World::SetActiveScene("Scene_Level");
    engine::World::SceneLoaded().Raise("Scene_Level");
    Settle();
    EXPECT_TRUE(cover->IsUp());
    UIPanel_SceneChange::CloseWhenReady();
    Settle();
    EXPECT_FALSE(cover->IsUp() || cover->Object()->IsActive());

    UIPanel_SceneChange::EnterScene([] { engine::World::SceneLoaded().Raise("Scene_Level"); });
    Settle();
    EXPECT_FALSE(cover->IsUp());
}

TEST(BackPath, AnEndedLevelLeavesThePathWithTheMapAfterIt) {
    for (const char* level : {"A", "B", "B", "A"})
        AndroidBackPathItem::AddLevel(level);
    AndroidBackPathItem::AddWorldMap();
    AndroidBackPathItem::LevelJustWonOrLost("A");
    EXPECT_EQ(AndroidBackPathItem::BackButtonStack.size(), 1u);
    EXPECT_TRUE(AndroidBackPathItem::IsLastItemLevelId("B"));
}

// A panel that writes words from code hears of another language at once, so that the frame of the change, which a
// tap in that frame brings, draws its new words.
TEST_F(Panels, APanelThatIsUpHearsOfAnotherLanguageAtOnce) {
    Open({"Wordy"});
    Wordy::heard.clear();
    engine::Locale::Select("ja");
    EXPECT_THAT(Wordy::heard, ElementsAre("ja"));
    engine::Locale::Select("en");
    EXPECT_THAT(Wordy::heard, ElementsAre("ja", "en"));
}

} // namespace

namespace {

// Asks for a panel in a frame, and from there looks for it a frame at a time, each look waiting behind whatever the
// frame before scheduled: how many frames after the request it finds the panel made.
Task<> AskAndLook(std::string name, Shared<int> framesUntilMade) {
    co_await WaitFrame();
    UISystem::Instance().ShowUI(MakeShared<UIPanelDataBase>(name));
    for (*framesUntilMade = 0; !UISystem::Instance().TryGetUI(name) && *framesUntilMade < 10; ++*framesUntilMade)
        co_await WaitFrame();
}

} // namespace

// A panel's first showing asked for within a frame is made in the frame that it was when its blueprint was worked out
// in that frame, and ahead of what waits behind the request, now that the blueprint is worked out on another thread
// while the frame goes on: what else waits in those frames finds it as before.
TEST_F(Panels, AFirstShowingIsMadeInTheFrameItWasWhereverItsBlueprintIsWorkedOut) {
    engine::Templates::Addresses(); // every template read, so that the blueprint may be worked out on another thread
    engine::Templates::AddText("test/first_showing", R"(<Templates>
        <Template address="FirstShowing" base="kit/panel"><UIPanelBase/><Button name="Mask"/></Template>
        </Templates>)");
    const auto frames = MakeShared<int>(-1);
    AskAndLook("FirstShowing", frames);
    Settle();
    EXPECT_EQ(*frames, 3);
}
