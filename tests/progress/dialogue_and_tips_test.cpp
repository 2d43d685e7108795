/*
 * Drives the conversation panel, the scripted tips and the action sequences from small data
 * written in the tests themselves. Talks are read from JSON into the shared DialogueSystem, opened
 * by key and moved on through the panel's button handlers; Heard() then tells which completions
 * ran and OnScreen() what stayed. Tips pass from Rows through Table and UseTable into TomeTip, and
 * LoadAll has to finish before GetTip finds them. That state is static, so it is emptied around
 * each test. Sequences run on a bare scene object, with time moved on by RunFor.
 */
#include "core/formats/excel_text_database.h"
#include "engine/canvas/button.h"
#include "engine/values/json.h"
#include "game/load_script.h"
#include "progress/tips/tome_tip.h"
#include "progress/tutorial/actions/action_sequence.h"
#include "progress/tutorial/actions/game_action_manager.h"
#include "progress/tutorial/dialogue_system.h"
#include "ui/framework/android_back_path_item.h"
#include "ui/ui_test.h"

using testing::ElementsAre, testing::IsEmpty;

using QelmCore::ActionBase, QelmCore::ActionSequence, QelmCore::GameActions;

namespace {

// --- Conversations ---

class Dialogue : public UiTest {
protected:
    // The four lines of "talk" go left, left, right, left, so both a change and a repeat of the
    // side are covered.
    Dialogue() {
        DialogueSystem::Instance().InitFromJson(R"({
            "talk": [{"left": true, "content": "a", "emotion": ""}, {"left": true, "content": "b", "emotion": "happy"},
                     {"left": false, "content": "c", "emotion": "sad"}, {"left": true, "content": "d"}],
            "empty": []})");
    }

    Ref<UIPanel_Dialogue> Open(const std::string& key) {
        ui.ShowUI(MakeShared<UIPanelData_Dialogue>("UIPanel_Dialogue", key, Note("complete"), UIShowLayer::Popup));
        Settle();
        return ui.TryGetUI<UIPanel_Dialogue>("UIPanel_Dialogue");
    }
};

TEST_F(Dialogue, EachGuideComesInWhenItsTurnBegins) {
    const Ref<UIPanel_Dialogue> panel = Open("talk");
    for (int tap = 0; tap < 3; ++tap)
        panel->OnBtnContinueClick();
    // Opening plays the first two clips. The tap from a to b stays on the left and plays none, the
    // tap to c hides the left and then shows the right, and the tap to d shows the left before it
    // hides the right.
    EXPECT_THAT(panel->ClipsPlayed(), ElementsAre("dialogue_left_show", "uipanel_dialogue_show", "dialogue_left_hide",
                                                  "dialogue_right_show", "dialogue_left_show", "dialogue_right_hide"));
    EXPECT_EQ(panel->CurrentLeft(), -1);
}

// A tap on next, skip or the backdrop while the panel hides does not complete the talk again.
TEST_F(Dialogue, TheCompletionRunsOnceForEachShowing) {
    Ref<UIPanel_Dialogue> panel = Open("talk");
    // Three taps lead from a to d and the fourth completes the talk; the calls after the loop come
    // before Settle, while the panel is still hiding.
    for (int tap = 0; tap < 4; ++tap)
        panel->OnBtnContinueClick();
    panel->OnBtnContinueClick();
    panel->OnBtnSkipClick();
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("complete"));
    EXPECT_THAT(OnScreen(), IsEmpty());

    // Reading Heard() also empties it, so the list below holds what this second showing added and
    // not the note of the first.
    panel = Open("talk");
    panel->OnBtnSkipClick();
    panel->OnBtnSkipClick();
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("complete"));
}

// The back key skips the rest of the talk, whose completion still runs, where hiding the panel would have lost it.
TEST_F(Dialogue, TheBackKeySkipsTheTalkAndCompletesIt) {
    Open("talk")->OnBtnContinueClick();
    AndroidBackPathItem::AndroidBackButtonPressed();
    AndroidBackPathItem::AndroidBackButtonPressed();
    Settle();
    EXPECT_THAT(Heard(), ElementsAre("complete"));
    EXPECT_THAT(OnScreen(), IsEmpty());
}

