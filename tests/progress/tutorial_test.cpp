/*
 * Runs tutorials, which are named lists of steps, through the one UI_TutorManager and watches the
 * layer they draw on. Play installs the data and begins the first step; GoNextTutor, a timer or a
 * tap then ends a step and begins the next, and ForceEndTutor breaks off. NotingStep writes its
 * beginning and end to the fixture's log, and Reports reads what was told to the host. Since the
 * manager is shared between tests, the fixture ends the tutorial and drops its data and cached
 * flags afterwards.
 */
#include "engine/assets/assets.h"
#include "engine/canvas/button.h"
#include "engine/canvas/image.h"
#include "engine/canvas/pointer_event.h"
#include "engine/canvas/rect_transform.h"
#include "engine/render/screen.h"
#include "engine/values/json.h"
#include "platform/storage/save_utils.h"
#include "progress/tutorial/ui_dialogue_tip.h"
#include "progress/tutorial/ui_tutor_data.h"
#include "progress/tutorial/ui_tutor_layer.h"
#include "progress/tutorial/ui_tutor_manager.h"
#include "ui/ui_test.h"

using testing::ElementsAre, testing::IsEmpty;

namespace {

// Steps that report what happens to them.
class NotingStep : public UI_TutorAtomBaseData {
public:
    // The log belongs to the caller and must outlive the step, which keeps a bare pointer to it.
    explicit NotingStep(std::string name, std::vector<std::string>* log) : m_name(std::move(name)), m_log(log) {}
    void OnBeginTutor(const Ref<UI_TutorLayer>& layer) override {
        // Noted before the hook runs, because the hook may move on at once, and the notes of this
        // end and the next beginning have to follow.
        m_log->push_back("begin " + m_name);
        if (onBegin)
            onBegin(layer);
    }
    void OnEndTutor(const Ref<UI_TutorLayer>& layer) override {
        m_log->push_back("end " + m_name);
        UI_TutorAtomBaseData::OnEndTutor(layer);
    }
    std::function<void(const Ref<UI_TutorLayer>&)> onBegin;

private:
    std::string m_name;
    std::vector<std::string>* m_log;
};

Shared<UI_TutorData> DataWith(const std::string& name, std::vector<Shared<UI_TutorAtomBaseData>> steps) {
    auto data = MakeShared<UI_TutorData>();
    data->dataList_.push_back(MakeShared<UI_TutorAtomData>(name, ""));
    data->dataList_.back()->dataList_ = std::move(steps);
    // Init comes after the list is filled, since it works through the names in it and throws on a
    // repeated one.
    data->Init();
    return data;
}

class TutorialRunner : public UiTest {
protected:
    TutorialRunner() {
        tutor = UI_TutorManager::GetInstance();
        // The layer may not be there at once, so the game runs until it is. EXPECT_TRUE is used
        // because gtest's ASSERT macros cannot stand in a constructor.
        EXPECT_TRUE(RunUntil([this] { return static_cast<bool>(tutor->Layer()); }));
        layer = tutor->Layer();
    }
    // The manager is the game's one, which outlives this test: what runs on it, whose steps write to this test's log,
    // ends with it.
    ~TutorialRunner() override {
        // The end comes first, as a noting step still writes to the log then; the data goes next,
        // and ReloadTutor forgets the cached started flags.
        tutor->ForceEndTutor();
        tutor->ClearData();
        tutor->ReloadTutor();
    }

    Shared<NotingStep> Step(std::string name) { return MakeShared<NotingStep>(std::move(name), &log); }

    void Play(const std::string& name, std::vector<Shared<UI_TutorAtomBaseData>> steps) {
        // UseData replaces the tutorials of the manager, and the first step has begun by the time
        // RunTutorWithName returns.
        tutor->UseData(DataWith(name, std::move(steps)));
        tutor->RunTutorWithName(name);
    }

    std::vector<std::string> Reports() const {
        std::vector<std::string> reports;
        for (const engine::HostArguments& call : device.CallsOf("logCompletedTutorialEvent"))
            reports.push_back(std::get<std::string>(call.at(0)) + (std::get<bool>(call.at(1)) ? " done" : " failed"));
        return reports;
    }

    Ref<UI_TutorManager> tutor;
    Ref<UI_TutorLayer> layer;
    std::vector<std::string> log;
};

// --- The data ---

TEST(TutorialData, NamesAreUniqueAndEditsKeepListAndMapTogether) {
    const auto data = UI_TutorData::Parse(R"({"dataList_": [
        {"Name": "a", "dataList_": [{"type": "UI_TutorStart", "GoNextTutorTime_": 2}, {"type": "UI_TutorEnd"}]},
        {"Name": "b", "dataList_": []}]})");
    data->Init();
    EXPECT_EQ(data->GetTutorAtomData("a")->GetDataCount(), 2);
    EXPECT_EQ(data->GetTutorAtomData("a")->GetDataByIndex(0).As<UI_TutorStart>()->GoNextTutorTime_, 2);
    EXPECT_FALSE(data->GetTutorAtomData("a")->GetDataByIndex(2));
    EXPECT_FALSE(data->GetTutorAtomData("a")->GetDataByIndex(-1));

    EXPECT_FALSE(data->AddTutorAtomData("a", "again"));
    EXPECT_EQ(data->dataList_.size(), 2u);
    EXPECT_FALSE(data->DeleteTutorData("missing"));
    EXPECT_TRUE(data->DeleteTutorData("b"));
    EXPECT_FALSE(data->IsDataNameExist("b"));
    EXPECT_EQ(data->dataList_.size(), 1u);

    // Pushed past AddTutorAtomData, which refuses a used name, so it is left to Init to notice the
    // repeat.
    data->dataList_.push_back(MakeShared<UI_TutorAtomData>("a", ""));
    EXPECT_THROW(data->Init(), std::runtime_error);
    EXPECT_THROW(UI_TutorData::Parse(R"({"dataList_": [{"Name": "c", "dataList_": [{"type": "UI_Nothing"}]}]})"),
                 std::runtime_error);
}

TEST(TutorialData, ACloneLeavesSomeFieldsAtTheirDefaults) {
    UI_TutorTouchUIObjet step;
    // The fields checked below get values other than their defaults, so that one the clone leaves
    // out shows.
    step.Read(engine::Json::Parse(R"({"WindowName_": "W", "mControlFindType_": "ePath", "ControlPath_": "A/B",
        "MaskImage_": "ui/circle", "CustomizeSize": true, "DialogInfo": {"content": "T", "useOtherProfile": true}})"));
    EXPECT_EQ(step.mControlFindType_, QelmCore::ControlFindType::ePath);
    const auto copy = step.Clone().As<UI_TutorTouchUIObjet>();
    EXPECT_EQ(copy->WindowName_, "W");
    EXPECT_EQ(copy->mControlFindType_, QelmCore::ControlFindType::eName);
    EXPECT_EQ(copy->ControlPath_, "");
    EXPECT_FALSE(copy->CustomizeSize);
    EXPECT_EQ(copy->DialogInfo->content, "T");
    EXPECT_FALSE(copy->DialogInfo->useOtherProfile);
    EXPECT_NE(copy->DialogInfo, step.DialogInfo);

    UI_TutorShowTips tips;
    tips.DialogInfo = MakeShared<UI_TutorDialogue>();
    // A touch step's clone gets a dialogue of its own, while a tips step's clone shares it, so a
    // change through one shows in the other.
    EXPECT_EQ(tips.Clone()->DialogInfo, tips.DialogInfo);
}

TEST(TutorialData, ChecksNameTheFirstRuleThatFails) {
    UI_TutorTouchUIObjet step;
    EXPECT_EQ(step.CheckMember(), "窗体名称非法");
    step.WindowName_ = "W";
    EXPECT_EQ(step.CheckMember(), "控件名称非法");
    // From here the path is what is checked, and the still empty ControlName_ no longer counts.
    step.mControlFindType_ = QelmCore::ControlFindType::ePath;
    EXPECT_EQ(step.CheckMember(), "控件路径非法");
    step.ControlPath_ = "A";
    EXPECT_EQ(step.CheckMember(), "遮罩图片非法");
    step.MaskImage_ = "ui/circle";
    EXPECT_FALSE(step.IsShowCheckInfo());
}

TEST_F(TutorialRunner, TheGamesTutorialsAllRead) {
    const auto file = engine::Assets::Load<engine::TextAsset>(UI_TutorData::Address()).Result<engine::TextAsset>();
    ASSERT_TRUE(file);
    const auto data = UI_TutorData::Parse(file->text);
    // An unknown step type would have thrown in Parse, and a repeated name throws here.
    data->Init();
    for (const char* name : {"first_enter", "tap_coin", "tap_egg_nests", "enter_level"})
        EXPECT_GT(data->GetTutorAtomData(name)->GetDataCount(), 0) << name;
}