TEST_F(Dialogue, ATalkWithoutLinesClosesAtOnceAndStillCompletes) {
    Open("empty");
    // An unknown key is treated like a talk with an empty list: its completion runs and no panel
    // stays.
    Open("missing");
    EXPECT_THAT(Heard(), ElementsAre("complete", "complete"));
    EXPECT_THAT(OnScreen(), IsEmpty());
}

// --- Scripted tips ---

ExcelTextDatabase Table(const std::string& text) {
    ExcelTextDatabase table;
    EXPECT_TRUE(table.AddText(text, "Dialogs"));
    return table;
}

std::string Rows(const std::vector<std::vector<std::string>>& rows) {
    // The text starts with the column count and the four column names; then each row gives ROW:
    // and its number from 1, and one d: line for each cell. {"One", "1", "H1", "B1"} becomes
    // ROW:1, d:One, d:1, d:H1, d:B1. An empty cell still gets its bare d: line, which keeps the
    // later cells in their columns.
    std::string text = "Num Columns: 4\nDialog ID\nCode\nKey - Header\nKey - Body\n";
    for (size_t row = 0; row < rows.size(); ++row) {
        text += fmt::format("ROW:{}\n", row + 1);
        for (const std::string& cell : rows[row])
            text += "d:" + cell + "\n";
    }
    return text;
}

void LoadAll() {
    DataLoadStateID state = DataLoadStateID::MoreDataToLoad;
    float percent = 0;
    // One call reads just a share of the rows and reports through state whether more are left. An
    // exception from a bad table leaves the loop and reaches the test.
    while (state != DataLoadStateID::AllDataLoaded)
        TomeTip::LoadTips(state, percent);
}

// No tip waits as a test begins, whatever an earlier test in this process asked for, and those still waiting go with
// the test, as they would with its process.
class Tips : public UiTest {
protected:
    Tips() { TomeTip::CLear(); }
    ~Tips() override { TomeTip::CLear(); }
};

TEST_F(Tips, RowsWithoutAnIdArePagesOfTheTipBefore) {
    // The row named Skipped has an ID but no body, so it makes no tip, and the page after it goes
    // to the last tip that was made. One therefore gets its own row plus B2, B3 and B4, four
    // pages.
    TomeTip::UseTable(Table(Rows({{"One", "1", "H1", "B1"},
                                  {"", "", "", "B2"},
                                  {"", "", "H3", "B3"},
                                  {"Skipped", "2", "H", ""},
                                  {"", "", "", "B4"}})));
    LoadAll();
    const Shared<TomeTip> tip = TomeTip::GetTip("One");
    ASSERT_TRUE(tip);
    EXPECT_FALSE(TomeTip::GetTip("Skipped"));
    EXPECT_TRUE(tip->HasMultiplePages());
    EXPECT_EQ(tip->NumPages(), 4);
    EXPECT_EQ(tip->Steps->back().m_locKey_body, "B4");
}

TEST_F(Tips, TheTableIsReadInSharesOfRows) {
    std::vector<std::vector<std::string>> rows;
    for (int row = 0; row < 12000; ++row)
        rows.push_back({fmt::format("T{}", row), std::to_string(row + 1), "H", "B"});
    TomeTip::UseTable(Table(Rows(rows)));
    DataLoadStateID state = DataLoadStateID::MoreDataToLoad;
    std::vector<float> shares;
    while (state != DataLoadStateID::AllDataLoaded) {
        float percent = 0;
        TomeTip::LoadTips(state, percent);
        shares.push_back(percent);
    }
    // Each call takes up to 5000 rows, so the third has 2000 left. The fractions are divided as
    // floats here too, since ElementsAre compares them exactly.
    EXPECT_THAT(shares, ElementsAre(5000.0f / 12000, 10000.0f / 12000, 1.0f));
}

TEST_F(Tips, ACodeUsedTwiceFailsTheLoad) {
    TomeTip::UseTable(Table(Rows({{"A", "7", "H", "B"}, {"B", "7", "H", "B"}})));
    EXPECT_THROW(LoadAll(), std::runtime_error);
    EXPECT_TRUE(TomeTip::GetTip("B")); // stored before its code was checked
}