// --- The runner ---

TEST_F(TutorialRunner, StepsRunInOrderAndTheEndIsReportedOnce) {
    Play("t", {Step("a"), Step("b")});
    EXPECT_TRUE(tutor->IsTutoring());
    EXPECT_TRUE(tutor->IsInTutorName("t"));
    // Set only to show that the end of the tutorial resets them.
    tutor->curTargetPrefab = "X";
    tutor->lockCameraMoveScale = true;
    tutor->GoNextTutor(1);
    tutor->GoNextTutor(1);
    EXPECT_THAT(log, ElementsAre("begin a", "end a", "begin b", "end b"));
    EXPECT_FALSE(tutor->IsTutoring());
    EXPECT_FALSE(tutor->IsInTutorType<NotingStep>());
    EXPECT_EQ(tutor->curTargetPrefab, "");
    EXPECT_FALSE(tutor->lockCameraMoveScale);
    Tick(2);
    EXPECT_THAT(Reports(), ElementsAre("t done"));
}

TEST_F(TutorialRunner, OneRunsAtATimeAndNoneWhileSwitchedOff) {
    Play("t", {Step("a")});
    tutor->RunTutorWithName("t");
    EXPECT_THAT(log, ElementsAre("begin a"));
    tutor->CloseTutor();
    EXPECT_FALSE(tutor->IsTutoring());
    tutor->RunTutorWithName("t");
    EXPECT_FALSE(tutor->IsTutoring());
    tutor->OpenTutor();
    tutor->RunTutorWithName("t");
    EXPECT_TRUE(tutor->IsTutoring());
}

// A step may move on, or end the tutorial, inside its own beginning.
TEST_F(TutorialRunner, AStepCanAdvanceOrEndWithinItsBeginning) {
    const auto skips = Step("skip");
    skips->onBegin = [this](const auto&) { tutor->GoNextTutor(1); };
    const auto aborts = Step("abort");
    aborts->onBegin = [this](const auto&) { tutor->ForceEndTutor(); };
    // Play is still on the stack while skip moves on to abort and abort ends the tutorial, and the
    // third step is not begun.
    Play("t", {skips, aborts, Step("never")});
    EXPECT_THAT(log, ElementsAre("begin skip", "end skip", "begin abort", "end abort"));
    EXPECT_FALSE(tutor->IsTutoring());
}

// A forced end is no completion, and takes the bubble and the layer with it.
TEST_F(TutorialRunner, AForcedEndReportsFailureAndHidesTheLayer) {
    auto tips = MakeShared<UI_TutorShowTips>();
    // With no time and no tap to move it on, the tip is still up when the tutorial is broken off.
    tips->AutoGoNextTutorTime = 0;
    tips->CanTouchGoNextTutor = false;
    tips->DialogInfo = MakeShared<UI_TutorDialogue>();
    tips->DialogInfo->content = "Tutor/TapFog";
    Play("t", {MakeShared<UI_TutorStart>(), tips});
    Tick(3);
    ASSERT_TRUE(tutor->IsInTutorType<UI_TutorShowTips>());
    EXPECT_TRUE(layer->dialogueTip->Object()->IsActive());

    tutor->ForceEndTutor();
    Tick(2);
    EXPECT_FALSE(tutor->IsTutoring());
    EXPECT_FALSE(layer->Object()->IsActive());
    EXPECT_FALSE(layer->dialogueTip->Object()->IsActive());
    EXPECT_THAT(Reports(), ElementsAre("t failed"));
}

TEST_F(TutorialRunner, ACleanUpKeepsOnlyTheFiltersObject) {
    // No tutorial runs here, so the layer is switched on by hand. The forced end still clears it,
    // but has nothing to report.
    layer->Object()->SetActive(true);
    layer->AddShowObject("tutor_hand_tap");
    SceneObject::Create("Leftover", layer->Object());
    tutor->ForceEndTutor();
    Tick(1);
    ASSERT_EQ(layer->Object()->ChildCount(), 1);
    EXPECT_EQ(layer->Object()->Child(0), layer->UI_RayIgnore_->Object());
    EXPECT_FALSE(layer->Object()->IsActive());
    EXPECT_THAT(Reports(), IsEmpty());
}

TEST_F(TutorialRunner, TheFirstStepMovesOnAtTheNextUpdateNotWithinItsBeginning) {
    Play("t", {MakeShared<UI_TutorStart>(), Step("next")});
    EXPECT_TRUE(layer->Object()->IsActive());
    EXPECT_THAT(log, IsEmpty());
    Tick(2);
    EXPECT_THAT(log, ElementsAre("begin next"));
}

TEST_F(TutorialRunner, ATipThatMovesOnByTimeAndByTapMovesOnOnce) {
    auto tips = MakeShared<UI_TutorShowTips>();
    tips->AutoGoNextTutorTime = 1;
    tips->TouchGoNextTutorDelayTime = 0.5f;
    layer->MaskLayer_->Object()->SetActive(true); // only then does a tap reach it
    Play("t", {tips, Step("next"), Step("after")});
    // At 0.7 the tap is past its delay of 0.5 and moves on. At 1.7 the timer's 1 second is long
    // over; had it fired as well, "end next" and "begin after" would be in the log.
    RunFor(0.7);
    layer->MaskLayer_->Object()->GetComponent<UI_TutorClick>()->OnClick.Raise();
    RunFor(1);
    EXPECT_THAT(log, ElementsAre("begin next"));
}

TEST_F(TutorialRunner, AMutedPauseSwallowsTouchesAndGivesTheDimItsColourBack) {
    const Color before = layer->MaskLayer_->GetColor();
    auto pause = MakeShared<UI_TutorDelayTime>();
    pause->muteInput = true;
    pause->DelayTime_ = 0.5f;
    // There is no UI_TutorStart in this list to show the layer, and the dim can be active in the
    // hierarchy only under an active parent.
    layer->Object()->SetActive(true);
    Play("t", {pause, Step("next")});
    EXPECT_TRUE(layer->MaskLayer_->Object()->IsActiveInHierarchy());
    EXPECT_EQ(layer->MaskLayer_->GetColor().a, 0);
    // True means that the filter takes the touch itself, so it does not reach what lies beneath.
    EXPECT_TRUE(layer->UI_RayIgnore_->IsRaycastLocationValid({10, 10}));
    RunFor(0.6);
    EXPECT_THAT(log, ElementsAre("begin next"));
    EXPECT_FALSE(layer->MaskLayer_->Object()->IsActive());
    EXPECT_EQ(layer->MaskLayer_->GetColor(), before);
}

TEST_F(TutorialRunner, AControlThatCannotBeFoundEndsTheTutorial) {
    const Ref<SceneObject> window =
        Build(R"(<Template><Object name="A"><Object name="C"><Object name="B"/></Object></Object></Template>)");
    // By name the control is found two levels down; a path has to give each level, and A/B leaves
    // out C.
    EXPECT_EQ(UI_TutorTouchUIObjet::FindControl(window, QelmCore::ControlFindType::eName, "B", ""),
              window->Find("A/C/B"));
    EXPECT_FALSE(UI_TutorTouchUIObjet::FindControl(window, QelmCore::ControlFindType::ePath, "", "A/B"));

    auto touch = MakeShared<UI_TutorTouchUIObjet>();
    touch->WindowName_ = "UIPanel_Missing";
    touch->ControlName_ = "B";
    Play("t", {touch, Step("never")});
    // The window is not open, so the tutorial ends while Play is still running and the second step
    // does not begin.
    EXPECT_FALSE(tutor->IsTutoring());
    EXPECT_THAT(log, IsEmpty());
}

TEST_F(TutorialRunner, AHoleClosesInOnItsControlFromACoverOfTheScreen) {
    engine::Templates::AddText("UIPanel_Hole",
                               R"(<Template><UIPanelBase/><Button name="Target" size="200,100"/></Template>)");
    ui.ShowUI(MakeShared<UIPanelDataBase>("UIPanel_Hole"));
    RunFor(1);
    auto touch = MakeShared<UI_TutorTouchUIObjet>();
    touch->WindowName_ = "UIPanel_Hole";
    touch->ControlName_ = "Target";
    touch->MaskImage_ = "ui/badge";
    touch->useBlackMask = true;
    Play("hole", {touch, Step("after")});
    const Ref<SceneObject> mask = layer->Object()->Find("TutorMask");
    ASSERT_TRUE(mask);
    const Vector2 screen = Vector2(engine::Screen::Size());
    // The hole starts at a whole multiple of the control's size that covers the screen. On a
    // screen of 1080 by 1920, for example, the ratios are 5.4 and 19.2, so the factor is 20 and
    // the size 4000 by 2000. The size changes and not the scale, which is 1 at both ends.
    const float factor = std::ceil(std::max(screen.x / 200, screen.y / 100));
    EXPECT_EQ(engine::RectTransform::Of(mask)->Size(), Vector2(200, 100) * factor);
    EXPECT_EQ(mask->LocalScale(), Vector3(1));
    RunFor(0.35);
    EXPECT_EQ(engine::RectTransform::Of(mask)->Size(), Vector2(200, 100));
    EXPECT_EQ(mask->LocalScale(), Vector3(1));
}