// Paging changes the header that shows; a new showing starts again under page 1's.
TEST_F(Tips, ATipShownAgainOpensUnderItsFirstHeader) {
    TomeTip::UseTable(Table(Rows({{"Paged", "1", "First", "B1"}, {"", "", "Second", "B2"}, {"", "", "", "B3"}})));
    LoadAll();
    const Shared<TomeTip> tip = TomeTip::GetTip("Paged");
    ASSERT_TRUE(tip->Show(nullptr));
    tip->Advance();
    tip->Advance();
    EXPECT_EQ(tip->m_locKey_header, "Second"); // a page without a header keeps the one before
    EXPECT_EQ(tip->CurrentStep.PageNumber, 3);
    tip->Advance();
    EXPECT_TRUE(tip->DialogComplete);
    EXPECT_THAT(TomeTip::TipsShownBefore, ElementsAre("Paged"));
    TomeTip::HideShowingTmomTip();
    Settle();

    ASSERT_TRUE(tip->Show(nullptr));
    EXPECT_EQ(tip->m_locKey_header, "First");
    EXPECT_EQ(tip->CurrentStep.PageNumber, 1);
    tip->GoBackOnePage();
    EXPECT_EQ(tip->CurrentStep.PageNumber, 1);
}

TEST_F(Tips, AWaitingTipIsShownOnceForEachRequestAndItsActionRunsOnce) {
    TomeTip::UseTable(Table(Rows({{"Wait", "1", "H", "B"}})));
    LoadAll();
    // With a panel of this name already open, the requests below stay in the queue and no action
    // is heard.
    ui.ShowUI(MakeShared<UIPanelDataBase>("UIPanel_TutorTip"));
    Settle();
    // Guarded, since a tip that still waits when the test ends is served in a later one in this process.
    TomeTip::AddWaitShowQueue("Wait", engine::Guard(this, Note("first")));
    TomeTip::AddWaitShowQueue("Wait", engine::Guard(this, Note("second")));
    EXPECT_THAT(Heard(), IsEmpty());
    ui.HideUI("UIPanel_TutorTip");
    Settle();
    TomeTip::TryShowWaitTips();
    EXPECT_THAT(Heard(), ElementsAre("first"));
}

// --- Action sequences ---

class Actions : public UiTest {};

TEST_F(Actions, AnEmptySequencePlaysATenthOfASecond) {
    ActionSequence sequence;
    const Ref<SceneObject> target = SceneObject::Create("Target");
    const engine::Tween tween = sequence.Run(target);
    EXPECT_FLOAT_EQ(tween.Duration(), 0.1f);
    RunFor(0.2);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(Actions, AParallelStepStartsWithTheSequenceAndADelayFollowsBoth) {
    const auto sequence = ActionBase::FromJson(engine::Json::Parse(R"({"type": "ActionSequence", "tweenList_": [
        {"type": "Action_Transform_Move", "position_": [100, 0, 0], "duration_": 1, "easeType_": 1},
        {"type": "ActionScale", "scale_": [2, 2, 2], "relative_": false, "duration_": 0.5, "isParallel_": true, "easeType_": 1},
        {"type": "Action_Common_DelayTime", "delayTime_": 0.5}]})"));
    const Ref<SceneObject> target = SceneObject::Create("Target");
    const engine::Tween tween = sequence->Run(target);
    // The move takes 1 second, the scale starts with it and is done after 0.5, and the delay adds
    // 0.5 after the longer of the two: 1.5 in total. Played one after another they would take 2.
    EXPECT_FLOAT_EQ(tween.Duration(), 1.5f);
    RunFor(0.5);
    EXPECT_NEAR(target->LocalScale().x, 2, 0.05);
    EXPECT_NEAR(target->LocalPosition().x, 50, 3);
}

TEST_F(Actions, TheFirstOfTwoSharedDescriptionsIsFoundByIt) {
    GameActionManager& actions = GameActionManager::Instance();
    actions.UseData(GameActions::Parse(R"({"m_Actions": [
        {"m_Name": "one", "m_Description": "same"}, {"m_Name": "two", "m_Description": "same"}]})"));
    EXPECT_EQ(actions.GetActionByDescription("same")->m_Name, "one");
    EXPECT_EQ(actions.GetActionByName("two")->m_Name, "two");
    EXPECT_THAT(actions.GetAllActionsDescription(), ElementsAre("same"));
    EXPECT_FALSE(actions.DeleteGameActionByName("three"));
    EXPECT_TRUE(actions.DeleteGameActionByName("one"));
    // The description leads to the first action alone, so nothing is found for it once "one" is
    // gone, although "two" has the same text.
    EXPECT_FALSE(actions.GetActionByDescription("same"));
}

} // namespace