TEST_F(TutorialRunner, StartedFlagsAreStoredUnderTheirNameAndCachedUntilReloaded) {
    EXPECT_FALSE(tutor->HasStartTutor("tutor_x"));
    SaveUtils::SetBool("tutor_x", true);
    // The first question left its answer in the cache, so a flag written straight to the store is
    // not seen until ReloadTutor.
    EXPECT_FALSE(tutor->HasStartTutor("tutor_x"));
    tutor->ReloadTutor();
    EXPECT_TRUE(tutor->HasStartTutor("tutor_x"));
    tutor->SaveStartTutor("tutor_y");
    EXPECT_TRUE(SaveUtils::GetBool("tutor_y"));
    EXPECT_FALSE(tutor->HasStartTutor(""));
}

// --- The pieces of the steps ---

TEST_F(TutorialRunner, AClickCountsOnceAndOnlyWhenThePointerStayed) {
    const Ref<SceneObject> object = SceneObject::Create("Clickable");
    const Ref<UI_TutorClick> click = object->AddComponent<UI_TutorClick>();
    int clicks = 0;
    click->OnClick.Subscribe(object.operator->(), [&clicks] { ++clicks; });
    engine::PointerEvent event;
    const auto pressAndRelease = [&](Vector2 from, Vector2 to) {
        event.position = from;
        click->OnPointerDown(event);
        event.position = to;
        click->OnPointerClick(event);
    };
    pressAndRelease({100, 100}, {111, 100});
    EXPECT_EQ(clicks, 0);
    // A move of 6 and 6 is about 8.5 units and counts, while 11 along one axis did not; the sum of
    // both, 12, is thus not the measure. The click after it does not count, since one was already
    // given.
    pressAndRelease({100, 100}, {106, 106});
    pressAndRelease({100, 100}, {100, 100});
    EXPECT_EQ(clicks, 1);
}

TEST_F(TutorialRunner, TouchesPassTheFilterOnlyInsideItsZoneWhileItIsSet) {
    const Ref<UI_RayIgnore> filter = SceneObject::Create("Filter")->AddComponent<UI_RayIgnore>();
    EXPECT_TRUE(filter->IsRaycastLocationValid({50, 50}));
    int told = 0;
    // The first two numbers bound x, from 10 to 100, and the next two bound y, from 200 down to
    // 20, with the edges inside. The fifth is the delay; at 0 the callback runs before the call
    // returns.
    filter->SetNotIgnoreScreenZone(10, 100, 200, 20, 0, [&told] { ++told; });
    EXPECT_EQ(told, 1);
    for (const Vector2& inside : {Vector2{50, 50}, Vector2{10, 20}, Vector2{100, 200}})
        EXPECT_FALSE(filter->IsRaycastLocationValid(inside));
    EXPECT_TRUE(filter->IsRaycastLocationValid({150, 50}));
    filter->SetEnable(false);
    EXPECT_TRUE(filter->IsRaycastLocationValid({50, 50}));
}

TEST_F(TutorialRunner, AZoneGivenWithADelayComesThatMuchRealTimeLaterEvenWhilePaused) {
    const Ref<UI_RayIgnore> filter = SceneObject::Create("Filter")->AddComponent<UI_RayIgnore>();
    int told = 0;
    Time::SetScale(0);
    filter->SetNotIgnoreScreenZone(10, 100, 200, 20, 0.5f, [&told] { ++told; });
    // 0.4 seconds are short of the delay and 0.6 are past it, although the scaled clock stands
    // still.
    RunFor(0.4);
    EXPECT_TRUE(filter->IsRaycastLocationValid({50, 50}));
    EXPECT_EQ(told, 0);
    RunFor(0.2);
    EXPECT_FALSE(filter->IsRaycastLocationValid({50, 50}));
    EXPECT_EQ(told, 1);
    // The time scale is global and would keep later tests paused.
    Time::SetScale(1);
}

} // namespace
